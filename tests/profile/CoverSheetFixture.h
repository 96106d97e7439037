#pragma once

#include "profile/CoverSheetSettings.h"
#include "record/Bewerbungsdaten.h"

#include <QStringList>

namespace coversheetfixtures {

// The colour-table entries of the five fixed schemes.
inline QStringList schemes()
{
    return {QStringLiteral("\\red210\\green210\\blue210 ;"), QStringLiteral("\\red149\\green195\\blue223 ;"),
            QStringLiteral("\\red167\\green210\\blue116 ;"), QStringLiteral("\\red242\\green203\\blue152 ;"),
            QStringLiteral("\\red242\\green233\\blue168 ;")};
}

// One applicant with every field the sheet reads; a brace and a backslash in the user's text
// show the escaping.
inline kd::Bewerbungsdaten applicant()
{
    kd::Bewerbungsdaten r;
    r.Vorname = QStringLiteral("Anna");
    r.NName = QStringLiteral("Berg");
    r.Strasse = QStringLiteral("Lindenweg 7");
    r.Postleitzahl = QStringLiteral("35037");
    r.Wohnort = QStringLiteral("Marburg");
    r.TelefonNr = QStringLiteral("06421 12345");
    r.Handynummer = QStringLiteral("0170 1234567");
    r.EmailAdresse = QStringLiteral("anna.berg@example.org");
    r.Beruf = QStringLiteral("Industriekauffrau {IHK}");
    r.Firmenname = QStringLiteral("Müller & Co. KG/Nord");
    r.DeckAnschreiben = QStringLiteral("j");
    r.DeckLebenslauf = QStringLiteral("J");
    r.Anlage1 = QStringLiteral("Zeugnisse");
    r.Anlage3 = QStringLiteral("Nachweis C:\\Kurse");
    return r;
}

// Blue shading, design 1 shown.
inline kd::CoverSheetSettings settings()
{
    kd::CoverSheetSettings s;
    s.FarbSchema = 1;
    s.schemeEntries = schemes();
    return s;
}

} // namespace coversheetfixtures
