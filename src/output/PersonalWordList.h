#pragma once

#include <QString>

namespace kd {

// The user's own word list "Wörterbuch.txt": one line "*word*" per entry, in Windows-1252 with
// CR LF, only ever appended to. A word is listed when "*word*" stands anywhere in the file.
class PersonalWordList
{
public:
    // Some hundred thousand words; a larger file is no word list of the user's.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

    explicit PersonalWordList(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    // Read afresh at every call: the settings window may delete the file at any time.
    bool contains(const QString &word) const;
    // Appends the entry; a missing file is created. False with the reason when it cannot be written.
    bool add(const QString &word, QString *error = nullptr) const;

private:
    QString m_path;
};

} // namespace kd
