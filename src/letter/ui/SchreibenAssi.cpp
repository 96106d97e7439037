// The letter wizard's window: its parts and own controls, the load, the events and the close.
// The layout lives in SchreibenAssiLayout.cpp, moving between steps in SchreibenAssiMoves.cpp,
// the fill and the answers in SchreibenAssiAnswers.cpp, the steps' hints in
// SchreibenAssiHints.cpp, the pages and panels in classes of their own.
#include "letter/ui/SchreibenAssi.h"

#include "letter/LetterJobView.h"
#include "letter/LetterWizardAnchors.h"
#include "letter/LetterWizardSteps.h"
#include "letter/LetterWizardTexts.h"
#include "letter/ui/CareerPage.h"
#include "letter/ui/CompanyPage.h"
#include "letter/ui/JobOfferPage.h"
#include "letter/ui/KnowledgePage.h"
#include "letter/ui/LetterPreviewPane.h"
#include "letter/ui/LetterPreviewPanel.h"
#include "letter/ui/LetterStepPage.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "letter/ui/QuestionPages.h"
#include "letter/ui/RequirementsPanel.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/Twips.h"
#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace kd {

using LetterWizardWidgets::indexed;
using LetterWizardWidgets::str;

namespace {

// Back colour that closing() gives the main window's AssistentStatus_1 entry, together with white
// text.
const QColor kSkinDocument(0x10, 0x3E, 0x7A); // `FarbmusterBlauDunkel`

} // namespace

