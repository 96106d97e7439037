#include "platform/SecretStore.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestSecretStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without a secret store on the desktop (as here) a password serves the run from memory and
    // never lands in a file; the answer comes within a bounded time.
    void desktopStoreKeepsNothingOnDisk()
    {
        DesktopSecretStore store(u"karvolin-dexamora-test"_s);
        const QString secret = u"Kennwort-%1"_s.arg(QCoreApplication::applicationPid());
        store.write(u"smtp:anna@mail.example"_s, secret);
        std::optional<QString> read;
        bool answered = false;
        store.read(u"smtp:anna@mail.example"_s, [&](const std::optional<QString> &value) {
            read = value;
            answered = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
        QCOMPARE(read, std::optional<QString>(secret));

        bool missingAnswered = false;
        std::optional<QString> missing = u"x"_s;
        store.read(u"smtp:nobody@mail.example"_s, [&](const std::optional<QString> &value) {
            missing = value;
            missingAnswered = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(missingAnswered, 30000);
        QVERIFY(!missing);

        QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.size() < 1 << 20 && file.open(QIODevice::ReadOnly))
                QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
};

QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
