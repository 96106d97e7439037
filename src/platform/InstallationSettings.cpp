/*
 * Looks up settings by key in a list of ini files and checks them for their use. value() finds the
 * key's row in table() and takes the first file that holds its name; mailAddress() and
 * webAddress() pass that text through a check and return an empty result when it fails. The files
 * are consulted again at each call.
 */
#include "platform/InstallationSettings.h"

#include "platform/Desktop.h"
#include "platform/MailMessage.h"

#include <QFileInfo>
#include <QSettings>

namespace kd {

// A new key needs a row here: value() answers a key without one with an empty string, as if it
// were not set. The order of the rows does not matter.
const QList<InstallationSettings::Entry> &InstallationSettings::table()
{
    // The addresses have no default: each installation names its own servers. The download key
    // has no default either until the maker's key is known, so every download check fails
    // (and nothing downloaded is used) until one is set.
    static const QList<Entry> entries = {
        {Key::UebersetzungsSeitenAdresse, "UebersetzungsSeitenAdresse", ""},
        {Key::HilfeCenterAdresse, "HilfeCenterAdresse", ""},
        {Key::HomepageAdresse, "HomepageAdresse", ""},
        {Key::DownloadServerAdresse, "DownloadServerAdresse", ""},
        {Key::BewerbungsmappenShopAdresse, "BewerbungsmappenShopAdresse", ""},
        {Key::DownloadSchluessel, "DownloadSchluessel", ""},
        {Key::HerstellerInfoAdresse, "HerstellerInfoAdresse", ""},
        {Key::HerstellerHilfeAdresse, "HerstellerHilfeAdresse", ""},
        {Key::HerstellerMailAdresse, "HerstellerMailAdresse", ""},
        {Key::HerstellerWebseiteAdresse, "HerstellerWebseiteAdresse", ""},
        {Key::RelayServer, "RelayServer", ""},
        {Key::RelayBenutzer, "RelayBenutzer", ""},
        {Key::KartenSeitenAdresse, "KartenSeitenAdresse", ""},
        {Key::RoutenSeitenAdresse, "RoutenSeitenAdresse", ""},
        {Key::GhostscriptDownloadAdresse, "GhostscriptDownloadAdresse", ""},
        {Key::FreePdfDownloadAdresse, "FreePdfDownloadAdresse", ""},
        {Key::ArbeitsagenturAdresse, "ArbeitsagenturAdresse", ""},
        {Key::UpdateServerAdresse, "UpdateServerAdresse", ""},
        {Key::ProduktWebseiteAdresse, "ProduktWebseiteAdresse", ""},
    };
    return entries;
}

InstallationSettings::InstallationSettings(const QStringList &files)
    : m_files(files)
{
}

QString InstallationSettings::value(Key key) const
{
    const Entry *entry = nullptr;
    for (const Entry &candidate : table()) {
        if (candidate.key == key)
            entry = &candidate;
    }
    if (!entry)
        return {};
    const QString name = u"Installation/" + QString::fromLatin1(entry->name);
    for (const QString &file : m_files) {
        if (!QFileInfo(file).isFile())
            continue;
        const QSettings settings(file, QSettings::IniFormat);
        // Presence decides, not content: a key left empty in an earlier file hides the value in a
        // later one, and so can switch a feature off.
        if (!settings.contains(name))
            continue;
        // An unquoted value with commas reads back as a list.
        const QVariant stored = settings.value(name);
        // For example, a,b is read as the list "a" and "b" and joined to "a,b" again.
        if (stored.typeId() == QMetaType::QStringList)
            return stored.toStringList().join(u',').trimmed();
        return stored.toString().trimmed();
    }
    return QString::fromLatin1(entry->defaultValue);
}

QString InstallationSettings::mailAddress(Key key) const
{
    const QString address = value(key);
    return MailComposer::isUsableAddress(address) ? address : QString();
}

QUrl InstallationSettings::webAddress(Key key) const
{
    // These three hold no web address, so isEnabled() is false for them even when they are set.
    if (key == Key::DownloadSchluessel || key == Key::RelayServer || key == Key::RelayBenutzer)
        return {};
    return DesktopPolicy::webAddress(value(key));
}

} // namespace kd
