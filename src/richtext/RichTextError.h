#pragma once

#include "record/Expected.h"
#include "record/ReadError.h"

#include <QString>

namespace kd {

// Why a rich text could not be loaded, saved or made into a PDF, as a code and what it names:
// the window that reports it chooses the words (richTextErrorText holds the usual ones).
struct RichTextError
{
    enum class Code {
        Unreadable, // the file could not be read: `read` says why
        NotRtf,     // the bytes do not start as RTF
        TooManyPixels, // the pictures hold more than `limit` pixels together
        Refused,    // more than the reader lays out without a long wait: `readerReason`
        TooLong,    // more pages than the layout holds (about `limit`)
        TooLarge,   // to save: more than a file the program loads may hold (`limit` bytes)
        TooCostly,  // to save: more than the reader lays out without a long wait (`readerReason`)
        NotWritten, // the file could not be written: `write` says why
        NotPrinted, // the pages could not be drawn
        NoPdf,      // the PDF writer made nothing
        NotPicture, // the file at `path` is no picture the program decodes
        ReadOnly,   // the editor takes no edit (no words: the user sees why)
        NotFinished, // the printer took the pages but did not finish them (no reason known)
        Cancelled,  // the read was given up (RichDocument::setStop): nobody waits for it
    };

    // One with its code and what it names.
    static RichTextError of(Code code) { return withCode(code); }
    static RichTextError unreadable(const ReadError &read);
    static RichTextError notWritten(const WriteError &write);
    // Refused or TooCostly, in the reader's words.
    static RichTextError refused(Code code, const QString &readerReason);
    static RichTextError tooLarge(qint64 limit);
    static RichTextError tooManyPixels(qint64 limit);
    static RichTextError tooLong(qint64 pages);
    static RichTextError notPicture(const QString &path);

    Code code = Code::Refused;
    ReadError read;
    WriteError write;
    // The reader's budget's own words for its refusal.
    QString readerReason;
    qint64 limit = 0;
    QString path;

private:
    static RichTextError withCode(Code code)
    {
        RichTextError error;
        error.code = code;
        return error;
    }
};

// Done, or why not.
using RichTextDone = Expected<void, RichTextError>;

// The program's words for it, in German, as the windows show them: the file's reason
// (fileErrorText), the reader's, "Der Text ist zu groß (mehr als 4 MB) und wird nicht
// gespeichert.", "Das Dokument konnte nicht ausgegeben werden.", …
QString richTextErrorText(const RichTextError &error);
// The same for a step's result: empty where it was done.
QString richTextErrorText(const RichTextDone &done);

} // namespace kd
