/*
 * Controls the window in which an application text is generated or reloaded, edited, saved and
 * handed on. The first `activate` after opening lets `handOver` decide between a fresh text
 * (`Command2Click`, which ends in a run of `m_runs`) and a stored one (`Command3Click`, which
 * reads the file named in the folder and name boxes). The state is shared with the rest of the
 * program through `ProgramState`, where most flags used here are -1 when set and 0 when clear.
 * `mayClose` guards the shown text before it is closed or replaced by an opened one,
 * `mayRegenerate` before the design generates it anew, and `closing` resets the shared state for
 * the next opening.
 */
#include "output/ui/TextausgabeForm.h"

#include "output/ColourScheme.h"
#include "output/CoverSheetDesignFiles.h"
#include "output/HandOver.h"
#include "output/ui/CoverSheetDesigns.h"
#include "output/OutputDocuments.h"
#include "output/TextOpen.h"
#include "output/TextSave.h"
#include "platform/HunspellDictionary.h"
#include "output/ui/OutputDesign.h"
#include "output/ui/OutputOptionsPanel.h"
#include "output/ui/RechtschreibpruefungForm.h"
#include "output/ui/TextausgabeBars.h"
#include "output/ui/TextausgabeBottomPanel.h"
#include "output/ui/TextausgabeChoicePanel.h"
#include "output/ui/TextausgabeDesignPanel.h"
#include "output/ui/TextausgabeRuns.h"
#include "record/FileErrorText.h"
#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/VantorProcedures.h"
#include "session/ui/Twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>

#include <array>

