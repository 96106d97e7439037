#pragma once

#include "platform/MailTransport.h"
#include "platform/ProgramModule.h"
#include "record/Expected.h"

#include <QString>

#include <atomic>
#include <functional>

namespace kd {

// The mail transport's libcurl half is a module of its own (ProgramModule) that the program
// loads with its first mail: no start loads libcurl and the many libraries it brings.
namespace MailModule {

// One attempt on the calling thread, as `MailTransport::sendBlocking` describes it.
using Send = MailSendOutcome (*)(const MailServer &server, const ComposedMail &mail,
                                 const MailTransportOptions &options, const std::atomic_bool &cancelled,
                                 const MailTransport::Progress &progress, const std::function<void()> &sendingStarted,
                                 MailLine *line);

// What the module hands the program. The two pass C++ and Qt types to each other, so the
// module answers only a program of its own build: `version` changes with this struct and with
// every type the call passes.
struct Entry
{
    int version = 0;
    Send send = nullptr;
};

inline constexpr int Version = 3;
// The module's one exported function: `const Entry *kd_mail_module_entry()`.
inline constexpr char EntryName[] = "kd_mail_module_entry";
inline constexpr char FileName[] = "karvolin-dexamora-mail.so";

using LoadError = ProgramModule::LoadError;

// Where the module of the program file `programFile` lies.
QString pathFor(const QString &programFile);
// The module at `path` (empty: the running program's), loaded at the first call and kept for the program's run; any thread.
// A failed load is tried again at the next call.
Expected<const Entry *, LoadError> load(const QString &path);

} // namespace MailModule

} // namespace kd
