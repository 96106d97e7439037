/*
 * Reacts to typing, focus changes and option clicks in the CV wizard, finding controls by their
 * object names. Typed text reaches changed() already stored, except for the boxes of
 * storedOnLeaving(), which focusOut() writes; both then bring the record's flags and the visible
 * hints into line. Option clicks arrive through onClick(), which works with eventFilter() to tell
 * a mouse choice from a keyboard one. The school, study and service handlers store the answer
 * first, then change what shows, then move the focus. attach() needs the finished controls,
 * because it looks them up only once.
 */
#include "cv/ui/CvPageHandlers.h"

#include "cv/PersonalDataPage.h"
#include "cv/ServicePage.h"
#include "cv/SlotPages.h"
#include "cv/ui/CvWizardBoxes.h"
#include "cv/ui/CvWizardPages.h"
#include "cv/ui/LebenAssi.h"
#include "cv/ui/SlotBar.h"
#include "record/StreetSpelling.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UserRenaming.h"

#include <QAbstractButton>
#include <QDate>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace kd {

using CvEntryBoxes::Slot;
using SlotPages::Family;

namespace {

const QColor kGreen(0x00, 0x80, 0x00); // 0x8000

// Ties a slot page to the object name of its next button; attach() turns the name into a QString
// and connects it to nextSlot().
struct SlotPageNames
{
    Slot slot;
    const char16_t *nextButton;
};

const SlotPageNames kSlotPages[] = {
    {Slot::School, u"ButtonSchuleWeiter"},
    {Slot::Training, u"ButtonAusbildungWeiter"},
    {Slot::FurtherTraining, u"ButtonWeiterbildungWeiter"},
};

} // namespace

// The wizard is the QObject parent and so deletes this object. The boxes and the context are held
// by reference and must outlive it.
CvPageHandlers::CvPageHandlers(LebenAssi &wizard, CvWizardBoxes &boxes, AppContext &ctx)
    : QObject(&wizard)
    , m_wizard(wizard)
    , m_boxes(boxes)
    , m_ctx(ctx)
{
}

// Hands out the live record for writing, although the method is const: m_ctx is a reference, so
// constness does not reach what it refers to.
Bewerbungsdaten &CvPageHandlers::record() const
{
    return m_ctx.state.record;
}

QString CvPageHandlers::name(const QLineEdit *box) const
{
    return box->objectName();
}

void CvPageHandlers::show(const QString &control, bool visible)
{
    m_wizard.showControl(control, visible);
}

// False while the window is hidden, even if the page is the current one. Handlers that ask this
// before setFocus() therefore leave the focus alone until the wizard is on screen.
bool CvPageHandlers::pageShown(const QString &page) const
{
    return m_wizard.isVisible() && m_wizard.shown(page);
}

QAbstractButton *CvPageHandlers::option(const QString &name) const
{
    return m_wizard.findChild<QAbstractButton *>(name);
}

// The handler hangs on clicked, which Qt emits for mouse and keyboard but not for setChecked(), so
// showing a stored answer that way does not count as a choice. A name without a button is skipped
// silently.
void CvPageHandlers::onClick(const QString &name, std::function<void(bool byMouse)> handler)
{
    QAbstractButton *button = option(name);
    if (!button)
        return;
    // The filter sees the press before the button does, and clicked follows only at the release,
    // so m_mouseDownOn is already set when the lambda reads it.
    button->installEventFilter(this);
    connect(button, &QAbstractButton::clicked, this, [this, button, handler = std::move(handler)] {
        const bool byMouse = m_mouseDownOn == button;
        // Cleared before the handler runs, so that a later keyboard choice of the same option is
        // not taken for a mouse click.
        m_mouseDownOn = nullptr;
        handler(byMouse);
    });
}

