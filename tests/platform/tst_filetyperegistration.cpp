#include "platform/FileTypeRegistration.h"

#include "record/AtomicFile.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

class TestFileTypeRegistration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesMimePackageAndDesktopEntry()
    {
        QTemporaryDir dataHome;
        XdgFileTypeRegistration registration(dataHome.path());
        const QString program = QStringLiteral("/opt/Karvolin Dexamora/bin/karvolin-dexamora");
        QVERIFY(registration.registerDataFileType(program));

        const QByteArray mime = AtomicFile::read(registration.mimePackagePath(), test::AnyFileBytes).value_or(QByteArray());
        QVERIFY(mime.contains("<glob pattern=\"*.kvf\"/>"));
        QVERIFY(mime.contains("<comment>Karvolindexamora-Daten</comment>"));
        QVERIFY(mime.contains("type=\"application/x-karvolindexamora\""));

        const QByteArray entry = AtomicFile::read(registration.desktopEntryPath(), test::AnyFileBytes).value_or(QByteArray());
        QVERIFY(entry.contains("\nExec=\"/opt/Karvolin Dexamora/bin/karvolin-dexamora\" %f\n"));
        QVERIFY(entry.contains("\nMimeType=application/x-karvolindexamora;\n"));

        if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
            // The desktop's mime cache learns the type in the background.
            QTRY_VERIFY_WITH_TIMEOUT(
                QFileInfo::exists(dataHome.filePath(QStringLiteral("mime/application/x-karvolindexamora.xml"))), 20000);
        }
        if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
            const QString cache = dataHome.filePath(QStringLiteral("applications/mimeinfo.cache"));
            QTRY_VERIFY_WITH_TIMEOUT(AtomicFile::read(cache, test::AnyFileBytes).value_or(QByteArray())
                                         .contains("application/x-karvolindexamora=karvolin-dexamora.desktop;"),
                                     20000);
        }
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (!validator.isEmpty()) {
            QProcess process;
            process.start(validator, {registration.desktopEntryPath()});
            QVERIFY(process.waitForFinished(test::HangLimitMs));
            QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().constData());
        }
    }

    void execQuoting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/kd") << QStringLiteral("\"/usr/bin/kd\"");
        QTest::newRow("blank") << QStringLiteral("/a b/kd") << QStringLiteral("\"/a b/kd\"");
        QTest::newRow("dollar and backtick") << QStringLiteral("/a$b`c/kd") << QStringLiteral("\"/a\\\\$b\\\\`c/kd\"");
        QTest::newRow("double quote") << QStringLiteral("/a\"b/kd") << QStringLiteral("\"/a\\\\\"b/kd\"");
        QTest::newRow("backslash") << QStringLiteral("/a\\b/kd") << QStringLiteral("\"/a\\\\\\\\b/kd\"");
        QTest::newRow("percent") << QStringLiteral("/a%f/kd") << QStringLiteral("\"/a%%f/kd\"");
        QTest::newRow("line break cannot end the key") << QStringLiteral("/a\nExec=x") << QStringLiteral("\"/a Exec=x\"");
    }
    void execQuoting()
    {
        QFETCH(QString, program);
        QFETCH(QString, quoted);
        QCOMPARE(XdgFileTypeRegistration::quotedExecArgument(program), quoted);
    }

    void unchangedFilesAreLeftAlone()
    {
        QTemporaryDir dataHome;
        XdgFileTypeRegistration registration(dataHome.path(), false);
        QVERIFY(registration.registerDataFileType(QStringLiteral("/usr/bin/kd")));
        const QDateTime past = QFileInfo(registration.desktopEntryPath()).lastModified().addSecs(-100);
        {
            QFile entry(registration.desktopEntryPath());
            QVERIFY(entry.open(QIODevice::ReadWrite));
            QVERIFY(entry.setFileTime(past, QFileDevice::FileModificationTime));
        }
        QVERIFY(registration.registerDataFileType(QStringLiteral("/usr/bin/kd")));
        QCOMPARE(QFileInfo(registration.desktopEntryPath()).lastModified(), past);
        // A moved program is registered anew.
        QVERIFY(registration.registerDataFileType(QStringLiteral("/opt/kd")));
        QVERIFY(AtomicFile::read(registration.desktopEntryPath(), test::AnyFileBytes)->contains("Exec=\"/opt/kd\" %f"));
    }

    void failureIsSilent()
    {
        QTemporaryDir dir;
        const QString blocked = dir.filePath(QStringLiteral("file"));
        QVERIFY(AtomicFile::write(blocked, "x"));
        XdgFileTypeRegistration registration(blocked);
        QVERIFY(!registration.registerDataFileType(QStringLiteral("/usr/bin/kd")));
    }
};

QTEST_GUILESS_MAIN(TestFileTypeRegistration)
#include "tst_filetyperegistration.moc"
