// The reference of bench_start: a process linked with Qt Widgets only that shows the bare window
// (BareWindow.h) in the program's font and icon theme and prints the moment of its first paint
// ("BareWindow=<ms since the epoch>"); it ends right after.
#include "BareWindow.h"
#include "BenchPaint.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    QIcon::setThemeName(QStringLiteral("Tango"));
    app.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    kdbench::PaintStamps stamps({QStringLiteral("BareWindow")}, {QStringLiteral("BareWindow")});
    QMainWindow window;
    kdbench::buildBareWindow(window);
    window.show();
    return QApplication::exec();
}
