/*
 * Runs the wizard window for CV entry: it lays out the step pages beside a preview pane, fills
 * them from the shared program record and drives controls of the main window by name. The
 * constructor builds, loads and wires the window in a fixed order; after that, showing or
 * activating it leads through activate, which makes the first preview. Step changes show one page
 * by its object name, while the next and back buttons hand the move itself to the main window's
 * procedures. Typing not yet stored is held by the boxes and the jobs grid, and is committed, or
 * copied for an autosave, through here. State is shared through flags in ProgramState, several of
 * which use -1 for set. Closing puts pending input into the record before it resets the main
 * window's controls.
 */
#include "cv/ui/LebenAssi.h"

#include "cv/CvPreviews.h"
#include "cv/CvWizardTexts.h"
#include "cv/ui/CvEntryPages.h"
#include "cv/ui/CvPreviewPane.h"
#include "cv/ui/CvWizardBoxes.h"
#include "cv/ui/JobsPage.h"
#include "cv/ui/SlotBar.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/NamedWidgets.h"
#include "session/ui/Twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace kd {

using CvEntryBoxes::Slot;

// The window itself: load and placement, activation, the steps and their moves, closing. Its
// parts are built in LebenAssiFrame.cpp.

namespace {

// Full window width, also used to centre the window and the welcome panel. The preview frame ends
// at 6120 + 7810 = 13930, which leaves 90 twips at the right edge.
constexpr int kWidth = 14020;          // twips
constexpr int kDesignHeight = 7470;
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kSkinDocument(0x10, 0x3E, 0x7A); // `FarbmusterBlauDunkel`
const QString kCaption = QStringLiteral("Dateneingabe Lebenslauf");
// Doubles as a marker: showStep compares the window title with this text to know that the usual
// caption has to come back, so both uses must share the one constant.
const QString kPupilInternshipCaption = QStringLiteral("Lebenslauf -Praktikum");

// Takes twips and converts each value to pixels on its own. A null widget is skipped.
void place(QWidget *w, int left, int top, int width, int height)
{
    if (w)
        w->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

} // namespace

// The order matters: build creates the pages and the preview that attach and load use, and load
// places and fills them. The ledger is joined last, when the boxes and the grid that the
// pending-input methods ask exist.
LebenAssi::LebenAssi(AppContext &ctx)
    : AppWindow(ctx, name(), kCaption)
{
    setWindowFlag(Qt::FramelessWindowHint);
    build();
    m_jobs->attach(m_title, m_previewTitle, m_preview->frame());
    load();
    markUserChanges();
    m_work = ctx.ledger.join(*this);
}

// Connects the sources of user edits to one handler that sets the changed flag. Controls inside a
// step page are left out of the loops because their page reports them through dataEntered.
// findChildren sees just the widgets that exist now, so a control created later needs its own
// connection.
void LebenAssi::markUserChanges()
{
    const auto changed = [this] { m_ctx.state.app.file.DatenGeaendertFlag = -1; };
    // Only the user's own edits: the boxes filled from the record and the options set by the
    // pages emit none of these.
    for (CvStepPage *page : std::as_const(m_stepPages)) {
        connect(page, &CvStepPage::dataEntered, this, changed);
        page->reportUserEdits();
    }
    // The controls beside the pages: the preview's options.
    const auto besidePages = [](QObject *control) { return !CvStepPage::holding(control); };
    // textEdited is not emitted by setText, so filling a box from code does not count as an edit.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        if (besidePages(box))
            connect(box, &QLineEdit::textEdited, this, changed);
    }
    for (QAbstractButton *option : findChildren<QAbstractButton *>()) {
        // Plain push buttons such as next and back are not checkable and change no data, so they
        // stay out. clicked is not emitted by setChecked, which keeps options set from code out as
        // well.
        if (option->isCheckable() && besidePages(option))
            connect(option, &QAbstractButton::clicked, this, changed);
    }
    for (QComboBox *list : findChildren<QComboBox *>()) {
        if (besidePages(list))
            connect(list, &QComboBox::activated, this, changed);
    }
    connect(&m_jobs->model(), &JobsGridModel::cellWritten, this, changed);
}

