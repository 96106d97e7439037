#include "platform/FileTypeRegistration.h"

#include "record/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThreadPool>

namespace kd {

namespace {

// Writes the file unless it already holds these bytes; tells whether it changed.
bool writeIfChanged(const QString &path, const QByteArray &bytes, bool *ok)
{
    if (const auto old = AtomicFile::read(path, 1024 * 1024); old && *old == bytes) {
        *ok = true;
        return false;
    }
    *ok = QDir().mkpath(QFileInfo(path).path()) && AtomicFile::write(path, bytes).has_value();
    return *ok;
}

// The caches are brought up to date in the background: nothing at start waits for them, not even
// for the tool's start, a fork of the whole program that holds the calling thread for tens of
// milliseconds. The application waits for the pool's tasks as it ends.
// The tool's process with its output dropped; false where the tool is not installed.
bool prepareTool(QProcess &process, const QString &name, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return false;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    return true;
}

void runTool(const QString &name, const QStringList &arguments)
{
    QThreadPool::globalInstance()->start([name, arguments] {
        QProcess process;
        if (prepareTool(process, name, arguments))
            process.startDetached();
    });
}

// Runs a tool and waits for it, within a minute.
void runToolNow(const QString &name, const QStringList &arguments)
{
    QProcess process;
    if (!prepareTool(process, name, arguments))
        return;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForFinished(60000))
        process.kill();
}

// The shared-mime-info database below `mimeFolder` has a file of its own for each type it knows.
bool mimeCacheKnowsType(const QString &mimeFolder)
{
    return QFileInfo::exists(mimeFolder + u'/' + XdgFileTypeRegistration::mimeType() + u".xml");
}

bool desktopCacheNamesEntry(const QString &applicationsFolder)
{
    const auto cache = AtomicFile::read(applicationsFolder + u"/mimeinfo.cache", 4 * 1024 * 1024);
    const QByteArray line = XdgFileTypeRegistration::mimeType().toUtf8() + QByteArrayLiteral("=karvolin-dexamora.desktop;");
    return cache && cache->contains(line);
}

bool removeIfHolds(const QString &path, const QByteArray &bytes)
{
    const auto old = AtomicFile::read(path, 1024 * 1024);
    return old && *old == bytes && QFile::remove(path);
}

} // namespace

XdgFileTypeRegistration::XdgFileTypeRegistration(const QString &dataHome, bool updateCaches)
    : m_dataHome(QDir::cleanPath(dataHome))
    , m_updateCaches(updateCaches)
{
}

QString XdgFileTypeRegistration::mimePackagePath() const
{
    return m_dataHome + u"/mime/packages/karvolin-dexamora.xml";
}

QString XdgFileTypeRegistration::desktopEntryPath() const
{
    return m_dataHome + u"/applications/karvolin-dexamora.desktop";
}

QByteArray XdgFileTypeRegistration::mimePackage()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-karvolindexamora\">\n"
        "    <comment>Karvolindexamora-Daten</comment>\n"
        "    <icon name=\"karvolin-dexamora\"/>\n"
        "    <generic-icon name=\"x-office-document\"/>\n"
        "    <glob pattern=\"*.kvf\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n");
}

QString XdgFileTypeRegistration::quotedExecArgument(const QString &programPath)
{
    // Inside double quotes the Exec key needs \ " ` $ escaped with a backslash, and the key's
    // value as a whole escapes every backslash once more; "%" is written "%%".
    QString quoted;
    for (const QChar ch : programPath) {
        if (ch == u'"' || ch == u'`' || ch == u'$')
            quoted += u"\\\\" + QString(ch);
        else if (ch == u'\\')
            quoted += u"\\\\\\\\";
        else if (ch == u'%')
            quoted += u"%%";
        else if (ch == u'\n' || ch == u'\r' || ch == u'\t')
            quoted += u' ';
        else
            quoted += ch;
    }
    return u'"' + quoted + u'"';
}

QByteArray XdgFileTypeRegistration::desktopEntry(const QString &programPath)
{
    const QString text = u"[Desktop Entry]\n"
                         u"Type=Application\n"
                         u"Name=KARVOLIN-DEXAMORA\n"
                         u"Comment=Bewerbungen schreiben: Lebenslauf, Anschreiben, persönliches Profil und Deckblatt\n"
                         u"Icon=karvolin-dexamora\n"
                         u"Exec=" + quotedExecArgument(programPath) + u" %f\n"
                         u"MimeType=" + mimeType() + u";\n"
                         u"Terminal=false\n"
                         u"Categories=Office;\n";
    return text.toUtf8();
}

bool XdgFileTypeRegistration::registerDataFileType(const QString &programPath)
{
    if (m_dataHome.isEmpty() || programPath.isEmpty())
        return false;
    bool mimeOk = false;
    bool desktopOk = false;
    const bool mimeChanged = writeIfChanged(mimePackagePath(), mimePackage(), &mimeOk);
    const bool desktopChanged = writeIfChanged(desktopEntryPath(), desktopEntry(programPath), &desktopOk);
    if (m_updateCaches) {
        if (mimeChanged || (mimeOk && !mimeCacheKnowsType(m_dataHome + u"/mime")))
            runTool(QStringLiteral("update-mime-database"), {m_dataHome + u"/mime"});
        if (desktopChanged || (desktopOk && !desktopCacheNamesEntry(m_dataHome + u"/applications")))
            runTool(QStringLiteral("update-desktop-database"), {m_dataHome + u"/applications"});
    }
    return mimeOk && desktopOk;
}

bool XdgFileTypeRegistration::unregisterDataFileType(const QString &programPath)
{
    if (m_dataHome.isEmpty() || programPath.isEmpty())
        return false;
    // Another installation's entry, or one the user changed, stays.
    if (!removeIfHolds(desktopEntryPath(), desktopEntry(programPath)))
        return false;
    (void)removeIfHolds(mimePackagePath(), mimePackage());
    if (m_updateCaches)
        updateCachesNow(m_dataHome);
    return true;
}

void XdgFileTypeRegistration::updateCachesNow(const QString &dataFolder)
{
    // Only caches that are there are brought up to date; the tool wants the packages' folder,
    // which goes with the last package a removal took.
    const QString mime = dataFolder + u"/mime";
    if (QFileInfo::exists(mime + u"/mime.cache") && QDir().mkpath(mime + u"/packages"))
        runToolNow(QStringLiteral("update-mime-database"), {mime});
    const QString applications = dataFolder + u"/applications";
    if (QFileInfo::exists(applications + u"/mimeinfo.cache"))
        runToolNow(QStringLiteral("update-desktop-database"), {applications});
}

} // namespace kd
