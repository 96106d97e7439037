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

// What the module hands the program (ProgramModule::load).
struct Entry
{
    static constexpr char FileName[] = "karvolin-dexamora-mail.so";
    static constexpr char EntryName[] = "kd_mail_module_entry";
    quint64 build = 0;
    Send send = nullptr;
};

} // namespace MailModule

} // namespace kd
