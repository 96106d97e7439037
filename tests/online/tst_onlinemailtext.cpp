/*
 * Checks the German text of an application mail: the article for a newspaper's name, the opening
 * sentence, the subject, the salutation and the full body. Table-driven tests fetch one row at a
 * time from their data slot, while the others set up a single input and sometimes change it step
 * by step. Tests that need a complete input begin with the same applicant and set only the fields
 * that matter to them. Results are compared as strings, so wording, spaces and line breaks all
 * count.
 */
#include "online/OnlineMailText.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// Returns a new object by value, so a test can change its copy without affecting another. The
// expected sentences and the full mail text repeat these values, such as "Koch" and "Anna Groß",
// so a change here must be made there too.
OnlineMailInput applicant()
{
    OnlineMailInput in;
    in.vorname = u"Anna"_s;
    in.name = u"Groß"_s;
    in.strasse = u"Lindenweg 3"_s;
    in.plz = u"12345"_s;
    in.ort = u"Musterstadt"_s;
    in.telefon = u"030 123"_s;
    in.mail = u"anna@example.org"_s;
    in.firma = u"Bäckerei Korn"_s;
    in.beruf = u"Koch"_s;
    return in;
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs a test with its table by name:
// subject_data feeds subject. Renaming one without the other leaves the test without its rows.
class TestOnlineMailText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The endings are compared exactly, in order, and a later match wins.
    void articleRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("article");
        QTest::newRow("Zeitung") << u"Stadtzeitung"_s << u"der"_s;
        QTest::newRow("Nachrichten") << u"Stadtnachrichten"_s << u"den"_s;
        QTest::newRow("Blatt") << u"Abendblatt"_s << u"dem"_s;
        QTest::newRow("Welt") << u"Karriere-Welt"_s << u"der"_s;
        // A capital Z or N at the end is enough for an article, so "FAZ" gives "der", while "Kiez"
        // below with its small z gives none.
        QTest::newRow("upper-case Z") << u"FAZ"_s << u"der"_s;
        QTest::newRow("upper-case N") << u"WAN"_s << u"den"_s;
        QTest::newRow("Kurier") << u"Lokalkurier"_s << u"dem"_s;
        QTest::newRow("lower-case z") << u"Kiez"_s << QString();
        // Case decides here too: "Karriere-Welt" gets "der", but "Jobwelt" gets no article.
        QTest::newRow("lower-case welt") << u"Jobwelt"_s << QString();
        QTest::newRow("no ending") << u"Stellenportal"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void articleRule()
    {
        // QFETCH finds a column by this variable's name and needs the same type as in addColumn; a
        // mismatch stops the test at run time, not at compile time.
        QFETCH(QString, name);
        QFETCH(QString, article);
        QCOMPARE(OnlineMailText::artikelFuer(name), article);
    }

    // The opening sentence by the stored names, the article, the date and the pupil mode.
    void openingSentence_data()
    {
        QTest::addColumn<QString>("zeitung");
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<QString>("artikel");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<int>("mode"); // 0 adult, 1 pupil, 2 pupil with internship
        QTest::addColumn<QString>("sentence");
        // The article "dem" merges with "in" to "im", while "der" in the next row stays "in der".
        // The date adds "vom 3.5."; without one that part is dropped entirely.
        QTest::newRow("newspaper with dem and date")
            << u"Abendblatt"_s << QString() << u"dem"_s << u"3.5."_s << 0
            << u"mit Interesse habe ich Ihre Anzeige im Abendblatt vom 3.5. gelesen. Für die dort ausgeschriebene Stelle "
               u"als Koch möchte ich mich bewerben."_s;
        QTest::newRow("newspaper without date")
            << u"Stadtzeitung"_s << QString() << u"der"_s << QString() << 0
            << u"mit Interesse habe ich Ihre Anzeige in der Stadtzeitung gelesen. Für die dort ausgeschriebene Stelle als "
               u"Koch möchte ich mich bewerben."_s;
        QTest::newRow("pupil newspaper")
            << u"Stadtzeitung"_s << QString() << u"der"_s << QString() << 1
            << u"mit Interesse habe ich Ihre Anzeige in der Stadtzeitung gelesen. Für die dort angebotene "
               u"Ausbildungsstelle als 'Koch' möchte ich mich bewerben."_s;
        QTest::newRow("internship newspaper")
            << u"Stadtzeitung"_s << QString() << u"der"_s << QString() << 2
            << u"mit Interesse habe ich Ihre Anzeige in der Stadtzeitung gelesen. Für die dort angebotene "
               u"Praktikantenstelle möchte ich mich bewerben."_s;
        // Both names are filled, yet only the source appears in the sentence. The article and the
        // date are then applied to the source: "der Agentur für Arbeit vom 1.2.".
        QTest::newRow("source wins over newspaper")
            << u"Stadtzeitung"_s << u"Agentur für Arbeit"_s << u"der"_s << u"1.2."_s << 0
            << u"wie ich der Agentur für Arbeit vom 1.2. entnehmen konnte, suchen Sie einen Koch. Hierfür möchte ich "
               u"mich bewerben."_s;
        QTest::newRow("pupil source")
            << QString() << u"Agentur für Arbeit"_s << u"der"_s << QString() << 1
            << u"wie ich der Agentur für Arbeit entnehmen konnte, bieten Sie eine Ausbildungsstelle als 'Koch' an. "
               u"Hierfür möchte ich mich bewerben."_s;
        // Even with a job offer set, no newspaper and no source leads to the general fallback
        // sentence.
        QTest::newRow("nothing") << QString() << QString() << QString() << QString() << 0
                                 << u"Ich möchte mich bei Ihnen bewerben."_s;
    }
    void openingSentence()
    {
        QFETCH(QString, zeitung);
        QFETCH(QString, quelle);
        QFETCH(QString, artikel);
        QFETCH(QString, datum);
        QFETCH(int, mode);
        QFETCH(QString, sentence);
        OnlineMailInput in = applicant();
        in.stellenAngebot = u"j"_s;
        in.zeitung = zeitung;
        in.quelle = quelle;
        in.artikel = artikel;
        in.anzeigendatum = datum;
        // Mode 1 sets only the pupil flag and mode 2 sets both, so an internship is tested here
        // only together with pupil mode.
        in.pupil = mode >= 1;
        in.internship = mode == 2;
        QCOMPARE(OnlineMailText::eroeffnung(in), sentence);
    }

    // Without job offer the chosen sentence stands; with none chosen a sentence typed earlier
    // stays, and the fallback comes only while no text was kept.
    void unsolicitedSentence()
    {
        OnlineMailInput in = applicant();
        in.stellenAngebot = u"n"_s;
        in.einleitung = 2;
        in.einleitungssatz2 = u"Zweiter Satz."_s;
        QCOMPARE(OnlineMailText::eroeffnung(in), u"Zweiter Satz."_s);
        // With 0 no prepared sentence is chosen, so the filled einleitungssatz2 is ignored and the
        // newspaper sentence is used, although stellenAngebot is still "n".
        in.einleitung = 0;
        in.zeitung = u"Abendblatt"_s;
        in.artikel = u"dem"_s;
        QVERIFY(OnlineMailText::eroeffnung(in).startsWith(u"mit Interesse habe ich Ihre Anzeige im Abendblatt"_s));
        in.zeitung.clear();
        // The newspaper is gone and a text was kept, so the result is empty instead of the
        // fallback; the leftover article has no effect.
        in.keptMailtext = u"alt"_s;
        QCOMPARE(OnlineMailText::eroeffnung(in), QString());
    }

    // The subject follows the data while no subject was kept; a kept subject other than
    // "Bewerbung" stays.
    void subject_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("subject");
        QTest::newRow("first opening") << QString() << QString() << 0 << u"Bewerbung als Koch"_s;
        // The current subject alone does not protect itself: with nothing kept it is rebuilt from
        // the job. The next row has the same current subject but also a kept one, and stays.
        QTest::newRow("changed in this opening") << u"Meine Bewerbung"_s << QString() << 0 << u"Bewerbung als Koch"_s;
        QTest::newRow("kept and changed") << u"Meine Bewerbung"_s << u"Meine Bewerbung"_s << 0 << u"Meine Bewerbung"_s;
        QTest::newRow("kept plain") << u"Bewerbung"_s << u"Bewerbung"_s << 0 << u"Bewerbung als Koch"_s;
        QTest::newRow("pupil") << QString() << QString() << 1 << u"Bewerbung um eine Ausbildungsstelle"_s;
        QTest::newRow("internship") << QString() << QString() << 2 << u"Bewerbung um eine Praktikantenstelle"_s;
    }
    void subject()
    {
        QFETCH(QString, current);
        QFETCH(QString, kept);
        QFETCH(int, mode);
        QFETCH(QString, subject);
        // The job is "Koch" in each row, but the pupil and internship subjects do not mention it.
        QCOMPARE(OnlineMailText::betreff(current, kept, u"Koch"_s, mode >= 1, mode == 2), subject);
    }

    // The whole text: optional lines only where the window asks for them, the salutation by the
    // contact, no line break at the end.
    void wholeText()
    {
        OnlineMailInput in = applicant();
        // An empty phone number does not remove its line: the expected text still has "Tel.: "
        // with its trailing space.
        in.telefon.clear();
        in.abteilung = u"Personal"_s;
        in.ansprechpartner = u"Meier"_s;
        in.geschlecht = u"Frau"_s;
        in.firmaOrt = u"54321 Backstadt"_s;
        in.stellenAngebot = u"n"_s;
        in.einleitung = 1;
        in.einleitungssatz1 = u"hiermit bewerbe ich mich als Koch. "_s;
        // Lines end in CRLF. The department stands between company and contact, and the space that
        // ends the opening sentence is kept before its line break.
        const QString expected = u"Anna Groß\r\nLindenweg 3\r\n12345 Musterstadt\r\nTel.: \r\nanna@example.org\r\n\r\n\r\n"
                                 u"Bäckerei Korn\r\nPersonal\r\nFrau Meier\r\n54321 Backstadt\r\n\r\n\r\n"
                                 u"Sehr geehrte Frau Meier,\r\n\r\nhiermit bewerbe ich mich als Koch. \r\n\r\n"
                                 u"Die kompletten Bewerbungsunterlagen bitte ich der Anlage zu dieser Mail zu entnehmen.\r\n\r\n"
                                 u"Über eine Eingangsbestätigung meiner Bewerbung würde ich mich freuen. Vielen Dank!\r\n\r\n"
                                 u"Mit freundlichen Grüßen\r\nAnna Groß"_s;
        QCOMPARE(OnlineMailText::mailText(in), expected);
        // Clearing the name is enough for the neutral salutation, even though geschlecht still
        // says "Frau".
        in.ansprechpartner.clear();
        QCOMPARE(OnlineMailText::anrede(in), u"Sehr geehrte Damen und Herren,"_s);
    }

    void preparedSentences()
    {
        QCOMPARE(OnlineMailText::einleitungssatz1(u"Koch"_s, false), u"hiermit bewerbe ich mich als Koch. "_s);
        QCOMPARE(OnlineMailText::einleitungssatz1(u"Koch"_s, true),
                 u"hiermit bewerbe ich mich um eine Ausbildungsstelle als Koch. "_s);
        QVERIFY(OnlineMailText::einleitungssatz2(1, false, u"Koch"_s).startsWith(u"Sie sind eine bekannte Firma"_s));
        QVERIFY(OnlineMailText::einleitungssatz2(3, false, u"Koch"_s).endsWith(u"eine geeignete Position frei ist."_s));
        // Number 7 has no sentence for an adult and gives an empty string, but the same number in
        // pupil mode does give one, as the next line checks.
        QCOMPARE(OnlineMailText::einleitungssatz2(7, false, u"Koch"_s), QString());
        QVERIFY(OnlineMailText::einleitungssatz2(7, true, u"Koch"_s).endsWith(u"als Koch bewerben."_s));
    }
};

// Builds a main with a QCoreApplication only, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestOnlineMailText)
#include "tst_onlinemailtext.moc"
