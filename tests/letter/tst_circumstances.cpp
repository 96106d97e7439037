#include "letter/CircumstancesParagraphs.h"
#include "record/DateForms.h"

#include "LetterFixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace kd;
using namespace letterfixtures;

// Travel, poor suitability, age, salary, reason, start of work and confidentiality. The expected
// sentences are written out from the phrase tables, with the library's spelling mended where
// noted.
class TestCircumstances : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void travel_data()
    {
        QTest::addColumn<QString>("answers"); // r travel, u relocation, f licence
        QTest::addColumn<int>("VR");
        QTest::addColumn<QString>("expected");
        QTest::newRow("R 0") << u"r"_qs << 0 << u"Zur Reisetätigkeit bin ich gerne bereit."_qs;
        QTest::newRow("U 0") << u"u"_qs << 0 << u"Einem Wohnortwechsel würde nichts im Wege stehen."_qs;
        QTest::newRow("F 0") << u"f"_qs << 0 << u"Der Führerschein der Klasse B ist vorhanden."_qs;
        QTest::newRow("R+U 0") << u"ru"_qs << 0 << u"Zur Reisetätigkeit bin ich gerne bereit und einem Wohnortwechsel würde nichts im Wege stehen."_qs;
        QTest::newRow("R+F 0") << u"rf"_qs << 0 << u"Zur Reisetätigkeit bin ich gerne bereit und der Führerschein der Klasse B ist vorhanden."_qs;
        QTest::newRow("F+U 0") << u"fu"_qs << 0 << u"Der Führerschein der Klasse B ist vorhanden. Einem Wohnortwechsel würde nichts im Wege stehen."_qs;
        QTest::newRow("R+F+U 0") << u"rfu"_qs << 0
                                 << u"Zur Reisetätigkeit bin ich gerne bereit und der Führerschein der Klasse B ist vorhanden; einem Wohnortwechsel würde nichts im Wege stehen."_qs;
        QTest::newRow("R 1") << u"r"_qs << 1 << u"Sinnvolle Dienstreisen absolviere ich gerne."_qs;
        QTest::newRow("F 1") << u"f"_qs << 1 << u"Den Führerschein der Klasse B besitze ich."_qs;
        QTest::newRow("F+U 1") << u"fu"_qs << 1
                               << u"Den Führerschein der Klasse B besitze ich. Ein Wohnortwechsel zugunsten dieser Arbeitsstelle ist für mich keine Frage."_qs;
        QTest::newRow("R+F+U 1") << u"rfu"_qs << 1
                                 << u"Sinnvolle Dienstreisen absolviere ich gerne und den Führerschein der Klasse B besitze ich; ein Wohnortwechsel zugunsten dieser Arbeitsstelle ist keine Frage."_qs;
        QTest::newRow("U 2") << u"u"_qs << 2 << u"Einen Wohnortwechsel würde ich gerne in Kauf nehmen."_qs;
        QTest::newRow("R+U 2") << u"ru"_qs << 2 << u"Reisetätigkeit würde ich begrüßen und einen Wohnortwechsel würde ich gerne in Kauf nehmen."_qs;
        QTest::newRow("R+F 2") << u"rf"_qs << 2 << u"Reisetätigkeit würde ich begrüßen und der Führerschein der Klasse B ist vorhanden."_qs;
        QTest::newRow("R+F+U 3: none") << u"rfu"_qs << 3 << QString();
        QTest::newRow("nothing") << QString() << 0 << QString();
    }

    void travel()
    {
        QFETCH(QString, answers);
        QFETCH(int, VR);
        Bewerbungsdaten r;
        r.ReiseBereitschaft = answers.contains(u'r') ? u"j"_qs : u"n"_qs;
        r.UmzugsBereitschaft = answers.contains(u'u') ? u"j"_qs : u"n"_qs;
        r.Fuehrerschein = answers.contains(u'f') ? u"j"_qs : u"n"_qs;
        r.Fuehrerscheinklasse = u"B"_qs;
        r.VarianteReise = qint16(VR);
        QTEST(CircumstancesParagraphs::travel(r), "expected");
    }

    // Several classes typed in any of the usual ways are listed as several ("der Klassen"); one
    // class, or words that are no list of classes, stand as typed.
    void licenceClasses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("VR");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one class") << u"B"_qs << 0 << u"Der Führerschein der Klasse B ist vorhanden."_qs;
        QTest::newRow("commas") << u"B, BE, C1"_qs << 0 << u"Der Führerschein der Klassen B, BE und C1 ist vorhanden."_qs;
        QTest::newRow("commas, style 1") << u"B,BE,C1"_qs << 1 << u"Den Führerschein der Klassen B, BE und C1 besitze ich."_qs;
        QTest::newRow("slash") << u"B/BE"_qs << 2 << u"Der Führerschein der Klassen B und BE ist vorhanden."_qs;
        QTest::newRow("blanks") << u"A1 B B96"_qs << 0 << u"Der Führerschein der Klassen A1, B und B96 ist vorhanden."_qs;
        QTest::newRow("und") << u"B und C1E"_qs << 1 << u"Den Führerschein der Klassen B und C1E besitze ich."_qs;
        QTest::newRow("words") << u"B (Pkw)"_qs << 0 << u"Der Führerschein der Klasse B (Pkw) ist vorhanden."_qs;
    }

    void licenceClasses()
    {
        QFETCH(QString, typed);
        QFETCH(int, VR);
        Bewerbungsdaten r;
        r.Fuehrerschein = u"j"_qs;
        r.Fuehrerscheinklasse = typed;
        r.VarianteReise = qint16(VR);
        QTEST(CircumstancesParagraphs::travel(r), "expected");
    }

    // Without a class the licence is named in general; without an amount no sentence names the
    // salary. No sentence is written with a hole.
    void emptyValuesLeaveNoHole()
    {
        Bewerbungsdaten r;
        r.Fuehrerschein = u"j"_qs;
        r.Fuehrerscheinklasse = u" "_qs;
        QCOMPARE(CircumstancesParagraphs::travel(r), u"Der Führerschein ist vorhanden."_qs);
        r.ReiseBereitschaft = u"j"_qs;
        r.VarianteReise = 1;
        QCOMPARE(CircumstancesParagraphs::travel(r), u"Sinnvolle Dienstreisen absolviere ich gerne und den Führerschein besitze ich."_qs);
        r.UmzugsBereitschaft = u"j"_qs;
        for (qint16 VR = 0; VR <= 2; ++VR) {
            r.VarianteReise = VR;
            const QString text = CircumstancesParagraphs::travel(r);
            QVERIFY2(!text.contains(u"Klasse"_qs) && !text.contains(u"  "_qs), qPrintable(text));
        }

        r.StellenAngebot = u"j"_qs;
        r.Gehaltsvorstellung = u"j"_qs;
        r.Gehalt = QString();
        for (qint16 VG = 0; VG <= 2; ++VG) {
            r.VarianteGehalt = VG;
            QCOMPARE(CircumstancesParagraphs::salary(r), QString());
        }
        // The sentences that name no amount stay.
        r.VarianteGehalt = 4;
        QVERIFY(CircumstancesParagraphs::salary(r).startsWith(u"Ich wünsche mir die Chance"_qs));
    }

    void age_data()
    {
        QTest::addColumn<QString>("alter");
        QTest::addColumn<bool>("sentence");
        QTest::newRow("50") << u"50"_qs << false;
        QTest::newRow("51") << u"51"_qs << true;
        QTest::newRow("55") << u"55"_qs << true;
        QTest::newRow("60") << u"60"_qs << true;
        QTest::newRow("61") << u"61"_qs << false;
        QTest::newRow("blank first") << u" 55"_qs << false;
        QTest::newRow("leading zero") << u"055"_qs << false;
        QTest::newRow("empty") << QString() << false;
    }

    void age()
    {
        QFETCH(QString, alter);
        QFETCH(bool, sentence);
        Bewerbungsdaten r;
        r.Alter = alter;
        QCOMPARE(CircumstancesParagraphs::age(r),
                 sentence ? QString(u"Mit meinen " + alter
                                    + u" Jahren kann ich auf einen umfangreichen Erfahrungsschatz zurückgreifen, ohne die Einsatzbereitschaft, Flexibilität oder den Elan vermissen zu lassen.")
                          : QString());
    }

    void salary_data()
    {
        QTest::addColumn<QString>("angebot");
        QTest::addColumn<int>("VG");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << u"j"_qs << 0 << u"Meine Gehaltsvorstellung liegt bei 45.000 Euro, jedoch würde ich mich gerne mit Ihnen persönlich darüber unterhalten."_qs;
        // VG 1 and 2 of the library lack their subject.
        // The amount is the salary wished for, never the current one.
        QTest::newRow("1") << u"j"_qs << 1 << u"Mein Gehaltswunsch liegt bei 45.000 Euro; im Vordergrund stehen für mich jedoch die Aufgabe und ihre Perspektiven."_qs;
        QTest::newRow("2") << u"j"_qs << 2 << u"Mein Wunschgehalt liegt bei 45.000 Euro, und ich hoffe, damit in Ihr Gehaltsgefüge zu passen."_qs;
        // The amount typed is named also where the variant's sentence names none; no sentence
        // says that the salary matters little to the applicant.
        QTest::newRow("3") << u"j"_qs << 3
                           << u"Meine Gehaltsvorstellung liegt bei 45.000 Euro. Das Gehalt ist natürlich wichtig, jedoch ist für mich erste Priorität, dass der Arbeitsplatz zu mir passt und dass ich dort Ihre Erwartungen erfüllen oder sogar übertreffen kann. Deshalb würde ich mich gerne mit Ihnen darüber austauschen."_qs;
        QTest::newRow("4") << u"j"_qs << 4
                           << u"Meine Gehaltsvorstellung liegt bei 45.000 Euro. Ich wünsche mir die Chance, Sie durch Leistung zu überzeugen, sodass das Gehalt nach der Einarbeitungszeit fair angepasst wird."_qs;
        QTest::newRow("5: none") << u"j"_qs << 5 << QString();
        QTest::newRow("unsolicited: none") << u"n"_qs << 0 << QString();
    }

    void salary()
    {
        QFETCH(QString, angebot);
        QFETCH(int, VG);
        Bewerbungsdaten r;
        r.StellenAngebot = angebot;
        r.Gehaltsvorstellung = u"j"_qs;
        r.Gehalt = u"45.000 Euro"_qs;
        r.VarianteGehalt = qint16(VG);
        QTEST(CircumstancesParagraphs::salary(r), "expected");
        r.Gehaltsvorstellung = u"n"_qs;
        QCOMPARE(CircumstancesParagraphs::salary(r), QString());
    }

    void reason_data()
    {
        QTest::addColumn<int>("grund");
        QTest::addColumn<int>("VGr");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1/0") << 1 << 0 << u"Der Grund für meine Bewerbung ist, dass ich einen neuen Wirkungskreis suche, in dem ich meine Kenntnisse und Fähigkeiten unter Beweis stellen kann."_qs;
        // "dass ich den ich bei Ihnen" of the library is mended.
        QTest::newRow("1/1") << 1 << 1 << u"Ich bewerbe mich bei Ihnen, da ich mir einen neuen Wirkungskreis wünsche. Ich bin überzeugt, dass ich ihn bei Ihnen finde, und würde mich mit voller Kraft für Ihr Haus einsetzen."_qs;
        // "Ich  bewerbe" and "den der meinen" of the library are mended.
        QTest::newRow("2/1") << 2 << 1 << u"Ich bewerbe mich bei Ihnen, da die von Ihnen angebotene Stelle für mich einen beruflichen Aufstieg darstellt, der meinen beruflichen Zielen entspricht und bei dem ich meine Fähigkeiten unter Beweis stellen kann."_qs;
        QTest::newRow("3/2") << 3 << 2 << u"Warum bewerbe ich mich? Nach meiner Umschulung suche ich eine geeignete Stelle, bei der ich die erworbenen Kenntnisse und Fähigkeiten unter Beweis stellen kann."_qs;
        // "suche in nun" of the library is mended.
        QTest::newRow("4/2") << 4 << 2 << u"Warum bewerbe ich mich bei Ihnen? Umzugsbedingt suche ich nun hier einen ansprechenden Wirkungskreis entsprechend Ihrem Angebot, bei dem ich meine Kenntnisse und Fähigkeiten unter Beweis stellen kann."_qs;
        // "aber das auf dieses" of the library is mended.
        QTest::newRow("5/2") << 5 << 2 << u"Der geplante Stellenwechsel hat zwar private Gründe, aber auf dieses interessante Stellenangebot hätte ich mich auch unter anderen Umständen beworben."_qs;
        QTest::newRow("6/0") << 6 << 0 << u"Wie Sie dem Lebenslauf entnehmen können, bewerbe ich mich hiermit um meinen ersten Arbeitsplatz."_qs;
        // "genutzt, indem ich diese ... genutzt habe" of the library says it twice; "aus
        // betriebsbedingten Gründen" and "längere Zeit" claim what "arbeitslos" does not say.
        QTest::newRow("7/0") << 7 << 0 << u"Da ich derzeit arbeitssuchend bin, suche ich nach einer zu meiner Qualifikation passenden Arbeit. Ihr Angebot würde meinem Berufsziel entsprechen."_qs;
        QTest::newRow("7/1") << 7 << 1 << u"Auch wenn ich momentan arbeitssuchend bin, habe ich die Zeit sinnvoll für meine berufliche Orientierung und Weiterbildung genutzt."_qs;
        QTest::newRow("7/2") << 7 << 2 << u"Dass ich zurzeit ohne Beschäftigung bin, liegt auch daran, dass ich eine für beide Seiten optimale Arbeitsstelle suche. Ihr Angebot würde meinem Berufsziel entsprechen."_qs;
        QTest::newRow("8: no reason") << 8 << 0 << QString();
        QTest::newRow("1/3: none") << 1 << 3 << QString();
        QTest::newRow("9: own wording, any variant") << 9 << 4 << u"Ich möchte zurück in meine Heimat."_qs;
    }

    void reason()
    {
        QFETCH(int, grund);
        QFETCH(int, VGr);
        Bewerbungsdaten r;
        r.Grund = qint16(grund);
        r.VarianteGrund = qint16(VGr);
        r.Begruendung = u"Ich möchte zurück in meine Heimat."_qs;
        QTEST(CircumstancesParagraphs::reason(r), "expected");
    }

    void startOfWork_data()
    {
        QTest::addColumn<QString>("language"); // DE, EN, pupil, internship
        QTest::addColumn<int>("VA");
        QTest::addColumn<QString>("jetzige");
        QTest::addColumn<QString>("frei");
        QTest::addColumn<QString>("frist");
        QTest::addColumn<QString>("expected");
        const QString de = u"DE"_qs;
        QTest::newRow("a 0") << de << 0 << u"n"_qs << u"j"_qs << QString() << u"Die Arbeit bei Ihnen könnte ich kurzfristig beginnen."_qs;
        QTest::newRow("b 0") << de << 0 << u"n"_qs << u"n"_qs << QString() << u"Die Arbeit bei Ihnen könnte ich zum 01.04.2027 aufnehmen."_qs;
        QTest::newRow("c 0") << de << 0 << u"j"_qs << QString() << QString()
                             << u"Ich bin in ungekündigter Stellung beschäftigt und könnte die Arbeit bei Ihnen nach Ablauf der Kündigungsfrist aufnehmen."_qs;
        // The library's two blanks before "aufnehmen" are one.
        QTest::newRow("d 0") << de << 0 << u"j"_qs << QString() << u"drei Monaten"_qs
                             << u"Da ich in ungekündigter Stellung beschäftigt bin, könnte ich die Arbeit bei Ihnen nach der Kündigungsfrist von drei Monaten aufnehmen."_qs;
        // "Es wär schön" of the library is mended.
        // The notice period typed in either case reads right in either place.
        QTest::newRow("d 0 typed for beträgt") << de << 0 << u"j"_qs << QString() << u"drei Monate"_qs
                             << u"Da ich in ungekündigter Stellung beschäftigt bin, könnte ich die Arbeit bei Ihnen nach der Kündigungsfrist von drei Monaten aufnehmen."_qs;
        QTest::newRow("d 1 typed for von") << de << 1 << u"j"_qs << QString() << u"drei Monaten"_qs
                             << u"Da ich in ungekündigter Stellung beschäftigt bin, kann ich die Arbeit bei Ihnen leider erst nach der Kündigungsfrist, die drei Monate beträgt, aufnehmen."_qs;
        QTest::newRow("d 3 one month") << de << 3 << u"j"_qs << QString() << u"ein Monat zum Monatsende"_qs
                             << u"Da ich in ungekündigter Stellung beschäftigt bin, stünde ich nach der Kündigungsfrist, die einen Monat zum Monatsende beträgt, zur Verfügung."_qs;
        QTest::newRow("d 5 one month") << de << 5 << u"j"_qs << QString() << u"einen Monat"_qs
                             << u"Da ich in ungekündigter Stellung beschäftigt bin, könnte ich die Arbeit nach der Kündigungsfrist von einem Monat beginnen."_qs;
        QTest::newRow("d 2 weeks") << de << 2 << u"j"_qs << QString() << u"6 Wochen zum Quartalsende"_qs
                             << u"Da ich in ungekündigter Stellung beschäftigt bin, wäre der Arbeitsbeginn nach der Kündigungsfrist von 6 Wochen zum Quartalsende möglich."_qs;
        // A notice period answered with the day it ends is read as that day.
        QTest::newRow("d 0, day the notice ends") << de << 0 << u"j"_qs << QString() << u"ab 1. April 2027"_qs
                             << u"Da ich in ungekündigter Stellung beschäftigt bin, könnte ich die Arbeit bei Ihnen nach Ablauf der Kündigungsfrist ab 1. April 2027 aufnehmen."_qs;
        QTest::newRow("d 1, calendar week") << de << 1 << u"j"_qs << QString() << u"KW 14"_qs
                             << u"Da ich in ungekündigter Stellung beschäftigt bin, kann ich die Arbeit bei Ihnen leider erst nach Ablauf der Kündigungsfrist ab der KW 14 aufnehmen."_qs;
        QTest::newRow("d 3, date") << de << 3 << u"j"_qs << QString() << u"31.03.2027"_qs
                             << u"Da ich in ungekündigter Stellung beschäftigt bin, stünde ich nach Ablauf der Kündigungsfrist zum 31.03.2027 zur Verfügung."_qs;
        QTest::newRow("b 1") << de << 1 << u"n"_qs << u"n"_qs << QString() << u"Es wäre schön, wenn ich die Arbeit bei Ihnen zum 01.04.2027 aufnehmen könnte."_qs;
        QTest::newRow("d 1") << de << 1 << u"j"_qs << QString() << u"drei Monate"_qs
                             << u"Da ich in ungekündigter Stellung beschäftigt bin, kann ich die Arbeit bei Ihnen leider erst nach der Kündigungsfrist, die drei Monate beträgt, aufnehmen."_qs;
        // "Arbeitaufnahme" of the library is mended.
        QTest::newRow("c 2") << de << 2 << u"j"_qs << QString() << QString()
                             << u"Ich bin in ungekündigter Stellung beschäftigt und würde die Arbeitsaufnahme direkt nach Ablauf der Kündigungsfrist sehr begrüßen."_qs;
        // The date is the applicant's, not one the employer named ("Zum genannten Arbeitsbeginn").
        QTest::newRow("b 3") << de << 3 << u"n"_qs << u"n"_qs << QString() << u"Zum 01.04.2027 stehe ich Ihnen gerne zur Verfügung."_qs;
        QTest::newRow("a 4") << de << 4 << u"n"_qs << QString() << QString()
                             << u"Ich kann es kaum erwarten, die Arbeit bei Ihnen zu beginnen. Ich stehe jederzeit zur Verfügung."_qs;
        QTest::newRow("d 4") << de << 4 << u"j"_qs << QString() << u"sechs Wochen"_qs
                             << u"Ich stünde nach der Kündigungsfrist von sechs Wochen zur Verfügung, da ich noch in einem festen Arbeitsverhältnis stehe."_qs;
        QTest::newRow("a 5") << de << 5 << u"n"_qs << QString() << QString()
                             << u"Sollte meine Bewerbung Gefallen finden, könnte ich die Arbeit bei Ihnen zu jedem gewünschten Termin beginnen."_qs;
        QTest::newRow("nothing answered") << de << 0 << QString() << QString() << QString() << QString();
        QTest::newRow("pupil a") << u"pupil"_qs << 0 << u"n"_qs << QString() << QString()
                                 << u"Die Ausbildung bei Ihnen könnte ich zum nächsten Termin beginnen."_qs;
        QTest::newRow("pupil c") << u"pupil"_qs << 3 << u"j"_qs << QString() << QString() << u"Die Ausbildung könnte ich nach Schuljahresende beginnen."_qs;
        QTest::newRow("internship b") << u"internship"_qs << 0 << u"n"_qs << u"n"_qs << QString()
                                      << u"Das Praktikum bei Ihnen könnte ich zum 01.04.2027 beginnen."_qs;
        QTest::newRow("internship d") << u"internship"_qs << 0 << u"j"_qs << QString() << u"01.08.2027"_qs
                                      << u"Das Praktikum könnte ich zum 01.08.2027 beginnen."_qs;
        QTest::newRow("English a") << u"EN"_qs << 4 << u"n"_qs << QString() << QString() << u"I could start work at short notice. "_qs;
        // The date as the CV's English dates are written, after its preposition.
        QTest::newRow("English b") << u"EN"_qs << 4 << u"n"_qs << u"n"_qs << QString() << u"I could start work on 1 April 2027. "_qs;
        QTest::newRow("English c") << u"EN"_qs << 0 << u"j"_qs << QString() << QString()
                                   << u"Since I am currently employed, I could start after the notice period. "_qs;
        QTest::newRow("English d") << u"EN"_qs << 0 << u"j"_qs << QString() << u"three months"_qs
                                   << u"Since I am currently employed, the earliest possible commencement date would be after a notice period of three months. "_qs;
        // A period typed in German is the program's to put into English; its full stop is no
        // sentence's end.
        QTest::newRow("English d, German period") << u"EN"_qs << 0 << u"j"_qs << QString() << u"vier Wochen zum Monatsende"_qs
                                                  << u"Since I am currently employed, the earliest possible commencement date would be after a notice period of four weeks to the end of the month. "_qs;
        QTest::newRow("English d, one month") << u"EN"_qs << 0 << u"j"_qs << QString() << u"einen Monat"_qs
                                              << u"Since I am currently employed, the earliest possible commencement date would be after a notice period of one month. "_qs;
        QTest::newRow("English d, calendar week") << u"EN"_qs << 0 << u"j"_qs << QString() << u"KW 14"_qs
                                                  << u"Since I am currently employed, I could start work once my notice period ends in the week of 5 April 2027. "_qs;
        // Words the letter cannot put into English are left out rather than left German.
        QTest::newRow("English d, other words") << u"EN"_qs << 0 << u"j"_qs << QString() << u"laut Tarifvertrag"_qs
                                                << u"Since I am currently employed, I could start after the notice period. "_qs;
        QTest::newRow("English d, in figures") << u"EN"_qs << 0 << u"j"_qs << QString() << u"3 Monate"_qs
                                               << u"Since I am currently employed, the earliest possible commencement date would be after a notice period of three months. "_qs;
    }

    // The start in the forms the wizard takes, in the sentences that trip over them.
    void startAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("VA");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at once 0") << u"sofort"_qs << 0 << u"Die Arbeit bei Ihnen könnte ich ab sofort aufnehmen."_qs;
        QTest::newRow("at once 2") << u"sofort"_qs << 2 << u"Einen sofortigen Arbeitsbeginn würde ich sehr begrüßen."_qs;
        QTest::newRow("arranged 2") << u"nach Vereinbarung"_qs << 2
                                    << u"Die Arbeit bei Ihnen würde ich gerne nach Vereinbarung aufnehmen."_qs;
        QTest::newRow("arranged 3") << u"nach Vereinbarung"_qs << 3
                                    << u"Ich stehe Ihnen nach Vereinbarung gerne zur Verfügung."_qs;
        QTest::newRow("at once 4") << u"sofort"_qs << 4 << u"Mein Eintritt in Ihr Unternehmen wäre ab sofort möglich."_qs;
        QTest::newRow("date 4") << u"01.04.2027"_qs << 4 << u"Mein Eintrittstermin in Ihr Unternehmen kann der 01.04.2027 sein."_qs;
        QTest::newRow("month 4") << u"März 2027"_qs << 4 << u"Mein Eintritt in Ihr Unternehmen wäre im März 2027 möglich."_qs;
        QTest::newRow("month 5") << u"März 2027"_qs << 5
                                 << u"Sollte meine Bewerbung Gefallen finden, könnte ich die Arbeit im März 2027 beginnen."_qs;
        QTest::newRow("season 0") << u"Sommer 2027"_qs << 0 << u"Die Arbeit bei Ihnen könnte ich im Sommer 2027 aufnehmen."_qs;
        QTest::newRow("season 2") << u"Sommer 2027"_qs << 2 << u"Einen Arbeitsbeginn im Sommer 2027 würde ich sehr begrüßen."_qs;
        QTest::newRow("beginning of a month 2") << u"Anfang März"_qs << 2
                                                << u"Die Arbeit bei Ihnen würde ich gerne Anfang März aufnehmen."_qs;
        QTest::newRow("from a month 1") << u"ab April"_qs << 1
                                        << u"Es wäre schön, wenn ich die Arbeit bei Ihnen ab April aufnehmen könnte."_qs;
    }

    void startAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, VA);
        Bewerbungsdaten r;
        r.VarianteArbeitsBeginn = qint16(VA);
        r.JetzigeStelle = u"n"_qs;
        r.Frei = u"n"_qs;
        r.Arbeitsbeginn = typed;
        QTEST(CircumstancesParagraphs::startOfWork(r, LetterGeneratorState(), DateForms([] { return QDate(2026, 12, 14); })),
              "expected");
    }

    // Every form the wizard takes, in every German variant, for pupils (whose "Frist" is the
    // start) and in English letters of adults and pupils, translation off: the start reads as a
    // German or English writer puts it, and an English letter holds no German word.
    void startInEveryForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("date") << u"01.08.2027"_qs << u"zum 01.08.2027"_qs << u"on 1 August 2027"_qs;
        QTest::newRow("day and month") << u"1. März 2027"_qs << u"zum 1. März 2027"_qs << u"on 1 March 2027"_qs;
        QTest::newRow("month and year") << u"März 2027"_qs << u"im März 2027"_qs << u"in March 2027"_qs;
        QTest::newRow("month in figures") << u"08/2027"_qs << u"ab August 2027"_qs << u"in August 2027"_qs;
        QTest::newRow("season") << u"Sommer 2027"_qs << u"im Sommer 2027"_qs << u"in summer 2027"_qs;
        QTest::newRow("at once") << u"sofort"_qs << u"ab sofort"_qs << u"immediately"_qs;
        QTest::newRow("arranged") << u"nach Vereinbarung"_qs << u"nach Vereinbarung"_qs << u"at a time to be agreed"_qs;
        QTest::newRow("beginning of a month") << u"Anfang März"_qs << u"Anfang März"_qs << u"at the beginning of March"_qs;
        QTest::newRow("span from now") << u"einen Monat"_qs << u"in einem Monat"_qs << u"in one month"_qs;
        // A calendar week; the applicant's own preposition before any form; a span after an
        // event: no "zum" before what is no date, and the English says the same.
        QTest::newRow("calendar week") << u"KW 14"_qs << u"ab der KW 14"_qs << u"in the week of 5 April 2027"_qs;
        QTest::newRow("calendar week and year") << u"KW 14/2027"_qs << u"ab der KW 14/2027"_qs << u"in the week of 5 April 2027"_qs;
        QTest::newRow("from a month") << u"ab März 2027"_qs << u"ab März 2027"_qs << u"from March 2027"_qs;
        QTest::newRow("from a season") << u"ab Sommer 2027"_qs << u"ab Sommer 2027"_qs << u"from summer 2027"_qs;
        QTest::newRow("from a day without year") << u"ab dem 1. März"_qs << u"ab dem 1. März"_qs << u"on 1 March"_qs;
        QTest::newRow("from a calendar week") << u"ab KW 14"_qs << u"ab KW 14"_qs << u"from the week of 5 April 2027"_qs;
        QTest::newRow("span after the offer") << u"3 Monate nach Zusage"_qs << u"3 Monate nach Ihrer Zusage"_qs
                                              << u"three months after receiving your offer"_qs;
    }

    void startInEveryForm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, german);
        QFETCH(QString, english);
        const DateForms forms([] { return QDate(2026, 12, 14); });
        // Words that no German start of work may be glued to.
        const QRegularExpression wrong(u"zum (?!\\d)|der (?!\\d|KW )\\p{L}|Arbeitsbeginn (sofort|nach|Anfang)"_qs);
        Bewerbungsdaten r;
        r.Arbeitsbeginn = typed;
        for (int VA = 0; VA <= 5; ++VA) {
            r.VarianteArbeitsBeginn = qint16(VA);
            r.JetzigeStelle = u"n"_qs;
            r.Frei = u"n"_qs;
            const QString text = CircumstancesParagraphs::startOfWork(r, LetterGeneratorState(), forms);
            const QString at = german.left(1).toUpper() + german.mid(1);
            // Available from a month or season on: "Ab März 2027 stehe ich Ihnen …".
            QVERIFY2(text.contains(german) || text.contains(at) || text.contains(u"Eintrittstermin in Ihr Unternehmen kann der " + typed)
                         || text.contains(u"Ab "_qs + typed + u" stehe ich"_qs)
                         || (typed == u"sofort" && text.contains(u"sofortigen Arbeitsbeginn")),
                     qPrintable(text));
            QVERIFY2(!wrong.match(text).hasMatch(), qPrintable(text));
        }
        for (const bool internship : {false, true}) {
            LetterGeneratorState s;
            s.SchuelerversionFlag = 1;
            s.PraktikumFlag = internship ? 1 : 0;
            r.JetzigeStelle = u"j"_qs;
            r.Frist = typed;
            const QString W = internship ? u"Das Praktikum"_qs : u"Die Ausbildung"_qs;
            QCOMPARE(CircumstancesParagraphs::startOfWork(r, s, forms), W + u" könnte ich " + german + u" beginnen.");
            r.JetzigeStelle = u"n"_qs;
            QCOMPARE(CircumstancesParagraphs::startOfWork(r, s, forms), W + u" bei Ihnen könnte ich " + german + u" beginnen.");
            s.AusgabeSprache = u"EN"_qs;
            const QString w = internship ? u"the internship"_qs : u"the apprenticeship"_qs;
            // One is available from a time, and starts at one.
            const QString could = english.startsWith(u"from "_qs) ? QString(u"I am available for " + w + u" " + english + u". ")
                                                                  : QString(u"I could start " + w + u" " + english + u". ");
            QCOMPARE(CircumstancesParagraphs::startOfWork(r, s, forms), could);
            r.JetzigeStelle = u"j"_qs;
            QCOMPARE(CircumstancesParagraphs::startOfWork(r, s, forms), could);
            r.Frist.clear();
        }
        LetterGeneratorState en;
        en.AusgabeSprache = u"EN"_qs;
        r.JetzigeStelle = u"n"_qs;
        for (const int VA : {0, 4}) {
            r.VarianteArbeitsBeginn = qint16(VA);
            QCOMPARE(CircumstancesParagraphs::startOfWork(r, en, forms),
                     english.startsWith(u"from "_qs) ? QString(u"I am available " + english + u". ")
                                                     : QString(u"I could start work " + english + u". "));
        }
    }

    void startOfWork()
    {
        QFETCH(QString, language);
        QFETCH(int, VA);
        QFETCH(QString, jetzige);
        QFETCH(QString, frei);
        QFETCH(QString, frist);
        Bewerbungsdaten r;
        r.VarianteArbeitsBeginn = qint16(VA);
        r.JetzigeStelle = jetzige;
        r.Frei = frei;
        r.Frist = frist;
        r.Arbeitsbeginn = u"01.04.2027"_qs;
        LetterGeneratorState s;
        s.AusgabeSprache = language == u"EN" ? u"EN"_qs : QString();
        s.SchuelerversionFlag = language == u"pupil" || language == u"internship" ? 1 : 0;
        s.PraktikumFlag = language == u"internship" ? 1 : 0;
        QTEST(CircumstancesParagraphs::startOfWork(r, s, DateForms([] { return QDate(2026, 12, 14); })), "expected");
    }

    // An English letter's start: a date as the CV writes its English dates, day or month first,
    // with its preposition; the applicant's other words translated into a sentence that fits them.
    void englishStart_data()
    {
        QTest::addColumn<bool>("american");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("date") << false << u"01.03.2027"_qs << u"I could start work on 1 March 2027. "_qs;
        QTest::newRow("date, American") << true << u"01.03.2027"_qs << u"I could start work on March 1, 2027. "_qs;
        QTest::newRow("month") << false << u"03.2027"_qs << u"I could start work in March 2027. "_qs;
        QTest::newRow("month, American, with a slash") << true << u"03/2027"_qs << u"I could start work in March 2027. "_qs;
        QTest::newRow("date with a month's name") << false << u"1. März 2027"_qs << u"I could start work on 1 March 2027. "_qs;
        QTest::newRow("date with a month's name, American") << true << u"1. März 2027"_qs << u"I could start work on March 1, 2027. "_qs;
        QTest::newRow("month's name") << false << u"März 2027"_qs << u"I could start work in March 2027. "_qs;
        QTest::newRow("date after \"ab\"") << false << u"ab 01.05.2027"_qs << u"I could start work on 1 May 2027. "_qs;
        QTest::newRow("day without year, American") << true << u"ab dem 1. März"_qs << u"I could start work on March 1. "_qs;
        QTest::newRow("at once") << false << u"sofort"_qs << u"I could start work immediately. "_qs;
        QTest::newRow("by arrangement") << false << u"nach Vereinbarung"_qs << u"I could start work at a time to be agreed. "_qs;
        QTest::newRow("other words") << false << u"nach dem Studium"_qs << u"My earliest possible start date is EN[nach dem Studium]. "_qs;
        QTest::newRow("next possible date") << false << u"zum nächstmöglichen Zeitpunkt"_qs
                                            << u"I could start work at the earliest possible date. "_qs;
        QTest::newRow("after the holidays") << false << u"nach den Sommerferien"_qs << u"I could start work after the summer holidays. "_qs;
        QTest::newRow("after giving notice") << false << u"3 Monate nach Kündigung"_qs
                                             << u"I could start work three months after giving notice. "_qs;
    }

    void englishStart()
    {
        QFETCH(bool, american);
        QFETCH(QString, typed);
        Bewerbungsdaten r;
        r.JetzigeStelle = u"n"_qs;
        r.Frei = u"n"_qs;
        r.Arbeitsbeginn = typed;
        LetterGeneratorState s;
        s.AusgabeSprache = u"EN"_qs;
        s.AmerikanischFlag = american ? -1 : 0;
        const auto translate = [](const QString &german) -> QString { return u"EN["_qs + german + u"]"_qs; };
        QTEST(CircumstancesParagraphs::startOfWork(r, s, DateForms([] { return QDate(2026, 12, 14); }), translate), "expected");
    }

    void confidentiality_data()
    {
        QTest::addColumn<int>("VSo");
        QTest::addColumn<QString>("jetzige");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << QString() << false << u" Meine Bewerbung bitte ich vertraulich zu behandeln."_qs;
        QTest::newRow("1") << 1 << QString() << false << u" Ich bitte um diskrete Behandlung meiner Bewerbung."_qs;
        QTest::newRow("2 employed") << 2 << u"j"_qs << false
                                    << u" Da ich mich in ungekündigter Stellung befinde, bitte ich um strikte Vertraulichkeit meiner Bewerbung."_qs;
        QTest::newRow("2 not employed") << 2 << u"n"_qs << false
                                        << u" Bitte haben Sie Verständnis, dass ich Sie um strikte Vertraulichkeit meiner Bewerbung bitten muss."_qs;
        // The start of work said it already: the letter says it once.
        QTest::newRow("2 employed, said before") << 2 << u"j said"_qs << false
                                                 << u" Bitte haben Sie Verständnis, dass ich Sie um strikte Vertraulichkeit meiner Bewerbung bitten muss."_qs;
        QTest::newRow("3: none") << 3 << u"n"_qs << false << QString();
        QTest::newRow("English") << 3 << u"n"_qs << true << u"I would be grateful if you could keep this application confidential. "_qs;
    }

    void confidentiality()
    {
        QFETCH(int, VSo);
        QFETCH(QString, jetzige);
        QFETCH(bool, english);
        Bewerbungsdaten r;
        r.Vertraulich = u"j"_qs;
        r.VarianteSonstiges = qint16(VSo);
        r.JetzigeStelle = jetzige.section(u' ', 0, 0);
        const bool said = jetzige.endsWith(u" said");
        LetterGeneratorState s;
        s.AusgabeSprache = english ? u"EN"_qs : QString();
        QTEST(CircumstancesParagraphs::confidentiality(r, s, said), "expected");
        r.Vertraulich = u"n"_qs;
        QCOMPARE(CircumstancesParagraphs::confidentiality(r, s, said), QString());
    }

    // In the letter: the licence alone after its paragraph mark; no travel in a short letter; the
    // start of work and the confidentiality in one paragraph; the poor suitability and the age
    // in paragraphs of their own; the salary only for a job offer.
    void inTheLetter()
    {
        Window w;
        Bewerbungsdaten &r = w.state.record;
        r.Fuehrerschein = u"j"_qs;
        r.Fuehrerscheinklasse = u"B"_qs;
        r.JetzigeStelle = u"n"_qs;
        r.Frei = u"j"_qs;
        r.Vertraulich = u"j"_qs;
        r.VarianteSonstiges = 2;
        r.Eignung = u"n"_qs;
        r.Alter = u"55"_qs;
        r.Gehaltsvorstellung = u"j"_qs;
        r.Gehalt = u"3.000 Euro"_qs;
        r.Grund = 6;
        QVERIFY(w.window.OK());
        QString text = w.finalText();
        QVERIFY2(text.contains(u"\\par \r\nDer Führerschein der Klasse B ist vorhanden.\r\n\\par \r\n"
                               u"\\par \r\nIch bin mir dessen bewusst, dass die angebotene Stelle viel Neuland für mich bringt; ich bin gerne bereit, mich einzuarbeiten und mir das notwendige Fachwissen anzueignen.\r\n\\par \r\n"
                               u"\\par \r\nMit meinen 55 Jahren kann ich auf einen umfangreichen Erfahrungsschatz zurückgreifen, ohne die Einsatzbereitschaft, Flexibilität oder den Elan vermissen zu lassen.\r\n\\par \r\n"
                               u"\\par \r\nMeine Gehaltsvorstellung liegt bei 3.000 Euro, jedoch würde ich mich gerne mit Ihnen persönlich darüber unterhalten.\r\n\\par \r\n"
                               u"\\par \r\nWie Sie dem Lebenslauf entnehmen können, bewerbe ich mich hiermit um meinen ersten Arbeitsplatz.\r\n\\par \r\n"
                               u"\\par \r\nDie Arbeit bei Ihnen könnte ich kurzfristig beginnen.\r\n"
                               u" Bitte haben Sie Verständnis, dass ich Sie um strikte Vertraulichkeit meiner Bewerbung bitten muss.\r\n\\par "_qs),
                 qPrintable(text.right(1200)));

        w.state.app.TextlaengeAnschreiben = 2;
        r.StellenAngebot = u"n"_qs;
        QVERIFY(w.window.OK());
        text = w.finalText();
        QVERIFY(!text.contains(u"Führerschein"_qs));
        QVERIFY(!text.contains(u"Gehalt"_qs));

        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        r.Vertraulich = u"n"_qs;
        QVERIFY(w.window.OK());
        text = w.finalText();
        QVERIFY(text.contains(u"\\par \r\nI could start work immediately. \r\n\\par "_qs));
        QVERIFY(!text.contains(u"confidential"_qs));
        QVERIFY(!text.contains(u"Lebenslauf"_qs));
    }
};

QTEST_GUILESS_MAIN(TestCircumstances)
#include "tst_circumstances.moc"
