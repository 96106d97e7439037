#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"

#include <QList>
#include <QString>

namespace kd {

// Which buttons of a variant bar change the letter as it stands: a style that gives no text for
// the applicant's answers, or the same letter as a style before it, is not offered, and its tool
// tip says why. The letters are compared as the generator writes them, so every button left
// enabled gives a wording of its own.
namespace LetterStyles {

struct Button
{
    bool enabled = true;
    QString toolTip; // why the button is not offered; empty when it is
};

// The buttons "Stil 1" .. "Stil n" of bar `bar` (`CoolbarTextVarianten`) for `record` in `state`.
QList<Button> buttons(int bar, const Bewerbungsdaten &record, const LetterGeneratorState &state);

} // namespace LetterStyles

} // namespace kd
