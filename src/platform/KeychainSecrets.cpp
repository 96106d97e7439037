// The desktop's secret store through QtKeychain, built into the module the program loads with
// its first password (SecretsModule); the program's side is DesktopSecretStore.
#include "platform/ModuleBuild.h"
#include "platform/SecretsModule.h"

#include <QObject>
#include <qt6keychain/keychain.h>

namespace kd {

namespace {

// Separates a store that cannot be used from a request that the store turned down: reading an
// entry that does not exist gives Failed, not NoStore.
SecretsModule::Answer::Result resultOf(QKeychain::Error error)
{
    using R = SecretsModule::Answer::Result;
    if (error == QKeychain::NoError)
        return R::Done;
    if (error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented || error == QKeychain::OtherError)
        return R::NoStore;
    return R::Failed;
}

// The job becomes a child of owner. Removal leaves the switch for the common return, so every path
// yields a job.
QKeychain::Job *jobFor(const SecretsModule::Request &request, QObject *owner)
{
    using K = SecretsModule::Request::Kind;
    switch (request.kind) {
    case K::Read:
        return new QKeychain::ReadPasswordJob(request.service, owner);
    case K::Write: {
        auto *job = new QKeychain::WritePasswordJob(request.service, owner);
        job->setTextData(request.secret);
        return job;
    }
    case K::Remove:
        break;
    }
    return new QKeychain::DeletePasswordJob(request.service, owner);
}

// Returns before the result is known; done gets it later from the job's finished signal. If owner
// is destroyed first, the job goes with it and done is not called.
void startRequest(const SecretsModule::Request &request, QObject *owner,
                  std::function<void(const SecretsModule::Answer &)> done)
{
    QKeychain::Job *job = jobFor(request, owner);
    // Without a usable store the job fails instead of keeping the password in plain text.
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(request.key);
    QObject::connect(job, &QKeychain::Job::finished, owner, [done = std::move(done)](QKeychain::Job *finished) {
        SecretsModule::Answer answer{resultOf(finished->error()), {}};
        const auto *reader = qobject_cast<QKeychain::ReadPasswordJob *>(finished);
        // The cast gives null for write and delete jobs, so their answers, like failed reads,
        // carry an empty secret.
        if (reader && answer.result == SecretsModule::Answer::Result::Done)
            answer.secret = reader->textData();
        done(answer);
    });
    // Started last, once the key and the options are set and the signal is connected.
    job->start();
}

} // namespace

} // namespace kd

// The module's one export: the program finds the store through it (ProgramModule::load).
extern "C" Q_DECL_EXPORT const kd::SecretsModule::Entry *kd_secrets_module_entry()
{
    // Static, so the pointer handed out stays valid after the return, as long as the module is
    // loaded.
    static const kd::SecretsModule::Entry entry{kd::ModuleBuild, &kd::startRequest};
    return &entry;
}
