#pragma once

#include "platform/ProgramModule.h"
#include "platform/SpellingDictionary.h"
#include "record/Expected.h"

#include <memory>

namespace kd {

class HunspellEngine;

// Why a dictionary was not opened, as a code; the spell check's window chooses the words.
struct DictionaryError
{
    enum class Code {
        UnknownLanguage, // no plain language tag ("de_DE"): nothing from outside becomes a path
        NotInstalled,    // no folder holds the language's .aff and .dic
        UnknownEncoding, // the dictionary is neither UTF-8 nor ISO 8859-1: `encoding`
        Unavailable,     // the hunspell module did not load: `module` says why
    };

    Code code = Code::NotInstalled;
    QString language;
    QString encoding;
    ProgramModule::LoadError module;
};

// The system's hunspell dictionaries (Debian's hunspell-de-de, hunspell-en-gb, hunspell-en-us),
// read by the hunspell module (SpellingModule), loaded with the first dictionary found.
class HunspellDictionary : public SpellingDictionary
{
public:
    ~HunspellDictionary() override;

    // The dictionary of `language` ("de_DE", "en_GB", "en_US"); the reason when it is not
    // installed or cannot be read. moduleFile: the hunspell module instead of the installed one (tests).
    static Expected<std::unique_ptr<HunspellDictionary>, DictionaryError> open(const QString &language,
                                                                              const QString &moduleFile = {});
    // The program's dictionary of `language`, opened once for the run and shared: it waits for
    // an opening that openAhead() started, else opens it on the calling thread. A failed opening
    // is tried again at the next call.
    using Shared = Expected<std::shared_ptr<HunspellDictionary>, DictionaryError>;
    static Shared shared(const QString &language);
    // Starts opening the dictionary of `language` on a thread of its own (with the hunspell
    // module's first load), so that shared() finds it open; nothing where it is open or opening.
    static void openAhead(const QString &language);
    // Whether shared() would find the dictionary of `language` opened, without waiting.
    static bool isOpen(const QString &language);
    // The folders searched for "<language>.aff" and "<language>.dic", first match wins.
    static QStringList folders();

    bool isCorrect(const QString &word) override;
    QStringList suggestions(const QString &word) override;

private:
    HunspellDictionary() = default;
    std::string encode(const QString &word) const;
    QString decode(const std::string &bytes) const;

    std::unique_ptr<HunspellEngine> m_hunspell;
    bool m_latin1 = false; // the dictionary's encoding: UTF-8, or ISO 8859-1 for old dictionaries
};

} // namespace kd
