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

// What the module hands the program (ProgramModule::load).
struct Entry
{
    static constexpr char FileName[] = "karvolin-dexamora-secrets.so";
    static constexpr char EntryName[] = "kd_secrets_module_entry";
    quint64 build = 0;
    Start start = nullptr;
};

} // namespace SecretsModule

} // namespace kd
