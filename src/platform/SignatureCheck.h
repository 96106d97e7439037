#pragma once

#include <QByteArray>
#include <QString>

namespace kd {

// Checks a detached Ed25519 signature of a file against a public key (libsodium).
namespace SignatureCheck {

// publicKey: 32 bytes as base64. signature: the 64 signature bytes, raw or as base64 text.
[[nodiscard]] bool verifyFile(const QString &path, const QByteArray &signature, const QString &publicKey,
                              QString *error = nullptr);
[[nodiscard]] bool verify(QByteArrayView data, const QByteArray &signature, const QString &publicKey,
                          QString *error = nullptr);

// The 64 raw signature bytes of a raw or base64 signature; empty when it is neither.
QByteArray decodeSignature(const QByteArray &signature);

} // namespace SignatureCheck

} // namespace kd
