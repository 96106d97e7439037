#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace kd {

namespace {

bool isProgramType(const QMimeType &type)
{
    static const char16_t *const programTypes[] = {
        u"application/x-executable",     u"application/x-sharedlib",
        u"application/x-pie-executable", u"application/x-shellscript",
        u"application/x-desktop",        u"application/x-ms-dos-executable",
        u"application/x-msdownload",     u"application/x-perl",
        u"text/x-python",                u"application/x-python-code",
        u"application/x-executable-script", u"application/java-archive",
        u"application/x-java-archive",   u"application/vnd.microsoft.portable-executable",
    };
    for (const char16_t *program : programTypes) {
        if (type.inherits(QString::fromUtf16(program)))
            return true;
    }
    return false;
}

} // namespace

QUrl DesktopPolicy::webAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    return url;
}

const QStringList &DesktopPolicy::documentExtensions()
{
    static const QStringList extensions = {
        QStringLiteral("rtf"), QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"),
        QStringLiteral("odt"), QStringLiteral("txt"), QStringLiteral("htm"), QStringLiteral("html"),
    };
    return extensions;
}

bool DesktopPolicy::isOpenableDocument(const QString &path, QString *reason)
{
    auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    const QFileInfo link(path);
    if (!documentExtensions().contains(link.suffix().toLower()))
        return refuse(QStringLiteral("not a document type"));
    // The file as it will be opened: a link is judged by its target, name included.
    const QString target = link.canonicalFilePath();
    const QFileInfo file(target);
    if (target.isEmpty() || !file.isFile())
        return refuse(QStringLiteral("no such file"));
    if (!documentExtensions().contains(file.suffix().toLower()))
        return refuse(QStringLiteral("not a document type"));
    if (file.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther))
        return refuse(QStringLiteral("executable file"));
    const QMimeDatabase mimes;
    if (isProgramType(mimes.mimeTypeForFile(file.filePath(), QMimeDatabase::MatchContent))
        || isProgramType(mimes.mimeTypeForFile(file.filePath())))
        return refuse(QStringLiteral("program or script"));
    return true;
}

bool DesktopPolicy::isOpenableFolder(const QString &path)
{
    const QFileInfo folder(path);
    return !path.isEmpty() && folder.isDir();
}

bool SystemDesktop::openWebAddress(const QString &address)
{
    const QUrl url = DesktopPolicy::webAddress(address);
    return !url.isEmpty() && launch(url);
}

bool SystemDesktop::openDocument(const QString &path)
{
    if (!DesktopPolicy::isOpenableDocument(path))
        return false;
    return launch(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool SystemDesktop::openFolder(const QString &path)
{
    if (!DesktopPolicy::isOpenableFolder(path))
        return false;
    return launch(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool SystemDesktop::launch(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace kd
