// The program's modules as another build of the program makes them: each entry as the program's
// own, stamped with another build. The program refuses it before reading past the stamp.
#include "platform/MailModule.h"
#include "platform/ModuleBuild.h"
#include "platform/NetworkModule.h"
#include "platform/SecretsModule.h"
#include "platform/SignatureModule.h"
#include "platform/SpellingModule.h"
#include "platform/ZipModule.h"

#include <string_view>

namespace {

template<typename Entry>
const Entry *otherBuild()
{
    static const Entry entry{kd::ModuleBuild ^ 1};
    return &entry;
}

} // namespace

// Each module's one exported function, under the name its entry gives it.
#define KD_OTHER_BUILD_ENTRY(Module, function)                                                              \
    static_assert(std::string_view(kd::Module::Entry::EntryName) == #function);                             \
    extern "C" Q_DECL_EXPORT const kd::Module::Entry *function() { return otherBuild<kd::Module::Entry>(); }

KD_OTHER_BUILD_ENTRY(MailModule, kd_mail_module_entry)
KD_OTHER_BUILD_ENTRY(NetworkModule, kd_network_module_entry)
KD_OTHER_BUILD_ENTRY(SecretsModule, kd_secrets_module_entry)
KD_OTHER_BUILD_ENTRY(SignatureModule, kd_signature_module_entry)
KD_OTHER_BUILD_ENTRY(SpellingModule, kd_spelling_module_entry)
KD_OTHER_BUILD_ENTRY(ZipModule, kd_zip_module_entry)
