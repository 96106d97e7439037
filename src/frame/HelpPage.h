#pragma once

#include <QString>

namespace kd {

struct AppContext;

// The program's help: an HTML page that comes with the program and is shown by the desktop's
// browser.
namespace HelpPage {

inline QString fileName() { return QStringLiteral("KARVOLIN-DEXAMORA-Hilfe.html"); }
// Puts the page into the temporary folder and hands it to the desktop; false with the
// reason in German when it could not be written or opened.
[[nodiscard]] bool open(AppContext &ctx, QString *error);
QByteArray content();

} // namespace HelpPage

} // namespace kd
