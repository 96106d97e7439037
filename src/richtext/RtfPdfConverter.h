#pragma once

#include <QByteArray>
#include <QString>

namespace kd {

class RichDocument;

// RTF → PDF through the page renderer. The PDF is written atomically: on failure the target
// is left as it was and the error text says why.
namespace RtfPdfConverter {

bool convertFile(const QString &rtfPath, const QString &pdfPath, QString *error = nullptr);
bool writePdf(const RichDocument &document, const QString &pdfPath, QString *error = nullptr);
// A character that no installed font draws becomes "?" in the PDF (never dropped unseen).
bool toPdf(const RichDocument &document, QByteArray *pdf, QString *error = nullptr);

} // namespace RtfPdfConverter

} // namespace kd
