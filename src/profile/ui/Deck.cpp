/*
 * Builds and drives the cover sheet's entry window: typing, ticks and clicks go through
 * `DeckEntry` into the shared record, and a preview is then generated from it and loaded on the
 * right. The constructor creates the widgets and picks the page; `showWindow` later fills them
 * from the record. Filling fires the same signals as a user's change, so `m_filling` tells the two
 * apart and holds back the preview and other reactions. "weiter" and "Zurück" walk through pages
 * and wizard steps, the event filter handles keys, focus and hover hints, and `closing` stores the
 * enclosures' place and updates the main window.
 */
#include "profile/ui/Deck.h"

#include "profile/DruckenDeckWindow.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/NamedWidgets.h"
#include "session/ui/ReadableColours.h"
#include "session/ui/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kd {

namespace {

using Box = DeckEntry::Box;

const QColor kFocusColour(0xFF, 0xFF, 0xC0); // 0xC0FFFF in the BGR notation of the design
const QColor kSkinDocument(0x10, 0x3E, 0x7A); // `FarbmusterBlauDunkel`

// Which of the Up and Down keys move the focus away from a box; a key not listed for the box is
// left to the line edit.
enum class Arrows { Both, UpOnly, DownOnly, None };

struct BoxInfo
{
    // The key into `m_boxes` and into the record's fields; `info` searches the tables by it, so a
    // box belongs in one row of one table.
    Box box;
    // Both captions are null for the enclosures, which are built without labels. A row of
    // `kPersonal` needs both, since `build` and `applyLanguage` pass them on unchecked.
    const char16_t *caption;
    const char16_t *english;
    Arrows arrows;
    const char16_t *standing; // the info text while the box has the focus
};

// The order of the rows is the order on the page, and as the boxes are created in it, also the
// focus order that Up, Down and Return follow. Moving a row therefore means checking its `Arrows`
// too: `Beruf` stands last and has `UpOnly`.
const BoxInfo kPersonal[] = {
    {Box::NName, u"Name:", u"Name:", Arrows::Both, nullptr},
    {Box::Vorname, u"Vorname:", u"First name:", Arrows::DownOnly, nullptr},
    {Box::Strasse, u"Straße:", u"Street:", Arrows::Both, nullptr},
    {Box::Postleitzahl, u"PLZ:", u"ZIP:", Arrows::Both, nullptr},
    {Box::Wohnort, u"Ort:", u"City / Place:", Arrows::Both, nullptr},
    {Box::TelefonNr, u"Telefon-Nr.:", u"Phone number:", Arrows::Both,
     u" Telefonnummer eintragen, wenn Sie diese nennen wollen."},
    {Box::EmailAdresse, u"Email-Adresse:", u"Email-Address:", Arrows::Both,
     u" Sinnvoll anzugeben, da diese Kommunikation bereits von vielen Firmen genutzt wird."},
    {Box::Alter, u"Alter:", u"Age:", Arrows::Both, u" Alter in Jahren eingeben."},
    {Box::Beruf, u"Beruf:", u"Profession:", Arrows::UpOnly, u" Bezeichnung des Berufs, für den Sie sich bewerben!"},
};

const BoxInfo kEnclosures[] = {
    {Box::Anlage1, nullptr, nullptr, Arrows::DownOnly, nullptr},
    {Box::Anlage2, nullptr, nullptr, Arrows::Both, nullptr},
    {Box::Anlage3, nullptr, nullptr, Arrows::Both, nullptr},
    {Box::Anlage4, nullptr, nullptr, Arrows::UpOnly, nullptr},
};

// Returns null for a box that is in neither table, so callers with an arbitrary box test the
// result. The pointer refers to a static table and stays valid.
const BoxInfo *info(Box box)
{
    for (const BoxInfo &i : kPersonal)
        if (i.box == box)
            return &i;
    for (const BoxInfo &i : kEnclosures)
        if (i.box == box)
            return &i;
    return nullptr;
}

// Boxes whose change restores the main window's caption when a text opened from disk had marked it.
bool restoresCaption(Box box)
{
    return box == Box::NName || box == Box::Vorname || box == Box::Beruf || box == Box::Anlage1 || box == Box::Anlage2;
}

// Reads up to the terminating zero and copies the text into a new string.
QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

QString Deck::name()
{
    return WindowNames::DECK;
}

// The order counts: `build` creates the widgets that the later lines use, and `applyLanguage`
// replaces captions that must already exist. The boxes are still empty afterwards; `showWindow`
// fills them.
Deck::Deck(AppContext &ctx)
    : AppWindow(ctx, WindowNames::DECK, QStringLiteral("Deckblatt"))
    , m_entry(ctx.state)
{
    ctx.state.app.handOver.DeckblattDatenGeaendertFlag = -1;
    build();
    applyLanguage();
    m_assiEnde->hide();
    MainWindow(ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    ctx.windows.unload(UnloadLists::deckLaden());
    placeWhenShown(500, 100);
    m_tab1->setCurrentIndex(0);
    // This choice lasts beyond the constructor: `showWindow` reads it back through
    // `onEnclosurePage` to decide on the second tab strip and the buttons.
    showPage(m_entry.opensOnEnclosures() ? 1 : 0);
    // The starting value for `isModified`, taken before the ledger knows this window, so that a
    // freshly opened window does not report work to save.
    m_placeStored = ctx.state.benutzerCfg.AnlagenAufDeckblattFlag;
    m_work = ctx.ledger.join(*this);
}

// Covers a window destroyed without `closing`. The child widgets are deleted by the base class,
// after `m_entry` and `m_boxes` are already gone, so their signals must be silent by then. Running
// `detachBoxes` a second time does no harm.
Deck::~Deck()
{
    detachBoxes();
}

void Deck::detachBoxes()
{
    for (QLineEdit *edit : std::as_const(m_boxes)) {
        edit->blockSignals(true);
        edit->removeEventFilter(this);
    }
    for (QWidget *w : {static_cast<QWidget *>(m_tab1), static_cast<QWidget *>(m_tab2), static_cast<QWidget *>(m_txtInfo),
                       static_cast<QWidget *>(m_checkAnschreiben), static_cast<QWidget *>(m_checkLebenslauf),
                       static_cast<QWidget *>(m_placeLetter), static_cast<QWidget *>(m_placeSheet)}) {
        if (w) {
            w->blockSignals(true);
            w->removeEventFilter(this);
        }
    }
}

// Creates the left column (tab strips, the two pages, the wizard's end panel, the buttons) and the
// preview on the right, all with German captions. Several connected functions use widgets created
// further down, for example the place options and `m_checkAnschreiben`; that works because nothing
// is checked or filled until `build` has finished.
void Deck::build()
{
    auto *root = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    root->addLayout(left, 0);

    m_tab1 = new QTabBar(this);
    m_tab1->setObjectName(QStringLiteral("SSTab1"));
    // The tabs are added before `currentChanged` is connected: the first tab added becomes the
    // current one and emits the signal, and `showPage` would then use frames that do not exist
    // yet.
    m_tab1->addTab(QStringLiteral("Deckblatt"));
    m_tab1->addTab(QStringLiteral("Anlagen"));
    m_tab1->installEventFilter(this);
    // Both tab strips switch between the personal data and the enclosures.
    connect(m_tab1, &QTabBar::currentChanged, this, [this](int index) {
        // `showPage` sets both strips itself with `m_filling` on; without this test each strip it
        // moves would call it again.
        if (!m_filling)
            showPage(index);
    });
    left->addWidget(m_tab1);

    m_tab2 = new QTabBar(this);
    m_tab2->setObjectName(QStringLiteral("SSTab2"));
    m_tab2->addTab(QStringLiteral("Persönliche Daten"));
    m_tab2->addTab(QStringLiteral("Anlagen"));
    connect(m_tab2, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_filling)
            showPage(index);
    });
    left->addWidget(m_tab2);

