/*
 * Checks that one lock file admits one holder at a time, across processes. The test program starts
 * itself again with --hold as the other process, and main sends that copy to holdLock before any
 * test runs. runHelper starts such a copy and returns the word it prints, so the test knows how
 * the attempt ended before it goes on.
 */
#include "platform/InstanceLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace kd;

namespace {

// Helper mode: "--hold <lock file>" takes the lock, prints "locked" or "busy" and, when locked,
// keeps it until its standard input closes.
int holdLock(const char *path)
{
    UserInstanceLock lock(QString::fromLocal8Bit(path));
    if (!lock.tryAcquire()) {
        std::puts("busy");
        std::fflush(stdout);
        return 3;
    }
    std::puts("locked");
    // Output to a pipe is normally held in a buffer. Without the flush the parent would wait for
    // the word while the helper waits for its input to close.
    std::fflush(stdout);
    char buffer[64];
    // fgets returns null once the parent closes the pipe; the lock object then goes with the end
    // of the function.
    while (std::fgets(buffer, sizeof buffer, stdin)) {
    }
    return 0;
}

} // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT

private:
    static QString runHelper(QProcess &process, const QString &lockFile)
    {
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), lockFile});
        if (!process.waitForStarted(test::HangLimitMs) || !process.waitForReadyRead(test::HangLimitMs))
            return QStringLiteral("no answer");
        return QString::fromLatin1(process.readLine().trimmed());
    }

private Q_SLOTS:
    void secondProcessIsRefused()
    {
        QTemporaryDir dir;
        const QString lockFile = dir.filePath(QStringLiteral("run/karvolin-dexamora-u.lock"));

        QProcess first;
        QCOMPARE(runHelper(first, lockFile), QStringLiteral("locked"));

        QProcess second;
        QCOMPARE(runHelper(second, lockFile), QStringLiteral("busy"));
        QVERIFY(second.waitForFinished(test::HangLimitMs));
        QCOMPARE(second.exitCode(), 3);

        UserInstanceLock here(lockFile);
        QVERIFY(!here.tryAcquire());

        // Once the first instance ends, a new start gets the lock.
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(test::HangLimitMs));
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(here.tryAcquire());
        QProcess third;
        QCOMPARE(runHelper(third, lockFile), QStringLiteral("busy"));
        // The refused helper ends by itself. Waiting for it keeps the QProcess from being
        // destroyed while its process still runs.
        third.waitForFinished(10000);
    }

    void lockOfACrashedProcessIsTakenOver()
    {
        QTemporaryDir dir;
        const QString lockFile = dir.filePath(QStringLiteral("karvolin-dexamora-u.lock"));
        QProcess crashed;
        QCOMPARE(runHelper(crashed, lockFile), QStringLiteral("locked"));
        // A killed process runs no destructors, so the lock file stays behind. The check that it
        // exists makes sure that the lock taken below is a left-over one.
        crashed.kill();
        QVERIFY(crashed.waitForFinished(test::HangLimitMs));
        QVERIFY(QFileInfo::exists(lockFile));

        UserInstanceLock here(lockFile);
        QVERIFY(here.tryAcquire());
    }

    void otherUsersDoNotShareTheLock()
    {
        QTemporaryDir dir;
        UserInstanceLock anna(dir.filePath(QStringLiteral("karvolin-dexamora-anna.lock")));
        UserInstanceLock ben(dir.filePath(QStringLiteral("karvolin-dexamora-ben.lock")));
        QVERIFY(anna.tryAcquire());
        QVERIFY(ben.tryAcquire());
        QVERIFY(!UserInstanceLock::loginName().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // Has to come before qExec, which does not know the option --hold.
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0)
        return holdLock(argv[2]);
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instancelock.moc"
