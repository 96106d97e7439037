#include "session/ui/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace kd {

namespace {

QString startPath(const FileDialogs::Request &request)
{
    if (request.fileName.isEmpty())
        return request.folder;
    return QDir(request.folder).filePath(request.fileName);
}

} // namespace

QString QtFileDialogs::qtFilter(const QString &filter)
{
    // Pairs of description and pattern; the description already shows the pattern.
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        if (!description.contains(u'('))
            description += u" (" + parts[i + 1] + u')';
        entries << description;
    }
    return entries.join(QStringLiteral(";;"));
}

QString QtFileDialogs::openFile(const Request &request)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.caption, startPath(request),
                                        qtFilter(request.filter));
}

QString QtFileDialogs::saveFile(const Request &request)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), request.caption, startPath(request),
                                        qtFilter(request.filter));
}

QString QtFileDialogs::chooseFolder(const Request &request)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), request.caption, request.folder);
}

} // namespace kd
