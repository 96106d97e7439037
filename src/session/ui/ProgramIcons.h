#pragma once

#include <QIcon>
#include <QString>

namespace kd {

// The program's own icons by their icon-theme names, compiled in (session/ui/icons): finding
// one reads no icon theme's index. Reading the theme indexes took a fifth of the start, and a
// name the theme lacked made Qt read every theme installed. As in a theme, a name without an
// image falls back to its shorter forms, and gives an empty icon where none has one.
namespace ProgramIcons {

QIcon icon(const QString &name);

} // namespace ProgramIcons

} // namespace kd
