#pragma once

#include <QByteArray>
#include <QString>

namespace kd {

class RichDocument;

// RTF → PDF through the page renderer. The PDF is written atomically: on failure the target
// is left as it was and the error text says why.
class RtfPdfConverter
{
public:
    static bool convertFile(const QString &rtfPath, const QString &pdfPath, QString *error = nullptr);
    static bool writePdf(const RichDocument &document, const QString &pdfPath, QString *error = nullptr);
    // A character that no installed font draws becomes "?" in the PDF (never dropped unseen).
    static bool toPdf(const RichDocument &document, QByteArray *pdf, QString *error = nullptr);

private:
    static bool print(const RichDocument &document, QByteArray *pdf, QString *error);
};

} // namespace kd