    // Creates one box, enters it in `m_boxes` and connects it. The three signals differ:
    // `textChanged` also comes from `setText`, so the record follows corrections and Escape;
    // `textEdited` comes from the user's editing alone, so filling does not mark the record
    // unsaved; `editingFinished` comes when the box is left.
    auto makeBox = [this](const BoxInfo &i, QWidget *parent) {
        auto *edit = new QLineEdit(parent);
        // Room for a street, a profession or an enclosure as users write them.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 34);
        edit->setObjectName(DeckEntry::objectName(i.box));
        edit->installEventFilter(this);
        const Box box = i.box;
        connect(edit, &QLineEdit::textChanged, this, [this, box](const QString &text) { boxEdited(box, text); });
        connect(edit, &QLineEdit::textEdited, this, [this] { markUnsaved(); });
        connect(edit, &QLineEdit::editingFinished, this, [this, box] { boxLeft(box); });
        m_boxes.insert(box, edit);
        return edit;
    };

    // Both pages lie in one place and keep their room while hidden: the window keeps its size
    // on a tab switch.
    auto *pages = new QWidget(this);
    auto *place = new QGridLayout(pages);
    place->setContentsMargins(0, 0, 0, 0);
    m_frame1 = new QFrame(pages);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(m_frame1);
    int row = 0;
    for (const BoxInfo &i : kPersonal) {
        // The label's name is derived from the box's, for example `BerufBox` gives `BerufLabel`.
        // `applyLanguage` repeats the same replacement to find the label again.
        QLabel *caption = label(DeckEntry::objectName(i.box).replace(u"Box"_qs, u"Label"_qs), s(i.caption));
        grid->addWidget(caption, row, 0);
        grid->addWidget(makeBox(i, m_frame1), row, 1);
        ++row;
    }
    place->addWidget(m_frame1, 0, 0);

