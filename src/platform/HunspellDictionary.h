#pragma once

#include "platform/SpellingDictionary.h"

#include <memory>

class Hunspell;

namespace kd {

// The system's hunspell dictionaries (Debian's hunspell-de-de, hunspell-en-gb, hunspell-en-us).
class HunspellDictionary : public SpellingDictionary
{
public:
    ~HunspellDictionary() override;

    // The dictionary of `language` ("de_DE", "en_GB", "en_US"); null with the reason when it is
    // not installed or cannot be read.
    static std::unique_ptr<HunspellDictionary> open(const QString &language, QString *error = nullptr);
    // The folders searched for "<language>.aff" and "<language>.dic", first match wins.
    static QStringList folders();

    bool isCorrect(const QString &word) override;
    QStringList suggestions(const QString &word) override;

private:
    HunspellDictionary() = default;
    std::string encode(const QString &word) const;
    QString decode(const std::string &bytes) const;

    std::unique_ptr<Hunspell> m_hunspell;
    bool m_latin1 = false; // the dictionary's encoding: UTF-8, or ISO 8859-1 for old dictionaries
};

} // namespace kd
