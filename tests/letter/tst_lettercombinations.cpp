/*
 * Composes job application letters from combinations of answers, turns each one into plain text
 * and searches it for faults in wording, punctuation and layout. The axes list the possible
 * answers, and covering() picks rows of value indexes from them. Reader turns a row into a record
 * and settings, puts the settings into the generator's shared state and only then asks for the
 * letter, because the generator reads both. If the record holds answers that the wizard would
 * hide, a second letter is made without them under the same state and must come out identical.
 * Faults are gathered over the whole run and reported at the end.
 */
#include "frame/startup/SampleApplication.h"
#include "letter/DruckenSchreiben.h"
#include "letter/LetterGeneratorState.h"
#include "letter/LetterWizardFields.h"
#include "record/Cp1252Codec.h"
#include "record/DateForms.h"
#include "record/FieldTable.h"
#include "session/LetterVariantBars.h"

#include "FixedWidthMeasurer.h"
#include "GermanWords.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

using namespace kd;

namespace {

// ---------------------------------------------------------------------------------------------
// The axes of a letter: the applicant's kind and the kind of offer are crossed in full; every
// section's styles, the language and length and the answers that steer the phrases are combined
// so that every pair of their values meets in some letter.

enum class Kind { Standard, Worker, Employee, Management, Apprentice, Intern };
// Serves both as the list of kinds to cross with the offers and as the lookup table for the kind
// axis in the second round of letters. A kind that is added to the enum but not here gets no
// letter.
const Kind kKinds[] = {Kind::Standard, Kind::Worker, Kind::Employee, Kind::Management, Kind::Apprentice, Kind::Intern};

// The name is looked up by the enum's number, so the strings must keep the order of Kind.
QString kindName(Kind k)
{
    static const char *const names[] = {"Standard", "Arbeiter", "Angestellter", "Management", "Schüler (Ausbildung)",
                                        "Schüler (Praktikum)"};
    return QString::fromUtf8(names[int(k)]);
}

// Decides more than the label: the pupil flag of the generator, the hidden answers and the extra
// wording checks depend on it.
bool pupil(Kind k)
{
    return k == Kind::Apprentice || k == Kind::Intern;
}

// The answers have the form "Tag=value" and are applied before those of the row, so a row that
// sets the same tag wins. The name appears only in the failure messages.
struct Offer
{
    const char *name;
    QStringList answers;
};

// The first five entries answer StellenAngebot with "j" and give a source in StellenAngebotZ. The
// last two answer "n", which makes withoutHiddenAnswers() clear the self-rating, salary, sector
// and requirements, and makes faults() forbid any mention of an advertisement.
const QList<Offer> &offers()
{
    static const QList<Offer> list = {
        {"Zeitung", {u"StellenAngebot=j"_qs, u"StellenAngebotZ=j"_qs, u"Zeitung=Rundschau"_qs, u"Artikel=der"_qs}},
        {"eigene Homepage", {u"StellenAngebot=j"_qs, u"StellenAngebotZ=i"_qs, u"HomePageOptionFlag=0"_qs}},
        {"Stellenbörse", {u"StellenAngebot=j"_qs, u"StellenAngebotZ=i"_qs, u"HomePageOptionFlag=1"_qs,
                          u"QuelleInternet=jobs.example"_qs}},
        {"andere Seite", {u"StellenAngebot=j"_qs, u"StellenAngebotZ=i"_qs, u"HomePageOptionFlag=2"_qs,
                          u"QuelleInternet=karriere.example"_qs}},
        {"andere Quelle", {u"StellenAngebot=j"_qs, u"StellenAngebotZ=n"_qs, u"Quelle=Aushang"_qs, u"Artikel="_qs}},
        {"initiativ, vorbereiteter Satz", {u"StellenAngebot=n"_qs, u"Einleitung=1"_qs}},
        {"initiativ, eigener Satz",
         {u"StellenAngebot=n"_qs, u"Einleitung=3"_qs, u"Einleitungssatz=hiermit bewerbe ich mich initiativ bei Ihnen"_qs}},
    };
    return list;
}

// An axis of the combined answers: each value a list of answers ("Tag=value").
struct Axis
{
    // The name is the key for axisNamed() and stands in failure messages together with the index
    // of the value, so reordering the values changes what an old message refers to.
    QString name;
    // An empty list of answers is a value too: it leaves the sample applicant's own answers as
    // they are. An axis may have at most 16 values, because covering() gives each one a
    // hexadecimal digit in its keys.
    QList<QStringList> values;
};

// The variant bars the wizard shows, each with as many values as it has buttons.
const QList<int> kBars = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 31, 32};

