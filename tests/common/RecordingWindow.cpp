#include "RecordingWindow.h"

#include "PlainFrameWindow.h"

#include "session/MainWindow.h"

#include "frame/main/MenuCommands.h"
#include "frame/panels/StatusPanelTables.h"
#include "frame/files/FileWindows.h"
#include "frame/startup/ProgramStart.h"
#include "frame/ending/VantorClose.h"
#include "session/WindowNames.h"
#include "session/UnloadLists.h"

namespace kd::test {

namespace {

QStringList names(const QList<ControlDescription> &controls)
{
    QStringList list;
    for (const ControlDescription &c : controls)
        list << c.name;
    return list;
}

} // namespace

RecordingWindow::RecordingWindow(AppContext &ctx, WindowLog &log, const QString &name, const QString &caption,
                                 const QList<ControlDescription> &controls)
    : PlainWindow(name, caption, names(controls))
    , m_ctx(ctx)
    , m_log(log)
{
    for (const ControlDescription &c : controls) {
        if (!c.visible)
            PlainWindow::setControlProperty(c.name, ControlProperty::Visible, false);
    }
    m_log.loads << name;
}

RecordingWindow::RecordingWindow(AppContext &ctx, WindowLog &log, const WindowDescription &desc)
    : RecordingWindow(ctx, log, desc.name, desc.caption, desc.controls)
{
    m_closing = desc.closing;
    if (desc.load)
        desc.load(ctx, *this);
}

void RecordingWindow::closing()
{
    m_log.unloads << windowName();
    if (m_closing)
        m_closing(m_ctx);
}

void RecordingWindow::pressed(const QString &control)
{
    m_log.presses << windowName() + u'.' + control;
}

RecordingCvWizard::RecordingCvWizard(AppContext &ctx, WindowLog &log)
    : RecordingWindow(ctx, log, QStringLiteral("Leben_Assi"), QStringLiteral("Dateneingabe Lebenslauf"),
                      parseControls(u"Picture:AssiWillkommenPicture- Picture:TXTInfo- Label:Label_26 "
                                    u"Picture:ChronologieLabel- Button:weiter Button:Zurueck TextBox:VornameBox "
                                    u"Label:KopfzeileLinksLabel TextBox:GeburtsdatumBox TextBox:SchuleBox TextBox:Uni1Box "
                                    u"TextBox:AusbildungBezeichnungBox TextBox:StelleBox TextBox:WeiterbildungBox "
                                    u"TextBox:FreizeitBox_1 Option:WehrdienstOption Option:ErsatzdienstOption "
                                    u"Option:KeinWehrErsatzOption"))
{
    ProgramState &s = ctx.state;
    s.app.file.DatenGeaendertFlag = -1;
    s.app.handOver.LebenslaufDatenGeaendertFlag = -1;
    ctx.windows.unload(UnloadLists::lebenAssiLaden());
    m_closing = [](AppContext &c) {
        c.windows.unload(WindowNames::DruckenLeben);
    };
}

void RecordingCvWizard::showStep(int step)
{
    m_log.calls << QStringLiteral("Leben_Assi.showStep(%1)").arg(step);
}

RecordingVantor::RecordingVantor(AppContext &ctx, WindowLog &log)
    : RecordingWindow(ctx, log, WindowNames::Vantor, QStringLiteral("KARVOLINDEXAMORA"),
                      vantorControls() + MenuCommands::controls() + StatusPanelTables::panelControls())
{
}

const WindowDescription &outputWindowDescription()
{
    static const WindowDescription desc = [] {
        WindowDescription d;
        d.name = QStringLiteral("TextausgabeForm");
        d.caption = QStringLiteral("Textausgabe");
        d.controls = parseControls(u"Progress:ProgressBar1 Editor:Toc1 Button:SpeichernButton "
                                   u"Option:FarbeOptionGrau Option:OptionMitSchattierung");
        d.load = [](AppContext &ctx, ManagedWindow &) {
            MainWindow(ctx.windows).setVisible(QStringLiteral("PictureWarten"), false);
        };
        d.closing = [](AppContext &ctx) {
            ApplicationState &a = ctx.state.app;
            const QString generator = a.handOver.AusgabeLebenslaufAktiv ? QStringLiteral("DruckenLeben")
                : a.handOver.AusgabeAnschreibenAktiv                     ? QStringLiteral("DruckenSchreiben")
                : a.handOver.AusgabeDritteSeiteAktiv                     ? QStringLiteral("DruckenDritteSeite")
                : a.handOver.AusgabeDeckblattAktiv                       ? QStringLiteral("DruckenDeck")
                                                                : QString();
            a.handOver.AusgabeLebenslaufAktiv = a.handOver.AusgabeAnschreibenAktiv = a.handOver.AusgabeDritteSeiteAktiv = a.handOver.AusgabeDeckblattAktiv = 0;
            if (!generator.isEmpty())
                ctx.windows.unload(generator);
            const MainWindow main(ctx.windows);
            if (!ctx.state.language.englishCaptions())
                main.setVisible(QStringLiteral("BarRechtsPicture"), true);
            main.setVisible(QStringLiteral("PictureWarten"), false);
        };
        return d;
    }();
    return desc;
}

// The letter wizard for the flow tests: the named controls the frame reaches.
const WindowDescription &letterWizardDescription()
{
    static const WindowDescription desc = [] {
        WindowDescription schreibenAssi;
        schreibenAssi.name = QStringLiteral("Schreiben_Assi");
        schreibenAssi.caption = QStringLiteral("Anschreiben");
        schreibenAssi.controls = parseControls(u"Button:weiter Button:Zurueck Picture:TXTInfo- Label:InfoZeile- "
                                               u"Picture:StellenprofilPicture- Label:FormCaption Picture:AssiAnlagen- "
                                               u"Picture:AssiArbeitsbeginn- Picture:AssiDienstreise- Picture:AssiEigenschaften- "
                                               u"Picture:AssiEnde- Picture:AssiFirmenadresse- Picture:AssiFremdsprachen- "
                                               u"Picture:AssiGrund- Picture:AssiKenntnisse- Picture:AssiSonstiges- "
                                               u"Picture:AssiStellenangebot- Picture:AssiWerdegang- TextBox:BerufBox "
                                               u"TextBox:Sprache1Box TextBox:SonstigeKenntnisseBox_1 List:SSTab2 "
                                               u"Picture:AusbildungFrame- Picture:StudiumFrame- Picture:StellenFrame- "
                                               u"Picture:BerufspraktikumFrame- Picture:WeiterbildungFrame- "
                                               u"Picture:StellenBeschreibungFrame- Picture:BeschreibungKeinFrame- "
                                               u"Label:FehlendeLLEingabenLabel- ToolButton:btnAusbildung ToolButton:btnStudium "
                                               u"ToolButton:btnStellen ToolButton:btnBeschreibung ToolButton:btnBerufspraktikum "
                                               u"ToolButton:btnWeiterbildung Picture:WebBrowser- Picture:WebBrowserRoute- "
                                               u"Button:KarteSchliessenCommand- Button:RouteSchliessenCommand- "
                                               u"Button:MapDruckenCommand- Button:RouteDruckenCommand-");
        // The text-variant bars: bar n, button keyed k.
        for (int bar : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 31, 32}) {
            for (int key = 1; key <= (bar == 6 ? 6 : 5); ++key)
                schreibenAssi.controls.append({QStringLiteral("CoolbarTextVarianten_%1_%2").arg(bar).arg(key), ControlKind::ToolButton});
        }
        schreibenAssi.load = [](AppContext &ctx, ManagedWindow &) {
            ctx.state.app.file.DatenGeaendertFlag = -1;
            ctx.state.DateiOeffnenFlag = 0;
        };
        schreibenAssi.closing = [](AppContext &ctx) {
            if (ctx.state.wizards.AssistentWechselFlag != -1 && !ctx.state.language.englishCaptions())
                MainWindow(ctx.windows).setVisible(QStringLiteral("BarRechtsPicture"), true);
        };
        return schreibenAssi;
    }();
    return desc;
}

