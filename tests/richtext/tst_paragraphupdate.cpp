#include "richtext/ParagraphUpdate.h"
#include "richtext/RichDocument.h"
#include "TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

using namespace kd;
using namespace Qt::StringLiterals;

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

// A small picture in RTF's hexadecimal form.
QByteArray pictureHex(const QColor &colour)
{
    QImage image(12, 16, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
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

// Each paragraph with where the layout put it.
using Placed = QPair<QRectF, QString>;
QList<Placed> placed(const RichDocument &doc)
{
    QList<Placed> list;
    const QStringList lines = shown(doc);
    QTextBlock block = doc.body()->begin();
    for (const QString &line : lines) {
        list.append({doc.body()->documentLayout()->blockBoundingRect(block), line});
        block = block.next();
    }
    return list;
}

// The updated document is the one the text gives when loaded anew.
void compareWithLoaded(const RichDocument &doc, const QByteArray &text)
{
    RichDocument loaded;
    QVERIFY(loaded.setRtf(text));
    QCOMPARE(doc.layoutPages(), loaded.layoutPages());
    QCOMPARE(shown(doc), shown(loaded));
    QCOMPARE(doc.toRtf(), loaded.toRtf());
    QCOMPARE(doc.body()->isUndoAvailable(), false);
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
        // What is drawn beside the paragraphs comes with the text read anew, or goes with it.
        const QByteArray watermark = "{\\*\\kdwatermark\\kdwashout0{\\pict\\pngblip " + pictureHex(Qt::red) + "}}";
        const QByteArray line = "{\\*\\kdline\\kdpage0\\kdxa0\\kdya300\\kdxb11906\\kdyb300\\kdwidth60\\kdcolor255}";
        const QByteArray paragraphLine = "\\pard\\plain\\f0\\fs22 Linie{\\shp{\\*\\shpinst\\shpleft500\\shptop100\\shpright2000"
                                         "\\shpbottom100\\shpbxmargin\\shpbypara{\\sp{\\sn shapeType}{\\sv 20}}}}\\par";
        const QByteArray picture = "\\pard\\plain\\f0\\fs22 Bild {\\pict\\pngblip\\picwgoal750\\pichgoal750 "
                                   + pictureHex(Qt::blue) + "}\\par";
        QTest::newRow("a watermark added") << rtf(base) << rtf(base, watermark) << false;
        QTest::newRow("a watermark removed") << rtf(base, watermark) << rtf(movedCity(base, "K\\'f6ln")) << false;
        QTest::newRow("a drawn line added") << rtf(base) << rtf(base, line) << false;
        QTest::newRow("a drawn line removed") << rtf(base, line) << rtf(movedCity(base, "K\\'f6ln")) << false;
        QTest::newRow("a line drawn from a paragraph added") << rtf(base) << rtf(inserted(base, 3, paragraphLine)) << false;
        QTest::newRow("a line drawn from a paragraph removed")
            << rtf(inserted(base, 3, paragraphLine)) << rtf(inserted(base, 3, "\\pard\\plain\\f0\\fs22 Linie\\par")) << false;
        QTest::newRow("a picture added") << rtf(base) << rtf(inserted(base, 3, picture)) << false;
        QTest::newRow("a picture removed")
            << rtf(inserted(base, 3, picture)) << rtf(inserted(base, 3, "\\pard\\plain\\f0\\fs22 Bild \\par")) << false;
        QTest::newRow("text changed beside a picture")
            << rtf(inserted(base, 3, picture)) << rtf(inserted(movedCity(base, "K\\'f6ln"), 3, picture)) << false;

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

        // The shown text came as a file (read whole) or as the preview before (read with the
        // trail that lets the next one be read only where it differs).
        for (const bool preview : {false, true}) {
            RichDocument doc;
            bool wasKept = false;
            if (!before.isEmpty())
                QVERIFY(preview ? doc.updateRtf(before, {}, &wasKept) : doc.setRtf(before));
            doc.layoutPages();
            wasKept = !kept;
            QVERIFY(doc.updateRtf(after, {}, &wasKept));
            QCOMPARE(wasKept, kept);
            compareWithLoaded(doc, after);
        }
    }

    // Typing in a row: every preview is read where it differs from the one before, and each
    // ends as the text loaded anew. The changes reach across paragraphs: a town shown twice, a
    // line that wraps into one more, a bold run left open over the following paragraphs, a
    // page break, paragraphs dropped and brought back, the text's end.
    void typingInARowGivesTheLoadedDocument_data()
    {
        QTest::addColumn<QList<QByteArray>>("texts");

        const Paragraphs base = cv();
        QList<QByteArray> town;
        for (const char *typed : {"D\\'fcsseldorf-N", "D\\'fcsseldorf-No", "D\\'fcsseldorf-Nor", "D\\'fcsseldorf-No",
                                        "D\\'fcsseldorf-N", "D\\'fcsseldorf"})
            town << rtf(movedCity(base, typed));
        QTest::newRow("a town shown twice") << town;

        QList<QByteArray> wrapping;
        QByteArray line = base[4];
        for (int i = 0; i < 12; ++i) {
            line.insert(line.indexOf(" im In-"), " und Steuern");
            wrapping << rtf(replaced(base, 4, line));
        }
        QTest::newRow("a paragraph that wraps into more lines") << wrapping;

        QTest::newRow("a bold run left open and closed again")
            << QList<QByteArray>{rtf(base), rtf(replaced(base, 2, base[2].chopped(4) + "\\b\\par")), rtf(base),
                                 rtf(replaced(base, 5, base[5].chopped(4) + "{\\i\\par")), rtf(base)};

        QTest::newRow("a page break")
            << QList<QByteArray>{rtf(longList()), rtf(replaced(longList(), 20, "\\pard\\plain\\f0\\fs22 Umbruch\\page")),
                                 rtf(replaced(longList(), 20, "\\pard\\plain\\f0\\fs22 Umbruch\\par")), rtf(longList())};

        QTest::newRow("paragraphs dropped and brought back")
            << QList<QByteArray>{rtf(base), rtf(removed(base, 2, 3)), rtf(base), rtf(removed(longList(), 30, 20)),
                                 rtf(longList()), rtf(inserted(longList(), 59, "\\pard\\plain\\f0\\fs22 \\par"))};

        QTest::newRow("the text's end")
            << QList<QByteArray>{rtf(base), rtf(replaced(base, 7, "\\pard\\plain\\f0\\fs22 Ende\\par")),
                                 rtf(replaced(base, 7, "\\pard\\plain\\f0\\fs22 Ende\\par\\par")),
                                 rtf(replaced(base, 7, "\\pard\\plain\\f0\\fs22 Ende\\page")), rtf(base)};

        QTest::newRow("the page and the fonts after the first paragraph")
            << QList<QByteArray>{rtf(base), rtf(replaced(base, 3, "\\margl2000\\pard\\plain\\f0\\fs22 \\par")),
                                 rtf(base), rtf(replaced(base, 3, "\\deff1\\pard\\plain\\fs22 \\par")), rtf(base)};

        QTest::newRow("a table and a field come and go")
            << QList<QByteArray>{rtf(base), rtf(inserted(base, 3, "\\trowd\\cellx3000\\pard\\intbl A\\cell\\row")),
                                 rtf(base), rtf(replaced(base, 3, "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par")),
                                 rtf(base)};

        // A new record shown in the same pane: many paragraphs differ at once, some grow by lines.
        Paragraphs many = longList();
        for (qsizetype i = 1; i < many.size(); i += 3)
            many[i] = "\\pard\\plain\\f0\\fs22 Anders " + QByteArray::number(i) + QByteArray(" und weiter").repeated(i % 2 ? 20 : 1)
                      + "\\par";
        QTest::newRow("many paragraphs at once") << QList<QByteArray>{rtf(longList()), rtf(many), rtf(longList())};

        // What the CV generator writes, changed as a user changes it.
        QFile file(test::dataPath(u"cv/de_chronologisch.rtf"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray generated = file.readAll();
        QList<QByteArray> cvTexts{generated};
        QByteArray changed = generated;
        for (const QByteArray from : {"D\xfcsseldorf", "Essen", "Muster"}) {
            changed.replace(from, QByteArray(from + "x"));
            cvTexts << changed;
        }
        changed.replace("Schulbildung", "Schulbildung\\par\\par");
        cvTexts << changed << generated;
        QTest::newRow("a generated CV") << cvTexts;
    }
    void typingInARowGivesTheLoadedDocument()
    {
        QFETCH(QList<QByteArray>, texts);

        RichDocument doc;
        for (const QByteArray &text : std::as_const(texts)) {
            const QList<Placed> before = placed(doc);
            bool kept = false;
            QVERIFY(doc.updateRtf(text, {}, &kept));
            doc.layoutPages();
            compareWithLoaded(doc, text);
            // The editor paints only the area the update names: every paragraph that looks
            // different, or went, lies in it.
            const QList<Placed> after = placed(doc);
            const QList<QRectF> areas = doc.changedAreas();
            for (const QList<Placed> *list : {&after, &before}) {
                for (const Placed &p : *list) {
                    if (kept && !(list == &after ? before : after).contains(p))
                        QVERIFY2(std::any_of(areas.cbegin(), areas.cend(),
                                             [&p](const QRectF &area) { return area.contains(p.first); }),
                                 qPrintable(p.second));
                }
            }
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Paragraphs only inserted or only removed in front of the first one that stays: the reader
    // never gives two texts whose first paragraphs differ so (its first paragraph always differs
    // from a later one), so documents written by hand show it. The update refuses, leaving the
    // shown document as it was; the wanted one is then loaded whole.
    void paragraphsOnlyInFrontOfTheFirstThatStays_data()
    {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("wanted");
        QTest::newRow("first removed") << QStringList{u"Kopf"_s, u"Mitte"_s, u"Ende"_s} << QStringList{u"Mitte"_s, u"Ende"_s};
        QTest::newRow("two removed") << QStringList{u"Kopf"_s, u"Mitte"_s, u"Ende"_s} << QStringList{u"Ende"_s};
        QTest::newRow("one inserted") << QStringList{u"Mitte"_s, u"Ende"_s} << QStringList{u"Kopf"_s, u"Mitte"_s, u"Ende"_s};
    }
    void paragraphsOnlyInFrontOfTheFirstThatStays()
    {
        QFETCH(QStringList, shown);
        QFETCH(QStringList, wanted);
        // Each paragraph with a format of its own, so that a paragraph taking its neighbour's
        // format shows.
        const auto write = [](QTextDocument &doc, const QStringList &paragraphs) {
            QTextCursor cursor(&doc);
            for (const QString &text : paragraphs) {
                QTextBlockFormat format;
                format.setLeftMargin(double(text.size()) * 10);
                if (&text != &paragraphs.constFirst())
                    cursor.insertBlock();
                cursor.setBlockFormat(format);
                cursor.insertText(text);
            }
        };
        QTextDocument shownDoc;
        QTextDocument wantedDoc;
        write(shownDoc, shown);
        write(wantedDoc, wanted);
        const QString html = shownDoc.toHtml();
        QVERIFY(!ParagraphUpdate::apply(shownDoc, wantedDoc));
        QCOMPARE(shownDoc.toHtml(), html);
    }

    // A text the reader refuses leaves the shown document as it was.
    void unreadableTextChangesNothing()
    {
        RichDocument doc;
        QVERIFY(doc.setRtf(rtf(cv())));
        const QByteArray written = doc.toRtf();
        bool kept = true;
        const RichTextDone updated = doc.updateRtf("kein RTF", {}, &kept);
        QVERIFY(!updated);
        QVERIFY(!richTextErrorText(updated).isEmpty());
        QVERIFY(!kept);
        QCOMPARE(doc.toRtf(), written);
    }
};

QTEST_MAIN(TestParagraphUpdate)
#include "tst_paragraphupdate.moc"
