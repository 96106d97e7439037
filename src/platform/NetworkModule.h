#pragma once

#include "platform/HttpClient.h"
#include "platform/OnlineState.h"
#include "platform/ProgramModule.h"
#include "record/Expected.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace kd {

// The program's use of the network (Qt Network, with the Kerberos, GSSAPI and proxy libraries it
// brings) is a module of its own (ProgramModule) that the program loads with its first request
// or question for the online state: no start loads Qt Network.
namespace NetworkModule {

using CreateClient = std::unique_ptr<HttpClient> (*)();
using ReadReachability = NetworkOnlineState::Reachability (*)();

// What the module hands the program (ProgramModule::load).
struct Entry
{
    static constexpr char FileName[] = "karvolin-dexamora-network.so";
    static constexpr char EntryName[] = "kd_network_module_entry";
    quint64 build = 0;
    CreateClient createClient = nullptr;
    ReadReachability reachability = nullptr;
};

// A client of the module at `path` (empty: the running program's), made on the calling thread.
Expected<std::unique_ptr<HttpClient>, ProgramModule::LoadError> createClient(const QString &path = {});
// Loads the module at `path` (empty: the running program's) on a thread of its own where no load
// of it has run yet, and then calls `then` on the window's thread, unless `context` (an object of
// the window's thread) is gone by then: true. False where a load has run (loaded or failed): the
// caller goes on at once, and createClient() finds the module loaded or tries it again. So the
// first request's wait for Qt Network and the libraries it brings is no pause of the window.
bool loadFirst(QObject *context, std::function<void()> then, const QString &path = {});
// Why the network cannot be used for want of its module, as the user is told.
QString unavailableText(const ProgramModule::LoadError &error);

} // namespace NetworkModule

} // namespace kd
