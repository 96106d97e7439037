#include "richtext/RtfPdfConverter.h"

#include "record/AtomicFile.h"
#include "richtext/PageRenderer.h"
#include "richtext/RichDocument.h"

#include <QBuffer>
#include <QPdfWriter>

namespace kd {

bool RtfPdfConverter::toPdf(const RichDocument &document, QByteArray *pdf, QString *error)
{
    QBuffer buffer(pdf);
    if (!buffer.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Die PDF-Datei konnte nicht erstellt werden.");
        return false;
    }
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("KARVOLIN-DEXAMORA"));
    PageRenderer renderer(document);
    if (!renderer.print(&writer, error))
        return false;
    buffer.close();
    if (pdf->isEmpty()) {
        if (error)
            *error = QStringLiteral("Die PDF-Datei konnte nicht erstellt werden.");
        return false;
    }
    return true;
}

bool RtfPdfConverter::writePdf(const RichDocument &document, const QString &pdfPath, QString *error)
{
    QByteArray pdf;
    if (!toPdf(document, &pdf, error))
        return false;
    return AtomicFile::write(pdfPath, pdf, error);
}

bool RtfPdfConverter::convertFile(const QString &rtfPath, const QString &pdfPath, QString *error)
{
    RichDocument document;
    if (!document.load(rtfPath, error))
        return false;
    return writePdf(document, pdfPath, error);
}

} // namespace kd
