/*
 * Looks words up in a text file and appends new ones, going back to the file at each call, so
 * nothing is cached between calls. Both directions go through entry(), which makes the bytes
 * written and the bytes searched the same. add() reports a failure as an AddError, which
 * addErrorText turns into a message.
 */
#include "output/PersonalWordList.h"

#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "record/Cp1252Codec.h"

#include <QFileInfo>

namespace kd {

namespace {

QByteArray entry(const QString &word)
{
    // The asterisks mark both ends, so a search for "Haus" does not hit the entry "*Hausboot*".
    return Cp1252Codec::encode(QString(u'*' + word + u'*'));
}

} // namespace

bool PersonalWordList::contains(const QString &word) const
{
    if (word.isEmpty() || !QFileInfo(m_path).isFile())
        return false;
    const std::optional<QByteArray> bytes = AtomicFile::read(m_path, MaxFileBytes);
    // A list that cannot be read counts as not holding the word.
    return bytes && bytes->contains(entry(word));
}

Expected<void, PersonalWordList::AddError> PersonalWordList::add(const QString &word) const
{
    QByteArray bytes;
    if (QFileInfo::exists(m_path)) {
        FileBytes old = AtomicFile::read(m_path, MaxFileBytes);
        // Stopping here keeps an unreadable list from being replaced by the new word alone.
        if (!old)
            return Unexpected<AddError>{{AddError::Code::Unreadable, old.error(), {}}};
        bytes = std::move(*old);
        // An entry always starts a line of its own.
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += "\r\n";
    }
    bytes += entry(word) + "\r\n";
    // A list the reader would refuse is not written: the words so far stay readable.
    if (bytes.size() > MaxFileBytes)
        return Unexpected<AddError>{{AddError::Code::Full, {}, {}}};
    if (const FileWritten written = AtomicFile::write(m_path, bytes); !written)
        return Unexpected<AddError>{{AddError::Code::NotWritten, {}, written.error()}};
    return {};
}

QString PersonalWordList::addErrorText(const AddError &error)
{
    switch (error.code) {
    case AddError::Code::Unreadable:
        return fileErrorText(error.read);
    case AddError::Code::Full:
        return QStringLiteral("Ihr Wörterbuch ist voll (mehr als %1 MB); das Wort wird nicht aufgenommen.")
            .arg(MaxFileBytes / (1024 * 1024));
    case AddError::Code::NotWritten:
        return fileErrorText(error.write);
    }
    return QString();
}

} // namespace kd