    m_frame2 = new QFrame(pages);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    auto *page2 = new QVBoxLayout(m_frame2);
    QLabel *question = label(QStringLiteral("FrageLabel"), QStringLiteral("Wo sollen die  Anlagen aufgelistet sein?"));
    page2->addWidget(question);
    m_placeLetter = option(QStringLiteral("AnlagenOrtOption_1"), QStringLiteral("im Anschreiben"));
    m_placeSheet = option(QStringLiteral("AnlagenOrtOption_2"), QStringLiteral("auf dem Deckblatt"));
    page2->addWidget(m_placeLetter);
    page2->addWidget(m_placeSheet);
    // Changing the place turns one option on and the other off, and both report it; the one turned
    // off returns at once so that the change is handled once.
    connect(m_placeLetter, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_entry.enclosurePlace(1);
        m_checkAnschreiben->hide();
        // Showing the stored place is no choice of the user's: the stored tick stays.
        if (!m_filling)
            m_checkAnschreiben->setChecked(false);
    });
    connect(m_placeSheet, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_entry.enclosurePlace(2);
        m_checkAnschreiben->show();
        if (m_filling)
            return;
        m_checkAnschreiben->setChecked(true);
        // Asked for here as well because `setChecked` emits nothing when the box was already
        // ticked, and the preview would then keep the old place.
        TextEinlesenCommandClick();
    });
    m_checkAnschreiben = new QCheckBox(QStringLiteral("   Anschreiben"), m_frame2);
    m_checkAnschreiben->setObjectName(QStringLiteral("CheckAnschreiben"));
    m_checkLebenslauf = new QCheckBox(QStringLiteral("   Lebenslauf"), m_frame2);
    m_checkLebenslauf->setObjectName(QStringLiteral("CheckLebenslauf"));
    page2->addWidget(m_checkAnschreiben);
    page2->addWidget(m_checkLebenslauf);
    // Only the user's own clicks: filling the window from the record emits none.
    for (QAbstractButton *choice : std::initializer_list<QAbstractButton *>{m_placeLetter, m_placeSheet, m_checkAnschreiben,
                                                                           m_checkLebenslauf})
        connect(choice, &QAbstractButton::clicked, this, [this] { markUnsaved(); });
    connect(m_checkAnschreiben, &QCheckBox::toggled, this, [this](bool on) {
        // Read before the entry handles the tick, so `first` describes the record as it was before
        // this change.
        const bool first = m_ctx.state.record.FlagAnlagen == 0;
        m_entry.checkAnschreiben(on);
        if (m_filling)
            return;
        restoreCaption();
        if (first)
            setTick(m_tab1->currentIndex(), true);
        TextEinlesenCommandClick();
    });
    connect(m_checkLebenslauf, &QCheckBox::toggled, this, [this](bool on) {
        // Filling the box from the record is no change of the user's: it counts nothing.
        m_entry.checkLebenslauf(on, !m_filling);
        if (m_filling)
            return;
        restoreCaption();
        // The focus goes to the first enclosure box only while its page is showing.
        if (m_boxes.value(Box::Anlage1)->isVisible())
            m_boxes.value(Box::Anlage1)->setFocus();
        TextEinlesenCommandClick();
    });
    page2->addWidget(label(QStringLiteral("AnlagenLabel"), QStringLiteral("gegebenenfalls weitere Anlagen eintragen:")));
    for (const BoxInfo &i : kEnclosures)
        page2->addWidget(makeBox(i, m_frame2));
    page2->addStretch();
    place->addWidget(m_frame2, 0, 0);
    NamedWidgets::keepPlaceWhenHidden(m_frame1);
    NamedWidgets::keepPlaceWhenHidden(m_frame2);
    left->addWidget(pages);

    // The panel that takes the place of the enclosures page at the end of the guided mode.
    // `weiterClick` shows it and decides at that moment whether the warning below the text
    // appears.
    m_assiEnde = new QFrame(this);
    m_assiEnde->setObjectName(QStringLiteral("AssiEnde"));
    auto *endLayout = new QVBoxLayout(m_assiEnde);
    QLabel *endTitle = new QLabel(QStringLiteral("Assistent Ende"), m_assiEnde);
    endTitle->setObjectName(QStringLiteral("Text1_1"));
    QLabel *endText = new QLabel(QStringLiteral("Wenn Sie alle Daten eingegeben haben, \r\nkönnen Sie nun den Assistenten "
                                                "schließen.\r\n\r\nBei ordnungsgemäßter Dateneingabe können Sie "
                                                "anschließend im linken Menü die Textausgabe starten.\r\n"),
                                 m_assiEnde);
    endText->setObjectName(QStringLiteral("Text1_2"));
    endText->setWordWrap(true);
    m_warning = new QLabel(QStringLiteral("\r\nVermutlich wurden nicht alle notwendigen Daten\r\neingegeben. "
                                          "Gegebenenfalls bitte nachholen!\r\n\r\nWenn Sie den Assistenten jetzt beenden, "
                                          "\r\nkann es sein, dass einige Befehlsknöpfe \r\nim linken Textausgabe-Menü "
                                          "inaktiv sind!\r\n"),
                           m_assiEnde);
    m_warning->setObjectName(QStringLiteral("Text1_3"));
    m_warning->hide();
    endLayout->addWidget(endTitle);
    endLayout->addWidget(endText);
    endLayout->addWidget(m_warning);
    left->addWidget(m_assiEnde);
    left->addStretch();

    auto *buttons = new QHBoxLayout;
    m_zurueck = button(QStringLiteral("Zurueck"), QStringLiteral("Zurück"));
    m_weiter = button(QStringLiteral("weiter"), QStringLiteral("weiter"));
    QPushButton *ok = button(QStringLiteral("OK"), QStringLiteral("OK"));
    QPushButton *print = button(QStringLiteral("DruckenButton"), QStringLiteral("Entwurf drucken"));
    // Outside the guided mode the enclosures page hides the two; the other buttons keep their
    // places.
    NamedWidgets::keepPlaceWhenHidden(m_zurueck);
    NamedWidgets::keepPlaceWhenHidden(m_weiter);
    // "weiter" becomes "Ende Assistent" on the last page: one width for all its captions keeps
    // the buttons beside it in place.
    int widest = Twips::toPixels(1294);
    // The width is measured by putting each caption on the button and asking for its size hint, in
    // both languages, as `applyLanguage` has not run yet.
    for (const QString &caption : {QStringLiteral("Ende Assistent"), QStringLiteral("End of assistant"),
                                   QStringLiteral("Next/Continue")}) {
        m_weiter->setText(caption);
        widest = std::max(widest, m_weiter->sizeHint().width());
    }
    // The loop leaves its last measured caption on the button, so the starting one is set again.
    m_weiter->setText(QStringLiteral("weiter"));
    m_weiter->setMinimumWidth(widest);
    buttons->addWidget(m_zurueck);
    buttons->addWidget(m_weiter);
    buttons->addWidget(ok);
    buttons->addWidget(print);
    left->addLayout(buttons);
    for (QPushButton *b : {m_zurueck, m_weiter, ok})
        b->installEventFilter(this);
    connect(m_weiter, &QPushButton::clicked, this, [this] { weiterClick(); });
    connect(m_zurueck, &QPushButton::clicked, this, [this] { ZurueckClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { requestUnload(); });
    connect(print, &QPushButton::clicked, this, [this] { DruckenButtonClick(); });
    QPushButton *reload = button(QStringLiteral("TextEinlesenCommand"), QString());
    // The button is never shown by this window; a click triggered on it in code still renews the
    // preview.
    reload->hide();
    connect(reload, &QPushButton::clicked, this, [this] { TextEinlesenCommandClick(); });

    auto *right = new QVBoxLayout;
    root->addLayout(right, 1);
    m_toc1 = new RichTextEditor(this);
    m_toc1->setObjectName(QStringLiteral("Toc1"));
    m_toc1->setReadOnly(true);
    m_toc1->setMinimumSize(Twips::toPixels(6000), Twips::toPixels(7000));
    right->addWidget(m_toc1);
    // A click into the preview shows the note that it cannot be edited, and the next click hides
    // it. A click on the note itself hides it too, through the event filter.
    connect(m_toc1, &RichTextEditor::mousePressed, this, [this](Qt::MouseButton, int, int) {
        m_txtInfo->setVisible(!m_txtInfo->isVisible());
    });
    m_txtInfo = new QLabel(QStringLiteral("In der Textvorschau sind keine Änderungen möglich ...\r\n=> Änderungen bitte "
                                          "später in der Textausgabe eingeben!\r\n"),
                           this);
    m_txtInfo->setObjectName(QStringLiteral("TXTInfo"));
    m_txtInfo->hide();
    m_txtInfo->installEventFilter(this);
    right->addWidget(m_txtInfo);
}