// Rows refer to an axis by its position in this list, while the groups in the test find it by
// name. Axes can therefore be moved, but renaming one means changing the groups as well.
QList<Axis> axes()
{
    QList<Axis> list;
    for (const int bar : kBars) {
        // The number of styles comes from the bar itself, so a new button is tested without a
        // change here. A bar with three variants gives the values "tag=0", "tag=1" and "tag=2".
        const LetterVariantBars::Bar b = LetterVariantBars::bar(bar);
        Axis axis{u"Stil "_qs + b.tag, {}};
        for (int v = 0; v < b.variants; ++v)
            axis.values << QStringList{b.tag + u"=" + QString::number(v)};
        list << axis;
    }
    // Settings, not answers: "Sprache", "Länge", "Selbstsicher" are read by the test.
    // Settings, not answers: the test reads them.
    list << Axis{u"Selbstsicher"_qs, {{u"#Selbstsicher=0"_qs}, {u"#Selbstsicher=1"_qs}}};
    // The last value empties the whole sender block. With no sender there is no gap above the
    // company to measure, and faults() skips that check.
    list << Axis{u"Absender"_qs,
                 {{},
                  {u"TelefonNr="_qs, u"Handynummer="_qs, u"EmailAdresse="_qs},
                  {u"EmailAdresse="_qs, u"Handynummer=0170 1234567"_qs},
                  {u"Handynummer="_qs, u"EmailAdresse="_qs},
                  {u"Handynummer=0170 1234567"_qs},
                  {u"Strasse="_qs, u"Postleitzahl="_qs, u"Wohnort="_qs, u"TelefonNr="_qs, u"Handynummer="_qs,
                   u"EmailAdresse="_qs}}};
    // Titles with English words, a slash, a bracket or two separate words are the ones that go
    // wrong when a phrase declines them. The check for forms such as "Managementen" or "Contenten"
    // relies on these values.
    list << Axis{u"Beruf"_qs,
                 {{u"Beruf=Kaufmann für Büromanagement"_qs},
                  {u"Beruf=Management Assistant (m/w/d)"_qs},
                  {u"Beruf=Content Manager"_qs},
                  {u"Beruf=Fachkraft für Lagerlogistik"_qs},
                  {u"Beruf=Verkäufer/in"_qs},
                  {u"Beruf=Lagerist (m/w/d)"_qs},
                  {u"Beruf=Projekt Manager"_qs}}};
    // These values only switch qualities on. Whatever the sample applicant has already answered
    // stays, so "one quality" here means at least that one.
    list << Axis{u"Eigenschaften"_qs,
                 {{},
                  {u"Geschick=j"_qs},
                  {u"Geschick=j"_qs, u"Auftreten=j"_qs},
                  {u"Verhandlung=j"_qs, u"Durchsetzung=j"_qs},
                  {u"Auftreten=j"_qs},
                  {u"Geschick=j"_qs, u"Verhandlung=j"_qs, u"Durchsetzung=j"_qs, u"Auftreten=j"_qs, u"Umgangsformen=j"_qs,
                   u"Zuverlaessigkeit=j"_qs, u"Flexibilitaet=j"_qs, u"Engagement=j"_qs, u"Eigenverantwortung=j"_qs},
                  {u"Zuverlaessigkeit=j"_qs},
                  {u"Engagement=j"_qs, u"Flexibilitaet=j"_qs},
                  {u"Umgangsformen=j"_qs, u"Eigenverantwortung=j"_qs, u"Zuverlaessigkeit=j"_qs}}};
    // The values 1 and 2 count only for BerufsArt 3. For other kinds withoutHiddenAnswers() sets
    // the flag back to 0, and the letter must not change by it.
    list << Axis{u"leitend"_qs, {{u"LeitendTätigFlag=0"_qs}, {u"LeitendTätigFlag=1"_qs}, {u"LeitendTätigFlag=2"_qs}}};
    list << Axis{u"Sprachen"_qs,
                 {{},
                  {u"Sprache1=Englisch"_qs, u"WerdegangSprache1=f"_qs},
                  {u"Sprache1=Englisch"_qs, u"WerdegangSprache1=f"_qs, u"Sprache2=Französisch"_qs, u"WerdegangSprache2=g"_qs,
                   u"Sprache3=Spanisch"_qs, u"WerdegangSprache3=k"_qs},
                  {u"Sprache1=Französisch"_qs, u"WerdegangSprache1=f"_qs},
                  {u"Sprache1=Italienisch"_qs, u"WerdegangSprache1=g"_qs},
                  {u"Sprache1=Englisch"_qs, u"WerdegangSprache1=g"_qs, u"Sprache2=Polnisch"_qs, u"WerdegangSprache2=g"_qs},
                  {u"Sprache1=Russisch"_qs, u"WerdegangSprache1=k"_qs}}};
    // "3 Monate." ends with a full stop, so a phrase that adds its own would print "..", which the
    // doubled punctuation check reports. The last value but one gives a notice period together
    // with Frei and a start date; the latter two are hidden while JetzigeStelle is "j" and must
    // not be printed.
    list << Axis{u"Arbeitsbeginn"_qs,
                 {{u"JetzigeStelle=j"_qs, u"Frist=3 Monate."_qs},
                  {u"JetzigeStelle=j"_qs, u"Frist="_qs},
                  {u"JetzigeStelle=j"_qs, u"Frist=vier Wochen zum Monatsende"_qs},
                  {u"JetzigeStelle=n"_qs, u"Frei=j"_qs},
                  {u"JetzigeStelle=n"_qs, u"Frei=n"_qs, u"Arbeitsbeginn=01.03.2027"_qs},
                  {u"JetzigeStelle=n"_qs, u"Frei=n"_qs, u"Arbeitsbeginn=1. März 2027"_qs},
                  {u"JetzigeStelle=n"_qs, u"Frei=n"_qs, u"Arbeitsbeginn=03/2027"_qs},
                  {u"JetzigeStelle=n"_qs, u"Frei=n"_qs, u"Arbeitsbeginn=sofort"_qs},
                  {u"JetzigeStelle=j"_qs, u"Frist=einen Monat"_qs, u"Frei=j"_qs, u"Arbeitsbeginn=01.05.2027"_qs},
                  {}}};
    // Each of the ten reasons carries the free text, although it belongs to reason 9 alone.
    // Reasons 0 to 8 thus prove that the text stays out of the letter when its field is not shown.
    Axis reason{u"Grund"_qs, {}};
    for (int g = 0; g <= 9; ++g)
        reason.values << QStringList{u"Grund="_qs + QString::number(g),
                                     u"Begründung=die Arbeit auf einer größeren Intensivstation reizt mich"_qs};
    list << reason;
    list << Axis{u"vertraulich"_qs, {{u"Vertraulich=n"_qs}, {u"Vertraulich=j"_qs}}};
    // Covers an amount that was typed but then declined, an amount left empty, and a currency
    // without a number, which is not an empty string and so passes a plain test for emptiness.
    list << Axis{u"Gehalt"_qs,
                 {{u"Gehaltsvorstellung=n"_qs, u"Gehalt=46.000 EUR"_qs},
                  {u"Gehaltsvorstellung=j"_qs, u"Gehalt=46.000 EUR"_qs},
                  {u"Gehaltsvorstellung=j"_qs, u"Gehalt="_qs},
                  {u"Gehaltsvorstellung=j"_qs, u"Gehalt= EUR"_qs}}};
    // The last value answers the main questions with "n" but leaves their follow-up answers
    // filled, as happens when an applicant changes an answer later. The follow-ups must then have
    // no effect.
    list << Axis{u"Reise"_qs,
                 {{},
                  {u"Reise=j"_qs, u"ReiseBereitschaft=j"_qs},
                  {u"Umzug=j"_qs, u"UmzugsBereitschaft=j"_qs},
                  {u"Führerschein=j"_qs, u"Führerscheinklasse=B"_qs},
                  {u"Reise=j"_qs, u"ReiseBereitschaft=j"_qs, u"Umzug=j"_qs, u"UmzugsBereitschaft=j"_qs, u"Führerschein=j"_qs,
                   u"Führerscheinklasse=B"_qs},
                  {u"Reise=n"_qs, u"ReiseBereitschaft=j"_qs, u"Führerschein=n"_qs, u"Führerscheinklasse=C"_qs}}};
    list << Axis{u"Eignung"_qs, {{u"Eignung="_qs}, {u"Eignung=j"_qs}, {u"Eignung=m"_qs}, {u"Eignung=n"_qs}}};
    list << Axis{u"Alter"_qs, {{u"Alter="_qs}, {u"Alter=55"_qs}}};
    list << Axis{u"Branche"_qs,
                 {{u"Branche="_qs},
                  {u"Branche=Logistik"_qs},
                  {u"Branche=Krankenhauswesen"_qs, u"FirmaFachwissen1=Dienstplanung"_qs},
                  {u"Branche=Bankwesen"_qs, u"FirmaFachwissen1=Zahlungsverkehr"_qs, u"FirmaFachwissen2=Kreditprüfung"_qs}}};
    // The free wording begins with a small letter and lacks a full stop, so the letter has to
    // supply both for the sentence checks to pass.
    list << Axis{u"Anforderungen"_qs,
                 {{},
                  {u"FirmaForderung1=teamfähig"_qs},
                  {u"FirmaForderung1=belastbar"_qs, u"FirmaForderung2=Schichtarbeit"_qs},
                  {u"ForderungFreieFormulierung=überstunden sind für mich kein problem"_qs, u"FirmaForderung1=flexibel"_qs}}};
    // "Lieferantenauswahl." brings its own full stop, so it shows whether the phrase around it
    // strips that before adding punctuation.
    list << Axis{u"Werdegang"_qs,
                 {{},
                  {u"WerdegangTaetigkeit1=j"_qs, u"FlagWerdegangTaetigkeit=1"_qs},
                  {u"WerdegangAusbildung1=j"_qs, u"WerdegangTaetigkeit1=j"_qs, u"WerdegangTaetigkeit2=j"_qs,
                   u"FlagWerdegangTaetigkeit=1"_qs, u"Gebiet=Einkauf und Disposition"_qs, u"Aufgabe=Lieferantenauswahl."_qs},
                  {u"WerdegangStudium1=j"_qs},
                  {u"WerdegangBerufspraktikum1=j"_qs, u"WerdegangWeiterbildung1=j"_qs},
                  {u"WerdegangAusbildung1=j"_qs, u"WerdegangStudium1=j"_qs, u"WerdegangTaetigkeit1=j"_qs,
                   u"FlagWerdegangTaetigkeit=1"_qs}}};
    list << Axis{u"Kenntnisse"_qs,
                 {{},
                  {u"SonstigeKenntnis1=MS Excel"_qs, u"FlagSonstigekenntnisse1=1"_qs},
                  {u"SonstigeKenntnis1=SAP R/3"_qs, u"FlagSonstigekenntnisse1=1"_qs, u"SonstigeKenntnis2=Lexware"_qs}}};
    list << Axis{u"Praktika der Schüler"_qs,
                 {{u"Ausbildungsstelle1="_qs},
                  {u"Ausbildungsstelle1=Bäckerei Korn"_qs, u"AusbildungBezeichnung1=Bäcker"_qs, u"Ausbildungsstelle2="_qs},
                  {u"Ausbildungsstelle1=Bäckerei Korn"_qs, u"AusbildungBezeichnung1=Bäcker"_qs,
                   u"Ausbildungsstelle2=Autohaus Lenz"_qs, u"AusbildungBezeichnung2=Kfz-Mechatroniker"_qs}}};
    list << Axis{u"Ansprechpartner"_qs,
                 {{u"Ansprech=n"_qs}, {u"Ansprech=j"_qs, u"Geschlecht=Frau"_qs, u"Anrede=Dr. Schneider"_qs}}};
    // The two written dates differ in form, and the third value is empty, so the opening sentence
    // has to read well without a date too.
    list << Axis{u"Anzeigendatum"_qs,
                 {{u"Anzeigendatum=12.03.2026"_qs}, {u"Anzeigendatum=14. März 2026"_qs}, {u"Anzeigendatum="_qs}}};
    return list;
}

