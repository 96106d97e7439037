#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kd {

class Paths;
struct ProgramState;

// The temporary files a generator window's own tools made (such as an editor's ".BU" backup).
// Only files noted here, and only inside the temporary folder, are ever removed: a user's own
// files with the same ending elsewhere are none of the window's business.
class GeneratorTempFiles
{
public:
    explicit GeneratorTempFiles(const Paths &paths)
        : m_paths(paths)
    {
    }

    // False (and not noted) for a file outside the temporary folder.
    bool note(const QString &path);
    // Deletes the noted files still inside the temporary folder and forgets them all.
    void removeNoted();

private:
    QString tempFolder() const;

    const Paths &m_paths;
    QStringList m_files;
};

// The main window caption's mark for a text opened from disk without a data file, such as
// "   - Lebenslauf geöffnet / Keine Daten geladen -".
QString noDataCaptionMark(QStringView document);
// Adds that mark to the caption once, while a text opened from disk is shown and neither a data
// file nor a name is loaded.
void markCaptionWithoutData(ProgramState &state, QStringView document);

} // namespace kd
