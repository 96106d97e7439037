#pragma once

#include "record/Expected.h"
#include "record/ReadError.h"

#include <QString>

namespace kd {

// The user's own word list "Wörterbuch.txt": one line "*word*" per entry, in Windows-1252 with
// CR LF, only ever appended to. A word is listed when "*word*" stands anywhere in the file.
class PersonalWordList
{
public:
    // Some hundred thousand words; a larger file is no word list of the user's.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

    // Why a word was not added.
    struct AddError
    {
        enum class Code {
            Unreadable, // the list there cannot be read: `read` says why
            Full,       // the list would grow beyond MaxFileBytes
            NotWritten, // the list cannot be written: `write` says why
        };

        Code code = Code::NotWritten;
        ReadError read;
        WriteError write;
    };

    explicit PersonalWordList(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    // Read afresh at every call: the settings window may delete the file at any time.
    bool contains(const QString &word) const;
    // Appends the entry; a missing file is created. Why not when it cannot be written.
    Expected<void, AddError> add(const QString &word) const;
    // The reason as the spell check's message gives it: "Ihr Wörterbuch ist voll (mehr als 4 MB);
    // das Wort wird nicht aufgenommen.", the file's, …
    static QString addErrorText(const AddError &error);

private:
    QString m_path;
};

} // namespace kd
