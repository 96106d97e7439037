#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace kd::test::WindowFit {

// True on the desktop run: an X server with a window manager (tests/on-desktop).
bool onDesktop();

// On the desktop run the window manager maps and frames a window after its show: waits until
// it has, and the window's place and size hold. Offscreen nothing to wait for.
void waitUntilSettled(QWidget *window);

// On the desktop run: waits until the window manager has mapped, framed and placed the window, as
// a user sees a window before clicking in it. A click before that would resize a window Qt still
// believes at the screen's corner, and the window manager would move it there.
void waitUntilPlaced(QWidget *window);

// The screen of the tests' offscreen platform becomes a common laptop's: 1366x768 at 96 dpi.
// Call before the QApplication is made; on the desktop run the X server's screen is used.
void useLaptopScreen();

// The text a widget shows for a reader: a label's plain text, a button's caption without its
// shortcut marks, an entry box's contents or place holder. Empty for hidden widgets and for
// widgets that show no text.
QString shownText(const QWidget *w);

// Where the widget draws its text, in the coordinates of `root`, cut to what its parents show.
QRect textRect(const QWidget *w, const QWidget *root);

// Everything wrong with what `root` shows: texts cut off (a label, button, option or check box
// narrower than its text in its font, unless it wraps), and texts (with option circles and
// entry boxes) lying over one another or under a picture.
QStringList textFaults(QWidget *root);

// As textFaults and titleFault, and the window lies outside the screen's available geometry.
QStringList faults(QWidget *window);

// Why the window manager's title bar cannot show the window's whole title, or nothing.
QString titleFault(const QWidget *window);

// Texts of `root` (captions, labels, menu entries, tabs, titles) that hold the user's `typed`
// text (one with an "&") but show it otherwise: the "&" taken as a shortcut mark.
QStringList ampersandFaults(QWidget *root, const QString &typed);

// Writes the window's picture to the folder named by KD_WINDOW_SHOTS as `<name>.png`, when set.
void saveShot(QWidget *window, const QString &name);

} // namespace kd::test::WindowFit

// A test's main() for window tests on the laptop screen, at the program's own look.
#define KD_WINDOW_FIT_MAIN(TestObject)                                                                                \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        kd::test::WindowFit::useLaptopScreen();                                                                        \
        QApplication app(argc, argv);                                                                                  \
        kd::applyProgramLook(app);                                                                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
