/*
 * Switches the main window between the full application and the pupil version when a kind of
 * application is picked. BerufsartBoxSub is the hub: it reads the list index, turns a pupil kind
 * away when the record holds data that kind cannot carry, sets SchuelerversionFlag and
 * PraktikumFlag, and then has menus and step lists rebuilt to match. SchuelerversionFlag decides
 * which of the two layouts is applied. The kind itself lives in the record as BerufsArt, and the
 * list box is set back from it at the end, so a refused choice falls back to the stored kind.
 */
#include "frame/panels/ApplicationKind.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "frame/panels/DoneMarks.h"
#include "session/MainWindow.h"
#include "frame/panels/PanelHooks.h"
#include "frame/panels/PanelLayout.h"
#include "frame/panels/StatusPanelTables.h"
#include "frame/panels/StatusSwitch.h"

namespace kd {

using namespace StatusPanelTables;

namespace {

const QString kBerufsartBox = QStringLiteral("BerufsartBox");

// The mark sits 40 units below the top of its entry, so an entry placed at 1320 gets its mark at
// 1360. Moving one without the other would break the pair.
void placeEntry(const MainWindow &m, PanelArray array, int index, int top)
{
    m.set(entryName(array, index), ControlProperty::Top, top);
    m.set(markName(array, index), ControlProperty::Top, top + 40);
}

void showEntry(const MainWindow &m, PanelArray array, int index, bool visible)
{
    m.setVisible(entryName(array, index), visible);
    m.setVisible(markName(array, index), visible);
}

void enableEntry(const MainWindow &m, PanelArray array, int index, bool enabled)
{
    m.set(entryName(array, index), ControlProperty::Enabled, enabled);
    m.set(markName(array, index), ControlProperty::Enabled, enabled);
}

} // namespace

// Tells from the record's flags whether a switch to a pupil kind has to be turned down. A training
// slot counts only while the internship flag of the same slot is 0: Flagausbildung1 = 1 with
// FlagPraktikum1 = 1 passes, with FlagPraktikum1 = 0 it refuses. A job, a study, FlagEigenschaften
// or FlagGrund refuses by itself.
bool ApplicationKind::refusesPupilKind(const Bewerbungsdaten &r)
{
    return (r.Flagausbildung1 == 1 && r.FlagPraktikum1 == 0) || (r.FlagAusbildung2 == 1 && r.FlagPraktikum2 == 0)
        || r.FlagStelle1 == 1 || r.FlagStelle2 == 1 || r.Flagstudium1 == 1 || r.Flagstudium2 == 1
        || r.FlagEigenschaften == 1 || r.FlagGrund == 1;
}

// Undoes pupilMenus by showing the eight controls hidden there, two of them only when
// Windows9xFlag is 0 and the third-page output button only without English captions. A control
// added to one of the two methods needs its counterpart in the other, or it keeps the state of the
// previous mode.
void ApplicationKind::normalMenus()
{
    const MainWindow m(m_ctx.windows);
    const ProgramState &s = m_ctx.state;
    const bool english = s.language.englishCaptions();
    // Without the design's leading blanks, as the panel shows its captions: in line with the others.
    m.set(entryName(PanelArray::Leben, 4), ControlProperty::Text, QStringLiteral("Ausbildung"));
    for (const char16_t *name : {u"MenueKostenFinanzamt", u"MenueKostenArbeitsagentur", u"AssistentStatus_2",
                                 u"MenueEingabeDritteSeite", u"MenueAusgabeDritteSeite"})
        m.setVisible(QString::fromUtf16(name), true);
    if (s.systemKind.Windows9xFlag == 0) {
        m.setVisible(QStringLiteral("EingabeDritteSeiteMausMenue"), true);
        m.setVisible(QStringLiteral("AusgabeDritteSeiteMausMenue"), true);
    }
    if (!english)
        m.setVisible(QStringLiteral("AusgabeDritteSeiteButton"), true);
    // With English captions the third-page button is not shown here, so these two sit 360 higher,
    // at 1200 and 1560 instead of 1560 and 1920. pupilMenus uses the higher pair too, because it
    // hides that button.
    m.set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Top, english ? 1200 : 1560);
    m.set(QStringLiteral("AusgabeAdresseButton"), ControlProperty::Top, english ? 1560 : 1920);
    m.set(QStringLiteral("Textausgabe"), ControlProperty::Height, 2410);
    // The third-page entry is back: the entries under it move down rather than lie over it.
    PanelLayout::stackDocuments(m);
}

