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

// A language as an English page names it: the German names of languages the applicant typed
// ("Englisch", "Deutsch (Muttersprache)") become English ("English", "German (native
// language)"); other words stay as typed.
QString englishLanguageName(const QString &typed);

// The motivation paragraphs, in German or English: the first job, unemployment by the two kinds
// of termination (the own one wins), and the job change by its three reasons (empty when none is
// ticked). They are the program's own sentences: an English page has them in English whether or
// not a translation service is set.
QString firstJob(bool english = false);
QString unemployed(bool betriebsbedingt, bool eigeneKuendigung, bool english = false);
QString jobChange(bool identifizierung, bool entwicklung, bool aufstieg, bool english = false);

} // namespace ThirdPagePhrases

} // namespace kd
