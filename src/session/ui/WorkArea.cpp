#include "session/ui/WorkArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace kd::WorkArea {

namespace {

// The frame the window manager draws around `window`: known once it framed the window; before
// that the main window's frame is the best guess, as the desktop frames its windows alike.
QMargins frameOf(const QWidget &window, const QWidget *main)
{
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return {};
    const auto known = [](const QWidget *w) {
        if (!w || !w->windowHandle())
            return QMargins();
        // While the window manager reparents a window the margins can be negative for a moment.
        const QMargins m = w->windowHandle()->frameMargins();
        return QMargins(std::max(0, m.left()), std::max(0, m.top()), std::max(0, m.right()), std::max(0, m.bottom()));
    };
    const QMargins own = known(&window);
    return own.isNull() && main && main != &window ? known(main) : own;
}

// The bottom of a shown bar on the screen, and the columns it spans.
struct Bar
{
    int bottom = 0;
    int left = 0;
    int right = -1;
};

std::optional<Bar> barOf(const QWidget *bar)
{
    if (!bar || !bar->isVisible())
        return std::nullopt;
    const QRect global(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    return Bar{global.bottom() + 1, global.left(), global.right()};
}

// Moves and resizes the window as fitted() says, where that changes anything.
class Keeper : public QObject
{
public:
    Keeper(QWidget &window, std::function<const QWidget *()> main)
        : QObject(&window)
        , m_window(window)
        , m_main(std::move(main))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == &m_window) {
            if (type == QEvent::Move && !event->spontaneous())
                m_ownPlace = m_window.geometry().topLeft();
            if (type == QEvent::Show) {
                // Shown where the program put it before the show.
                if (!m_ownPlace && m_window.testAttribute(Qt::WA_Moved))
                    m_ownPlace = m_window.geometry().topLeft();
                // The window's own show handling places it first; the fit follows.
                if (QWindow *handle = m_window.windowHandle(); handle && handle != m_handle) {
                    m_handle = handle;
                    m_framed = false;
                    handle->installEventFilter(this);
                }
                fitLater();
            } else if ((type == QEvent::Move || type == QEvent::Resize) && m_window.isVisible()) {
                // The program's own moves at once; the window manager's once it is done: while
                // it frames a window it reports passing places (the screen's corner) just before
                // the one it chose, and a fit of such a place would move the window there.
                if (event->spontaneous())
                    fitWhenSettled();
                else
                    fit();
            }
        } else if (watched == m_handle && type == QEvent::Expose && !m_framed && m_handle->isExposed()) {
            // Mapped, and framed by the window manager: the frame's size is known now.
            m_framed = true;
            fitWhenSettled();
        }
        return false;
    }

private:
    void fitLater()
    {
        QMetaObject::invokeMethod(this, [this] { fit(); }, Qt::QueuedConnection);
    }

    void fitWhenSettled()
    {
        if (!m_settle) {
            m_settle = new QTimer(this);
            m_settle->setSingleShot(true);
            m_settle->setInterval(150);
            connect(m_settle, &QTimer::timeout, this, [this] { fit(true); });
        }
        m_settle->start();
    }

    // `reported`: the place is the window manager's report. A passing one (the frame not yet
    // known, or lying off the screen's corner while the window is reparented) is no place to
    // fit: the manager's next report follows.
    void fit(bool reported = false)
    {
        if (m_fitting || !m_window.isVisible() || m_window.isMaximized() || m_window.isFullScreen())
            return;
        // A place the program did not give, seen by a fit one of its own steps started (the show,
        // a resize), is the manager's: judged as its report.
        if (m_ownPlace && m_window.geometry().topLeft() != *m_ownPlace)
            reported = true;
        if (reported) {
            const QRect frame = m_window.frameGeometry();
            const QScreen *screen = m_window.screen();
            if (frame.width() < m_window.width() || frame.height() < m_window.height()
                || (screen && !screen->availableGeometry().contains(frame.topLeft())))
                return;
            // A frame at the screen's corner is where the manager keeps a new frame until it
            // places it, on a loaded desktop long after the window showed: for a window the
            // program placed elsewhere, the manager's placement follows.
            if (m_ownPlace && screen && frame.topLeft() == screen->geometry().topLeft()
                && m_window.geometry().topLeft() != *m_ownPlace)
                return;
        }
        const QScopedValueRollback guard(m_fitting, true);
        const QWidget *main = m_main ? m_main() : nullptr;
        const QRect now = m_window.geometry();
        const QRect wanted = fitted(m_window, now, frameOf(m_window, main), main);
        if (wanted == now)
            return;
        // A window manager that keeps the window elsewhere is not asked again and again.
        m_repeats = wanted == m_lastWanted ? m_repeats + 1 : 0;
        m_lastWanted = wanted;
        if (m_repeats > 2)
            return;
        if (wanted.size() != now.size())
            m_window.resize(wanted.size());
        // move() places the frame where Qt knows it, else the window itself.
        const QMargins known = frameOf(m_window, nullptr);
        if (wanted.topLeft() != now.topLeft())
            m_window.move(wanted.topLeft() - QPoint(known.left(), known.top()));
    }

