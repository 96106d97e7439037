#pragma once

#include "frame/main/MenuCommands.h"

#include <QIcon>

class QMainWindow;
class QMenu;

namespace kd {

struct AppContext;
class InterfaceLanguage;

// The main window's menu bar, its toolbar `Toolbar` with the drop-down lists, the context menu
// `Mausmenue` and the output selector, built from MenuCommands' tables. Menu entries and
// toolbar buttons are named as the tables name them; a menu's own entry in its parent menu
// carries the menu's name.
namespace VantorMenus {

// Builds everything onto the main window and connects it to the commands.
void install(QMainWindow &vantor, AppContext &ctx);
// The menus without a standard key and the context menu are filled when they first open, when
// one of their entries is asked for by name (`buildFor`) or after the first paint (`buildAll`).
// Whether `name` is an entry, separator or submenu of a menu not filled yet.
bool isUnbuiltName(const QMainWindow &vantor, const QString &name);
void buildFor(QMainWindow &vantor, const QString &name);
void buildAll(QMainWindow &vantor);
// Captions and visibility for the interface language (German, English).
void applyLanguage(QMainWindow &vantor, const InterfaceLanguage &language);
QIcon icon(const QString &name);

} // namespace VantorMenus

} // namespace kd
