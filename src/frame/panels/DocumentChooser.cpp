/*
 * Describes and runs a small window that asks which of four documents to fill in and passes the
 * choice on by pressing entries of the main window. profiDesign supplies the controls and the
 * factory that creates the chooser for its window. load adapts the window to the language and the
 * pupil mode, activate enables the output entries for which the record holds enough data, and
 * pressed routes clicks by control name. A document choice or a successful start of the guided
 * entry ends by unloading this window.
 */
#include "frame/panels/DocumentChooser.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "frame/windows/FrameWindowDesigns.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"

namespace kd {

FrameWindowDesign profiDesign()
{
    FrameWindowDesign d;
    d.name = DocumentChooser::name();
    d.caption = QStringLiteral("Dateneingabe");
    d.width = 5670;
    d.height = 3300;
    using K = ControlKind;
    const QString frame = QStringLiteral("NeuFrame");
    const QString panel = QStringLiteral("Picture1");
    // The third field names the parent, and a parent stands before its children. The document
    // buttons must keep the form Neu1Label to Neu4Label, since pressed() takes the document number
    // from the digit.
    d.controls = {
        // First, so that the frame lies over it: it only takes the focus.
        {QStringLiteral("Blindbutton"), K::Button, {}, 3960, 960, 252, 252, true, QStringLiteral("Command1")},
        {frame, K::Picture, {}, 240, 360, 4092, 2772, true, QStringLiteral("Welche Daten möchten Sie eingeben? ")},
        {panel, K::Picture, frame, 120, 360, 3732, 2292},
        {QStringLiteral("Neu1Label"), K::Button, panel, 480, 120, 3010, 250, true, QStringLiteral("Lebenslauf")},
        {QStringLiteral("Neu2Label"), K::Button, panel, 480, 480, 3010, 250, true, QStringLiteral("Anschreiben")},
        {QStringLiteral("Neu3Label"), K::Button, panel, 480, 840, 3010, 250, true, QStringLiteral("Dritte Seite")},
        {QStringLiteral("Neu4Label"), K::Button, panel, 480, 1200, 3010, 250, true, QStringLiteral("Deckblatt")},
        {QStringLiteral("Command2"), K::Button, panel, 480, 1800, 3010, 370, true,
         QStringLiteral("Assistent für Dateneingabe")},
        {QStringLiteral("Command3"), K::Button, {}, 4440, 2880, 1092, 252, true, QStringLiteral("Abbrechen")},
        {QStringLiteral("Frame1"), K::Picture, {}, 720, 3720, 4092, 852, true,
         QStringLiteral("Komplette Eingabe durch den Assistenten: ")},
        {QStringLiteral("Command1"), K::Button, QStringLiteral("Frame1"), 840, 360, 2412, 252, true,
         QStringLiteral("Start Assistent")},
    };
    d.logic = [](AppContext &ctx, ManagedWindow &self) { return std::make_unique<DocumentChooser>(ctx, self); };
    return d;
}

// Decides which documents have enough data to be put out. The CV needs Schule1, Geburtsdatum and
// NName together, the cover page one of its two marks, and the third page any one of seven fields,
// so a filled Sprache1 alone is enough.
DocumentChooser::OutputEntries DocumentChooser::outputEntries(const Bewerbungsdaten &r)
{
    OutputEntries e;
    e.lebenslauf = !r.Schule1.isEmpty() && !r.Geburtsdatum.isEmpty() && !r.NName.isEmpty();
    e.anschreiben = !r.Firmenname.isEmpty();
    e.deckblatt = r.DeckLebenslauf == u"j" || r.DeckAnschreiben == u"j";
    for (const QString *field : {&r.Fachwissen1, &r.EDVKenntnisse1, &r.Sprache1, &r.Staerke1, &r.Aufgabenbereich1,
                                 &r.Funktion1, &r.Branche1}) {
        if (!field->isEmpty())
            e.dritteSeite = true;
    }
    return e;
}

void DocumentChooser::load()
{
    m_ctx.state.language.SpracheEinstellenSub();
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::profiLaden());
    // The pupil version offers no third page, so Neu4Label moves up from 1200 to the place of
    // Neu3Label at 840. It keeps its name and therefore still selects document 3.
    if (m_ctx.state.SchuelerversionFlag == 1) {
        setVisible(QStringLiteral("Neu3Label"), false);
        set(QStringLiteral("Neu4Label"), ControlProperty::Top, 840);
    }
}