    QWidget &m_window;
    std::function<const QWidget *()> m_main;
    QWindow *m_handle = nullptr;
    bool m_framed = false;
    bool m_fitting = false;
    QRect m_lastWanted;
    int m_repeats = 0;
    QTimer *m_settle = nullptr;
    // Where the program put the window last (its own moves and the fits); none before it did.
    std::optional<QPoint> m_ownPlace;
};

} // namespace

QRect fitted(const QWidget &window, const QRect &geometry, const QMargins &margins, const QWidget *main)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return geometry;
    const QRect work = screen->availableGeometry();
    QRect frame = geometry.marginsAdded(margins);
    const int frameWidth = margins.left() + margins.right();
    const int frameHeight = margins.top() + margins.bottom();
    const bool widthFree = window.minimumWidth() < window.maximumWidth();
    const bool heightFree = window.minimumHeight() < window.maximumHeight();
    if (frame.width() > work.width() && widthFree)
        frame.setWidth(std::max(work.width(), window.minimumWidth() + frameWidth));

    // The bars of the main window that this window, above it, must leave free: the menu bar
    // always where the window spans its columns, the tool bar where the room below it suffices.
    int top = work.top();
    const auto *mainWindow = qobject_cast<const QMainWindow *>(main);
    if (mainWindow && mainWindow != &window && mainWindow->isVisible()) {
        const auto spans = [&frame](const Bar &bar) { return frame.left() <= bar.right && frame.right() >= bar.left; };
        const auto roomBelow = [&work](int y) { return work.bottom() + 1 - y; };
        const std::optional<Bar> menu = barOf(mainWindow->menuWidget());
        std::optional<Bar> tools;
        for (QToolBar *toolBar : mainWindow->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly)) {
            const std::optional<Bar> bar = barOf(toolBar);
            if (bar && mainWindow->toolBarArea(toolBar) == Qt::TopToolBarArea
                && (!tools || bar->bottom > tools->bottom))
                tools = Bar{bar->bottom, std::min(bar->left, tools ? tools->left : bar->left),
                            std::max(bar->right, tools ? tools->right : bar->right)};
        }
        // A window that fits below the tool bar, or may shrink to fit there, leaves it free.
        const auto fitsBelow = [&](int y) {
            return frame.height() <= roomBelow(y) || (heightFree && window.minimumHeight() + frameHeight <= roomBelow(y));
        };
        if (tools && spans(*tools) && tools->bottom > top && fitsBelow(tools->bottom))
            top = tools->bottom;
        else if (menu && spans(*menu) && menu->bottom > top)
            top = menu->bottom;
        if (frame.height() > roomBelow(top) && heightFree)
            frame.setHeight(std::max(roomBelow(top), window.minimumHeight() + frameHeight));
        // A window that cannot be lower than the room: as high as the screen has it.
        if (frame.height() > roomBelow(top))
            top = work.top();
    } else if (frame.height() > work.height() && heightFree) {
        frame.setHeight(std::max(work.height(), window.minimumHeight() + frameHeight));
    }
    const int x = std::max(work.left(), std::min(frame.left(), work.right() + 1 - frame.width()));
    const int y = std::max(top, std::min(frame.top(), work.bottom() + 1 - frame.height()));
    frame.moveTo(x, y);
    return frame.marginsRemoved(margins);
}

void keepInside(QWidget &window, std::function<const QWidget *()> main)
{
    new Keeper(window, std::move(main));
}

} // namespace kd::WorkArea
