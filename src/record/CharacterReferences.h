#pragma once

#include <QString>
#include <QStringView>

namespace kd {

// How a data file keeps the text that its Windows-1252 bytes cannot hold: as a decimal
// character reference "&#350;" (Ş), which an older reader shows as plain text and the reader
// here turns back into the character. A "<*" of the user's would read as the start of the next
// field and is kept as "&#60;*"; a text that reads like a reference already has its "&" kept as
// "&#38;", so that every text reads back as it was typed.
namespace CharacterReferences {

QString escape(QStringView text);
QString unescape(QStringView text);

} // namespace CharacterReferences

} // namespace kd