void registerRecordingWindows(AppContext &ctx, WindowLog &log)
{
    const WindowDescription &output = outputWindowDescription();
    ctx.windows.add(output.name, [&ctx, &log, &output] { return std::make_unique<RecordingWindow>(ctx, log, output); });
    for (const WindowDescription &desc : standInWindows())
        ctx.windows.add(desc.name, [&ctx, &log, &desc] { return std::make_unique<RecordingWindow>(ctx, log, desc); });
    const WindowDescription &letter = letterWizardDescription();
    ctx.windows.add(letter.name, [&ctx, &log, &letter] { return std::make_unique<RecordingWindow>(ctx, log, letter); });
    // The exit dialog and the start window with the controls the flows reach.
    WindowDescription ende{WindowNames::Ende, QStringLiteral("Der KARVOLIN-DEXAMORA wird beendet"),
                           parseControls(u"Picture:Frame1 Button:Ja Button:Nein Button:Abbrechen"),
                           [](AppContext &c, ManagedWindow &) { VantorClose::endeLoad(c); }, {}};
    WindowDescription main1{WindowNames::Main1, QStringLiteral("Main"),
                            parseControls(u"Picture:Frame1 Picture:Shape1 Label:Label1 Label:Label2 Label:Label6 "
                                          u"Label:Label11 Label:Label12 Label:Label61 Label:VersionsnummerAnzeige"),
                            [](AppContext &c, ManagedWindow &) { ProgramStart::load(c); }, {}};
    for (const WindowDescription &desc : {ende, main1})
        ctx.windows.add(desc.name, [&ctx, &log, desc] { return std::make_unique<RecordingWindow>(ctx, log, desc); });
    ctx.windows.add(WindowNames::Vantor, [&ctx, &log] { return std::make_unique<RecordingVantor>(ctx, log); });
    ctx.windows.add(WindowNames::Leben_Assi, [&ctx, &log] { return std::make_unique<RecordingCvWizard>(ctx, log); });
    ctx.windows.add(WindowNames::DruckenLeben, [&ctx, &log] {
        return std::make_unique<RecordingWindow>(ctx, log, WindowNames::DruckenLeben, QString(),
                                                 QList<ControlDescription>{});
    });
    registerPlainFrameWindows(ctx);
    registerFileWindows(ctx);
    // The online application window, for the flows that open or close it.
    ctx.windows.add(WindowNames::OnlineBewerbung, [&ctx, &log] {
        return std::make_unique<RecordingWindow>(ctx, log, WindowNames::OnlineBewerbung, QStringLiteral("Online-Bewerbung"),
                                                 QList<ControlDescription>{});
    });
}

} // namespace kd::test
