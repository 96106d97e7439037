#pragma once

namespace kd {

struct CvRun;

// The work-experience section (`KlassischMitStellenSub`): up to 20 jobs with their key points
// and the periods of job seeking or parental leave after them. Returns true when the first
// preview pass stopped at its anchor.
bool writeWorkExperienceSection(CvRun &run);

// The cache block of key point k (1..3) of job slot n (1..20).
int keyPointBlock(int n, int k);

} // namespace kd
