/*
 * Keeps a list of temporary files for later deletion, and marks the main caption when a text is
 * shown without data. A file is compared by its resolved parent folder both when noted and when
 * removed.
 */
#include "session/GeneratorTempFiles.h"

#include "platform/Paths.h"
#include "session/ProgramState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kd {

QString GeneratorTempFiles::tempFolder() const
{
    // Resolves links; empty when the folder does not exist, and then nothing is noted or deleted.
    return QDir(m_paths.tempOrdner()).canonicalPath();
}

bool GeneratorTempFiles::note(const QString &path)
{
    const QString folder = tempFolder();
    const QFileInfo info(path);
    // The parent must be the temporary folder itself, so a file in a subfolder is refused; the
    // file need not exist yet.
    if (folder.isEmpty() || QFileInfo(info.absolutePath()).canonicalFilePath() != folder)
        return false;
    m_files << info.absoluteFilePath();
    return true;
}

void GeneratorTempFiles::removeNoted()
{
    // Checked again at removal: the folder may have been replaced by a link meanwhile.
    const QString folder = tempFolder();
    for (const QString &path : std::as_const(m_files)) {
        const QFileInfo info(path);
        if (!folder.isEmpty() && info.isFile() && !info.isSymLink()
            && QFileInfo(info.absolutePath()).canonicalFilePath() == folder)
            QFile::remove(info.absoluteFilePath());
    }
    // Files passed over are forgotten too and not tried again.
    m_files.clear();
}

QString noDataCaptionMark(QStringView document)
{
    return QStringLiteral("   - %1 geöffnet / Keine Daten geladen -").arg(document);
}

void markCaptionWithoutData(ProgramState &state, QStringView document)
{
    ApplicationState &app = state.app;
    const QString mark = noDataCaptionMark(document);
    // The test for the mark itself is what keeps a second call from adding it twice.
    if (state.TextGeoeffnetFlag == -1 && !app.VantorTitel.toLower().endsWith(u".kvf")
        && !app.VantorTitel.contains(mark) && state.record.NName.isEmpty() && state.record.Vorname.isEmpty())
        app.VantorTitel += mark;
}

} // namespace kd
