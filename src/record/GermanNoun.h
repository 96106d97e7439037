#pragma once

#include <QString>

namespace kd {

// The grammar of a noun phrase the applicant typed where a sentence needs it with its article:
// a field of work ("Finanzbuchhaltung", "Vertrieb", "Controlling") or a region ("Rhein-Neckar-Raum",
// "Ruhrgebiet", "Norddeutschland").
namespace GermanNoun {

// The phrase in the nominative with its definite article: "die Finanzbuchhaltung", "der
// Rhein-Neckar-Raum", "das Ruhrgebiet", "der Vertrieb und das Marketing". A name that takes no
// article ("Norddeutschland", "Bayern", "Hamburg"), a phrase that has one already, a word in lower
// case ("bundesweit") and a noun whose gender cannot be told stand as typed.
QString withArticle(const QString &phrase);

// The definite article of one noun in the nominative ("der", "die", "das"), told by the end of
// the word (a compound's last part decides); empty when it takes none or cannot be told.
QString article(const QString &noun);

} // namespace GermanNoun

} // namespace kd