// The order is fixed. The form has to exist before build(), which hands it to each page, and
// load() sets controls that build() makes. The form's callbacks reach this window for an edited
// box, a chosen option and a chosen style.
SchreibenAssi::SchreibenAssi(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Dateneingabe Anschreiben"))
{
    // Without the system's frame there is no title bar to drag, so eventFilter() lets the user
    // move the window by some of its labels.
    setWindowFlag(Qt::FramelessWindowHint);
    m_form = new LetterWizardForm(*this, {[this](QLineEdit *box) { textEdited(box); },
                                          [this](QAbstractButton *option) { optionChosen(option); },
                                          [this](int bar, int key) { variantChosen(bar, key); }});
    build();
    load();
}

SchreibenAssi::~SchreibenAssi() = default;

// Searches the whole tree below the window and gives null when no child has the name. The
// ModernCheck handler uses the result unchecked, so the BlindButton made in buildWindowControls()
// must keep its name.
QWidget *SchreibenAssi::widget(const QString &name) const
{
    return findChild<QWidget *>(name);
}

// Finds radio buttons, check boxes and push buttons alike, as they share the base class; null when
// there is none, which setChecked() allows for.
QAbstractButton *SchreibenAssi::optionNamed(const QString &name) const
{
    return findChild<QAbstractButton *>(name);
}

// Registers a page and wires its signals. The order of the calls is the order in which fill(),
// applyDependents() and applyEnglishCaptions() later go through m_pages. The page comes back in
// its own type, so that build() can connect signals only that page has.
template<typename Page>
Page *SchreibenAssi::addPage(Page *page)
{
    m_pages << page;
    // A page stores its answer itself and only reports it here; changed() then marks the
    // application as changed and asks for the preview at the anchor.
    connect(page, &LetterStepPage::answered, this, [this](const QString &anchor, const QString &word) { changed(anchor, word); });
    connect(page, &LetterStepPage::dependentsChanged, this, &SchreibenAssi::applyDependents);
    connect(page, &LetterStepPage::dataEntered, this, &SchreibenAssi::repairMainCaption);
    return page;
}

void SchreibenAssi::build()
{
    // Building sets the controls' first texts: nothing of that is an answer.
    const QScopedValueRollback<bool> filling(m_filling, true);
    // The lambdas below read m_jobOffer, m_requirements and m_preview when a signal arrives, not
    // when it is connected. That is why they may name parts that are created further down.
    m_company = addPage(new CompanyPage(*this, m_ctx, *m_form));
    connect(m_company, &CompanyPage::messageAsked, this, [this](const QString &text) { message(text); });
    // followProposalSources() is given the title and kind as they were before the change. Here the
    // title changed, so the old title goes with the present kind; kindChosen() does it the other
    // way round.
    connect(m_company, &CompanyPage::jobTitleChanged, this,
            [this](const QString &before) { m_jobOffer->followProposalSources(before, m_ctx.state.record.BerufsArt); });
    m_jobOffer = addPage(new JobOfferPage(*this, m_ctx, *m_form));
    connect(m_jobOffer, &JobOfferPage::requirementsAsked, this, [this] { m_requirements->open(); });
    addPage(new StartPage(*this, m_ctx, *m_form));
    // The page gets a function, not a number, because m_jobOffset is still 0 here and load() sets
    // it afterwards.
    m_career = addPage(new CareerPage(*this, m_ctx, *m_form, [this] { return m_jobOffset; }));
    connect(m_career, &CareerPage::cvEntryPressed, this, [this] {
        // The CV's entries are changed in the CV wizard: a short note says so.
        m_preview->showCvNote();
    });
    addPage(new LanguagesPage(*this, m_ctx, *m_form));
    m_knowledge = addPage(new KnowledgePage(*this, m_ctx, *m_form));
    addPage(new QualitiesPage(*this, m_ctx, *m_form));
    addPage(new TripsPage(*this, m_ctx, *m_form));
    addPage(new ReasonPage(*this, m_ctx, *m_form));
    addPage(new MiscellaneousPage(*this, m_ctx, *m_form));
    addPage(new EnclosuresPage(*this, m_ctx, *m_form));
    addPage(new EndPage(*this, m_ctx, *m_form));
    m_preview = new LetterPreviewPanel(*this, m_ctx);
    // Runs each time the pane has shown a letter, so the style buttons fit the letter now in
    // sight.
    m_preview->pane()->onShown([this] { updateStyleButtons(); });
    // The panel is a step page as well, so it is filled and follows the answers with the others.
    // Opening it goes through changed() with no anchor, only a word to look for, and so also marks
    // the application as changed.
    m_requirements = addPage(new RequirementsPanel(*this, m_ctx, *m_form));
    connect(m_requirements, &RequirementsPanel::opened, this,
            [this] { changed(QString(), QStringLiteral("StellenangebotArbeitgeberforderung:")); });
    buildWindowControls();
    installStepHints();
    // Without tracking, Qt sends move events only while a mouse button is down, and
    // mouseMoveEvent() could not react to a plain hover.
    setMouseTracking(true);
}

// Makes the controls that belong to no step page. Their object names matter: the event filter, the
// style sheet, the caption table and widget() find them by name.
void SchreibenAssi::buildWindowControls()
{
    auto *title = new QLabel(str(u"Anschreiben - Firmenadresse"), this);
    title->setObjectName(str(u"FormCaption"));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    // The filter turns this label into a handle for dragging the frameless window.
    title->installEventFilter(this);
    m_form->caption(this, str(u"Label1"))->hide();
    m_form->caption(this, str(u"Label16_17"))->installEventFilter(this);
    m_form->caption(this, str(u"Label16_11"));
    auto *kindLabel = new QLabel(str(u"Art:"), this);
    kindLabel->setObjectName(str(u"Label16_9"));
    auto *kinds = new QButtonGroup(this);
    // The index of the option is the number kindChosen() stores in BerufsArt, so the four must
    // stay in this order. The button group keeps one of them chosen at a time.
    for (int i = 0; i < 4; ++i) {
        QAbstractButton *kind = m_form->choice(this, indexed(u"BerufstypOption", i), QString(), QString(), kinds);
        // Qt emits clicked for the user's click but not for setChecked(), so marking a kind from
        // the program does not store it.
        connect(kind, &QAbstractButton::clicked, this, [this, i] { kindChosen(i); });
    }
    for (int i = 0; i < 4; ++i) {
        auto *note = new QLabel(this);
        note->setObjectName(indexed(u"Text1", i));
        note->hide();
    }
    // This choice is kept in the user's settings, not in the record of the application. It still
    // changes the letter's wording, so it goes through changed() like an answer.
    QAbstractButton *modern = m_form->choice(this, str(u"ModernCheck"));
    connect(modern, &QAbstractButton::clicked, this, [this, modern] {
        m_ctx.state.benutzerCfg.TextvarianteSelbstsicher = modern->isChecked() ? 1 : 0;
        changed(LetterWizardAnchors::anchor(QStringLiteral("ModernCheck")));
        // The load can set controls before the window is on screen; the focus is moved only once
        // the window shows.
        if (isVisible())
            widget(QStringLiteral("BlindButton"))->setFocus();
    });
    for (const char16_t *name : {u"TXTEinButton", u"BlindButton"}) {
        auto *b = new QPushButton(LetterWizardTexts::german(str(name)), this);
        b->setObjectName(str(name));
        b->setAutoDefault(false);
        b->hide();
    }
    // The name serves twice, as the object name and as the key of the German text. A button
    // renamed here needs its text under the new name too.
    const auto make = [this](const QString &name, void (SchreibenAssi::*handler)()) {
        QPushButton *b = button(name, LetterWizardTexts::german(name));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    QPushButton *back = make(str(u"Zurueck"), &SchreibenAssi::zurueckClick);
    // Both step buttons start hidden; load() shows them when AssistentModusFlag is -1.
    back->hide();
    QPushButton *next = make(str(u"weiter"), &SchreibenAssi::weiterClick);
    next->hide();
    // The career bar shows already while the button is down that leads to the career step, which
    // a pupil's letter has not: it goes from step 2 to 4 and back.
    connect(next, &QPushButton::pressed, this, [this] {
        // The press comes before the click, so AnschreibenSchritt still holds the step being left.
        // At step 2 the bar shows; at step 4, or at step 2 for a pupil, the same call hides it.
        MainWindow(m_ctx.windows).setVisible(QStringLiteral("WerdegangCoolbar"),
                                             m_ctx.state.wizards.AnschreibenSchritt == 2 && m_ctx.state.SchuelerversionFlag != 1);
    });
    connect(back, &QPushButton::pressed, this, [this] {
        // The way back mirrors this: from step 4 the career step is next, so the bar shows, and
        // from any other step it is hidden.
        MainWindow(m_ctx.windows).setVisible(QStringLiteral("WerdegangCoolbar"),
                                             m_ctx.state.wizards.AnschreibenSchritt == 4 && m_ctx.state.SchuelerversionFlag != 1);
    });
    // The filter on these three buttons brings their Enter events to eventFilter(), which shows
    // the matching hint.
    make(str(u"OK"), &SchreibenAssi::okClick)->installEventFilter(this);
    next->installEventFilter(this);
    back->installEventFilter(this);
    QPushButton *print = button(str(u"DruckenButton"), LetterWizardTexts::german(str(u"DruckenButton")));
    connect(print, &QPushButton::clicked, this, [this] { m_preview->print(); });
    auto *routeClose = new QPushButton(LetterWizardTexts::german(str(u"RouteSchliessenCommand")), this);
    routeClose->setObjectName(str(u"RouteSchliessenCommand"));
    routeClose->hide();
    // setStyleSheet() replaces the whole sheet, so the new rules are appended to the present one;
    // otherwise the window would lose the style it already has.
    setStyleSheet(styleSheet()
                  + QStringLiteral("QPushButton#weiter, QPushButton#Zurueck { background-color: #FFFFC0; color: #000000; }"
                                   "QPushButton#weiter:hover, QPushButton#Zurueck:hover, QPushButton#OK:hover"
                                   " { background-color: #FFFF80; color: #000000; }"));
}

// ---------------------------------------------------------------------------------------------
// Loading.

int SchreibenAssi::wizardHeight(int mainWindowHeight)
{
    // All values are twips. A main window of 12000 gives 10300; one of 9000 would give 7300 and is
    // raised to 7450; one of 15000 would give 13300 and is cut to 12000.
    return std::clamp(mainWindowHeight - 1700, 7450, 12000);
}

// The frame's outer rectangle of the main window. It is empty when the registry has no such widget
// or names this wizard itself; load() then gets a height of 0, and wizardHeight() turns that into
// its lower limit.
QRect SchreibenAssi::mainWindowArea() const
{
    const auto *main = dynamic_cast<const QWidget *>(MainWindow(m_ctx.windows).window());
    return main && main != this ? main->frameGeometry() : QRect();
}

// Shows the record in the controls. The order counts: job offset and layout first, then the
// completeness question, which can end the load, then the fill, and last whatever depends on
// filled controls. Flags here use -1 for on and 0 for off, unless a line compares with 1.
void SchreibenAssi::load()
{
    ProgramState &s = m_ctx.state;
    // Remembered before anything below can write a hint, so that closing() can tell texts written
    // since then from older ones.
    m_standingTextsAtLoad = s.hintLine.standingTextsWritten();
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;
    // Loading only shows the record: the application is no more changed afterwards than before.
    const qint16 changedBefore = s.app.file.DatenGeaendertFlag;

    s.app.EingabeFormLaedtFlag = -1;
    // The preview shows the page's whole width, however wide the pane.
    m_preview->editor()->setZoomFollowsWidth();
    s.app.handOver.AnschreibenDatenGeaendertFlag = -1;
    if (pupil)
        showControl(QStringLiteral("VoraussetzungPicture"), false);
    // The letter shows the ten highest used job slots; the record keeps its own order.
    m_jobOffset = LetterJobView::offset(s.record);
    // An unsolicited application and a pupil's letter do without the button for the requirements.
    if (s.BlindbewerbungFlag == -1 || pupil)
        showControl(QStringLiteral("StellenprofilButton"), false);
    // The height follows the main window, within the limits of wizardHeight().
    layOut(wizardHeight(Twips::fromPixels(mainWindowArea().height())));
    placeWindow();
    main.setVisible(QStringLiteral("Textausgabe"), false);

    // When the user goes to the CV instead, the load ends here with the controls unfilled.
    // m_loadStopped keeps showEvent() from building a preview, and callers can ask for it with
    // loadStopped().
    if (!completenessCheck()) {
        m_loadStopped = true;
        return;
    }
    main.setVisible(QStringLiteral("Textausgabe"), false);
    applyKindLayout();
    // While this is 1, changed() marks the application but asks for no preview. Without it, each
    // choice stored by fill() would build a letter before the window is shown. firstPreview() sets
    // it back to 0.
    m_ErstellungAussetzenFlag = 1;
    s.saveLoad.NeueBewerbungNachSpeichernFlag = 0;
    // True when the fill wrote choices into the record; the end of the load uses it to decide
    // whether the application counts as changed.
    const bool answersStored = fill();
    s.language.SpracheEinstellenSub();
    if (s.wizards.AssistentModusFlag == -1) {
        showControl(QStringLiteral("weiter"), true);
        showControl(QStringLiteral("Zurueck"), true);
    }
    applyPupilLayout(pupil);
    main.setVisible(QStringLiteral("Textausgabe"), false);
    if (s.benutzerCfg.TextvarianteSelbstsicher == 1)
        setChecked(QStringLiteral("ModernCheck"), true);
    m_knowledge->tabs()->setCurrentIndex(0);
    main.setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::schreibenAssiLaden());
    // The same frame serves both kinds of letter; only its question differs.
    setCaptionText(QStringLiteral("Frame18"), pupil ? QStringLiteral("Sind Sie noch in schulischer Ausbildung?")
                                                     : QStringLiteral("Sind Sie noch in einem Arbeitsverhältnis?"));
    checkPosition();
    // Reaches the boxes of all pages as well, since the pages were built before the load.
    if (s.systemKind.XPStyleFlag == 0) {
        for (QLineEdit *e : findChildren<QLineEdit *>())
            e->setFrame(false);
    }
    s.app.EingabeFormLaedtFlag = 0;
    if (s.language.englishCaptions()) {
        applyEnglishCaptions();
        // The captions that follow the answers, in English too.
        applyDependents();
    }
    // A choice the load stored is a change of the application.
    s.app.file.DatenGeaendertFlag = answersStored ? qint16(-1) : changedBefore;
    // The first preview follows once the window exists for the preview to find (first show).
}

// True lets the load go on. The question comes only while FehlendeLebenslaufDatenHinweisFlag is 0
// and the record lacks something the letter takes from the CV.
bool SchreibenAssi::completenessCheck()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    if (s.wizards.FehlendeLebenslaufDatenHinweisFlag != 0)
        return true;
    // All four must be there: with school, town and surname entered but no first name, the
    // question is still asked.
    if (r.Flagschule1 != 0 && !r.Wohnort.isEmpty() && !r.Vorname.isEmpty() && !r.NName.isEmpty())
        return true;
    Prompt prompt;
    prompt.title = QStringLiteral("Hinweis:");
    prompt.text = LetterWizardTexts::completenessQuestion();
    if (s.language.EingabeSprache() != u"DE") {
        s.language.EnglischeMeldungenSub();
        prompt.text = s.language.message(LanguageText::EnglischMeldungAnschreiben);
    }
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    // Only a clear yes leads to the CV; any other answer goes on with the letter.
    const bool toCv = m_ctx.asker.ask(prompt) == Prompt::Answer::Yes;
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("AssistentPicture_0"), true);
    // The status panel's document entries load and unload wizards: they run once this load is
    // over, when the registry knows this window.
    WindowRegistry *windows = &m_ctx.windows;
    if (toCv) {
        // The letter's entry is switched off before the CV's is switched on. The queued function
        // holds the registry, not this window, so it does not touch the wizard if that has been
        // unloaded by then.
        runQueued([windows] { MainWindow(*windows).set(QStringLiteral("AssistentStatus_1"), ControlProperty::Value, false);
                              MainWindow(*windows).set(QStringLiteral("AssistentStatus_0"), ControlProperty::Value, true); });
        return false;
    }
    // An entry that is already on is not set again, because setting it can load a wizard.
    if (!main.get(QStringLiteral("AssistentStatus_1"), ControlProperty::Value).toBool())
        runQueued([windows] { MainWindow(*windows).set(QStringLiteral("AssistentStatus_1"), ControlProperty::Value, true); });
    // Remembers the answer, so the question does not return while the flag holds. After a yes it
    // stays 0, and the next load with the same gaps asks again.
    s.wizards.FehlendeLebenslaufDatenHinweisFlag = -1;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The first preview, activation and the window's events.