// Rows in which every pair of values of two axes meets at least once and, for each group of
// axes, every combination of their values: built greedily, the same way every run (a fixed
// seed).
QList<QList<int>> covering(const QList<int> &counts, const QList<QList<int>> &groups)
{
    // One set of axes whose values must meet in each combination. It is used alike for the pairs
    // and for the larger groups.
    struct Requirement
    {
        QList<int> axes;
        // By the values' number with a digit of 16 for each axis: still to be met.
        std::vector<char> open;
        // The number of entries still set in open, kept alongside so that the main loop need not
        // scan the tables to know whether it is finished.
        qsizetype left = 0;
    };
    const int n = int(counts.size());
    QList<Requirement> requirements;
    const auto add = [&](const QList<int> &axes) {
        // The table has 16 places for each axis: 256 for a pair and 4096 for three axes. Places
        // for values an axis does not have stay 0 and are never waited for.
        Requirement req{axes, std::vector<char>(size_t(1) << (4 * axes.size()), 0), 0};
        QList<int> values(axes.size(), 0);
        while (true) {
            // The first axis is the lowest digit: the values 3 and 2 give 2 * 16 + 3 = 35. keyOf()
            // below must build its number in the same order, or rows would tick off the wrong
            // combinations.
            quint64 key = 0;
            for (qsizetype i = axes.size() - 1; i >= 0; --i)
                key = key * 16 + quint64(values[i]);
            req.open[key] = 1;
            ++req.left;
            // Counts up like an odometer with the first axis fastest. With 2 and 3 values the
            // order is (0,0), (1,0), (0,1), (1,1), (0,2), (1,2); the next step carries past the
            // last axis and ends the loop. Each axis needs at least one value, since a count of 0
            // would never be matched.
            qsizetype i = 0;
            while (i < axes.size() && ++values[i] == counts[axes[i]])
                values[i++] = 0;
            if (i == axes.size())
                break;
        }
        requirements << req;
    };
    // With fewer than two axes there are no pairs, and without groups the result is then empty.
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b)
            add({a, b});
    }
    // A group of two axes repeats a pair already added, so it gives that pair double weight in the
    // choice of values but asks for no new combination. Groups of three do add combinations.
    for (const QList<int> &group : groups)
        add(group);
    // For each axis, the requirements it takes part in. It holds indexes into requirements and is
    // filled once that list is complete, so that setting one axis needs a look only at the
    // requirements it can affect.
    QList<QList<int>> containing(n);
    for (int r = 0; r < int(requirements.size()); ++r) {
        for (const int a : std::as_const(requirements[r].axes))
            containing[a] << r;
    }
    // Gives no key while an axis of the requirement is still at -1. A half-filled row therefore
    // earns nothing for combinations that are not yet decided.
    const auto keyOf = [](const Requirement &req, const QList<int> &row) -> std::optional<quint64> {
        quint64 key = 0;
        for (qsizetype i = req.axes.size() - 1; i >= 0; --i) {
            if (row[req.axes[i]] < 0)
                return std::nullopt;
            key = key * 16 + quint64(row[req.axes[i]]);
        }
        return key;
    };
    const auto openCount = [&] {
        qsizetype open = 0;
        for (const Requirement &req : std::as_const(requirements))
            open += req.left;
        return open;
    };

    // The generator's numbers are fixed by the standard, but how std::shuffle uses them is up to
    // the library. Another standard library may thus produce other rows, which cover the same
    // combinations.
    std::mt19937 random(72);
    QList<QList<int>> rows;
    while (openCount() > 0) {
        QList<int> best;
        // Starts below zero so that a candidate that gains nothing is still accepted. Otherwise
        // best could stay empty, and the marking below would read beyond it.
        int bestGain = -1;
        // Eight rows are built in different random axis orders and the one that meets the most
        // open combinations is kept. More candidates may save rows, and so letters, at the price
        // of time spent here.
        for (int candidate = 0; candidate < 8; ++candidate) {
            QList<int> row(n, -1);
            QList<int> order(n);
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            int gain = 0;
            for (const int a : std::as_const(order)) {
                int bestValue = 0;
                int bestValueGain = -1;
                // The values are tried in a circle from a random start: from 3 with five values,
                // the order is 3, 4, 0, 1, 2. Since the first of equal values wins, a fixed start
                // would favour value 0 in each tie, above all for the first axis of a row, where
                // nothing can be gained yet.
                const int start = int(random() % unsigned(counts[a]));
                for (int k = 0; k < counts[a]; ++k) {
                    row[a] = (start + k) % counts[a];
                    int g = 0;
                    // Counts the open combinations that this value would complete together with
                    // the axes already set.
                    for (const int r : std::as_const(containing[a])) {
                        const std::optional<quint64> key = keyOf(requirements[r], row);
                        g += key && requirements[r].open[*key] ? 1 : 0;
                    }
                    if (g > bestValueGain) {
                        bestValueGain = g;
                        bestValue = row[a];
                    }
                }
                row[a] = bestValue;
                // A requirement has a key only once its last axis is set, so it is counted once in
                // the sum, at that axis. The sum is the number of open requirements the finished
                // row meets.
                gain += bestValueGain;
            }
            if (gain > bestGain) {
                bestGain = gain;
                best = row;
            }
        }
        // The chosen row has a value for each axis, so keyOf() gives a key here. The entry is 1 or
        // 0: a new combination lowers left by one, one met before leaves it unchanged.
        for (Requirement &req : requirements) {
            char &open = req.open[*keyOf(req, best)];
            req.left -= open;
            open = 0;
        }
        rows << best;
    }
    return rows;
}

