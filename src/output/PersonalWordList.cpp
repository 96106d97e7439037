#include "output/PersonalWordList.h"

#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "record/Cp1252Codec.h"

#include <QFileInfo>

namespace kd {

namespace {

QByteArray entry(const QString &word)
{
    return Cp1252Codec::encode(QString(u'*' + word + u'*'));
}

} // namespace

bool PersonalWordList::contains(const QString &word) const
{
    if (word.isEmpty() || !QFileInfo(m_path).isFile())
        return false;
    const std::optional<QByteArray> bytes = AtomicFile::read(m_path, MaxFileBytes);
    return bytes && bytes->contains(entry(word));
}

bool PersonalWordList::add(const QString &word, QString *error) const
{
    QByteArray bytes;
    if (QFileInfo::exists(m_path)) {
        FileBytes old = AtomicFile::read(m_path, MaxFileBytes);
        if (!old) {
            if (error)
                *error = fileErrorText(old.error());
            return false;
        }
        bytes = std::move(*old);
        // An entry always starts a line of its own.
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += "\r\n";
    }
    bytes += entry(word) + "\r\n";
    // A list the reader would refuse is not written: the words so far stay readable.
    if (bytes.size() > MaxFileBytes) {
        if (error)
            *error = QStringLiteral("Ihr Wörterbuch ist voll (mehr als %1 MB); das Wort wird nicht aufgenommen.")
                         .arg(MaxFileBytes / (1024 * 1024));
        return false;
    }
    const FileWritten written = AtomicFile::write(m_path, bytes);
    if (!written && error)
        *error = fileErrorText(written.error());
    return written.has_value();
}

} // namespace kd