// Stores the focused box and the grid's pending rows in the record, and sets the changed flag when
// either of them altered something.
void LebenAssi::commitPending()
{
    // Both calls run before the test. Joined directly with || the grid's commit would be skipped
    // whenever the box had changed something.
    const bool box = m_boxes->commitFocused();
    const bool grid = m_jobs->commitGrid();
    if (box || grid)
        m_ctx.state.app.file.DatenGeaendertFlag = -1;
}

// True for input that has not reached the record yet; edits already stored there are tracked by
// DatenGeaendertFlag instead.
bool LebenAssi::isModified() const
{
    return m_boxes->hasPending() || m_jobs->gridPending();
}

// Adds pending input to the autosave's own record, so the user can go on typing with the cell and
// the box undisturbed. The boxes come second, so their text wins should both write the same field.
// The returned value is a default one.
FileWritten LebenAssi::writeAutosave(AutosaveSet &set)
{
    m_jobs->gridInto(set.record());
    m_boxes->pendingInto(set.record());
    return {};
}

LebenAssi::~LebenAssi()
{
    // QWidget's destructor closes the window and moves the focus out of a box or a grid cell; by
    // then only a QWidget is left of this window. So a cell still being edited goes into the
    // record now, while the window is whole, and what the pages and the grid report later no
    // longer reaches this window's members.
    (void)m_jobs->commitGrid();
    // The connections are cut after commitGrid, so a change reported by that commit can still set
    // the changed flag; from here on nothing may call back into this window.
    m_boxes->windowGoing();
    disconnect(&m_jobs->model(), nullptr, this, nullptr);
    for (CvStepPage *page : std::as_const(m_stepPages))
        disconnect(page, nullptr, this, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Load, activation, closing.

void LebenAssi::load()
{
    // Runs once, from the constructor. EingabeFormLaedtFlag stays at -1 until the pages are
    // filled, and m_ErstellungAussetzenFlag stays at 1 until activate clears it.
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;
    const bool german = s.language.EingabeSprache() == u"DE";
    s.app.EingabeFormLaedtFlag = -1;
    m_ErstellungAussetzenFlag = 1;

    // Height from the main window's, within the designed limits; the width stays as designed.
    const QRect area = mainWindowArea();
    const int mainHeight = Twips::fromPixels(area.height());
    // A main window 10000 twips high gives 8300; one of 8000 would give 6300 and is raised to
    // 7450, one of 15000 would give 13300 and is cut to 12000. Without a main window the area is
    // empty and the lower limit applies.
    const int height = std::clamp(mainHeight - 1700, 7450, 12000);
    // The size is fixed, so the places computed below hold for as long as the window lives and
    // need no resize handling.
    setFixedSize(Twips::toPixels(kWidth), Twips::toPixels(height));
    place(m_title, 120, 100, 5890, 300);
    place(m_previewTitle, 6120, 100, 2400, 300);
    place(m_preview->caption(), 8520, 100, 5400, 300);
    // The bottom row is measured from the lower edge: with a height of 8300 the buttons start at
    // 7800 and end at 8175.
    place(m_back, 120, height - 500, 900, 375);
    place(m_next, 4610, height - 500, 1400, 375);
    place(m_print, 6120, height - 500, 1900, 375);
    place(m_ok, 11530, height - 500, 2400, 375);
    // The right column is stacked without overlap: the frame ends at height - 1450, the options
    // panel runs from height - 1440 to height - 840, and the order note follows down to height -
    // 590, above the buttons at height - 500. Changing one of these offsets means checking the
    // others.
    place(m_preview->frame(), 6120, 400, 7810, height - 1850);
    place(m_preview->notice(), 6620, 900, 6800, 700);
    place(m_designNote, 120, height - 1140, 5890, 250);
    place(m_preview->optionsPanel(), 6120, height - 1440, 7950, 600);
    place(m_orderNote, 6120, height - 840, 7810, 250);
    place(m_welcome, 0, 0, kWidth, height);
    // Centred across, and 500 twips above the middle: at a height of 8300 the left is 4304 and the
    // top is 4150 - 1661 - 500 = 1989.
    place(m_welcomeInner, (kWidth - 5412) / 2, height / 2 - 3322 / 2 - 500, 5412, 3322);
    for (CvStepPage *page : std::as_const(m_stepPages))
        place(page, 120, 480, 5890, height - 1700);
    // Follows the loop so that this larger place wins over the common one. The page ends at height
    // - 440, 60 twips below the top of the bottom buttons.
    place(m_jobs, 60, 360, 6010, height - 800);
    // The preview shows the page's whole width, however wide the pane.
    previewEditor()->setZoomFollowsWidth();
    // Raised above the jobs page, which reaches down to them.
    for (QWidget *w : {static_cast<QWidget *>(m_back), static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_print),
                       static_cast<QWidget *>(m_ok), static_cast<QWidget *>(m_welcome)})
        w->raise();

    // The two studies share one place; the order hint goes once a second study exists.
    if (!s.record.Uni2.isEmpty())
        m_studies->showOrderHint(false);
    // Has to come after setFixedSize, because the centring reads the window's height.
    placeWindow(450);

    s.language.SpracheEinstellenSub();
    if (german)
        m_preview->setOrderTips();
    if (s.wizards.AssistentModusFlag == -1)
        m_next->show();
    mainWindowStepColours(pupil);
    main.setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::lebenAssiLaden());

    if (s.language.EingabeSprache() != u"DE")
        s.language.EnglischeMeldungenSub();
    applyPupilLayout(pupil);

    // A one-shot request: the wizard opens on the service page instead of the welcome panel, and
    // the flag is cleared so that the next opening is an ordinary one.
    if (s.wizards.AssistentStartFlag == 1) {
        main.setVisible(QStringLiteral("Textausgabe"), false);
        main.set(QStringLiteral("AssistentStatusLeben_0"), ControlProperty::BackColor, QStringLiteral("ButtonFace"));
        main.set(QStringLiteral("AssistentStatusLeben_0"), ControlProperty::ForeColor, QColor(Qt::black));
        for (CvStepPage *page : std::as_const(m_stepPages))
            page->setVisible(page == m_service);
        m_welcome->hide();
        m_back->show();
        s.wizards.AssistentStartFlag = 0;
    }

    m_ErstellungAussetzenFlag = 1;
    s.app.file.DatenGeaendertFlag = -1;
    s.app.handOver.LebenslaufDatenGeaendertFlag = -1;
    s.saveLoad.NeueBewerbungNachSpeichernFlag = 0;
    // All pages get their boxes filled before the first fill runs, and the slot bars are prepared
    // last, so no page's fill meets another page with boxes still unfilled.
    for (CvStepPage *page : std::as_const(m_stepPages))
        page->fillBoxes();
    for (CvStepPage *page : std::as_const(m_stepPages))
        page->fill();
    for (SlotStepPage *page : std::as_const(m_slotPages))
        page->prepareBar();

    // A remembered place right of the main window is dropped.
    const int mainWidth = Twips::fromPixels(area.width());
    // With a main window 20000 twips wide the limit is 20000 - 7010 = 12990, so a remembered left
    // of 13500 is reset to 0, which makes placeWindow centre the window. With no main window the
    // limit is -7010, and a stored 0 takes this path too.
    if (s.mainCfg.AssistentLeft > mainWidth - kWidth / 2) {
        s.mainCfg.AssistentLeft = 0;
        placeWindow(100);
    }
    // The ticks show the options as they stand: the flags keep their values for the whole run.
    m_preview->showTextOptions(s.wizards.OhneFettschriftFlag == 0, s.wizards.KurztextFlag == -1);
    s.app.EingabeFormLaedtFlag = 0;

    // Has to follow applyPupilLayout, which may have shown the order options and their note again.
    // The notice and the welcome texts are emptied after the captions are applied, so a caption
    // from the table cannot remain in them.
    if (s.language.EingabeSprache() == u"EN") {
        s.record.LebenslaufChronologischFlag = 2;
        m_preview->showOrderOptions(false);
        m_orderNote->hide();
        applyEnglishCaptions();
        NamedWidgets::setText(m_preview->notice(), QString());
        for (QLabel *text : std::as_const(m_welcomeTexts))
            NamedWidgets::setText(text, QString());
    }
}

