#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kd {

struct AppContext;

// The output window's text files: the form a saved text takes on disk, the conversion of texts
// of the older format, and the guard against writing over files that are not this program's.
namespace TextFiles {

// The text as the save button writes it: every "\ftnbj" removed, CR LF after it.
QByteArray savedForm(QByteArray rtf);

// The fixed grey colour table with shading (slot 1 white, 2 lines, 3 black, 4 shading).
QByteArray farbtabelleGrauSchattierung();

// A text of the older format brought to grey with shading: its colour table replaced by the
// fixed one, "cbpat3" made "cbpat4" and a trailing line break dropped. Nothing when the text has
// no "\colortbl ;\red". The file itself is not touched.
std::optional<QByteArray> oldFormatConverted(const QByteArray &rtf);
QString oldFormatMessage();

// The base of a chosen PDF path: without ".pdf" in any letter case, else the whole path.
QString pdfBase(const QString &chosen);

// Whether `path` may be written: a file that does not exist, or one this program wrote for the
// application's texts, may; for any other file the user is asked first.
bool mayWrite(AppContext &ctx, const QString &path);
// Remembers that the program wrote `path` for a text.
void noteWritten(AppContext &ctx, const QString &path);

} // namespace TextFiles

} // namespace kd
