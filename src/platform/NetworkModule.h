#pragma once

#include "platform/HttpClient.h"
#include "platform/OnlineState.h"
#include "platform/ProgramModule.h"
#include "record/Expected.h"

#include <QString>

#include <memory>

namespace kd {

// The program's use of the network (Qt Network, with the Kerberos, GSSAPI and proxy libraries it
// brings) is a module of its own (ProgramModule) that the program loads with its first request
// or question for the online state: no start loads Qt Network.
namespace NetworkModule {

using CreateClient = std::unique_ptr<HttpClient> (*)();
using ReadReachability = NetworkOnlineState::Reachability (*)();

// What the module hands the program; `version` changes with this struct and with every type the
// calls pass (HttpClient.h among them), as the module answers only a program of its own build.
struct Entry
{
    int version = 0;
    CreateClient createClient = nullptr;
    ReadReachability reachability = nullptr;
};

inline constexpr int Version = 1;
// The module's one exported function: `const Entry *kd_network_module_entry()`.
inline constexpr char EntryName[] = "kd_network_module_entry";
inline constexpr char FileName[] = "karvolin-dexamora-network.so";

// The module at `path` (empty: the running program's), loaded at the first call and kept for the program's run; any thread.
// A failed load is tried again at the next call.
Expected<const Entry *, ProgramModule::LoadError> load(const QString &path = {});

// A client of the module at `path` (empty: the running program's), made on the calling thread,
// or why there is none, as the user is told.
Expected<std::unique_ptr<HttpClient>, QString> createClient(const QString &path = {});

} // namespace NetworkModule

} // namespace kd
