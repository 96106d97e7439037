#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace kd {

// Settings of the installation that the program reads but never writes: the web addresses of
// its online features and the key that downloads are checked against. Read from ini files,
// the user's first, then the installation's (see Paths::settingsFiles); a key missing from all
// of them has its built-in default. An empty address switches its feature off.
class InstallationSettings
{
public:
    enum class Key {
        UebersetzungsSeitenAdresse,
        HilfeCenterAdresse,
        HomepageAdresse,
        DownloadServerAdresse,
        BewerbungsmappenShopAdresse,
        DownloadSchluessel, // Ed25519 public key, base64
    };

    struct Entry
    {
        Key key;
        const char *name;          // key in the ini file, group [Installation]
        const char *defaultValue;
    };
    static const QList<Entry> &table();

    InstallationSettings() = default; // every key at its default
    explicit InstallationSettings(const QStringList &files);

    QString value(Key key) const;
    // The address of a web setting when it is a usable http or https address; an empty URL
    // (feature off) when it is empty or unusable.
    QUrl webAddress(Key key) const;
    bool isEnabled(Key key) const { return !webAddress(key).isEmpty(); }

private:
    QStringList m_files;
};

} // namespace kd
