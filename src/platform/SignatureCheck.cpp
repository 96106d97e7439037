// The check on the program's side: what it is given is read here, and the signature's bytes are
// checked by the libsodium module (SodiumSignature.cpp), loaded with the first check.
#include "platform/SignatureCheck.h"

#include "platform/SignatureModule.h"

#include <QFile>

namespace kd {

namespace {

Unexpected<SignatureError> fail(SignatureError::Code code, const QString &path = {},
                                QFileDevice::FileError fileError = QFileDevice::NoError)
{
    return {{code, path, fileError}};
}

} // namespace

QByteArray SignatureCheck::decodeSignature(const QByteArray &signature)
{
    if (signature.size() == SignatureModule::SignatureBytes)
        return signature;
    const auto decoded = QByteArray::fromBase64Encoding(signature.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && decoded.decoded.size() == SignatureModule::SignatureBytes)
        return decoded.decoded;
    return {};
}

Expected<void, SignatureError> SignatureCheck::verify(QByteArrayView data, const QByteArray &signature,
                                                      const QString &publicKey, const QString &moduleFile)
{
    using C = SignatureError::Code;
    const auto module = ProgramModule::load<SignatureModule::Entry>(moduleFile);
    if (!module)
        return fail(C::Unavailable, module.error().path);
    const auto key = QByteArray::fromBase64Encoding(publicKey.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!key || key.decoded.size() != SignatureModule::PublicKeyBytes)
        return fail(C::NoKey);
    const QByteArray raw = decodeSignature(signature);
    if (raw.isEmpty())
        return fail(C::Damaged);
    switch ((*module)->verify(data, raw, key.decoded)) {
    case SignatureModule::Verdict::Valid:
        return {};
    case SignatureModule::Verdict::Unavailable:
        return fail(C::Unavailable);
    case SignatureModule::Verdict::Mismatch:
        break;
    }
    return fail(C::Mismatch);
}

Expected<void, SignatureError> SignatureCheck::verifyFile(const QString &path, const QByteArray &signature,
                                                          const QString &publicKey, const QString &moduleFile)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(SignatureError::Code::Unreadable, path, file.error());
    if (file.size() == 0)
        return verify(QByteArrayView(), signature, publicKey, moduleFile);
    uchar *mapped = file.map(0, file.size());
    if (!mapped) {
        const QByteArray bytes = file.readAll();
        if (bytes.size() != file.size())
            return fail(SignatureError::Code::Unreadable, path, file.error());
        return verify(bytes, signature, publicKey, moduleFile);
    }
    Expected<void, SignatureError> verified =
        verify(QByteArrayView(mapped, file.size()), signature, publicKey, moduleFile);
    file.unmap(mapped);
    return verified;
}

} // namespace kd
