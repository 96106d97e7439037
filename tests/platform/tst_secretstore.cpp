#include "platform/SecretStore.h"
#include "platform/SecretsModule.h"

#include "TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The store's answer for `key`, waited for; "(keine Antwort)" when none comes.
std::optional<QString> readBack(SecretStore &store, const QString &key)
{
    std::optional<QString> read;
    bool answered = false;
    store.read(key, [&](const std::optional<QString> &value) {
        read = value;
        answered = true;
    });
    if (!waitFor([&] { return answered; }))
        return u"(keine Antwort)"_s;
    return read;
}

} // namespace

class TestSecretStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without a secret store on the desktop (as here) a password serves the run from memory and
    // never lands in a file; the answer comes within a bounded time. QtKeychain comes with the
    // first password (the first test of this process: it has kept none before).
    void desktopStoreKeepsNothingOnDisk()
    {
        QVERIFY(libraryLoaded("libQt6Core"));
        DesktopSecretStore store(u"karvolin-dexamora-test"_s);
        QVERIFY(!libraryLoaded("libqt6keychain"));
        const QString secret = u"Kennwort-%1"_s.arg(QCoreApplication::applicationPid());
        store.write(u"smtp:anna@mail.example"_s, secret);
        QVERIFY(libraryLoaded("libqt6keychain"));
        QCOMPARE(readBack(store, u"smtp:anna@mail.example"_s), std::optional<QString>(secret));
        QCOMPARE(readBack(store, u"smtp:nobody@mail.example"_s), std::nullopt);

        QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.size() < 1 << 20 && file.open(QIODevice::ReadOnly))
                QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }

    // A store module that is missing or not the program's own leaves the passwords to memory for
    // the run, as a desktop without a store does.
    void storeThatIsNotInstalledKeepsToMemory_data() { foreignModuleRows(); }
    void storeThatIsNotInstalledKeepsToMemory()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString module = foreignModule(dir.path(), SecretsModule::Entry::FileName, kind);
        DesktopSecretStore store(u"karvolin-dexamora-test"_s, nullptr, module);
        store.write(u"smtp:anna@mail.example"_s, u"geheim"_s);
        QVERIFY(!store.desktopStoreAvailable());
        QCOMPARE(readBack(store, u"smtp:anna@mail.example"_s), std::optional<QString>(u"geheim"_s));
        store.remove(u"smtp:anna@mail.example"_s);
        QCOMPARE(readBack(store, u"smtp:anna@mail.example"_s), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
