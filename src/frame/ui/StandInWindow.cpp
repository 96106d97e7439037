#include "frame/ui/StandInWindow.h"

#include "session/AppContext.h"
#include "session/ui/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace kd {

StandInWindow::StandInWindow(AppContext &ctx, const WindowDescription &desc)
    : m_ctx(ctx)
    , m_desc(desc)
{
    setObjectName(desc.name);
    setWindowTitle(desc.caption);
    setMinimumWidth(360);
    auto *layout = new QVBoxLayout(this);
    for (const ControlDescription &control : desc.controls)
        WidgetControls::create(control, this);
    layout->addStretch();
    if (desc.load)
        desc.load(ctx, *this);
}

void StandInWindow::closing()
{
    if (m_desc.closing)
        m_desc.closing(m_ctx);
}

void StandInWindow::showWindow()
{
    // Centred on the main window's work area, as the frame's dialogs place themselves.
    if (auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(QStringLiteral("Vantor"))); main && main != this) {
        adjustSize();
        const int border = Twips::toPixels(
            m_ctx.windows.find(QStringLiteral("Vantor"))->controlProperty(QStringLiteral("Border"), ControlProperty::Width).toInt());
        const QRect area = main->geometry().adjusted(border, 0, 0, 0);
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

void StandInWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Unloading destroys this window, so it happens once the close event is over.
    WindowRegistry *windows = &m_ctx.windows;
    const QString name = m_desc.name;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [windows, name] { windows->unload(name); }, Qt::QueuedConnection);
}

} // namespace kd
