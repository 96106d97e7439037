#pragma once

#include "platform/ProgramModule.h"
#include "record/Expected.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace kd {

// One hunspell dictionary, its words in the dictionary's own encoding.
class HunspellEngine
{
public:
    virtual ~HunspellEngine() = default;
    // The encoding the dictionary's .aff names ("UTF-8", "ISO8859-1", ...).
    virtual QByteArray encoding() const = 0;
    virtual bool spell(const std::string &word) = 0;
    virtual std::vector<std::string> suggest(const std::string &word) = 0;
};

// HunspellDictionary's hunspell half is a module of its own (ProgramModule) that the program
// loads with the first dictionary it opens: no start loads libhunspell.
namespace SpellingModule {

// The dictionary of the files "<name>.aff" and "<name>.dic", both present.
using Open = std::unique_ptr<HunspellEngine> (*)(const QString &affFile, const QString &dicFile);

struct Entry
{
    int version = 0;
    Open open = nullptr;
};

inline constexpr int Version = 1;
// The module's one exported function: `const Entry *kd_spelling_module_entry()`.
inline constexpr char EntryName[] = "kd_spelling_module_entry";
inline constexpr char FileName[] = "karvolin-dexamora-spelling.so";

// The module at `path`, or the running program's where `path` is empty; loaded at the first call
// and kept for the program's run; any thread.
inline Expected<const Entry *, ProgramModule::LoadError> load(const QString &path = {})
{
    return ProgramModule::loadEntry<Entry, Version>(path, FileName, EntryName);
}

} // namespace SpellingModule

} // namespace kd
