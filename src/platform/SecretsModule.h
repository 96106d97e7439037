#pragma once

#include "platform/ProgramModule.h"
#include "record/Expected.h"

#include <QString>

#include <functional>

class QObject;

namespace kd {

// DesktopSecretStore's QtKeychain half is a module of its own (ProgramModule) that the program
// loads with the first password it reads or keeps: no start loads QtKeychain and the libraries
// it brings.
namespace SecretsModule {

struct Request
{
    enum class Kind { Read, Write, Remove };
    Kind kind = Kind::Read;
    QString service;
    QString key;
    QString secret; // Write's
};

struct Answer
{
    enum class Result {
        Done,    // Read: `secret` is the stored one
        NoStore, // the desktop has no secret store that answers
        Failed,  // the store answered, without the secret (none kept under the key, refused, ...)
    };
    Result result = Result::Failed;
    QString secret;
};

// Starts the request on the desktop's store; `done` runs later on `owner`'s thread, never inside
// this call, and not at all once `owner` is gone.
using Start = void (*)(const Request &request, QObject *owner, std::function<void(const Answer &)> done);

struct Entry
{
    int version = 0;
    Start start = nullptr;
};

inline constexpr int Version = 1;
// The module's one exported function: `const Entry *kd_secrets_module_entry()`.
inline constexpr char EntryName[] = "kd_secrets_module_entry";
inline constexpr char FileName[] = "karvolin-dexamora-secrets.so";

// The module at `path`, or the running program's where `path` is empty; loaded at the first call
// and kept for the program's run; any thread.
inline Expected<const Entry *, ProgramModule::LoadError> load(const QString &path = {})
{
    return ProgramModule::loadEntry<Entry, Version>(path, FileName, EntryName);
}

} // namespace SecretsModule

} // namespace kd
