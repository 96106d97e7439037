/*
 * Couples a row of buttons in the main window with the career frames of the letter wizard and
 * colours each button by the ratings in the record. One table ties together a category's button,
 * wizard frame, wizard button and record flags, and clicks and ratings look it up by button key. A
 * click clears the wizard's frames, shows the fitting one and presses the wizard's own button, so
 * it has no effect unless the wizard is loaded. The class keeps no state of its own and reads the
 * record and the controls afresh on each call.
 */
#include "frame/panels/CareerBar.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "frame/panels/StatusSwitch.h"

#include <QColor>

namespace kd {

namespace {

// The flags are member pointers, so one loop can read a different record field for each row. A
// null cvFlag sends clicked() into the job description branch, and a null ratingFlag makes rated()
// look at texts instead.
struct Row
{
    const char16_t *key;
    const char16_t *frame;
    const char16_t *wizardKey;
    qint16 Bewerbungsdaten::*cvFlag; // null: no CV family
    qint16 Bewerbungsdaten::*ratingFlag;
};

// key names the button in the main window, wizardKey the one in the wizard. They differ for the
// job description and the internship, so one cannot replace the other.
const Row kRows[] = {
    {u"btnAusbildung", u"AusbildungFrame", u"btnAusbildung", &Bewerbungsdaten::Flagausbildung1,
     &Bewerbungsdaten::FlagWerdegangAusbildung},
    {u"btnStudium", u"StudiumFrame", u"btnStudium", &Bewerbungsdaten::Flagstudium1, &Bewerbungsdaten::FlagWerdegangStudium},
    {u"btnStellen", u"StellenFrame", u"btnStellen", &Bewerbungsdaten::FlagStelle1, &Bewerbungsdaten::FlagWerdegangTaetigkeit},
    {u"btnStellenbeschreibung", u"StellenBeschreibungFrame", u"btnBeschreibung", nullptr, nullptr},
    {u"btnPraktikum", u"BerufspraktikumFrame", u"btnBerufspraktikum", &Bewerbungsdaten::FlagBerufsPraktikum1,
     &Bewerbungsdaten::FlagWerdegangBerufspraktikum},
    {u"btnWeiterbildung", u"WeiterbildungFrame", u"btnWeiterbildung", &Bewerbungsdaten::FlagWeiterbildung1,
     &Bewerbungsdaten::FlagWerdegangWeiterbildung},
};

const QString kSchreiben = WindowNames::Schreiben_Assi;

// BeschreibungKeinFrame has no row of its own, being the alternative to StellenBeschreibungFrame.
// It is appended so that hiding this list clears it as well.
QStringList frames()
{
    QStringList list;
    for (const Row &row : kRows)
        list << QString::fromUtf16(row.frame);
    list << QStringLiteral("BeschreibungKeinFrame");
    return list;
}

// Accepts a null window; letterEntryReleased relies on that, as it passes on the result of find()
// unchecked.
void show(ManagedWindow *w, const QString &control, bool visible)
{
    if (w)
        w->setControlProperty(control, ControlProperty::Visible, visible);
}

} // namespace

QStringList CareerBar::keys()
{
    QStringList list;
    for (const Row &row : kRows)
        list << QString::fromUtf16(row.key);
    return list;
}

// The job description has no flag and counts as rated once Bereich, Gebiet or Aufgabe holds text.
// A key outside the table gives false.
bool CareerBar::rated(const Bewerbungsdaten &r, const QString &key)
{
    for (const Row &row : kRows) {
        if (key != QStringView(row.key))
            continue;
        if (!row.ratingFlag)
            return !r.Bereich.isEmpty() || !r.Gebiet.isEmpty() || !r.Aufgabe.isEmpty();
        return r.*(row.ratingFlag) == 1;
    }
    return false;
}

// Slots count from 1 and a later match overwrites an earlier one: with slots 2 and 5 both rated
// and filled the result is 5, and a rated slot 7 whose flag is 0 does not change that.
int CareerBar::describedJob(const Bewerbungsdaten &r)
{
    const QString *ratings[] = {&r.WerdegangTaetigkeit1, &r.WerdegangTaetigkeit2, &r.WerdegangTaetigkeit3,
                                &r.WerdegangTaetigkeit4, &r.WerdegangTaetigkeit5, &r.WerdegangTaetigkeit6,
                                &r.WerdegangTaetigkeit7, &r.WerdegangTaetigkeit8, &r.WerdegangTaetigkeit9,
                                &r.WerdegangTaetigkeit10};
    const qint16 flags[] = {r.FlagStelle1, r.FlagStelle2, r.FlagStelle3, r.FlagStelle4, r.FlagStelle5,
                            r.FlagStelle6, r.FlagStelle7, r.FlagStelle8, r.FlagStelle9, r.FlagStelle10};
    int last = 0;
    for (int n = 0; n < 10; ++n) {
        if (*ratings[n] == u"j" && flags[n] == 1)
            last = n + 1;
    }
    return last;
}

void CareerBar::clicked(const QString &key)
{
    ManagedWindow *w = m_ctx.windows.find(kSchreiben);
    if (!w)
        return;
    show(w, QStringLiteral("FehlendeLLEingabenLabel"), false);
    for (const QString &frame : frames())
        show(w, frame, false);
    const Bewerbungsdaten &r = m_ctx.state.record;
    for (const Row &row : kRows) {
        if (key != QStringView(row.key))
            continue;
        const QString frame = QString::fromUtf16(row.frame);
        if (!row.cvFlag) {
            const QString titles[] = {r.Taetigkeit1, r.Taetigkeit2, r.Taetigkeit3, r.Taetigkeit4, r.Taetigkeit5,
                                      r.Taetigkeit6, r.Taetigkeit7, r.Taetigkeit8, r.Taetigkeit9, r.Taetigkeit10};
            const int job = describedJob(r);
            // The job number counts from 1, so job 5 takes titles[4]. A 0 would index before the
            // array and therefore goes to the other frame.
            if (job > 0) {
                w->setControlProperty(frame, ControlProperty::Text,
                                      QString(QStringLiteral("Tätigkeitsbeschreibung für ''") + titles[job - 1] + QStringLiteral("'':")));
                show(w, frame, true);
                show(w, QStringLiteral("BeschreibungKeinFrame"), false);
            } else {
                show(w, frame, false);
                show(w, QStringLiteral("BeschreibungKeinFrame"), true);
            }
        } else {
            show(w, frame, true);
            // The hint comes on top of the frame, which is shown either way; for btnStellen it
            // depends on FlagStelle1, the first slot, alone.
            if (r.*(row.cvFlag) == 0)
                show(w, QStringLiteral("FehlendeLLEingabenLabel"), true);
        }
        w->pressControl(QString::fromUtf16(row.wizardKey));
        return;
    }
}

void CareerBar::letterEntryHovered(int index)
{
    const MainWindow m(m_ctx.windows);
    const QString entry3 = QStringLiteral("AssistentStatusSchreiben_3");
    if (index == 3) {
        m.set(entry3, ControlProperty::Text, QStringLiteral("      Werdegang >>>"));
        m.setVisible(QStringLiteral("WerdegangCoolbar"), true);
        return;
    }
    // A chosen step 3 keeps its bar while the pointer passes over other steps. Otherwise the bar
    // closes and its buttons are released, so that it does not reopen with an old one pressed.
    if (m.get(entry3, ControlProperty::Value).toBool())
        return;
    m.set(entry3, ControlProperty::Text, QStringLiteral("   Werdegang"));
    m.setVisible(QStringLiteral("WerdegangCoolbar"), false);
    for (const QString &key : keys())
        m.set(key, ControlProperty::Value, false);
}

void CareerBar::barHovered(StatusSwitch &panel)
{
    panel.choose(PanelArray::Schreiben, 3);
}

// Step 3 starts on the first category, so the frame and the pressed button must belong to the same
// table row. The button is set even when the wizard is not loaded.
void CareerBar::letterEntryReleased(int index)
{
    ManagedWindow *w = m_ctx.windows.find(kSchreiben);
    for (const QString &frame : frames())
        show(w, frame, false);
    if (index != 3)
        return;
    show(w, QStringLiteral("AusbildungFrame"), true);
    MainWindow(m_ctx.windows).set(QStringLiteral("btnAusbildung"), ControlProperty::Value, true);
}

void CareerBar::refreshPictures()
{
    const MainWindow m(m_ctx.windows);
    // The rated picture is a light green face, the unrated one the plain button face.
    for (const QString &key : keys()) {
        // Both branches are wrapped in QVariant because a conditional expression needs one common
        // type for the QColor and the colour name.
        const QVariant face = rated(m_ctx.state.record, key) ? QVariant(QColor(0xC0, 0xE8, 0xC0)) : QVariant(QStringLiteral("ButtonFace"));
        m.set(key, ControlProperty::BackColor, face);
    }
}

} // namespace kd
