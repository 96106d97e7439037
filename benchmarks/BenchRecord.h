#pragma once

#include "cv/CvEntryBoxes.h"
#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kdbench {

using namespace Qt::StringLiterals;

// A realistic application record: personal data, schools, trainings, studies, further
// trainings, hobbies and `jobs` jobs with three key points each. At 20 jobs its CV preview is
// about 18 KB of RTF on 6 pages; with key points of 520 characters (`keyPointLength`) it has
// 10 pages.
inline void fillRealistic(kd::Bewerbungsdaten &r, int jobs, int keyPointLength = 0)
{
    namespace boxes = kd::CvEntryBoxes;
    const auto set = [&r](const QString &tag, const QString &value) {
        if (QString kd::Bewerbungsdaten::*field = boxes::textField(tag))
            r.*field = value;
        else
            qFatal("no text field %s", qPrintable(tag));
    };
    const auto flag = [&r](const QString &tag) {
        if (qint16 kd::Bewerbungsdaten::*field = boxes::intField(tag))
            r.*field = 1;
        else
            qFatal("no flag %s", qPrintable(tag));
    };
    r.Vorname = u"Anna-Lena"_s;
    r.NName = u"von Berg"_s;
    r.Strasse = u"Kaiser-Wilhelm-Ring 12"_s;
    r.Postleitzahl = u"40545"_s;
    r.Wohnort = u"Düsseldorf"_s;
    r.TelefonNr = u"0211 123456"_s;
    r.Handynummer = u"0170 9876543"_s;
    r.EmailAdresse = u"anna-lena.vonberg@example.org"_s;
    r.Geburtsdatum = u"12.03.1985"_s;
    r.Geburtsort = u"Köln"_s;
    r.Staatsangeh = u"deutsch"_s;
    for (int n = 1; n <= 4; ++n) {
        flag(u"Flagschule%1"_s.arg(n));
        set(u"Schule%1"_s.arg(n), u"Städtisches Gymnasium am Kaiser-Wilhelm-Ring %1"_s.arg(n));
        set(u"OrtSchule%1"_s.arg(n), u"Düsseldorf"_s);
        set(u"Svon%1"_s.arg(n), u"19%1"_s.arg(88 + 3 * n));
        set(u"Sbis%1"_s.arg(n), u"19%1"_s.arg(90 + 3 * n));
        set(u"Abschluss%1"_s.arg(n), u"j"_s);
        set(u"Bezeichnung%1"_s.arg(n), u"Allgemeine Hochschulreife"_s);
    }
    for (int n = 1; n <= 3; ++n) {
        flag(u"Flagausbildung%1"_s.arg(n));
        set(u"AusbildungBezeichnung%1"_s.arg(n), u"Fachinformatikerin für Anwendungsentwicklung"_s);
        set(u"Ausbildungsstelle%1"_s.arg(n), u"Rechenzentrum der Stadtwerke GmbH"_s);
        set(u"Ausbildungsort%1"_s.arg(n), u"Essen"_s);
        set(u"Avon%1"_s.arg(n), u"200%1"_s.arg(2 * n));
        set(u"Abis%1"_s.arg(n), u"200%1"_s.arg(2 * n + 2));
    }
    flag(u"Flagstudium1"_s);
    set(u"Studium1"_s, u"Informatik mit Nebenfach Betriebswirtschaftslehre"_s);
    set(u"Uni1"_s, u"Universität Duisburg-Essen"_s);
    set(u"Stvon1"_s, u"2009"_s);
    set(u"Stbis1"_s, u"2014"_s);
    for (int n = 1; n <= 8; ++n) {
        flag(u"FlagWeiterbildung%1"_s.arg(n));
        set(u"Weiterbildung%1"_s.arg(n), u"Projektmanagement nach PRINCE2, Stufe %1"_s.arg(n));
        set(u"Weiterbildungvon%1"_s.arg(n), u"2015"_s);
        set(u"Weiterbildungbis%1"_s.arg(n), u"2016"_s);
    }
    const QString keyPoints[] = {
        u"Beratung und Betreuung der Großkunden im Außendienst, Erstellung von Angeboten und Verträgen, Pflege der Kundendaten"_s,
        u"Planung und Steuerung der Projekte mit Budgetverantwortung und Berichten an die Geschäftsleitung"_s,
        u"Einarbeitung und Anleitung der neuen Mitarbeiterinnen und Mitarbeiter in der Abteilung"_s,
    };
    for (int n = 1; n <= jobs; ++n) {
        flag(u"FlagStelle%1"_s.arg(n));
        set(u"Taetigkeit%1"_s.arg(n), u"Sachbearbeiterin im Rechnungswesen %1"_s.arg(n));
        set(u"Stelle%1"_s.arg(n), u"Stadtwerke Düsseldorf AG, Abteilung %1"_s.arg(n));
        set(u"Arbeitsort%1"_s.arg(n), u"Düsseldorf"_s);
        set(u"Bvon%1"_s.arg(n), u"01.%1.%2"_s.arg(n % 12 + 1, 2, 10, QLatin1Char('0')).arg(1985 + n));
        set(u"Bbis%1"_s.arg(n), u"%1.%2"_s.arg(n % 12 + 1, 2, 10, QLatin1Char('0')).arg(1986 + n));
        for (int k = 1; k <= 3; ++k) {
            QString keyPoint = keyPoints[k - 1];
            while (keyPoint.size() < keyPointLength)
                keyPoint += u", "_s + keyPoints[k - 1];
            if (keyPointLength > 0)
                keyPoint.truncate(keyPointLength);
            set(u"Schwerpunkt%1Stelle%2"_s.arg(k).arg(n), keyPoint);
        }
    }
    for (int n = 1; n <= 4; ++n)
        set(u"Hobby%1"_s.arg(n), u"Lesen, Radfahren und Fotografie %1"_s.arg(n));
    r.FlagFreizeit = 1;
}

// The largest record of the kind a data file holds: fillRealistic's record with 20 jobs (so
// that every section shows), then every text field (not the options) filled alike with as much
// text as the data file takes, as the program reads it back from a file just within
// DataFileReader::MaxFileBytes. Returns the file's size.
qint64 fillLargest(kd::Bewerbungsdaten &r);

} // namespace kdbench