// Gives an empty rectangle when there is no main window or when the lookup yields this window
// itself; callers then calculate with zero width and height.
QRect LebenAssi::mainWindowArea() const
{
    const auto *main = dynamic_cast<const QWidget *>(MainWindow(m_ctx.windows).window());
    return main && main != this ? main->frameGeometry() : QRect();
}

// A remembered left of 0 counts as no remembered place. Remembered values go to move as they are,
// while computed ones are offsets from the main window's corner. For a main window 20000 twips
// wide the left offset is (20000 - 14020) / 2 + 500 = 3490.
void LebenAssi::placeWindow(int downTwips)
{
    const MainCfg &cfg = m_ctx.state.mainCfg;
    if (cfg.AssistentLeft != 0) {
        move(Twips::toPixels(cfg.AssistentLeft), Twips::toPixels(cfg.AssistentTop));
        return;
    }
    const QRect area = mainWindowArea();
    const int left = (Twips::fromPixels(area.width()) - kWidth) / 2 + 500;
    const int top = Twips::fromPixels(area.height()) / 2 - Twips::fromPixels(height()) / 2 + downTwips;
    move(area.left() + Twips::toPixels(left), area.top() + Twips::toPixels(top));
}

// The step entries belong to the main window and keep their colours after this window has gone, so
// the ordinary case must set them back explicitly. Entries are addressed as array name, underscore
// and index.
void LebenAssi::mainWindowStepColours(bool pupil)
{
    const MainWindow main(m_ctx.windows);
    const auto entry = [](const char *array, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i); };
    if (pupil) {
        for (int i : {3, 5})
            main.set(entry("AssistentStatusLeben", i), ControlProperty::ForeColor, kGrey);
        m_preview->orderLabel()->hide();
        return;
    }
    for (int i : {3, 4, 5})
        main.set(entry("AssistentStatusLeben", i), ControlProperty::ForeColor, QStringLiteral("ButtonText"));
    for (int i : {2, 6, 8})
        main.set(entry("AssistentStatusSchreiben", i), ControlProperty::ForeColor, QStringLiteral("ButtonText"));
}