bool CvPageHandlers::eventFilter(QObject *watched, QEvent *event)
{
    // A press that ended off the option is forgotten by the next key.
    if (event->type() == QEvent::KeyPress)
        m_mouseDownOn = nullptr;
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_mouseDownOn = watched;
        // Only the mouse answers the completion of an apprenticeship.
        const QString name = watched->objectName();
        // The answer is written at the press, before the click reaches trainingCompletion(), whose
        // preview can then already use it. With slot 3 current the field is AusbildungAbschluss3.
        // The event is passed on afterwards, so the button still handles the press.
        if (name == u"AusbildungOptionJa" || name == u"AusbildungOptionNein") {
            QString Bewerbungsdaten::*member =
                CvEntryBoxes::textField(QStringLiteral("AusbildungAbschluss%1").arg(m_boxes.currentSlot(Slot::Training)));
            if (member)
                record().*member = name == u"AusbildungOptionJa" ? QStringLiteral("j") : QStringLiteral("n");
        }
    }
    return QObject::eventFilter(watched, event);
}

// Call it once: a second call would connect the lambdas again and run each handler twice per
// click.
void CvPageHandlers::attach()
{
    for (int i = 0; i < 5; ++i)
        onClick(QStringLiteral("Familienstand_%1").arg(i), [this, i](bool byMouse) { maritalStatus(i, byMouse); });
    onClick(QStringLiteral("AbschlussJaOption"), [this](bool byMouse) { schoolQualification(true, byMouse); });
    onClick(QStringLiteral("AbschlussNeinOption"), [this](bool byMouse) { schoolQualification(false, byMouse); });
    onClick(QStringLiteral("Studium1OptionJa"), [this](bool byMouse) { studyDegree(1, true, byMouse); });
    onClick(QStringLiteral("Studium1OptionNein"), [this](bool byMouse) { studyDegree(1, false, byMouse); });
    // The capital JA belongs to the object name. findChild() compares case, and onClick() would
    // skip a misspelt name without a word.
    onClick(QStringLiteral("Studium2OptionJA"), [this](bool byMouse) { studyDegree(2, true, byMouse); });
    onClick(QStringLiteral("Studium2OptionNein"), [this](bool byMouse) { studyDegree(2, false, byMouse); });
    onClick(QStringLiteral("AusbildungOptionJa"), [this](bool byMouse) { trainingCompletion(byMouse); });
    onClick(QStringLiteral("AusbildungOptionNein"), [this](bool byMouse) { trainingCompletion(byMouse); });
    // The position in this list is the number serviceOption() receives, and its options[] table
    // must keep the same order. BundeswehrOption, for example, is 3 in both.
    const QStringList service = {QStringLiteral("WehrdienstOption"), QStringLiteral("ErsatzdienstOption"),
                                 QStringLiteral("KeinWehrErsatzOption"), QStringLiteral("BundeswehrOption"),
                                 QStringLiteral("WehrOrganisationOption")};
    for (int i = 0; i < service.size(); ++i)
        onClick(service[i], [this, i](bool byMouse) { serviceOption(i, byMouse); });
    for (const SlotPageNames &p : kSlotPages) {
        auto *next = m_wizard.findChild<QAbstractButton *>(QString::fromUtf16(p.nextButton));
        const Slot slot = p.slot;
        const QString key = QString::fromUtf16(p.nextButton);
        connect(next, &QAbstractButton::clicked, this, [this, slot, key] { nextSlot(slot, key); });
    }
}

// While one of these boxes is being typed in, the record still holds the old text, so code that
// runs from changed() must not rely on the new one.
bool CvPageHandlers::storedOnLeaving(const QLineEdit *box)
{
    const QString n = box->objectName();
    return n == u"EmailAdresseBox" || n == u"BerufBox" || n == u"AlterBox";
}

// Sets the done mark of a wizard step on the main window, not in the wizard. The steps marked from
// here are 0, 1 and 8.
void CvPageHandlers::tick(int step, bool done)
{
    MainWindow(m_ctx.windows).set(QStringLiteral("LebenslaufErledigtFlag_%1").arg(step), ControlProperty::Value, done);
}

// Both conditions must hold, so a caption that no longer carries the phrase is left as it is,
// however often the boxes change.
void CvPageHandlers::captionRule()
{
    const MainWindow main(m_ctx.windows);
    if (m_ctx.state.TextGeoeffnetFlag == -1 && main.caption().contains(u"Keine Daten geladen"))
        main.setCaption(m_ctx.state.app.VantorTitel);
}

// Does nothing while AssiWillkommenPicture shows. ChronologieLabel is the name CvPreviewPane gives
// to its whole panel of order and text options, so showing it brings up more than a label.
void CvPageHandlers::pageNotes()
{
    if (m_wizard.shown(QStringLiteral("AssiWillkommenPicture")))
        return;
    show(QStringLiteral("Label_26"), true);
    show(QStringLiteral("ChronologieLabel"), true);
}

