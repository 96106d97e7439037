#include "richtext/RtfPdfConverter.h"

#include "record/AtomicFile.h"
#include "richtext/PageRenderer.h"
#include "richtext/PdfFontCache.h"
#include "richtext/RichDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <mutex>
#include <optional>

namespace kd {

namespace {

// Whether a character can be drawn in a font, counting Qt's font fallback: a character no
// installed font holds would be drawn as the empty glyph 0 and vanish from the PDF.
bool drawable(char32_t c, const QFont &font, const QFontMetricsF &metrics)
{
    if (c < 0x20 || c == 0xfffc || QChar::isSpace(c) || metrics.inFontUcs4(c))
        return true;
    thread_local QHash<QPair<QString, char32_t>, bool> known;
    const QPair<QString, char32_t> key(font.key(), c);
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool found = false;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes())
            found = found || glyph != 0;
    }
    known.insert(key, found);
    return found;
}

// The positions and lengths (one or two UTF-16 units) of characters that no font draws.
QList<QPair<int, int>> undrawable(const QTextDocument *doc)
{
    QList<QPair<int, int>> hits;
    const QPaintDevice *device = doc->documentLayout()->paintDevice();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString text = f.text();
            const QFont font = f.charFormat().font();
            std::optional<QFontMetricsF> metrics;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i].unicode() < 0x80)
                    continue;
                char32_t c = text[i].unicode();
                int length = 1;
                if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                    c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                    length = 2;
                }
                if (!metrics)
                    metrics.emplace(font, device);
                if (!drawable(c, font, *metrics))
                    hits.append({f.position() + int(i), length});
                i += length - 1;
            }
        }
    }
    return hits;
}

// Writes "?" for each character no font draws, as the data files do, so none is lost unseen.
void replaceUndrawable(QTextDocument *doc, const QList<QPair<int, int>> &hits)
{
    for (qsizetype i = hits.size() - 1; i >= 0; --i) {
        QTextCursor cursor(doc);
        cursor.setPosition(hits.at(i).first);
        cursor.setPosition(hits.at(i).first + hits.at(i).second, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("?"));
    }
}

Expected<QByteArray, RichTextError> print(const RichDocument &document, const QString &title, qsizetype expected)
{
    QByteArray pdf;
    // The pages are written into room made for them: a growing array would copy what is written
    // at every doubling.
    pdf.reserve(expected);
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::NoPdf)};
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("KARVOLIN-DEXAMORA"));
    writer.setTitle(title);
    PageRenderer renderer(document);
    if (!renderer.print(&writer, PdfFontCache::serveFonts))
        return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::NotPrinted)};
    buffer.close();
    if (pdf.isEmpty())
        return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::NoPdf)};
    return pdf;
}

} // namespace

Expected<QByteArray, RichTextError> RtfPdfConverter::toPdf(const RichDocument &document, const QString &title)
{
    // The PDF of a text is made again and again as it is saved, sent and attached: the last one
    // is kept with its text, and the same text is answered with it. A changed text is drawn anew;
    // its fonts' embedding reads what does not change from PdfFontCache.
    struct Last
    {
        std::mutex mutex;
        QByteArray rtf;
        QString title;
        QByteArray pdf;
    };
    static Last last;
    QByteArray rtf = document.toRtf();
    qsizetype expected = 0;
    {
        const std::lock_guard lock(last.mutex);
        if (!last.pdf.isEmpty() && last.title == title && last.rtf == rtf)
            return last.pdf;
        expected = last.pdf.size() + last.pdf.size() / 4;
    }
    const bool missing = !undrawable(document.body()).isEmpty() || !undrawable(document.header()).isEmpty()
                         || !undrawable(document.footer()).isEmpty();
    Expected<QByteArray, RichTextError> pdf = Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::NoPdf)};
    if (missing) {
        RichDocument copy;
        if (const RichTextDone read = copy.setRtf(rtf); !read)
            return Unexpected<RichTextError>{read.error()};
        for (QTextDocument *doc : {copy.body(), copy.header(), copy.footer()})
            replaceUndrawable(doc, undrawable(doc));
        pdf = print(copy, title, expected);
    } else {
        pdf = print(document, title, expected);
    }
    if (pdf) {
        const std::lock_guard lock(last.mutex);
        last.rtf = std::move(rtf);
        last.title = title;
        last.pdf = *pdf;
    }
    return pdf;
}

RichTextDone RtfPdfConverter::writePdf(const RichDocument &document, const QString &pdfPath)
{
    // The PDF's title is the document's name, as a reader's title bar shows it.
    const Expected<QByteArray, RichTextError> pdf = toPdf(document, QFileInfo(pdfPath).completeBaseName());
    if (!pdf)
        return Unexpected<RichTextError>{pdf.error()};
    if (const FileWritten written = AtomicFile::write(pdfPath, *pdf); !written)
        return Unexpected<RichTextError>{RichTextError::notWritten(written.error())};
    return {};
}

RichTextDone RtfPdfConverter::convertFile(const QString &rtfPath, const QString &pdfPath)
{
    RichDocument document;
    if (const RichTextDone loaded = document.load(rtfPath); !loaded)
        return loaded;
    return writePdf(document, pdfPath);
}

} // namespace kd