namespace kd {

namespace {

// The reload question: "Ja" throws away the user's edits of the shown text.
bool reloadWanted(Asker &asker, bool fromMenu)
{
    Prompt prompt;
    prompt.title = QStringLiteral("Hinweis");
    prompt.text = EditorCommandTable::reloadQuestion(fromMenu);
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    // Any answer other than "Ja", a dismissed question included, keeps the text.
    return asker.ask(prompt) == Prompt::Answer::Yes;
}

} // namespace

// Builds the window in a fixed order: the runs, the widgets, then the design, which is given the
// finished panel and editor.
TextausgabeForm::TextausgabeForm(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Textausgabe"))
{
    // The window draws its own title row and is dragged by it.
    setWindowFlag(Qt::FramelessWindowHint);
    // Load: the data-entry wizards close, the boxes and the editor start as designed.
    ProgramState &s = ctx.state;
    ctx.windows.unload({WindowNames::Leben_Assi, WindowNames::Schreiben_Assi, WindowNames::DritteSeite,
                        WindowNames::DECK});
    s.app.output.TextAenderungZaehler = 0;
    // These callbacks are set up before `buildUi`; they look up `m_bottom` when they are called,
    // so no run may start before the widgets exist.
    TextausgabeRuns::Host runs;
    runs.window = this;
    runs.progress = [this](int percent) { setProgress(percent); };
    runs.waiting = [this](bool waiting) { m_bottom->showTranslationWait(waiting); };
    runs.done = [this] { m_bottom->hideProgress(); };
    m_runs = new TextausgabeRuns(ctx, std::move(runs));
    buildUi();
    // The design generates through `OKClick` and asks `mayRegenerate` for leave, so edits are not
    // lost through a changed option without a question.
    m_design = std::make_unique<OutputDesign>(
        ctx, OutputDesign::Host{this, m_designPanel->panel(), m_toc1, [this] { return shownKind(); }, [this] { OKClick(); },
                                [this] { return mayRegenerate(); }});
    // A signature put into the letter shows in its options at once.
    connect(m_designPanel->coverSheet(), &CoverSheetDesigns::signatureInserted, this,
            [this] { m_design->options()->activated(shownKind()); });
    m_caption->setText(OutputDocuments::caption(OutputDocuments::currentKind(s.app)));
    m_bottom->setFolder(ctx.paths().datenOrdner());
    m_toc1->executeCommand(EditorCommand::Initialize);
    // The page is shown as wide as the editor until the user picks a zoom; the zoom key shows
    // the zoom it is shown at.
    connect(m_toc1, &RichTextEditor::zoomChanged, this,
            [this](int percent) { m_bars->showZoom(percent); });
    // Comes after the connection above, so a zoom change it causes already reaches the zoom key.
    m_toc1->setZoomFollowsWidth();
    const MainWindow main(ctx.windows);
    main.setVisible(QStringLiteral("PictureWarten"), false);
    ctx.windows.unload(QStringLiteral("NeuAlt"));
    // Joined last, when the text, the boxes and the flags that `settle` and `writeAutosave` use
    // are ready.
    m_work = ctx.ledger.join(*this);
}

TextausgabeForm::~TextausgabeForm() = default;

// Calculates in twips relative to the main window and converts to screen pixels at the end.
// Without a main window just the size is set and the position is left to the system.
void TextausgabeForm::place()
{
    // Over the main window's free area right of its left panel, as high as the main window
    // allows; a position the user dragged to earlier in this run comes back.
    auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor));
    const int widthPx = Twips::toPixels(13500);
    if (!main) {
        resize(widthPx, Twips::toPixels(11000));
        return;
    }
    ManagedWindow *mainWindow = m_ctx.windows.find(WindowNames::Vantor);
    const QRect area = main->frameGeometry();
    const int mainWidth = Twips::fromPixels(area.width());
    const int mainHeight = Twips::fromPixels(area.height());
    const int border = mainWindow->hasControl(QStringLiteral("Border"))
                           ? mainWindow->controlProperty(QStringLiteral("Border"), ControlProperty::Width).toInt()
                           : 0;
    // Centres the window in the area right of the border. With a main width of 20000, a border of
    // 3000 and a window of 13500: 8500 - 6750 + 3000 = 4750, which leaves 1750 free on both sides.
    int left = (mainWidth - border) / 2 - Twips::fromPixels(widthPx) / 2 + border;
    // A main window 12000 high gives 10500, one of 16000 gives the limit of 13000. For very low
    // main windows the geometry below keeps at least 300 pixels.
    const int height = std::min(mainHeight - 1500, 13000);
    int top = 1280;
    const MainCfg &cfg = m_ctx.state.mainCfg;
    // 0 means that no position is remembered. A remembered one counts while it lies more than 1000
    // twips before the main window's far edge: at a width of 20000, 18999 is taken and 19000 is
    // not. Negative values, left of or above the main window, are accepted.
    if (cfg.AusgabeLeft != 0 && cfg.AusgabeLeft < mainWidth - 1000)
        left = cfg.AusgabeLeft;
    if (cfg.AusgabeTop != 0 && cfg.AusgabeTop < mainHeight - 1000)
        top = cfg.AusgabeTop;
    QRect geometry(area.left() + Twips::toPixels(left), area.top() + Twips::toPixels(top), widthPx,
                   std::max(Twips::toPixels(height), 300));
    // Whatever the main window's size, the window lies on its screen.
    geometry = withinScreen(geometry, main);
    resize(geometry.size());
    move(geometry.topLeft());
}

// The placement is done at the first showing alone, so showing the window again does not move it.
// `activate` runs each time and guards its own one-time part.
void TextausgabeForm::showWindow()
{
    if (!m_placed) {
        m_placed = true;
        place();
    }
    AppWindow::showWindow();
    activate();
    // The spell check's dictionary opens beside the window's thread while the user reads the text.
    HunspellDictionary::openAhead(RechtschreibpruefungForm::language(m_ctx.state.app));
}