void CvPageHandlers::previewAt(const QString &anchor)
{
    m_wizard.preview(anchor, QString());
}

// ---------------------------------------------------------------------------------------------
// Box events.

void CvPageHandlers::changed(QLineEdit *box)
{
    Bewerbungsdaten &r = record();
    const QString n = name(box);
    if (n == u"NameBox" || n == u"PostleitzahlBox" || n == u"GeburtsdatumBox") {
        captionRule();
    } else if (n == u"Studium1Box") {
        captionRule();
        SlotPages::recomputeStudyFlag(r, 1);
    } else if (n == u"VornameBox") {
        captionRule();
        pageNotes();
    } else if (n == u"BerufBox") {
        // Looks at the name rather than the job, because BerufBox is stored only on leaving and
        // r.Beruf would lag behind the typing here.
        tick(0, !r.NName.isEmpty());
    } else if (n == u"SchuleBox") {
        SlotPages::recomputeFlags(r, Family::School);
    } else if (n == u"Studium2Box") {
        SlotPages::recomputeStudyFlag(r, 2);
    } else if (n == u"StBis1Box") {
        // Study 2 stays open once it was opened.
        m_wizard.m_entryPages->studyBar()->setButtonEnabled(QStringLiteral("btnStudium2"), true);
    } else if (n == u"AusbildungBezeichnungBox") {
        // Apprenticeships and internships share these boxes and slot numbers; internshipMode()
        // decides which family's flags are recomputed.
        const int slot = m_boxes.currentSlot(Slot::Training);
        const bool internship = m_boxes.internshipMode();
        SlotPages::recomputeTrainingFlags(r, internship ? Family::Internship : Family::Apprenticeship, slot,
                                          m_ctx.state.SchuelerversionFlag == 1);
    } else if (n == u"WeiterbildungBox") {
        SlotPages::recomputeFlags(r, Family::FurtherTraining);
    } else if (n.startsWith(u"FreizeitBox_")) {
        ServicePage::recomputeFlagFreizeit(r);
    }
    // Typing ends in the same display rules as a refill, so hints and next buttons behave alike in
    // both cases.
    filled(box);
}

// Changes only what is visible, which lets the wizard call it after loading stored data. An end
// date offers the next slot unless the last one is current: 8 for schools, 10 for further
// training. For AbisBox only the hint goes away; its next button waits for a key in keyReleased().
void CvPageHandlers::filled(QLineEdit *box)
{
    const QString n = name(box);
    if (n == u"SbisBox") {
        show(QStringLiteral("HinweisChronologischSchuleLabel"), false);
        if (m_boxes.currentSlot(Slot::School) != 8)
            show(QStringLiteral("ButtonSchuleWeiter"), true);
    } else if (n == u"AbisBox") {
        show(QStringLiteral("HinweisAusbildungChronologischLabel"), false);
    } else if (n == u"WeiterbildungBisBox") {
        show(QStringLiteral("HinweisChronologischWeiterbildungLabel"), false);
        if (m_boxes.currentSlot(Slot::FurtherTraining) != 10)
            show(QStringLiteral("ButtonWeiterbildungWeiter"), true);
    }
}

// Recolours the current slot's button and locks or unlocks its successor after a key, when the
// record may have changed.
void CvPageHandlers::keyReleased(QLineEdit *box)
{
    const QString n = name(box);
    if (n == u"SchuleBox") {
        updateBar(Slot::School, m_boxes.currentSlot(Slot::School));
    } else if (n == u"AusbildungBezeichnungBox" || n == u"AusbildungsStelleBox" || n == u"AusbildungsOrtBox"
               || n == u"AvonBox" || n == u"AbisBox") {
        const int slot = m_boxes.currentSlot(Slot::Training);
        // Slot 4 is the last one here, so no next button is offered there.
        if (n == u"AbisBox" && slot != 4)
            show(QStringLiteral("ButtonAusbildungWeiter"), true);
        updateBar(Slot::Training, slot);
    } else if (n == u"WeiterbildungBox") {
        const int slot = m_boxes.currentSlot(Slot::FurtherTraining);
        if (slot < 10)
            updateBar(Slot::FurtherTraining, slot);
    }
}

