#pragma once

#include <QString>

namespace kd {

// Why a file could not be read, as a code: the window that reports it chooses the words
// (fileErrorText in record/FileErrorText.h holds the usual ones).
struct ReadError
{
    enum class Code {
        Missing,    // no such file (or folder on its way)
        Denied,     // no permission
        NotRegular, // a folder, a pipe, a device
        TooLarge,   // more than the caller's limit
        Failed,     // any other failure of the system; `systemError` says which
    };

    Code code = Code::Failed;
    QString path;
    qint64 limit = 0;    // TooLarge: the most the caller reads
    int systemError = 0; // Denied, Failed: the system's errno
};

// Why a file could not be written (or copied), as a code; the words are the window's as well.
struct WriteError
{
    enum class Code {
        NotRegular, // the target (or a copy's source) is a folder, a pipe, a device
        Missing,    // a copy's source does not exist
        NoName,     // no file name to write to
        Damaged,    // the file there is none the program wrote: it is kept for a look
        TooLarge,   // more than the file's reader takes back: nothing was written
        Cancelled,  // a copy stopped by its caller
        Failed,     // the system refused; `systemError` says why (no space, no permission, ...)
    };

    Code code = Code::Failed;
    QString path;
    qint64 limit = 0;    // TooLarge: the most the file may hold
    int systemError = 0; // Failed, Missing: the system's errno
};

} // namespace kd
