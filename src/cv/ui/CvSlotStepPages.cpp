/*
 * Lets one set of text boxes edit several numbered entries of the same kind in the shared record.
 * A button of the slot bar leads to selectSlot(), which changes the current number before the
 * boxes are refilled, because slotOf() hands that number to the base class when it looks up a
 * box's field. Typing goes the other way: the base class stores the text, changed() has the filled
 * flags recomputed, and keyReleased() colours the entry's button and opens the next one. makeBar()
 * must run before any other call that touches the bar, so the pages make it in their constructors.
 * The yes/no answers are radio buttons without a box rule, so the pages read and write them
 * themselves.
 */
#include "cv/ui/CvSlotStepPages.h"

#include "cv/SlotPages.h"
#include "cv/ui/SlotBar.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/NamedWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd {

using CvEntryBoxes::Slot;
using SlotPages::Family;

namespace {

const QColor kGreen(0x00, 0x80, 0x00); // 0x8000

// The text must end with a zero character, as a u"" literal does, since no length is passed.
QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The slot pages' common part.

SlotStepPage::SlotStepPage(QWidget &window, const QString &name, AppContext &ctx, QObject &pointerWatch, Slot slot)
    : CvStepPage(window, name, ctx, pointerWatch)
    , m_slot(slot)
{
}

// The patterns are kept as they come; prepareBar() puts the entry's number in for "#". An empty
// `otherFlag` means the entry has a single filled flag.
SlotBar *SlotStepPage::makeBar(const QString &name, int count, const QString &flag, const QString &otherFlag)
{
    m_bar = new SlotBar(name, window());
    m_bar->addNumberedButtons(count);
    m_count = count;
    m_flag = flag;
    m_otherFlag = otherFlag;
    // The bar reports a key, not a number, so the key is compared with "btn1" up to "btn<count>";
    // a key outside that range chooses nothing.
    connect(m_bar, &SlotBar::clicked, this, [this](const QString &key) {
        for (int n = 1; n <= m_count; ++n) {
            if (key == QStringLiteral("btn%1").arg(n))
                selectSlot(n);
        }
    });
    return m_bar;
}

// A box whose rule has no slot belongs to the step as a whole and stays at 1; the others follow
// the entry shown. fieldOf() and anchorOf() both ask here, so text and preview position always
// speak of the same entry.
int SlotStepPage::slotOf(const CvEntryBoxes::BoxRule &rule) const
{
    return rule.slot == Slot::None ? 1 : m_current;
}

void SlotStepPage::prepareBar()
{
    const Bewerbungsdaten &r = record();
    const auto flag = [&r](const QString &pattern, int n) {
        // An empty pattern is the missing second flag and counts as not filled.
        if (pattern.isEmpty())
            return false;
        // The pattern is copied because replace() changes the string in place. A tag without a
        // field gives a null member, which the next line takes as not filled.
        qint16 Bewerbungsdaten::*member = CvEntryBoxes::intField(QString(pattern).replace(u'#', QString::number(n)));
        return member && r.*member == 1;
    };
    // Button 1 has no predecessor that could open it, so it is enabled here; colourSlot() enables
    // the others, one ahead. With flags 1, 1, 0 for the first three entries, buttons 1 and 2 turn
    // green, 3 can be chosen and 4 cannot.
    m_bar->setButtonEnabled(QStringLiteral("btn1"), true);
    for (int n = 1; n <= m_count; ++n)
        colourSlot(n, flag(m_flag, n) || flag(m_otherFlag, n));
    m_bar->check(QStringLiteral("btn1"));
}

void SlotStepPage::selectSlot(int n)
{
    // Must come before the loop: fieldOf() reaches m_current through slotOf() and would otherwise
    // fetch the texts of the entry just left.
    m_current = n;
    QLineEdit *first = nullptr;
    for (QLineEdit *box : boxes()) {
        // No null test is needed, since bind() takes a box into the page only together with its
        // rule.
        const CvEntryBoxes::BoxRule *rule = ruleOf(box);
        if (rule->slot != m_slot)
            continue;
        if (!first)
            first = box;
        // showText() marks the change as filling, so the new entry's text is not stored as if it
        // had been typed. The page's filled() still runs for a box whose text differs.
        if (QString Bewerbungsdaten::*member = fieldOf(box))
            showText(box, record().*member);
    }
    // The order from here on is what the hooks rely on: slotFilled() before the focus moves,
    // slotShown() after it, and the signal last, when the page is complete.
    slotFilled(n);
    if (first && first->isVisible())
        first->setFocus();
    slotShown(n);
    Q_EMIT slotChosen(n);
}

void SlotStepPage::slotFilled(int) {}

void SlotStepPage::slotShown(int) {}

// Only the direct neighbour is opened or closed with this entry; buttons further on keep their
// state. The last button has no neighbour, hence the comparison with the count.
void SlotStepPage::colourSlot(int n, bool filled)
{
    m_bar->setButtonColor(QStringLiteral("btn%1").arg(n), filled ? kGreen : QColor());
    if (n < m_bar->count())
        m_bar->setButtonEnabled(QStringLiteral("btn%1").arg(n + 1), filled);
}

// The bar is only asked to check the next key; the boxes change through the bar's click, not from
// here. With "btn3" checked, k = 3 matches and "btn4" is checked. On the last entry no k matches,
// and the button just hides.
void SlotStepPage::nextSlot(QPushButton *next)
{
    const QString checked = m_bar->checkedKey();
    for (int k = 1; k < m_bar->count(); ++k) {
        if (checked == m_bar->keyAt(k)) {
            m_bar->check(m_bar->keyAt(k + 1));
            break;
        }
    }
    // Comes after the switch because showing another entry's end date can run filled(), which on
    // some pages shows this button again.
    next->hide();
}

// ---------------------------------------------------------------------------------------------
// Schools.

SchoolPage::SchoolPage(QWidget &window, AppContext &ctx, QObject &pointerWatch)
    : SlotStepPage(window, s(u"AssiSchulbildung"), ctx, pointerWatch, Slot::School)
{
    // Rows places the controls from top to bottom in the order of these calls, so moving a call
    // moves its row. finish() has to be the last one.
    Rows b(*this, this);
    b.note(s(u"TextCoolbar"), s(u"Schulbildung"));
    // The 8 is also the last entry in filled(), which offers no further school there; the two must
    // change together.
    b.widget(makeBar(s(u"CoolbarSchule"), 8, s(u"Flagschule#")));
    m_school = b.box(s(u"Label_50"), s(u"Schule:"), s(u"SchuleBox"));
    m_place = b.box(s(u"Label_51"), s(u"Ort:"), s(u"OrtSchuleBox"));
    m_from = b.box(s(u"Label_52"), s(u"von:"), s(u"SvonBox"));
    m_until = b.box(s(u"Label_53"), s(u"bis:"), s(u"SbisBox"));
    const QList<QRadioButton *> answer =
        b.options(s(u"Label_54"), s(u"Abschluss:"), Rows::yesNo(s(u"AbschlussJaOption"), s(u"AbschlussNeinOption")));
    // The list keeps the order of yesNo(): "ja" first, "nein" second.
    m_qualified = answer[0];
    m_notQualified = answer[1];
    m_designation = b.box(s(u"LabelBezeichnung"), s(u"Bezeichnung:"), s(u"BezeichnungBox"), &m_designationLabel);
    m_next = b.button(s(u"ButtonSchuleWeiter"), s(u"Zur nächsten Schule"));
    m_next->hide();
    m_orderHint = b.note(s(u"HinweisChronologischSchuleLabel"), s(u"Bitte chronologisch eingeben --> Die älteste Schule zuerst!"));
    b.finish();
    // Shown with "Abschluss: ja", the row keeps its room while hidden: the boxes above do not
    // move aside for its caption, nor the rows below down.
    for (QWidget *w : {static_cast<QWidget *>(m_designationLabel), static_cast<QWidget *>(m_designation)}) {
        NamedWidgets::keepPlaceWhenHidden(w);
        w->hide();
    }
    onClick(m_qualified, [this](bool byMouse) { qualification(true, byMouse); });
    onClick(m_notQualified, [this](bool byMouse) { qualification(false, byMouse); });
    connect(m_next, &QPushButton::clicked, this, [this] { nextSlot(m_next); });
}

// Reached only by changes that do not come from filling, after the base class has stored the name,
// so the flags are computed from the new text.
void SchoolPage::changed(QLineEdit *box)
{
    if (box == m_school)
        SlotPages::recomputeFlags(record(), Family::School);
}

// Runs for typed and for filled text alike, so switching to an entry with a different end date
// also brings up the button. Entry 8 has no successor and shows none.
void SchoolPage::filled(QLineEdit *box)
{
    if (box != m_until)
        return;
    m_orderHint->hide();
    if (currentSlot() != 8)
        m_next->show();
}

// By the key's release the typed text is already in the record, so the colour follows the name as
// it now stands; emptying the name can close the next button again.
void SchoolPage::keyReleased(QLineEdit *box)
{
    if (box == m_school)
        colourSlot(currentSlot(), SlotPages::filledForBar(record(), Family::School, currentSlot()));
}

void SchoolPage::focusOut(QLineEdit *box)
{
    if (box == m_school)
        SlotPages::blankRule(record(), Family::School);
}

// Runs after selectSlot() has filled the boxes, so what is set here for the designation has the
// last word.
void SchoolPage::slotShown(int n)
{
    // Also while the window loads: the first visit of the page shows the stored answer.
    const Bewerbungsdaten &r = record();
    const QString answer = r.*CvEntryBoxes::textField(QStringLiteral("Abschluss%1").arg(n));
    // An entry not answered yet holds neither "j" nor "n", so both options are set unchecked and
    // the designation stays hidden.
    NamedWidgets::setChecked(m_qualified, answer == u"j");
    NamedWidgets::setChecked(m_notQualified, answer == u"n");
    showQualification(answer == u"j");
    const QString designation = r.*CvEntryBoxes::textField(QStringLiteral("Bezeichnung%1").arg(n));
    // Without a "j" the box is shown empty, but the record keeps its designation, as showText()
    // writes nothing back.
    showText(m_designation, answer == u"j" ? designation : QString());
    focusShown(m_school);
}

void SchoolPage::showQualification(bool yes)
{
    m_designationLabel->setVisible(yes);
    m_designation->setVisible(yes);
}

// Stores the answer for the entry shown. A "no" hides the designation without clearing it in the
// record, so a later "yes" brings the text back.
void SchoolPage::qualification(bool yes, bool byMouse)
{
    const int n = currentSlot();
    record().*CvEntryBoxes::textField(QStringLiteral("Abschluss%1").arg(n)) = yes ? QStringLiteral("j") : QStringLiteral("n");
    showQualification(yes);
    // The box shows what the record would print, also after a slot change emptied it.
    if (yes)
        showText(m_designation, record().*CvEntryBoxes::textField(QStringLiteral("Bezeichnung%1").arg(n)));
    // The focus moves only when the page is on screen; the box has to be made visible first, as
    // above.
    if (yes && pageShown())
        m_designation->setFocus();
    Q_EMIT highlightAsked();
    // Entries count from 0 in the anchor: entry 3 gives "L22" and then "L2220". The "20" is
    // appended after arg(), because "%120" would be read as place marker 12 followed by a 0.
    if (byMouse)
        Q_EMIT answered(QStringLiteral("L2%1").arg(n - 1) + u"20");
}

// ---------------------------------------------------------------------------------------------
// Apprenticeships and internships.

TrainingPage::TrainingPage(QWidget &window, AppContext &ctx, QObject &pointerWatch)
    : SlotStepPage(window, s(u"AssiAusbildung"), ctx, pointerWatch, Slot::Training)
{
    Rows b(*this, this);
    m_barLabel = b.note(s(u"Coolbar5"), s(u"Ausbildung"));
    // Two patterns, because the page serves two kinds of entry: a button counts as filled when
    // either flag of its number is 1.
    b.widget(makeBar(s(u"AusbildungCoolbar"), 4, s(u"Flagausbildung#"), s(u"FlagBerufsPraktikum#")));
    m_kind = b.box(s(u"Label_82"), s(u"Ausbildungsberuf:"), s(u"AusbildungBezeichnungBox"), &m_kindLabel);
    m_place = b.box(s(u"Label_83"), s(u"Ausbildungsstelle:"), s(u"AusbildungsStelleBox"), &m_placeLabel);
    m_town = b.box(s(u"Label_9"), s(u"Ausbildungsort:"), s(u"AusbildungsOrtBox"), &m_townLabel);
    m_from = b.box(s(u"Label_79"), s(u"von:"), s(u"AvonBox"));
    m_until = b.box(s(u"Label_80"), s(u"bis:"), s(u"AbisBox"));
    // The completion row gets a frame and a grid of its own, so that label and options vanish
    // together when internships are shown.
    m_completionFrame = new QFrame(this);
    m_completionFrame->setObjectName(s(u"Frame1_1"));
    Rows c(*this, m_completionFrame);
    const QList<QRadioButton *> answer =
        c.options(s(u"Label_103"), s(u"Abschluss:"), Rows::yesNo(s(u"AusbildungOptionJa"), s(u"AusbildungOptionNein")), &m_completionLabel);
    m_completed = answer[0];
    m_notCompleted = answer[1];
    b.widget(m_completionFrame);
    m_next = b.button(s(u"ButtonAusbildungWeiter"), s(u"Zur nächsten Ausbildung"));
    // Stays hidden until a key is released in the "bis" box; see keyReleased().
    m_next->hide();
    m_orderHint = b.note(s(u"HinweisAusbildungChronologischLabel"), s(u"Bitte chronologisch eingeben --> Die älteste Eingabe zuerst!"));
    b.finish();
    onClick(m_completed, [this](bool byMouse) { completion(byMouse); });
    onClick(m_notCompleted, [this](bool byMouse) { completion(byMouse); });
    connect(m_next, &QPushButton::clicked, this, [this] { nextSlot(m_next); });
}

// The mode is read from the main window's control at every call and not kept here. Since the base
// class passes it on when it looks up a field, the same boxes lead to other fields as soon as that
// control changes.
bool TrainingPage::internship() const
{
    return MainWindow(m_ctx.windows).get(QStringLiteral("AssistentStatusLeben_7"), ControlProperty::Value).toBool();
}

void TrainingPage::showCompletion(int n)
{
    const QString answer = record().*CvEntryBoxes::textField(QStringLiteral("AusbildungAbschluss%1").arg(n));
    NamedWidgets::setChecked(m_completed, answer == u"j");
    NamedWidgets::setChecked(m_notCompleted, answer == u"n");
}

// The yes/no answer belongs to apprenticeships, so for internships the options are left as they
// are. slotFilled() keeps the same rule for the other entries.
void TrainingPage::fill()
{
    if (!internship())
        showCompletion(1);
}

void TrainingPage::slotFilled(int n)
{
    if (!internship())
        showCompletion(n);
}

// The flags depend on the first box alone. The family, the entry number and the pupils' version
// are all passed on, since the page itself does not tell the kinds apart in its boxes.
void TrainingPage::changed(QLineEdit *box)
{
    if (box != m_kind)
        return;
    SlotPages::recomputeTrainingFlags(record(), internship() ? Family::Internship : Family::Apprenticeship, currentSlot(),
                                      m_ctx.state.SchuelerversionFlag == 1);
}

// Unlike the school page, this does not show the button for the next entry: filling the boxes also
// comes through here, and the button is to wait for a key.
void TrainingPage::filled(QLineEdit *box)
{
    if (box == m_until)
        m_orderHint->hide();
}

// The colour is renewed for a key in any box, not just the first. Entry 4 is the last and offers
// no next one.
void TrainingPage::keyReleased(QLineEdit *box)
{
    const int n = currentSlot();
    if (box == m_until && n != 4)
        m_next->show();
    colourSlot(n, SlotPages::filledForBar(record(), Family::Apprenticeship, n));
}

// Called from the base class's event filter at the press, before the click arrives, so the record
// already holds the answer when completion() asks for the preview.
void TrainingPage::optionPressed(QAbstractButton *option)
{
    // Only the mouse answers the completion of an apprenticeship.
    if (QString Bewerbungsdaten::*member =
            CvEntryBoxes::textField(QStringLiteral("AusbildungAbschluss%1").arg(currentSlot())))
        record().*member = option == m_completed ? QStringLiteral("j") : QStringLiteral("n");
}

// Stores nothing; it moves the focus and reports the answer's position. For entry 2 the anchor is
// "L4120".
void TrainingPage::completion(bool byMouse)
{
    if (pageShown())
        m_kind->setFocus();
    if (byMouse)
        Q_EMIT answered(QStringLiteral("L4%1").arg(currentSlot() - 1) + u"20");
}

// Steps 4 and 7 share this page, so whatever showInternships() changes has to be set back here,
// captions and completion frame alike.
void TrainingPage::showApprenticeships(bool english, bool pupil)
{
    if (pupil) {
        // The page holds a pupil's internships and says so in every word.
        NamedWidgets::setText(m_next, english ? QStringLiteral("To the next internship") : QStringLiteral("Zum nächsten Praktikum"));
        NamedWidgets::setText(m_townLabel, english ? QStringLiteral("Internship place") : QStringLiteral("Praktikumsort"));
        NamedWidgets::setText(m_barLabel, english ? QStringLiteral("Internship") : QStringLiteral("Praktikum"));
        // An apprenticeship entered before the kind changed is no pupil's internship: the
        // page does not show it, but the record keeps it for a change back.
        if (record().FlagPraktikum1 == 0)
            showText(m_kind, QString());
        // The captions of the kind and place boxes are not touched on this path;
        // applyPupilLayout() sets them.
        return;
    }
    NamedWidgets::setText(m_next, english ? QStringLiteral("Next apprenticeship") : QStringLiteral("Zur nächsten Ausbildung"));
    NamedWidgets::setText(m_barLabel, english ? QStringLiteral("Apprenticeship") : QStringLiteral("Ausbildung"));
    NamedWidgets::setText(m_kindLabel, english ? QStringLiteral("Apprenticeship trade:") : QStringLiteral("Ausbildungsberuf:"));
    NamedWidgets::setText(m_placeLabel, english ? QStringLiteral("Apprenticeship:") : QStringLiteral("Ausbildungsstelle:"));
    NamedWidgets::setText(m_townLabel, english ? QStringLiteral("Apprenticeship place:") : QStringLiteral("Ausbildungsort:"));
    // Undoes the hiding of both widgets by showInternships(); the label needs its own show()
    // because it was hidden on its own as well.
    m_completionFrame->show();
    m_completionLabel->show();
    NamedWidgets::setText(m_completionLabel, QStringLiteral("Abschluss:"));
    // Both views start again at the first entry, whichever one was chosen in the other.
    bar()->check(QStringLiteral("btn1"));
}

// Counterpart of showApprenticeships(). The completion is hidden rather than removed, and
// internship() keeps its options from being refilled meanwhile.
void TrainingPage::showInternships(bool english)
{
    NamedWidgets::setText(m_next, english ? QStringLiteral("To the next internship") : QStringLiteral("Zum nächsten Praktikum"));
    NamedWidgets::setText(m_barLabel, english ? QStringLiteral("Internship") : QStringLiteral("Praktikum"));
    NamedWidgets::setText(m_kindLabel, english ? QStringLiteral("Internship:") : QStringLiteral("Praktikumstätigkeit:"));
    NamedWidgets::setText(m_placeLabel, english ? QStringLiteral("Internship company:") : QStringLiteral("Praktikumsstelle:"));
    NamedWidgets::setText(m_townLabel, english ? QStringLiteral("Internship place:") : QStringLiteral("Praktikumsort:"));
    m_completionFrame->hide();
    m_completionLabel->hide();
    bar()->check(QStringLiteral("btn1"));
}

void TrainingPage::applyPupilLayout(bool pupil)
{
    if (pupil) {
        NamedWidgets::setText(m_next, QStringLiteral("Zum nächsten Praktikum"));
        NamedWidgets::setText(m_kindLabel, QStringLiteral("Praktikum"));
        NamedWidgets::setText(m_placeLabel, QStringLiteral("Praktikumsstelle"));
        m_completionFrame->hide();
        return;
    }
    NamedWidgets::setText(m_next, QStringLiteral("Zur nächsten Ausbildung"));
    NamedWidgets::setText(m_kindLabel, QStringLiteral("Ausbildungsberuf"));
    NamedWidgets::setText(m_placeLabel, QStringLiteral("Ausbildungsstelle"));
    // The label becomes visible only when its frame is shown too, which showApprenticeships()
    // does.
    m_completionLabel->show();
}

// ---------------------------------------------------------------------------------------------
// Further training.

FurtherTrainingPage::FurtherTrainingPage(QWidget &window, AppContext &ctx, QObject &pointerWatch)
    : SlotStepPage(window, s(u"AssiWeiterbildung"), ctx, pointerWatch, Slot::FurtherTraining)
{
    Rows b(*this, this);
    // One flag pattern is enough here, as the page holds a single kind of entry. The 10 is
    // repeated in filled() and keyReleased().
    b.widget(makeBar(s(u"Coolbarweiterbildung"), 10, s(u"FlagWeiterbildung#")));
    m_course = b.box(s(u"Label_193"), s(u"Bezeichnung der Weiterbildung:"), s(u"WeiterbildungBox"));
    m_from = b.box(s(u"Label_12"), s(u"von:"), s(u"WeiterbildungVonBox"));
    m_until = b.box(s(u"Label_13"), s(u"bis:"), s(u"WeiterbildungBisBox"));
    m_next = b.button(s(u"ButtonWeiterbildungWeiter"), s(u"Zur nächsten Weiterbildung"));
    m_next->hide();
    m_orderHint = b.note(s(u"HinweisChronologischWeiterbildungLabel"), s(u"Bitte chronologisch eingeben --> Die älteste Weiterbildung zuerst!"));
    // Kept in a member, unlike the note after it, because applyPupilLayout() replaces its text.
    m_kindNote = b.note(s(u"Label13_26"), s(u"Bitte nur zeitlich relevante und definierbare Kurse und Seminare eingeben (z.B. bei der "
                                            u"Volkshochschule oder IHK u.s.w.). "));
    b.note(s(u"Label13_1"), s(u"Allgemeine Kenntnisse können zusätzlich beim Anschreiben eingegeben werden!"));
    b.finish();
    connect(m_next, &QPushButton::clicked, this, [this] { nextSlot(m_next); });
}

void FurtherTrainingPage::applyPupilLayout() const
{
    NamedWidgets::setText(m_kindNote, QStringLiteral("Damit sind schulbegleitende Kurse und Seminare gemeint (z.B. Volkshochschule)"));
}

void FurtherTrainingPage::changed(QLineEdit *box)
{
    if (box == m_course)
        SlotPages::recomputeFlags(record(), Family::FurtherTraining);
}

// Any change of the end date counts, typed or filled in, even one that empties it.
void FurtherTrainingPage::filled(QLineEdit *box)
{
    if (box != m_until)
        return;
    m_orderHint->hide();
    if (currentSlot() != 10)
        m_next->show();
}

void FurtherTrainingPage::keyReleased(QLineEdit *box)
{
    const int n = currentSlot();
    if (box == m_course && n < 10)
        colourSlot(n, SlotPages::filledForBar(record(), Family::FurtherTraining, n));
}

// Waits until the box is left, so a name that is empty for a moment while being retyped does not
// set the rule off.
void FurtherTrainingPage::focusOut(QLineEdit *box)
{
    if (box == m_course)
        SlotPages::blankRule(record(), Family::FurtherTraining);
}

// The anchor is the same for all entries, so the entry number is not needed.
void FurtherTrainingPage::slotShown(int)
{
    Q_EMIT answered(QStringLiteral("L6910"));
}

} // namespace kd