// `build` has already set the German captions, so there is nothing to do unless English is chosen.
// Labels and buttons without a member pointer are reached by object name, which must match the
// names given in `build`.
void Deck::applyLanguage()
{
    if (!m_ctx.state.language.englishCaptions())
        return;
    m_placeLetter->setText(QStringLiteral("in the Cover Letter"));
    m_placeSheet->setText(QStringLiteral("on the cover page"));
    m_checkAnschreiben->setText(QStringLiteral("Cover Letter"));
    m_checkLebenslauf->setText(QStringLiteral("Curriculum Vitae"));
    m_controls.set(QStringLiteral("DruckenButton"), ControlProperty::Text, QStringLiteral("Print draft"));
    for (const BoxInfo &i : kPersonal)
        m_controls.set(DeckEntry::objectName(i.box).replace(u"Box"_qs, u"Label"_qs), ControlProperty::Text, s(i.english));
    m_controls.set(QStringLiteral("FrageLabel"), ControlProperty::Text, QStringLiteral("Where shall the attachment be listed?"));
    m_controls.set(QStringLiteral("AnlagenLabel"), ControlProperty::Text,
                   QStringLiteral("Where appropriate enter further attachments:"));
    m_controls.set(QStringLiteral("OK"), ControlProperty::Text, QStringLiteral("Finish"));
    m_tab1->setTabText(1, QStringLiteral("Attachments"));
    m_tab2->setTabText(0, QStringLiteral("basic data"));
    m_weiter->setText(QStringLiteral("Next/Continue"));
    m_zurueck->setText(QStringLiteral("Back"));
}

