/*
 * Feeds typed fields of work and regions to GermanNoun::withArticle and compares the phrase that
 * comes back with the one written beside it. Qt Test calls the slot ending in _data first to fill
 * a table, then runs the slot of the same name once for each row, so one wrong phrase fails its
 * own row and the rest still run. The phrases are in the nominative.
 */
#include "record/GermanNoun.h"

#include <QTest>

using namespace kd;

// Fields of work and regions as applicants type them, after "Mein Einsatzgebiet ist": a noun takes
// its article, a name of a country, state or town takes none, as a careful writer puts it.
class TestGermanNoun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withItsArticle_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const struct
        {
            // Neighbouring rows keep rules apart: "Buchhaltung und Controlling" gets two articles,
            // while "Lohn- und Gehaltsabrechnung" is one compound and gets one. "Süddeutscher
            // Raum" loses the -r of its adjective after "der", "Saarland" takes "das" although it
            // is a state, and the plural "Finanzen" stays bare.
            const char16_t *typed, *expected;
        } rows[] = {
            // Regions.
            {u"Rhein-Neckar-Raum", u"der Rhein-Neckar-Raum"},
            {u"Ruhrgebiet", u"das Ruhrgebiet"},
            {u"Rhein-Main-Gebiet", u"das Rhein-Main-Gebiet"},
            {u"Großraum München", u"der Großraum München"},
            {u"Landkreis Erding", u"der Landkreis Erding"},
            {u"Region Hannover", u"die Region Hannover"},
            {u"DACH-Region", u"die DACH-Region"},
            {u"Süddeutscher Raum", u"der Süddeutsche Raum"},
            {u"Saarland", u"das Saarland"},
            {u"Oberpfalz", u"die Oberpfalz"},
            {u"Schwarzwald", u"der Schwarzwald"},
            {u"Norddeutschland", u"Norddeutschland"},
            {u"Nord- und Ostdeutschland", u"Nord- und Ostdeutschland"},
            {u"Nordrhein-Westfalen", u"Nordrhein-Westfalen"},
            {u"Rheinland-Pfalz", u"Rheinland-Pfalz"},
            {u"Bayern", u"Bayern"},
            {u"Hamburg", u"Hamburg"},
            {u"Westeuropa", u"Westeuropa"},
            {u"Österreich", u"Österreich"},
            {u"bundesweit", u"bundesweit"},
            // Fields of work.
            {u"Finanzbuchhaltung", u"die Finanzbuchhaltung"},
            {u"Lohn- und Gehaltsabrechnung", u"die Lohn- und Gehaltsabrechnung"},
            {u"Vertrieb", u"der Vertrieb"},
            {u"Technischer Vertrieb", u"der Technische Vertrieb"},
            {u"Vertrieb im Außendienst", u"der Vertrieb im Außendienst"},
            {u"Controlling", u"das Controlling"},
            {u"Personalwesen", u"das Personalwesen"},
            {u"Key Account Management", u"das Key Account Management"},
            {u"IT-Support", u"der IT-Support"},
            {u"Kundenservice", u"der Kundenservice"},
            {u"Intensivpflege", u"die Intensivpflege"},
            {u"Buchhaltung und Controlling", u"die Buchhaltung und das Controlling"},
            {u"Lager", u"das Lager"},
            {u"Einkauf", u"der Einkauf"},
            {u"Finanzen", u"Finanzen"},
            // What has its article already.
            {u"die Logistik", u"die Logistik"},
        };
        // The typed text also names the row in the report, so a repeated phrase would be hard to
        // tell apart.
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QString::fromUtf16(row.typed))) << QString::fromUtf16(row.typed) << QString::fromUtf16(row.expected);
    }

    void withItsArticle()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(GermanNoun::withArticle(typed), expected);
    }
};

QTEST_MAIN(TestGermanNoun)
#include "tst_germannoun.moc"