// Entering the birth date box starts the check of the preceding step's data; plausibilityCheck()
// itself sees to it that this happens once.
void CvPageHandlers::focusIn(QLineEdit *box)
{
    if (name(box) == u"GeburtsdatumBox")
        plausibilityCheck();
}

void CvPageHandlers::focusOut(QLineEdit *box)
{
    Bewerbungsdaten &r = record();
    const QString n = name(box);
    // This has to come before the checks below: mailLeft() reads the address from the record, not
    // from the box.
    if (storedOnLeaving(box)) {
        if (QString Bewerbungsdaten::*member = m_boxes.fieldOf(box))
            r.*member = box->text();
    }
    // Another window taking the focus (a message box among them) asks nothing.
    const bool asking = m_wizard.isActiveWindow();
    // Flags and the age are also kept up when the window loses the focus. Only the street and mail
    // checks, which can ask at once, need the active wizard; otherwise their own message box could
    // set them off again.
    if (n == u"NameBox") {
        r.FlagGr = r.NName.isEmpty() ? 0 : 1;
    } else if (n == u"GeburtsdatumBox") {
        birthDateLeft();
    } else if (n == u"VornameBox") {
        firstNameLeft();
    } else if (n == u"StrasseBox" && asking) {
        streetLeft();
    } else if (n == u"EmailAdresseBox" && asking) {
        mailLeft();
    } else if (n == u"SchuleBox") {
        SlotPages::blankRule(r, Family::School);
    } else if (n == u"WeiterbildungBox") {
        SlotPages::blankRule(r, Family::FurtherTraining);
    } else if (n == u"Studium1Box" || n == u"Studium2Box") {
        SlotPages::recomputeStudyFlag(r, n == u"Studium1Box" ? 1 : 2);
    } else if (n == u"DienstvonBox") {
        // Leaving the start date marks the service step as done, whatever the box holds.
        tick(8, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Slot pages.

void CvPageHandlers::updateBar(Slot slot, int n)
{
    SlotBar *bar = m_boxes.slotBar(slot);
    const Family family = slot == Slot::School ? Family::School
                          : slot == Slot::Training ? Family::Apprenticeship
                                                   : Family::FurtherTraining;
    const bool filled = SlotPages::filledForBar(record(), family, n);
    // An unfilled slot gets an invalid QColor in place of the green.
    bar->setButtonColor(QStringLiteral("btn%1").arg(n), filled ? kGreen : QColor());
    // The last slot has no successor. For the others the lock works both ways: filling slot 2
    // enables btn3, and emptying slot 2 disables it again.
    if (n < bar->count())
        bar->setButtonEnabled(QStringLiteral("btn%1").arg(n + 1), filled);
}

void CvPageHandlers::nextSlot(Slot slot, const QString &button)
{
    SlotBar *bar = m_boxes.slotBar(slot);
    const QString checked = bar->checkedKey();
    // Keys are counted from 1, and the loop stops one short of the end so that keyAt(k + 1)
    // exists. With the last slot checked nothing moves.
    for (int k = 1; k < bar->count(); ++k) {
        if (checked == bar->keyAt(k)) {
            bar->check(bar->keyAt(k + 1));
            break;
        }
    }
    // Hidden until the slot now shown earns it again through filled() or keyReleased().
    show(button, false);
}

// Brings the options and the designation box into line with slot n without writing the record. For
// n = 2 it reads Abschluss2 and Bezeichnung2.
void CvPageHandlers::slotChosen(Slot slot, int n)
{
    const Bewerbungsdaten &r = record();
    // Schools are chosen in any order; the jobs' order hint stays until a first job exists.
    if (r.FlagStelle1 == 0)
        show(QStringLiteral("HinweisChronologischeEingabeLabel"), true);
    // Also while the window loads: the first visit of the page shows the stored answer.
    if (slot == Slot::School) {
        const QString answer = r.*CvEntryBoxes::textField(QStringLiteral("Abschluss%1").arg(n));
        // An answer that is neither j nor n, such as an empty one, clears both options.
        m_boxes.setOption(QStringLiteral("AbschlussJaOption"), answer == u"j");
        m_boxes.setOption(QStringLiteral("AbschlussNeinOption"), answer == u"n");
        showSchoolQualification(answer == u"j");
        const QString designation = r.*CvEntryBoxes::textField(QStringLiteral("Bezeichnung%1").arg(n));
        // Without a j the box is emptied, but the record keeps its designation;
        // schoolQualification() fetches it back when the answer turns to yes.
        if (auto *box = m_wizard.findChild<QLineEdit *>(QStringLiteral("BezeichnungBox")))
            m_boxes.fill(box, answer == u"j" ? designation : QString());
    }
    if (slot == Slot::FurtherTraining)
        previewAt(QStringLiteral("L6910"));
    if (slot == Slot::School) {
        // The visibility test keeps a slot change on a hidden page from pulling the focus there.
        if (auto *box = m_wizard.findChild<QLineEdit *>(QStringLiteral("SchuleBox")); box && box->isVisible())
            box->setFocus();
    }
}

void CvPageHandlers::showSchoolQualification(bool yes)
{
    show(QStringLiteral("LabelBezeichnung"), yes);
    show(QStringLiteral("BezeichnungBox"), yes);
}

// Stores the answer for the current slot and shows or hides the designation. A no hides the box
// but leaves the stored designation alone, so a later yes brings it back.
void CvPageHandlers::schoolQualification(bool yes, bool byMouse)
{
    const int n = m_boxes.currentSlot(Slot::School);
    record().*CvEntryBoxes::textField(QStringLiteral("Abschluss%1").arg(n)) = yes ? QStringLiteral("j") : QStringLiteral("n");
    showSchoolQualification(yes);
    auto *box = m_wizard.findChild<QLineEdit *>(QStringLiteral("BezeichnungBox"));
    // The box shows what the record would print, also after a slot change emptied it.
    if (yes && box)
        m_boxes.fill(box, record().*CvEntryBoxes::textField(QStringLiteral("Bezeichnung%1").arg(n)));
    if (yes && box && pageShown(QStringLiteral("AssiSchulbildung")))
        box->setFocus();
    m_boxes.TextBoxFarbeSub();
    if (byMouse)
        previewAt(QStringLiteral("L2%1").arg(n - 1) + u"20");
}

// Stores the answer for mouse and keyboard alike; only the preview depends on the mouse. A no
// hides the degree box without clearing its field. The anchors again count from 0, L3020 for study
// 1 and L3120 for study 2.
void CvPageHandlers::studyDegree(int n, bool yes, bool byMouse)
{
    m_boxes.TextBoxFarbeSub();
    Bewerbungsdaten &r = record();
    (n == 1 ? r.StudAbschluss1 : r.StudAbschluss2) = yes ? QStringLiteral("j") : QStringLiteral("n");
    show(QStringLiteral("LabelStudium%1").arg(n), yes);
    show(QStringLiteral("StudiumAbschluss%1Box").arg(n), yes);
    if (yes && pageShown(QStringLiteral("AssiStudium"))) {
        if (auto *box = m_wizard.findChild<QLineEdit *>(QStringLiteral("StudiumAbschluss%1Box").arg(n)))
            box->setFocus();
    }
    if (byMouse)
        previewAt(n == 1 ? QStringLiteral("L3020") : QStringLiteral("L3120"));
}

// Stores nothing itself, since eventFilter() has written the answer at the mouse press. What
// remains is the focus and, for the mouse, the preview: slot 2 leads to L4120.
void CvPageHandlers::trainingCompletion(bool byMouse)
{
    if (pageShown(QStringLiteral("AssiAusbildung"))) {
        if (auto *box = m_wizard.findChild<QLineEdit *>(QStringLiteral("AusbildungBezeichnungBox")))
            box->setFocus();
    }
    if (byMouse)
        previewAt(QStringLiteral("L4%1").arg(m_boxes.currentSlot(Slot::Training) - 1) + u"20");
}

// ---------------------------------------------------------------------------------------------
// Personal data.

void CvPageHandlers::plausibilityCheck()
{
    ProgramState &s = m_ctx.state;
    if (s.wizards.GrunddatenGeprueftFlag == 1)
        return;
    // Set before the result is known, so the check runs once even if it finds nothing, and focus
    // changes caused by the question cannot start it again.
    s.wizards.GrunddatenGeprueftFlag = 1;
    const PersonalDataPage::Plausibility finding = PersonalDataPage::checkBasicData(s.record.NName, s.record.Vorname);
    if (finding == PersonalDataPage::Plausibility::Fine)
        return;
    // Asked once the focus has settled, not from inside the focus change.
    QMetaObject::invokeMethod(
        this,
        [this, finding] {
            // The wording is built when the queued call runs, so it follows the job and language
            // of that moment, while the finding dates from the focus change.
            const Prompt prompt = PersonalDataPage::plausibilityPrompt(finding, m_ctx.state.record.Beruf.isEmpty(),
                                                                       m_ctx.state.language);
            if (m_ctx.asker.ask(prompt) == Prompt::Answer::Yes)
                m_wizard.zurueckClick();
        },
        Qt::QueuedConnection);
}

void CvPageHandlers::birthDateLeft()
{
    Bewerbungsdaten &r = record();
    // Any text sets the flag, even an unreadable date. The stored age, by contrast, is replaced
    // only when one can be computed and otherwise stays.
    r.FlagPerson = r.Geburtsdatum.isEmpty() ? 0 : 1;
    // No age from a date that cannot be read or lies ahead; the age box shows it at the next load.
    if (const std::optional<int> age = PersonalDataPage::ageInYears(r.Geburtsdatum, QDate::currentDate()))
        r.Alter = QString::number(*age);
}

// Offers the first name as user 1's name. A successful renaming says nothing, a refusal is
// explained once per name, and pageNotes() runs in either case.
void CvPageHandlers::firstNameLeft()
{
    ProgramState &s = m_ctx.state;
    const UserCfg &users = s.userCfg;
    const bool others = !users.Benutzer2Name.isEmpty() || !users.Benutzer3Name.isEmpty() || !users.Benutzer4Name.isEmpty()
                        || !users.Benutzer5Name.isEmpty();
    // The name becomes file names: only the users window's rule may take it, and a refused
    // name or one whose files exist leaves user 1 as it is.
    QString refusal;
    // The rule is asked first, and the renaming service may be absent, in which case nothing is
    // renamed or reported.
    if (PersonalDataPage::firstNameNamesFirstUser(s.record, users.Benutzer1Name, others) && m_ctx.userRenaming) {
        if (const auto renamed = m_ctx.userRenaming->renameUser(1, s.record.Vorname); !renamed)
            refusal = renamed.error().reason;
    }
    if (!refusal.isEmpty() && !s.wizards.VornameAbgelehntGezeigt.contains(s.record.Vorname)) {
        // Once per name while the program runs, not at every opening of the wizard.
        s.wizards.VornameAbgelehntGezeigt << s.record.Vorname;
        Prompt prompt;
        prompt.title = QStringLiteral("Benutzername");
        prompt.text = u"Der Vorname „" + s.record.Vorname + u"“ wird nicht als Benutzername übernommen.\r\n" + refusal
                      + u"\r\n\r\nIhre Angaben bleiben beim Benutzer „" + users.Benutzer1Name
                      + u"“; einen anderen Namen können Sie unter „Optionen › Benutzerverwaltung“ vergeben.";
        prompt.icon = Prompt::Icon::Information;
        tellAfterTheClick(prompt);
    }
    pageNotes();
}

void CvPageHandlers::tellAfterTheClick(const Prompt &prompt)
{
    // The box was left by a click elsewhere: the click is taken first, and the note follows once
    // the button is up, so that it swallows nothing.
    QPointer<CvPageHandlers> self(this);
    // The prompt is captured by value, because the caller's object is gone when the timer fires.
    QTimer::singleShot(0, this, [self, prompt] {
        if (!self)
            return;
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            // Looks again every 50 ms or so while a button is held, each time through a fresh
            // call.
            QTimer::singleShot(50, self, [self, prompt] {
                if (self)
                    self->tellAfterTheClick(prompt);
            });
            return;
        }
        self->m_ctx.asker.ask(prompt);
    });
}

void CvPageHandlers::streetLeft()
{
    ProgramState &s = m_ctx.state;
    if (s.wizards.StrasseHinweisGezeigtFlag != 0)
        return;
    // An empty result means there is nothing to correct. Otherwise both record and box must be
    // set, since refilling a box does not write the record.
    const QString corrected =
        StreetSpelling::StrasseSchreibweisePruefenSub(s.record.Strasse, s.wizards.StrasseHinweisGezeigtFlag, m_ctx.asker.function());
    if (corrected.isEmpty())
        return;
    s.record.Strasse = corrected;
    if (auto *box = m_wizard.findChild<QLineEdit *>(QStringLiteral("StrasseBox")))
        m_boxes.fill(box, corrected);
}

// Runs only for German as the input language and merely informs: the answer is ignored and the
// address stays as typed.
void CvPageHandlers::mailLeft()
{
    if (m_ctx.state.language.EingabeSprache() != u"DE")
        return;
    const QString hint = PersonalDataPage::mailDomainHint(record().EmailAdresse);
    if (hint.isEmpty())
        return;
    Prompt prompt;
    prompt.text = hint;
    prompt.buttons = Prompt::Buttons::Ok;
    m_ctx.asker.ask(prompt);
}

void CvPageHandlers::maritalStatus(int option, bool byMouse)
{
    Bewerbungsdaten &r = record();
    // The step counts as done by its birth date, not by this choice; picking a status with the
    // date empty takes the mark away.
    tick(1, !r.Geburtsdatum.isEmpty());
    PersonalDataPage::setMaritalStatus(r, option);
    m_boxes.TextBoxFarbeSub();
    if (byMouse)
        previewAt(QStringLiteral("L1015"));
}

// ---------------------------------------------------------------------------------------------
// Service.

void CvPageHandlers::serviceOption(int option, bool byMouse)
{
    using O = ServicePage::Option;
    // Indexed by the position in attach()'s list, so option must be 0 to 4.
    static const O options[] = {O::Wehrdienst, O::Ersatzdienst, O::KeinWehrErsatz, O::Bundeswehr, O::WehrOrganisation};
    const O chosen = options[option];
    m_boxes.TextBoxFarbeSub();
    ServicePage::choose(record(), chosen);
    // Must follow choose(), as the display is derived from the record, and precede the focus, as
    // the lambda below skips boxes that are not visible.
    applyServiceDisplay();
    const bool page = pageShown(QStringLiteral("AssiWehrdienst"));
    const auto focus = [this, page](const char16_t *name) {
        auto *box = m_wizard.findChild<QLineEdit *>(QString::fromUtf16(name));
        if (page && box && box->isVisible())
            box->setFocus();
    };
    switch (chosen) {
    // Opens the choice between the two military options and needs neither focus nor preview yet.
    case O::Wehrdienst:
        break;
    case O::Ersatzdienst:
        if (m_ctx.state.SchuelerversionFlag != 1)
            focus(u"ErsatzdienstBox");
        break;
    case O::KeinWehrErsatz:
        // No further entries follow this answer, so the step is done at once, and the preview
        // comes for the keyboard too.
        tick(8, true);
        previewAt(QStringLiteral("L7010"));
        break;
    case O::Bundeswehr:
    case O::WehrOrganisation:
        focus(chosen == O::Bundeswehr ? u"DienstvonBox" : u"WehrOrganisationBox");
        if (byMouse)
            previewAt(QStringLiteral("L7010"));
        break;
    }
}

// Takes visibility from the stored answers, not from the radio buttons, so the record alone
// decides which frames and dates show.
void CvPageHandlers::applyServiceDisplay()
{
    const Bewerbungsdaten &r = record();
    const ServicePage::Display d = ServicePage::display(r);
    show(QStringLiteral("WehrdienstFrame"), d.militaryFrame);
    show(QStringLiteral("ErsatzdienstFrame"), d.civilFrame);
    show(QStringLiteral("WehrOrganisationBox"), d.organisationBox);
    for (const char16_t *name : {u"DienstVonLabel", u"DienstvonBox", u"DienstBisLabel", u"DienstBisBox"})
        show(QString::fromUtf16(name), d.period);
    // The boxes follow the fields an option emptied.
    for (const auto &[box, text] : {std::pair{u"WehrOrganisationBox", &r.WehrOrganisation}, {u"ErsatzdienstBox", &r.Ersatzdienst}}) {
        if (auto *edit = m_wizard.findChild<QLineEdit *>(QString::fromUtf16(box)))
            m_boxes.fill(edit, *text);
    }
}

} // namespace kd
