#include "FlowFixture.h"

#include "UnknownNamesLog.h"

#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

// A misspelled control or window name must not pass silently: it is logged, and the shared
// fixture fails the test that reached it.
class TestUnknownNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void misspelledControlFailsTheTest()
    {
        QTest::ignoreMessage(QtWarningMsg, "unknown name: Vantor.BorderInen");
        {
            FlowFixture f;
            f.main().setVisible(u"BorderInen"_s, false);
            QEXPECT_FAIL("", "the fixture reports the misspelled control", Continue);
        }
    }

    void everyKindOfAccessIsNoted()
    {
        FlowFixture f;
        ManagedWindow *main = f.window(u"Vantor"_s);
        QTest::ignoreMessage(QtWarningMsg, "unknown name: Vantor.Gibtsnicht");
        QVERIFY(!main->controlProperty(u"Gibtsnicht"_s, ControlProperty::Text).isValid());
        QTest::ignoreMessage(QtWarningMsg, "unknown name: Vantor.Gibtsnicht");
        main->pressControl(u"Gibtsnicht"_s);
        QTest::ignoreMessage(QtWarningMsg, "unknown name: window Lebenslauf_Assi");
        QVERIFY(!f.windows.load(u"Lebenslauf_Assi"_s));
        QTest::ignoreMessage(QtWarningMsg, "unknown name: window Lebenslauf_Assi");
        f.windows.unload(u"Lebenslauf_Assi"_s);
        QCOMPARE(UnknownNamesLog::take(), QStringList({u"Vantor.Gibtsnicht"_s, u"Vantor.Gibtsnicht"_s,
                                                    u"window Lebenslauf_Assi"_s, u"window Lebenslauf_Assi"_s}));

        // Known names pass unnoted, also a window of the program this registry lacks.
        QVERIFY(!main->controlProperty(u"BorderInnen"_s, ControlProperty::Visible).isNull());
        QVERIFY(!f.windows.isLoaded(u"Einstellungen"_s));
        QCOMPARE(UnknownNamesLog::take(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestUnknownNames)
#include "tst_unknownnames.moc"
