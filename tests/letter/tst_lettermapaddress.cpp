/*
 * Checks how addresses become map links, in two stages that meet in the place string. Town and
 * street are first folded into one lower-case string with umlauts and ß spelled out and plus signs
 * for blanks; such strings then become query values of a base URL. The folding rows expect signs
 * such as & and # to survive, so the URL rows must prove that encoding handles them.
 */
#include "letter/LetterMapAddress.h"

#include <QTest>
#include <QUrlQuery>

using namespace kd;
using namespace Qt::StringLiterals;

class TestLetterMapAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folds_data()
    {
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("place");
        QTest::newRow("umlauts and blanks") << u"80331 München"_s << u"Hauptstraße 5"_s << u"80331+muenchen+hauptstrasse+5"_s;
        QTest::newRow("upper-case umlaut") << u"Östringen"_s << u"Ölweg 1"_s << u"oestringen+oelweg+1"_s;
        // The joining plus stays when the street is empty, so the place ends in one.
        QTest::newRow("empty street") << u"1010 Wien"_s << QString() << u"1010+wien+"_s;
        QTest::newRow("signs stay as typed") << u"Berg & Tal"_s << u"Weg #3?"_s << u"berg+&+tal+weg+#3?"_s;
    }
    void folds()
    {
        QFETCH(QString, town);
        QFETCH(QString, street);
        QFETCH(QString, place);
        QCOMPARE(LetterMapAddress::companyPlace(town, street), place);
    }

    void homePlace()
    {
        QCOMPARE(LetterMapAddress::homePlace(u"10115"_s, u"Berlin"_s, u"Große Allee 3"_s), u"10115+berlin+grosse+allee+3"_s);
        // Unlike an empty street, an empty first part leaves no plus behind: the place starts at
        // "berlin".
        QCOMPARE(LetterMapAddress::homePlace(QString(), u"Berlin"_s, u"Große Allee 3"_s), u"berlin+grosse+allee+3"_s);
    }

    // The folded places go into the query unchanged but encoded: no sign of an address can end
    // a value, start another or cut the query off.
    void urls_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("route");
        QTest::newRow("plain") << u"80331+muenchen+hauptstrasse+5"_s << u"10115+berlin+grosse+allee+3"_s
                               << u"https://karten.example/route.html?ortstelle=80331+muenchen+hauptstrasse+5"
                                  u"&orthome=10115+berlin+grosse+allee+3"_s;
        // A typed "%20" must come out as "%2520"; left as it is, it would read back as a blank.
        QTest::newRow("ampersand, hash, question mark, percent")
            << u"berg+&+tal+weg+#3?"_s << u"a%20b=c"_s
            << u"https://karten.example/route.html?ortstelle=berg+%26+tal+weg+%233%3F&orthome=a%2520b%3Dc"_s;
    }
    void urls()
    {
        QFETCH(QString, company);
        QFETCH(QString, home);
        QFETCH(QString, route);
        const QUrl url = LetterMapAddress::routeUrl(QUrl(u"https://karten.example/route.html"_s), company, home);
        QCOMPARE(url.toString(QUrl::FullyEncoded), route);
        // Read back, each value is the place as built.
        const QUrlQuery query(url);
        // QUrlQuery leaves a plus sign alone when decoding, so the joined places compare equal.
        QCOMPARE(query.queryItemValue(u"ortstelle"_s, QUrl::FullyDecoded), company);
        QCOMPARE(query.queryItemValue(u"orthome"_s, QUrl::FullyDecoded), home);
        // The expected query is the route's first pair under the shorter key, e.g.
        // "ort=berg+%26+tal+weg+%233%3F". Cutting at & is sound because one inside a place is
        // already %26.
        QCOMPARE(LetterMapAddress::mapUrl(QUrl(u"https://karten.example/maps.html"_s), company)
                     .toString(QUrl::FullyEncoded)
                     .section(u'?', 1),
                 route.section(u'?', 1).section(u'&', 0, 0).replace(u"ortstelle"_s, u"ort"_s));
        // Without a base address the result is an empty URL, not a bare query.
        QVERIFY(LetterMapAddress::mapUrl(QUrl(), company).isEmpty());
    }
};

QTEST_MAIN(TestLetterMapAddress)
#include "tst_lettermapaddress.moc"
