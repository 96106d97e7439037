#include "platform/Autostart.h"

#include "record/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

class TestAutostart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void removesOnlyItsOwnEntry()
    {
        QTemporaryDir config;
        XdgAutostart autostart(config.path());
        const QString other = config.filePath(QStringLiteral("autostart/other-program.desktop"));
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("autostart"))));
        QVERIFY(AtomicFile::write(autostart.entryPath(), "[Desktop Entry]\n"));
        QVERIFY(AtomicFile::write(other, "[Desktop Entry]\n"));

        QVERIFY(autostart.removeEntry());
        QVERIFY(!QFileInfo::exists(autostart.entryPath()));
        QVERIFY(QFileInfo::exists(other));
        // Nothing there: no error, nothing changes.
        QVERIFY(autostart.removeEntry());
        QCOMPARE(QDir(config.filePath(QStringLiteral("autostart"))).entryList(QDir::Files), QStringList{QStringLiteral("other-program.desktop")});
    }

    void linkIsRemovedNotItsTarget()
    {
        QTemporaryDir config;
        XdgAutostart autostart(config.path());
        const QString target = config.filePath(QStringLiteral("kept.desktop"));
        QVERIFY(AtomicFile::write(target, "x"));
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("autostart"))));
        QVERIFY(QFile::link(target, autostart.entryPath()));
        QVERIFY(autostart.removeEntry());
        QVERIFY(!QFileInfo(autostart.entryPath()).isSymLink());
        QVERIFY(QFileInfo::exists(target));
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
