#include "platform/OnlineState.h"

#include "TestSupport.h"

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

using namespace kd;

using Reachability = NetworkOnlineState::Reachability;
Q_DECLARE_METATYPE(kd::NetworkOnlineState::Reachability)

class TestOnlineState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window's thread never waits for the network module: the first question is answered at
    // once ("Unknown", which counts as online) while the module loads beside it; a question that
    // can wait hears when the answer is there, and then the system's own answer is given.
    void questionOnTheWindowThreadLoadsNothing()
    {
        QVERIFY(!test::libraryLoaded("karvolin-dexamora-network"));
        // The pool's one thread is held, so that the load cannot have run by the answers below.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QSemaphore hold;
        QThreadPool::globalInstance()->start([&hold] { hold.acquire(); });
        NetworkOnlineState system;
        QVERIFY(system.isOnline());
        QObject context;
        bool told = false;
        QVERIFY(system.whenKnown(&context, [&told] { told = true; }));
        QVERIFY(system.isOnline());
        QVERIFY(!test::libraryLoaded("karvolin-dexamora-network"));
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(told, 20000);
        QVERIFY(test::libraryLoaded("karvolin-dexamora-network"));
        QVERIFY(!system.whenKnown(&context, [] {}));
        const int flag = system.onlineStatusFlag();
        QVERIFY(flag == 0 || flag == -1);
    }

    void reachability_data()
    {
        QTest::addColumn<Reachability>("reachability");
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << Reachability::Online << true;
        QTest::newRow("unknown counts as online") << Reachability::Unknown << true;
        QTest::newRow("disconnected") << Reachability::Disconnected << false;
        QTest::newRow("local network only") << Reachability::Local << false;
        QTest::newRow("site only") << Reachability::Site << false;
    }
    void reachability()
    {
        QFETCH(Reachability, reachability);
        QFETCH(bool, online);
        QCOMPARE(NetworkOnlineState::countsAsOnline(reachability), online);
    }

    void flagFollowsTheState()
    {
        struct Fixed : OnlineState
        {
            bool value = false;
            bool isOnline() override { return value; }
        } state;
        QCOMPARE(state.onlineStatusFlag(), 0);
        state.value = true;
        QCOMPARE(state.onlineStatusFlag(), -1);
    }
};

QTEST_GUILESS_MAIN(TestOnlineState)
#include "tst_onlinestate.moc"
