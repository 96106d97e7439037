#pragma once

#include "record/Expected.h"
#include "richtext/RichTextError.h"

#include <QString>

namespace kd {

// Turns an attachment of an application into a PDF with the program's own PDF writer, the one
// that saves the texts as PDF: an RTF text page by page, a picture (a scanned certificate) fitted
// onto one A4 page.
namespace AttachmentPdf {

// Why no PDF was made, as a code and what it names; the window words it (errorText).
struct Error
{
    enum class Code {
        NotConvertible, // none of the kinds convert() takes
        SameFile,       // the PDF would replace its source
        NotPicture,     // the picture does not decode
        NotMade,        // the source could not be read or the PDF not written: `richText` says why
    };

    Code code = Code::NotMade;
    RichTextError richText;
};

// True for the kinds convert() takes: .rtf, .jpg, .jpeg, .png, .bmp.
bool canConvert(const QString &path);
// Writes `pdfPath` atomically; why not, and the target untouched, on failure.
Expected<void, Error> convert(const QString &sourcePath, const QString &pdfPath);
// The reason as the PDF window gives it: "Die Datei ist kein lesbares Bild.", the file's, …
QString errorText(const Error &error);

} // namespace AttachmentPdf

} // namespace kd
