#pragma once

#include "record/Prompt.h"

#include <QString>

namespace kd {

// The spelling check of a street entry: offers to write "Straße" with "ß" and written out.
namespace StreetSpelling {

// Looks for "strasse"/"Strasse" first and, only when there is none, for "str."/"Str."
// (case as written, inside words too). At the first match it sets `strasseHinweisGezeigtFlag`
// to 1 and asks once; on Yes it returns the street with that one occurrence corrected.
// Returns the empty text when nothing was corrected (no match, or the answer No).
QString StrasseSchreibweisePruefenSub(const QString &street, qint16 &strasseHinweisGezeigtFlag,
                                      const AskFunction &ask);

} // namespace StreetSpelling

} // namespace kd
