#include "letter/CircumstancesParagraphs.h"
#include "letter/LetterGeneratorState.h"
#include "letter/LetterHead.h"
#include "letter/LetterWizardFields.h"
#include "letter/NewspaperName.h"
#include "letter/OpeningParagraph.h"
#include "letter/QualificationParagraphs.h"
#include "record/DateForms.h"
#include "record/TextRoutines.h"
#include "record/ValueFrames.h"

#include "LetterFixture.h"
#include "PreviewStandIn.h"

#include <QRegularExpression>
#include <QTest>

using namespace kd;
using namespace letterfixtures;

namespace {

const DateForms &forms()
{
    static const DateForms f([] { return QDate(2026, 12, 14); });
    return f;
}

// A start of work as an applicant types it, with the German words and the English clause a
// careful writer puts in the letter.
struct StartRow
{
    const char16_t *typed;
    const char16_t *german;
    const char16_t *english; // after "I could start work", or "from ..." after "I am available"
};

} // namespace

// How typed values of every kind stand in the sentences built for them: salaries that are no
// plain amount, starts typed as a month or a week, the end of a notice period, the place an
// advert was seen, a newspaper whose name is an ordinary word, the unsolicited letter's position
// and the advert's mark of the genders. The values include forms beyond the reading test's lists.
class TestLetterWording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A salary of every kind in a whole German letter, in every salary style: an amount "liegt
    // bei", a lowest amount "bei mindestens", a range "zwischen ... und", a pay scale is a
    // "Vergütung nach"; a value that ends in an abbreviation keeps its full stop before a comma.
    void salaryOfEveryKind_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char16_t *typed, const char16_t *expected) {
            QTest::newRow(qPrintable(QString::fromUtf16(typed))) << QString::fromUtf16(typed) << QString::fromUtf16(expected);
        };
        row(u"45.000 EUR p.a.", u"liegt bei 45.000 EUR p.a.");
        row(u"42.000 Euro brutto p. a.", u"liegt bei 42.000 Euro brutto p. a.");
        row(u"3.100 € brutto p. M.", u"liegt bei 3.100 € brutto p. M.");
        row(u"ca. 50 TEUR", u"liegt bei ca. 50 TEUR");
        row(u"14,50 €/Std.", u"liegt bei 14,50 €/Std.");
        row(u"18 Euro/Std.", u"liegt bei 18 Euro/Std.");
        row(u"2.800 EUR mtl.", u"liegt bei 2.800 EUR mtl.");
        row(u"ab 40.000 EUR p.a.", u"liegt bei mindestens 40.000 EUR p.a.");
        row(u"mind. 3.000 EUR", u"liegt bei mindestens 3.000 EUR");
        row(u"mindestens 48.000 € p. a.", u"liegt bei mindestens 48.000 € p. a.");
        row(u"Ab 3.500 EUR brutto", u"liegt bei mindestens 3.500 EUR brutto");
        row(u"nicht unter 45.000 EUR", u"liegt bei mindestens 45.000 EUR");
        row(u"40.000 bis 45.000 EUR", u"liegt zwischen 40.000 und 45.000 EUR");
        row(u"50.000 - 55.000 € p.a.", u"liegt zwischen 50.000 und 55.000 € p.a.");
        row(u"3.000–3.400 EUR mtl.", u"liegt zwischen 3.000 und 3.400 EUR mtl.");
        row(u"TVöD E8", u"Vergütung nach TVöD E8");
        row(u"TV-L E9", u"Vergütung nach TV-L E9");
        row(u"nach Tarif", u"Vergütung nach Tarif");
        row(u"tariflich", u"Vergütung nach Tarif");
        row(u"nach Tarif (TVöD P8)", u"Vergütung nach Tarif (TVöD P8)");
        row(u"AVR Caritas, EG 7", u"Vergütung nach AVR Caritas, EG 7");
        row(u"Entgeltgruppe 6 TV-L", u"Vergütung nach Entgeltgruppe 6 TV-L");
        row(u"TVöD E8 (ca. 3.200 EUR)", u"Vergütung nach TVöD E8 (ca. 3.200 EUR)");
        row(u"45.000 EUR nach Tarif", u"liegt bei 45.000 EUR nach Tarif");
    }

    void salaryOfEveryKind()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Window l;
        for (const char *answer : {"Gehaltsvorstellung=j", "Eignung=j", "JetzigeStelle=n", "Frei=j", "Grund=1"}) {
            const QString a = QString::fromLatin1(answer);
            QVERIFY(LetterWizardFields::set(l.state.record, a.section(u'=', 0, 0), a.section(u'=', 1)));
        }
        l.state.record.Gehalt = typed;
        for (int VG = 0; VG <= 4; ++VG) {
            l.state.record.VarianteGehalt = qint16(VG);
            QVERIFY(l.window.OK().has_value());
            const QString flat = PreviewStandIn::toPlainText(l.finalBytes()).simplified();
            QVERIFY2(flat.contains(expected), qPrintable(u"style %1: %2"_qs.arg(VG).arg(flat)));
            // No second preposition, no bare pay scale after "liegt bei".
            static const QRegularExpression wrong(u"liegt bei (ab|mind|nicht|nach|TV|Tarif|tarif|AVR|Entgelt)\\b"_qs);
            QVERIFY2(!wrong.match(flat).hasMatch(), qPrintable(flat));
            // The value's own full stop before the comma, and once at the sentence's end.
            if (VG == 0 && expected.startsWith(u"liegt"_qs))
                QVERIFY2(flat.contains(expected + u", jedoch"_qs), qPrintable(flat));
            if (VG == 3 && expected.startsWith(u"liegt"_qs))
                QVERIFY2(flat.contains(expected + (expected.endsWith(u'.') ? u""_qs : u"."_qs) + u" Das Gehalt"_qs),
                         qPrintable(flat));
        }
    }

    // A value the sentence goes on after keeps the full stop of its abbreviation and loses one
    // that ends a sentence of its own.
    void valueEndingInAStop_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("piece");
        QTest::newRow("p. a.") << u"42.000 Euro brutto p. a."_qs << u"42.000 Euro brutto p. a."_qs;
        QTest::newRow("z. B.") << u"Lagerverwaltung, z. B."_qs << u"Lagerverwaltung, z. B."_qs;
        QTest::newRow("p.a.") << u"45.000 EUR p.a."_qs << u"45.000 EUR p.a."_qs;
        QTest::newRow("€/Std.") << u"14,50 €/Std."_qs << u"14,50 €/Std."_qs;
        QTest::newRow("class B") << u"Klasse B."_qs << u"Klasse B"_qs;
        QTest::newRow("sentence") << u"drei Monate."_qs << u"drei Monate"_qs;
    }

    void valueEndingInAStop()
    {
        QFETCH(QString, typed);
        QTEST(TextRoutines::fragment(typed), "piece");
    }

    // A start typed as a month in figures, a week, a part of a month or a season: German names
    // the month, English says "in" a time and "from" one with "available".
    void startAsMonthOrWeek_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        static const StartRow rows[] = {
            {u"04/2027", u"ab April 2027", u"in April 2027"},
            {u"4/27", u"ab April 2027", u"in April 2027"},
            {u"06.2027", u"ab Juni 2027", u"in June 2027"},
            {u"ab 09/2027", u"ab September 2027", u"from September 2027"},
            {u"ab 10/27", u"ab Oktober 2027", u"from October 2027"},
            {u"KW 14", u"ab der KW 14", u"in the week of 5 April 2027"},
            {u"KW 3/2027", u"ab der KW 3/2027", u"in the week of 18 January 2027"},
            {u"ab KW 14", u"ab KW 14", u"from the week of 5 April 2027"},
            {u"Anfang Mai 2027", u"Anfang Mai 2027", u"at the beginning of May 2027"},
            {u"Mitte Juni", u"Mitte Juni", u"in mid-June"},
            {u"sofort", u"ab sofort", u"immediately"},
            {u"Sommer 2027", u"im Sommer 2027", u"in summer 2027"},
            {u"ab Sommer 2027", u"ab Sommer 2027", u"from summer 2027"},
            {u"ab März 2027", u"ab März 2027", u"from March 2027"},
            {u"3 Monate nach Zusage", u"3 Monate nach Ihrer Zusage", u"three months after receiving your offer"},
            {u"6 Wochen nach Kündigung", u"6 Wochen nach meiner Kündigung", u"six weeks after giving notice"},
            {u"1 Monat nach Vertragsunterzeichnung", u"1 Monat nach der Vertragsunterzeichnung", u"one month after signing the contract"},
            {u"2 Monate nach Ihrer Zusage", u"2 Monate nach Ihrer Zusage", u"two months after receiving your offer"},
        };
        for (const StartRow &r : rows)
            QTest::newRow(qPrintable(QString::fromUtf16(r.typed)))
                << QString::fromUtf16(r.typed) << QString::fromUtf16(r.german) << QString::fromUtf16(r.english);
    }

    void startAsMonthOrWeek()
    {
        QFETCH(QString, typed);
        QFETCH(QString, german);
        QFETCH(QString, english);
        Bewerbungsdaten r;
        r.JetzigeStelle = u"n"_qs;
        r.Frei = u"n"_qs;
        r.Arbeitsbeginn = typed;
        // A month in figures never stands raw in a German sentence.
        static const QRegularExpression figures(u"(?<!KW )\\b\\d{1,2}[./]\\d{2,4}\\b"_qs);
        for (int VA = 0; VA <= 5; ++VA) {
            r.VarianteArbeitsBeginn = qint16(VA);
            const QString text = CircumstancesParagraphs::startOfWork(r, LetterGeneratorState(), forms());
            const QString capital = german.left(1).toUpper() + german.mid(1);
            QVERIFY2(text.contains(german) || text.contains(capital) || text.contains(u"Ab "_qs + typed + u" stehe ich"_qs)
                         || (typed == u"sofort" && text.contains(u"sofortigen"_qs)),
                     qPrintable(text));
            QVERIFY2(!figures.match(text).hasMatch(), qPrintable(text));
        }
        const bool from = english.startsWith(u"from "_qs);
        LetterGeneratorState s;
        s.AusgabeSprache = u"EN"_qs;
        QCOMPARE(CircumstancesParagraphs::startOfWork(r, s, forms()),
                 from ? QString(u"I am available "_qs + english + u". "_qs) : QString(u"I could start work "_qs + english + u". "_qs));
        // A pupil's start, typed as the answer to when he could begin.
        s.SchuelerversionFlag = 1;
        r.JetzigeStelle = u"j"_qs;
        r.Frist = typed;
        QCOMPARE(CircumstancesParagraphs::startOfWork(r, s, forms()),
                 from ? QString(u"I am available for the apprenticeship "_qs + english + u". "_qs)
                      : QString(u"I could start the apprenticeship "_qs + english + u". "_qs));
        s.AusgabeSprache.clear();
        const QString pupil = CircumstancesParagraphs::startOfWork(r, s, forms());
        QVERIFY2(pupil.contains(german) && !figures.match(pupil).hasMatch(), qPrintable(pupil));
    }

    // A day or a time typed for the notice period is when the notice ends; work starts after it.
    void noticeEndInEnglish_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const QString employed = u"Since I am currently employed, "_qs;
        QTest::newRow("day") << u"31.03.2027"_qs << employed + u"I could start work once my notice period ends on 31 March 2027. "_qs;
        QTest::newRow("other day") << u"30.06.2027"_qs << employed + u"I could start work once my notice period ends on 30 June 2027. "_qs;
        QTest::newRow("zum") << u"zum 31.03.2027"_qs << employed + u"I could start work once my notice period ends on 31 March 2027. "_qs;
        QTest::newRow("named day") << u"30. September 2027"_qs
                                   << employed + u"I could start work once my notice period ends on 30 September 2027. "_qs;
        QTest::newRow("end of a month") << u"Ende März 2027"_qs
                                        << employed + u"I could start work once my notice period ends at the end of March 2027. "_qs;
        QTest::newRow("calendar week") << u"KW 14"_qs << employed + u"I could start work once my notice period ends in the week of 5 April 2027. "_qs;
        QTest::newRow("start from a day") << u"ab 1. April 2027"_qs
                                          << employed + u"I will be available from 1 April 2027, once my notice period has ended. "_qs;
        QTest::newRow("period") << u"3 Monate"_qs
                                << employed + u"the earliest possible commencement date would be after a notice period of three months. "_qs;
    }

    void noticeEndInEnglish()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Bewerbungsdaten r;
        r.JetzigeStelle = u"j"_qs;
        r.Frist = typed;
        LetterGeneratorState s;
        s.AusgabeSprache = u"EN"_qs;
        QCOMPARE(CircumstancesParagraphs::startOfWork(r, s, forms()), expected);
    }

    // Each kind of source with the English preposition it takes, typed as another source or in the
    // newspaper's box; the German sentence keeps its own.
    void sourceOfTheAdvert_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("article"); // as the wizard proposes it
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        const auto row = [](const char16_t *source, const char16_t *article, const char16_t *english, const char16_t *german) {
            QTest::newRow(qPrintable(QString::fromUtf16(source))) << QString::fromUtf16(source) << QString::fromUtf16(article)
                                                                  << QString::fromUtf16(english) << QString::fromUtf16(german);
        };
        row(u"Ausbildungsmesse Bielefeld", u"der", u"at the Ausbildungsmesse Bielefeld", u"auf der Ausbildungsmesse Bielefeld");
        row(u"Jobmesse Köln", u"der", u"at the Jobmesse Köln", u"auf der Jobmesse Köln");
        row(u"Berufsinformationszentrum", u"dem", u"at the Berufsinformationszentrum", u"im Berufsinformationszentrum");
        row(u"BIZ Bielefeld", u"dem", u"at the BIZ Bielefeld", u"im BIZ Bielefeld");
        row(u"Jobbörse der Agentur für Arbeit", u"der", u"on the Jobbörse der Agentur für Arbeit", u"in der Jobbörse der Agentur für Arbeit");
        row(u"IHK-Lehrstellenbörse", u"der", u"on the IHK-Lehrstellenbörse", u"in der IHK-Lehrstellenbörse");
        row(u"Stellenbörse der Universität Kassel", u"der", u"on the Stellenbörse der Universität Kassel",
            u"in der Stellenbörse der Universität Kassel");
        row(u"Homepage der Stadt Bielefeld", u"der", u"on the Homepage der Stadt Bielefeld", u"auf der Homepage der Stadt Bielefeld");
        row(u"Internetseite des Kreises Gütersloh", u"der", u"on the Internetseite des Kreises Gütersloh",
            u"auf der Internetseite des Kreises Gütersloh");
        row(u"Schwarzes Brett der Hochschule", u"dem", u"on the notice board (Schwarzes Brett der Hochschule)", u"am Schwarzen Brett der Hochschule");
        row(u"StepStone", u"", u"on StepStone", u"auf StepStone");
        row(u"Kleinanzeigen", u"", u"on Kleinanzeigen", u"auf Kleinanzeigen");
        row(u"Agentur für Arbeit", u"der", u"through the Agentur für Arbeit", u"bei der Agentur für Arbeit");
        row(u"Arbeitsagentur Kassel", u"der", u"through the Arbeitsagentur Kassel", u"bei der Arbeitsagentur Kassel");
        row(u"Jobcenter Bielefeld", u"dem", u"through the Jobcenter Bielefeld", u"beim Jobcenter Bielefeld");
        row(u"Handwerkskammer Dortmund", u"der", u"through the Handwerkskammer Dortmund", u"bei der Handwerkskammer Dortmund");
        row(u"Gemeindeblatt Steinhagen", u"dem", u"in the Gemeindeblatt Steinhagen", u"im Gemeindeblatt Steinhagen");
        row(u"Westfalen-Blatt", u"dem", u"in the Westfalen-Blatt", u"im Westfalen-Blatt");
    }

    void sourceOfTheAdvert()
    {
        QFETCH(QString, source);
        QFETCH(QString, article);
        QFETCH(QString, english);
        QFETCH(QString, german);
        Bewerbungsdaten r = newspaperApplication();
        r.Zeitung.clear();
        r.StellenAngebotZ = u"n"_qs;
        r.Quelle = source;
        r.Artikel = article;
        LetterGeneratorState en;
        en.AusgabeSprache = u"EN"_qs;
        QVERIFY2(OpeningParagraph::text(r, en, forms()).contains(u"advertised "_qs + english), qPrintable(OpeningParagraph::text(r, en, forms())));
        for (int variant = 0; variant <= 5; ++variant) {
            r.VarianteStellenangebot = qint16(variant);
            const QString text = OpeningParagraph::text(r, LetterGeneratorState(), forms());
            QVERIFY2(text.isEmpty() || text.contains(german), qPrintable(text));
        }
        // The same source typed in the newspaper's box.
        r.StellenAngebotZ = u"j"_qs;
        r.Quelle.clear();
        r.Zeitung = source;
        QVERIFY2(OpeningParagraph::text(r, en, forms()).contains(u"advertised "_qs + english), qPrintable(OpeningParagraph::text(r, en, forms())));
    }

    // A newspaper whose name is an ordinary word stands in quotation marks; other names as
    // typed.
    void newspaperThatIsAWord_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Die Zeit") << u"der"_qs << u"Die Zeit"_qs << u"in der „Zeit“"_qs;
        QTest::newRow("Zeit") << u"der"_qs << u"Zeit"_qs << u"in der „Zeit“"_qs;
        QTest::newRow("Der Spiegel") << u"dem"_qs << u"Der Spiegel"_qs << u"im „Spiegel“"_qs;
        QTest::newRow("Die Glocke") << u"der"_qs << u"Die Glocke"_qs << u"in der „Glocke“"_qs;
        QTest::newRow("Die Harke") << u"der"_qs << u"Die Harke"_qs << u"in der „Harke“"_qs;
        QTest::newRow("Die Welt") << QString() << u"Die Welt"_qs << u"in der „Welt“"_qs;
        QTest::newRow("Die Rheinpfalz") << u"der"_qs << u"Die Rheinpfalz"_qs << u"in der Rheinpfalz"_qs;
        QTest::newRow("Süddeutsche Zeitung") << u"der"_qs << u"Süddeutsche Zeitung"_qs << u"in der Süddeutschen Zeitung"_qs;
        QTest::newRow("Der Tagesspiegel") << u"dem"_qs << u"Der Tagesspiegel"_qs << u"im Tagesspiegel"_qs;
        QTest::newRow("Neue Westfälische") << u"der"_qs << u"Neue Westfälische"_qs << u"in der Neuen Westfälischen"_qs;
    }

    void newspaperThatIsAWord()
    {
        QFETCH(QString, article);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(NewspaperName::in(article, name), expected);
        Bewerbungsdaten r = newspaperApplication();
        r.Zeitung = name;
        r.Artikel = article;
        r.Anzeigendatum = u"3.12.2026"_qs;
        for (int variant = 0; variant <= 5; ++variant) {
            r.VarianteStellenangebot = qint16(variant);
            const QString text = OpeningParagraph::text(r, LetterGeneratorState(), forms());
            QVERIFY2(text.isEmpty() || text.contains(expected), qPrintable(text));
        }
    }

    // The program's own English of the qualification sentence: an unsolicited letter names no
    // position as "this"; a management letter's position is one of responsibility; a hope is
    // that one is suited, not to become so.
    void englishQualification()
    {
        for (const QString &offer : {u"j"_qs, u"n"_qs}) {
            for (const QString &eignung : {u"j"_qs, u"m"_qs, QString()}) {
                for (const int art : {0, 2, 3}) {
                    for (const int self : {0, 1}) {
                        Bewerbungsdaten r;
                        r.StellenAngebot = offer;
                        r.Eignung = eignung;
                        r.BerufsArt = qint16(art);
                        LetterGeneratorState s;
                        s.AusgabeSprache = u"EN"_qs;
                        s.TextvarianteSelbstsicher = qint16(self);
                        QualificationParagraphs::Flags f;
                        f.apprenticeship = true;
                        const QString text = QualificationParagraphs::englishQualification(r, s, f);
                        const QString position = (offer == u"n" ? u"such a position"_qs : u"this position"_qs)
                                                 + (art == 3 ? u" of responsibility"_qs : QString());
                        QVERIFY2(text.contains(u"for "_qs + position + u"."_qs) || text.contains(u"for "_qs + position + u","_qs),
                                 qPrintable(text));
                        QVERIFY2(!text.contains(u"hope to be"_qs) && !text.contains(u"responsible position"_qs), qPrintable(text));
                    }
                }
            }
        }
    }

    // Tasks left in German in an English letter: one entry of the applicant's, whose own "und"
    // stays German; a German article typed before an item has no place in the English sentence.
    void englishTasks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two") << u"Begehung von Pflegeheimen und Beratung der Hygienebeauftragten"_qs
                             << u"Begehung von Pflegeheimen und Beratung der Hygienebeauftragten."_qs;
        // Entries that are no noun phrase stand after a colon, which holds any wording.
        QTest::newRow("three") << u"Beratung, Verkauf und Kassieren"_qs
                               << u"the following: Beratung, Verkauf und Kassieren."_qs;
        QTest::newRow("one entry with und") << u"Pflege und Betreuung der Bewohner"_qs << u"Pflege und Betreuung der Bewohner."_qs;
        QTest::newRow("sowie") << u"Wareneingang sowie Inventur"_qs << u"Wareneingang sowie Inventur."_qs;
        QTest::newRow("a pair") << u"Lohn- und Gehaltsabrechnung"_qs << u"Lohn- und Gehaltsabrechnung."_qs;
        QTest::newRow("one") << u"Kunden beraten"_qs << u"the following: Kunden beraten."_qs;
        QTest::newRow("with its article") << u"die Leitung der Buchhaltung"_qs << u"Leitung der Buchhaltung."_qs;
        QTest::newRow("each with its article") << u"Die Pflege und die Betreuung der Bewohner"_qs
                                               << u"Pflege und Betreuung der Bewohner."_qs;
        QTest::newRow("genitive kept") << u"Disposition der Fahrzeuge"_qs << u"Disposition der Fahrzeuge."_qs;
    }

    void englishTasks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Bewerbungsdaten r;
        r.JetzigeStelle = u"j"_qs;
        r.Aufgabe = typed;
        r.FlagStelle1 = 1;
        LetterMemory kept;
        kept.LetzteWichtigeTaetigkeit = u"Pflegefachkraft"_qs;
        kept.LetzteWichtigeTaetigkeitArbeitgeber = u"Klinikum Lippe"_qs;
        kept.LetzteWichtigeTaetigkeitNr = 1;
        const QString text = QualificationParagraphs::keyStrengths(r, kept, {});
        QVERIFY2(text.contains(u"My main tasks include "_qs + expected), qPrintable(text));
    }

    // A German employer's name in an English sentence: with "the" where it opens with a noun of
    // its kind, alone where it is a company's name or of unknown grammar.
    void employerInEnglish_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char16_t *typed, const char16_t *expected) {
            QTest::newRow(qPrintable(QString::fromUtf16(typed))) << QString::fromUtf16(typed) << QString::fromUtf16(expected);
        };
        row(u"Bundeswehr", u"in the Bundeswehr");
        row(u"Grundschule am Park", u"at the Grundschule am Park");
        row(u"Finanzamt Bielefeld-Innenstadt", u"at the Finanzamt Bielefeld-Innenstadt");
        row(u"Hotel Adlon Kempinski", u"at the Hotel Adlon Kempinski");
        row(u"Städtisches Klinikum Karlsruhe", u"at the Städtisches Klinikum Karlsruhe");
        row(u"Gymnasium am Markt", u"at the Gymnasium am Markt");
        row(u"Amtsgericht Bielefeld", u"at the Amtsgericht Bielefeld");
        row(u"Die Tafel Bielefeld", u"at the Tafel Bielefeld");
        row(u"Nordwerk GmbH", u"at Nordwerk GmbH");
        row(u"Deutsche Bahn AG", u"at Deutsche Bahn AG");
        row(u"Sonnenschein", u"at Sonnenschein");
        row(u"IKEA", u"at IKEA");
        // A body and its unit: the unit is named first and belongs to the body; a town after
        // the comma stays where it was typed.
        row(u"Kreis Gütersloh, Gesundheitsamt", u"at the Gesundheitsamt of the Kreis Gütersloh");
        row(u"Stadt Bielefeld, Bürgeramt", u"at the Bürgeramt of the Stadt Bielefeld");
        row(u"Siemens AG, München", u"at Siemens AG, München");
        // A German preposition typed with the name.
        row(u"bei Siemens", u"at Siemens");
        row(u"beim Landratsamt Würzburg", u"at the Landratsamt Würzburg");
        row(u"im Klinikum Lippe", u"at the Klinikum Lippe");
    }

    void employerInEnglish()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(ValueFrames::englishAtEmployer(typed), expected);
    }

    // Devices are known by handling them, talks by leading them; other knowledge "in" its field.
    void knowledgeOfDevicesAndTalks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char16_t *typed, const char16_t *expected) {
            QTest::newRow(qPrintable(QString::fromUtf16(typed))) << QString::fromUtf16(typed) << QString::fromUtf16(expected);
        };
        row(u"Kommissioniergeräte", u"im Umgang mit Kommissioniergeräten");
        row(u"Flurförderfahrzeuge", u"im Umgang mit Flurförderfahrzeugen");
        row(u"Registrierkassen", u"im Umgang mit Registrierkassen");
        row(u"CNC-Maschinen", u"im Umgang mit CNC-Maschinen");
        row(u"Verkaufsgespräche", u"in der Führung von Verkaufsgesprächen");
        row(u"Kundengespräche", u"in der Führung von Kundengesprächen");
        row(u"Scannersysteme", u"in Scannersystemen");
        row(u"Buchhaltung", u"in der Buchhaltung");
    }

    void knowledgeOfDevicesAndTalks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(ValueFrames::knowledgeIn(typed), expected);
    }

    // The advert's mark of the genders stands at the title's end in the subject. A title for every
    // gender may not be the applicant's own form ("Verwaltungsfachangestellte"): the subject names
    // the position, an advertised one or one asked for.
    void subjectLine_data()
    {
        QTest::addColumn<QString>("offer");
        QTest::addColumn<int>("pupil");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mark in the middle") << u"j"_qs << 0 << u"Pflegefachkraft (m/w/d) Intensivstation"_qs
                                            << u"Bewerbung um die Stelle als Pflegefachkraft Intensivstation (m/w/d)"_qs;
        QTest::newRow("mark without brackets") << u"j"_qs << 0 << u"Erzieher m/w/d Krippe"_qs
                                               << u"Bewerbung um die Stelle als Erzieher Krippe m/w/d"_qs;
        QTest::newRow("mark at the end") << u"j"_qs << 0 << u"Koch (m/w/d)"_qs << u"Bewerbung um die Stelle als Koch (m/w/d)"_qs;
        QTest::newRow("feminine form with a mark") << u"j"_qs << 0 << u"Verwaltungsfachangestellte (m/w/d)"_qs
                                                   << u"Bewerbung um die Stelle als Verwaltungsfachangestellte (m/w/d)"_qs;
        QTest::newRow("both forms") << u"j"_qs << 0 << u"Tischler/in"_qs << u"Bewerbung um die Stelle als Tischler/in"_qs;
        QTest::newRow("both forms with a star") << u"j"_qs << 0 << u"Erzieher*in"_qs << u"Bewerbung um die Stelle als Erzieher*in"_qs;
        QTest::newRow("both words") << u"j"_qs << 0 << u"Koch/Köchin"_qs << u"Bewerbung um die Stelle als Koch/Köchin"_qs;
        QTest::newRow("no mark") << u"j"_qs << 0 << u"Bürokaufmann"_qs << u"Bewerbung als Bürokaufmann"_qs;
        QTest::newRow("unsolicited") << u"n"_qs << 0 << u"Kfz-Mechatroniker (m/w/d)"_qs << u"Bewerbung um eine Stelle als Kfz-Mechatroniker (m/w/d)"_qs;
        QTest::newRow("unsolicited, no mark") << u"n"_qs << 0 << u"Kfz-Mechatroniker"_qs << u"Bewerbung als Kfz-Mechatroniker"_qs;
        QTest::newRow("unsolicited, both forms") << u"n"_qs << 0 << u"Erzieher*in"_qs << u"Bewerbung um eine Stelle als Erzieher*in"_qs;
        QTest::newRow("unsolicited, mark in the middle") << u"n"_qs << 0 << u"Pflegefachkraft (w/m/d) Intensivstation"_qs
                                                         << u"Bewerbung um eine Stelle als Pflegefachkraft Intensivstation (w/m/d)"_qs;
        QTest::newRow("unsolicited pupil") << u"n"_qs << 1 << u"Fachkraft für Lagerlogistik (all genders)"_qs
                                           << u"Bewerbung um eine Ausbildungsstelle als Fachkraft für Lagerlogistik (all genders)"_qs;
    }

    void subjectLine()
    {
        QFETCH(QString, offer);
        QFETCH(int, pupil);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        Bewerbungsdaten r;
        r.StellenAngebot = offer;
        r.Beruf = title;
        LetterGeneratorState s;
        s.SchuelerversionFlag = qint16(pupil);
        QCOMPARE(LetterHead::subject(r, s), expected);
    }
};

QTEST_MAIN(TestLetterWording)
#include "tst_letterwording.moc"