// Rearranges the main window's step list. Both branches set places and heights in full, because
// the list may still carry the layout of the other kind of run.
void LebenAssi::applyPupilLayout(bool pupil)
{
    const MainWindow main(m_ctx.windows);
    const auto entry = [](int i) { return QStringLiteral("AssistentStatusLeben_%1").arg(i); };
    const auto mark = [](int i) { return QStringLiteral("LebenslaufErledigtFlag_%1").arg(i); };
    // The done mark sits 40 twips below the top of its entry, so the two have to move together.
    const auto setTop = [&](int i, int top) {
        main.set(entry(i), ControlProperty::Top, top);
        main.set(mark(i), ControlProperty::Top, top + 40);
    };
    if (pupil) {
        for (int i : {3, 5, 8}) {
            main.setVisible(entry(i), false);
            main.setVisible(mark(i), false);
        }
        // Entries are 240 twips apart. With entry 3 hidden, entry 4 moves up to 1080; 6 follows at
        // 1320 and 9 at 1560, closing the gaps left by 5 and 8.
        for (const auto &[i, top] : {std::pair{4, 1080}, {6, 1320}, {9, 1560}})
            setTop(i, top);
        main.set(QStringLiteral("AssistentLebenPicture"), ControlProperty::Height, 2100);
        m_hobbies->showPupilFrame();
        m_furtherTraining->applyPupilLayout();
        m_training->applyPupilLayout(true);
        m_preview->optionsPanel()->hide();
        m_orderNote->hide();
        return;
    }
    for (int i : {3, 5, 7, 8, 9}) {
        main.setVisible(entry(i), true);
        main.setVisible(mark(i), true);
    }
    // Follows top = 360 + 240 * i, so entry 4 stands at 1320 and entry 9 at 2520. Entries 3 and 5
    // need no place here, since the pupil layout hides them without moving them.
    for (const auto &[i, top] : {std::pair{4, 1320}, {6, 1800}, {7, 2040}, {8, 2280}, {9, 2520}})
        setTop(i, top);
    main.set(QStringLiteral("AssistentLebenPicture"), ControlProperty::Height, 2840);
    m_training->applyPupilLayout(false);
    m_preview->showOrderOptions(true);
    m_orderNote->show();
}