bool Deck::onEnclosurePage() const
{
    // `isHidden` tells whether the frame itself was hidden. `isVisible` would be false for both
    // pages until the window is on the screen, and `showWindow` would misjudge the page chosen in
    // the constructor.
    return !m_frame2->isHidden();
}

// Page 0 is the personal data, page 1 the enclosures. Shows one frame and brings both tab strips
// into line with it.
void Deck::showPage(int page)
{
    m_frame1->setVisible(page == 0);
    m_frame2->setVisible(page == 1);
    // The rollback puts back the former value rather than false, so a call made while the window
    // is being filled does not end the filling early.
    const QScopedValueRollback filling(m_filling, true);
    m_tab1->setCurrentIndex(page);
    m_tab2->setCurrentIndex(page);
}

// Completes what the constructor prepared: arranges tabs and buttons for the page chosen there,
// sets the ticks and fills the boxes from the record.
void Deck::showWindow()
{
    AppWindow::showWindow();
    ProgramState &st = m_ctx.state;
    const bool guided = st.wizards.AssistentModusFlag != 0;
    // The preview shows the whole page's width, about half its size.
    m_toc1->setZoomFollowsWidth();
    const bool page1 = !onEnclosurePage();
    // A hidden second strip also records that the window was opened directly on the enclosures.
    // `ZurueckClick` relies on this to go to the previous document instead of the personal data.
    m_tab2->setVisible(page1);
    if (page1)
        showPage(0);
    if (!page1 && !guided) {
        m_weiter->hide();
        m_zurueck->hide();
    }
    setTick(0, st.record.FlagGr == 1);
    setTick(1, st.record.FlagAnlagen == 1);
    st.app.file.DatenGeaendertFlag = -1;
    st.saveLoad.NeueBewerbungNachSpeichernFlag = 0;
    // Filling touches 13 boxes, nine personal and four enclosures, and none of them renews the
    // preview because `m_filling` is on. The single call below does it once for all of them.
    fillFromRecord();
    TextEinlesenCommandClick();
    if (st.record.Vorname.isEmpty())
        m_boxes.value(Box::Vorname)->setFocus();
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("PictureWarten"), false);
}

// Copies the record into the widgets. The signals still reach `m_entry`, which gets back the
// values just read, while `m_filling` suppresses the caption, the ticks and the preview.
void Deck::fillFromRecord()
{
    Bewerbungsdaten &r = m_ctx.state.record;
    const QScopedValueRollback filling(m_filling, true);
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setText(DeckEntry::field(r, it.key()));
    // Anything other than "j" or "n", such as a field not filled in yet, leaves the box as it
    // stands. The same holds for the curriculum vitae below.
    if (r.DeckAnschreiben == u"j")
        m_checkAnschreiben->setChecked(true);
    else if (r.DeckAnschreiben == u"n")
        m_checkAnschreiben->setChecked(false);
    if (r.DeckLebenslauf == u"j")
        m_checkLebenslauf->setChecked(true);
    else if (r.DeckLebenslauf == u"n")
        m_checkLebenslauf->setChecked(false);
    // Any value but 1 means the letter. Checking an option runs its handler, which shows or hides
    // `m_checkAnschreiben` for the place but leaves the tick set above.
    if (m_ctx.state.benutzerCfg.AnlagenAufDeckblattFlag == 1)
        m_placeSheet->setChecked(true);
    else
        m_placeLetter->setChecked(true);
}

void Deck::boxEdited(Box box, const QString &text)
{
    // The record is updated first because the preview requested at the end has to contain the new
    // text.
    m_entry.boxChanged(box, text);
    if (m_filling)
        return;
    if (restoresCaption(box))
        restoreCaption();
    TextEinlesenCommandClick();
}