void SchreibenAssi::firstPreview()
{
    // Ends the hold set by load() and builds the first letter. It calls letterPreview() directly,
    // since changed() would mark the application as changed.
    ProgramState &s = m_ctx.state;
    // Set before the letter is built, so that a further show event meanwhile does not start a
    // second one.
    m_previewBuilt = true;
    m_preview->hideMeasuringBox();
    s.DateiOeffnenFlag = 0;
    m_ErstellungAussetzenFlag = 0;
    // Building the preview changes nothing of the application.
    const qint16 changedBefore = s.app.file.DatenGeaendertFlag;
    if (m_ctx.previews)
        m_ctx.previews->letterPreview(QString(), QStringLiteral("0"));
    // Puts back whatever the flag was, including -1 for choices the load stored.
    s.app.file.DatenGeaendertFlag = changedBefore;
}

// The first preview belongs to the first show after a completed load; later shows only run
// activate().
void SchreibenAssi::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    if (!m_previewBuilt && !m_loadStopped)
        firstPreview();
    activate();
}

void SchreibenAssi::changeEvent(QEvent *event)
{
    AppWindow::changeEvent(event);
    // Qt reports this change both when the window gains and when it loses activation; only the
    // gain matters here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

void SchreibenAssi::activate()
{
    m_company->windowActivated();
    m_requirements->windowActivated();
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("PictureWarten"), false);
}

