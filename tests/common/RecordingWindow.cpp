#include "RecordingWindow.h"

#include "frame/FrameWindow.h"

#include "frame/MenuCommands.h"
#include "frame/StatusPanelTables.h"
#include "frame/FileWindows.h"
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

QVariant RecordingWindow::controlProperty(const QString &control, ControlProperty property) const
{
    if (!hasControl(control))
        noteUnknown(control);
    return PlainWindow::controlProperty(control, property);
}

void RecordingWindow::setControlProperty(const QString &control, ControlProperty property, const QVariant &value)
{
    if (!hasControl(control))
        noteUnknown(control);
    PlainWindow::setControlProperty(control, property, value);
}

void RecordingWindow::pressControl(const QString &control)
{
    if (!hasControl(control))
        noteUnknown(control);
    PlainWindow::pressControl(control);
}

void RecordingWindow::pressed(const QString &control)
{
    m_log.presses << windowName() + u'.' + control;
}

void RecordingWindow::noteUnknown(const QString &control) const
{
    m_log.unknownControls << windowName() + u'.' + control;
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
    s.LebenAssiOffenFlag = 1;
    s.app.DatenGeaendertFlag = -1;
    s.app.LebenslaufDatenGeaendertFlag = -1;
    ctx.windows.unload(UnloadLists::lebenAssiLaden());
    m_closing = [](AppContext &c) {
        c.state.LebenAssiOffenFlag = 0;
        c.windows.unload(QStringLiteral("DruckenLeben"));
    };
}

void RecordingCvWizard::showStep(int step)
{
    m_log.calls << QStringLiteral("Leben_Assi.showStep(%1)").arg(step);
}

RecordingVantor::RecordingVantor(AppContext &ctx, WindowLog &log)
    : RecordingWindow(ctx, log, QStringLiteral("Vantor"), QStringLiteral("KARVOLINDEXAMORA"),
                      vantorControls() + MenuCommands::controls() + StatusPanelTables::panelControls())
{
}

void registerRecordingWindows(AppContext &ctx, WindowLog &log)
{
    for (const WindowDescription &desc : standInWindows())
        ctx.windows.add(desc.name, [&ctx, &log, &desc] { return std::make_unique<RecordingWindow>(ctx, log, desc); });
    for (const WindowDescription &desc : frameWindowDescriptions())
        ctx.windows.add(desc.name, [&ctx, &log, &desc] { return std::make_unique<RecordingWindow>(ctx, log, desc); });
    ctx.windows.add(QStringLiteral("Vantor"), [&ctx, &log] { return std::make_unique<RecordingVantor>(ctx, log); });
    ctx.windows.add(QStringLiteral("Leben_Assi"), [&ctx, &log] { return std::make_unique<RecordingCvWizard>(ctx, log); });
    ctx.windows.add(QStringLiteral("DruckenLeben"), [&ctx, &log] {
        return std::make_unique<RecordingWindow>(ctx, log, QStringLiteral("DruckenLeben"), QString(),
                                                 QList<ControlDescription>{});
    });
    registerPlainFrameWindows(ctx);
    registerFileWindows(ctx);
}

} // namespace kd::test
