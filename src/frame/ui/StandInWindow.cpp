#include "frame/ui/StandInWindow.h"

#include "frame/AppContext.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace kd {

StandInWindow::StandInWindow(AppContext &ctx, const WindowSpec &spec)
    : m_ctx(ctx)
    , m_spec(spec)
    , m_controls(this)
{
    setObjectName(spec.name);
    setWindowTitle(spec.caption);
    auto *layout = new QVBoxLayout(this);
    for (const ControlSpec &control : spec.controls)
        WidgetControls::create(control, this);
    layout->addStretch();
    if (spec.load)
        spec.load(ctx, *this);
}

void StandInWindow::closing()
{
    if (m_spec.closing)
        m_spec.closing(m_ctx);
}

void StandInWindow::showWindow()
{
    show();
    raise();
}

void StandInWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Unloading destroys this window, so it happens once the close event is over.
    WindowRegistry *windows = &m_ctx.windows;
    const QString name = m_spec.name;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [windows, name] { windows->unload(name); }, Qt::QueuedConnection);
}

} // namespace kd