// Turns the table round into a lookup by control name, then walks the window's children once. If a
// name occurs twice in the table the later text wins; if several controls share a name, each gets
// the text.
void LebenAssi::applyEnglishCaptions()
{
    // The table words the controls by their names; it also names labels of pages that are not
    // built yet, which no control answers.
    QHash<QString, QString> captions;
    for (const CvWizardTexts::Caption &caption : CvWizardTexts::english()) {
        for (const QString &control : caption.controls)
            captions.insert(control, caption.text);
    }
    for (QObject *control : findChildren<QObject *>()) {
        if (const auto it = captions.constFind(control->objectName()); it != captions.cend())
            NamedWidgets::setText(control, *it);
    }
}

// ---------------------------------------------------------------------------------------------
// Steps, frame buttons and options.

void LebenAssi::showStep(int step)
{
    // Expects a step from 0 to 9, which indexes the title table when the input language is not
    // German. Switches the visible page first, then the notes, header and caption.
    const ProgramState &s = m_ctx.state;
    const bool pupil = s.SchuelerversionFlag == 1;
    const bool english = s.language.EingabeSprache() == u"EN";
    m_personal->showParents(pupil);
    m_welcome->hide();
    m_title->show();
    const QString page = CvWizardTexts::page(step);
    // Exactly the pages whose object name equals the step's name are shown; a name without a page
    // would leave them all hidden.
    for (CvStepPage *p : std::as_const(m_stepPages))
        p->setVisible(p->objectName() == page);

    // The order options show with every page that has dated entries.
    if (step == 2 || step == 3 || step == 4 || step == 5 || step == 6 || step == 9) {
        // A pupil's CV has a fixed order, so the choice is not offered.
        if (!pupil) {
            m_preview->showOrderOptions(true);
            m_orderNote->show();
        }
        showPageNotes();
    }
    // Stays empty for German input, which means that the window keeps its caption; the pupil's
    // internship page is the exception.
    QString caption;
    if (s.language.EingabeSprache() != u"DE") {
        static const std::array<int, 10> titles = {int(LanguageText::EnglischTitelLebenslauf0),
                                                   int(LanguageText::EnglischTitelLebenslauf1),
                                                   int(LanguageText::EnglischTitelLebenslauf2),
                                                   int(LanguageText::EnglischTitelLebenslauf3),
                                                   int(LanguageText::EnglischTitelLebenslauf4),
                                                   int(LanguageText::EnglischTitelLebenslauf5),
                                                   int(LanguageText::EnglischTitelLebenslauf6),
                                                   -1,
                                                   int(LanguageText::EnglischTitelLebenslauf8),
                                                   int(LanguageText::EnglischTitelLebenslauf9)};
        // Pupils see the title of step 9 at step 8. The -1 stored for step 7 means that this step
        // has no title of its own.
        const int title = step == 8 && pupil ? int(LanguageText::EnglischTitelLebenslauf9) : titles[size_t(step)];
        if (title >= 0)
            caption = s.language.message(LanguageText(title));
    }
    switch (step) {
    case 3:
        m_studies->showFirst();
        break;
    case 4:
        m_training->showApprenticeships(english, pupil);
        if (pupil)
            caption = kPupilInternshipCaption;
        break;
    case 7:
        m_training->showInternships(english);
        break;
    default:
        break;
    }
    NamedWidgets::setText(m_title, CvWizardTexts::header(step, s.language.EingabeSprache(), pupil));
    // A pupil's step 4 sets the internship caption; moving on to step 6 with German input leaves
    // caption empty, the title still matches the marker, and the usual caption returns.
    if (!caption.isEmpty())
        setCaption(caption);
    else if (windowTitle() == kPupilInternshipCaption)
        // The internships' caption belongs to their page only.
        setCaption(kCaption);
    // Comes last, when the pages' visibility already matches the new step.
    m_jobs->stepShown(step);
}

