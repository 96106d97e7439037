/*
 * Checks the static helpers of JobFeed: building the search URL, parsing RSS bytes into offers,
 * turning an offer's link into the address to open, and the text and paging arithmetic. The feeds
 * come from a stored file or from literal bytes, so no request is sent. Qt Test pairs a slot with
 * the one of the same name plus _data and runs it once per row. Parsing and link handling stay
 * separate steps: parse keeps a link as written, and offerAddress decides whether it becomes a
 * URL.
 */
#include "frame/jobfeed/JobFeed.h"
#include "TestSupport.h"

#include <QFile>
#include <QTest>
#include <QUrlQuery>

using namespace kd;
using namespace Qt::StringLiterals;

class TestJobFeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every value is encoded, so no sign of a search word can add a key or end the query.
    void address_data()
    {
        QTest::addColumn<QString>("suchtext");
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QString>("km");
        // The flags choose the optional t parameter: neither set omits it, pupils alone gives
        // t=ausbildungen, both give t=praktika. The whole string is compared, so the order of the
        // parameters counts too.
        QTest::addColumn<bool>("pupils");
        QTest::addColumn<bool>("internship");
        QTest::addColumn<QString>("query");
        QTest::newRow("plain") << u"Koch"_s << u"80331"_s << u"25"_s << false << false
                               << u"v=Koch&plz=80331&aps=100&s=1&sr=desc&r=25&campaign=karvolindexamora"_s;
        QTest::newRow("apprenticeship") << u"Koch"_s << u"80331"_s << u"25"_s << true << false
                                        << u"v=Koch&t=ausbildungen&plz=80331&aps=100&s=1&sr=desc&r=25&"
                                           u"campaign=karvolindexamora"_s;
        QTest::newRow("internship") << u"Koch"_s << u"80331"_s << u"25"_s << true << true
                                    << u"v=Koch&t=praktika&plz=80331&aps=100&s=1&sr=desc&r=25&"
                                       u"campaign=karvolindexamora"_s;
        // The plz 80331&r=999 must become 80331%26r%3D999, otherwise its ampersand would start a
        // second r beside the real one. A bare # would begin the fragment and cut off the
        // parameters after it.
        QTest::newRow("signs and blanks") << u"Koch & Kellner+#1"_s << u"80331&r=999"_s << u"5 0"_s << false << false
                                          << u"v=Koch%20%26%20Kellner%2B%231&plz=80331%26r%3D999&aps=100&s=1&sr=desc&"
                                             u"r=5%200&campaign=karvolindexamora"_s;
        QTest::newRow("umlauts") << u"Bäcker"_s << u"01067"_s << u"25"_s << false << false
                                 << u"v=B%C3%A4cker&plz=01067&aps=100&s=1&sr=desc&r=25&campaign=karvolindexamora"_s;
    }
    void address()
    {
        QFETCH(QString, suchtext);
        QFETCH(QString, plz);
        QFETCH(QString, km);
        QFETCH(bool, pupils);
        QFETCH(bool, internship);
        QFETCH(QString, query);
        const QUrl url = JobFeed::address(QUrl(u"https://feed.example/rss/jobs/"_s), suchtext, plz, km, pupils, internship);
        QCOMPARE(url.toString(QUrl::FullyEncoded), u"https://feed.example/rss/jobs/?"_s + query);
        // Reading the values back guards against double encoding: a % escaped again as %25 would
        // survive one decoding and no longer match the input.
        QCOMPARE(QUrlQuery(url).queryItemValue(u"v"_s, QUrl::FullyDecoded), suchtext);
        QCOMPARE(QUrlQuery(url).queryItemValue(u"plz"_s, QUrl::FullyDecoded), plz);
        QVERIFY(JobFeed::address(QUrl(), suchtext, plz, km, false, false).isEmpty());
    }

    void parsesTheFeed()
    {
        QFile file(test::dataPath(u"jobfeed/feed37.xml"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const JobFeed::Content content = JobFeed::parse(file.readAll());
        QVERIFY(content.wellFormed);
        QVERIFY(!content.ueberlastet);
        QCOMPARE(content.gesamt, 37);
        // A failed QCOMPARE leaves the function, so this check also protects the at() calls below
        // from an index past the end.
        QCOMPARE(content.offers.size(), 37);
        const JobFeed::Offer &first = content.offers.at(0);
        QCOMPARE(first.titel, u"Bäcker & Konditor (m/w)"_s); // entities resolved once
        QCOMPARE(first.firma, u"Müller & Söhne Gmbh"_s);
        QCOMPARE(first.ort, u"München"_s);                   // CDATA, up to " - "
        QCOMPARE(first.datum, u"01.12.2026"_s);
        QCOMPARE(first.link, u"https://jobs.example/angebot/1?ref=rss"_s);
        QCOMPARE(content.offers.at(1).firma, QString());     // no author
        // parse passes a script link on unchanged; offerAddress is what turns it into an empty
        // URL, so a link has to go through that call before it is opened.
        QCOMPARE(content.offers.at(2).link, u"javascript:alert(1)"_s);
        QCOMPARE(content.offers.at(36).titel, u"Stelle 37"_s);
    }

    void parsesOddFeeds_data()
    {
        QTest::addColumn<QByteArray>("rss");
        QTest::addColumn<int>("offers");
        QTest::addColumn<int>("gesamt");
        QTest::addColumn<bool>("ueberlastet");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("ort");
        // One round of decoding turns &amp;amp; into &amp; and a second would give a plain
        // ampersand. Without a " - " in the description ort stays empty, and gesamt is -1 when no
        // total can be read.
        QTest::newRow("encoded entity stays encoded once")
            << QByteArray("<rss><channel><item><title>A &amp;amp; B</title><description>Ort ohne Strich</description>"
                          "</item></channel></rss>")
            << 1 << -1 << false << u"A &amp; B"_s << QString();
        // The item the fault broke into is dropped; the complete one before it stays.
        QTest::newRow("no total, broken off") << QByteArray("<rss><channel><item><title>Eins</title></item><item><title>Zw")
                                              << 1 << -1 << false << u"Eins"_s << QString();
        // This page is well-formed markup, so the overload flag cannot rest on a parse error. The
        // next row also yields no offers but must leave the flag false.
        QTest::newRow("overloaded") << QByteArray("<html><body>Datenbank überlastet</body></html>") << 0 << -1 << true
                                    << QString() << QString();
        QTest::newRow("not xml") << QByteArray("nichts") << 0 << -1 << false << QString() << QString();
        // A title the reader cannot resolve (an entity of an outside DTD) leaves no empty row.
        QTest::newRow("title an unresolved entity")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE rss SYSTEM \"http://feed.example/rss.dtd\">"
                          "<rss><channel><item><title>&nbsp;</title><guid>https://jobs.example/1</guid></item>"
                          "<item><title>&ndash;&nbsp;</title></item>"
                          "<item><title>Koch</title><description>Bonn - Vollzeit</description></item></channel></rss>")
            << 1 << -1 << false << u"Koch"_s << u"Bonn"_s;
        // A total that is no number leaves gesamt at -1, and the item is still parsed. The place
        // ends at the first " - ", which leaves Köln.
        QTest::newRow("total not a number")
            << QByteArray("<rss><channel><description>gesamtanzeigen=viele,x</description>"
                          "<item><title>X</title><description>Köln - Teilzeit - befristet</description></item>"
                          "</channel></rss>")
            << 1 << -1 << false << u"X"_s << u"Köln"_s;
    }
    void parsesOddFeeds()
    {
        QFETCH(QByteArray, rss);
        QFETCH(int, offers);
        QFETCH(int, gesamt);
        QFETCH(bool, ueberlastet);
        QFETCH(QString, titel);
        QFETCH(QString, ort);
        const JobFeed::Content content = JobFeed::parse(rss);
        QCOMPARE(content.offers.size(), offers);
        QCOMPARE(content.gesamt, gesamt);
        QCOMPARE(content.ueberlastet, ueberlastet);
        if (offers > 0) {
            QCOMPARE(content.offers.first().titel, titel);
            QCOMPARE(content.offers.first().ort, ort);
        }
    }

    void offerAddress_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        // The link's own query and fragment go, the path gets a closing slash unless it has one,
        // and the campaign parameter follows.
        QTest::newRow("own query replaced") << u"https://jobs.example/angebot/17?ref=rss&x=1"_s
                                            << u"https://jobs.example/angebot/17/?campaign=karvolindexamora"_s;
        QTest::newRow("slash before query") << u"http://jobs.example/a/?b=c"_s
                                            << u"http://jobs.example/a/?campaign=karvolindexamora"_s;
        QTest::newRow("fragment dropped") << u"https://jobs.example/a#top"_s
                                          << u"https://jobs.example/a/?campaign=karvolindexamora"_s;
        // From here on the result is an empty URL: schemes other than http and https, a missing
        // host, or no link.
        QTest::newRow("script") << u"javascript:alert(1)"_s << QString();
        QTest::newRow("file") << u"file:///etc/passwd"_s << QString();
        QTest::newRow("ftp") << u"ftp://jobs.example/a"_s << QString();
        QTest::newRow("no host") << u"https:///a"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void offerAddress()
    {
        QFETCH(QString, link);
        QFETCH(QString, address);
        QCOMPARE(JobFeed::offerAddress(link).toString(QUrl::FullyEncoded), address);
    }

    void texts()
    {
        QCOMPARE(JobFeed::properCase(u"MÜLLER GMBH"_s), u"Müller Gmbh"_s);
        // A blank starts a new word, a hyphen does not, and runs of blanks keep their length.
        QCOMPARE(JobFeed::properCase(u"  a-b  c"_s), u"  A-b  C"_s);
        QCOMPARE(JobFeed::foldUmlauts(u"Bäcker Öl Übel Straße äöü"_s), u"Baecker Oel Uebel Strasse aeoeue"_s);
    }

    // Rows come from the panel's height and are never fewer than one or more than ten.
    void rows()
    {
        QCOMPARE(JobFeed::rowsPerPage(7220, 1500, 900), 4);
        QCOMPARE(JobFeed::rowsPerPage(0, 1500, 900), 1);
        QCOMPARE(JobFeed::rowsPerPage(-500, 1500, 900), 1);
        QCOMPARE(JobFeed::rowsPerPage(100000, 1500, 900), 10);
        // Pages are rounded up: 37 offers at 4 a page fill nine and leave one over, hence 10,
        // while 36 fit in 9. An empty list still has one page, and zero rows per page give 1
        // instead of a division by zero.
        QCOMPARE(JobFeed::pageCount(37, 4), 10);
        QCOMPARE(JobFeed::pageCount(36, 4), 9);
        QCOMPARE(JobFeed::pageCount(0, 4), 1);
        QCOMPARE(JobFeed::pageCount(5, 0), 1);
    }
};

// Q_OBJECT is used in a .cpp file here, so the generated .moc must be included after the class, or
// linking fails on the missing meta-object.
QTEST_MAIN(TestJobFeed)
#include "tst_jobfeed.moc"
