// Ed25519 signatures through libsodium, built into the module a program loads with its first
// signature check (SignatureModule); the program's side is SignatureCheck.
#include "platform/ModuleBuild.h"
#include "platform/SignatureModule.h"

#include <sodium.h>

namespace kd {

namespace {

static_assert(SignatureModule::SignatureBytes == crypto_sign_BYTES);
static_assert(SignatureModule::PublicKeyBytes == crypto_sign_PUBLICKEYBYTES);

SignatureModule::Verdict verifyDetached(QByteArrayView data, QByteArrayView signature, QByteArrayView publicKey)
{
    static const bool ready = ::sodium_init() >= 0;
    if (!ready)
        return SignatureModule::Verdict::Unavailable;
    const bool valid = ::crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.data()),
                                                     reinterpret_cast<const unsigned char *>(data.data()),
                                                     static_cast<unsigned long long>(data.size()),
                                                     reinterpret_cast<const unsigned char *>(publicKey.data()))
                       == 0;
    return valid ? SignatureModule::Verdict::Valid : SignatureModule::Verdict::Mismatch;
}

} // namespace

} // namespace kd

// The module's one export: the program finds the check through it (ProgramModule::load).
extern "C" Q_DECL_EXPORT const kd::SignatureModule::Entry *kd_signature_module_entry()
{
    static const kd::SignatureModule::Entry entry{kd::ModuleBuild, &kd::verifyDetached};
    return &entry;
}
