#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// The design a text of this program keeps in its colour table when its side file is missing
// (a copy under another name, a text a word processor saved): the lines and shading entries in
// the entry form, the scheme (0 grey .. 4 yellow, 5 `individual`) and the separation style (0
// shading, 1 lines, 2 none). A text whose table holds neither placeholder colour is of the older
// format: nothing.
struct ColourDesign
{
    QString lines;
    QString shading;
    int scheme = 0;
    int style = 0;
};
std::optional<ColourDesign> colourDesign(const QByteArray &rtf, const QStringList &schemeEntries,
                                         const QString &individual);

// The base of a chosen PDF path: without ".pdf" in any letter case, else the whole path.
QString pdfBase(const QString &chosen);

// Which text a document of `kind` is in the output language now: its kind, its language and
// the application it belongs to ("Anschreiben EN #2").
QString textKey(const AppContext &ctx, int kind);
// Whether `path` may be written with `text`: a file that does not exist, or one this program
// wrote with the same text, may; for any other file the user is asked first, and a text of
// another application is asked about with the data file it belongs to.
bool mayWrite(AppContext &ctx, const QString &path, const QString &text);
// Whether `path` is a file the program wrote with `text`.
bool writtenWith(const AppContext &ctx, const QString &path, const QString &text);
// Remembers that the program wrote `path` with `text`.
void noteWritten(AppContext &ctx, const QString &path, const QString &text);

} // namespace TextFiles

} // namespace kd
