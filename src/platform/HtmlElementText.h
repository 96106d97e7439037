#pragma once

#include <QString>

#include <optional>

namespace kd {

// Reads the text of one element out of an HTML page, as a browser shows it: tags removed,
// runs of white space made one blank, line breaks at <br> and at the end of paragraphs and
// blocks, character references decoded.
namespace HtmlElementText {

// The inner text of the first element whose id is exactly `id`; nothing when there is none.
std::optional<QString> innerTextById(const QString &html, const QString &id);

// Turns an HTML fragment into its text.
QString textOf(const QString &fragment);

// Decodes named and numeric character references ("&amp;", "&#228;", "&#xE4;").
QString decodeEntities(const QString &text);

} // namespace HtmlElementText

} // namespace kd
