#pragma once

#include "record/DesignDatei.h"

#include <optional>

namespace kd {

class Paths;
struct ProgramState;

// The design side file's values as the program holds them, and back.
namespace DesignValues {

// What a save writes: the data file last loaded or saved, the given kind word and the design.
DesignDatei fromState(const ProgramState &state, const QString &kindWord = {});
// Everything but the kind word, as opening a text takes it.
void applyAll(const DesignDatei &design, ProgramState &state);
// Values 3 to 11 only: the design, as showing a saved text again takes it.
void applyDesign(const DesignDatei &design, ProgramState &state);

// The side file of the text at `textPath` (any extension), read over the values the program
// holds, so that a short file leaves the values it lacks as they were; nothing when the text
// has no side file.
std::optional<DesignDatei> read(const Paths &paths, const QString &textPath, const ProgramState &state);

} // namespace DesignValues

} // namespace kd
