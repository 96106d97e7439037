#include "RecordingWindow.h"

#include "frame/FrameWindow.h"
#include "session/MainWindow.h"

#include "frame/MenuCommands.h"
#include "frame/StatusPanelTables.h"
#include "frame/FileWindows.h"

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

RecordingVantor::RecordingVantor(AppContext &ctx, WindowLog &log)
    : RecordingWindow(ctx, log, QStringLiteral("Vantor"), QStringLiteral("KARVOLINDEXAMORA"),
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
            const QString generator = a.AusgabeLebenslaufAktiv ? QStringLiteral("DruckenLeben")
                : a.AusgabeAnschreibenAktiv                     ? QStringLiteral("DruckenSchreiben")
                : a.AusgabeDritteSeiteAktiv                     ? QStringLiteral("DruckenDritteSeite")
                : a.AusgabeDeckblattAktiv                       ? QStringLiteral("DruckenDeck")
                                                                : QString();
            a.AusgabeLebenslaufAktiv = a.AusgabeAnschreibenAktiv = a.AusgabeDritteSeiteAktiv = a.AusgabeDeckblattAktiv = 0;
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

void registerRecordingWindows(AppContext &ctx, WindowLog &log)
{
    const WindowDescription &output = outputWindowDescription();
    ctx.windows.add(output.name, [&ctx, &log, &output] { return std::make_unique<RecordingWindow>(ctx, log, output); });
    for (const WindowDescription &desc : standInWindows())
        ctx.windows.add(desc.name, [&ctx, &log, &desc] { return std::make_unique<RecordingWindow>(ctx, log, desc); });
    for (const WindowDescription &desc : frameWindowDescriptions())
        ctx.windows.add(desc.name, [&ctx, &log, &desc] { return std::make_unique<RecordingWindow>(ctx, log, desc); });
    ctx.windows.add(QStringLiteral("Vantor"), [&ctx, &log] { return std::make_unique<RecordingVantor>(ctx, log); });
    registerPlainFrameWindows(ctx);
    registerFileWindows(ctx);
}

} // namespace kd::test
