#pragma once

#include <QString>

class QMenu;
class QWidget;

namespace kd {

struct AppContext;

// The editors' right-click menus "Kopieren", "Ausschneiden", "Einfügen". Only the output
// window's menu `DruckenMausMenue` acts (editor commands 629, 628, 630 to its editor); the menus
// of the hidden generator windows do nothing.
namespace EditorPopupMenu {

enum class Editor { Drucken, DruckenSchreiben, DruckenDritteSeite, DruckenDeckblatt };

QString name(Editor editor); // "DruckenMausMenue" ...
QMenu *create(AppContext &ctx, Editor editor, QWidget *parent);

} // namespace EditorPopupMenu

} // namespace kd
