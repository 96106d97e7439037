#pragma once

#include "record/AtomicFile.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

// The list of an installation's files, one path a line relative to the installation prefix,
// in share/karvolin-dexamora/install-manifest.txt: the installation writes it, a quick update
// adds what it unpacked, and the uninstaller removes exactly what it lists.
namespace InstallManifest {

inline QString relativePath()
{
    return QStringLiteral("share/karvolin-dexamora/install-manifest.txt");
}
// The manifest's place inside an installation.
QString path(const QString &prefix);
// The prefix of the installation a program in <prefix>/bin belongs to.
QString prefixOfProgramFolder(const QString &programFolder);

// The manifest's lines, blank ones left out, or why it cannot be read (missing, larger than
// 4 MB, no plain file).
Expected<QStringList, ReadError> read(const QString &prefix);
// A line as the path inside the prefix it names: "share/./a" and "bin//a" are "share/a" and
// "bin/a". Nullopt for a line that leads outside or means nothing (absolute, "..", a backslash).
std::optional<QString> normalisedEntry(const QString &line);

// Adds the entries the manifest does not list yet: done when nothing had to be added, or the
// manifest was written; else why (missing, unreadable, cannot be written).
[[nodiscard]] FileWritten add(const QString &prefix, const QStringList &entries);

} // namespace InstallManifest

} // namespace kd
