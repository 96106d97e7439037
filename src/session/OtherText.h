#pragma once

#include <QString>

namespace kd {

struct AppContext;

// Whether the file is an RTF text, by its first bytes.
bool isRtfFile(const QString &path);

// Shows an RTF text that is none of the four documents (a cost list, a follow-up letter) in the
// output window, with its own name and `proposedFolder` proposed for saving; `name` is the text
// as the window's save question names it ("den Nachfrage-Brief"), empty: "den Text". False,
// showing nothing, when the file is no RTF or the program has no output window.
bool showOtherText(AppContext &ctx, const QString &rtfPath, const QString &proposedFolder, const QString &name = {});

} // namespace kd