// Reads the record again at each activation, so data entered in the meantime counts. An entry
// enabled once stays so here even after its fields are emptied.
void DocumentChooser::activate()
{
    const MainWindow main(m_ctx.windows);
    const OutputEntries e = outputEntries(m_ctx.state.record);
    // Entries are only ever enabled here, never disabled.
    const std::pair<bool, const char16_t *> entries[] = {
        {e.lebenslauf, u"AusgabeLebenslaufButton"},
        {e.anschreiben, u"AusgabeAnschreibenButton"},
        {e.deckblatt, u"AusgabeDeckblattButton"},
        {e.dritteSeite, u"AusgabeDritteSeiteButton"},
    };
    for (const auto &[enable, entry] : entries) {
        if (enable)
            main.set(QString::fromUtf16(entry), ControlProperty::Enabled, true);
    }
}

// Documents count from 0, matching AssistentStatus_0 to AssistentStatus_3. Document 1 needs just
// the press of its entry; the others also bring up AssistentPicture_0.
void DocumentChooser::chooseDocument(int document)
{
    AppContext &ctx = m_ctx;
    const MainWindow main(ctx.windows);
    const QString entry = QStringLiteral("AssistentStatus_%1").arg(document);
    main.press(entry);
    if (document == 0) {
        main.press(QStringLiteral("AssistentStatusLeben_0"));
        main.setVisible(QStringLiteral("AssistentPicture_0"), true);
        // The second press makes the document entry the last one pressed, after its step 0.
        main.press(entry);
    } else if (document >= 2) {
        main.setVisible(QStringLiteral("AssistentPicture_0"), true);
    }
    // Kept last, because it unloads the window this object serves; no member is used after it.
    ctx.windows.unload(name());
}

// The flags and the kind list are set before the wizard is loaded, so they are in place while it
// loads. If load() gives no window, those changes remain and the chooser stays open.
void DocumentChooser::guidedMode()
{
    AppContext &ctx = m_ctx;
    ProgramState &s = ctx.state;
    const MainWindow main(ctx.windows);
    s.wizards.AssistentModusFlag = -1;
    main.setVisible(QStringLiteral("BerufsartBox"), true);
    // In pupil mode the pupils' list takes the place of the general one, which was shown just
    // above.
    if (s.SchuelerversionFlag == 1) {
        main.setVisible(QStringLiteral("BerufsartBox"), false);
        main.setVisible(QStringLiteral("BerufsartSchuelerBox"), true);
    }
    s.DatensatzBereitFlag = 1;
    ManagedWindow *wizard = ctx.windows.load(WindowNames::Leben_Assi);
    if (!wizard)
        return;
    wizard->showWindow();
    wizard->setControlProperty(QStringLiteral("AssiWillkommenPicture"), ControlProperty::Visible, true);
    wizard->setControlProperty(QStringLiteral("Label_26"), ControlProperty::Visible, false);
    main.setVisible(QStringLiteral("AssistentPicture_0"), true);
    wizard->setControlProperty(QStringLiteral("ChronologieLabel"), ControlProperty::Visible, false);
    ctx.windows.unload(name());
}

// The size test pins the name to Neu, one character and Label, 9 in all; Neu3Label gives the digit
// 3 and so document 2. A name that fits no branch, such as Blindbutton, does nothing.
void DocumentChooser::pressed(const QString &control)
{
    AppContext &ctx = m_ctx;
    const MainWindow main(ctx.windows);
    if (control.startsWith(u"Neu") && control.endsWith(u"Label") && control.size() == 9) {
        chooseDocument(control.at(3).digitValue() - 1);
    } else if (control == u"Command2") {
        guidedMode();
    } else if (control == u"Command1") {
        main.setVisible(QStringLiteral("Textausgabe"), false);
        main.setVisible(QStringLiteral("AssistentPicture_0"), true);
        ManagedWindow *wizard = ctx.windows.find(WindowNames::Leben_Assi);
        // A wizard that is already visible is left as it is; a missing or hidden one is loaded and
        // shown. Unlike guidedMode, this path keeps the chooser open.
        if (!wizard || !wizard->isWindowVisible()) {
            if ((wizard = ctx.windows.load(WindowNames::Leben_Assi)))
                wizard->showWindow();
        }
    } else if (control == u"Command3") {
        ctx.windows.unload(name());
    }
}

} // namespace kd
