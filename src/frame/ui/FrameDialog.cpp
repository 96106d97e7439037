#include "frame/ui/FrameDialog.h"

#include "frame/AppContext.h"
#include "frame/ui/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QWindow>

namespace kd {

namespace {

QWidget *vantorWidget(AppContext &ctx)
{
    return dynamic_cast<QWidget *>(ctx.windows.find(QStringLiteral("Vantor")));
}

} // namespace

FrameDialog::FrameDialog(AppContext &ctx, const QString &name, const QString &caption)
    : m_ctx(ctx)
    , m_controls(this)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlag(Qt::Dialog);
}

QWidget *FrameDialog::closeButton()
{
    auto *button = new QPushButton(QStringLiteral("Schließen"), this);
    button->setObjectName(QStringLiteral("Command1"));
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    return button;
}

QPoint FrameDialog::placement(const QWidget *vantor, const QSize &own)
{
    if (!vantor)
        return {};
    const QWidget *border = vantor->findChild<QWidget *>(QStringLiteral("Border"));
    const int borderWidth = border && !border->isHidden() ? border->width() : 0;
    const QRect frame = vantor->geometry();
    const int left = (frame.width() - borderWidth) / 2 - own.width() / 2 + borderWidth - Twips::toPixels(500);
    const int top = frame.height() / 2 - own.height() / 2 + Twips::toPixels(400);
    return frame.topLeft() + QPoint(left, top);
}

void FrameDialog::place()
{
    adjustSize();
    QWidget *vantor = vantorWidget(m_ctx);
    if (!vantor)
        return;
    move(placement(vantor, size()));
    // The main window owns this one while it is open, so it stays above it.
    winId();
    if (windowHandle() && vantor->windowHandle())
        windowHandle()->setTransientParent(vantor->windowHandle());
}

void FrameDialog::showWindow()
{
    show();
    raise();
}

void FrameDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Unloading destroys this window, so it happens once the close event is over.
    WindowRegistry *windows = &m_ctx.windows;
    const QString name = objectName();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [windows, name] { windows->unload(name); }, Qt::QueuedConnection);
}

} // namespace kd
