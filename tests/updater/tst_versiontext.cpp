/*
 * Checks the text side of updating, without a server or files. VersionsText::parse() turns the
 * received bytes into an optional value, and UpdateOffer::evaluate() compares that value with the
 * installed version, release key and flag to give newer and quick. The first two tests go through
 * tables of such inputs; the last one covers the display text and the download addresses.
 */
#include "updater/UpdateServer.h"
#include "updater/VersionText.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestVersionText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offer_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("newer");

        // A line in front of the record does no harm: 0017;2012/4.4 is still found at the end.
        QTest::newRow("higher minor") << "Neueste Version\r\n0017;2012/4.4"_ba << u"2012/4.3"_s << true << true;
        QTest::newRow("higher major") << "0017;2012/5.0"_ba << u"2012/4.9"_s << true << true;
        // The year outweighs the number after the slash, so 2013/1.0 is newer than 2012/4.3
        // although 1.0 is below 4.3.
        QTest::newRow("higher year, lower number") << "0018;2013/1.0"_ba << u"2012/4.3"_s << true << true;
        QTest::newRow("equal") << "0017;2012/4.3"_ba << u"2012/4.3"_s << true << false;
        QTest::newRow("lower") << "0017;2011/3.1"_ba << u"2012/4.3"_s << true << false;
        QTest::newRow("lower year, higher number") << "0017;2011/9.9"_ba << u"2012/4.3"_s << true << false;
        QTest::newRow("line break forgiven") << "0017;2012/4.4\n"_ba << u"2012/4.3"_s << true << true;
        // The shape is right, but a year that does not begin with 20 makes the whole text invalid.
        QTest::newRow("not 20..") << "0017;1999/4.4"_ba << u"2012/4.3"_s << false << false;
        QTest::newRow("html error page") << "<html><body>Not Found</body></html>"_ba << u"2012/4.3"_s << false << false;
        QTest::newRow("letters in version") << "0017;2012/4.x"_ba << u"2012/4.3"_s << false << false;
        // The version alone is not enough, as the release key and its semicolon are missing.
        QTest::newRow("too short") << "2012/4.4"_ba << u"2012/4.3"_s << false << false;
        QTest::newRow("empty") << QByteArray() << u"2012/4.3"_s << false << false;
    }
    void offer()
    {
        QFETCH(QByteArray, received);
        QFETCH(QString, installed);
        QFETCH(bool, valid);
        QFETCH(bool, newer);
        // An invalid text gives an empty optional. The test returns before the dereference below,
        // which would be undefined for it.
        const std::optional<VersionsText> text = VersionsText::parse(received);
        QCOMPARE(text.has_value(), valid);
        if (!valid)
            return;
        // The key and the flag are held at 0017 and 0, so the versions alone vary between the
        // rows.
        QCOMPARE(UpdateOffer::evaluate(*text, installed, u"0017"_s, 0).newer, newer);
    }

    void quickOrFull_data()
    {
        QTest::addColumn<QString>("installedKey");
        QTest::addColumn<int>("komplettFlag");
        QTest::addColumn<bool>("quick");
        QTest::newRow("same key") << u"0017"_s << 0 << true;
        QTest::newRow("full installation due") << u"0017"_s << -1 << false;
        QTest::newRow("other key") << u"0016"_s << 0 << false;
    }
    void quickOrFull()
    {
        QFETCH(QString, installedKey);
        QFETCH(int, komplettFlag);
        QFETCH(bool, quick);
        // Dereferenced without a check because this literal has the form the table above expects
        // to be valid.
        const VersionsText server = *VersionsText::parse("0017;2012/4.4"_ba);
        QCOMPARE(server.ServerJahrgang, u"0017"_s);
        QCOMPARE(UpdateOffer::evaluate(server, u"2012/4.3"_s, installedKey, komplettFlag).quick, quick);
    }

    void texts()
    {
        QCOMPARE(UpdateOffer::displayText(u"2012/4.3"_s), u"KARVOLINDEXAMORA 2012 / Version 4.3"_s);
        QCOMPARE(ProgramVersion::parse(u"2012/4.3"_s)->text(), u"2012/4.3"_s);
        // The server's own path is kept; the scheme is the setting's.
        QCOMPARE(UpdateServer(QUrl(u"https://example.org/kd/"_s)).address(UpdateServer::fullArchivePath()),
                 QUrl(u"https://example.org/kd/downloads/vantor.zip"_s));
        // Without a configured server the address stays empty; it does not become a bare relative
        // path.
        QVERIFY(UpdateServer(QUrl()).address(UpdateServer::fullArchivePath()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVersionText)
#include "tst_versiontext.moc"
