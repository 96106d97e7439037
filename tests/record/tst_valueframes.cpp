#include "record/ValueFrames.h"

#include <QTest>

using namespace kd;

namespace {

struct Row
{
    const char16_t *typed;
    const char16_t *expected;
};

template<std::size_t N>
void addRows(const Row (&rows)[N])
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    for (const Row &row : rows)
        QTest::addRow("%s", qPrintable(QString::fromUtf16(row.typed))) << QString::fromUtf16(row.typed)
                                                                       << QString::fromUtf16(row.expected);
}

} // namespace

// Values as applicants type them, in the frames the documents put them in, as a careful German
// writer declines them.
class TestValueFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void employer_data()
    {
        static const Row rows[] = {
            {u"Evangelisches Krankenhaus Bethel", u"im Evangelischen Krankenhaus Bethel"},
            {u"Evangelisches Krankenhaus Am Teutoburger Wald", u"im Evangelischen Krankenhaus Am Teutoburger Wald"},
            {u"Pflegedienst Sonnenschein", u"beim Pflegedienst Sonnenschein"},
            {u"Landratsamt Würzburg", u"beim Landratsamt Würzburg"},
            {u"Kreis Gütersloh, Gesundheitsamt", u"beim Kreis Gütersloh, Gesundheitsamt"},
            {u"Stadtwerke Kassel", u"bei den Stadtwerken Kassel"},
            {u"Grundschule am Park", u"an der Grundschule am Park"},
            {u"Bäckerei Schmidt", u"in der Bäckerei Schmidt"},
            {u"Autohaus Meier", u"im Autohaus Meier"},
            {u"Kanzlei Dr. Weber", u"in der Kanzlei Dr. Weber"},
            {u"Deutsches Rotes Kreuz", u"beim Deutschen Roten Kreuz"},
            {u"Deutsche Bahn", u"bei der Deutschen Bahn"},
            {u"Stadtverwaltung Mannheim", u"bei der Stadtverwaltung Mannheim"},
            {u"Sparkasse Neumarkt", u"bei der Sparkasse Neumarkt"},
            {u"Helios Klinikum Berlin-Buch", u"im Helios Klinikum Berlin-Buch"},
            {u"Nordwerk GmbH", u"bei der Nordwerk GmbH"},
            {u"Vereinigte Wohnstätten GmbH", u"bei der Vereinigten Wohnstätten GmbH"},
            {u"Müller GmbH & Co. KG", u"bei der Müller GmbH & Co. KG"},
            {u"TSV Gütersloh e. V.", u"beim TSV Gütersloh e. V."},
            {u"Der Paritätische", u"beim Paritätischen"},
            {u"Die Tafel Bielefeld", u"bei der Tafel Bielefeld"},
            {u"Sonnenschein", u"bei der Firma Sonnenschein"},
            {u"Merck Darmstadt", u"bei der Firma Merck Darmstadt"},
            {u"IKEA", u"bei IKEA"},
        };
        addRows(rows);
    }
    void employer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(ValueFrames::atEmployer(typed), expected);
    }

    void advertSource_data()
    {
        static const Row rows[] = {
            {u"Agentur für Arbeit", u"bei der Agentur für Arbeit"},
            {u"Jobcenter Kreis Gütersloh", u"beim Jobcenter Kreis Gütersloh"},
            {u"Schwarzes Brett der Hochschule", u"am Schwarzen Brett der Hochschule"},
            {u"StepStone", u"auf StepStone"},
            {u"meinestadt.de", u"auf meinestadt.de"},
            {u"Jobbörse der Arbeitsagentur", u"in der Jobbörse der Arbeitsagentur"},
            // Printed sources take "in" with the newspaper's own grammar.
            {u"Süddeutsche Zeitung", u""},
            {u"Rheinische Post", u""},
            {u"Hamburger Abendblatt", u""},
            {u"Die Welt", u""},
        };
        addRows(rows);
    }
    void advertSource()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(ValueFrames::advertPlace(typed), expected);
    }

    void knowledge_data()
    {
        static const Row rows[] = {
            {u"Scannersysteme", u"in Scannersystemen"},
            {u"moderne CRM-Systeme", u"in modernen CRM-Systemen"},
            {u"die digitale Pflegedokumentation", u"in der digitalen Pflegedokumentation"},
            {u"Umgang mit Patienten", u"im Umgang mit Patienten"},
            {u"Buchhaltung", u"in der Buchhaltung"},
            {u"SAP", u"in SAP"},
            {u"MS Office", u"in MS Office"},
            {u"Wartung", u"in der Wartung"},
        };
        addRows(rows);
    }
    void knowledge()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(ValueFrames::knowledgeIn(typed), expected);
    }

    void tasks_data()
    {
        static const Row rows[] = {
            {u"Leitung der Buchhaltung", u"die Leitung der Buchhaltung"},
            {u"Beratung, Verkauf und Reklamationen", u"die Beratung, den Verkauf und die Reklamationen"},
            {u"die Pflege der Bewohner", u"die Pflege der Bewohner"},
            {u"Technischer Support", u"den Technischen Support"},
            {u"Kunden beraten", u""},
            {u"Kassieren", u""},
        };
        addRows(rows);
    }
    void tasks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(ValueFrames::tasksObject(typed), expected);
    }

    void studySubject_data()
    {
        static const Row rows[] = {
            {u"Maschinenbau", u"des Maschinenbaus"},
            {u"Soziale Arbeit", u"der Sozialen Arbeit"},
            {u"Betriebswirtschaftslehre", u"der Betriebswirtschaftslehre"},
            {u"Wirtschaftsingenieurwesen", u"des Wirtschaftsingenieurwesens"},
            {u"Angewandte Informatik", u"der Angewandten Informatik"},
            {u"Lehramt", u"des Lehramts"},
            {u"BWL", u"der BWL"},
            {u"Jura", u""},
        };
        addRows(rows);
    }
    void studySubject()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(ValueFrames::studyGenitive(typed), expected);
    }

    // A course that qualifies for a role, told by its head noun whatever the role, in either
    // gender; a course named by its topic, or a title of both genders, has no role.
    void courseQualification_data()
    {
        static const Row rows[] = {
            {u"Brandschutzbeauftragter", u"zum Brandschutzbeauftragten"},
            {u"Brandschutzbeauftragte", u"zur Brandschutzbeauftragten"},
            {u"Abfallbeauftragter (IHK)", u"zum Abfallbeauftragten (IHK)"},
            {u"Alltagsbegleiterin", u"zur Alltagsbegleiterin"},
            {u"Pflegefachkraft für Intensivpflege", u"zur Pflegefachkraft für Intensivpflege"},
            {u"Führungskraft", u"zur Führungskraft"},
            {u"Energieberater (HWK)", u"zum Energieberater (HWK)"},
            {u"Ernährungsberaterin", u"zur Ernährungsberaterin"},
            {u"Geprüfte Personalfachkauffrau", u"zur Geprüften Personalfachkauffrau"},
            {u"Geprüfter Wirtschaftsfachwirt (IHK)", u"zum Geprüften Wirtschaftsfachwirt (IHK)"},
            {u"Fachwirtin für Versicherungen", u"zur Fachwirtin für Versicherungen"},
            {u"Finanzbuchhalterin", u"zur Finanzbuchhalterin"},
            {u"Industriemeister Metall", u"zum Industriemeister Metall"},
            {u"Staatlich geprüfte Technikerin Elektrotechnik", u"zur Staatlich geprüften Technikerin Elektrotechnik"},
            {u"Wirtschaftsmediatorin", u"zur Wirtschaftsmediatorin"},
            {u"Stationsleiterin", u"zur Stationsleiterin"},
            {u"Hospizbegleiter", u"zum Hospizbegleiter"},
            {u"Fachexpertin Schmerz", u"zur Fachexpertin Schmerz"},
            {u"Zertifizierter Projektmanager", u"zum Zertifizierten Projektmanager"},
            {u"Heilpädagoge", u"zum Heilpädagogen"},
            {u"Fachangestellte für Bäderbetriebe", u"zur Fachangestellten für Bäderbetriebe"},
            {u"Fortbildung zur Praxisanleiterin", u"zur Praxisanleiterin"},
            {u"Lehrgang zum Ausbilder", u"zum Ausbilder"},
            // Topics and titles of both genders.
            {u"Word für Einsteiger", u""},
            {u"Grundlagen der Buchhaltung", u""},
            {u"Gesprächsführung", u""},
            {u"Pflegedokumentation nach SIS", u""},
            {u"Führerschein Klasse C", u""},
            {u"Excel-Kurs", u""},
            {u"Betreuungsassistent/in", u""},
            {u"Pflegeberater*in", u""},
        };
        addRows(rows);
    }
    void courseQualification()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(ValueFrames::courseQualification(typed), expected);
    }

    // A course whose title names its kind, by the kind's gender.
    void courseOfItsKind_data()
    {
        static const Row rows[] = {
            {u"Yoga-Kurs", u"einen Yoga-Kurs"},
            {u"Staplerlehrgang", u"einen Staplerlehrgang"},
            {u"Brandschutzunterweisung", u"eine Brandschutzunterweisung"},
            {u"Datenschutzschulung nach DSGVO", u"eine Datenschutzschulung nach DSGVO"},
            {u"Resilienztraining", u"ein Resilienztraining"},
            {u"Führungsseminar (3 Tage)", u"ein Führungsseminar (3 Tage)"},
            {u"Canva Workshop", u"einen Canva Workshop"},
            {u"Gesprächsführung", u""},
            {u"Kurse in Excel", u""},
        };
        addRows(rows);
    }
    void courseOfItsKind()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(ValueFrames::courseOfItsKind(typed), expected);
    }
};

QTEST_MAIN(TestValueFrames)
#include "tst_valueframes.moc"
