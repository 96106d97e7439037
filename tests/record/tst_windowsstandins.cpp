#include "record/WindowsStandIns.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestWindowsStandIns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersLikeMissingValues()
    {
        const QString policy = uR"(HKCU\Software\Microsoft\Windows\CurrentVersion\Policies\Explorer\NoCDBurning)"_s;
        QCOMPARE(WindowsStandIns::RegistryLesen(policy), QString());
        QVERIFY(!WindowsStandIns::RegistrySchreiben(policy, u"1"_s, u"REG_DWORD"_s));
        QCOMPARE(WindowsStandIns::RegistryLesen(policy), QString());
    }

    void driveSerialIsTheSameForEveryDrive()
    {
        QCOMPARE(WindowsStandIns::LaufwerkSeriennummerAbfrage(u"c"_s), 0);
        QCOMPARE(WindowsStandIns::LaufwerkSeriennummerAbfrage(u"d"_s), 0);
    }
};

QTEST_APPLESS_MAIN(TestWindowsStandIns)
#include "tst_windowsstandins.moc"
