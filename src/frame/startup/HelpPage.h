#pragma once

#include "record/AtomicFile.h"

#include <QString>

#include <optional>

namespace kd {

struct AppContext;

// The program's help: an HTML page that comes with the program and is shown by the desktop's
// browser.
namespace HelpPage {

inline QString fileName() { return QStringLiteral("KARVOLIN-DEXAMORA-Hilfe.html"); }
// Why the page was not shown: it could not be written (`written` says why), or no browser took it.
struct NotShown
{
    std::optional<WriteError> written;
};
// Puts the page into the temporary folder and hands it to the desktop.
[[nodiscard]] Expected<void, NotShown> open(AppContext &ctx);
QByteArray content();

} // namespace HelpPage

} // namespace kd
