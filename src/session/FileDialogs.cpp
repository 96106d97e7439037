#include "session/FileDialogs.h"

#include <QFileInfo>

namespace kd {

namespace {

// Every extension the filter offers, "*.*" left out.
QStringList extensions(const QString &filter)
{
    QStringList found;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        for (QString pattern : parts.at(i).split(u';', Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            if (pattern.startsWith(u"*.") && pattern.indexOf(u'*', 1) < 0)
                found << pattern.mid(1);
        }
    }
    return found;
}

} // namespace

QString FileDialogs::firstExtension(const QString &filter)
{
    return extensions(filter).value(0);
}

QString FileDialogs::withExtension(const QString &path, const QString &filter)
{
    const QStringList known = extensions(filter);
    if (path.isEmpty() || known.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return path;
    for (const QString &extension : known) {
        if (path.endsWith(extension, Qt::CaseInsensitive) && path.size() > extension.size())
            return path;
    }
    return path + known.constFirst();
}

QString FileDialogs::saveFileWithExtension(const Request &request)
{
    return withExtension(saveFile(request), request.filter);
}

} // namespace kd