// ---------------------------------------------------------------------------------------------
// One letter through the generator core, as the output window's final run makes it.

struct Generator
{
    // The date is pinned in three places: the clock handed to the date forms, the printed text and
    // the state's day. They must agree, and they keep a letter from changing with the day the test
    // runs.
    Generator()
        : forms([] { return QDate(2026, 12, 14); })
    {
        state.DatumText = u"14. Dezember 2026"_qs;
        state.heute = QDate(2026, 12, 14);
    }

    // Puts the final text into a minimal RTF group, since the reader expects a whole document, and
    // encodes it before reading it back. The checks thus see the characters as they come out of
    // the Windows-1252 bytes. applySettings() must have run for this letter first.
    QString letter(const Bewerbungsdaten &r)
    {
        const QString rtf = u"{\\rtf1\\ansi "_qs + DruckenSchreiben::finalText(r, state, measurer, forms) + u"}";
        return PreviewStandIn::toPlainText(Cp1252Codec::encode(rtf));
    }

    // Lives on from letter to letter, so what is not overwritten for the next letter carries over.
    LetterGeneratorState state;
    FixedWidthMeasurer measurer;
    DateForms forms;
};

struct Settings
{
    // "DE", "EN" or "US". The defaults describe the complete German letters of the first round,
    // and a row can change them through the tags that begin with "#".
    QString language = u"DE"_qs;
    int length = 0;
    int selfConfident = 0;
};

