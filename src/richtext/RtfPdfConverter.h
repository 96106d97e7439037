#pragma once

#include "richtext/RichTextError.h"

#include <QByteArray>
#include <QString>

namespace kd {

class RichDocument;

// RTF → PDF through the page renderer. The PDF is written atomically: on failure the target
// is left as it was and the error says why.
namespace RtfPdfConverter {

RichTextDone convertFile(const QString &rtfPath, const QString &pdfPath);
RichTextDone writePdf(const RichDocument &document, const QString &pdfPath);
// A character that no installed font draws becomes "?" in the PDF (never dropped unseen).
// `title`: the PDF's title, the document's name.
Expected<QByteArray, RichTextError> toPdf(const RichDocument &document, const QString &title = QString());

} // namespace RtfPdfConverter

} // namespace kd
