#pragma once

#include <QString>

namespace kd {

struct Bewerbungsdaten;
struct CvRun;

// Title of the CV and the block of personal data (`KlassischMitLebenslaufPersoenlicheDatenSub`).
// Returns true when the pass stopped at its anchor.
bool KlassischMitLebenslaufPersoenlicheDatenSub(CvRun &run);

// The German marital-status text ("verheiratet, 2 Kinder"), empty when no status is chosen.
QString familienstandText(const Bewerbungsdaten &r);

} // namespace kd
