#include "record/StreetSpelling.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestStreetSpelling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QString>("askedTitle"); // empty: no question
        QTest::addColumn<QString>("corrected");

        QTest::newRow("double s, yes") << u"Hauptstrasse 5"_s << true << u"Rechtschreibprüfung"_s << u"Hauptstraße 5"_s;
        QTest::newRow("double s, no") << u"Hauptstrasse 5"_s << false << u"Rechtschreibprüfung"_s << QString();
        QTest::newRow("capital at the start") << u"Strasse des 17. Juni"_s << true << u"Rechtschreibprüfung"_s
                                              << u"Straße des 17. Juni"_s;
        QTest::newRow("abbreviated") << u"Goethestr. 3"_s << true << u"Hinweis"_s << u"Goethestraße 3"_s;
        QTest::newRow("abbreviated, capital") << u"Str. der Einheit 1"_s << true << u"Hinweis"_s
                                              << u"Straße der Einheit 1"_s;
        QTest::newRow("abbreviated, no") << u"Goethestr. 3"_s << false << u"Hinweis"_s << QString();
        QTest::newRow("nothing to correct") << u"Am Markt 1"_s << true << QString() << QString();
        QTest::newRow("already right") << u"Hauptstraße 5"_s << true << QString() << QString();
        QTest::newRow("capitals are left alone") << u"STRASSE 1"_s << true << QString() << QString();
        QTest::newRow("double s asked before abbreviation")
            << u"Ecke Hauptstr. / Bahnhofstrasse 2"_s << true << u"Rechtschreibprüfung"_s
            << u"Ecke Hauptstr. / Bahnhofstraße 2"_s;
        QTest::newRow("only the first occurrence") << u"Strasse an der strasse"_s << true << u"Rechtschreibprüfung"_s
                                                   << u"Straße an der strasse"_s;
        QTest::newRow("the earlier spelling wins") << u"Alte strasse / Strasse 2"_s << true
                                                   << u"Rechtschreibprüfung"_s << u"Alte straße / Strasse 2"_s;
        QTest::newRow("empty") << QString() << true << QString() << QString();
    }
    void check()
    {
        QFETCH(QString, street);
        QFETCH(bool, answerYes);
        QFETCH(QString, askedTitle);
        QFETCH(QString, corrected);

        QList<Prompt> asked;
        const AskFunction ask = [&](const Prompt &prompt) {
            asked.append(prompt);
            return answerYes ? Prompt::Answer::Yes : Prompt::Answer::No;
        };
        qint16 flag = 0;
        QCOMPARE(StreetSpelling::StrasseSchreibweisePruefenSub(street, flag, ask), corrected);
        if (askedTitle.isEmpty()) {
            QVERIFY(asked.isEmpty());
            QCOMPARE(flag, qint16(0));
        } else {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].title, askedTitle);
            QCOMPARE(asked[0].buttons, Prompt::Buttons::YesNo);
            QCOMPARE(flag, qint16(1));
        }
    }

    void questionTexts()
    {
        QList<Prompt> asked;
        const AskFunction ask = [&](const Prompt &prompt) {
            asked.append(prompt);
            return Prompt::Answer::No;
        };
        qint16 flag = 0;
        StreetSpelling::StrasseSchreibweisePruefenSub(u"Hauptstrasse"_s, flag, ask);
        StreetSpelling::StrasseSchreibweisePruefenSub(u"Hauptstr."_s, flag, ask);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].text, u"Auch nach neuer deutscher Rechtschreibung muss es 'Straße' heissen (kein Doppel-'s')\r\n"
                                u"Soll eine automatische Korrektur durchgeführt werden?"_s);
        QCOMPARE(asked[1].text, u"Es macht einen besseren Eindruck, wenn 'Straße' ausgeschrieben wird!\r\n"
                                u"Soll eine automatische Korrektur durchgeführt werden?"_s);
    }
};

QTEST_APPLESS_MAIN(TestStreetSpelling)
#include "tst_streetspelling.moc"
