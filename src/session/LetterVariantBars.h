#pragma once

#include <QString>

namespace kd {

// The letter wizard's text-variant bars (`CoolbarTextVarianten`): the record field each one
// stores (data-file tag), the anchor its click passes to the letter generator, and how many
// wordings the section's phrases hold. A bar shows exactly that many buttons "Stil 1" to
// "Stil n": a button beyond them would leave its section out of the letter. The wizard builds
// its bars from this table and the main window's step switch presses the stored variant's
// button by it.
namespace LetterVariantBars {

struct Bar
{
    QString tag;
    QString anchor;
    int variants = 0;
};

// Bar `index`; empty for an index that is no bar.
Bar bar(int index);

} // namespace LetterVariantBars

} // namespace kd
