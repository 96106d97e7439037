#include "platform/SecretStore.h"

#include <QMetaObject>
#include <qt6keychain/keychain.h>

namespace kd {

void MemorySecretStore::read(const QString &key, ReadDone done)
{
    std::optional<QString> secret;
    if (auto it = m_secrets.constFind(key); it != m_secrets.constEnd())
        secret = *it;
    QMetaObject::invokeMethod(this, [done = std::move(done), secret] { done(secret); }, Qt::QueuedConnection);
}

void MemorySecretStore::write(const QString &key, const QString &secret)
{
    m_secrets.insert(key, secret);
}

void MemorySecretStore::remove(const QString &key)
{
    m_secrets.remove(key);
}

DesktopSecretStore::DesktopSecretStore(QString service, QObject *parent)
    : SecretStore(parent)
    , m_service(std::move(service))
{
}

namespace {

bool noStore(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || error == QKeychain::OtherError;
}

} // namespace

void DesktopSecretStore::read(const QString &key, ReadDone done)
{
    if (!m_available) {
        m_memory.read(key, std::move(done));
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(m_service, this);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [this, key, done = std::move(done)](QKeychain::Job *finished) {
        const auto *reader = static_cast<QKeychain::ReadPasswordJob *>(finished);
        if (reader->error() == QKeychain::NoError) {
            done(reader->textData());
            return;
        }
        if (noStore(reader->error()))
            m_available = false;
        // A secret typed in this run is kept in memory when the desktop's store has none.
        m_memory.read(key, done);
    });
    job->start();
}

void DesktopSecretStore::write(const QString &key, const QString &secret)
{
    // The memory copy serves this run whatever the desktop's store answers.
    m_memory.write(key, secret);
    if (!m_available)
        return;
    auto *job = new QKeychain::WritePasswordJob(m_service, this);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);
    job->setTextData(secret);
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *finished) {
        if (noStore(finished->error()))
            m_available = false;
    });
    job->start();
}

void DesktopSecretStore::remove(const QString &key)
{
    m_memory.remove(key);
    if (!m_available)
        return;
    auto *job = new QKeychain::DeletePasswordJob(m_service, this);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);
    job->start();
}

} // namespace kd
