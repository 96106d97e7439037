/*
 * Reads and extends the line list of an installation's files. add() loads the list through read(),
 * compares old and new entries in the form normalisedEntry() gives them, and writes the whole list
 * back when something is new. Nothing is kept between calls, so each one goes by the file as it is
 * on disk.
 */
#include "platform/InstallManifest.h"

#include "record/AtomicFile.h"

#include <QDir>
#include <QSet>

namespace kd::InstallManifest {

namespace {

constexpr qint64 maxBytes = 4 * 1024 * 1024;

} // namespace

QString path(const QString &prefix)
{
    return QDir(prefix).filePath(relativePath());
}

QString prefixOfProgramFolder(const QString &programFolder)
{
    // Worked out from the text alone: "/opt/x/bin" becomes "/opt/x/bin/.." and then "/opt/x";
    // symbolic links are not followed.
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("..")));
}

Expected<QStringList, ReadError> read(const QString &prefix)
{
    const FileBytes bytes = AtomicFile::read(path(prefix), maxBytes);
    if (!bytes)
        return Unexpected<ReadError>{bytes.error()};
    QStringList lines;
    for (const QByteArray &line : bytes->split('\n')) {
        const QString entry = QString::fromUtf8(line).trimmed();
        if (!entry.isEmpty())
            lines << entry;
    }
    return lines;
}

std::optional<QString> normalisedEntry(const QString &line)
{
    // The leading slash has to be caught before the split: SkipEmptyParts would turn "/etc/a" into
    // the relative "etc/a".
    if (line.isEmpty() || line.startsWith(u'/') || line.contains(u'\\') || line.contains(QChar(0)))
        return std::nullopt;
    QStringList parts;
    for (const QString &part : line.split(u'/', Qt::SkipEmptyParts)) {
        // Refused even where the path would stay inside, as in "share/a/../b"; nothing is
        // resolved.
        if (part == u"..")
            return std::nullopt;
        if (part != u".")
            parts << part;
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u'/');
}

FileWritten add(const QString &prefix, const QStringList &entries)
{
    const Expected<QStringList, ReadError> lines = read(prefix);
    if (!lines) {
        // A list that cannot be read is not written over: the write fails for the read's reason.
        const ReadError &why = lines.error();
        const WriteError::Code code = why.code == ReadError::Code::Missing      ? WriteError::Code::Missing
                                      : why.code == ReadError::Code::NotRegular ? WriteError::Code::NotRegular
                                      : why.code == ReadError::Code::TooLarge   ? WriteError::Code::Damaged
                                                                                : WriteError::Code::Failed;
        return Unexpected<WriteError>{WriteError{code, why.path, 0, why.systemError}};
    }
    QStringList all = *lines;
    QSet<QString> listed;
    // An old line without a normal form is remembered as it stands, and it stays in the list
    // unchanged.
    for (const QString &line : all)
        listed.insert(normalisedEntry(line).value_or(line));
    bool added = false;
    for (const QString &given : entries) {
        const std::optional<QString> entry = normalisedEntry(given);
        if (!entry || listed.contains(*entry))
            continue;
        // Entered at once, so that "bin/a" and "bin//a" in the same call add one line.
        listed.insert(*entry);
        all << *entry;
        added = true;
    }
    if (!added)
        return {};
    return AtomicFile::write(path(prefix), (all.join(u'\n') + u'\n').toUtf8());
}

} // namespace kd::InstallManifest
