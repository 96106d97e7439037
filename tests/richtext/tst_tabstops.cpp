#include "richtext/RichDocument.h"
#include "richtext/TabStops.h"

#include "TestSupport.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// A4 with RTF's default margins: the text is 8306 twips wide, default stops every 720 twips.
QByteArray paragraphRtf(const QByteArray &opening, const QString &before, const QString &after,
                        const QByteArray &closing)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + opening + ' ' + before.toLatin1() + "\\tab "
           + after.toLatin1() + closing + "\\par}";
}

struct Place
{
    int line = -1;
    double x = 0; // twips from the start of the line
};

// Where the character at `index` of the block holding `marker` stands after the layout.
Place placeOf(const RichDocument &doc, const QString &marker, qsizetype index)
{
    doc.layoutPages();
    for (QTextBlock block = doc.body()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(marker))
            continue;
        const int pos = int(index);
        const QTextLine line = block.layout()->lineForTextPosition(pos);
        // One layout pixel is one twip.
        return {line.lineNumber(), line.cursorToX(pos) - line.x()};
    }
    return {};
}

// Text that ends just before `twips` from the line's start, measured in the paragraph itself.
QString textEndingNear(const QByteArray &opening, const QByteArray &closing, double twips)
{
    QString text = u"Start "_s;
    for (const QString &chunk : {u"Lebenslauf "_s, u"i"_s}) {
        for (;;) {
            const QString candidate = text + chunk;
            RichDocument doc;
            doc.setRtf(paragraphRtf(opening, candidate, u"Ende"_s, closing));
            const Place tab = placeOf(doc, u"Start"_s, candidate.size());
            if (tab.line != 0 || tab.x > twips)
                break;
            text += chunk;
        }
    }
    return text;
}

} // namespace

class TestTabStops : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A tab after text past the paragraph's last stop: near the right edge the next word stays
    // on the line after a small gap, as in a word processor, unless it does not fit there;
    // elsewhere the tab goes to the paragraph's stops and the default grid as before.
    void tabPastTheLastStop_data()
    {
        QTest::addColumn<QByteArray>("opening");
        QTest::addColumn<QByteArray>("closing");
        QTest::addColumn<int>("tabAt");        // twips from the line's start
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("sameLine");
        QTest::addColumn<int>("wordAt");       // -1: a small gap behind the tab

        // Last default stops that fit: 7920 on the page, 6480 with the indents, 7200 behind the
        // hanging first line (which starts 500 twips in), 4320 in the cell (4940 wide).
        const QByteArray pard = "\\pard\\tx3500";
        const QByteArray none;
        QTest::newRow("near the right edge") << pard << none << 8050 << u"in"_s << true << -1;
        QTest::newRow("past the last default stop") << pard << none << 7960 << u"in"_s << true << -1;
        QTest::newRow("no stops of its own") << QByteArray("\\pard") << none << 8050 << u"in"_s << true << -1;
        QTest::newRow("indented paragraph") << QByteArray("\\pard\\li1000\\ri300\\tx3500") << none << 6700
                                            << u"in"_s << true << -1;
        QTest::newRow("hanging first line") << QByteArray("\\pard\\li1000\\fi-500") << none << 7500
                                            << u"in"_s << true << -1;
        QTest::newRow("table cell") << QByteArray("\\trowd\\cellx5000\\pard\\intbl") << QByteArray("\\cell\\row\\pard")
                                    << 4600 << u"in"_s << true << -1;
        QTest::newRow("word too long for the rest") << pard << none << 8050
                                                    << u"Einkaufsabteilungsleiterin"_s << false << 0;
        QTest::newRow("mid-line past the stop") << pard << none << 4900 << u"in"_s << true << 5040;
        QTest::newRow("before the last stop") << pard << none << 2000 << u"in"_s << true << 3500;
        QTest::newRow("before an own stop near the edge") << QByteArray("\\pard\\tx7600") << none << 7000
                                                          << u"in"_s << true << 7600;
    }
    void tabPastTheLastStop()
    {
        QFETCH(QByteArray, opening);
        QFETCH(QByteArray, closing);
        QFETCH(int, tabAt);
        QFETCH(QString, word);
        QFETCH(bool, sameLine);
        QFETCH(int, wordAt);

        const QString before = textEndingNear(opening, closing, tabAt);
        RichDocument doc;
        QVERIFY(doc.setRtf(paragraphRtf(opening, before, word, closing)));
        const Place tab = placeOf(doc, u"Start"_s, before.size());
        QCOMPARE(tab.line, 0);
        QVERIFY2(tab.x > tabAt - 80 && tab.x <= tabAt, qPrintable(QString::number(tab.x)));

        const Place next = placeOf(doc, u"Start"_s, before.size() + 1);
        QCOMPARE(next.line, sameLine ? 0 : 1);
        if (wordAt >= 0)
            QVERIFY2(qAbs(next.x - wordAt) < 1, qPrintable(QString::number(next.x)));
        else
            QVERIFY2(next.x > tab.x && next.x <= tab.x + RichDocument::toTwips(TabStops::FineStep) + 0.5,
                     qPrintable(u"%1 after %2"_s.arg(next.x).arg(tab.x)));
    }

    // The layout's extra stops are never saved: the RTF carries exactly the paragraph's own,
    // also once the margins (and with them the extra stops) changed.
    void savedStopsAreTheParagraphsOwn_data()
    {
        QTest::addColumn<QByteArray>("stops");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("one") << QByteArray("\\tx3500");
        QTest::newRow("kinds") << QByteArray("\\tx1000\\tqc\\tx4000\\tqdec\\tx6000\\tqr\\tx8306");
        QTest::newRow("beyond the edge") << QByteArray("\\tx2000\\tx9000");
    }
    void savedStopsAreTheParagraphsOwn()
    {
        QFETCH(QByteArray, stops);
        const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\header \\pard" + stops
                               + " Kopf\\tab rechts\\par}\\pard" + stops + " Eins\\tab zwei\\par Drei\\tab vier\\par}";
        const QRegularExpression stopWords(u"\\\\t(x|qr|qc|qdec)-?\\d*"_s);
        const auto stopsIn = [&stopWords](const QByteArray &text, const QByteArray &marker) {
            // the stops of the paragraph that holds `marker`
            const QString s = QString::fromLatin1(text);
            const qsizetype end = s.indexOf(QString::fromLatin1(marker));
            const qsizetype start = s.lastIndexOf(u"\\pard"_s, end);
            QStringList found;
            auto it = stopWords.globalMatch(s.mid(start, end - start));
            while (it.hasNext())
                found << it.next().captured();
            return found.join(QString());
        };
        const QString expected = QString::fromLatin1(stops);

        RichDocument doc;
        QVERIFY(doc.setRtf(rtf));
        // fitted once: a second fit changes nothing (the editor would report it as an edit)
        QSignalSpy changes(doc.body(), &QTextDocument::contentsChange);
        doc.fitTabStops(doc.body());
        QCOMPARE(changes.count(), 0);
        PageSetup narrow = doc.pageSetup();
        for (int round = 0; round < 2; ++round) {
            const QByteArray saved = doc.toRtf();
            for (const QByteArray &marker : {QByteArray("Kopf"), QByteArray("Eins"), QByteArray("Drei")})
                QCOMPARE(stopsIn(saved, marker), expected);
            RichDocument again;
            QVERIFY(again.setRtf(saved));
            QCOMPARE(again.toRtf(), saved);
            narrow.marginLeft = narrow.marginRight = 3000;
            doc.setPageSetup(narrow);
        }
    }
};

QTEST_MAIN(TestTabStops)
#include "tst_tabstops.moc"
