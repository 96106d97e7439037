#pragma once

#include <QString>

namespace kd {

struct Bewerbungsdaten;
struct ThirdPageRun;

// The third page's sections in writing order. Each returns true when the pass stopped at one of
// its anchors. The German page has all eight; the English one the title, prerequisites,
// languages, IT skills, strengths and motivation, and neither the English final text nor the
// part inside the CV has a name line.
namespace ThirdPageSections {

void writeNameLine(ThirdPageRun &run);
void writeTitle(ThirdPageRun &run);
bool writePrerequisites(ThirdPageRun &run);  // step 0
bool writeExperience(ThirdPageRun &run);     // step 1, German only
bool writeKnowledge(ThirdPageRun &run);      // step 2, German only
bool writeLanguages(ThirdPageRun &run);      // step 3
bool writeItSkills(ThirdPageRun &run);       // step 4
bool writeStrengths(ThirdPageRun &run);      // step 5
bool writeFreeTime(ThirdPageRun &run);       // step 6, German only
bool writeMotivation(ThirdPageRun &run);     // step 7

// The whole page from the name line (or, in English final texts, from the title) on, without
// the closing brace. True when the pass stopped at the anchor.
bool writePage(ThirdPageRun &run);

// Whether the English page has an entry in one of its sections (prerequisites, languages, IT
// skills, strengths, motivation); without one it is only a heading.
bool englishContent(const Bewerbungsdaten &r);

// The title an untitled page carries, as the wizard's title box first shows it.
QString defaultTitle();

} // namespace ThirdPageSections

} // namespace kd
