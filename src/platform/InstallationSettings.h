#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace kd {

// Settings of the installation that the program reads but never writes: the web addresses of
// its online features, the key that downloads are checked against, the maker's mail addresses
// and the mail relay. Read from ini files,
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
        // The maker's mail addresses for feedback and its advice site named in recommendations.
        HerstellerInfoAdresse,
        HerstellerHilfeAdresse,
        HerstellerMailAdresse,
        HerstellerWebseiteAdresse,
        // A mail relay for feedback and recommendations: "host" or "host:port"; its password
        // lives in the secret store, never here. Empty: the user's own account is used.
        RelayServer,
        RelayBenutzer,
        // The letter wizard's map of the company ("ort") and route to it ("ortstelle",
        // "orthome"): full page addresses; empty hides the map and route buttons.
        KartenSeitenAdresse,
        RoutenSeitenAdresse,
        // The PDF guide's download links; an empty address hides its link.
        GhostscriptDownloadAdresse,
        FreePdfDownloadAdresse,
        // The job agency's page on its support services, linked from the job-agency list.
        ArbeitsagenturAdresse,
        // The update check and the updater: the update server (its version text and signed
        // downloads) and the product web site named in the updater's messages.
        UpdateServerAdresse,
        ProduktWebseiteAdresse,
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
    // A mail-address setting when it holds one plain address, else empty.
    QString mailAddress(Key key) const;

private:
    QStringList m_files;
};

} // namespace kd
