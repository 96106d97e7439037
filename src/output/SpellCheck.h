#pragma once

#include <QList>
#include <QString>

namespace kd {

struct DictionaryError;
class RichDocument;

// One word of the spell check's walk through a text.
struct SpellWord
{
    int start = 0;  // position of `word` in the text (0-based, one position per document character)
    int length = 0;
    QString word;   // trimmed: what the check shows, selects, lists and replaces
    QString lookup; // what the dictionary is asked: `word` with a full stop that follows it (abbreviations)

    bool operator==(const SpellWord &) const = default;
};

// The word walk of the spell check, without a window.
namespace SpellCheck {

// The words of `text` in order. Words end at white space, at "/" and at pictures; the trim
// rule drops what surrounds a word (full stops, commas, colons, brackets, quotation marks),
// keeping a hyphen that joins it to a missing part ("Haus-", "-frau"). Pieces without a
// letter (numbers, dashes) are no words.
QList<SpellWord> words(const QString &text);
// The text the walk runs over: the document's body with one character per position, so that
// a word's start and length select it in the editor whatever formatting, paragraphs or
// pictures stand before it.
QString documentText(const RichDocument &document);
// Words the dictionary is not asked about: with a digit, or in capitals only.
bool passesWithoutLookup(const QString &word);
// The dictionary of the output language: "de_DE", "en_GB" or "en_US".
QString language(const QString &ausgabeSprache, qint16 amerikanischFlag);
// Why the check cannot start, in German: "Das Wörterbuch de_DE ist nicht installiert.", ...
QString dictionaryErrorText(const DictionaryError &error);

} // namespace SpellCheck

} // namespace kd
