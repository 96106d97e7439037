/*
 * Fills application records with known CV content, so a test can compare the printed CV with
 * values it can work out. The record keeps a numbered member for each slot, so most of the filling
 * goes through tables of member pointers, indexed by slot number minus one. The fill functions
 * change a record the caller owns and leave its other sections alone, so several can be used on
 * one record; twentyJobs, gapJobs and allLast start from a new record and return it. Special cases
 * are written after the loops, which would otherwise overwrite them.
 */
#pragma once

#include "record/Bewerbungsdaten.h"

#include <QList>

#include <array>

// Records for the CV tests, built in code so that every case is visible where it is made.
namespace cvfixtures {

using kd::Bewerbungsdaten;

// Twenty jobs with the key-point and title cases and gap periods after jobs 1, 7 and 20.
inline void fillTwentyJobs(Bewerbungsdaten &r)
{
    using B = Bewerbungsdaten;
    // Entry n - 1 belongs to job n in all five tables. A swapped entry would mix two jobs, and a
    // left-out one would shift its followers and leave a null member pointer at the end, through
    // which the loop must not write.
    const std::array<qint16 B::*, 20> flag = {&B::FlagStelle1, &B::FlagStelle2, &B::FlagStelle3, &B::FlagStelle4,
                                              &B::FlagStelle5, &B::FlagStelle6, &B::FlagStelle7, &B::FlagStelle8,
                                              &B::FlagStelle9, &B::FlagStelle10, &B::FlagStelle11, &B::FlagStelle12,
                                              &B::FlagStelle13, &B::FlagStelle14, &B::FlagStelle15, &B::FlagStelle16,
                                              &B::FlagStelle17, &B::FlagStelle18, &B::FlagStelle19, &B::FlagStelle20};
    const std::array<QString B::*, 20> title = {&B::Taetigkeit1, &B::Taetigkeit2, &B::Taetigkeit3, &B::Taetigkeit4,
                                                &B::Taetigkeit5, &B::Taetigkeit6, &B::Taetigkeit7, &B::Taetigkeit8,
                                                &B::Taetigkeit9, &B::Taetigkeit10, &B::Taetigkeit11, &B::Taetigkeit12,
                                                &B::Taetigkeit13, &B::Taetigkeit14, &B::Taetigkeit15, &B::Taetigkeit16,
                                                &B::Taetigkeit17, &B::Taetigkeit18, &B::Taetigkeit19, &B::Taetigkeit20};
    const std::array<QString B::*, 20> employer = {&B::Stelle1, &B::Stelle2, &B::Stelle3, &B::Stelle4, &B::Stelle5,
                                                   &B::Stelle6, &B::Stelle7, &B::Stelle8, &B::Stelle9, &B::Stelle10,
                                                   &B::Stelle11, &B::Stelle12, &B::Stelle13, &B::Stelle14, &B::Stelle15,
                                                   &B::Stelle16, &B::Stelle17, &B::Stelle18, &B::Stelle19, &B::Stelle20};
    const std::array<QString B::*, 20> town = {&B::Arbeitsort1, &B::Arbeitsort2, &B::Arbeitsort3, &B::Arbeitsort4,
                                               &B::Arbeitsort5, &B::Arbeitsort6, &B::Arbeitsort7, &B::Arbeitsort8,
                                               &B::Arbeitsort9, &B::Arbeitsort10, &B::Arbeitsort11, &B::Arbeitsort12,
                                               &B::Arbeitsort13, &B::Arbeitsort14, &B::Arbeitsort15, &B::Arbeitsort16,
                                               &B::Arbeitsort17, &B::Arbeitsort18, &B::Arbeitsort19, &B::Arbeitsort20};
    const std::array<QString B::*, 20> from = {&B::Bvon1, &B::Bvon2, &B::Bvon3, &B::Bvon4, &B::Bvon5, &B::Bvon6,
                                               &B::Bvon7, &B::Bvon8, &B::Bvon9, &B::Bvon10, &B::Bvon11, &B::Bvon12,
                                               &B::Bvon13, &B::Bvon14, &B::Bvon15, &B::Bvon16, &B::Bvon17, &B::Bvon18,
                                               &B::Bvon19, &B::Bvon20};
    const std::array<QString B::*, 20> to = {&B::Bbis1, &B::Bbis2, &B::Bbis3, &B::Bbis4, &B::Bbis5, &B::Bbis6,
                                             &B::Bbis7, &B::Bbis8, &B::Bbis9, &B::Bbis10, &B::Bbis11, &B::Bbis12,
                                             &B::Bbis13, &B::Bbis14, &B::Bbis15, &B::Bbis16, &B::Bbis17, &B::Bbis18,
                                             &B::Bbis19, &B::Bbis20};
    for (int n = 1; n <= 20; ++n) {
        r.*flag[n - 1] = 1;
        r.*title[n - 1] = u"Tätigkeit "_qs + QString::number(n);
        r.*employer[n - 1] = u"Firma "_qs + QString::number(n);
        r.*town[n - 1] = u"Ort "_qs + QString::number(n);
        // The start has a day, the end below only month and year. Job 1 runs from "01.02.1986" to
        // "02.1987"; for job 12 the month wraps round to January, giving "01.01.1997" to
        // "01.1998".
        r.*from[n - 1] = QStringLiteral("01.%1.%2").arg(n % 12 + 1, 2, 10, QLatin1Char('0')).arg(1985 + n);
        r.*to[n - 1] = QStringLiteral("%1.%2").arg(n % 12 + 1, 2, 10, QLatin1Char('0')).arg(1986 + n);
    }
    // Replaces the "09.2006" the loop has written, so the last job is still running.
    r.Bbis20 = u"heute"_qs;
    // Day and month lack their leading zeros as well; the loop had written "01.08.2004".
    r.Bvon19 = u"1.9.05"_qs; // a two-digit year
    // The text "0" stands in a different place in each of the first three jobs: behind two key
    // points, between two, and in the first place with no real one beside it.
    r.Schwerpunkt1Stelle1 = u"Kundenberatung"_qs;
    r.Schwerpunkt2Stelle1 = u"Angebote erstellen"_qs;
    r.Schwerpunkt3Stelle1 = u"0"_qs;
    r.Schwerpunkt1Stelle2 = u"Planung"_qs;
    r.Schwerpunkt2Stelle2 = u"0"_qs;
    r.Schwerpunkt3Stelle2 = u"Einkauf"_qs;
    r.Schwerpunkt1Stelle3 = u"0"_qs;
    // One blank here and two for job 5: neither string is empty, yet nothing is left after
    // trimming. Job 4 has a key point beside its blank title, job 5 gets none.
    r.Taetigkeit4 = u" "_qs;
    r.Schwerpunkt1Stelle4 = u"Lager"_qs;
    r.Taetigkeit5 = u"  "_qs;
    // Far longer than the loop's "Tätigkeit 6", for the case of a title that may not fit on one
    // line.
    r.Taetigkeit6 = u"Leitung der Abteilung Rechnungswesen und Controlling mit Personalverantwortung"_qs;
    // The only one of the twenty jobs without a town; its employer stays.
    r.Arbeitsort8.clear();
    // Only the third key point is set, so the first two places before it are not filled by this
    // function.
    r.Schwerpunkt3Stelle20 = u"Projektleitung"_qs;
    // The period belongs to job 1 by its number, not by its dates: January 1988 lies within job 2,
    // which runs from March 1987 to March 1988.
    r.Arbeitslos1Flag = 1;
    r.ArbeitslosVon1 = u"01.01.1988"_qs;
    r.ArbeitslosBis1 = u"31.01.1988"_qs;
    // Both flags are set for slot 7 and share one pair of dates, so a reader of the record has to
    // decide between the two kinds.
    r.Arbeitslos7Flag = 1;
    r.ElternZeit7Flag = 1;
    r.ArbeitslosVon7 = u"01.09.1994"_qs;
    r.ArbeitslosBis7 = u"31.08.1995"_qs;
    // Here the other flag stands alone, and the period gets a start but no end.
    r.ElternZeit20Flag = 1;
    r.ArbeitslosVon20 = u"01.01.2026"_qs;
}

// A realistic career of `count` jobs (at most 20) in the first slots, one after the other up to
// today, each with a title, employer, town and two or three key points of everyday length.
inline void fillCareer(Bewerbungsdaten &r, int count)
{
    using B = Bewerbungsdaten;
    // The lists have 10, 7, 5 and 8 entries, and the loop below takes its remainders by these
    // numbers, so a list and its divisor have to change together. As the lengths differ, job 11
    // has the title of job 1 again but the employer of job 4.
    static const QString titles[] = {
        u"Sachbearbeiterin Auftragsabwicklung"_qs, u"Kaufmännische Angestellte im Vertriebsinnendienst"_qs,
        u"Teamleiterin Kundenservice"_qs, u"Buchhalterin"_qs, u"Assistentin der Geschäftsführung"_qs,
        u"Einkäuferin für technische Bauteile"_qs, u"Projektkoordinatorin"_qs, u"Disponentin"_qs,
        u"Leiterin der Abteilung Rechnungswesen und Controlling"_qs, u"Personalreferentin"_qs,
    };
    static const QString employers[] = {
        u"Müller & Söhne GmbH"_qs, u"Hansen Logistik AG"_qs, u"Stadtwerke Rheinland GmbH"_qs,
        u"Brandt Maschinenbau KG"_qs, u"Nordlicht Versicherungen AG"_qs, u"Weber Elektrotechnik GmbH & Co. KG"_qs,
        u"Kaufhaus Lindner"_qs,
    };
    static const QString towns[] = {u"Köln"_qs, u"Düsseldorf"_qs, u"Bonn"_qs, u"Frankfurt am Main"_qs, u"Hamburg"_qs};
    static const QString points[] = {
        u"Bearbeitung von Kundenanfragen und Reklamationen"_qs, u"Erstellung von Angeboten und Rechnungen"_qs,
        u"Pflege der Stammdaten im ERP-System"_qs, u"Monats- und Jahresabschlüsse"_qs,
        u"Führung eines Teams von acht Mitarbeitern"_qs, u"Verhandlungen mit Lieferanten"_qs,
        u"Einarbeitung neuer Kolleginnen und Kollegen"_qs, u"Planung der Touren und des Fuhrparks"_qs,
    };
    // Columns 0 to 4 are title, employer, town, start and end; 5 to 7 are the key points, which
    // the loop reaches as 5 + k.
    QString B::*slots[20][8] = {};
    qint16 B::*flags[20] = {};
// Member names cannot be built from a loop variable, so the macro pastes the number into them:
// KD_SLOT(3) fills row 2 with Taetigkeit3, Stelle3 and so on. It is undefined again after use, so
// the name does not reach the tests that include this code.
#define KD_SLOT(n) \
    flags[n - 1] = &B::FlagStelle##n; \
    slots[n - 1][0] = &B::Taetigkeit##n; \
    slots[n - 1][1] = &B::Stelle##n; \
    slots[n - 1][2] = &B::Arbeitsort##n; \
    slots[n - 1][3] = &B::Bvon##n; \
    slots[n - 1][4] = &B::Bbis##n; \
    slots[n - 1][5] = &B::Schwerpunkt1Stelle##n; \
    slots[n - 1][6] = &B::Schwerpunkt2Stelle##n; \
    slots[n - 1][7] = &B::Schwerpunkt3Stelle##n;
    // All twenty are needed: the loop writes to each slot, used or not, and a missing one would
    // still hold null pointers.
    KD_SLOT(1) KD_SLOT(2) KD_SLOT(3) KD_SLOT(4) KD_SLOT(5) KD_SLOT(6) KD_SLOT(7) KD_SLOT(8) KD_SLOT(9) KD_SLOT(10)
    KD_SLOT(11) KD_SLOT(12) KD_SLOT(13) KD_SLOT(14) KD_SLOT(15) KD_SLOT(16) KD_SLOT(17) KD_SLOT(18) KD_SLOT(19)
    KD_SLOT(20)
#undef KD_SLOT
    const int first = 2026 - 2 * count;
    // Each job lasts two years, and the first year is counted back from 2026. With `count` 3 it is
    // 2020: "01.2020" to "01.2022", "02.2022" to "02.2024", and "03.2024" to "heute". With 0 the
    // loop only clears. Above 20 no job would end in "heute", since i + 1 never reaches `count`.
    for (int i = 0; i < 20; ++i) {
        const bool used = i < count;
        r.*flags[i] = used ? 1 : 0;
        // Cleared in used slots too: a job with two key points would otherwise keep a third one
        // from an earlier filling. The gap periods are not touched.
        for (int k = 0; k < 8; ++k)
            r.*slots[i][k] = QString();
        if (!used)
            continue;
        r.*slots[i][0] = titles[i % 10];
        r.*slots[i][1] = employers[i % 7];
        r.*slots[i][2] = towns[i % 5];
        r.*slots[i][3] = QStringLiteral("%1.%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(first + 2 * i);
        r.*slots[i][4] = i + 1 == count ? u"heute"_qs
                                         : QStringLiteral("%1.%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(first + 2 * i + 2);
        // Jobs with an even i get two key points, the others three. Steps of 3 within 8 entries do
        // not meet again so soon: i = 1 takes entries 1, 4 and 7.
        for (int k = 0; k < 2 + i % 2; ++k)
            r.*slots[i][5 + k] = points[(i + 3 * k) % 8];
    }
}

// Sections other than the jobs and their gap periods stay as a new record has them.
inline Bewerbungsdaten twentyJobs()
{
    Bewerbungsdaten r;
    fillTwentyJobs(r);
    return r;
}

// Slot 1 holds only a gap period; jobs 2, 3 and 5; slot 4 is empty; gaps after 1, 2, 3 and 5.
inline Bewerbungsdaten gapJobs()
{
    Bewerbungsdaten r;
    // FlagStelle1 is not set, so the gap stands in a slot without a job. Its years 2001 to 2002
    // lead up to job 2, which starts in 2002.
    r.Arbeitslos1Flag = 1;
    r.ArbeitslosVon1 = u"2001"_qs;
    r.ArbeitslosBis1 = u"2002"_qs;
    r.FlagStelle2 = 1;
    r.Taetigkeit2 = u"Koch"_qs;
    r.Stelle2 = u"Hotel Adler"_qs;
    r.Arbeitsort2 = u"Bonn"_qs;
    r.Bvon2 = u"2002"_qs;
    r.Bbis2 = u"2005"_qs;
    // The other kind of gap, yet its dates go into the same ArbeitslosVon and ArbeitslosBis
    // members.
    r.ElternZeit2Flag = 1;
    r.ArbeitslosVon2 = u"2005"_qs;
    r.ArbeitslosBis2 = u"2006"_qs;
    r.FlagStelle3 = 1;
    r.Taetigkeit3 = u"Küchenchef"_qs;
    r.Stelle3 = u"Hotel Post"_qs;
    r.Arbeitsort3 = u"Bonn"_qs;
    r.Bvon3 = u"2006"_qs;
    r.Bbis3 = u"2010"_qs;
    r.Arbeitslos3Flag = 1;
    r.ArbeitslosVon3 = u"2010"_qs;
    r.ArbeitslosBis3 = u"2011"_qs;
    // Slot 4 is passed over, but the years run on without a break: the gap after job 3 ends in
    // 2011, where this job begins.
    r.FlagStelle5 = 1;
    r.Taetigkeit5 = u"Gastronomieleiter"_qs;
    r.Stelle5 = u"Kantine Nord"_qs;
    r.Arbeitsort5 = u"Köln"_qs;
    r.Bvon5 = u"2011"_qs;
    r.Bbis5 = u"2020"_qs;
    r.Arbeitslos5Flag = 1;
    r.ArbeitslosVon5 = u"2020"_qs;
    // No end is given, so the last period is still open.
    r.ArbeitslosBis5 = QString();
    return r;
}

// Slot numbers must lie between 1 and 10; they index the tables unchecked. Slots not listed keep
// what they hold, an empty list changes nothing, and a number given twice just writes the same
// values again.
inline void fillFurtherTraining(Bewerbungsdaten &r, const QList<int> &slots)
{
    using B = Bewerbungsdaten;
    const std::array<qint16 B::*, 10> flag = {&B::FlagWeiterbildung1, &B::FlagWeiterbildung2, &B::FlagWeiterbildung3,
                                              &B::FlagWeiterbildung4, &B::FlagWeiterbildung5, &B::FlagWeiterbildung6,
                                              &B::FlagWeiterbildung7, &B::FlagWeiterbildung8, &B::FlagWeiterbildung9,
                                              &B::FlagWeiterbildung10};
    const std::array<QString B::*, 10> title = {&B::Weiterbildung1, &B::Weiterbildung2, &B::Weiterbildung3,
                                                &B::Weiterbildung4, &B::Weiterbildung5, &B::Weiterbildung6,
                                                &B::Weiterbildung7, &B::Weiterbildung8, &B::Weiterbildung9,
                                                &B::Weiterbildung10};
    // Slots 5 and 10 are spelt with a capital letter in the record (WeiterbildungVon5), and so are
    // their ends, so the names cannot be derived from the number alone.
    const std::array<QString B::*, 10> from = {&B::Weiterbildungvon1, &B::Weiterbildungvon2, &B::Weiterbildungvon3,
                                               &B::Weiterbildungvon4, &B::WeiterbildungVon5, &B::Weiterbildungvon6,
                                               &B::Weiterbildungvon7, &B::Weiterbildungvon8, &B::Weiterbildungvon9,
                                               &B::WeiterbildungVon10};
    const std::array<QString B::*, 10> to = {&B::Weiterbildungbis1, &B::Weiterbildungbis2, &B::Weiterbildungbis3,
                                             &B::Weiterbildungbis4, &B::WeiterbildungBis5, &B::Weiterbildungbis6,
                                             &B::Weiterbildungbis7, &B::Weiterbildungbis8, &B::Weiterbildungbis9,
                                             &B::WeiterbildungBis10};
    for (const int n : slots) {
        r.*flag[n - 1] = 1;
        r.*title[n - 1] = u"Kurs "_qs + QString::number(n);
        // Month and year without a day: course 1 runs from "03.2001" to "05.2001", course 10 from
        // "03.2010" to "05.2010".
        r.*from[n - 1] = QStringLiteral("03.%1").arg(2000 + n);
        r.*to[n - 1] = QStringLiteral("05.%1").arg(2000 + n);
    }
}

// Every slot of the last four sections filled.
inline void fillAllLast(Bewerbungsdaten &r)
{
    fillFurtherTraining(r, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Has to follow the call above, which writes the plain "Kurs 4". The title is long and holds a
    // colon and curly braces, characters that a text format may treat as its own.
    r.Weiterbildung4 = u"Kurs 4: Buchführung {Grundlagen} für Fortgeschrittene mit Abschlussprüfung"_qs;
    // The four placements differ in their dates: the first has full dates, the second only a
    // starting year, the last two none.
    r.FlagBerufsPraktikum1 = r.FlagBerufsPraktikum2 = r.FlagBerufsPraktikum3 = r.FlagBerufsPraktikum4 = 1;
    r.BerufsPraktikumBezeichnung1 = u"Büropraktikum"_qs;
    r.BerufsPraktikumStelle1 = u"Amt"_qs;
    r.BerufsPraktikumOrt1 = u"Bonn"_qs;
    r.BerufsPraktikumVon1 = u"01.07.1999"_qs;
    r.BerufsPraktikumBis1 = u"31.07.1999"_qs;
    r.BerufsPraktikumBezeichnung2 = u"Laborpraktikum"_qs;
    r.BerufsPraktikumStelle2 = u"Chemie AG"_qs;
    r.BerufsPraktikumOrt2 = u"Leverkusen"_qs;
    r.BerufsPraktikumVon2 = u"2000"_qs;
    r.BerufsPraktikumBezeichnung3 = u"Werkstatt"_qs;
    r.BerufsPraktikumStelle3 = u"Autohaus"_qs;
    r.BerufsPraktikumOrt3 = u"Köln"_qs;
    r.BerufsPraktikumBezeichnung4 = u"Verkauf"_qs;
    r.BerufsPraktikumStelle4 = u"Markt"_qs;
    r.BerufsPraktikumOrt4 = u"Bonn"_qs;
    r.FlagWehrdienst = 1;
    r.Wehrdienst = u"j"_qs;
    r.Bundeswehr = u"j"_qs;
    r.DienstVon = u"01.07.1998"_qs;
    r.DienstBis = u"30.04.1999"_qs;
    // No flag goes with the hobbies, unlike the three sections before them.
    r.Hobby1 = u"Lesen"_qs;
    r.Hobby2 = u"Radfahren"_qs;
    r.Hobby3 = u"Schach"_qs;
    r.Hobby4 = u"Kochen"_qs;
}

// Holds the last sections alone, with no jobs filled in; for both, call fillAllLast on a record
// that already has jobs.
inline Bewerbungsdaten allLast()
{
    Bewerbungsdaten r;
    fillAllLast(r);
    return r;
}

} // namespace cvfixtures
