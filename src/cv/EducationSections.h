#pragma once

namespace kd {

struct CvRun;

// School (8 slots), vocational training (4 slots: apprenticeships, or pupils' internships in
// pupil mode) and studies (2 slots). Each returns true when the pass stopped at an anchor.
bool writeSchoolSection(CvRun &run);
bool writeTrainingSection(CvRun &run);
bool writeStudiesSection(CvRun &run);

} // namespace kd
