// The program's modules as another build of the program makes them: each entry as the program's
// own, stamped with another build. The program refuses it before reading past the stamp.
#include "platform/MailModule.h"
#include "platform/ModuleBuild.h"
#include "platform/NetworkModule.h"
#include "platform/SecretsModule.h"
#include "platform/SignatureModule.h"
#include "platform/SpellingModule.h"
#include "platform/ZipModule.h"

namespace {

template<typename Entry>
const Entry *otherBuild()
{
    static const Entry entry{kd::ModuleBuild ^ 1};
    return &entry;
}

} // namespace

extern "C" Q_DECL_EXPORT const kd::MailModule::Entry *kd_mail_module_entry()
{
    return otherBuild<kd::MailModule::Entry>();
}

extern "C" Q_DECL_EXPORT const kd::NetworkModule::Entry *kd_network_module_entry()
{
    return otherBuild<kd::NetworkModule::Entry>();
}

extern "C" Q_DECL_EXPORT const kd::SecretsModule::Entry *kd_secrets_module_entry()
{
    return otherBuild<kd::SecretsModule::Entry>();
}

extern "C" Q_DECL_EXPORT const kd::SignatureModule::Entry *kd_signature_module_entry()
{
    return otherBuild<kd::SignatureModule::Entry>();
}

extern "C" Q_DECL_EXPORT const kd::SpellingModule::Entry *kd_spelling_module_entry()
{
    return otherBuild<kd::SpellingModule::Entry>();
}

extern "C" Q_DECL_EXPORT const kd::ZipModule::Entry *kd_zip_module_entry()
{
    return otherBuild<kd::ZipModule::Entry>();
}
