#include "richtext/PageRenderer.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfPdfConverter.h"

#include "DocumentText.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// The fonts of a PDF as pdffonts lists them, one a line.
QStringList fontsOf(const QString &pdf)
{
    QProcess pdffonts;
    pdffonts.start(QStandardPaths::findExecutable(u"pdffonts"_s), {pdf});
    if (!pdffonts.waitForFinished(30000) || pdffonts.exitCode() != 0)
        return {};
    // Below the heading and its rule.
    return QString::fromUtf8(pdffonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).mid(2);
}

// RTF of a text, with its non-ASCII characters as \u escapes.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            out += char(c.unicode());
        else
            out += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
    }
    return out;
}

QByteArray pictureRtf()
{
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(QColor(20, 90, 200, 160));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "{\\pict\\pngblip\\picwgoal480\\pichgoal320 " + png.toHex() + "}";
}

// A letter-like page: header and footer, regular, bold and italic text, a justified paragraph,
// a picture and a table with borders; `words` fill its paragraphs.
QByteArray documentRtf(const QStringList &words)
{
    const auto part = [&words](qsizetype from, qsizetype count) { return escaped(words.mid(from, count).join(u' ')); };
    const QByteArray border = "\\brdrs\\brdrw15";
    const QByteArray cell = "\\clbrdrt" + border + "\\clbrdrl" + border + "\\clbrdrb" + border + "\\clbrdrr" + border;
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}{\\f1 Liberation Serif;}}"
           "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1134\r\n"
           "{\\header \\pard\\qr\\plain\\f1\\fs18 " + part(0, 2) + "\\par}"
           "{\\footer \\pard\\qc\\plain\\f0\\fs16 " + part(2, 2) + " {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
           "\\pard\\plain\\f0\\fs22 " + part(4, 6) + " {\\b " + part(10, 3) + "} {\\i " + part(13, 3) + "}\\par"
           "\\pard\\qj\\plain\\f1\\fs22 " + part(16, 40) + "\\par"
           "\\pard\\plain\\f0\\fs22 " + pictureRtf() + " " + part(56, 3) + "\\par"
           "\\trowd" + cell + "\\cellx3000" + cell + "\\cellx7000\\pard\\intbl\\plain\\f0\\fs20 " + part(59, 2)
           + "\\cell {\\b " + part(61, 3) + "}\\cell\\row"
           "\\pard\\plain\\f0\\fs22 " + part(64, words.size()) + "\\par}";
}

QStringList wordsOf(const QString &text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

// The words the documents are made of: German with umlauts, ß, € and German quotes, then new
// characters (and fewer old ones) in the second, so the fonts' glyphs change between the PDFs.
const QString FirstText = u"Bewerbung Köln Seite Nr. Sehr geehrte Frau Müller, mit großer Freude bewerbe ich mich "
                          u"als Sachbearbeiterin. Ihre Anzeige „Verstärkung gesucht“ hat mich gleich angesprochen. "
                          u"In meiner bisherigen Tätigkeit habe ich Rechnungen über 250 € geprüft, Angebote "
                          u"verglichen und Lieferanten betreut. Dabei habe ich gelernt, sorgfältig und zügig zu "
                          u"arbeiten; Überstunden in Spitzenzeiten waren für mich selbstverständlich. Gern "
                          u"überzeuge ich Sie persönlich. Anlagen Lebenslauf Zeugnisse Zeitraum 2019–2024 "
                          u"Mit freundlichen Grüßen Anna Weiß"_s;
const QString SecondText = u"Antwort Øresund Blatt Nº Dear Mr Ørsted, with ½ of Zoë’s œuvre, déjà vu: ÆØÅ æøå "
                           u"Łódź Škoda “quoted” — naïve façade. QUIXOTIC jump wizard 13579 ¿¡ $ £ ¥ © ® ™ "
                           u"zebra yacht xylophone 2468 Kjøpmann Ålesund Jyväskylä Fjällräven Brontë Noël "
                           u"Curaçao Pâtisserie Crème brûlée Smørrebrød Cañón Señor Ærø Tromsø Bodø Grüße"_s;

// Qt's own PDF of a document, drawn as the converter draws it, with the fonts Qt embeds itself.
QByteArray qtsOwnPdf(const RichDocument &document, const QString &title)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setCreator(u"KARVOLIN-DEXAMORA"_s);
    writer.setTitle(title);
    if (!PageRenderer(document).print(&writer))
        return {};
    buffer.close();
    return pdf;
}

// A PDF without its time of making, the one part two makings of the same pages may differ in.
QByteArray timeless(QByteArray pdf)
{
    static const QRegularExpression made(u"/CreationDate \\(D:[0-9]+[^)]*\\)"_s);
    return QString::fromLatin1(pdf).replace(made, u"/CreationDate ()"_s).toLatin1();
}

} // namespace

class TestPdfFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // PDFs of changing texts made one after the other in one run: each is, byte for byte, the PDF
    // Qt makes of it with fonts of its own making (the run's kept fonts neither carry glyphs of a
    // text before into a later one nor miss its new ones), gives back its words, and embeds every
    // font as a subset.
    void pdfsOfChangingTexts()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()
                     && !QStandardPaths::findExecutable(u"pdffonts"_s).isEmpty(),
                 "poppler-utils missing: run scripts/install-deps");
        const QStringList first = wordsOf(FirstText);
        QStringList typed = first;
        typed[20] += u'a';
        const QList<QStringList> texts{first, wordsOf(SecondText), first, typed, wordsOf(SecondText).mid(5)};
        QTemporaryDir dir;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QString name = u"text %1"_s.arg(i);
            RichDocument document;
            QVERIFY(document.setRtf(documentRtf(texts.at(i))));
            const auto pdf = RtfPdfConverter::toPdf(document, name);
            QVERIFY2(pdf, qPrintable(name));
            const QByteArray own = qtsOwnPdf(document, name);
            QVERIFY2(!own.isEmpty(), qPrintable(name));
            QVERIFY2(timeless(*pdf) == timeless(own), qPrintable(name));

            const QString path = dir.filePath(u"%1.pdf"_s.arg(i));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(*pdf) == pdf->size());
            file.close();
            const QString text = kd::test::pageTexts(path).join(QString());
            for (const QString &word : texts.at(i))
                QVERIFY2(text.contains(word), qPrintable(name + u": "_s + word + u" not in "_s + text));
            const QStringList fonts = fontsOf(path);
            QVERIFY2(fonts.size() >= 3, qPrintable(fonts.join(u'\n'))); // sans, its bold, serif at least
            // Embedded, with a map back to text ("emb", "sub", "uni"; Qt names its subsets in the
            // font descriptor only, so pdffonts does not see them as subsets).
            static const QRegularExpression embedded(u"\\sCID TrueType\\s+Identity-H\\s+yes\\s+(yes|no)\\s+yes\\s"_s);
            for (const QString &font : fonts)
                QVERIFY2(embedded.match(font).hasMatch(), qPrintable(name + u": "_s + font));
            // Subsets: one whole font file alone is several hundred kilobytes.
            QVERIFY2(pdf->size() < 150'000, qPrintable(name + u": "_s + QString::number(pdf->size())));
        }
    }
};

QTEST_MAIN(TestPdfFonts)
#include "tst_pdffonts.moc"
