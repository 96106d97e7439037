#pragma once

#include "platform/ProgramModule.h"
#include "record/Expected.h"

#include <QByteArrayView>
#include <QString>

namespace kd {

// SignatureCheck's libsodium half is a module of its own (ProgramModule) that a program loads
// with its first signature check: no start loads libsodium.
namespace SignatureModule {

inline constexpr qsizetype SignatureBytes = 64; // an Ed25519 detached signature
inline constexpr qsizetype PublicKeyBytes = 32;

enum class Verdict {
    Valid,
    Mismatch,    // not a signature of `data` by `publicKey`
    Unavailable, // libsodium did not start
};

// `signature` and `publicKey` have SignatureBytes and PublicKeyBytes.
using Verify = Verdict (*)(QByteArrayView data, QByteArrayView signature, QByteArrayView publicKey);

struct Entry
{
    int version = 0;
    Verify verify = nullptr;
};

inline constexpr int Version = 1;
// The module's one exported function: `const Entry *kd_signature_module_entry()`.
inline constexpr char EntryName[] = "kd_signature_module_entry";
inline constexpr char FileName[] = "karvolin-dexamora-signature.so";

// The module at `path`, or the running program's where `path` is empty; loaded at the first call
// and kept for the program's run; any thread.
inline Expected<const Entry *, ProgramModule::LoadError> load(const QString &path = {})
{
    return ProgramModule::loadEntry<Entry, Version>(path, FileName, EntryName);
}

} // namespace SignatureModule

} // namespace kd
