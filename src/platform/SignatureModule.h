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

// What the module hands the program (ProgramModule::load).
struct Entry
{
    static constexpr char FileName[] = "karvolin-dexamora-signature.so";
    static constexpr char EntryName[] = "kd_signature_module_entry";
    quint64 build = 0;
    Verify verify = nullptr;
};

} // namespace SignatureModule

} // namespace kd
