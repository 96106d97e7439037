#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// A spelling dictionary of one language: whether a word is spelt correctly, and the words it
// proposes in place of one that is not.
class SpellingDictionary
{
public:
    virtual ~SpellingDictionary() = default;
    virtual bool isCorrect(const QString &word) = 0;
    virtual QStringList suggestions(const QString &word) = 0;
};

} // namespace kd
