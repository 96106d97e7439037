// The secret stores on the program's side; the desktop's store is reached through the QtKeychain
// module (KeychainSecrets.cpp), loaded with the first request.
#include "platform/SecretStore.h"

#include "platform/SecretsModule.h"

#include <QMetaObject>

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

DesktopSecretStore::DesktopSecretStore(QString service, QObject *parent, QString moduleFile)
    : SecretStore(parent)
    , m_service(std::move(service))
    , m_moduleFile(std::move(moduleFile))
{
}

const SecretsModule::Entry *DesktopSecretStore::desktopStore()
{
    if (!m_available)
        return nullptr;
    const auto module = ProgramModule::load<SecretsModule::Entry>(m_moduleFile);
    if (!module) {
        // The installation's fault, not the user's: the run goes on as on a desktop without a store.
        qWarning("Kennwortspeicher: %s", qUtf8Printable(ProgramModule::loadErrorText(module.error())));
        m_available = false;
        return nullptr;
    }
    return *module;
}

void DesktopSecretStore::noteAnswer(const SecretsModule::Answer &answer)
{
    if (answer.result == SecretsModule::Answer::Result::NoStore)
        m_available = false;
}

void DesktopSecretStore::read(const QString &key, ReadDone done)
{
    const SecretsModule::Entry *store = desktopStore();
    if (!store) {
        m_memory.read(key, std::move(done));
        return;
    }
    store->start({SecretsModule::Request::Kind::Read, m_service, key, {}}, this,
                 [this, key, done = std::move(done)](const SecretsModule::Answer &answer) {
                     if (answer.result == SecretsModule::Answer::Result::Done) {
                         done(answer.secret);
                         return;
                     }
                     noteAnswer(answer);
                     // A secret typed in this run is kept in memory when the desktop's store has none.
                     m_memory.read(key, done);
                 });
}

void DesktopSecretStore::write(const QString &key, const QString &secret)
{
    // The memory copy serves this run whatever the desktop's store answers.
    m_memory.write(key, secret);
    if (const SecretsModule::Entry *store = desktopStore())
        store->start({SecretsModule::Request::Kind::Write, m_service, key, secret}, this,
                     [this](const SecretsModule::Answer &answer) { noteAnswer(answer); });
}

void DesktopSecretStore::remove(const QString &key)
{
    m_memory.remove(key);
    if (const SecretsModule::Entry *store = desktopStore())
        store->start({SecretsModule::Request::Kind::Remove, m_service, key, {}}, this,
                     [this](const SecretsModule::Answer &answer) { noteAnswer(answer); });
}

} // namespace kd
