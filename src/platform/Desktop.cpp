/*
 * Decides what may be handed to the desktop and then hands it over. The policy functions check an
 * address or path without opening anything; the three open methods call them first and build a URL
 * for launch() only on a pass. launch() starts the opener without waiting, so a failure there
 * reaches the user through the notice and not through the return value.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QProcess>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace kd {

namespace {

// inherits() also matches types derived from a listed one, so a more specific script or executable
// type is caught through its ancestor.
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

Expected<void, DesktopPolicy::Refusal> DesktopPolicy::isOpenableDocument(const QString &path)
{
    const auto refuse = [](Refusal why) { return Unexpected<Refusal>{why}; };
    const QFileInfo link(path);
    // Only what follows the last dot counts, in any case: "Brief.PDF" passes, "Brief.pdf.sh" does
    // not.
    if (!documentExtensions().contains(link.suffix().toLower()))
        return refuse(Refusal::NotDocumentType);
    // The file as it will be opened: a link is judged by its target, name included.
    const QString target = link.canonicalFilePath();
    // The canonical path is empty for a missing file or a dangling link, and isFile() turns away
    // folders and devices.
    const QFileInfo file(target);
    if (target.isEmpty() || !file.isFile())
        return refuse(Refusal::Missing);
    // Checked again on the target: a link "Brief.pdf" pointing to "run.sh" passed the first check
    // by its own name.
    if (!documentExtensions().contains(file.suffix().toLower()))
        return refuse(Refusal::NotDocumentType);
    // One execute bit is enough, whether for owner, group or others.
    if (file.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther))
        return refuse(Refusal::Executable);
    // Two lookups, as each can miss what the other sees: the content alone exposes a script
    // renamed to "Brief.txt", and the default lookup takes the name into account as well.
    const QMimeDatabase mimes;
    if (isProgramType(mimes.mimeTypeForFile(file.filePath(), QMimeDatabase::MatchContent))
        || isProgramType(mimes.mimeTypeForFile(file.filePath())))
        return refuse(Refusal::Program);
    return {};
}

bool DesktopPolicy::isOpenableFolder(const QString &path)
{
    const QFileInfo folder(path);
    return !path.isEmpty() && folder.isDir();
}

bool SystemDesktop::openWebAddress(const QString &address)
{
    const QUrl url = DesktopPolicy::webAddress(address);
    // A refused address came back as an empty URL, so launch() is not reached.
    return !url.isEmpty() && launch(url);
}

bool SystemDesktop::openDocument(const QString &path)
{
    if (!DesktopPolicy::isOpenableDocument(path))
        return false;
    // A local-file URL needs an absolute path; a relative one is resolved against the current
    // folder.
    return launch(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool SystemDesktop::openFolder(const QString &path)
{
    if (!DesktopPolicy::isOpenableFolder(path))
        return false;
    return launch(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString SystemDesktop::failureMessage(const QUrl &url)
{
    if (url.isLocalFile())
        return QStringLiteral("Die Datei „%1“ konnte nicht geöffnet werden: Auf diesem Computer ist kein Programm "
                              "eingerichtet, das diese Art von Datei öffnet.")
            .arg(url.toLocalFile());
    return QStringLiteral("Die Internetseite „%1“ konnte nicht geöffnet werden: Auf diesem Computer ist kein "
                          "Internet-Browser eingerichtet.")
        .arg(url.toString());
}

bool SystemDesktop::launch(const QUrl &url)
{
    // Without xdg-open, Qt opens the URL; its result is returned directly and the notice is not
    // used.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    // xdg-open tells only by its exit code whether a program took the address; it runs on its
    // own, and a failure is reported when it ends.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    // A file goes as a plain path in a single argument, with no shell in between; a web address
    // goes percent-encoded, "ü" in its path as "%C3%BC".
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // The notice is captured by value, so the handler does not depend on this object still
    // existing when the opener ends.
    QObject::connect(process, &QProcess::finished, process,
                     [process, url, notice = m_notice](int exitCode, QProcess::ExitStatus status) {
                         if ((exitCode != 0 || status != QProcess::NormalExit) && notice)
                             notice(failureMessage(url));
                         process->deleteLater();
                     });
    // A process that never started emits no finished(), so this handler reports and cleans up in
    // its place. Other errors are left to the handler above, which avoids a second message.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, url, notice = m_notice](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        if (notice)
            notice(failureMessage(url));
        process->deleteLater();
    });
    process->start();
    // True means the opener was launched, not that a program took the address.
    return true;
}

} // namespace kd