// CV step 4 serves both modes: here it is captioned for internships, and pupilLayout fills its
// mark from them. The third-page controls are hidden whatever the language or Windows9xFlag.
void ApplicationKind::pupilMenus()
{
    const MainWindow m(m_ctx.windows);
    m.set(entryName(PanelArray::Leben, 4), ControlProperty::Text, QStringLiteral("Praktikum"));
    for (const char16_t *name : {u"MenueKostenFinanzamt", u"MenueKostenArbeitsagentur", u"AssistentStatus_2",
                                 u"MenueEingabeDritteSeite", u"EingabeDritteSeiteMausMenue",
                                 u"AusgabeDritteSeiteButton", u"MenueAusgabeDritteSeite",
                                 u"AusgabeDritteSeiteMausMenue"})
        m.setVisible(QString::fromUtf16(name), false);
    m.set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Top, 1200);
    m.set(QStringLiteral("AusgabeAdresseButton"), ControlProperty::Top, 1560);
    m.set(QStringLiteral("Textausgabe"), ControlProperty::Height, 2000);
    PanelLayout::stackDocuments(m);
}

// Brings back the steps pupilLayout hides and sets the places it changed. CV step 5 is missing
// from the table because pupilLayout hides it without moving it; the table leaves the gap between
// 1320 and 1800 for it.
void ApplicationKind::normalLayout()
{
    const MainWindow m(m_ctx.windows);
    for (int i : {3, 5, 7, 8, 9})
        showEntry(m, PanelArray::Leben, i, true);
    const int cvTops[][2] = {{4, 1320}, {6, 1800}, {7, 2040}, {8, 2280}, {9, 2520}};
    for (const auto &place : cvTops)
        placeEntry(m, PanelArray::Leben, place[0], place[1]);
    m.set(subPanelName(PanelArray::Leben), ControlProperty::Height, 2820);
    // Without a value from serviceAnswered the mark keeps what it shows instead of being cleared.
    if (const std::optional<bool> service = DoneMarks::serviceAnswered(m_ctx.state.record))
        m.set(markName(PanelArray::Leben, 8), ControlProperty::Value, *service);
    for (int i : {3, 6, 7, 8, 9})
        showEntry(m, PanelArray::Schreiben, i, true);
    m.set(subPanelName(PanelArray::Schreiben), ControlProperty::Height, 2850);
    placeEntry(m, PanelArray::Schreiben, 4, 1320);
    placeEntry(m, PanelArray::Schreiben, 5, 1560);
    // The shown entries stacked from these places, so that none lies over another.
    PanelLayout::LinkesMenueFormatierenSub(m, m_ctx.state);
}

void ApplicationKind::pupilLayout()
{
    const MainWindow m(m_ctx.windows);
    const Bewerbungsdaten &r = m_ctx.state.record;
    // The chosen CV step may be one of those hidden below, so the panel first goes back to step 0,
    // which neither layout hides.
    if (m_ctx.state.LebenAssiOffenFlag() == 1) {
        m_panel.unchooseAll(PanelArray::Leben);
        m_panel.choose(PanelArray::Leben, 0);
    }
    m.set(markName(PanelArray::Leben, 4), ControlProperty::Value, DoneMarks::pupilInternships(r));
    m.set(markName(PanelArray::Leben, 9), ControlProperty::Value, DoneMarks::anyHobby(r));
    for (int i : {3, 5, 7, 8})
        showEntry(m, PanelArray::Leben, i, false);
    // The remaining steps close up over the hidden ones: 4 moves from 1320 to 1080, 6 from 1800 to
    // 1320 and 9 from 2520 to 1560. The panel height shrinks with them, from 2820 to 2100.
    const int cvTops[][2] = {{4, 1080}, {6, 1320}, {9, 1560}};
    for (const auto &place : cvTops)
        placeEntry(m, PanelArray::Leben, place[0], place[1]);
    m.set(subPanelName(PanelArray::Leben), ControlProperty::Height, 2100);
    for (int i : {3, 6, 7, 8, 9})
        showEntry(m, PanelArray::Schreiben, i, false);
    placeEntry(m, PanelArray::Schreiben, 4, 1080);
    placeEntry(m, PanelArray::Schreiben, 5, 1320);
    m.set(subPanelName(PanelArray::Schreiben), ControlProperty::Height, 1650);
}

void ApplicationKind::resetJobPanel()
{
    const MainWindow m(m_ctx.windows);
    m.setVisible(QStringLiteral("WeitereVorherigeStellenButton_0"), false);
    m.JobboerseAktualisierungSub();
}

