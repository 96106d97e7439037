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

// What the module hands the program (ProgramModule::load).
struct Entry
{
    static constexpr char FileName[] = "karvolin-dexamora-zip.so";
    static constexpr char EntryName[] = "kd_zip_module_entry";
    quint64 build = 0;
    ExtractAll extractAll = nullptr;
    Create create = nullptr;
};

// The module ZipArchive's calls load from now on: `path`, or the running program's where empty
// (tests replace it so). Any thread.
void useFile(const QString &path);

} // namespace ZipModule

} // namespace kd