// Sees the events of the controls the filter is installed on. Returning true stops an event there,
// false lets the control handle it too.
bool SchreibenAssi::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The result is not used: an event that belongs to a hint or context menu still goes through
    // the cases below.
    stepPointerEvent(watched, event);
    // Only boxes known to the form are handled here. A key can be swallowed by boxKeyPress(), but
    // focus events return false, because the box needs them for its own cursor.
    if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_form->texts().contains(box)) {
        switch (type) {
        case QEvent::KeyPress:
            return boxKeyPress(box, static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            boxFocusIn(box);
            break;
        case QEvent::FocusOut:
            boxFocusOut(box);
            break;
        default:
            break;
        }
        return false;
    }
    const QString name = watched->objectName();
    if (name == u"FormCaption" || name == u"Label16_17" || name == u"Label2")
        return dragWizardByLabel(event);
    // Limited to Enter; other events of these buttons go on below and reach them as usual.
    if (type == QEvent::Enter && (name == u"weiter" || name == u"Zurueck" || name == u"OK")) {
        frameButtonHovered(name);
        return false;
    }
    // From here on only mouse presses remain, which makes the cast below valid. A move over a
    // frame named "Assi..." counts as a move over the window's background.
    if (type != QEvent::MouseButtonPress) {
        if (type == QEvent::MouseMove && name.startsWith(u"Assi"))
            restingColours();
        return AppWindow::eventFilter(watched, event);
    }
    if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton && name.startsWith(u"Assi")) {
        popupContextMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        // Swallowed, because a press the frame ignores would travel on to the window, and
        // mousePressEvent() would open the menu a second time.
        return true;
    }
    return AppWindow::eventFilter(watched, event);
}

