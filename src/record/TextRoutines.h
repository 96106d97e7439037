#pragma once

#include <QString>

namespace kd {

// Small text routines that the generators and the output window call on every line they write.
namespace TextRoutines {

// Replaces occurrences of `search` by `replacement`, left to right, at most `maxCount` times,
// starting at the 1-based character position `start` (below 2 means the beginning). Matches
// never overlap and text that a replacement inserted is not searched again. With
// `caseInsensitive` the search ignores case; the text between matches keeps its own.
QString TextErsetzen(const QString &text, const QString &search, const QString &replacement,
                     qsizetype start = 1, qsizetype maxCount = 2147483647,
                     bool caseInsensitive = false);

// The user's own sentence as a document prints it: trimmed, its first letter a capital, and
// closed with a full stop unless it ends with its own mark (also before a closing quote or
// bracket).
QString ownSentence(const QString &typed);
// A piece the user typed that a phrase goes on after ("3 Monate.", "Logistik,"): trimmed and
// without the punctuation at its end; the full stop of an abbreviation ("Dipl.-Ing.", "usw.")
// stays.
QString fragment(const QString &typed);

// 1 when the text holds nothing but blanks (the empty text included), else 0. Tabs and line
// breaks count as characters.
qint16 LeerTextAbfrage(const QString &text);

} // namespace TextRoutines

} // namespace kd