// The large block runs once per opening: `TextausgabeAktiviertFlag` is 0 until the end of this
// method and is put back to 0 by `closing`. The lines after the block run at each activation.
void TextausgabeForm::activate()
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    OutputState &o = a.output;
    const MainWindow main(m_ctx.windows);
    if (o.TextausgabeAktiviertFlag == 0) {
        // Hidden first, because `handOver` further down may show it again.
        m_choice->panel()->hide();
        for (const char16_t *name : {u"BarRechtsPicture", u"BarRechtsLine", u"JobPicture"})
            main.setVisible(QString::fromUtf16(name), false);
        if (!s.benutzerCfg.FarbeintragIndividuell.isEmpty())
            setVisibleControl(QStringLiteral("FarbeIndividuellOption"), true);
        const int kind = OutputDocuments::currentKind(a);
        setVisibleControl(QStringLiteral("RechtschreibungCommand"), kind != DocumentKind::Deckblatt);
        if (s.TextGeoeffnetFlag == 0) {
            selectSeparationOption(kind);
        } else {
            // For an opened text the boxes are filled before `handOver`, and the names are also
            // noted in the output state as those of the opened text.
            const HandOver::Boxes boxes = HandOver::splitOpened(a.handOver.TextPfadUndName);
            m_bottom->setFolder(boxes.folder);
            m_bottom->setName(boxes.name);
            o.GeoeffneterTextOrdner = boxes.folder;
            o.GeoeffneterTextName = boxes.name;
        }
        // Starts the hand-over if the active document is the one announced for output. A text kept
        // by `keepShownText` is left alone, as a run would replace it.
        if (kind != 0 && kind == a.handOver.AusgabeTextArt && !m_keptText)
            handOver(kind);
        // `isVisibleTo` tells whether the panel was asked to show, even if the window itself is
        // not on screen yet. While the choice is open the design area gives way;
        // `UebernehmenButtonClick` brings it back.
        if (m_choice->panel()->isVisibleTo(this))
            m_designPanel->scrollArea()->hide();
        // Cleared after `handOver`, which still needs it to tell an opened text from a saved one.
        s.TextGeoeffnetFlag = 0;
        m_design->activated(shownKind());
        // A kept text keeps the letter's options hidden: they would generate it anew.
        if (m_keptText)
            setVisibleControl(QStringLiteral("SchreibenFeaturesPicture"), false);
    }
    o.TextausgabeAktiviertFlag = -1;
    main.set(QStringLiteral("AusgabeAdresseButton"), ControlProperty::Enabled, true);
    m_designPanel->coverSheet()->refresh();
}

void TextausgabeForm::selectSeparationOption(int kind)
{
    // The pointers lead into the user's settings, so the default set below changes the settings
    // themselves and not a copy.
    std::array<qint16 *, 3> flags = ColourScheme::styleFlags(m_ctx.state.benutzerCfg, kind);
    if (*flags[0] != 1 && *flags[1] != 1 && *flags[2] != 1)
        *flags[0] = 1;
    // Tested from the last style to the first, so with several flags set the lowest style is
    // checked last: flags 1, 0, 1 end with style 0 selected.
    if (*flags[2] == 1)
        m_designPanel->selectSeparation(2);
    if (*flags[1] == 1)
        m_designPanel->selectSeparation(1);
    if (*flags[0] == 1)
        m_designPanel->selectSeparation(0);
    if (kind == DocumentKind::Deckblatt) {
        BenutzerCfg &cfg = m_ctx.state.benutzerCfg;
        // The cover sheet also needs one design chosen; without any, the first is set in the
        // settings.
        if (cfg.DeckblattDesign1Flag != 1 && cfg.DeckblattDesign2Flag != 1 && cfg.DeckblattDesign3Flag != 1)
            cfg.DeckblattDesign1Flag = 1;
    }
}

// Makes the copy by way of RTF, so removing the photo's marks does not touch the text in the
// editor. Gives null for other documents and when the RTF cannot be read back; callers then use
// the editor's own text.
std::unique_ptr<RichDocument> TextausgabeForm::coverSheetOnPaper() const
{
    if (shownKind() != DocumentKind::Deckblatt)
        return nullptr;
    auto paper = std::make_unique<RichDocument>();
    if (!paper->setRtf(m_toc1->rtfText()))
        return nullptr;
    CoverSheetDesignFiles::removePhotoMarks(*paper);
    return paper;
}

int TextausgabeForm::shownKind() const
{
    const int kind = OutputDocuments::currentKind(m_ctx.state.app);
    // With no document active (0), the kind announced for output stands in, so the callers still
    // get the document that the window was opened for.
    return kind != 0 ? kind : m_ctx.state.app.handOver.AusgabeTextArt;
}

