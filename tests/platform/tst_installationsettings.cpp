/*
 * Checks how InstallationSettings looks up values in a list of ini files and judges them by their
 * use. AtomicFile writes small files with an [Installation] section, and the settings are built
 * from their paths. value gives the text as found, webAddress and isEnabled treat it as a web
 * address, and mailAddress returns it only if it is one plain address.
 */
#include "platform/InstallationSettings.h"

#include "record/AtomicFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kd;

using Key = InstallationSettings::Key;

class TestInstallationSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeyHasAnEmptyDefault()
    {
        const InstallationSettings settings;
        // Ties the test to the size of the table: when a key is added or removed, this number has
        // to follow.
        QCOMPARE(InstallationSettings::table().size(), 19);
        for (const auto &entry : InstallationSettings::table()) {
            QCOMPARE(settings.value(entry.key), QString());
            QVERIFY(!settings.isEnabled(entry.key));
        }
    }

    void userFileBeforeInstallationFile()
    {
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("user.ini"));
        const QString system = dir.filePath(QStringLiteral("system.ini"));
        QVERIFY(AtomicFile::write(user, "[Installation]\n"
                                        "HomepageAdresse=https://user.example\n"
                                        "HilfeCenterAdresse=\n"));
        QVERIFY(AtomicFile::write(system, "[Installation]\n"
                                          "HomepageAdresse=https://system.example\n"
                                          "HilfeCenterAdresse=https://hilfe.example\n"
                                          "DownloadServerAdresse=https://dl.example\n"
                                          "DownloadSchluessel=\"abc,def\"\n"
                                          "BewerbungsmappenShopAdresse=abc,def\n"));
        // Earlier files win key by key. The missing file in the middle is passed over and does not
        // stop the search, so DownloadServerAdresse still comes from the system file.
        const InstallationSettings settings({user, dir.filePath(QStringLiteral("missing.ini")), system});
        QCOMPARE(settings.webAddress(Key::HomepageAdresse), QUrl(QStringLiteral("https://user.example")));
        // Emptied by the user: switched off although the installation names one.
        QVERIFY(!settings.isEnabled(Key::HilfeCenterAdresse));
        QCOMPARE(settings.webAddress(Key::DownloadServerAdresse), QUrl(QStringLiteral("https://dl.example")));
        // This value is quoted in the file and the next one is not; both come back whole, not
        // split at the comma.
        QCOMPARE(settings.value(Key::DownloadSchluessel), QStringLiteral("abc,def"));
        // Not a web address: switched off.
        QCOMPARE(settings.value(Key::BewerbungsmappenShopAdresse), QStringLiteral("abc,def"));
        QVERIFY(!settings.isEnabled(Key::BewerbungsmappenShopAdresse));
        // This key has a value that is no web address, so it is not enabled; the key after it is
        // set in neither file.
        QVERIFY(!settings.isEnabled(Key::DownloadSchluessel));
        QVERIFY(!settings.isEnabled(Key::UebersetzungsSeitenAdresse));
    }

    // The relay account and the maker's addresses: plain texts, never web addresses; a mail
    // setting that is not one plain address counts as missing.
    void mailSettings()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("k.ini"));
        QVERIFY(AtomicFile::write(file, "[Installation]\n"
                                        "RelayServer=relay.example.org:465\n"
                                        "RelayBenutzer=kd-relay\n"
                                        "HerstellerInfoAdresse=info@example.org\n"
                                        "HerstellerHilfeAdresse=Hilfe <hilfe@example.org>\n"));
        const InstallationSettings settings({file});
        QCOMPARE(settings.value(Key::RelayServer), QStringLiteral("relay.example.org:465"));
        QCOMPARE(settings.value(Key::RelayBenutzer), QStringLiteral("kd-relay"));
        // A server with a port does not count as a web address, though value returns it unchanged.
        QVERIFY(!settings.isEnabled(Key::RelayServer));
        QCOMPARE(settings.mailAddress(Key::HerstellerInfoAdresse), QStringLiteral("info@example.org"));
        // The name before the address makes this more than one plain address, so the result is
        // empty. The key on the next line is not in the file at all and gives the same.
        QCOMPARE(settings.mailAddress(Key::HerstellerHilfeAdresse), QString());
        QCOMPARE(settings.mailAddress(Key::HerstellerMailAdresse), QString());
    }
};

QTEST_GUILESS_MAIN(TestInstallationSettings)
#include "tst_installationsettings.moc"
