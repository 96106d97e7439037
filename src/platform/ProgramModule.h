#pragma once

#include "record/Expected.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <type_traits>

class QObject;

namespace kd {

// The program's parts that bring many libraries of their own (libcurl for the mail, libzip for
// archives, QtKeychain for the secret store, hunspell for the dictionaries, libsodium for the
// signature check) are modules that the program loads with their first use, so that no start loads
// those libraries. The modules and the program are built and installed together; the modules lie
// beside the program's folder, in "../lib/karvolin-dexamora/" (in the build folder as after the
// installation). Each module exports one function that returns its entry (MailModule, ZipModule,
// NetworkModule, SecretsModule, SpellingModule, SignatureModule).
namespace ProgramModule {

struct LoadError
{
    enum class Code {
        Missing,      // no file at `path`
        NotLoadable,  // the system's loader refused it (`detail` says why: a library it needs is missing, ...)
        NoEntry,      // a library, but not this program's module
        WrongVersion, // the module of another build of the program
    };
    Code code = Code::Missing;
    QString path;
    QString detail; // the system loader's own words, for NotLoadable
};

// Why `service` (its German name as a sentence's subject, "Der Mailversand") cannot be used, as
// the user is told: a matter of the installation.
QString unavailableText(const QString &service, const LoadError &error);
// What could not be done (a whole clause: "Die Anlagen konnten nicht gepackt werden") for want
// of the module, as the user is told: the clause, the missing part and what to do.
QString failedText(const QString &failure, const LoadError &error);

// Where the module file `fileName` of the program file `programFile` lies.
QString pathFor(const QString &programFile, const char *fileName);

// The entry of the module `fileName` at `path` (where empty, the running program's): its function
// `entryName` called, the entry it returned taken only where it starts with this build's id.
// Loaded at the first call and kept for the program's run; any thread. A failed load is tried
// again at the next call.
Expected<const void *, LoadError> loadEntry(const QString &path, const char *fileName, const char *entryName);

// The entry of the module `Entry` describes, at `path` (where empty, the running program's), as
// loadEntry() gives it. An `Entry` names its module (`FileName`, `EntryName`, its one exported
// function `const Entry *<EntryName>()`) and starts with `quint64 build`, the ModuleBuild it was built
// with (platform/ModuleBuild.h, written at the configuration). The two sides pass C++ and Qt types
// to each other, so a module answers only a program of its own build; nothing beyond `build` is
// read from another build's entry.
template<typename Entry>
Expected<const Entry *, LoadError> load(const QString &path = {})
{
    static_assert(std::is_standard_layout_v<Entry> && offsetof(Entry, build) == 0);
    static_assert(std::is_same_v<decltype(Entry::build), quint64>);
    const auto entry = loadEntry(path, Entry::FileName, Entry::EntryName);
    if (!entry)
        return Unexpected<LoadError>{entry.error()};
    return static_cast<const Entry *>(*entry);
}

// Loads the module `fileName` at `path` (where empty, the running program's) on a thread of its
// own where no load of it has run yet, and then calls `then` on the window's thread, unless
// `context` (an object of the window's thread; null: no one waits) is gone by then: true. False
// where a load has run (loaded or failed): the caller goes on at once, and load() finds the module
// loaded or tries it again. So no first use waits on the window's thread for a module and the
// libraries it brings.
bool loadFirst(QObject *context, std::function<void()> then, const QString &path, const char *fileName,
               const char *entryName);
// Whether the module `fileName` at `path` is loaded; never loads it.
bool isLoaded(const QString &path, const char *fileName);

template<typename Entry>
bool loadFirst(QObject *context, std::function<void()> then, const QString &path = {})
{
    return loadFirst(context, std::move(then), path, Entry::FileName, Entry::EntryName);
}

// What a program says of a module that would not load: "Der Programmteil „<path>“ fehlt." and the like.
QString loadErrorText(const LoadError &error);

} // namespace ProgramModule

} // namespace kd
