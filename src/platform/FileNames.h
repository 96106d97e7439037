#pragma once

#include <QString>

namespace kd {

// File names made from what the user typed: the one place that decides which characters may
// stand in a name the program writes.
namespace FileNames {

// A stem for a proposed file name: every character that cannot stand in a file name on the
// systems a document is shared with, and ".", " ", "-", becomes "_"; cut to `maxLength`.
QString stem(const QString &text, qsizetype maxLength = 120);

// Whether a name typed by the user (without its extension) can name a file in a folder: not
// empty, no folder separator, no character another system refuses ('\' ':' '*' '?' '"' '<' '>'
// '|'), no control character, not "." or "..", not longer than 200 characters.
bool isUsableName(const QString &name, QString *reason = nullptr);

} // namespace FileNames

} // namespace kd