// Chooses between the stored text and a new run from three facts: whether a text was opened,
// whether the document's data changed, and whether it was saved in this application.
void TextausgabeForm::handOver(int kind)
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    const qint16 *changed = OutputDocuments::dataChangedFlag(a, kind);
    // The text saved last may be another document's: what counts is where this document of
    // this application was saved, and a document never saved in it is made anew.
    const QString savedText = kind >= 1 && kind <= 4 ? a.output.savedTexts[std::size_t(kind - 1)] : QString();
    const qint16 *saved = OutputDocuments::savedFlag(a, kind);
    // The saved mark counts only together with a file name. A kind without such a flag, shown by a
    // null pointer, counts as not saved.
    const int savedHere = saved && !savedText.isEmpty() ? *saved : 0;
    switch (HandOver::decide(s.TextGeoeffnetFlag, changed ? *changed : 0, savedHere)) {
    case HandOver::Action::KeepOpened:
    case HandOver::Action::KeepSaved: {
        const bool opened = s.TextGeoeffnetFlag != 0;
        const HandOver::Boxes boxes =
            opened ? HandOver::splitOpened(a.handOver.TextPfadUndName) : HandOver::splitSaved(savedText);
        // The boxes have to be filled before `Command3Click`, which takes the file to read from
        // them.
        m_bottom->setFolder(boxes.folder);
        m_bottom->setName(boxes.name);
        a.handOver.FruehererTextPfad = boxes.folder;
        a.handOver.FruehererTextName = boxes.name;
        Command3Click();
        break;
    }
    case HandOver::Action::New:
        m_choice->setNewEnabled(true);
        Command2Click();
        break;
    case HandOver::Action::NewAndAsk:
        // The choice offers this document's own save, not the text saved last.
        if (s.TextGeoeffnetFlag == 0) {
            const HandOver::Boxes boxes = HandOver::splitSaved(savedText);
            a.handOver.FruehererTextPfad = boxes.folder;
            a.handOver.FruehererTextName = boxes.name;
        }
        m_choice->setNewEnabled(true);
        Command2Click();
        // The run is started first and the choice laid beside it; `activate` then hides the design
        // area because this panel is shown.
        m_choice->panel()->show();
        break;
    }
}

// Tells the user about a failure itself, so callers just stop on false.
bool TextausgabeForm::loadText(const QString &path)
{
    const RichTextDone loaded = m_toc1->loadFile(path);
    if (loaded)
        return true;
    showLoadFailure(path, richTextErrorText(loaded.error()));
    return false;
}

void TextausgabeForm::showLoadFailure(const QString &path, const QString &error)
{
    Prompt prompt;
    prompt.title = QStringLiteral("Fehler bei der Textausgabe");
    prompt.text = u"Der Text \"" + QDir::toNativeSeparators(path) + u"\" konnte nicht geladen werden."
                  + (error.isEmpty() ? QString() : u"\r\n\r\n" + error);
    prompt.icon = Prompt::Icon::Exclamation;
    m_ctx.asker.ask(prompt);
}

// After a failed load the boxes keep their names. Without a proposed name the folder is left alone
// too, so name and folder always change as a pair.
void TextausgabeForm::loadDocument(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder)
{
    if (!loadText(rtfPath))
        return;
    if (!proposedName.isEmpty()) {
        m_bottom->setName(proposedName);
        m_bottom->setFolder(proposedFolder);
    }
    m_designPanel->coverSheet()->documentLoaded();
}

void TextausgabeForm::keepShownText()
{
    // Set before the first `activate`, this stops the hand-over from generating. Later it makes
    // `mayRegenerate` ask even when nothing was edited.
    m_keptText = true;
    m_caption->setText(OutputDocuments::caption(shownKind()));
}

void TextausgabeForm::setSaveName(const QString &name, const QString &folder)
{
    m_bottom->setName(name);
    m_bottom->setFolder(folder);
}

void TextausgabeForm::setProgress(int value)
{
    m_bottom->setProgress(value);
}