// The record and settings of one letter: the sample applicant's CV, the kind, the offer and the
// row's answers.
Bewerbungsdaten application(Kind kind, const Offer &offer, const QStringList &answers, Settings &settings)
{
    // Built once and then copied, so the answers of one letter do not leak into the next.
    static const Bewerbungsdaten sample = SampleApplication::record();
    Bewerbungsdaten r = sample;
    // The numbers of the record are not those of the enum: the first four kinds map to 0 to 3, but
    // the apprentice is 5 and the intern 6, where the enum has 4 and 5.
    r.BerufsArt = qint16(pupil(kind) ? (kind == Kind::Apprentice ? 5 : 6) : int(kind));
    for (const QString &answer : offer.answers + answers) {
        // The tag ends at the first equals sign and the rest is the value, further equals signs
        // included. "Strasse=" therefore gives an empty value and clears the field.
        const QString tag = answer.section(u'=', 0, 0);
        const QString value = answer.section(u'=', 1);
        if (tag == u"#Sprache")
            settings.language = value;
        else if (tag == u"#Länge")
            settings.length = value.toInt();
        else if (tag == u"#Selbstsicher")
            settings.selfConfident = value.toInt();
        else if (!LetterWizardFields::set(r, tag, value))
            qFatal("unknown answer %s", qPrintable(answer));
    }
    return r;
}

void applySettings(LetterGeneratorState &s, Kind kind, const Settings &settings)
{
    // All six fields are written for each letter, also when the value is the default, because the
    // state still holds those of the letter before.
    s.SchuelerversionFlag = pupil(kind) ? 1 : 0;
    s.PraktikumFlag = kind == Kind::Intern ? 1 : 0;
    // American letters use the English output as well and differ by the flag below; German is the
    // empty string.
    s.AusgabeSprache = settings.language == u"DE" ? QString() : u"EN"_qs;
    s.AmerikanischFlag = settings.language == u"US" ? -1 : 0;
    s.TextlaengeAnschreiben = settings.length;
    s.TextvarianteSelbstsicher = settings.selfConfident;
}

// The answers the wizard does not show in this state, as the wizard's steps and frames make
// them (a pupil never sees steps 3 and 6 to 9 nor the requirements, the self-rating and the
// salary; an unsolicited application has no requirements, self-rating or salary; a follow-up
// question shows only under its question's answer): the letter reads as without them.
Bewerbungsdaten withoutHiddenAnswers(Bewerbungsdaten r, Kind kind)
{
    // The results of set() are not looked at here, so each tag must be spelled as the wizard
    // fields know it.
    const auto clear = [&r](std::initializer_list<const char16_t *> tags) {
        for (const char16_t *tag : tags)
            LetterWizardFields::set(r, QString::fromUtf16(tag), QString());
    };
    const bool offer = r.StellenAngebot == u"j";
    // An offer counts as having a source only when the follow-up question has one of its three
    // answers. Without it the sector and the requirements are hidden, while self-rating and salary
    // need just the offer.
    const bool source = offer && (r.StellenAngebotZ == u"j" || r.StellenAngebotZ == u"i" || r.StellenAngebotZ == u"n");
    if (!offer || pupil(kind))
        clear({u"Eignung", u"Gehaltsvorstellung", u"Gehalt"});
    if (!source || pupil(kind))
        clear({u"Branche", u"FirmaFachwissen1", u"FirmaFachwissen2", u"FirmaFachwissen3", u"FirmaForderung1",
               u"FirmaForderung2", u"FirmaForderung3", u"ForderungFreieFormulierung"});
    if (pupil(kind)) {
        for (const FieldInfo &field : fieldTable()) {
            static const QStringList stems = {u"WerdegangTaetigkeit"_qs, u"WerdegangAusbildung"_qs, u"WerdegangStudium"_qs,
                                              u"WerdegangBerufspraktikum"_qs, u"WerdegangWeiterbildung"_qs};
            for (const QString &stem : stems) {
                // Takes the stem with at most two more characters, such as "WerdegangTaetigkeit1",
                // and leaves longer tags that merely begin alike. Fields without a text member are
                // passed over, since there is nothing to dereference.
                if (field.tag.startsWith(stem) && field.tag.size() <= stem.size() + 2 && field.text)
                    r.*field.text = QString();
            }
        }
        clear({u"Gebiet", u"Aufgabe", u"Bereich", u"Geschick", u"Verhandlung", u"Durchsetzung", u"Auftreten",
               u"Umgangsformen", u"Zuverlaessigkeit", u"Flexibilitaet", u"Engagement", u"Eigenverantwortung", u"Reise",
               u"ReiseBereitschaft", u"Umzug", u"UmzugsBereitschaft", u"Begründung", u"Führerschein",
               u"Führerscheinklasse", u"Vertraulich"});
        r.Grund = 0;
    }
    if (r.Reise != u"j")
        clear({u"ReiseBereitschaft"});
    if (r.Umzug != u"j")
        clear({u"UmzugsBereitschaft"});
    // These three questions hang on each other and must be handled from the top down. With
    // JetzigeStelle "j" and Frei "n", Frei is cleared first, and only because of that does the
    // next test also clear Arbeitsbeginn.
    if (r.JetzigeStelle != u"j")
        clear({u"Frist"});
    if (r.JetzigeStelle != u"n")
        clear({u"Frei"});
    if (r.Frei != u"n")
        clear({u"Arbeitsbeginn"});
    if (r.Grund != 9)
        clear({u"Begründung"});
    if (r.Fuehrerschein != u"j")
        clear({u"Führerscheinklasse"});
    if (r.BerufsArt != 3)
        r.LeitendTaetigFlag = 0;
    return r;
}

// ---------------------------------------------------------------------------------------------
// What a careful reader finds wrong in a letter.