void SchreibenAssi::frameButtonHovered(const QString &button)
{
    // The colours follow the pointer through the style sheet; the hints stay.
    HintLine &hints = m_ctx.state.hintLine;
    // The last three branches are for "weiter": its hint depends on the page in sight, with the
    // enclosures and the end page set apart from all others.
    if (button == u"OK") {
        hints.buttonHovered(QStringLiteral(" Klicken, um den Eingabe-Assistenten zu beenden."));
    } else if (button == u"Zurueck") {
        hints.InfoTextHinweisSub(QStringLiteral(" Klicken, um in das vorherige Eingabe-Menü zu kommen."));
    } else if (isShownControl(QStringLiteral("AssiAnlagen"))) {
        hints.buttonHovered(QStringLiteral(" Klicken, um in das Abschluss-Menü zu kommen."));
    } else if (isShownControl(QStringLiteral("AssiEnde"))) {
        hints.buttonHovered(QStringLiteral(" Klicken, um in den Assistenten zu beenden."));
    } else {
        hints.buttonHovered(QStringLiteral(" Klicken, um in das nächste Eingabe-Menü zu kommen."));
    }
}

void SchreibenAssi::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        popupContextMenu(event->globalPosition().toPoint());
    AppWindow::mousePressEvent(event);
}

