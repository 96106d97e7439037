/*
 * Drives the main window's status panel: a chosen entry loads its wizard window, shows one page of
 * it and brings skins, preview, keyboard focus, navigation buttons and done marks into line.
 * choose() marks the entry and calls selected(), which runs the document switch or one of the
 * three step switches; for a document with steps, the document switch normally goes on to choose
 * step 0. The step switches store the step number in the program state, and weiter() and zurueck()
 * count from it and come back through choose(). Since choose() ignores an entry that is already
 * chosen, unchooseAll() must come first wherever a switch has to run again.
 */
#include "frame/panels/StatusSwitch.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/LetterVariantBars.h"
#include "frame/panels/CareerBar.h"
#include "frame/panels/DoneMarks.h"
#include "session/MainWindow.h"
#include "frame/panels/PanelHooks.h"
#include "frame/panels/PanelLayout.h"
#include "session/StepWizard.h"
#include "session/UnloadLists.h"

#include <QColor>

namespace kd {

using namespace StatusPanelTables;

namespace {

const QString kLeben = WindowNames::Leben_Assi;
const QString kSchreiben = WindowNames::Schreiben_Assi;
const QString kDritteSeite = WindowNames::DritteSeite;
const QString kDeck = WindowNames::DECK;

// The skins of the hidden templates `FarbmusterBlauDunkel`, `Farbmusterblau` and
// `FarbmusterOrangeDunkel`, as colours.
const QColor kSkinDocument(0x10, 0x3E, 0x7A);
const QColor kSkinStep(0xC8, 0xDC, 0xF5);
const QColor kSkinCurrent(0xD2, 0x6E, 0x14);

// A null window makes this a no-op, so the switches can pass on the result of load() or find()
// untested. show() and press() keep the same rule.
void setIf(ManagedWindow *w, const QString &control, ControlProperty property, const QVariant &value)
{
    if (w)
        w->setControlProperty(control, property, value);
}

void show(ManagedWindow *w, const QString &control, bool visible)
{
    setIf(w, control, ControlProperty::Visible, visible);
}

// A window that is not there counts as not visible. weiter() relies on this when find() yields
// null: it then skips the welcome or notice page and goes by the stored step.
bool visible(ManagedWindow *w, const QString &control)
{
    return w && w->controlProperty(control, ControlProperty::Visible).toBool();
}

void press(ManagedWindow *w, const QString &control)
{
    if (w)
        w->pressControl(control);
}

} // namespace

StatusSwitch::StatusSwitch(AppContext &ctx, PanelHooks &hooks) : m_ctx(ctx), m_hooks(hooks) {}

MainWindow StatusSwitch::main() const
{
    return MainWindow(m_ctx.windows);
}

// Only -1 means on. startGuidedMode() sets the flag; a press on a document entry and the end of
// the cover sheet set it back to 0.
bool StatusSwitch::guided() const
{
    return m_ctx.state.wizards.AssistentModusFlag == -1;
}

// This flag uses 1 for on, unlike the -1 of the guided mode flag.
bool StatusSwitch::pupilMode() const
{
    return m_ctx.state.SchuelerversionFlag == 1;
}

bool StatusSwitch::german() const
{
    return m_ctx.state.language.EingabeSprache() == u"DE";
}

// Writes the value of every entry in the array, so at most one is left on; an index that matches
// none, such as -1, clears them all. m_choosing is above zero while the values are written, and
// being a counter it stays right when calls nest.
void StatusSwitch::markChosen(PanelArray array, int index)
{
    ++m_choosing;
    for (int i = 0; i < entryCount(array); ++i)
        main().set(entryName(array, i), ControlProperty::Value, i == index);
    --m_choosing;
}

void StatusSwitch::choose(PanelArray array, int index)
{
    // Callers may pass a -1 meaning "no such step"; it ends here without touching the panel.
    if (index < 0 || index >= entryCount(array))
        return;
    // An entry that is already on does not run its switch a second time. Callers that need the
    // switch regardless, for instance because the wizard was loaded afresh, clear the array first.
    if (main().get(entryName(array, index), ControlProperty::Value).toBool())
        return;
    markChosen(array, index);
    selected(array, index);
}

void StatusSwitch::unchooseAll(PanelArray array)
{
    markChosen(array, -1);
}

void StatusSwitch::selected(PanelArray array, int index)
{
    // Repeated after choose() because chosenEntryClicked() comes here directly.
    markChosen(array, index);
    switch (array) {
    case PanelArray::Dokument:
        documentSwitch(index);
        break;
    case PanelArray::Leben:
        cvStepSwitch(index);
        break;
    case PanelArray::Schreiben:
        letterStepSwitch(index);
        break;
    case PanelArray::DritteSeite:
        thirdPageStepSwitch(index);
        break;
    }
}

// Handles a click on an entry that choose() would ignore as already chosen. It matters after
// weiter() has unloaded a wizard at its last step: the entry is still marked, so the click runs
// the switch again and brings the wizard back. While the wizard is loaded, nothing happens.
void StatusSwitch::chosenEntryClicked(PanelArray array, int index)
{
    // In the document array the index is itself the document number; for a step array the document
    // follows from the array.
    int document = index;
    switch (array) {
    case PanelArray::Dokument:
        break;
    case PanelArray::Leben:
        document = DokumentLebenslauf;
        break;
    case PanelArray::Schreiben:
        document = DokumentAnschreiben;
        break;
    case PanelArray::DritteSeite:
        document = DokumentDritteSeite;
        break;
    }
    const QString wizard = wizardOfDocument(document);
    if (!wizard.isEmpty() && !m_ctx.windows.isLoaded(wizard))
        selected(array, index);
}

// The switches call this with current = false for the whole array and then with true for one
// entry, so the previous highlight needs no separate record.
void StatusSwitch::setLook(PanelArray array, int index, bool current)
{
    const QString entry = entryName(array, index);
    if (current) {
        main().set(entry, ControlProperty::BackColor, kSkinCurrent);
        main().set(entry, ControlProperty::ForeColor, QStringLiteral("Window"));
        return;
    }
    if (array == PanelArray::Dokument) {
        main().set(entry, ControlProperty::BackColor, kSkinDocument);
        main().set(entry, ControlProperty::ForeColor, QColor(Qt::white));
        return;
    }
    // A letter entry once current keeps its skin.
    if (array != PanelArray::Schreiben)
        main().set(entry, ControlProperty::BackColor, kSkinStep);
    main().set(entry, ControlProperty::ForeColor, QColor(Qt::black));
}

// The middle steps show both buttons. At either end, the button that points out of the wizard
// appears only in guided mode: with last = 9, step 9 always shows "Zurueck" but shows the next
// button only when guided() holds, where it leads on to another document. The name of the next
// button is passed in because the third page calls it "OK" instead of "weiter".
void StatusSwitch::setNavigation(ManagedWindow *wizard, const QString &next, int i, int last)
{
    const QString back = QStringLiteral("Zurueck");
    if (i == 0) {
        show(wizard, next, true);
        show(wizard, back, guided());
    } else if (i == last) {
        show(wizard, back, true);
        show(wizard, next, guided());
    } else {
        show(wizard, next, true);
        show(wizard, back, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Document switch.

void StatusSwitch::documentSwitch(int d)
{
    // The order matters here: old panels are hidden and other windows unloaded first, then the
    // wizard is loaded, and only then is a step chosen, since the step switch works on the loaded
    // wizard. AssistentWechselFlag is -1 for the whole switch, including the step switch nested in
    // it, and returns to 0 in the last line, so an early return added in between would have to
    // reset it.
    ProgramState &s = m_ctx.state;
    const MainWindow m = main();
    s.wizards.AssistentWechselFlag = -1;
    PanelLayout::LinkesMenueFormatierenSub(m, s);

    for (PanelArray array : {PanelArray::Leben, PanelArray::Schreiben, PanelArray::DritteSeite})
        m.setVisible(subPanelName(array), false);
    for (int k = 0; k < 4; ++k)
        setLook(PanelArray::Dokument, k, false);
    for (const char16_t *name : {u"BarRechtsPicture", u"BarRechtsLine", u"JobPicture", u"GehaltsrechnerBrowser",
                                 u"GehaltsrechnerSchliessenCommand", u"Textausgabe"})
        m.setVisible(QString::fromUtf16(name), false);
    m.waitSquares(12);
    m.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, false);

    // Laid out a second time now that the step sub-panels are hidden; a third pass follows once
    // the new sub-panel is up.
    PanelLayout::LinkesMenueFormatierenSub(m, s);
    m_ctx.windows.unload(UnloadLists::statusPanelDocument(d));
    m.setVisible(QStringLiteral("PictureWarten"), true);
    ManagedWindow *wizard = m_ctx.windows.load(wizardOfDocument(d));
    if (wizard)
        wizard->showWindow();

    switch (d) {
    case DokumentLebenslauf:
        m.setVisible(QStringLiteral("AssistentLebenPicture"), true);
        m.setVisible(QStringLiteral("AssistentSchreibenPicture"), false);
        m.setVisible(QStringLiteral("AssistentDritteSeitePicture"), false);
        m.setVisible(QStringLiteral("BerufsSegmentPicture"), false);
        // While the welcome page is up, no step is chosen here. weiter() hides that page and
        // chooses step 0 itself.
        if (!visible(wizard, QStringLiteral("AssiWillkommenPicture"))) {
            // The wizard may be new: its first step shows again even if it was the last one chosen.
            unchooseAll(PanelArray::Leben);
            choose(PanelArray::Leben, 0);
        }
        break;
    case DokumentAnschreiben:
        m.setVisible(QStringLiteral("AssistentSchreibenPicture"), true);
        // Pupils get this panel with the letter. The CV case above hides it again.
        if (pupilMode())
            m.setVisible(QStringLiteral("BerufsSegmentPicture"), true);
        // Clearing first makes step 0 run even if it was the last step chosen, which choose()
        // would otherwise ignore.
        unchooseAll(PanelArray::Schreiben);
        choose(PanelArray::Schreiben, 0);
        break;
    case DokumentDritteSeite:
        m.setVisible(QStringLiteral("Textausgabe"), false);
        m.setVisible(QStringLiteral("AssistentDritteSeitePicture"), true);
        unchooseAll(PanelArray::DritteSeite);
        choose(PanelArray::DritteSeite, 0);
        m.setVisible(QStringLiteral("AssistentLebenPicture"), false);
        m.setVisible(QStringLiteral("AssistentSchreibenPicture"), false);
        break;
    case DokumentDeckblatt:
        for (PanelArray array : {PanelArray::Leben, PanelArray::Schreiben, PanelArray::DritteSeite})
            m.setVisible(subPanelName(array), false);
        m.setVisible(QStringLiteral("Textausgabe"), true);
        break;
    default:
        break;
    }
    // Set again after the nested step switch, this time with document d highlighted.
    for (int k = 0; k < 4; ++k)
        setLook(PanelArray::Dokument, k, k == d);

    m.setVisible(QStringLiteral("PictureWarten"), true);
    PanelLayout::LinkesMenueFormatierenSub(m, s);
    // Checks what is really visible after the switch rather than going by d. If no step sub-panel
    // is open, Textausgabe is shown, as in the cover sheet case.
    bool anyOpen = false;
    for (PanelArray array : {PanelArray::Leben, PanelArray::Schreiben, PanelArray::DritteSeite})
        anyOpen = anyOpen || m.isVisible(subPanelName(array));
    if (!anyOpen)
        m.setVisible(QStringLiteral("Textausgabe"), true);
    s.wizards.AssistentWechselFlag = 0;
}

void StatusSwitch::documentEntryPressed()
{
    // An unsaved text in the output window is asked about; kept, it stays as it is.
    if (!m_ctx.windows.close(WindowNames::TextausgabeForm))
        return;
    // Pressing a document entry by hand leaves guided mode. From then on weiter() closes a wizard
    // at its last step instead of moving to the next document, until startGuidedMode() runs again.
    m_ctx.state.wizards.AssistentModusFlag = 0;
    for (int k = 0; k < 4; ++k)
        main().set(entryName(PanelArray::Dokument, k), ControlProperty::ForeColor, QColor(Qt::white));
    main().setVisible(QStringLiteral("Textausgabe"), false);
    main().set(QStringLiteral("btnOutput"), ControlProperty::Enabled, false);
}

// With the choice cleared, a choose() that follows runs the letter switch even for the step that
// was already on.
void StatusSwitch::letterEntryPressed()
{
    unchooseAll(PanelArray::Schreiben);
}

// If the notice stayed visible, weiter() would take the wizard to be still on it and go to step 0
// instead of the step after the current one.
void StatusSwitch::thirdPageEntryPressed()
{
    show(m_ctx.windows.find(kDritteSeite), QStringLiteral("InfoPicture"), false);
}

// As with the letter entries, a cleared array lets the same CV step be chosen again.
void StatusSwitch::cvSubPanelFocused()
{
    unchooseAll(PanelArray::Leben);
}

// ---------------------------------------------------------------------------------------------
// CV step switch.

void StatusSwitch::cvStepSwitch(int i)
{
    // Skins are reset for all ten entries before the page changes, and the current one is set near
    // the end. The wizard is loaded here if need be, so a step can be chosen without going through
    // the document switch.
    ProgramState &s = m_ctx.state;
    Bewerbungsdaten &r = s.record;
    const bool pupil = pupilMode();
    ManagedWindow *w = m_ctx.windows.load(kLeben);

    for (int k = 0; k < 10; ++k)
        setLook(PanelArray::Leben, k, false);
    if (w && !w->isWindowVisible())
        w->showWindow();
    main().set(QStringLiteral("InfoZeileStatusBar"), ControlProperty::Text, QString());
    // A field holding exactly one blank counts as empty when step 3 opens. Its flag goes to 0 with
    // it, which also keeps ratingsCheckOpensCareer() from asking about a course of study that is
    // not there.
    if (i == 3 && r.Studium1 == u" ") {
        r.Studium1.clear();
        r.Flagstudium1 = 0;
    }
    // The wizard shows the step's page with its title and captions.
    if (auto *wizard = dynamic_cast<StepWizard *>(w))
        wizard->showStep(i);

    const CvStep &step = cvStep(i);
    QString anchor = step.anchor;
    QString word = step.word;
    // In pupil mode step 4 drops the table's anchor and looks for its own heading word in the
    // preview.
    if (i == 4 && pupil) {
        anchor.clear();
        word = QStringLiteral("Praktikum:");
    }
    // weiter() and zurueck() count from this number, not from the marked entry.
    s.wizards.LebenslaufSchritt = qint16(i);
    m_hooks.cvPreview(anchor, word);

    // The keyboard goes where the step's page looks ready for it: into its first control, the
    // window itself only when that control is hidden.
    if (!step.focus.isEmpty() && (i == 1 || i == 2 || i == 9 || visible(w, step.focus)))
        m_hooks.focus(kLeben, step.focus);
    else
        m_hooks.focus(kLeben, QString());
    setNavigation(w, QStringLiteral("weiter"), i, 9);
    setLook(PanelArray::Leben, i, true);
    refreshDoneMarks(PanelArray::Leben);
}

// ---------------------------------------------------------------------------------------------
// Letter step switch.

bool StatusSwitch::ratingsCheckOpensCareer()
{
    // Returns true only after a Yes, when step 3 has already been switched to and the caller must
    // stop. With Flagstudium1 = 1 and FlagWerdegangStudium = 0, for example, the first question
    // appears, and Yes leads to step 3 with SSTab2 at 1.
    const Bewerbungsdaten &r = m_ctx.state.record;
    const QString third = QStringLiteral("Wollen Sie die fehlenden Bewertungen jetzt eingeben?");
    struct Check
    {
        bool applies;
        QString first;
        QString second;
        int tab;
    };
    const QString many = QStringLiteral("Diese müssen unbedingt im 'Werdegang' bewertet werden");
    // All conditions are worked out before the first question. The second check never applies to
    // pupils.
    const Check checks[] = {
        {r.Flagstudium1 == 1 && r.FlagWerdegangStudium != 1, QStringLiteral("Sie haben im Lebenslauf ein Studium eingegeben."),
         QStringLiteral("Dieses muß unbedingt im 'Werdegang' bewertet werden"), 1},
        {!pupilMode() && r.Flagausbildung1 == 1 && r.FlagWerdegangAusbildung != 1,
         QStringLiteral("Sie haben im Lebenslauf Berufsausbildungen eingegeben."), many, 2},
        {r.FlagStelle1 == 1 && r.FlagWerdegangTaetigkeit != 1,
         QStringLiteral("Sie haben im Lebenslauf Berufstätigkeiten eingegeben."), many, 3},
    };
    // Questions come one at a time: a No goes on to the next check that applies, so up to three
    // can follow each other, and the first Yes ends the loop.
    for (const Check &check : checks) {
        if (!check.applies)
            continue;
        Prompt prompt;
        prompt.title = QStringLiteral("Hinweis:");
        prompt.text = check.first + u'\r' + check.second + u'\r' + third;
        prompt.buttons = Prompt::Buttons::YesNo;
        prompt.icon = Prompt::Icon::Question;
        if (m_ctx.asker.ask(prompt) == Prompt::Answer::Yes) {
            // This runs a complete letterStepSwitch(3) inside the outer switch for step 4. The tab
            // is set afterwards, once the wizard is on that step.
            choose(PanelArray::Schreiben, 3);
            setIf(m_ctx.windows.find(kSchreiben), QStringLiteral("SSTab2"), ControlProperty::ListIndex, check.tab);
            return true;
        }
    }
    return false;
}

void StatusSwitch::letterStepSwitch(int i)
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    ManagedWindow *w = m_ctx.windows.load(kSchreiben);
    s.app.StellenprofilOffenFlag = 0;
    for (int k = 0; k < 10; ++k)
        setLook(PanelArray::Schreiben, k, false);
    main().set(QStringLiteral("InfoZeileStatusBar"), ControlProperty::Text, QString());
    for (const QString &page : letterPages())
        show(w, page, false);
    // After a Yes the nested switch has already stored step 3 and set page, skin and buttons.
    // Carrying on would put step 4 on top of it.
    if (i == 4 && ratingsCheckOpensCareer())
        return;

    const LetterStep &step = letterStep(i);
    show(w, step.page, true);
    // Keeps step 2 in line with StellenprofilOffenFlag, which was cleared above.
    if (i == 2)
        show(w, QStringLiteral("StellenprofilPicture"), false);
    if (i == 3)
        CareerBar(m_ctx).refreshPictures();
    s.wizards.AnschreibenSchritt = qint16(i);
    m_hooks.letterPreview(QString(), step.word);
    for (const VariantBar &bar : step.bars) {
        const int v = r.*(bar.field);
        // Stored variants count from 0 and the control names from 1: a value of 2 on bar 3 presses
        // CoolbarTextVarianten_3_3. A negative value, or one at or beyond the bar's number of
        // variants, presses nothing.
        if (v >= 0 && v < LetterVariantBars::bar(bar.bar).variants)
            press(w, QStringLiteral("CoolbarTextVarianten_%1_%2").arg(bar.bar).arg(v + 1));
    }
    setIf(w, QStringLiteral("FormCaption"), ControlProperty::Text, step.header);
    // The message id is the id for step 0 plus i, so the ids of the ten captions must stay
    // consecutive and in step order. For German input the caption is left alone.
    if (w && !german())
        w->setCaption(s.language.message(LanguageText(int(LanguageText::EnglischTitelAnschreiben0) + i)));
    m_hooks.focus(kSchreiben, step.focus);
    setNavigation(w, QStringLiteral("weiter"), i, 9);
    setLook(PanelArray::Schreiben, i, true);

    if (guided())
        show(w, QStringLiteral("Zurueck"), true);
    refreshDoneMarks(PanelArray::Schreiben);
    for (const char16_t *name : {u"WebBrowser", u"WebBrowserRoute", u"KarteSchliessenCommand", u"RouteSchliessenCommand",
                                 u"MapDruckenCommand", u"RouteDruckenCommand"})
        show(w, QString::fromUtf16(name), false);
}

// ---------------------------------------------------------------------------------------------
// Third-page step switch.

void StatusSwitch::thirdPageStepSwitch(int i)
{
    // Either the one-time notice or the page of step i is shown. The pages are hidden before that
    // decision, so none stays visible behind the notice.
    ProgramState &s = m_ctx.state;
    for (int k = 0; k < 8; ++k)
        setLook(PanelArray::DritteSeite, k, false);
    ManagedWindow *w = m_ctx.windows.load(kDritteSeite);
    if (w && !w->isWindowVisible())
        w->showWindow();
    show(w, QStringLiteral("TXT"), true);
    main().set(QStringLiteral("InfoZeileStatusBar"), ControlProperty::Text, QString());
    for (const QString &page : thirdPagePages())
        show(w, page, false);

    // The notice takes the place of the requested step, and only if it is neither switched off nor
    // shown before. If step 5 is chosen first, the notice appears, and weiter() then goes to step
    // 0, not to step 5.
    if (s.vantorCfg.DritteSeiteHinweisAusFlag == 0 && s.wizards.DritteSeiteHinweisGezeigtFlag == 0) {
        show(w, QStringLiteral("InfoRelevantLabel"), false);
        show(w, QStringLiteral("InfoPicture"), true);
        setIf(w, QStringLiteral("KopfzeileLinksLabel"), ControlProperty::Text,
              QStringLiteral("Hinweis zum 'persönlichem Profil'"));
        // Set right away, so that the next pass through this switch reaches the step pages.
        s.wizards.DritteSeiteHinweisGezeigtFlag = -1;
        // No step is open yet; -1 keeps step 0 from counting as already passed.
        s.wizards.DritteSeiteSchritt = -1;
        // "Weiter" leads from the notice to the first step; back only in the guided mode.
        setNavigation(w, QStringLiteral("OK"), 0, 7);
        m_hooks.focus(kDritteSeite, QString());
        // The wizard's load shows the done marks, whether the notice or a page comes first.
        refreshDoneMarks(PanelArray::DritteSeite);
        return;
    }
    // Hidden for every step first and shown again below only where the table asks for it, so it
    // does not carry over from the previous step.
    show(w, QStringLiteral("InfoRelevantLabel"), false);
    const ThirdPageStep &step = thirdPageStep(i);
    show(w, step.page, true);
    s.wizards.DritteSeiteSchritt = qint16(i);
    m_hooks.thirdPagePreview(step.anchor, QString());
    setIf(w, QStringLiteral("KopfzeileLinksLabel"), ControlProperty::Text, step.header);
    // A step without a first box (the motivation) takes the keyboard into the window itself.
    m_hooks.focus(kDritteSeite, step.focus);
    if (step.relevantNotice)
        show(w, QStringLiteral("InfoRelevantLabel"), true);
    setNavigation(w, QStringLiteral("OK"), i, 7);
    setLook(PanelArray::DritteSeite, i, true);
    refreshDoneMarks(PanelArray::DritteSeite);
}

// ---------------------------------------------------------------------------------------------
// Guided mode and the wizards' buttons.

void StatusSwitch::startGuidedMode(bool fromMenu)
{
    // Starts the guided walk through the documents on the welcome page of the CV wizard, whether
    // called from the menu or not.
    ProgramState &s = m_ctx.state;
    const MainWindow m = main();
    // Must be set before the document is chosen: the switches below it ask guided() when they set
    // the navigation buttons.
    s.wizards.AssistentModusFlag = -1;
    const bool pupilList = pupilMode();
    m.setVisible(QStringLiteral("BerufsartBox"), !pupilList);
    m.setVisible(QStringLiteral("BerufsartSchuelerBox"), pupilList);
    s.DatensatzBereitFlag = 1;
    s.app.AssistentLaufFlag = -1;
    ManagedWindow *w = m_ctx.windows.load(kLeben);
    if (!w)
        return;
    // Visible before the document is chosen, because documentSwitch() looks for this page to
    // decide whether to open step 0.
    show(w, QStringLiteral("AssiWillkommenPicture"), true);
    // The CV document opens through the panel, so its sub-panel shows beside the welcome page.
    unchooseAll(PanelArray::Dokument);
    choose(PanelArray::Dokument, DokumentLebenslauf);
    // Has to follow the choice above, since the CV case of documentSwitch() hides
    // BerufsSegmentPicture.
    if (fromMenu) {
        m.setVisible(QStringLiteral("BerufsSegmentPicture"), true);
        show(w, QStringLiteral("Label_26"), false);
        show(w, QStringLiteral("ChronologieLabel"), true);
    }
    m.setVisible(QStringLiteral("AssistentPicture_0"), true);
    if (!fromMenu)
        s.wizards.AssistentStartFlag = 1;
}

// The next button of each wizard. A welcome or notice page is left first, then the next step is
// chosen; past the last step, guided mode goes on to another document, and otherwise the wizard is
// unloaded.
void StatusSwitch::weiter(int document)
{
    ProgramState &s = m_ctx.state;
    const bool pupil = pupilMode();
    switch (document) {
    case DokumentLebenslauf: {
        ManagedWindow *w = m_ctx.windows.find(kLeben);
        if (visible(w, QStringLiteral("AssiWillkommenPicture"))) {
            show(w, QStringLiteral("AssiWillkommenPicture"), false);
            m_hooks.cvPreview(QStringLiteral("L1000"), QString());
            // The first entry may still be marked from before; without clearing, choose() would do
            // nothing and no page would follow the welcome page.
            unchooseAll(PanelArray::Leben);
            choose(PanelArray::Leben, 0);
            return;
        }
        const int next = nextStep(PanelArray::Leben, s.wizards.LebenslaufSchritt, pupil);
        if (next >= 0) {
            choose(PanelArray::Leben, next);
        } else if (guided()) {
            choose(PanelArray::Dokument, DokumentAnschreiben);
        } else {
            // Only the sub-panel and the window go. The step entry stays marked, which is the case
            // chosenEntryClicked() handles.
            main().setVisible(QStringLiteral("AssistentLebenPicture"), false);
            m_ctx.windows.unload(kLeben);
        }
        return;
    }
    case DokumentAnschreiben: {
        const int next = nextStep(PanelArray::Schreiben, s.wizards.AnschreibenSchritt, pupil);
        if (next >= 0) {
            choose(PanelArray::Schreiben, next);
        } else if (pupil) {
            // Pupils skip the third page: guided mode goes from the letter straight to the cover
            // sheet, and otherwise the cover sheet window opens directly, without the document
            // switch.
            if (guided()) {
                choose(PanelArray::Dokument, DokumentDeckblatt);
            } else {
                m_ctx.windows.unload(kSchreiben);
                if (ManagedWindow *deck = m_ctx.windows.load(kDeck))
                    deck->showWindow();
            }
        } else if (guided()) {
            choose(PanelArray::Dokument, DokumentDritteSeite);
        } else {
            main().setVisible(QStringLiteral("AssistentSchreibenPicture"), false);
            main().setVisible(QStringLiteral("BerufsSegmentPicture"), false);
            m_ctx.windows.unload(kSchreiben);
        }
        return;
    }
    case DokumentDritteSeite: {
        ManagedWindow *w = m_ctx.windows.find(kDritteSeite);
        if (visible(w, QStringLiteral("InfoPicture"))) {
            show(w, QStringLiteral("InfoPicture"), false);
            // The step requested before the notice is still marked, and it may be step 0 itself,
            // so the array is cleared before step 0 is chosen.
            unchooseAll(PanelArray::DritteSeite);
            choose(PanelArray::DritteSeite, 0);
            return;
        }
        const int next = nextStep(PanelArray::DritteSeite, s.wizards.DritteSeiteSchritt, pupil);
        if (next >= 0)
            choose(PanelArray::DritteSeite, next);
        else if (guided())
            choose(PanelArray::Dokument, DokumentDeckblatt);
        else
            m_ctx.windows.unload(kDritteSeite);
        return;
    }
    case DokumentDeckblatt:
        // "Ende Assistent": the chain ends here.
        s.wizards.AssistentModusFlag = 0;
        // documentSwitch() and documentEntryPressed() disable this button; finishing the cover
        // sheet enables it again.
        main().set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
        return;
    default:
        return;
    }
}

// Moves only within one wizard. Before the first step previousStep() yields -1 and nothing
// happens, even in guided mode where the button is shown at step 0.
void StatusSwitch::zurueck(int document)
{
    const ProgramState &s = m_ctx.state;
    const PanelArray array = stepArrayOfDocument(document);
    const int current = array == PanelArray::Leben ? s.wizards.LebenslaufSchritt
        : array == PanelArray::Schreiben           ? s.wizards.AnschreibenSchritt
        : array == PanelArray::DritteSeite         ? s.wizards.DritteSeiteSchritt
                                                   : -1;
    const int previous = previousStep(array, current, pupilMode());
    if (array != PanelArray::Dokument && previous >= 0)
        choose(array, previous);
}

// ---------------------------------------------------------------------------------------------
// Done marks and the preview-notice timer.

void StatusSwitch::refreshDoneMarks(PanelArray array)
{
    // The marks are worked out from the stored record each time and overwrite whatever value a
    // click has given them.
    const Bewerbungsdaten &r = m_ctx.state.record;
    const MainWindow m = main();
    for (int i = 0; i < entryCount(array); ++i) {
        bool done = false;
        if (array == PanelArray::Leben)
            done = DoneMarks::cv(r, i, pupilMode());
        else if (array == PanelArray::Schreiben)
            done = DoneMarks::letter(r, i);
        else if (array == PanelArray::DritteSeite)
            done = DoneMarks::thirdPage(r, i);
        m.set(markName(array, i), ControlProperty::Value, done);
    }
}

// A click on a mark cannot tick it off: the user is told that marks follow the data, and the click
// is then treated as choosing that step.
void StatusSwitch::doneMarkPressed(PanelArray array, int index)
{
    if (array == PanelArray::Leben) {
        ManagedWindow *w = m_ctx.windows.load(kLeben);
        // With the welcome page hidden, a later weiter() moves on from the chosen step instead of
        // starting at step 0.
        show(w, QStringLiteral("AssiWillkommenPicture"), false);
        show(w, QStringLiteral("KopfzeileLinksLabel"), true);
    } else if (array == PanelArray::Schreiben) {
        refreshDoneMarks(array);
    }
    Prompt prompt;
    prompt.text = QStringLiteral("Die Haken werden automatisch gesetzt, wenn Daten eingegeben sind.\r\n"
                                 "Wenn Sie die Daten entfernen, werden die Haken wieder gelöscht.");
    // The answer is not used; the prompt only informs.
    m_ctx.asker.ask(prompt);
    choose(array, index);
}

// Undoes the value a click has left on a mark. For the CV, marks 0 to 7 come from the record, mark
// 8 from the wizard's controls, and mark 9 is not touched.
void StatusSwitch::doneMarkReleased(PanelArray array)
{
    if (array != PanelArray::Leben) {
        refreshDoneMarks(array);
        return;
    }
    const Bewerbungsdaten &r = m_ctx.state.record;
    const MainWindow m = main();
    for (int i = 0; i < 8; ++i)
        m.set(markName(array, i), ControlProperty::Value, DoneMarks::cv(r, i, false));
    // Mark 8 is only worked out when this flag is 1; otherwise it keeps its value.
    if (r.FlagWehrdienst != 1)
        return;
    // Uses find(), so releasing a mark does not open the wizard. Without a window answered stays
    // false and mark 8 is cleared.
    ManagedWindow *w = m_ctx.windows.find(kLeben);
    bool answered = false;
    // Pupils need some text in FreizeitBox_1; for others, any one of the three options being on is
    // enough.
    if (pupilMode()) {
        answered = w && !w->controlProperty(QStringLiteral("FreizeitBox_1"), ControlProperty::Text).toString().isEmpty();
    } else {
        for (const char16_t *option : {u"WehrdienstOption", u"ErsatzdienstOption", u"KeinWehrErsatzOption"})
            answered = answered || (w && w->controlProperty(QString::fromUtf16(option), ControlProperty::Value).toBool());
    }
    m.set(markName(array, 8), ControlProperty::Value, answered);
}

// Each wizard is touched only if its open flag is 1, and it is looked up with find(), so a tick
// never loads a window.
void StatusSwitch::timerTxtTick()
{
    const ProgramState &s = m_ctx.state;
    if (s.LebenAssiOffenFlag() == 1)
        show(m_ctx.windows.find(kLeben), QStringLiteral("TXTInfo"), false);
    if (s.SchreibenAssiOffenFlag() == 1) {
        ManagedWindow *w = m_ctx.windows.find(kSchreiben);
        show(w, QStringLiteral("TXTInfo"), false);
        show(w, QStringLiteral("InfoZeile"), false);
    }
    if (s.DritteSeiteAssiOffenFlag() == 1)
        show(m_ctx.windows.find(kDritteSeite), QStringLiteral("TXTInfo"), false);
}

} // namespace kd
