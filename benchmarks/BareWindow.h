#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QString>
#include <QToolBar>

namespace kdbench {

// A bare Qt main window: a menu bar with six menus of eight entries, a tool bar of twelve
// buttons with a theme's icon and a status bar, named "BareWindow". Qt Widgets only, so that its
// process (bare_window.cpp) loads no library of the program.
inline void buildBareWindow(QMainWindow &window)
{
    using namespace Qt::StringLiterals;
    window.setObjectName(u"BareWindow"_s);
    for (int m = 0; m < 6; ++m) {
        QMenu *menu = window.menuBar()->addMenu(u"Menü %1"_s.arg(m));
        for (int a = 0; a < 8; ++a)
            menu->addAction(u"Eintrag %1"_s.arg(a));
    }
    QToolBar *tools = window.addToolBar(u"Werkzeuge"_s);
    for (int t = 0; t < 12; ++t)
        tools->addAction(QIcon::fromTheme(u"document-open"_s), u"Knopf %1"_s.arg(t));
    window.statusBar()->showMessage(u"Bereit"_s);
    window.resize(1024, 700);
}

} // namespace kdbench
