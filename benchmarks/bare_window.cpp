// The reference of bench_start's process start: a process linked with Qt Widgets only that
// shows the bare window (BareWindow.h) in the program's font and icon theme and prints the
// clock's milliseconds since the epoch when it is shown.
#include "BareWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QFont>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    QIcon::setThemeName(QStringLiteral("Tango"));
    app.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    kdbench::bareWindowMs();
    std::printf("%lld\n", QDateTime::currentMSecsSinceEpoch());
    return 0;
}
