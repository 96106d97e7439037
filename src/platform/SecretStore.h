#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kd {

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

// The desktop's secret store (QtKeychain); falls back to memory for the run when the desktop
// has none. Never falls back to a file.
class DesktopSecretStore : public SecretStore
{
    Q_OBJECT

public:
    explicit DesktopSecretStore(QString service, QObject *parent = nullptr);

    void read(const QString &key, ReadDone done) override;
    void write(const QString &key, const QString &secret) override;
    void remove(const QString &key) override;

    // False once the desktop's store failed to answer; from then on only memory is used.
    bool desktopStoreAvailable() const { return m_available; }

private:
    QString m_service;
    bool m_available = true;
    MemorySecretStore m_memory;
};

} // namespace kd
