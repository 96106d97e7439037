#pragma once

#include <QString>

#include <initializer_list>

namespace kd::WordLists {

// Whether the word ends in one of the endings; the grammar of typed names and titles is told
// by their endings.
inline bool endsWithAny(const QString &word, std::initializer_list<const char16_t *> endings)
{
    for (const char16_t *ending : endings) {
        if (word.endsWith(QStringView(ending)))
            return true;
    }
    return false;
}

// Whether the word is one of the words.
inline bool isAnyOf(const QString &word, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *w : words) {
        if (word == QStringView(w))
            return true;
    }
    return false;
}

} // namespace kd::WordLists
