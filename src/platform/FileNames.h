#pragma once

#include "record/Expected.h"

#include <QString>

#include <functional>

namespace kd {

// File names made from what the user typed: the one place that decides which characters may
// stand in a name the program writes.
namespace FileNames {

// A stem for a proposed file name: every character that cannot stand in a file name on the
// systems a document is shared with, and ".", " ", "-", becomes "_"; cut to `maxLength`.
QString stem(const QString &text, qsizetype maxLength = 120);

// Why a name typed by the user cannot name a file.
enum class Refusal {
    Empty,            // nothing but blanks
    DotName,          // "." or ".."
    TooLong,          // more than 200 characters
    RefusedCharacter, // a folder separator, a character another system refuses, a control character
};

// Whether a name typed by the user (without its extension) can name a file in a folder: not
// empty, no folder separator, no character another system refuses ('\' ':' '*' '?' '"' '<' '>'
// '|'), no control character, not "." or "..", not longer than 200 characters.
Expected<void, Refusal> isUsableName(const QString &name);

// `name` ("Brief.rtf", a path too), or, while `taken` says it is, "Brief (2).rtf", "Brief
// (3).rtf", ...: the first that is not.
QString numbered(const QString &name, const std::function<bool(const QString &)> &taken);

} // namespace FileNames

} // namespace kd
