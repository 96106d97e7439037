#include "record/AtomicFile.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// What a desktop tool prints, trimmed; empty when it fails.
QString tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(test::HangLimitMs) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString fileType(const QString &file)
{
    return tool(u"xdg-mime"_s, {u"query"_s, u"filetype"_s, file});
}

QString defaultApplication()
{
    return tool(u"xdg-mime"_s, {u"query"_s, u"default"_s, u"application/x-karvolindexamora"_s});
}

// The files below `folder` that hold `text`, outside the folders given.
QStringList filesHolding(const QString &folder, const QByteArray &text, const QStringList &outside)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (std::any_of(outside.cbegin(), outside.cend(), [&path](const QString &o) { return path.startsWith(o + u'/'); }))
            continue;
        if (AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray()).contains(text))
            found << path;
    }
    return found;
}

} // namespace

// The installation for one user as the README gives it, on a desktop (X server and window
// manager): after the first start the desktop knows a data file and opens it with the program;
// after the uninstaller it knows neither.
class TestDesktopInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server with a window manager (tests/on-desktop)");
    }

    void desktopKnowsTheDataFileUntilUninstalled()
    {
        const QString home = QDir::homePath();
        const QString prefix = home + u"/.local"_s;
        QCOMPARE(QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)),
                 prefix + u"/share"_s);
        const QString program = prefix + u"/bin/karvolin-dexamora"_s;

        // cmake --install build --prefix ~/.local; the build folder is only read (whole seconds:
        // a file written now is at least as new as the second the install starts in).
        const QDateTime installStart = QDateTime::currentDateTime().addMSecs(-QDateTime::currentDateTime().time().msec());
        QProcess install;
        install.start(QStringLiteral(KD_CMAKE_COMMAND), {u"--install"_s, QStringLiteral(KD_BUILD_DIR), u"--prefix"_s, prefix});
        QVERIFY(install.waitForFinished(test::hangLimit(120000)));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        const QDir build(QStringLiteral(KD_BUILD_DIR));
        QStringList written;
        for (const QFileInfo &file : build.entryInfoList(QDir::Files) + QDir(build.filePath(u"install-stage"_s)).entryInfoList(QDir::Files)) {
            if (file.fileName().startsWith(u"install") || file.suffix() == u"desktop"_s) {
                if (file.lastModified() >= installStart)
                    written << file.filePath();
            }
        }
        QVERIFY2(written.isEmpty(), qPrintable(u"written into the build: "_s + written.join(u", "_s)));
        // The program's own icon, named by its desktop entry and by its data files' type.
        const QStringList icons{prefix + u"/share/icons/hicolor/16x16/apps/karvolin-dexamora.png"_s,
                                prefix + u"/share/icons/hicolor/32x32/apps/karvolin-dexamora.png"_s};
        for (const QString &icon : icons)
            QVERIFY2(AtomicFile::read(icon, test::AnyFileBytes).value_or(QByteArray()).startsWith("\x89PNG"), qPrintable(icon));
        const QByteArray installedEntry = AtomicFile::read(prefix + u"/share/applications/karvolin-dexamora.desktop"_s,
                                                           test::AnyFileBytes).value_or(QByteArray());
        QVERIFY2(installedEntry.contains("\nIcon=karvolin-dexamora\n"), installedEntry.constData());
        QVERIFY2(!installedEntry.contains("Comment=Karvolindexamora-Daten"), installedEntry.constData());
        QVERIFY(AtomicFile::read(prefix + u"/share/mime/packages/karvolin-dexamora.xml"_s, test::AnyFileBytes)
                    .value_or(QByteArray())
                    .contains("<icon name=\"karvolin-dexamora\"/>"));

        // The first start, on the desktop, until its window shows; then the session ends it.
        QProcess run;
        run.setWorkingDirectory(home);
        run.start(program, {});
        QVERIFY2(run.waitForStarted(test::HangLimitMs), qPrintable(run.errorString()));
        const QString pid = QString::number(run.processId());
        QVERIFY2(test::waitFor([&pid] { return !tool(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--pid"_s, pid}).isEmpty(); }),
                 run.readAllStandardError().constData());
        const QString sample = home + u"/Documents/Karvolindexamora/muster.kvf"_s;
        QVERIFY(test::waitFor([&sample] { return QFileInfo::exists(sample); }));
        run.terminate();
        QVERIFY(run.waitForFinished(test::HangLimitMs));

        // A data file with umlauts and blanks in its name is the program's type, and the
        // program opens it.
        const QString data = home + u"/Documents/Bewerbung Bäcker Groß.kvf"_s;
        QVERIFY(QFile::copy(sample, data));
        QVERIFY2(test::waitFor([&data] { return fileType(data) == u"application/x-karvolindexamora"_s; }),
                 qPrintable(fileType(data)));
        QVERIFY2(test::waitFor([] { return defaultApplication() == u"karvolin-dexamora.desktop"_s; }),
                 qPrintable(defaultApplication()));
        const QByteArray entry = AtomicFile::read(prefix + u"/share/applications/karvolin-dexamora.desktop"_s,
                                                  test::AnyFileBytes).value_or(QByteArray());
        const QByteArray exec = QByteArray("\nExec=\"") + QFile::encodeName(program) + QByteArray("\" %f\n");
        QVERIFY2(entry.contains(exec), entry.constData());

        // The uninstaller, run by a script: nothing of the desktop names the program any more.
        QProcess uninstall;
        uninstall.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        uninstall.start(prefix + u"/bin/karvolin-dexamora-uninstall"_s, {u"--yes"_s});
        QVERIFY(uninstall.waitForFinished(test::HangLimitMs));
        QVERIFY2(uninstall.exitCode() == 0, uninstall.readAllStandardError().constData());
        QVERIFY(!QFileInfo::exists(program));
        for (const QString &icon : icons)
            QVERIFY2(!QFileInfo::exists(icon), qPrintable(icon));
        // The user's own files stay: the data and settings folders and the data file.
        const QStringList users{home + u"/Documents"_s, prefix + u"/share/Karvolindexamora"_s,
                                home + u"/.config/Karvolindexamora"_s};
        for (const QByteArray &naming : {QFile::encodeName(program), "karvolin-dexamora.desktop"_ba,
                                         "application/x-karvolindexamora"_ba}) {
            const QStringList left = filesHolding(home, naming, users);
            QVERIFY2(left.isEmpty(), qPrintable(QString::fromUtf8(naming) + u": "_s + left.join(u", "_s)));
        }
        QCOMPARE(defaultApplication(), QString());
        QVERIFY(fileType(data) != u"application/x-karvolindexamora"_s);
        QVERIFY(QFileInfo::exists(data));
    }
};

QTEST_GUILESS_MAIN(TestDesktopInstall)
#include "tst_desktopinstall.moc"