void TextausgabeForm::OKClick()
{
    // `Command2Click`, `reload` and the design all generate through this call. The run reports
    // back through the callbacks given in the constructor.
    m_runs->start();
}

// Starts the document afresh: the design goes back to its defaults, the kept mark falls and a run
// begins. The choice then offers the saved text and no longer the new one.
void TextausgabeForm::Command2Click()
{
    ProgramState &s = m_ctx.state;
    OutputState &o = s.app.output;
    o.DesignNichtGespeichertFlag = 0;
    m_keptText = false;
    m_choice->setNewEnabled(false);
    m_choice->setSavedEnabled(true);
    // A new text starts grey with shading.
    m_designPanel->selectSeparation(0);
    m_designPanel->selectColour(0);
    // The settings must agree with the options just checked, because `selectSeparationOption`
    // reads these flags at the next opening. 1, 0, 0 stands for style 0.
    std::array<qint16 *, 3> flags = ColourScheme::styleFlags(s.benutzerCfg, shownKind());
    *flags[0] = 1;
    *flags[1] = 0;
    *flags[2] = 0;
    s.benutzerCfg.FarbSchema = 0;
    o.FarbSchemaAusgabe = 0;
    OKClick();
}

// Shows the file that the folder and name boxes point to; callers fill the boxes first. From here
// on the text counts as kept, so generating over it needs the user's consent.
void TextausgabeForm::Command3Click()
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    setVisibleControl(QStringLiteral("SchreibenFeaturesPicture"), false);
    m_keptText = true;
    const QString folder = m_bottom->folder();
    const QString name = m_bottom->name();
    QString failure;
    // Reading the file and showing its RTF can each fail; both leave their reason in `failure`.
    if (const FileBytes text = TextOpen::readText(m_ctx, folder, name)) {
        if (const RichTextDone shown = m_toc1->setRtf(*text); !shown)
            failure = richTextErrorText(shown.error());
    } else {
        failure = fileErrorText(text.error());
    }
    // Tests for null and not for empty: a reason that is an empty, non-null string still counts as
    // a failure.
    if (!failure.isNull()) {
        // A text the window could not read is not its file: a save would put what the window
        // shows in its place. The boxes and the state forget it: a save needs a name typed anew.
        showLoadFailure(folder + name + u".rtf", failure);
        m_bottom->setName(QString());
        // Forgets the opened text if it is the very file that failed; another remembered one
        // stays. `folder` and `name` are copies, so clearing the box above does not disturb the
        // comparison.
        if (const HandOver::Boxes opened = HandOver::splitOpened(a.handOver.TextPfadUndName);
            opened.folder == folder && opened.name == name)
            a.handOver.TextPfadUndName.clear();
        if (a.handOver.FruehererTextPfad == folder && a.handOver.FruehererTextName == name)
            a.handOver.FruehererTextName.clear();
        s.TextGeoeffnetFlag = 0;
    } else {
        // Runs before the colour scheme and separation style are read below, so whatever it
        // changes in them shows in the options.
        TextOpen::applySideFile(m_ctx, folder, name);
    }
    m_choice->setNewEnabled(true);
    m_choice->setSavedEnabled(false);
    m_designPanel->selectColour(s.benutzerCfg.FarbSchema);
    // 1 is lines and 2 no drawn separation; 0 and unknown values fall back to shading.
    switch (a.handOver.TrennungsstilGespeichert) {
    case 1:
        m_designPanel->selectSeparation(1);
        break;
    case 2:
        m_designPanel->selectSeparation(2);
        break;
    default:
        m_designPanel->selectSeparation(0);
        break;
    }
}

// Makes the shown text the current version of its document. The changed and saved marks are
// cleared, and the text is marked as edited, so `mayClose` will ask for it to be saved.
void TextausgabeForm::UebernehmenButtonClick()
{
    ProgramState &s = m_ctx.state;
    s.TextGeoeffnetFlag = 0;
    // Only the shown document's marks: the others' texts are not touched.
    if (qint16 *changed = OutputDocuments::dataChangedFlag(s.app, shownKind()))
        *changed = 0;
    if (qint16 *saved = OutputDocuments::savedFlag(s.app, shownKind()))
        *saved = 0;
    s.app.output.TextGeaendertFlag = -1;
    m_choice->panel()->hide();
    m_designPanel->scrollArea()->show();
    m_design->takenOver();
}