void LebenAssi::weiterClick()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("AssistentLebenPicture"), true);
    // If the CV entry is not marked as open yet, it is marked now and the marks of steps 1 to 9
    // are cleared, so the steps start without old ones.
    if (!main.get(QStringLiteral("AssistentStatus_0"), ControlProperty::Value).toBool()) {
        main.set(QStringLiteral("AssistentStatus_0"), ControlProperty::Value, true);
        for (int i = 1; i <= 9; ++i)
            main.set(QStringLiteral("AssistentStatusLeben_%1").arg(i), ControlProperty::Value, false);
    }
    // isHidden asks for the page's own state, so the answer does not depend on whether the window
    // itself is on the screen.
    if (!m_hobbies->isHidden()) {
        // Past the last page the wizard closes (or the letter's opens, which closes this one):
        // that runs once this click is handled.
        WindowRegistry *windows = &m_ctx.windows;
        // Posted to the application with just the registry captured, because this window may be
        // destroyed while the call runs. The procedures are looked up again at that moment and may
        // be gone.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [windows] {
                if (VantorProcedures *procedures = MainWindow(*windows).procedures())
                    procedures->wizardWeiter(0);
            },
            Qt::QueuedConnection);
        return;
    }
    if (VantorProcedures *procedures = main.procedures())
        procedures->wizardWeiter(0);
    placeWindow(450);
    if (s.SchuelerversionFlag == 1) {
        for (int i : {3, 5})
            main.set(QStringLiteral("AssistentStatusLeben_%1").arg(i), ControlProperty::ForeColor, kGrey);
    }
    for (int i = 1; i <= 9; ++i)
        main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::Value, false);
}

void LebenAssi::zurueckClick()
{
    const MainWindow main(m_ctx.windows);
    m_next->show();
    m_back->show();
    main.setVisible(QStringLiteral("AssistentLebenPicture"), true);
    // Read before wizardZurueck runs, so this tests the step being left: going back from step 1
    // there is nothing further to go back to.
    if (m_ctx.state.wizards.LebenslaufSchritt == 1)
        m_back->hide();
    if (VantorProcedures *procedures = main.procedures())
        procedures->wizardZurueck(0);
}

void LebenAssi::okClick()
{
    m_ctx.state.wizards.AssistentModusFlag = 0;
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("AssistentLebenPicture"), false);
    // Closing destroys this window: it happens once this click is handled.
    WindowRegistry *windows = &m_ctx.windows;
    // The first unload destroys this window, so the lambda holds the registry and not this; the
    // second unload could not be reached safely through a member.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [windows] {
            windows->unload(WindowNames::Leben_Assi);
            windows->unload(WindowNames::Schreiben_Assi);
        },
        Qt::QueuedConnection);
}

void LebenAssi::Command3Click()
{
    weiterClick();
    QLineEdit *first = m_basic->firstNameBox();
    // LebenAssiAktiviertFlag is shared with activate: whichever sets it first prevents the focus
    // from being moved here again until closing resets it.
    if (first->isVisible() && m_ctx.state.app.LebenAssiAktiviertFlag == 0) {
        first->setFocus();
        m_ctx.state.app.LebenAssiAktiviertFlag = -1;
    }
}

// ---------------------------------------------------------------------------------------------
// Activation and closing.

void LebenAssi::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    // The first activation builds the first preview; it must not wait for the window system.
    if (!m_activatedOnce)
        activate();
}

