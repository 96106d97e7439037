#pragma once

#include "record/Expected.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace kd {

// Why a signature was not confirmed, as a code; the caller chooses the words.
struct SignatureError
{
    enum class Code {
        Unavailable, // the check itself cannot run: its module (`path`) did not load, or libsodium did not start
        NoKey,       // the public key is none
        Damaged,     // the signature is neither 64 bytes nor their base64
        Mismatch,    // a signature, but not of this file by this key
        Unreadable,  // the file cannot be read: `path`, `fileError`
    };

    Code code = Code::Mismatch;
    QString path;
    QFileDevice::FileError fileError = QFileDevice::NoError;
};

// Checks a detached Ed25519 signature of a file against a public key (libsodium, in a module
// loaded with the first check: SignatureModule).
namespace SignatureCheck {

// publicKey: 32 bytes as base64. signature: the 64 signature bytes, raw or as base64 text.
// moduleFile: the libsodium module instead of the installed one (tests).
[[nodiscard]] Expected<void, SignatureError> verifyFile(const QString &path, const QByteArray &signature,
                                                       const QString &publicKey, const QString &moduleFile = {});
[[nodiscard]] Expected<void, SignatureError> verify(QByteArrayView data, const QByteArray &signature,
                                                   const QString &publicKey, const QString &moduleFile = {});

// The 64 raw signature bytes of a raw or base64 signature; empty when it is neither.
QByteArray decodeSignature(const QByteArray &signature);

} // namespace SignatureCheck

} // namespace kd