void TextausgabeForm::InfoSchliessenButtonClick()
{
    m_choice->panel()->hide();
}

void TextausgabeForm::AbbrechenClick()
{
    if (mayClose())
        requestUnload();
}

// Returns true only when the text was really saved; `mayClose` and `standardtextprogramm` go on
// just then.
bool TextausgabeForm::SpeichernButtonClick()
{
    m_bottom->startProgress();
    TextSave::Request request;
    request.kind = shownKind();
    // The text and its PDF as the recipient gets them: the cover sheet's without the photo's
    // marker and placeholder.
    const std::unique_ptr<RichDocument> paper = coverSheetOnPaper();
    // The request holds a plain pointer, so `paper` has to live until the save has returned. The
    // RTF is taken from the same document, which keeps text and PDF alike.
    request.document = paper ? paper.get() : &m_toc1->document();
    request.rtf = request.document->toRtf();
    request.folder = m_bottom->folder();
    request.name = m_bottom->name();
    request.trennungsstil = m_designPanel->selectedSeparation();
    request.pdf = m_bottom->pdf();
    const TextSave::Outcome outcome = TextSave::speichern(m_ctx, request);
    if (outcome == TextSave::Outcome::Saved) {
        // Shows the folder as the state holds it after the save, which may differ from what was
        // typed.
        m_bottom->setFolder(m_ctx.state.app.handOver.FruehererTextPfad);
        return true;
    }
    return false;
}

void TextausgabeForm::TextOeffnenSub()
{
    // The shown text's unsaved changes are asked about before another text replaces it.
    if (!mayClose())
        return;
    const TextOpen::Opened opened = TextOpen::TextOeffnenSub(m_ctx, this);
    if (opened.outcome != TextOpen::Opened::Outcome::Opened)
        return;
    // The boxes carry the choice over to `Command3Click`, which loads from them.
    m_bottom->setFolder(opened.folder);
    m_bottom->setName(opened.name);
    m_designPanel->selectColour(-1);
    Command3Click();
    // Cleared after loading, so that a change noted while the editor was being filled does not
    // pass for the user's edit.
    m_ctx.state.app.output.TextGeaendertFlag = 0;
}

void TextausgabeForm::reload(bool fromMenu)
{
    if (!reloadWanted(m_ctx.asker, fromMenu))
        return;
    // Empties the editor before the run. The flags are cleared afterwards, since cutting the text
    // is itself a change.
    TocBefehl(EditorCommand::SelectAll);
    TocBefehl(EditorCommand::Cut);
    OutputState &o = m_ctx.state.app.output;
    o.DesignNichtGespeichertFlag = 0;
    o.TextGeaendertFlag = 0;
    m_keptText = false;
    OKClick();
}

// Agrees silently when the text is neither edited nor kept. Otherwise the user is asked, and "Ja"
// clears both marks, so the following changes go through without a question until the next edit.
bool TextausgabeForm::mayRegenerate()
{
    OutputState &o = m_ctx.state.app.output;
    if (o.TextGeaendertFlag != -1 && !m_keptText)
        return true;
    if (!reloadWanted(m_ctx.asker, false))
        return false;
    o.TextGeaendertFlag = 0;
    m_keptText = false;
    return true;
}

