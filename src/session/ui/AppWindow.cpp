#include "session/ui/AppWindow.h"
#include "session/ui/ButtonKeys.h"
#include "session/ui/ModalLoops.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ProgramState.h"
#include "session/WindowNames.h"
#include "session/ui/NamedWidgets.h"
#include "session/ui/ProgramKeys.h"
#include "session/ui/ReadableColours.h"
#include "session/ui/TitleBar.h"
#include "session/ui/Twips.h"
#include "session/ui/WorkArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace kd {

namespace {

// A window is as wide as its title needs, so that the title bar shows it whole ("Vielen Dank für
// die Weiterempfehlung!"), and as wide as its controls need when more of them show later: it
// grows when it shows, when its title changes and when its layout asks for more room.
class WindowRoom : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow())
            return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::Show
            || ((type == QEvent::WindowTitleChange || type == QEvent::LayoutRequest) && window->isVisible()))
            fit(*window);
        return false;
    }

private:
    void fit(QWidget &window)
    {
        if (!m_ownMinimum)
            m_ownMinimum = window.minimumWidth();
        // The frame the window manager draws beside the window (none before it framed it). While
        // the window manager reparents the window, the margins Qt reports can be negative for a
        // moment: a window sized by those would stay too wide.
        const QMargins margins = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
        const int frame = std::max(0, margins.left()) + std::max(0, margins.right());
        int title = window.windowTitle().isEmpty() ? 0 : titleBarWidth(window.windowTitle()) - frame;
        // Never wider than the screen: a title cut short there is better than a window whose
        // edge and buttons lie beyond it.
        if (const QScreen *screen = window.screen())
            title = std::min(title, screen->availableGeometry().width() - frame);
        if (window.minimumWidth() == window.maximumWidth()) {
            if (title > window.width())
                window.setFixedWidth(title);
            return;
        }
        // A minimum width set here would keep the layout from widening the window by itself: it
        // takes the layout's need in.
        QLayout *layout = window.layout();
        const bool follows = layout && layout->sizeConstraint() == QLayout::SetDefaultConstraint;
        const int width = std::max({*m_ownMinimum, title, follows ? layout->totalMinimumSize().width() : 0});
        if (window.minimumWidth() != width)
            window.setMinimumWidth(width);
    }

    std::optional<int> m_ownMinimum;
};

} // namespace

AppWindow::AppWindow(AppContext &ctx, const QString &name, const QString &caption)
    : AppWindow(ctx, name, caption, Frame())
{
}

AppWindow::AppWindow(AppContext &ctx, const QString &name, const QString &caption, Frame frame)
    : m_ctx(ctx)
    , m_name(name)
{
    setObjectName(name);
    setWindowTitle(caption);
    installEventFilter(new WindowRoom(this));
    ButtonKeys::keepFor(this);
    // Inside the screen, the main window's menu left free.
    WorkArea::keepInside(*this, [this]() -> const QWidget * {
        return dynamic_cast<const QWidget *>(m_ctx.windows.find(WindowNames::Vantor));
    });
    // Dialogs carry only a title and a close button, no minimise or maximise. Every window of
    // the program is such a dialog for the desktop: on X11 only a dialog names its transient
    // parent (WM_TRANSIENT_FOR), which keeps it above the main window. The windows of the updater
    // and the uninstaller are their programs' main windows.
    if (frame.dialog || (WindowNames::all().contains(name) && name != WindowNames::Vantor))
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (!frame.buttonLook)
        return;
    // Buttons turn light grey under the pointer, as the program's buttons do everywhere. Links
    // are dark blue where the window's face lets them read, else lighter; the olive of a link under
    // the pointer only marks it for a moment.
    const QColor face = QApplication::palette().color(QPalette::Window);
    setStyleSheet(QStringLiteral("QPushButton:hover { background-color: rgb(224, 224, 224); color: #000000; }"
                                 "QPushButton[link=\"true\"] { border: none; color: %1; text-decoration: underline;"
                                 " background: transparent; padding: 0 2px; }"
                                 "QPushButton[link=\"true\"]:hover { color: %2; }")
                      .arg(ReadableColours::readable(QColor(0x00, 0x00, 0x80), face).name(),
                           ReadableColours::readable(QColor(0x80, 0x80, 0x00), face, 3.0).name()));
}

AppWindow::~AppWindow()
{
    // A hover hint of the window's controls goes with the window; a standing text stays.
    if (m_shown)
        m_ctx.state.hintLine.windowClosed();
}

void AppWindow::stayOverMainWindow()
{
    auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor));
    if (!main || main == this || !isWindow())
        return;
    // A window may be shown while the main window is still hidden (the welcome dialog, the
    // loaded-file notice): the main window's native window is created now, so the link holds
    // from the first show on.
    main->winId();
    winId();
    if (QWindow *own = windowHandle(); own && main->windowHandle() && own->transientParent() != main->windowHandle())
        own->setTransientParent(main->windowHandle());
}

void AppWindow::showWindow()
{
    stayOverMainWindow();
    show();
    raise();
    activateWindow();
}

void AppWindow::showModal()
{
    // While the desktop session ends no window waits for the user.
    if (m_ctx.state.start.sessionEnding)
        return;
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    const ModalLoops::Waiting waiting(m_ctx, loop);
    showWindow();
    // Returns once the registry has destroyed this window, or the session's end closed the
    // wait; nothing here may touch it afterwards.
    loop.exec(QEventLoop::DialogExec);
}

