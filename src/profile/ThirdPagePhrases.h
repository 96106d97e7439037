#pragma once

#include <QString>

namespace kd {

// The fixed wording of the third page: the sub-headings of the lists (singular while the list's
// second field is empty), the level words of languages and IT skills, and the motivation
// paragraphs.
namespace ThirdPagePhrases {

enum class List {
    Qualifications,
    FurtherTraining,
    Internships,
    Sectors,
    Functions,
    Responsibilities,
    Languages,
    ItSkills,
    Strengths,
    FreeTime,
};

// The heading of a list; empty where the list has no English form.
QString heading(List list, bool plural, bool english);

// The word behind a language ("f", "g", "k") or an IT skill; empty for any other level.
QString languageLevel(const QString &level, bool english);
QString itLevel(const QString &level, bool english);

// The motivation paragraphs in German: the first job, unemployment by the two kinds of
// termination (the own one wins), and the job change by its three reasons (empty when none is
// ticked).
QString firstJob();
QString unemployed(bool betriebsbedingt, bool eigeneKuendigung);
QString jobChange(bool identifizierung, bool entwicklung, bool aufstieg);

} // namespace ThirdPagePhrases

} // namespace kd
