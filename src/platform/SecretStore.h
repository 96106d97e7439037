#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kd {

namespace SecretsModule {
struct Answer;
struct Entry;
} // namespace SecretsModule

// Where the program keeps every password: the desktop's secret store, never a file or a log.
// Where no secret store runs, a password lives in memory for this run only. Reading and writing
// answer through a callback, since the desktop's store answers asynchronously.
class SecretStore : public QObject
{
    Q_OBJECT

public:
    using ReadDone = std::function<void(const std::optional<QString> &secret)>;

    using QObject::QObject;
    ~SecretStore() override = default;

    // Answers with the stored secret, or nullopt when none is kept under the key. The callback
    // runs later, never inside this call.
    virtual void read(const QString &key, ReadDone done) = 0;
    virtual void write(const QString &key, const QString &secret) = 0;
    virtual void remove(const QString &key) = 0;
};

// Keeps secrets for the run only.
class MemorySecretStore : public SecretStore
{
    Q_OBJECT

public:
    using SecretStore::SecretStore;

    void read(const QString &key, ReadDone done) override;
    void write(const QString &key, const QString &secret) override;
    void remove(const QString &key) override;

private:
    QHash<QString, QString> m_secrets;
};

// The desktop's secret store (QtKeychain, in a module loaded with the first request: SecretsModule);
// falls back to memory for the run when the desktop has none, or the module is missing or not
// the program's own. Never falls back to a file.
class DesktopSecretStore : public SecretStore
{
    Q_OBJECT

public:
    // moduleFile: the QtKeychain module instead of the installed one (tests).
    explicit DesktopSecretStore(QString service, QObject *parent = nullptr, QString moduleFile = {});

    void read(const QString &key, ReadDone done) override;
    void write(const QString &key, const QString &secret) override;
    void remove(const QString &key) override;

    // False once the desktop's store failed to answer or its module to load; from then on only
    // memory is used.
    bool desktopStoreAvailable() const { return m_available; }

private:
    // The module that reaches the desktop's store, loaded with the first request; nullptr once
    // the store or the module failed.
    const SecretsModule::Entry *desktopStore();
    void noteAnswer(const SecretsModule::Answer &answer);

    QString m_service;
    QString m_moduleFile;
    bool m_available = true;
    MemorySecretStore m_memory;
};

} // namespace kd