void AppWindow::requestUnload()
{
    if (m_unloadRequested)
        return;
    m_unloadRequested = true;
    // Dropped with the window: a program ended meanwhile (its registry gone with it) or a window
    // of that name loaded anew must not be unloaded by a request of one that no longer exists.
    WindowRegistry *windows = &m_ctx.windows;
    runQueuedWhileAlive([windows, name = m_name] { windows->unload(name); });
}

void AppWindow::runQueued(std::function<void()> handling)
{
    QMetaObject::invokeMethod(m_ctx.queue.get(), std::move(handling), Qt::QueuedConnection);
}

void AppWindow::runQueuedWhileAlive(std::function<void()> handling)
{
    runQueued([alive = QPointer<AppWindow>(this), handling = std::move(handling)] {
        if (alive)
            handling();
    });
}

void AppWindow::closeEvent(QCloseEvent *event)
{
    if (!closeRequested()) {
        event->ignore();
        return;
    }
    event->accept();
    requestUnload();
}

void AppWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isWindow()) {
        const Qt::WindowFlags flags = windowFlags();
        if ((flags & Qt::WindowCloseButtonHint) && !(flags & Qt::FramelessWindowHint)) {
            close();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void AppWindow::placeWhenShown(int leftTwips, int downTwips, bool everyShow)
{
    m_placement = {leftTwips, downTwips, everyShow, true, false};
}

void AppWindow::showEvent(QShowEvent *event)
{
    // However a window is shown, it stays over the main window and never drops behind it.
    stayOverMainWindow();
    if (auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor)))
        ProgramKeys::lend(*this, *main);
    m_shown = true;
    WidgetWindow<QWidget>::showEvent(event);
    if (m_placement.wanted && (m_placement.everyShow || !m_placement.done)) {
        m_placement.done = true;
        placeOnMainWindow(m_placement.left, m_placement.down);
    }
}

void AppWindow::message(const QString &text, Prompt::Icon icon)
{
    if (!text.isEmpty())
        m_ctx.asker.ask(windowMessage(text, icon));
}

Prompt AppWindow::windowMessage(const QString &text, Prompt::Icon icon) const
{
    Prompt prompt;
    prompt.title = windowTitle();
    prompt.text = text;
    prompt.icon = icon;
    return prompt;
}

void AppWindow::placeOnMainWindow(int leftTwips, int downTwips)
{
    ManagedWindow *mainWindow = m_ctx.windows.find(WindowNames::Vantor);
    auto *mainWidget = dynamic_cast<QWidget *>(mainWindow);
    if (!mainWidget || mainWidget == this)
        return;
    // A window that sized itself while loading keeps its size; others fit their layout.
    if (!m_sizedItself)
        m_sizedItself = testAttribute(Qt::WA_Resized);
    if (m_fitWhenPlaced && !*m_sizedItself)
        adjustSize();
    const QRect area = mainWidget->frameGeometry();
    int border = 0;
    if (mainWindow->hasControl(QStringLiteral("Border")))
        border = Twips::toPixels(mainWindow->controlProperty(QStringLiteral("Border"), ControlProperty::Left).toInt()
                                 + mainWindow->controlProperty(QStringLiteral("Border"), ControlProperty::Width).toInt());
    const int x = area.left() + border + (area.width() - border - width()) / 2 - Twips::toPixels(leftTwips);
    const int y = area.top() + (area.height() - height()) / 2 + Twips::toPixels(downTwips);
    move(x, y);
}

QRect AppWindow::withinScreen(QRect geometry, const QWidget *onScreenOf)
{
    const QScreen *screen = onScreenOf ? onScreenOf->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return geometry;
    const QRect available = screen->availableGeometry();
    geometry.setSize(geometry.size().boundedTo(available.size()));
    geometry.moveLeft(std::clamp(geometry.left(), available.left(), available.right() + 1 - geometry.width()));
    geometry.moveTop(std::clamp(geometry.top(), available.top(), available.bottom() + 1 - geometry.height()));
    return geometry;
}

QPushButton *AppWindow::button(const QString &name, const QString &text)
{
    return NamedWidgets::button(this, name, text);
}

QPushButton *AppWindow::linkButton(const QString &name, const QString &text)
{
    QPushButton *b = button(name, text);
    b->setProperty("link", true);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel *AppWindow::label(const QString &name, const QString &text)
{
    return NamedWidgets::label(this, name, text);
}

QRadioButton *AppWindow::option(const QString &name, const QString &text)
{
    return NamedWidgets::option(this, name, text);
}

void AppWindow::popupContextMenu(const QPoint &globalPos)
{
    auto *main = dynamic_cast<QWidget *>(MainWindow(m_ctx.windows).window());
    if (auto *menu = main ? main->findChild<QMenu *>(QStringLiteral("MausmenueListe")) : nullptr)
        menu->popup(globalPos);
}

bool AppWindow::dragWizardByLabel(QEvent *event)
{
    return dragByLabel(event, [this] {
        MainCfg &cfg = m_ctx.state.mainCfg;
        cfg.AssistentLeft = qint16(std::clamp(Twips::fromPixels(x()), -32768, 32767));
        cfg.AssistentTop = qint16(std::clamp(Twips::fromPixels(y()), -32768, 32767));
    });
}

bool AppWindow::dragByLabel(QEvent *event, const std::function<void()> &moved)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_dragging = true;
        m_dragStart = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - pos();
        return true;
    case QEvent::MouseMove:
        if (!m_dragging)
            return false;
        move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_dragStart);
        moved();
        return true;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        return false;
    }
}

} // namespace kd
