#pragma once

#include <QString>

namespace kd {

// The grammar of a job title as the applicant typed it ("Fachkraft für Lagerlogistik (m/w/d)",
// "Kaufmännischer Angestellter", "Assistent der Geschäftsführung", "Koch/Köchin"). Its head noun,
// the first noun before "für", "im", "der", "(m/w/d)" and the like, decides article and ending.
namespace JobTitle {

// The title as the object of "suchen", with its indefinite article and, when given, an
// adjective ("passend"): "einen Lageristen", "eine passende Fachkraft für Lagerlogistik",
// "einen Koch/eine Köchin"; without the advert's mark of the genders, as `own`. A title whose gender cannot be told (an English
// or neuter title, a form such as "Verkäufer/in") needs no article: "Verstärkung als
// Software Engineer", and "Verstärkung" alone without a title.
QString sought(const QString &title, const QString &adjective = QString());

// The title as the applicant names the job he applies for: without the employer's mark of the
// genders addressed ("(m/w/d)", "(w/m/d)", "(all genders)"), which belongs to the advert.
QString own(const QString &title);

// The title as the advert names it, in a subject line: the mark of the genders at its end, where a
// title typed with it in the middle ("Pflegefachkraft (m/w/d) Intensivstation") reads
// "Pflegefachkraft Intensivstation (m/w/d)".
QString advertised(const QString &title);

// Whether the title is written for applicants of every gender: it carries the advert's mark of
// the genders ("Steuerfachangestellte (m/w/d)") or names both ("Koch/Köchin", "Erzieher*in").
// Such a title names the position, not the applicant, who is then no "ich … als" it: "ich
// bewerbe mich um die Stelle als Steuerfachangestellte".
bool forEveryGender(const QString &title);

// Whether the title names a leading post ("Leiter Einkauf", "Teamleiterin", "Head of Finance",
// "Abteilungsleitung", "Geschäftsführer"), one that a claim of leading experience may give as
// its example.
bool leads(const QString &title);

} // namespace JobTitle

} // namespace kd
