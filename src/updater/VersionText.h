#pragma once

#include <QString>

#include <optional>

namespace kd {

// A program version "2012/4.3": release year, a slash, major and minor number.
struct ProgramVersion
{
    int year = 0;
    int major = 0;
    int minor = 0;

    // The 8-character form; nothing for any other text (a malformed version offers nothing).
    static std::optional<ProgramVersion> parse(const QString &text);
    QString text() const;
    // Ordered as versions: year, then major, then minor.
    auto operator<=>(const ProgramVersion &) const = default;
};

// The update server's version text `VersionsText`: only its last 13 characters count, the
// release key `ServerJahrgang` (1-4), a separator and the newest version (6-13).
struct VersionsText
{
    QString ServerJahrgang;
    ProgramVersion newest;

    // A trailing line break is forgiven (a file saved by an editor gets one); anything that does
    // not end in a release key, a separator and a version gives nothing.
    static std::optional<VersionsText> parse(const QByteArray &data);
};

// What the check found, compared with the installed program.
struct UpdateOffer
{
    VersionsText server;
    bool newer = false; // the server's version is higher than the installed one
    // A quick update (only the program file) is possible: the release keys agree and no full
    // installation is due.
    bool quick = false;

    // The window's text for a version: "KARVOLINDEXAMORA 2012 / Version 4.3".
    static QString displayText(const QString &versionText);
    // installedVersion and installedJahrgang as "version.dat" holds them; komplettFlag -1 forces
    // the full installation.
    static UpdateOffer evaluate(const VersionsText &server, const QString &installedVersion,
                                const QString &installedJahrgang, int komplettFlag);
};

} // namespace kd
