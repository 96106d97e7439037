#pragma once

#include "session/ProgramState.h"

namespace kd::test {

// The five fixed colour-table entries of the colour schemes, as the main window sets them.
inline void setSchemeColours(ProgramState &state)
{
    state.FarbeintragGrau = QStringLiteral("\\red210\\green210\\blue210 ;");
    state.FarbeintragBlau = QStringLiteral("\\red149\\green195\\blue223 ;");
    state.FarbeintragGruen = QStringLiteral("\\red167\\green210\\blue116 ;");
    state.FarbeintragRot = QStringLiteral("\\red242\\green203\\blue152 ;");
    state.FarbeintragGelb = QStringLiteral("\\red242\\green233\\blue168 ;");
}

} // namespace kd::test