void LebenAssi::changeEvent(QEvent *event)
{
    AppWindow::changeEvent(event);
    // ActivationChange also arrives when the window loses activation; the second test leaves just
    // the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

// Runs at the first show and again whenever the window becomes active, so everything outside the
// LebenAssiAktiviertFlag block has to bear repetition.
void LebenAssi::activate()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    const MainWindow main(m_ctx.windows);
    m_activatedOnce = true;
    main.setVisible(QStringLiteral("Textausgabe"), false);
    const bool anyEntry = r.Flagschule1 == 1 || r.Flagausbildung1 == 1 || r.Flagstudium1 == 1 || r.FlagStelle1 == 1
                          || r.FlagWeiterbildung1 == 1;
    // While the welcome panel still shows, the notes and order options wait, even for a record
    // that has entries.
    if (anyEntry && m_welcome->isHidden()) {
        showPageNotes();
        // A pupil's CV keeps its order: neither the options nor their note show.
        if (s.SchuelerversionFlag != 1) {
            m_orderNote->show();
            m_preview->showOrderOptions(true);
        }
    }
    // Overrides the 2 that load stores for English input. r refers to the same record, so the
    // lines below already read the new 0.
    if (s.SchuelerversionFlag == 1)
        s.record.LebenslaufChronologischFlag = 0;
    // Limits what is passed on for display: a stored 5 is shown as 2 and a -1 as 0, while the
    // record keeps its value.
    const int order = std::clamp(int(r.LebenslaufChronologischFlag), 0, 2);
    m_preview->showOrder(order);
    s.DateiOeffnenFlag = 0;
    m_ErstellungAussetzenFlag = 0;
    for (const char16_t *name : {u"Textausgabe", u"PictureWarten", u"AssistentSchreibenPicture", u"BerufsSegmentPicture"})
        main.setVisible(QString::fromUtf16(name), false);
    // Done once per opening. For a large record the waiting request is set up before preview is
    // called, so it already stands when the preview is asked for.
    if (s.app.LebenAssiAktiviertFlag == 0) {
        if (!m_waitingPreview && CvPreviews::largeRecord(r))
            previewOnceShown();
        preview(QString(), QStringLiteral("0"));
        setFocus();
        focusWelcomeStart();
    }
    // The first name takes the keyboard, unless the user was in a box already: a message that
    // came between (the note about the first name after its Tab) gives the window back with
    // the keyboard where it was.
    const auto *inBox = qobject_cast<const QLineEdit *>(focusWidget());
    if (m_basic->nameBox()->isVisible() && !(inBox && inBox->isVisible()))
        m_basic->firstNameBox()->setFocus();
    s.app.LebenAssiAktiviertFlag = -1;
}

// Two triggers lead to the same preview, the waiting note's callback and a one-second timer.
// Whichever comes first takes the request; the other finds none and does nothing. Both are bound
// to this window and lapse if it is destroyed.
void LebenAssi::previewOnceShown()
{
    m_waitingPreview = WaitingPreview();
    // Made right after the note is on the screen; should the window not be painted (hidden
    // behind another), the preview does not wait for it.
    m_preview->showWaiting([this] {
        QMetaObject::invokeMethod(this, [this] { makeWaitingPreview(); }, Qt::QueuedConnection);
    });
    QTimer::singleShot(1000, this, [this] { makeWaitingPreview(); });
}

// Holds a single request, so a later one replaces an earlier one. It starts no timer itself:
// makeWaitingPreview has to be scheduled already by previewOnceShown.
void LebenAssi::previewLater(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    m_waitingPreview = WaitingPreview{TXTPoint, TXTSelstartWort};
}

void LebenAssi::makeWaitingPreview()
{
    if (!m_waitingPreview)
        return;
    // The request is taken out before the preview is made, so a second call arriving meanwhile
    // returns at once instead of making it twice.
    const WaitingPreview asked = *std::exchange(m_waitingPreview, std::nullopt);
    preview(asked.TXTPoint, asked.TXTSelstartWort);
    m_preview->hideWaiting();
}