void TextausgabeForm::standardtextprogramm(bool withHint)
{
    OutputState &o = m_ctx.state.app.output;
    // The hint is shown until the user has once gone through with the change; the flag set at the
    // end of this method suppresses it after that.
    if (withHint && o.StandardtextprogrammHinweisFlag == 0) {
        Prompt prompt;
        prompt.title = QStringLiteral("Hinweis");
        prompt.text = QStringLiteral("Ein Wechsel in Ihr Standardtextprogramm ist nicht unbedingt erforderlich,\r\n"
                                     "bietet Ihnen jedoch Ihr gewohntes Arbeitsumfeld.\r\n\r\n"
                                     "Nachteile sind, dass die Dateien sehr groß werden.\r\n"
                                     "Lösung: Die Dateien im DOC-, WPS- oder OO-Format speichern.\r\n\r\n"
                                     "Wollen Sie in Ihr Standard-Textprogramm wechseln?");
        prompt.buttons = Prompt::Buttons::YesNo;
        prompt.icon = Prompt::Icon::Question;
        if (m_ctx.asker.ask(prompt) != Prompt::Answer::Yes)
            return;
    }
    // Only a text that is on disk goes to the word processor.
    if (!SpeichernButtonClick())
        return;
    // Folder and name are joined without a separator, so the folder has to end in one. Without a
    // desktop service the text is saved but not opened.
    if (m_ctx.platform.desktop)
        m_ctx.platform.desktop->openDocument(m_bottom->folder() + m_bottom->name() + u".rtf");
    if (withHint) {
        // With this flag at -1, `mayClose` asks again although the text was saved a moment ago.
        o.DesignNichtGespeichertFlag = -1;
        o.TextGeaendertFlag = 0;
        o.StandardtextprogrammHinweisFlag = -1;
    }
}

// Returns true when the shown text may go: nothing is pending, it was saved, or the user answered
// "Nein". One of the three flags at -1 is enough for the question.
bool TextausgabeForm::mayClose()
{
    ProgramState &s = m_ctx.state;
    OutputState &o = s.app.output;
    if (o.TextGeaendertFlag != -1 && o.DesignNichtGespeichertFlag != -1 && s.FruehererTextGeoeffnetFlag != -1)
        return true;
    Prompt prompt;
    prompt.title = QStringLiteral("Der Text ist noch nicht gespeichert");
    prompt.text = OutputDocuments::saveQuestion(shownKind(), m_ctx.state.app.handOver.AusgabeTextBezeichnung);
    prompt.buttons = Prompt::Buttons::YesNoCancel;
    prompt.icon = Prompt::Icon::Question;
    const Prompt::Answer answer = m_ctx.asker.ask(prompt);
    // Cleared whatever the answer is, so an earlier text that was merely opened leads to the
    // question once.
    s.FruehererTextGeoeffnetFlag = 0;
    switch (answer) {
    case Prompt::Answer::Yes:
        // A text that could not be saved stays open.
        return SpeichernButtonClick();
    case Prompt::Answer::No:
        return true;
    default:
        return false;
    }
}

// Narrower than the test in `mayClose`: an earlier text that was just opened has no edits to lose
// and needs no autosave.
bool TextausgabeForm::isModified() const
{
    const OutputState &o = m_ctx.state.app.output;
    return o.TextGeaendertFlag == -1 || o.DesignNichtGespeichertFlag == -1;
}

bool TextausgabeForm::settle(const QString &title)
{
    Q_UNUSED(title);
    // False means that the user cancelled or the save failed; the window and its flags then stay
    // as they are.
    if (!mayClose())
        return false;
    // Saved, or "Nein": the window closes after this without asking again.
    discard();
    return true;
}

// Clears the three flags that `mayClose` tests, so the close that follows passes without a
// question.
void TextausgabeForm::discard()
{
    OutputState &o = m_ctx.state.app.output;
    o.TextGeaendertFlag = 0;
    o.DesignNichtGespeichertFlag = 0;
    m_ctx.state.FruehererTextGeoeffnetFlag = 0;
}

// Writes the text first and its description second. If the text fails, its error is returned and
// no description is written that would point to it.
FileWritten TextausgabeForm::writeAutosave(AutosaveSet &set)
{
    if (!isModified())
        return {};
    const QString &folder = set.folder();
    // Taken from the editor and not from `coverSheetOnPaper`, so a cover sheet keeps its photo
    // marks when it comes back.
    const FileWritten text = AtomicFile::write(folder + AutosavedText::rtf, m_toc1->rtfText());
    if (!text)
        return text;
    // The document it is, so that the text comes back as that document's, with its options.
    const QString lines = m_bottom->name() + u'\n' + m_bottom->folder() + u'\n' + QString::number(shownKind());
    return AtomicFile::write(folder + AutosavedText::name, lines.toUtf8());
}

