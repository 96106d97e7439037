#pragma once

#include <QString>

namespace kd {

// Why a file could not be read, as a code each window can put in its own words; text() is the
// program's usual sentence.
struct ReadError
{
    enum class Code {
        Missing,    // no such file (or folder on its way)
        Denied,     // no permission
        NotRegular, // a folder, a pipe, a device
        TooLarge,   // more than the caller's limit
        Failed,     // any other failure of the system; `reason` says which
    };

    Code code = Code::Failed;
    QString path;
    qint64 limit = 0; // TooLarge: the most the caller reads
    QString reason;   // the system's reason, in German

    // "<path>: Die Datei existiert nicht", "<path> ist keine gewöhnliche Datei", "Die Datei
    // "<path>" ist zu groß (mehr als 4 MB) und wird nicht gelesen.", "<path>: <reason>".
    QString text() const;
};

} // namespace kd
