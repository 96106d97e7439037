#pragma once

namespace kd {

struct CvRun;

// The last four sections of the CV (`KlassischMitWeiterbildungWehrdienstHobbysSub`): further
// training, internships, military or civilian service and hobbies. Returns true when the first
// preview pass stopped at its anchor.
bool writeLastSections(CvRun &run);

} // namespace kd