void SchreibenAssi::mouseMoveEvent(QMouseEvent *event)
{
    restingColours();
    AppWindow::mouseMoveEvent(event);
}

// Also puts away a career bar that the press of a step button brought up without the move
// following, for instance when the mouse was released beside the button: the next pointer move
// hides it.
void SchreibenAssi::restingColours()
{
    // The buttons' colours follow the pointer through the style sheet.
    if (!isShownControl(QStringLiteral("AssiWerdegang")))
        MainWindow(m_ctx.windows).setVisible(QStringLiteral("WerdegangCoolbar"), false);
    m_ctx.state.hintLine.backgroundHovered();
}

// ---------------------------------------------------------------------------------------------
// The preview's view of the wizard.

PreviewTarget *SchreibenAssi::previewTarget()
{
    return m_preview->pane();
}

LetterPreviewPane *SchreibenAssi::previewPane() const
{
    return m_preview->pane();
}

RichTextEditor *SchreibenAssi::previewEditor() const
{
    return m_preview->editor();
}

// Tells the preview which page is in front; the first shown entry of the table wins.
LetterWizardPage SchreibenAssi::visiblePage() const
{
    // The requirements panel has to stand first. It opens over the preview while the job offer
    // page can still be shown, and further down the list that page would be found in its place.
    static const std::pair<const char16_t *, LetterWizardPage> pages[] = {
        {u"StellenprofilPicture", LetterWizardPage::StellenprofilPicture},
        {u"AssiFirmenadresse", LetterWizardPage::AssiFirmenadresse},
        {u"AssiStellenangebot", LetterWizardPage::AssiStellenangebot},
        {u"AssiWerdegang", LetterWizardPage::AssiWerdegang},
        {u"AssiKenntnisse", LetterWizardPage::AssiKenntnisse},
        {u"AssiEigenschaften", LetterWizardPage::AssiEigenschaften},
        {u"AssiFremdsprachen", LetterWizardPage::AssiFremdsprachen},
        {u"AssiGrund", LetterWizardPage::AssiGrund},
        {u"AssiArbeitsbeginn", LetterWizardPage::AssiArbeitsbeginn},
        {u"AssiSonstiges", LetterWizardPage::AssiSonstiges},
    };
    for (const auto &[page, value] : pages) {
        if (isShownControl(str(page)))
            return value;
    }
    // Reached for pages not in the table as well, such as AssiAnlagen and AssiEnde.
    return LetterWizardPage::None;
}

// ---------------------------------------------------------------------------------------------
// Closing: the main window's state back, the application recorded.

