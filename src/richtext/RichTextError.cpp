#include "richtext/RichTextError.h"

#include "record/FileErrorText.h"

namespace kd {

RichTextError RichTextError::unreadable(const ReadError &read)
{
    RichTextError error = withCode(Code::Unreadable);
    error.read = read;
    return error;
}

RichTextError RichTextError::notWritten(const WriteError &write)
{
    RichTextError error = withCode(Code::NotWritten);
    error.write = write;
    return error;
}

RichTextError RichTextError::refused(Code code, const QString &readerReason)
{
    RichTextError error = withCode(code);
    error.readerReason = readerReason;
    return error;
}

RichTextError RichTextError::tooLarge(qint64 limit)
{
    RichTextError error = withCode(Code::TooLarge);
    error.limit = limit;
    return error;
}

QString richTextErrorText(const RichTextError &error)
{
    switch (error.code) {
    case RichTextError::Code::Unreadable:
        return fileErrorText(error.read);
    case RichTextError::Code::Refused:
        return error.readerReason;
    case RichTextError::Code::TooLarge:
        return QStringLiteral("Der Text ist zu groß (mehr als %1 MB) und wird nicht gespeichert.")
            .arg(error.limit / (1024 * 1024));
    case RichTextError::Code::TooCostly:
        return error.readerReason + QStringLiteral(" Er wird nicht gespeichert.");
    case RichTextError::Code::NotWritten:
        return fileErrorText(error.write);
    case RichTextError::Code::NotPrinted:
        return QStringLiteral("Das Dokument konnte nicht ausgegeben werden.");
    case RichTextError::Code::NoPdf:
        return QStringLiteral("Die PDF-Datei konnte nicht erstellt werden.");
    }
    return QString();
}

} // namespace kd
