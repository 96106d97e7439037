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

// What the module hands the program (ProgramModule::load).
struct Entry
{
    static constexpr char FileName[] = "karvolin-dexamora-spelling.so";
    static constexpr char EntryName[] = "kd_spelling_module_entry";
    quint64 build = 0;
    Open open = nullptr;
};

} // namespace SpellingModule

} // namespace kd
