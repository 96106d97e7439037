#include "platform/SignatureCheck.h"

#include <QFile>

#include <sodium.h>

namespace kd {

namespace {

bool sodiumReady()
{
    static const bool ready = ::sodium_init() >= 0;
    return ready;
}

Unexpected<SignatureError> fail(SignatureError::Code code, const QString &path = {},
                                QFileDevice::FileError fileError = QFileDevice::NoError)
{
    return {{code, path, fileError}};
}

} // namespace

QByteArray SignatureCheck::decodeSignature(const QByteArray &signature)
{
    if (signature.size() == crypto_sign_BYTES)
        return signature;
    const auto decoded = QByteArray::fromBase64Encoding(signature.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && decoded.decoded.size() == crypto_sign_BYTES)
        return decoded.decoded;
    return {};
}

Expected<void, SignatureError> SignatureCheck::verify(QByteArrayView data, const QByteArray &signature,
                                                      const QString &publicKey)
{
    using C = SignatureError::Code;
    if (!sodiumReady())
        return fail(C::Unavailable);
    const auto key = QByteArray::fromBase64Encoding(publicKey.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!key || key.decoded.size() != crypto_sign_PUBLICKEYBYTES)
        return fail(C::NoKey);
    const QByteArray raw = decodeSignature(signature);
    if (raw.isEmpty())
        return fail(C::Damaged);
    if (::crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(raw.constData()),
                                      reinterpret_cast<const unsigned char *>(data.data()),
                                      static_cast<unsigned long long>(data.size()),
                                      reinterpret_cast<const unsigned char *>(key.decoded.constData()))
        != 0)
        return fail(C::Mismatch);
    return {};
}

Expected<void, SignatureError> SignatureCheck::verifyFile(const QString &path, const QByteArray &signature,
                                                          const QString &publicKey)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(SignatureError::Code::Unreadable, path, file.error());
    if (file.size() == 0)
        return verify(QByteArrayView(), signature, publicKey);
    uchar *mapped = file.map(0, file.size());
    if (!mapped) {
        const QByteArray bytes = file.readAll();
        if (bytes.size() != file.size())
            return fail(SignatureError::Code::Unreadable, path, file.error());
        return verify(bytes, signature, publicKey);
    }
    Expected<void, SignatureError> verified = verify(QByteArrayView(mapped, file.size()), signature, publicKey);
    file.unmap(mapped);
    return verified;
}

} // namespace kd