// The applicant's own words in the letter: the checks look at what the program wrote around
// them. In an English letter the dates and periods are the program's to put into English.
struct OwnWords
{
    OwnWords(const Bewerbungsdaten &r, bool english)
    {
        // In an English letter these values do not excuse German words. If "3 Monate" is printed
        // untranslated, "Monate" is reported instead of passing as the applicant's own word.
        static const QSet<QString> programsToConvert = {u"Arbeitsbeginn"_qs, u"Frist"_qs, u"Anzeigendatum"_qs};
        for (const FieldInfo &field : fieldTable()) {
            if (!field.text || (english && programsToConvert.contains(field.tag.toString())))
                continue;
            const QString &value = r.*field.text;
            qsizetype from = -1;
            // Runs one step past the end so that a word reaching the last character is closed too.
            // Words are runs of letters in lower case: "SAP R/3" gives "sap" and "r".
            for (qsizetype i = 0; i <= value.size(); ++i) {
                const bool letter = i < value.size() && value.at(i).isLetter();
                if (letter && from < 0)
                    from = i;
                if (!letter && from >= 0) {
                    words.insert(value.mid(from, i - from).toLower());
                    from = -1;
                }
            }
            // A value with a full stop or comma inside ("M.Sc.", "R/3, SAP") is no sentence of
            // the program's.
            const QString trimmed = value.trimmed();
            static const QRegularExpression inner(u"[.,;!?]\\S"_qs);
            // Only punctuation directly followed by another character counts, so "46.000 EUR" and
            // "jobs.example" are kept for marking but "3 Monate." is not. Its final stop stays
            // visible to the check for doubled punctuation.
            if (trimmed.size() > 2 && inner.match(trimmed).hasMatch())
                punctuated << trimmed;
        }
    }
    // The letter with the applicant's punctuated values replaced by "§".
    QString marked(QString text) const
    {
        // The mark is neither a letter nor punctuation, so the value cannot set off the checks for
        // glued sentences or small initials, while the text around it is still examined.
        for (const QString &value : punctuated)
            text.replace(value, u"§"_qs);
        return text;
    }
    QSet<QString> words;
    QStringList punctuated;
};

