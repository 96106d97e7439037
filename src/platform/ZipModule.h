#pragma once

#include "platform/ProgramModule.h"
#include "platform/ZipArchive.h"
#include "record/Expected.h"

#include <QString>

namespace kd {

// ZipArchive's libzip half is a module of its own (ProgramModule) that the program loads with
// its first archive: no start loads libzip and the libraries it brings (libcrypto among them).
namespace ZipModule {

using ExtractAll = Expected<QStringList, ZipError> (*)(const QString &archivePath, const QString &targetFolder,
                                                       const ZipArchive::Limits &limits);
using Create = Expected<void, ZipError> (*)(const QString &archivePath, const QList<ZipArchive::Member> &members,
                                            const ZipArchive::Progress &progress);

// What the module hands the program; `version` changes with this struct and with every type the
// calls pass, as the module answers only a program of its own build.
struct Entry
{
    int version = 0;
    ExtractAll extractAll = nullptr;
    Create create = nullptr;
};

inline constexpr int Version = 1;
// The module's one exported function: `const Entry *kd_zip_module_entry()`.
inline constexpr char EntryName[] = "kd_zip_module_entry";
inline constexpr char FileName[] = "karvolin-dexamora-zip.so";

// The module at `path` (the running program's: ProgramModule::installedPath(FileName)), loaded at
// the first call and kept for the program's run; any thread. A failed load is tried again at the
// next call.
Expected<const Entry *, ProgramModule::LoadError> load(const QString &path);

// The module ZipArchive's calls load from now on: `path`, or the running program's where empty
// (tests replace it so). Any thread.
void useFile(const QString &path);

} // namespace ZipModule

} // namespace kd
