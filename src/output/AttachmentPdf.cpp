#include "output/AttachmentPdf.h"

#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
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
    return QFileInfo(path).suffix().toLower();
}

// Whether the PDF was written; where not, *error says why in the program's words.
bool worded(const RichTextDone &done, QString *error)
{
    if (!done && error)
        *error = richTextErrorText(done.error());
    return done.has_value();
}

bool pictureToPdf(const QString &sourcePath, const QString &pdfPath, QString *error)
{
    // Pictures of more than 50 MB are no scans of a certificate; reading them would only stall.
    const FileBytes bytes = AtomicFile::read(sourcePath, 50 * 1024 * 1024);
    if (!bytes) {
        if (error)
            *error = fileErrorText(bytes.error());
        return false;
    }
    QByteArray data = *bytes;
    QByteArray kind = "jpeg";
    if (suffix(sourcePath) != u"jpg" && suffix(sourcePath) != u"jpeg") {
        // PNG stays PNG; a BMP is stored as PNG, the picture kinds a document carries.
        QImage image = QImage::fromData(data);
        if (image.isNull()) {
            if (error)
                *error = QStringLiteral("Die Datei ist kein lesbares Bild.");
            return false;
        }
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        kind = "png";
    }

    RichDocument document;
    QImage decoded;
    const QString name = document.addPicture(document.body(), data, kind, &decoded).value_or(QString());
    if (name.isEmpty() || decoded.isNull()) {
        if (error)
            *error = QStringLiteral("Die Datei ist kein lesbares Bild.");
        return false;
    }
    // Fitted into the margins with its proportions, never enlarged; a little room is left so
    // that the line around the picture stays on the one page.
    const PageSetup &page = document.pageSetup();
    const double width = RichDocument::toUnits(page.paperWidth - page.marginLeft - page.marginRight);
    const double height = RichDocument::toUnits(page.paperHeight - page.marginTop - page.marginBottom) * 0.95;
    const QSizeF size = QSizeF(decoded.size()).scaled(QSizeF(width, height), Qt::KeepAspectRatio);
    const double factor = std::min(1.0, size.width() / decoded.width());
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(decoded.width() * factor);
    format.setHeight(decoded.height() * factor);
    QTextCursor(document.body()).insertImage(format);
    return worded(RtfPdfConverter::writePdf(document, pdfPath), error);
}

} // namespace

bool AttachmentPdf::canConvert(const QString &path)
{
    static const QStringList kinds = {QStringLiteral("rtf"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("png"), QStringLiteral("bmp")};
    return kinds.contains(suffix(path));
}

bool AttachmentPdf::convert(const QString &sourcePath, const QString &pdfPath, QString *error)
{
    if (!canConvert(sourcePath)) {
        if (error)
            *error = QStringLiteral("Umwandeln lassen sich RTF-Texte und Bilder (JPG, PNG, BMP).");
        return false;
    }
    if (QFileInfo(sourcePath).absoluteFilePath() == QFileInfo(pdfPath).absoluteFilePath()) {
        if (error)
            *error = QStringLiteral("Die PDF-Datei darf die Ausgangsdatei nicht ersetzen.");
        return false;
    }
    if (suffix(sourcePath) == u"rtf")
        return worded(RtfPdfConverter::convertFile(sourcePath, pdfPath), error);
    return pictureToPdf(sourcePath, pdfPath, error);
}

} // namespace kd
