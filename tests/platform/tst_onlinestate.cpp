#include "platform/OnlineState.h"

#include <QTest>

using namespace kd;

using Reachability = NetworkOnlineState::Reachability;
Q_DECLARE_METATYPE(kd::NetworkOnlineState::Reachability)

class TestOnlineState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        // The system's state is answered without a backend as well.
        NetworkOnlineState system;
        const int flag = system.onlineStatusFlag();
        QVERIFY(flag == 0 || flag == -1);
    }
};

QTEST_GUILESS_MAIN(TestOnlineState)
#include "tst_onlinestate.moc"