void Deck::markUnsaved()
{
    m_ctx.state.app.file.DatenGeaendertFlag = -1;
}

bool Deck::isModified() const
{
    // Compares values instead of remembering clicks, so returning to the stored place leaves
    // nothing to save.
    return m_ctx.state.benutzerCfg.AnlagenAufDeckblattFlag != m_placeStored;
}

// Writes the user's settings file. Without a current user, or with settings loaded for someone
// else, nothing is written and an empty result is returned.
FileWritten Deck::save()
{
    ProgramState &s = m_ctx.state;
    // The settings in memory are another user's before a switch has read the new one's.
    if (s.AktuellerBenutzer.isEmpty() || s.benutzerCfgBenutzer != s.AktuellerBenutzer)
        return {};
    const FileWritten written = s.benutzerCfg.write(m_ctx.paths().benutzerCfgDatei(s.AktuellerBenutzer));
    // The stored value moves on only after a successful write; after a failed one `isModified`
    // stays true and the choice can be saved again.
    if (written)
        m_placeStored = s.benutzerCfg.AnlagenAufDeckblattFlag;
    return written;
}

void Deck::boxLeft(Box box)
{
    QLineEdit *edit = m_boxes.value(box);
    if (box == Box::Strasse) {
        const QString corrected = m_entry.streetLeft(edit->text(), m_ctx.asker.function());
        // An empty result means the street stays as typed. A correction goes through `setText`,
        // and so through `boxEdited` into the record and the preview.
        if (!corrected.isEmpty())
            edit->setText(corrected);
        return;
    }
    m_entry.boxLeft(box, edit->text());
    // These boxes have a standing text that was shown when they got the focus; it is cleared as
    // they are left.
    if (box == Box::TelefonNr || box == Box::Alter || box == Box::Beruf)
        m_ctx.state.hintLine.InfoZeileLeerenSub();
}

void Deck::restoreCaption()
{
    ProgramState &st = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    // Both conditions must hold, so a caption without the marker text is left alone and repeated
    // calls on further typing change nothing more.
    if (st.TextGeoeffnetFlag == -1 && main.caption().contains(u"Keine Daten geladen"))
        main.setCaption(st.app.VantorTitel);
}