// An index outside 0 to 6 stores no kind. Picking 5 in normal mode while Flagstudium1 is 1 and
// BerufsArt is 0 shows the message, leaves BerufsArt alone and puts the box back to 0.
void ApplicationKind::BerufsartBoxSub()
{
    ProgramState &s = m_ctx.state;
    Bewerbungsdaten &r = s.record;
    const MainWindow m(m_ctx.windows);
    const int k = m.get(kBerufsartBox, ControlProperty::ListIndex).toInt();
    const bool pupilKind = k == Ausbildungsstelle || k == PraktikumSchueler;
    if (k == Separator) {
        Prompt prompt;
        prompt.text = QStringLiteral("Bitte wählen Sie einen Berufstyp.");
        m_ctx.asker.ask(prompt);
        // The separator is no kind: the application keeps its kind and its mode.
        m.set(kBerufsartBox, ControlProperty::ListIndex, int(r.BerufsArt));
        return;
    }
    if (!pupilKind) {
        s.SchuelerversionFlag = 0;
        s.PraktikumFlag = 0;
    }
    // Also runs for a pupil kind picked in normal mode, since the flag is raised further down.
    // pupilMenus then replaces these menus; after a refusal they stay.
    if (s.SchuelerversionFlag == 0)
        normalMenus();

    bool closeCvWizard = false;
    {
        // Has to be worked out before SchuelerversionFlag is raised below. It marks a step out of
        // normal mode into a pupil kind with an internship on record; once the flag is 1, that
        // could not be told from a change between the two pupil kinds.
        closeCvWizard = s.SchuelerversionFlag == 0 && (r.FlagPraktikum1 == 1 || r.FlagPraktikum2 == 1) && pupilKind;
        bool refused = false;
        if (pupilKind) {
            if (refusesPupilKind(r)) {
                Prompt prompt;
                prompt.title = k == Ausbildungsstelle ? QStringLiteral("Umwandlung in die Schülerversion fehlgeschlagen!")
                                                      : QStringLiteral("Umwandlung in die Bewerbung als Praktikant fehlgeschlagen!");
                prompt.text = QStringLiteral(
                    "Diese Daten wurden für eine höherwertige Bewerbung eingegeben und sind nicht für die TOVEK-Version "
                    "zulässig! Bitte starten Sie gegebenenfalls eine neue Bewerbung und wählen Sie dann den Berufstyp "
                    "'TOVEK'!\r\n\r\nEs wird wieder die vorherige Berufsart eingestellt.");
                prompt.icon = Prompt::Icon::Exclamation;
                m_ctx.asker.ask(prompt);
                refused = true;
            } else {
                s.SchuelerversionFlag = 1;
                s.PraktikumFlag = k == PraktikumSchueler ? 1 : 0;
                pupilMenus();
            }
        }
        if (!refused && k >= 0 && k <= PraktikumSchueler) {
            r.BerufsArt = qint16(k);
            // Lifts the locks that BerufsartSchuelerBoxSub puts on CV steps 3 and 5 and on the
            // marks of letter steps 6 and 8, which would otherwise outlast the change of kind.
            for (int i : {3, 4, 5})
                enableEntry(m, PanelArray::Leben, i, true);
            for (int i : {2, 6, 8})
                enableEntry(m, PanelArray::Schreiben, i, true);
            if (s.SchuelerversionFlag != 1)
                normalLayout();
            else
                pupilLayout();
        }
    }

    m.set(kBerufsartBox, ControlProperty::ListIndex, int(r.BerufsArt));
    if (closeCvWizard)
        m_ctx.windows.unload(WindowNames::Leben_Assi);
    resetJobPanel();
}

// Changes between the two pupil kinds without touching SchuelerversionFlag, the menus or the step
// places. An entry other than 0 or 1 keeps the kind, yet the locks and the job panel reset still
// follow.
void ApplicationKind::BerufsartSchuelerBoxSub()
{
    ProgramState &s = m_ctx.state;
    const MainWindow m(m_ctx.windows);
    const QString box = QStringLiteral("BerufsartSchuelerBox");
    const int entry = m.get(box, ControlProperty::ListIndex).toInt();
    if (entry == 0) {
        s.record.BerufsArt = Ausbildungsstelle;
        s.PraktikumFlag = 0;
    } else if (entry == 1) {
        s.record.BerufsArt = PraktikumSchueler;
        s.PraktikumFlag = 1;
    }
    enableEntry(m, PanelArray::Leben, 3, false);
    enableEntry(m, PanelArray::Leben, 5, false);
    // For these letter steps just the mark is locked; the entry itself keeps its state.
    m.set(markName(PanelArray::Schreiben, 6), ControlProperty::Enabled, false);
    m.set(markName(PanelArray::Schreiben, 8), ControlProperty::Enabled, false);
    resetJobPanel();
}

// Sectors 0 to 5 are accepted. Another index, such as -1, leaves both the record and the preview
// alone.
void ApplicationKind::berufsSegmentChosen(int index)
{
    if (index < 0 || index > 5)
        return;
    m_ctx.state.record.BerufsSegment = qint16(index);
    m_panel.hooks().letterPreview(QString(), QStringLiteral("Stellenangebot:"));
}

// The record is the source here, so the box returns to the stored sector.
void ApplicationKind::berufsSegmentEdited()
{
    MainWindow(m_ctx.windows).set(QStringLiteral("BerufsSegmentBox"), ControlProperty::ListIndex,
                                  int(m_ctx.state.record.BerufsSegment));
}

} // namespace kd
