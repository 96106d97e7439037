#include "richtext/RichTextError.h"

#include "record/FileErrorText.h"

#include <QDir>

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

RichTextError RichTextError::tooManyPixels(qint64 limit)
{
    RichTextError error = withCode(Code::TooManyPixels);
    error.limit = limit;
    return error;
}

RichTextError RichTextError::tooLong(qint64 pages)
{
    RichTextError error = withCode(Code::TooLong);
    error.limit = pages;
    return error;
}

RichTextError RichTextError::notPicture(const QString &path)
{
    RichTextError error = withCode(Code::NotPicture);
    error.path = path;
    return error;
}

QString richTextErrorText(const RichTextError &error)
{
    switch (error.code) {
    case RichTextError::Code::Unreadable:
        return fileErrorText(error.read);
    case RichTextError::Code::NotRtf:
        return QStringLiteral("Die Datei ist keine RTF-Datei.");
    case RichTextError::Code::TooManyPixels:
        return QStringLiteral("Die Bilder des Textes sind zusammen zu groß (mehr als %1 Millionen Bildpunkte).")
            .arg(error.limit / 1'000'000);
    case RichTextError::Code::TooLong:
        return QStringLiteral("Der Text ist zu lang: mehr als etwa %1 Seiten kann das Programm nicht darstellen.")
            .arg(error.limit);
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
    case RichTextError::Code::ReadOnly:
    case RichTextError::Code::NotFinished:
    case RichTextError::Code::Cancelled:
        return QString();
    case RichTextError::Code::NotPicture:
        return u"Die Datei \"" + QDir::toNativeSeparators(error.path) + u"\" ist kein lesbares Bild.";
    }
    return QString();
}

QString richTextErrorText(const RichTextDone &done)
{
    return done ? QString() : richTextErrorText(done.error());
}

} // namespace kd