// Each entry starts with the kind of fault, followed by a colon and the passage where there is
// one. Reader groups by the part before the first colon, so that part must not contain a colon
// itself.
QStringList faults(const QString &plain, const Bewerbungsdaten &r, Kind kind, const Settings &settings)
{
    QStringList found;
    if (plain.isEmpty())
        return {u"no letter"_qs};
    const bool english = settings.language != u"DE";
    const OwnWords own(r, english);
    const QString text = own.marked(plain);
    const auto report = [&found](const QString &what, const QString &in, const QRegularExpressionMatch &m) {
        // Shows up to 50 characters on either side. Near the start the excerpt begins at 0, and
        // mid() stops by itself at the end of the text.
        const qsizetype from = std::max<qsizetype>(0, m.capturedStart() - 50);
        found << what + u": …" + in.mid(from, m.capturedEnd() - from + 50).replace(u'\n', u'¶') + u"…";
    };
    // Looks at the marked text and reports the first match only, so a letter adds at most one
    // fault for each check.
    const auto check = [&](const QString &what, const QRegularExpression &re) {
        if (const auto m = re.match(text); m.hasMatch())
            report(what, text, m);
    };

    // Sentences that meet without their blank, blanks doubled, punctuation doubled.
    static const QRegularExpression glued(u"[.!?;,][\\p{L}]"_qs);
    check(u"glued sentence"_qs, glued);
    // Needs a character on both sides, so indents and blanks at the end of a line are not
    // reported.
    static const QRegularExpression twoBlanks(u"\\S {2,}\\S"_qs);
    check(u"doubled blank"_qs, twoBlanks);
    static const QRegularExpression blankBefore(u" [.,;:!?]"_qs);
    check(u"blank before punctuation"_qs, blankBefore);
    // The looks behind and ahead let an ellipsis of three dots pass, while ".." and ".," are
    // caught. "?!" passes as well, since the second place takes only a stop, comma or semicolon.
    static const QRegularExpression twoStops(u"(?<![.])[.,;!?][.,;](?![.])"_qs);
    check(u"doubled punctuation"_qs, twoStops);
    // Asks for a small letter before the stop, so the stop after a number, as in "14. ", is not
    // taken for the end of a sentence.
    static const QRegularExpression lowerAfterStop(u"\\p{Ll}[.!?] +\\p{Ll}"_qs);
    check(u"sentence begins in lower case"_qs, lowerAfterStop);

    // The sentences a careful reader found wrong.
    static const QList<std::pair<QString, QRegularExpression>> quoted = {
        {u"declined English or neuter word"_qs, QRegularExpression(u"\\b(Management|Content|Projekt|Event|Payment|Talent)en\\b"_qs)},
        {u"\"Wunsch an\""_qs, QRegularExpression(u"Wunsch an einer"_qs)},
        {u"\"Um mich besser kennenlernen zu können\""_qs, QRegularExpression(u"Um mich besser kennen\\w* zu können"_qs)},
        {u"subject missing"_qs, QRegularExpression(u"Notwendigkeit an, muss"_qs)},
        {u"employment said twice"_qs,
         QRegularExpression(u"(ungekündigter Stellung|festen Arbeitsverhältnis)[^\\n]*ungekündigter Stellung"_qs)},
        {u"\"vorweisen\" twice"_qs, QRegularExpression(u"vorweisen\\.[^\\n]*vorweisen\\."_qs)},
        {u"\"indem ... genutzt\" twice"_qs, QRegularExpression(u"genutzt, indem"_qs)},
        {u"comma missing before \"und freue\""_qs, QRegularExpression(u"konnten und freue"_qs)},
        {u"plural subject, singular predicate"_qs, QRegularExpression(u"Eigenschaften waren [^.]*Voraussetzung\\."_qs)},
        {u"predicate without article"_qs, QRegularExpression(u"(war|ist) auch bisher unabdingbare Voraussetzung\\."_qs)},
        {u"object missing"_qs, QRegularExpression(u"beherrsche und weiter ausbauen"_qs)},
        {u"sector without its article"_qs, QRegularExpression(u"Branchenkenntnisse in (?!der |dem |den )"_qs)},
        {u"current salary claimed"_qs, QRegularExpression(u"derzeitiges Gehalt"_qs)},
        {u"employer's date claimed"_qs, QRegularExpression(u"genannten Arbeitsbeginn"_qs)},
        {u"operational reasons claimed"_qs, QRegularExpression(u"betriebsbedingten Gründen"_qs)},
        {u"German date or word as the start"_qs, QRegularExpression(u"start date is (\\d+\\. |sofort)"_qs)},
        {u"German period"_qs, QRegularExpression(u"notice period of [^.]*(Monat|Woche)"_qs)},
    };
    for (const auto &[what, re] : quoted)
        check(what, re);
    if (pupil(kind)) {
        static const QRegularExpression past(u"auch bisher|bisherigen"_qs);
        check(u"a past a pupil does not have"_qs, past);
        static const QRegularExpression position(u"apply for a position"_qs);
        check(u"an apprenticeship or internship called a position"_qs, position);
    }
    if (r.StellenAngebot == u"n") {
        static const QRegularExpression advert(
            u"Annonce|Anzeige|advertis|Entsprechend Ihrer Forderung|angebotene Stelle|Stellenangebot|Ihr Angebot|ausgeschriebene"_qs);
        check(u"unsolicited letter speaks of an offer"_qs, advert);
    }

    // The paragraphs of the body, from the salutation to the greeting: each ends with its
    // sentence and begins with a capital; a list keeps its lines together.
    const QStringList lines = plain.split(u'\n');
    static const QRegularExpression salutation(u"^(Sehr geehrte|Guten Tag|Dear )"_qs);
    static const QRegularExpression greeting(u"^(Mit freundlich|Sincerely)"_qs);
    // Finds the first salutation and the first greeting from there on. Address and subject lines
    // above, and whatever follows the greeting, are left out of the paragraph rules.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (first < 0 && salutation.match(lines.at(i).trimmed()).hasMatch())
            first = i;
        if (first >= 0 && last < 0 && greeting.match(lines.at(i).trimmed()).hasMatch())
            last = i;
    }
    if (first < 0 || last < 0) {
        found << u"no salutation or greeting"_qs;
    } else {
        bool firstParagraph = true;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QString line = lines.at(i).trimmed();
            if (line.isEmpty())
                continue;
            // The loop ends before the greeting, so there is always a next line to read.
            const QString next = lines.at(i + 1).trimmed();
            // A line that leads into a list counts as part of it, because it may end with a colon
            // or with nothing at all.
            const bool list = line.startsWith(u"- ") || next.startsWith(u"- ");
            if (!list && !line.endsWith(u'.') && !line.endsWith(u'!') && !line.endsWith(u'?'))
                found << u"paragraph break inside a sentence: …"_qs + line.right(50) + u"¶" + next.left(30);
            // After a German salutation's comma the first paragraph may go on in lower case.
            if (line.at(0).isLower() && !(firstParagraph && !english))
                found << u"paragraph begins in lower case: "_qs + line.left(50);
            firstParagraph = false;
        }
    }

    // The sender block stands two empty lines above the company.
    if (!r.Firmenname.trimmed().isEmpty()) {
        // Needs a line that consists of the company's name alone. If there is none the index is
        // -1, the counting loop does not start and nothing is reported.
        const qsizetype company = lines.indexOf(r.Firmenname.trimmed());
        qsizetype blanks = 0;
        // Counts upwards from the line above the company. With the company at index 6, empty lines
        // at 5 and 4 and text at 3, the result is 2, the one number accepted.
        while (company > blanks + 1 && lines.at(company - 1 - blanks).trimmed().isEmpty())
            ++blanks;
        const bool sender = !QString(r.Strasse + r.Wohnort + r.TelefonNr + r.Handynummer + r.EmailAdresse).trimmed().isEmpty();
        if (company > 0 && sender && blanks != 2)
            found << u"%1 empty lines between the sender and the company"_qs.arg(blanks);
    }

    if (english) {
        static const QRegularExpression word(u"[\\p{L}]+"_qs);
        // Searches the unmarked letter, since the applicant's words are excluded one by one here.
        // It stops at the first German word, as one is enough to show that a phrase was not
        // translated.
        for (auto it = word.globalMatch(plain); it.hasNext();) {
            const auto m = it.next();
            if (!own.words.contains(m.captured().toLower()) && isGermanWordOfTheProgram(m.captured())) {
                report(u"German word \""_qs + m.captured() + u"\" in an English letter"_qs, plain, m);
                break;
            }
        }
    }
    return found;
}

// Runs the letters of `rows` and notes the first two examples of each kind of fault.
struct Reader
{
    // The settings are taken by value because the row may change them, and the caller's copy must
    // stay fit for the next row. The row needs one index for each axis, in the same order.
    void read(Kind kind, const Offer &offer, const QList<Axis> &all, const QList<int> &row, Settings settings)
    {
        QStringList answers;
        QStringList named;
        for (qsizetype a = 0; a < all.size(); ++a) {
            answers << all.at(a).values.at(row.at(a));
            named << all.at(a).name + u"=" + QString::number(row.at(a));
        }
        // This call also fills in the settings from the row, so it has to come before they are
        // applied to the generator.
        const Bewerbungsdaten r = application(kind, offer, answers, settings);
        applySettings(generator.state, kind, settings);
        const QString plain = generator.letter(r);
        ++letters;
        QStringList found = faults(plain, r, kind, settings);
        // The state is left as it was, so any difference between the two letters comes from the
        // answers that were cleared. Where nothing was cleared the second letter is skipped.
        const Bewerbungsdaten shownOnly = withoutHiddenAnswers(r, kind);
        if (!(shownOnly == r)) {
            const QString without = generator.letter(shownOnly);
            ++letters;
            if (without != plain) {
                const QStringList a = plain.split(u'\n');
                const QStringList b = without.split(u'\n');
                qsizetype i = 0;
                while (a.value(i) == b.value(i))
                    ++i;
                found << u"an answer the wizard does not show is printed: "_qs + a.value(i).left(120);
            }
        }
        for (const QString &fault : std::as_const(found)) {
            // Everything before the first colon names the kind. It groups the same fault across
            // letters although the quoted passages differ.
            const QString what = fault.section(u':', 0, 0);
            ++counted[what];
            // The count goes up for each fault but only the first two are kept as examples, so one
            // broken phrase cannot flood the log with thousands of letters.
            if (shown[what]++ < 2)
                failures << kindName(kind) + u", " + QString::fromUtf8(offer.name) + u", " + settings.language
                                + u" length " + QString::number(settings.length) + u" " + named.join(u' ') + u"\n    " + fault;
        }
    }

