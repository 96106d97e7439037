#include "richtext/RichDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace kd;

namespace {

using Paragraphs = QList<QByteArray>;

QByteArray rtf(const Paragraphs &paragraphs, const QByteArray &beforeText = {})
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}" + beforeText
           + paragraphs.join("\r\n") + "}";
}

// A CV-like text: heading, tab-aligned lines, an indented paragraph long enough to wrap, a
// right-aligned place and date, a last paragraph without a break.
Paragraphs cv()
{
    return {
        "\\pard\\plain\\f0\\fs28\\b Lebenslauf\\par",
        "\\pard\\plain\\f0\\fs22 Erika Muster\\par",
        "\\pard\\plain\\f0\\fs22\\tx3500 Wohnort:\\tab D\\'fcsseldorf\\par",
        "\\pard\\plain\\f0\\fs22 \\par",
        "\\pard\\li720\\plain\\f1\\fs22 Verantwortlich f\\'fcr die Buchhaltung, den Zahlungsverkehr, die Mahnungen und "
        "die Abstimmung der Konten mit den Kunden und Lieferanten des Unternehmens im In- und Ausland.\\par",
        "\\pard\\plain\\f0\\fs22\\tx3500 2001 - 2005\\tab Ausbildung als {\\b Kauffrau} bei Firma\\par",
        "\\pard\\qr\\plain\\f0\\fs22 D\\'fcsseldorf, 1. M\\'e4rz 2026\\par",
        "\\pard\\plain\\f0\\fs22 Ende",
    };
}

Paragraphs replaced(Paragraphs p, qsizetype i, const QByteArray &paragraph)
{
    p[i] = paragraph;
    return p;
}

Paragraphs inserted(Paragraphs p, qsizetype i, const QByteArray &paragraph)
{
    p.insert(i, paragraph);
    return p;
}

Paragraphs removed(Paragraphs p, qsizetype i, qsizetype count)
{
    p.remove(i, count);
    return p;
}

Paragraphs movedCity(Paragraphs p, const QByteArray &city)
{
    p[2].replace("D\\'fcsseldorf", city);
    p[6].replace("D\\'fcsseldorf", city);
    return p;
}

// Sixty lines: a paragraph more or less moves text across a page break.
Paragraphs longList()
{
    Paragraphs p;
    for (int i = 0; i < 60; ++i)
        p << "\\pard\\plain\\f0\\fs22\\tx3500 " + QByteArray::number(1990 + i) + "\\tab Eintrag " + QByteArray::number(i)
                 + "\\par";
    return p;
}

QString formatText(const QTextFormat &format)
{
    QString text;
    QDebug(&text) << format.properties();
    return text;
}

// Everything a paragraph shows: text, formats, and where the layout put its lines.
QStringList shown(const RichDocument &doc)
{
    QStringList lines;
    const QTextDocument *body = doc.body();
    for (QTextBlock block = body->begin(); block.isValid(); block = block.next()) {
        QString line = block.text() + u" | " + formatText(block.blockFormat()) + u" | " + formatText(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            line += u" | " + it.fragment().text() + u' ' + formatText(it.fragment().charFormat());
        QDebug(&line) << body->documentLayout()->blockBoundingRect(block) << block.layout()->lineCount();
        lines << line;
    }
    return lines;
}

} // namespace

class TestParagraphUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A text that differs from the shown one in some paragraphs changes just those, and ends as
    // the same document, laid out alike, as the text loaded anew; what cannot be done in place
    // replaces the documents.
    void updateGivesTheLoadedDocument_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("kept");

        const Paragraphs base = cv();
        const QByteArray longer = base[4].chopped(4) + " Dazu kamen die Monatsabschl\\'fcsse und die Jahresabschl\\'fcsse.\\par";
        QTest::newRow("same text") << rtf(base) << rtf(base) << true;
        QTest::newRow("a word in two distant paragraphs") << rtf(base) << rtf(movedCity(base, "K\\'f6ln")) << true;
        QTest::newRow("character format only") << rtf(base)
                                                << rtf(replaced(base, 5, "\\pard\\plain\\f0\\fs22\\tx3500 2001 - 2005\\tab "
                                                                         "Ausbildung als {\\i Kauffrau} bei Firma\\par"))
                                                << true;
        QTest::newRow("tab stop moved") << rtf(base) << rtf(replaced(base, 2, "\\pard\\plain\\f0\\fs22\\tx4200 Wohnort:\\tab "
                                                                              "D\\'fcsseldorf\\par"))
                                        << true;
        QTest::newRow("paragraph wraps to more lines") << rtf(base) << rtf(replaced(base, 4, longer)) << true;
        QTest::newRow("first paragraph changed") << rtf(base) << rtf(replaced(base, 0, "\\pard\\plain\\f1\\fs32 CV\\par"))
                                                 << true;
        QTest::newRow("last paragraph changed") << rtf(base) << rtf(replaced(base, 7, "\\pard\\plain\\f1\\fs22 Schluss"))
                                                << true;
        QTest::newRow("paragraph inserted in the middle")
            << rtf(base) << rtf(inserted(base, 3, "\\pard\\plain\\f1\\fs22\\ul Neu\\par")) << true;
        QTest::newRow("paragraphs removed from the middle") << rtf(base) << rtf(removed(base, 3, 2)) << true;
        QTest::newRow("paragraphs replaced by more") << rtf(base)
                                                     << rtf(inserted(replaced(base, 3, "\\pard\\qc\\plain\\f0 Mitte\\par"), 4,
                                                                     "\\pard\\plain\\f0\\fs22 \\par"))
                                                     << true;
        QTest::newRow("last paragraphs removed") << rtf(base) << rtf(removed(base, 5, 3)) << true;
        QTest::newRow("paragraphs appended")
            << rtf(removed(base, 7, 1)) << rtf(base + Paragraphs{"\\par\\pard\\plain\\f0\\fs22 Anhang"}) << true;
        QTest::newRow("text pushed onto the next page")
            << rtf(longList()) << rtf(inserted(longList(), 1, "\\pard\\plain\\f0\\fs22 Mehr\\par")) << true;
        QTest::newRow("text pulled back from the next page")
            << rtf(inserted(longList(), 1, "\\pard\\plain\\f0\\fs22 Mehr\\par")) << rtf(longList()) << true;
        QTest::newRow("from an empty document") << QByteArray() << rtf(base) << true;
        QTest::newRow("first paragraph removed") << rtf(base) << rtf(removed(base, 0, 1)) << true;
        QTest::newRow("paragraph inserted before the first")
            << rtf(base) << rtf(inserted(base, 0, "\\pard\\plain\\f1\\fs22 Vorweg\\par")) << true;


        QTest::newRow("other margins") << rtf(base) << rtf(base, "\\margl1000") << false;
        QTest::newRow("a header") << rtf(base) << rtf(base, "{\\header\\pard\\plain\\f0 Kopf\\par}") << false;
        QTest::newRow("a table") << rtf(base)
                                 << rtf(inserted(base, 3, "\\trowd\\cellx3000\\cellx6000\\pard\\intbl A\\cell B\\cell\\row"))
                                 << false;
    }
    void updateGivesTheLoadedDocument()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, kept);

        RichDocument doc;
        if (!before.isEmpty())
            QVERIFY(doc.setRtf(before));
        doc.layoutPages();
        bool wasKept = !kept;
        QVERIFY(doc.updateRtf(after, nullptr, {}, &wasKept));
        QCOMPARE(wasKept, kept);

        RichDocument loaded;
        QVERIFY(loaded.setRtf(after));
        QCOMPARE(doc.layoutPages(), loaded.layoutPages());
        QCOMPARE(shown(doc), shown(loaded));
        QCOMPARE(doc.toRtf(), loaded.toRtf());
        QCOMPARE(doc.body()->isUndoAvailable(), false);
    }

    // A text the reader refuses leaves the shown document as it was.
    void unreadableTextChangesNothing()
    {
        RichDocument doc;
        QVERIFY(doc.setRtf(rtf(cv())));
        const QByteArray written = doc.toRtf();
        bool kept = true;
        QString error;
        QVERIFY(!doc.updateRtf("kein RTF", &error, {}, &kept));
        QVERIFY(!error.isEmpty());
        QVERIFY(!kept);
        QCOMPARE(doc.toRtf(), written);
    }
};

QTEST_MAIN(TestParagraphUpdate)
#include "tst_paragraphupdate.moc"