void TextausgabeForm::RechtschreibungCommandClick()
{
    // Set before the window is loaded, so it already stands while that window starts up; `closing`
    // takes it back.
    m_ctx.state.app.handOver.RechtschreibpruefungAktivFlag = -1;
    if (ManagedWindow *check = m_ctx.windows.load(WindowNames::RechtschreibpruefungForm))
        check->showWindow();
}

void TextausgabeForm::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open after Cancel or a failed save.
    if (!mayClose()) {
        event->ignore();
        return;
    }
    AppWindow::closeEvent(event);
}

// Leaves the shared state ready for the next opening. It does not ask about unsaved edits: that
// must be settled before, as the marks are simply cleared here.
void TextausgabeForm::closing()
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    OutputState &o = a.output;
    const MainWindow main(m_ctx.windows);
    m_bottom->stopProgress();
    // A run still waiting for its translations ends with the window: nothing is generated.
    m_runs->end();

    a.outputLanguage.AusgabeSprache = QStringLiteral("DE");
    if (!s.language.englishCaptions()) {
        main.setVisible(QStringLiteral("BarRechtsPicture"), true);
        main.setVisible(QStringLiteral("BarRechtsLine"), true);
    }
    main.JobboerseAktualisierungSub();
    main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));

    // The text's own state goes; the application's unsaved data stay marked.
    o.DesignNichtGespeichertFlag = 0;
    o.TextGeaendertFlag = 0;
    // At 0 again, the next opening runs the one-time part of `activate`.
    o.TextausgabeAktiviertFlag = 0;
    o.TextAenderungZaehler = 0;
    a.handOver.Design3LinienGezeichnetFlag = 0;
    a.handOver.AltesTextformatFlag = 0;

    // Looked up before the four active marks are cleared below, while the state still names the
    // document this window was showing.
    const QString generator = OutputDocuments::generatorWindow(OutputDocuments::currentKind(a));
    if (!generator.isEmpty())
        m_ctx.windows.unload(generator);
    main.setVisible(QStringLiteral("SprachePicture"), true);
    a.outputLanguage.StaerkenZuerstFlag = 0;
    m_ctx.windows.unload(WindowNames::RechtschreibpruefungForm);

    a.handOver.AusgabeLebenslaufAktiv = a.handOver.AusgabeAnschreibenAktiv = a.handOver.AusgabeDritteSeiteAktiv = a.handOver.AusgabeDeckblattAktiv = 0;
    a.handOver.RechtschreibpruefungAktivFlag = 0;
    main.setVisible(QStringLiteral("PictureWarten"), false);
    // Whichever entry of the output selector opened the window, it is marked no longer.
    if (VantorProcedures *procedures = main.procedures())
        procedures->outputClosed();
}

bool TextausgabeForm::eventFilter(QObject *watched, QEvent *event)
{
    const QString name = watched->objectName();
    // These three labels serve as handles for dragging the window. They are told by their object
    // names, so renaming one ends its dragging.
    if (name == u"Label5_0" || name == u"Label5_1" || name == u"Label17") {
        const bool dragged = dragByLabel(event, [this] {
            // Remembered relative to the main window, in twips, as the placement reads it.
            if (auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor))) {
                const QPoint offset = pos() - main->frameGeometry().topLeft();
                // The setting is 16 bits wide, so the value is limited before the cast: 40000 is
                // stored as 32767 instead of wrapping to a negative number.
                m_ctx.state.mainCfg.AusgabeLeft = qint16(std::clamp(Twips::fromPixels(offset.x()), -32768, 32767));
                m_ctx.state.mainCfg.AusgabeTop = qint16(std::clamp(Twips::fromPixels(offset.y()), -32768, 32767));
            }
        });
        // An event used for dragging goes no further; the others take the base window's usual way.
        if (dragged)
            return true;
    }
    return AppWindow::eventFilter(watched, event);
}

} // namespace kd
