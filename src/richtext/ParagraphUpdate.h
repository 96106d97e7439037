#pragma once

#include <QList>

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

// Paragraphs `first` .. `first + removed - 1` of `shown` give way to paragraphs `from` ..
// `from + added - 1` of `wanted`.
struct Replacement
{
    int first = 0;
    int removed = 0;
    int from = 0;
    int added = 0;
};
// Makes the replacements, given in the order of the text and apart from each other, each after
// a paragraph of `shown` that stays (first > 0); false, changing nothing, where one is not. The
// paragraphs are plain (as apply() asks of them).
bool apply(QTextDocument &shown, const QTextDocument &wanted, const QList<Replacement> &replacements);

} // namespace ParagraphUpdate

} // namespace kd
