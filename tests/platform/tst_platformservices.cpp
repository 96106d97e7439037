#include "platform/PlatformServices.h"

#include "FakePlatform.h"
#include "record/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

class TestPlatformServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The system services work in the folders of the given paths, nowhere else.
    void systemServicesUseTheGivenFolders()
    {
        QTemporaryDir root;
        const Paths paths = Paths::underRoot(root.path());
        QVERIFY(QDir().mkpath(QFileInfo(paths.settingsFiles().first()).path()));
        QVERIFY(AtomicFile::write(paths.settingsFiles().first(), "[Installation]\nHomepageAdresse=https://home.example\n"));
        const QString autostartEntry = paths.configHome() + u"/autostart/karvolin-dexamora-AutoRun.desktop";
        QVERIFY(QDir().mkpath(QFileInfo(autostartEntry).path()));
        QVERIFY(AtomicFile::write(autostartEntry, "[Desktop Entry]\n"));

        PlatformServices services = PlatformServices::forSystem(paths);
        QCOMPARE(services.settings.webAddress(InstallationSettings::Key::HomepageAdresse), QUrl(QStringLiteral("https://home.example")));
        QVERIFY(services.autostart->removeEntry());
        QVERIFY(!QFileInfo::exists(autostartEntry));
        QVERIFY(services.fileTypeRegistration->registerDataFileType(QStringLiteral("/usr/bin/kd")));
        QVERIFY(QFileInfo::exists(paths.dataHome() + u"/mime/packages/karvolin-dexamora.xml"));
        QVERIFY(QFileInfo::exists(paths.dataHome() + u"/applications/karvolin-dexamora.desktop"));
    }

    void fakesRecordAndAnswerLikeTheChecks()
    {
        QTemporaryDir root;
        PlatformServices services = test::fakePlatform(root.path(), false);
        QVERIFY(!services.desktop->openWebAddress(QStringLiteral("file:///etc/passwd")));
        QVERIFY(services.desktop->openWebAddress(QStringLiteral("https://example.org")));
        const auto *desktop = static_cast<test::RecordingDesktop *>(services.desktop.get());
        QCOMPARE(desktop->calls.size(), 2);
        QCOMPARE(desktop->calls.at(1).target, QStringLiteral("https://example.org"));
        QCOMPARE(services.onlineState->onlineStatusFlag(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPlatformServices)
#include "tst_platformservices.moc"
