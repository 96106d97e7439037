/*
 * Takes dialog filter texts apart and uses them to complete the names typed in a save dialog. The
 * text is split into kinds, their patterns are reduced to extensions, and a path ending in none of
 * these gets the first one.
 */
#include "session/FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kd {

namespace {

// Every extension the filter offers, "*.*" left out.
QStringList extensions(const QString &filter)
{
    QStringList found;
    for (const FileDialogs::FilterKind &kind : FileDialogs::kinds(filter)) {
        for (const QString &pattern : kind.patterns) {
            // "*.rtf" gives ".rtf"; "*.*" has a second star at index 2 and is passed over.
            if (pattern.startsWith(u"*.") && pattern.indexOf(u'*', 1) < 0)
                found << pattern.mid(1);
        }
    }
    return found;
}

} // namespace

QList<FileDialogs::FilterKind> FileDialogs::kinds(const QString &filter)
{
    QList<FilterKind> found;
    const QStringList parts = filter.split(u'|');
    // Descriptions and patterns alternate, so the step is two; a last description without patterns
    // is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FilterKind kind{parts.at(i), parts.at(i + 1).split(u';', Qt::SkipEmptyParts)};
        for (QString &pattern : kind.patterns)
            pattern = pattern.trimmed();
        found << kind;
    }
    return found;
}

QString FileDialogs::firstExtension(const QString &filter)
{
    return extensions(filter).value(0);
}

QString FileDialogs::withExtension(const QString &path, const QString &filter)
{
    const QStringList known = extensions(filter);
    // A cancelled dialog's empty path stays empty, and a path ending in a separator has no file
    // name to complete.
    if (path.isEmpty() || known.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return path;
    for (const QString &extension : known) {
        // The size check keeps a bare ".rtf" from counting as a name with an extension.
        if (path.endsWith(extension, Qt::CaseInsensitive) && path.size() > extension.size())
            return path;
    }
    // Appends, never replaces: "Brief.v2" becomes "Brief.v2.rtf".
    return path + known.constFirst();
}

QString FileDialogs::picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString FileDialogs::saveFileWithExtension(const Request &request)
{
    return withExtension(saveFile(request), request.filter);
}

} // namespace kd
