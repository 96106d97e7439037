/*
 * Turns an RTF text or a picture into a PDF file, choosing the way by the file's suffix. convert
 * first rejects other kinds and a target equal to the source, then hands RTF to the converter,
 * while a picture is placed in a new document and printed from there. Failures of either way come
 * back as an error code, with the rich text error attached where one exists, and errorText makes
 * the user's message from it.
 */
#include "output/AttachmentPdf.h"

#include "record/AtomicFile.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfPdfConverter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

namespace kd {

namespace {

QString suffix(const QString &path)
{
    // The part after the last dot in lower case, so "Zeugnis.2.JPG" gives "jpg".
    return QFileInfo(path).suffix().toLower();
}

using Done = Expected<void, AttachmentPdf::Error>;

// The rich text error matters for NotMade alone; the other codes have a fixed message in
// errorText.
Done failed(AttachmentPdf::Error::Code code, const RichTextError &richText = {})
{
    return Unexpected<AttachmentPdf::Error>{{code, richText}};
}

// The PDF written, or why not.
Done made(const RichTextDone &done)
{
    if (!done)
        return failed(AttachmentPdf::Error::Code::NotMade, done.error());
    return {};
}

// JPEG data goes into the document as read, without being compressed again; other pictures are
// decoded and stored as PNG. The suffix decides this, not the content.
Done pictureToPdf(const QString &sourcePath, const QString &pdfPath)
{
    // Pictures of more than 50 MB are no scans of a certificate; reading them would only stall.
    const FileBytes bytes = AtomicFile::read(sourcePath, 50 * 1024 * 1024);
    if (!bytes)
        return failed(AttachmentPdf::Error::Code::NotMade, RichTextError::unreadable(bytes.error()));
    QByteArray data = *bytes;
    QByteArray kind = "jpeg";
    if (suffix(sourcePath) != u"jpg" && suffix(sourcePath) != u"jpeg") {
        // PNG stays PNG; a BMP is stored as PNG, the picture kinds a document carries.
        QImage image = QImage::fromData(data);
        if (image.isNull())
            return failed(AttachmentPdf::Error::Code::NotPicture);
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        kind = "png";
    }

    RichDocument document;
    QImage decoded;
    // `decoded` is passed along to learn the picture's size in pixels. The check below also keeps
    // the division by its width from meeting zero.
    const QString name = document.addPicture(document.body(), data, kind, &decoded).value_or(QString());
    if (name.isEmpty() || decoded.isNull())
        return failed(AttachmentPdf::Error::Code::NotPicture);
    // Fitted into the margins with its proportions, never enlarged; a little room is left so
    // that the line around the picture stays on the one page.
    const PageSetup &page = document.pageSetup();
    const double width = RichDocument::toUnits(page.paperWidth - page.marginLeft - page.marginRight);
    const double height = RichDocument::toUnits(page.paperHeight - page.marginTop - page.marginBottom) * 0.95;
    const QSizeF size = QSizeF(decoded.size()).scaled(QSizeF(width, height), Qt::KeepAspectRatio);
    // scaled also enlarges, which the limit of 1.0 undoes. With room for 600 by 900, a picture of
    // 3000 by 2000 fits as 600 by 400, factor 0.2. One of 300 by 200 would also grow to 600 by
    // 400, factor 2, and is kept at its own size.
    const double factor = std::min(1.0, size.width() / decoded.width());
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(decoded.width() * factor);
    format.setHeight(decoded.height() * factor);
    QTextCursor(document.body()).insertImage(format);
    return made(RtfPdfConverter::writePdf(document, pdfPath));
}

} // namespace

// Looks at the name alone; a damaged or misnamed file passes here and fails during the conversion.
bool AttachmentPdf::canConvert(const QString &path)
{
    static const QStringList kinds = {QStringLiteral("rtf"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("png"), QStringLiteral("bmp")};
    return kinds.contains(suffix(path));
}

Done AttachmentPdf::convert(const QString &sourcePath, const QString &pdfPath)
{
    if (!canConvert(sourcePath))
        return failed(Error::Code::NotConvertible);
    // Absolute paths are compared, so a relative and a full spelling of one path count as the same
    // file. The test comes before any writing, as the source would otherwise be overwritten.
    if (QFileInfo(sourcePath).absoluteFilePath() == QFileInfo(pdfPath).absoluteFilePath())
        return failed(Error::Code::SameFile);
    if (suffix(sourcePath) == u"rtf")
        return made(RtfPdfConverter::convertFile(sourcePath, pdfPath));
    return pictureToPdf(sourcePath, pdfPath);
}

QString AttachmentPdf::errorText(const Error &error)
{
    switch (error.code) {
    case Error::Code::NotConvertible:
        return QStringLiteral("Umwandeln lassen sich RTF-Texte und Bilder (JPG, PNG, BMP).");
    case Error::Code::SameFile:
        return QStringLiteral("Die PDF-Datei darf die Ausgangsdatei nicht ersetzen.");
    case Error::Code::NotPicture:
        return QStringLiteral("Die Datei ist kein lesbares Bild.");
    case Error::Code::NotMade:
        return richTextErrorText(error.richText);
    }
    // Reached only by a value outside the listed codes; with no default branch, the compiler can
    // warn when a new code is not handled.
    return QString();
}

} // namespace kd
