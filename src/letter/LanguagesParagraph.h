#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

struct LetterRun;

// The foreign languages (German letters only), by how many are spoken fluently ("f"), well ("g")
// or a little ("k"), and whether English is among the fluent ones.
namespace LanguagesParagraph {

QString text(const Bewerbungsdaten &r, const LetterGeneratorState &s);

// Writes the section; true when the pass stopped at its anchor.
bool write(LetterRun &run);

} // namespace LanguagesParagraph

} // namespace kd
