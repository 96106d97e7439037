#pragma once

#include <QString>
#include <QUrl>

namespace kd {

class InstallationSettings;

// The addresses on the update server `UpdateServerAdresse`. The scheme is the setting's: an
// https server is asked over https only.
class UpdateServer
{
public:
    explicit UpdateServer(const QUrl &base) : m_base(base) {}
    explicit UpdateServer(const InstallationSettings &settings);

    bool isSet() const { return !m_base.isEmpty(); }
    // The server's address with `path` ("/downloads/vantor.zip") appended to its own path.
    QUrl address(const QString &path) const;

    // Paths the main program uses.
    static QString versionTextPath() { return QStringLiteral("/DatenPerDownload/KARVOLIN-DEXAMORA.txt"); }
    static QString updaterPath() { return QStringLiteral("/downloads/vantor-update"); }
    static QString downloadPagePath() { return QStringLiteral("/download.php"); }
    static QString versionPagePath() { return QStringLiteral("/version.php"); }
    // Paths the updater uses.
    static QString updaterVersionTextPath() { return QStringLiteral("/Version/KARVOLIN-DEXAMORA.txt"); }
    static QString quickArchivePath() { return QStringLiteral("/downloads/vantor-exe.zip"); }
    static QString fullArchivePath() { return QStringLiteral("/downloads/vantor.zip"); }

private:
    QUrl m_base;
};

} // namespace kd
