#pragma once

#include <QString>

namespace kd {

// Turns an attachment of an application into a PDF with the program's own PDF writer, the one
// that saves the texts as PDF: an RTF text page by page, a picture (a scanned certificate) fitted
// onto one A4 page.
namespace AttachmentPdf {

// True for the kinds convert() takes: .rtf, .jpg, .jpeg, .png, .bmp.
bool canConvert(const QString &path);
// Writes `pdfPath` atomically; false with the reason, and the target untouched, on failure.
bool convert(const QString &sourcePath, const QString &pdfPath, QString *error = nullptr);

} // namespace AttachmentPdf

} // namespace kd
