#pragma once

class QTextDocument;

namespace kd {

// Makes a shown text document equal to another one by changing only the paragraphs between
// their common first and last paragraphs. The layout then redoes just those paragraphs, where
// replacing the document would lay out and shape the whole text again.
namespace ParagraphUpdate {

// Changes `shown` to hold what `wanted` holds and returns true; returns false, leaving `shown`
// as it was, when the two hold tables, lists or objects, or when paragraphs are only inserted
// or only removed in front of the first one that stays (those need the document replaced).
// The undo history of `shown` ends, as with a document loaded anew.
bool apply(QTextDocument &shown, const QTextDocument &wanted);

} // namespace ParagraphUpdate

} // namespace kd
