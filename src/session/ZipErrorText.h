#pragma once

#include "platform/ZipArchive.h"

#include <QString>

namespace kd {

// The program's words for an archive that was not unpacked or packed, in German: the reason
// as the messages embed it ("das Archiv ist entpackt größer als erlaubt", "abgebrochen", ...).
QString zipErrorText(const ZipError &error);
// A whole sentence for the user: what failed (a clause, "Die Anlagen konnten nicht gepackt
// werden") and why; a missing ZIP module in the module loader's words.
QString zipFailureText(const QString &failure, const ZipError &error);

} // namespace kd