void LebenAssi::closing()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    const MainWindow main(m_ctx.windows);
    // The box with the focus stores before the window goes: an end closes the wizard first.
    commitPending();
    // The boxes stored every change already; the jobs grid's rows go back into the slots.
    m_jobs->closing();
    // r refers to the live record, so text committed just above counts here. The buttons are
    // enabled when the three fields are filled; otherwise their state is left as it was.
    if (!r.NName.isEmpty() && !r.Geburtsdatum.isEmpty() && !r.Schule1.isEmpty()) {
        main.set(QStringLiteral("AusgabeLebenslaufButton"), ControlProperty::Enabled, true);
        main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
        main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
    }
    main.set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
    if (r.DeckLebenslauf == u"j" || r.DeckAnschreiben == u"j") {
        main.set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Enabled, true);
        main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
    }

    // Lets the next opening make its first preview and set the focus again.
    s.app.LebenAssiAktiviertFlag = 0;
    if (!s.language.englishCaptions()) {
        main.setVisible(QStringLiteral("BarRechtsPicture"), true);
        main.setVisible(QStringLiteral("BarRechtsLine"), true);
    }
    main.set(QStringLiteral("AssistentStatus_0"), ControlProperty::ForeColor, QColor(Qt::white));
    main.set(QStringLiteral("AssistentStatus_0"), ControlProperty::BackColor, kSkinDocument);
    // The steps go with the wizard, whoever closed it (the exit dialog, a user switch, a
    // restore), and "Lebenslauf" is no longer marked as open; a document switch lays the panel
    // out itself.
    if (s.wizards.AssistentWechselFlag != -1) {
        main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
        main.set(QStringLiteral("AssistentStatus_0"), ControlProperty::Value, false);
    }
    main.press(QStringLiteral("Command5"));
    for (int i = 0; i <= 9; ++i) {
        if (i != 7)
            main.set(QStringLiteral("AssistentStatusLeben_%1").arg(i), ControlProperty::Value, false);
    }
    m_boxes->forgetHighlight();
    main.JobboerseAktualisierungSub();
    main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));
    m_ctx.windows.unload(WindowNames::DruckenLeben);
    // During a document switch, marked by -1, the text output and the waiting picture are left to
    // the switch, as the step panel is above.
    if (s.wizards.AssistentWechselFlag != -1) {
        main.setVisible(QStringLiteral("Textausgabe"), true);
        main.setVisible(QStringLiteral("PictureWarten"), false);
    }
}

// Reports the page shown and the current entry numbers. A page missing from the table, such as one
// with another object name, gives the default WizardPage value. Using isHidden makes the result
// valid before the window is on the screen.
CvWizardPage LebenAssi::wizardPage() const
{
    static const QHash<QString, WizardPage> pages = {
        {QStringLiteral("AssiGrunddaten"), WizardPage::AssiGrunddaten},
        {QStringLiteral("AssiPersoenlicheDaten"), WizardPage::AssiPersoenlicheDaten},
        {QStringLiteral("AssiSchulbildung"), WizardPage::AssiSchulbildung},
        {QStringLiteral("AssiStudium"), WizardPage::AssiStudium},
        {QStringLiteral("AssiAusbildung"), WizardPage::AssiAusbildung},
        {QStringLiteral("AssiBeruf"), WizardPage::AssiBeruf},
        {QStringLiteral("AssiWeiterbildung"), WizardPage::AssiWeiterbildung},
        {QStringLiteral("AssiWehrdienst"), WizardPage::AssiWehrdienst},
        {QStringLiteral("AssiFreizeit"), WizardPage::AssiFreizeit},
    };
    CvWizardPage p;
    for (const CvStepPage *page : m_stepPages) {
        if (!page->isHidden())
            p.page = pages.value(page->objectName());
    }
    p.AktuelleSchuleNr = currentSlot(Slot::School);
    p.AktuellesStudiumNr = m_studies->currentStudy();
    p.AktuelleAusbildungNr = currentSlot(Slot::Training);
    p.AktuelleStelleNr = currentSlot(Slot::Job);
    p.AktuelleWeiterbildungNr = currentSlot(Slot::FurtherTraining);
    return p;
}

PreviewTarget *LebenAssi::previewTarget()
{
    return m_preview->target();
}

// Null when no page has this slot, so callers must check; slotBar passes the null on.
SlotStepPage *LebenAssi::slotPage(Slot slot) const
{
    for (SlotStepPage *page : m_slotPages) {
        if (page->slot() == slot)
            return page;
    }
    return nullptr;
}

SlotBar *LebenAssi::slotBar(Slot slot) const
{
    SlotStepPage *page = slotPage(slot);
    return page ? page->bar() : nullptr;
}

// Falls back to 1, the first entry, when the slot has no page.
int LebenAssi::currentSlot(Slot slot) const
{
    SlotStepPage *page = slotPage(slot);
    return page ? page->currentSlot() : 1;
}

RichTextEditor *LebenAssi::previewEditor() const
{
    return m_preview->editor();
}

// Without a preview service in the context the request is dropped silently.
void LebenAssi::preview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    if (m_ctx.previews)
        m_ctx.previews->cvPreview(TXTPoint, TXTSelstartWort);
}

} // namespace kd