    Generator generator;
    QHash<QString, int> shown;
    QHash<QString, int> counted;
    QStringList failures;
    int letters = 0;
};

// A name that is not found ends the run, since a group without its axis would quietly test less
// than it says.
qsizetype axisNamed(const QList<Axis> &all, const QString &name)
{
    for (qsizetype a = 0; a < all.size(); ++a) {
        if (all.at(a).name == name)
            return a;
    }
    qFatal("no axis %s", qPrintable(name));
}

} // namespace

// Judges the collected faults at the end instead of stopping at the first, so one run shows each
// kind of fault with its number and examples.
class TestLetterCombinations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every kind of applicant with every kind of offer, and for each pair every style of every
    // section in a complete German letter; the answers that steer a section meet its styles in
    // every combination, all other values pairwise. English and American letters and the
    // shorter lengths follow with every pair of values, kind and offer among them. No letter
    // has a fault a careful reader finds, and none prints an answer the wizard does not show.
    void everyCombinationReads()
    {
        // The list, the counts and each row share one order: position a in a row is the index of a
        // value of axis a.
        const QList<Axis> all = axes();
        QList<int> counts;
        for (const Axis &axis : all)
            counts << int(axis.values.size());
        const auto group = [&all](std::initializer_list<const char16_t *> names) {
            QList<int> axes;
            for (const char16_t *name : names)
                axes << int(axisNamed(all, QString::fromUtf16(name)));
            return axes;
        };
        // The groups name the styles of a section together with the answers that its phrases
        // depend on. When a phrase begins to depend on another answer, that axis belongs in its
        // group, or the two meet only in pairs.
        const QList<QList<int>> sectionRows = covering(
            counts, {group({u"Stil VarianteStellenangebot", u"Beruf"}),
                     group({u"Stil VarianteStellenangebotArbeitgeberForderung", u"Branche"}),
                     group({u"Stil VarianteArbeitsBeginn", u"Arbeitsbeginn"}),
                     group({u"Arbeitsbeginn", u"Stil VarianteSonstiges", u"vertraulich"}),
                     group({u"Stil VarianteGehalt", u"Gehalt"}),
                     group({u"Stil VarianteSprache", u"Sprachen"}),
                     group({u"Stil VarianteKenntnisse", u"Kenntnisse", u"Werdegang"}),
                     group({u"Stil VarianteEigenschaften", u"Eigenschaften", u"leitend"}),
                     group({u"Stil VarianteReise", u"Reise"}),
                     group({u"Stil VarianteGrund", u"Grund"}),
                     group({u"Stil VarianteStellen", u"Werdegang", u"leitend"}),
                     group({u"Stil VarianteStellenbeschreibung", u"Werdegang"}),
                     group({u"Stil VarianteAbschlusssatz", u"Selbstsicher"})});

        Reader reader;
        // Kind and offer stay outside the rows, so each row is read 6 * 7 = 42 times. The start of
        // work and the reason have ten values each, which alone needs 100 rows, hence at least
        // 4200 letters before the second ones.
        for (const Kind kind : kKinds) {
            for (const Offer &offer : offers()) {
                for (const QList<int> &row : sectionRows)
                    reader.read(kind, offer, all, row, Settings());
            }
        }

        // The other languages and lengths, with kind and offer as two more axes.
        QList<int> wider = counts;
        // The chain appends four counts: the kinds, the offers, three languages and three lengths.
        // They follow the ordinary axes, so their places are n to n + 3 below.
        wider << int(std::size(kKinds)) << int(offers().size()) << 3 << 3;
        // No groups are given, so here pairs are enough, which keeps this round much smaller than
        // crossing languages and lengths in full.
        for (const QList<int> &row : covering(wider, {})) {
            Settings settings;
            const qsizetype n = all.size();
            // German is among them so that its shorter lengths are read too. The order of this
            // list is what the language index means.
            settings.language = QStringList{u"EN"_qs, u"US"_qs, u"DE"_qs}.at(row.at(n + 2));
            settings.length = row.at(n + 3);
            // Cuts off the four added places, because read() handles only the axes in the list and
            // gets kind, offer and settings separately.
            reader.read(kKinds[row.at(n)], offers().at(row.at(n + 1)), all, row.mid(0, n), settings);
        }

        // Guards against an empty success: if the rows shrank by mistake, few letters would mean
        // few faults and the test would pass without having read much.
        QVERIFY(reader.letters > 5000);
        for (const QString &failure : std::as_const(reader.failures))
            qWarning().noquote() << failure;
        // The totals follow the examples and are printed before the final check, which ends the
        // test function when it fails.
        for (auto it = reader.counted.cbegin(); it != reader.counted.cend(); ++it)
            qWarning().noquote() << it.value() << it.key();
        QVERIFY2(reader.failures.isEmpty(), qPrintable(u"%1 letters, faults above"_qs.arg(reader.letters)));
    }
};

QTEST_MAIN(TestLetterCombinations)
#include "tst_lettercombinations.moc"
