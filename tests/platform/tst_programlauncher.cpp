#include "platform/ProgramLauncher.h"

#include "record/AtomicFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestProgramLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A watched program tells how it ended: its exit status, or nothing when it did not end by
    // itself.
    void watchedProgramTellsItsEnd_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("status"); // -1: did not end by itself
        QTest::newRow("ended with 0") << "#!/bin/sh\nexit 0\n"_ba << 0;
        QTest::newRow("ended with 3") << "#!/bin/sh\nexit 3\n"_ba << 3;
        QTest::newRow("killed") << "#!/bin/sh\nkill -9 $$\n"_ba << -1;
    }
    void watchedProgramTellsItsEnd()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString program = dir.filePath(u"setup"_s);
        QVERIFY(AtomicFile::write(program, script));
        SystemProgramLauncher launcher;
        bool ended = false;
        std::optional<int> told;
        QVERIFY(launcher.startWatched(program, [&](std::optional<int> exitStatus) {
            ended = true;
            told = exitStatus;
        }));
        QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
        QCOMPARE(told, status < 0 ? std::nullopt : std::optional<int>(status));
    }

    void missingProgramDoesNotStart()
    {
        QTemporaryDir dir;
        SystemProgramLauncher launcher;
        QVERIFY(!launcher.startWatched(dir.filePath(u"setup"_s), {}));
    }
};

QTEST_GUILESS_MAIN(TestProgramLauncher)
#include "tst_programlauncher.moc"