void SchreibenAssi::closing()
{
    // The outputs are released first, then the main window's controls are put back, the
    // application is recorded, and last the hints are cleared. r refers to the live record, so it
    // shows whatever the calls below change in it.
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;
    // Typing the user gave up with "Nein" is entered nowhere, only the application as its file
    // holds it: as the record is before the closing puts the job slots back.
    const bool declined = s.app.recordDeclined(r);

    // The query before closing: the outputs the data allow.
    main.setVisible(QStringLiteral("WerdegangCoolbar"), false);
    // The CV can be put out once surname, date of birth and first school are known. Buttons are
    // only ever enabled in this method; missing data leaves them as they were.
    if (!r.NName.isEmpty() && !r.Geburtsdatum.isEmpty() && !r.Schule1.isEmpty()) {
        main.set(QStringLiteral("AusgabeLebenslaufButton"), ControlProperty::Enabled, true);
        main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
        for (const char16_t *name : {u"AssistentLebenPicture", u"AssistentSchreibenPicture", u"BerufsSegmentPicture"})
            main.setVisible(QString::fromUtf16(name), false);
        main.set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
    }
    // Needs the job offer question answered with 1, a company name and a start of work. Without
    // the start, so with FlagBeginn at 0, only a pupil's letter is ready.
    const bool letterReady = r.FlagStellenangebot == 1 && !r.Firmenname.isEmpty() && (r.FlagBeginn == 1 || pupil);
    if (letterReady)
        main.set(QStringLiteral("AusgabeAnschreibenButton"), ControlProperty::Enabled, true);
    // One "j" is enough, be it for the CV's cover sheet or the letter's.
    if (r.DeckLebenslauf == u"j" || r.DeckAnschreiben == u"j")
        main.set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Enabled, true);
    main.setVisible(QStringLiteral("AssistentSchreibenPicture"), false);
    main.setVisible(QStringLiteral("BerufsSegmentPicture"), false);
    m_ctx.windows.unload(WindowNames::DruckenSchreiben);

    // The unload.
    if (!s.language.englishCaptions()) {
        main.setVisible(QStringLiteral("BarRechtsPicture"), true);
        main.setVisible(QStringLiteral("BarRechtsLine"), true);
    }
    main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
    main.set(QStringLiteral("AssistentStatus_1"), ControlProperty::ForeColor, QColor(Qt::white));
    main.set(QStringLiteral("AssistentStatus_1"), ControlProperty::BackColor, kSkinDocument);
    // "Anschreiben" is no longer marked as open, whoever closed the wizard; a document switch
    // chooses its own entry.
    if (s.wizards.AssistentWechselFlag != -1)
        main.set(QStringLiteral("AssistentStatus_1"), ControlProperty::Value, false);
    main.press(QStringLiteral("Command5"));
    // The table writes its file at once and reports a failed write itself; a path that asks
    // about the application after its wizards closed holds the row until the answer.
    if (m_ctx.applicationLog && (!declined || s.app.keptRecord)) {
        // Typing the user declined must not reach the table, so the row is then made from the kept
        // record. The condition above has made sure that there is one; declined without a kept
        // record adds no row.
        const ApplicationLogEntry entry =
            declined ? ApplicationLogEntry::fromLetter(s, *s.app.keptRecord) : ApplicationLogEntry::fromLetter(s);
        // With holdRow set, the row only waits in heldRow, and nothing is written to the table
        // here.
        if (s.app.holdRow)
            s.app.heldRow = entry;
        else
            m_ctx.applicationLog->BewerbungsZeileAnfuegen(entry);
    }
    // No box counts as highlighted any more, so TextBoxFarbeSub() would not repaint the last one.
    m_LetzteFarbigeTextBoxFlag = 0;
    for (int i = 0; i <= 9; ++i)
        main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::Value, false);
    main.JobboerseAktualisierungSub();
    main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));
    main.setVisible(QStringLiteral("PictureWarten"), false);
    // During a switch to another document the text output is left as it is.
    if (s.wizards.AssistentWechselFlag == 0)
        main.setVisible(QStringLiteral("Textausgabe"), true);
    // Enabled whatever the checks above found, even when the CV's data are incomplete.
    main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
    // The wizard's standing hints are about its boxes: they go with it, however it was closed;
    // a standing text of another window that was there before stays.
    if (s.hintLine.InfoTextStehendFlag() == 1 && s.hintLine.standingTextsWritten() != m_standingTextsAtLoad)
        s.hintLine.InfoZeileLeerenSub();
    s.hintLine.windowClosed();
}

} // namespace kd
