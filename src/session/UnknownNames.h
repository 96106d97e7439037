#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// A control a window does not have, or a window name the registry does not know, is a
// programming error that would otherwise pass silently: every such access is logged as a warning
// starting with "unknown name:" and kept in a list that the tests' fixtures check stays empty.
namespace UnknownNames {

// "Window.Control" for a control the window lacks.
void noteControl(const QString &window, const QString &control);
// "window Name" for a name no window is registered under.
void noteWindow(const QString &name);
// What was noted since the last take(), in order; empties the list.
QStringList take();

} // namespace UnknownNames

} // namespace kd
