#include "platform/SignatureCheck.h"

#include "record/FileErrorText.h"

#include <QFile>

#include <sodium.h>

namespace kd {

namespace {

bool sodiumReady()
{
    static const bool ready = ::sodium_init() >= 0;
    return ready;
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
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

bool SignatureCheck::verify(QByteArrayView data, const QByteArray &signature, const QString &publicKey, QString *error)
{
    if (!sodiumReady())
        return fail(error, QStringLiteral("die Signaturprüfung ist nicht verfügbar"));
    const auto key = QByteArray::fromBase64Encoding(publicKey.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!key || key.decoded.size() != crypto_sign_PUBLICKEYBYTES)
        return fail(error, QStringLiteral("es ist kein gültiger Download-Schlüssel eingerichtet"));
    const QByteArray raw = decodeSignature(signature);
    if (raw.isEmpty())
        return fail(error, QStringLiteral("die Signatur ist beschädigt"));
    if (::crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(raw.constData()),
                                      reinterpret_cast<const unsigned char *>(data.data()),
                                      static_cast<unsigned long long>(data.size()),
                                      reinterpret_cast<const unsigned char *>(key.decoded.constData()))
        != 0)
        return fail(error, QStringLiteral("die Signatur passt nicht zur Datei"));
    return true;
}

bool SignatureCheck::verifyFile(const QString &path, const QByteArray &signature, const QString &publicKey, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, fileErrorText(file.error()));
    if (file.size() == 0)
        return verify(QByteArrayView(), signature, publicKey, error);
    uchar *mapped = file.map(0, file.size());
    if (!mapped) {
        const QByteArray bytes = file.readAll();
        if (bytes.size() != file.size())
            return fail(error, fileErrorText(file.error()));
        return verify(bytes, signature, publicKey, error);
    }
    const bool ok = verify(QByteArrayView(mapped, file.size()), signature, publicKey, error);
    file.unmap(mapped);
    return ok;
}

} // namespace kd