void Deck::setTick(int tab, bool on)
{
    // An empty icon removes the check mark. The state is also kept as the tab's data, where it can
    // be read without comparing icons.
    m_tab1->setTabIcon(tab, on ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
    m_tab1->setTabData(tab, on);
}

// Has the generator window write the preview to a file and loads that file. The generator is
// loaded on demand and unloaded in `closing`. If it cannot be had, the preview shown stays.
void Deck::TextEinlesenCommandClick()
{
    auto *generator = m_ctx.windows.load<DruckenDeckWindow>(DruckenDeckWindow::name());
    if (!generator)
        return;
    const QString path = generator->klassischPreview();
    // A preview that could not be written leaves the one shown.
    if (!path.isEmpty())
        m_toc1->loadFile(path);
}

// In the guided mode three clicks lead from the personal data to the end: the first shows the
// enclosures, the second the end panel, and the third closes the window and hands over to the text
// output.
void Deck::weiterClick()
{
    ProgramState &st = m_ctx.state;
    const bool guided = st.wizards.AssistentModusFlag != 0;
    const MainWindow main(m_ctx.windows);
    // Tested before the page, because the end panel replaces the enclosures frame and
    // `onEnclosurePage` is then false; the click would otherwise open the enclosures again.
    if (m_weiter->property("ende").toBool()) {
        st.wizards.AssistentModusFlag = 0;
        main.setVisible(QStringLiteral("Textausgabe"), true);
        main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
        requestUnload();
        return;
    }
    if (onEnclosurePage()) {
        m_warning->setVisible(m_entry.warnIncomplete());
        if (guided) {
            m_frame2->hide();
            m_assiEnde->show();
        }
        m_weiter->setText(st.language.englishCaptions() ? QStringLiteral("End of assistant")
                                                        : QStringLiteral("Ende Assistent"));
        // The property carries the state, since the caption depends on the language.
        // `ZurueckClick` resets both together.
        m_weiter->setProperty("ende", true);
    } else {
        showPage(1);
        // Outside the guided mode the enclosures are the last page: "weiter" has nowhere to lead
        // and only the way back is offered.
        if (!guided) {
            m_weiter->hide();
            m_zurueck->show();
        }
    }
    st.hintLine.InfoZeileLeerenSub();
    st.hintLine.setInfoTextHinweisGezeigtFlag(0);
}

// Goes back one step: from the end panel to the enclosures, from there to the personal data, and
// from the window's first page to an earlier document in the status panel.
void Deck::ZurueckClick()
{
    ProgramState &st = m_ctx.state;
    const bool guided = st.wizards.AssistentModusFlag != 0;
    m_weiter->setText(st.language.englishCaptions() ? QStringLiteral("Next/Continue") : QStringLiteral("weiter"));
    // Without the reset, the next click on "weiter" after leaving the end panel would close the
    // window instead of moving on.
    m_weiter->setProperty("ende", false);
    m_weiter->show();
    const bool pupil = st.SchuelerversionFlag == 1;
    // Has to come first: with the end panel open the enclosures frame is hidden, and the next
    // branch would take that for the personal data and leave the document.
    if (m_assiEnde->isVisible()) {
        m_assiEnde->hide();
        showPage(1);
    } else if (!onEnclosurePage()) {
        chooseStep(pupil ? QStringList{QStringLiteral("AssistentStatus_1"), QStringLiteral("AssistentStatusSchreiben_5")}
                         : QStringList{QStringLiteral("AssistentStatus_2"), QStringLiteral("AssistentStatusDritteSeite_7")});
    } else if (m_tab2->isHidden()) {
        // The window was opened directly on the enclosures, so there is no personal page to return
        // to.
        chooseStep({QStringLiteral("AssistentStatus_2"), QStringLiteral("AssistentStatusDritteSeite_7")});
    } else {
        showPage(0);
        if (!guided)
            m_zurueck->hide();
    }
}

void Deck::chooseStep(const QStringList &entries)
{
    // Choosing another document in the status panel closes this window: after this click.
    WindowRegistry &windows = m_ctx.windows;
    // The function captures the registry and a copy of the names, not `this`: setting the first
    // entry may already close this window while the second is still to be set. The entries are set
    // in the order of the list.
    runQueued([&windows, entries] {
        const MainWindow main(windows);
        for (const QString &entry : entries)
            main.set(entry, ControlProperty::Value, true);
    });
}

void Deck::DruckenButtonClick()
{
    m_toc1->printAsked(this, m_ctx.asker.function());
}

// Watches the boxes, the first tab strip, three buttons and the note. Returning true swallows an
// event; false lets the widget handle it as usual, which is why focus and typing still work
// normally after the additions made here.
bool Deck::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        hovered(watched);
    if (watched == m_txtInfo && event->type() == QEvent::MouseButtonPress) {
        m_txtInfo->hide();
        return false;
    }
    // While the first name is missing, a focus arriving on the tab strip is passed on to that box.
    if (watched == m_tab1 && event->type() == QEvent::FocusIn && m_ctx.state.record.Vorname.isEmpty()) {
        m_boxes.value(Box::Vorname)->setFocus();
        return false;
    }
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return AppWindow::eventFilter(watched, event);
    const Box box = m_boxes.key(edit);
    const BoxInfo *i = info(box);
    if (event->type() == QEvent::FocusIn) {
        // The colour is taken off when another box gets the focus, not when this one loses it, so
        // the last box used stays marked while a button has the focus.
        if (m_lastHighlighted && m_lastHighlighted != edit)
            m_lastHighlighted->setPalette(QPalette());
        ReadableColours::paintBox(edit, kFocusColour);
        m_lastHighlighted = edit;
        // The value that Escape brings back, taken from the record at the moment the box gets the
        // focus.
        edit->setProperty("stored", DeckEntry::field(m_ctx.state.record, box));
        if (box == Box::Vorname)
            edit->setCursorPosition(edit->text().size());
        if (i && i->standing)
            m_ctx.state.hintLine.InfoTextZeigenSub(s(i->standing));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const Arrows arrows = i ? i->arrows : Arrows::None;
    if (key->key() == Qt::Key_Up && (arrows == Arrows::Both || arrows == Arrows::UpOnly)) {
        focusNextPrevChild(false);
        return true;
    }
    if (key->key() == Qt::Key_Down && (arrows == Arrows::Both || arrows == Arrows::DownOnly)) {
        focusNextPrevChild(true);
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        // Undoes the typing since the box got the focus.
        edit->setText(edit->property("stored").toString());
        // `setText` above has already put the old value into the record through `boxEdited`, so
        // this test sees the restored name. Example: in an empty box "A" is typed, which sets
        // `counted` and the tick; Escape empties box and record, and both are taken back.
        if (box == Box::Vorname && m_ctx.state.record.Vorname.isEmpty() && edit->property("counted").toBool()) {
            edit->setProperty("counted", false);
            setTick(m_tab1->currentIndex(), false);
            m_entry.firstNameWithdrawn();
        }
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Return moves on to the next box except from these two, where the focus stays. The key is
        // swallowed in either case, so it reaches neither the line edit nor the window.
        if (box != Box::EmailAdresse && box != Box::Beruf)
            focusNextPrevChild(true);
        return true;
    }
    // The filter runs before the line edit does, so an empty text here means that this key types
    // the first character. Keys without text, such as the arrows, do not count; Backspace carries
    // a text and is excluded by name. `counted` keeps a name that is erased and typed again from
    // counting twice.
    if (box == Box::Vorname && edit->text().isEmpty() && !key->text().isEmpty() && key->key() != Qt::Key_Backspace
        && !edit->property("counted").toBool()) {
        edit->setProperty("counted", true);
        setTick(m_tab1->currentIndex(), true);
        m_entry.firstNameStarted();
    }
    return false;
}

// Chooses the hint by object name, so renaming a widget in `build` silently loses its hint. The
// more specific names come before the general test for a line edit.
void Deck::hovered(QObject *watched)
{
    HintLine &hints = m_ctx.state.hintLine;
    const QString name = watched->objectName();
    if (name == u"OK") {
        hints.buttonHovered(QStringLiteral(" Klicken, um das Eingabe-Menü ''Deckblatt'' zu beenden."));
    } else if (name == u"weiter") {
        // Index 1 is the enclosures tab, after which "weiter" leads to the end rather than to
        // another page.
        hints.buttonHovered(m_tab1->currentIndex() == 1
                                ? QStringLiteral(" Klicken, um das Eingabe-Menü für das Deckblatt zu beenden.")
                                : QStringLiteral(" Klicken, um in das nächste Eingabe-Menü für das Deckblatt zu kommen."));
    } else if (name == u"BerufBox" || name == u"AlterBox") {
        const BoxInfo *i = info(m_boxes.key(qobject_cast<QLineEdit *>(watched)));
        if (i && i->standing)
            hints.InfoTextHinweisSub(s(i->standing));
    } else if (name == u"EmailAdresseBox") {
        // Used without a test because `kPersonal` has a row with a standing text for this box;
        // removing either would break this line.
        hints.InfoTextZeigenSub(s(info(Box::EmailAdresse)->standing));
    } else if (name == u"TelefonNrBox" || name == u"SSTab1") {
        hints.backgroundHovered();
    } else if (qobject_cast<QLineEdit *>(watched)) {
        hints.InfoZeileHinweisLeerenSub();
    }
}

void Deck::enterEvent(QEnterEvent *event)
{
    AppWindow::enterEvent(event);
    m_ctx.state.hintLine.backgroundHovered();
}

// Saves the setting first, then leaves the ledger, and after that brings the main window's buttons
// and panels up to date from the record.
void Deck::closing()
{
    // Comes before everything else so that focus changes caused by the steps below no longer reach
    // the entry.
    detachBoxes();
    // The place of the enclosures goes to the user's settings with the window: after it, no
    // holder would know it.
    if (isModified())
        (void)save();
    m_work.leave();
    ProgramState &st = m_ctx.state;
    const Bewerbungsdaten &r = st.record;
    const MainWindow main(m_ctx.windows);
    // The curriculum vitae's output needs a school, a date of birth and a surname; with one of
    // them empty its button is left as it is.
    if (!r.Schule1.isEmpty() && !r.Geburtsdatum.isEmpty() && !r.NName.isEmpty()) {
        main.set(QStringLiteral("AusgabeLebenslaufButton"), ControlProperty::Enabled, true);
        main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
    }
    // Ends the generator that `TextEinlesenCommandClick` loaded for the preview.
    m_ctx.windows.unload(WindowNames::DruckenDeck);
    if (!st.language.englishCaptions()) {
        main.setVisible(QStringLiteral("BarRechtsPicture"), true);
        main.setVisible(QStringLiteral("BarRechtsLine"), true);
    }
    if (r.FlagAnlagen == 1) {
        main.set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Enabled, true);
        main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
    }
    main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
    // "Deckblatt" is no longer marked as open, whoever closed the window, and looks as the other
    // documents do; a document switch chooses its own entry.
    main.set(QStringLiteral("AssistentStatus_3"), ControlProperty::ForeColor, QColor(Qt::white));
    main.set(QStringLiteral("AssistentStatus_3"), ControlProperty::BackColor, kSkinDocument);
    if (st.wizards.AssistentWechselFlag != -1)
        main.set(QStringLiteral("AssistentStatus_3"), ControlProperty::Value, false);
    main.press(QStringLiteral("Command5"));
    // Either tick is enough to enable the cover sheet's output, independently of `FlagAnlagen`
    // tested above.
    if (r.DeckAnschreiben == u"j" || r.DeckLebenslauf == u"j")
        main.set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Enabled, true);
    main.setVisible(QStringLiteral("PictureWarten"), false);
    main.JobboerseAktualisierungSub();
    main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));
    // The text output panel is brought up only when the flag is 0, not while a document switch is
    // under way.
    if (st.wizards.AssistentWechselFlag == 0)
        main.setVisible(QStringLiteral("Textausgabe"), true);
}

} // namespace kd
