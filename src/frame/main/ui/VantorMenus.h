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
// Captions and visibility for the interface language (German, English).
void applyLanguage(QMainWindow &vantor, const InterfaceLanguage &language);
QIcon icon(const QString &name);

} // namespace VantorMenus

} // namespace kd
