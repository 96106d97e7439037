#include "output/PersonalWordList.h"

#include "record/AtomicFile.h"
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
        std::optional<QByteArray> old = AtomicFile::read(m_path, MaxFileBytes, error);
        if (!old)
            return false;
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
    return AtomicFile::write(m_path, bytes, error);
}

} // namespace kd
