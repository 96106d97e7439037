#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>

namespace kd {

struct AppContext;
struct ProgramState;
class Paths;

// One row of the welcome dialog's recent-files area.
struct RecentRow
{
    QString button;     // `LetzteKVFButton`, `LetzterLebenslaufButton`, ...
    int textArt = 0;    // 0 the data file, 1 CV, 2 letter, 3 third page, 4 cover sheet
    QString caption;    // the file name as the button shows it; empty when nothing is recorded
    QString storedPath; // the file as the list records it (folder + name)
    QString date;       // date of last change in the short date format; empty when not found
};

// The welcome dialog's recent data file and texts: reading the list, the rows, reopening an
// entry, and opening any earlier text by its marker phrases.
namespace RecentFiles {

// Empties the ten values and reads them from the user's list file; a missing or short file
// leaves the values not read empty.
void LetzteDateiNamenUndPfadOeffnenSub(AppContext &ctx);

// The five rows from the values last read, in the area's order.
QList<RecentRow> rows(const ProgramState &state);
QString dateText(const QString &path);

// The file a text row shows in the preview; empty when it does not exist.
QString previewPath(const RecentRow &row);

// Click on the data row.
void reopenDataFile(AppContext &ctx);
// Click on a text row: the text where the list recorded it (see FileCommands::letzterText).
void reopenText(AppContext &ctx, const RecentRow &row);
// `OeffnenMitTextProgrammButton`: an earlier text by its markers (FileCommands).
void openTextByKeywords(AppContext &ctx);
// The existing-data action of the welcome dialog: the open dialog and the load.
void openExistingData(AppContext &ctx);

// Why a file of the list is not opened: it is gone, or what stands at its place is no regular
// file (a folder, a pipe), which is never opened.
inline QString missingFileMessage(const QString &path = {})
{
    if (const QFileInfo info(path); !path.isEmpty() && info.exists() && !info.isFile())
        return QStringLiteral("Die gewählte Datei ist keine gewöhnliche Datei und wird nicht geöffnet. Sie werden in das "
                              "Gesamtverzeichnis weitergeleitet.");
    return QStringLiteral("Die gewählte Datei existiert nicht mehr. Sie werden in das Gesamtverzeichnis weitergeleitet.");
}

} // namespace RecentFiles

} // namespace kd
