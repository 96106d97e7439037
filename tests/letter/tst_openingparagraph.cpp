/*
 * Checks the sentences that open a job application, in German and English, and the choice between
 * "a" and "an". Most tests fill a Bewerbungsdaten record and a LetterGeneratorState, pass both to
 * OpeningParagraph::text with a DateForms whose today is fixed, and compare the whole result, so
 * blanks and full stops count. The tables of phrases run through the helper text(); the tests of
 * rule order and of dates fill the record themselves because they need fields that the helper sets
 * on its own. Where many combinations share one rule, a test looks for fragments instead of whole
 * sentences.
 */
#include "letter/LetterGeneratorState.h"
#include "letter/LetterRun.h"
#include "letter/LetterWizardTexts.h"
#include "letter/OpeningParagraph.h"
#include "record/DateForms.h"

#include <QRegularExpression>
#include <QTest>

using namespace kd;

namespace {

// The source as it reads after "in ": article, name and date in one piece. It agrees with the name
// "Rundschau" and the default date in text(), and with the article "der" in the rows, so a change
// to one of them must be made in the others. Rows with "dem" or with no article write the place
// out instead.
const QString kR = u"der Rundschau vom 12.03.2010"_qs;
// Goes into QuelleInternet and comes back in the internet sentences after "auf", as in "in der
// Stellenbörse auf jobs.example". The home page's sentences do not show it.
const QString kQ = u"jobs.example"_qs;

} // namespace

// The opening paragraph's phrase tables. Every expected sentence is written out from the tables
// of phrases, with their spelling mended (see the comments at the rows concerned).
class TestOpeningParagraph : public QObject
{
    Q_OBJECT

private:
    // Builds the record and the state for one row and returns the German or English opening. The
    // argument kind does two jobs: it is stored in BerufsArt, and from 5 upwards it also sets the
    // pupil's flags. The article is the newspaper's, not the job title's; the title's own "einen"
    // or "eine" has to come out of beruf.
    static QString text(int kind, int variant, const QString &source, int hp, const QString &beruf,
                        const QString &artikel, int sector, const QString &date = u"12.03.2010"_qs,
                        const QString &language = u"DE"_qs)
    {
        Bewerbungsdaten r;
        r.BerufsArt = qint16(kind);
        r.BerufsSegment = qint16(sector);
        r.VarianteStellenangebot = qint16(variant);
        // Fixed to "j", an application that answers an advert. The case "n", an unsolicited one,
        // is built in ruleOrder() instead.
        r.StellenAngebot = u"j"_qs;
        r.StellenAngebotZ = source;
        r.HomePageOptionFlag = qint16(hp);
        r.Beruf = beruf;
        r.Artikel = artikel;
        r.Anzeigendatum = date;
        r.QuelleInternet = kQ;
        // The name is stored in the field that belongs to the source: Zeitung for "j", Quelle for
        // "n". For "i" both stay empty, so an internet sentence cannot draw on a paper's name
        // here.
        if (source == u"j")
            r.Zeitung = u"Rundschau"_qs;
        if (source == u"n")
            r.Quelle = u"Rundschau"_qs;
        LetterGeneratorState s;
        // Kind 5 gives the flags 1 and 0, an apprenticeship; kind 6 gives 1 and 1, an internship;
        // kinds 0 to 3 leave both at 0.
        s.SchuelerversionFlag = kind >= 5 ? 1 : 0;
        s.PraktikumFlag = kind == 6 ? 1 : 0;
        // German is the empty language, not "DE". British and American letters share "EN" and
        // differ in AmerikanischFlag, which is -1 for "US" and 0 otherwise.
        s.AusgabeSprache = language == u"DE" ? QString() : u"EN"_qs;
        s.AmerikanischFlag = language == u"US" ? -1 : 0;
        // The current day is handed in as a function, here with a fixed date, so that the result
        // does not depend on the day the test is run.
        return OpeningParagraph::text(r, s, DateForms([] { return QDate(2026, 12, 14); }));
    }

    // The columns shared by the three tables of phrases. Their order and types must match the
    // values streamed in each row lambda, because Qt Test assigns the values by position and
    // checks their types against the columns. A test may fetch fewer columns than there are, where
    // its lambda sets the rest to a constant.
    static void columns()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("source"); // j newspaper, n other source, i internet
        // For internet sources: 0 is the employer's home page, 1 a job exchange, 2 another web
        // site. The rows for newspapers and other sources leave it at 0.
        QTest::addColumn<int>("hp");
        QTest::addColumn<QString>("beruf");
        QTest::addColumn<QString>("artikel");
        // Picks the reason given in a pupil's sentence, 0 to 5; the adults' rows leave it at 0.
        QTest::addColumn<int>("sector");
        QTest::addColumn<QString>("expected");
    }

private Q_SLOTS:
    void newspaperAndOtherSource_data()
    {
        columns();
        const QString m = u"Bürokaufmann"_qs;
        const QString f = u"Bürokauffrau"_qs;
        const QString d = u"der"_qs;
        // Fixes the home page option and the sector at 0, since neither applies to an adult's
        // newspaper or other source. The names of the rows read kind/variant, so "3/1" is kind 3
        // with variant 1.
        auto row = [](const char *name, int kind, int variant, const QString &source, const QString &beruf,
                      const QString &artikel, const QString &expected) {
            QTest::newRow(name) << kind << variant << source << 0 << beruf << artikel << 0 << expected;
        };
        // The blank at the end belongs to the expected text and is compared like any other
        // character.
        row("0/0", 0, 0, u"j"_qs, m, d, u"mit Interesse habe ich Ihre Annonce in "_qs + kR + u" gelesen. Für die dort ausgeschriebene Stelle als Bürokaufmann möchte ich mich bewerben. "_qs);
        // Kind 2 is expected to use the phrases of kind 0; this row and the later "dem 2/0" check
        // that with variant 0.
        row("2/0 same as 0", 2, 0, u"j"_qs, m, d, u"mit Interesse habe ich Ihre Annonce in "_qs + kR + u" gelesen. Für die dort ausgeschriebene Stelle als Bürokaufmann möchte ich mich bewerben. "_qs);
        row("0/1", 0, 1, u"j"_qs, m, d, u"Ihrer Annonce in "_qs + kR + u" konnte ich entnehmen, dass Sie einen Bürokaufmann suchen. Diese Stelle interessiert mich sehr. "_qs);
        // The same phrase as the row before, but the title turns "einen" into "eine". The article
        // "der" passed here is still that of the Rundschau and has no say in this.
        row("0/1 feminine", 0, 1, u"j"_qs, f, d, u"Ihrer Annonce in "_qs + kR + u" konnte ich entnehmen, dass Sie eine Bürokauffrau suchen. Diese Stelle interessiert mich sehr. "_qs);
        // The gender must be found whatever the case of the letters, while the title itself is
        // printed as typed, in capitals.
        row("0/1 capitals: the head noun decides", 0, 1, u"j"_qs, u"BÜROKAUFFRAU"_qs, d, u"Ihrer Annonce in "_qs + kR + u" konnte ich entnehmen, dass Sie eine BÜROKAUFFRAU suchen. Diese Stelle interessiert mich sehr. "_qs);
        row("0/2", 0, 2, u"j"_qs, m, d, u"die interessante Zeitungsanzeige in "_qs + kR + u" hat meinen Wunsch nach einer Anstellung als Bürokaufmann bei Ihnen geweckt. Ich möchte mich daher bei Ihnen vorstellen. "_qs);
        // "Stellenanzeigeanzeige" mended to "Stellenanzeige" in all other-source rows.
        row("0/2 other source", 0, 2, u"n"_qs, m, d, u"die interessante Stellenanzeige in "_qs + kR + u" hat meinen Wunsch nach einer Anstellung als Bürokaufmann bei Ihnen geweckt. Ich möchte mich daher bei Ihnen vorstellen. "_qs);
        row("0/3", 0, 3, u"j"_qs, m, d, u"mit Interesse habe ich Ihre Annonce in "_qs + kR + u" gelesen. Sie suchen einen Bürokaufmann! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. "_qs);
        // A feminine title that ends neither in "-in" nor in "-frau", so those two endings are not
        // enough to tell the gender.
        row("0/3 feminine", 0, 3, u"j"_qs, u"Friseuse"_qs, d, u"mit Interesse habe ich Ihre Annonce in "_qs + kR + u" gelesen. Sie suchen eine Friseuse! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. "_qs);
        row("0/4", 0, 4, u"j"_qs, m, d, u"mit Interesse habe ich Ihre Annonce in "_qs + kR + u" gelesen. Da Ihre Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen als Bürokaufmann bewerben zu dürfen. "_qs);
        // Variant 5 speaks of "diese Stelle" and leaves the job title out, so no article has to be
        // found for it.
        row("0/5", 0, 5, u"j"_qs, m, d, u"über die von Ihnen veröffentlichte Stellenanzeige in "_qs + kR + u" habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil weitgehend abgedeckt. Deshalb möchte ich mich um diese Stelle bewerben. "_qs);
        // Kind 1 has phrases of its own: here "die Anzeige" and "die Stelle" stand where kind 0
        // has "Ihre Annonce" and "die dort ausgeschriebene Stelle".
        row("1/0", 1, 0, u"j"_qs, m, d, u"mit Interesse habe ich die Anzeige in "_qs + kR + u" gelesen. Für die Stelle als Bürokaufmann möchte ich mich bewerben. "_qs);
        row("1/1", 1, 1, u"j"_qs, m, d, u"In Ihrer Zeitungsanzeige in "_qs + kR + u" habe ich gelesen, dass Sie einen Bürokaufmann suchen. Diese Stelle interessiert mich. "_qs);
        // With source "n" the name comes from Quelle instead of Zeitung, and "Zeitungsanzeige"
        // becomes "Stellenanzeige"; place and date read as they do for a paper. The title checks
        // the ending "-in" at the same time.
        row("1/1 feminine, other source", 1, 1, u"n"_qs, u"Lageristin"_qs, d, u"In Ihrer Stellenanzeige in "_qs + kR + u" habe ich gelesen, dass Sie eine Lageristin suchen. Diese Stelle interessiert mich. "_qs);
        row("1/2", 1, 2, u"j"_qs, m, d, u"die Zeitungsanzeige in "_qs + kR + u" hat mein Interesse geweckt. Deshalb möchte ich mich bei Ihnen vorstellen. "_qs);
        row("1/2 other source", 1, 2, u"n"_qs, m, d, u"die Stellenanzeige in "_qs + kR + u" hat mein Interesse geweckt. Deshalb möchte ich mich bei Ihnen vorstellen. "_qs);
        // "in Ihre Zeitungsanzeige" mended to "in Ihrer".
        row("1/3", 1, 3, u"j"_qs, m, d, u"mit Interesse habe ich in Ihrer Zeitungsanzeige in "_qs + kR + u" gelesen, dass Sie einen Bürokaufmann suchen. Deshalb bewerbe ich mich hiermit. "_qs);
        row("1/3 feminine, other source", 1, 3, u"n"_qs, f, d, u"mit Interesse habe ich in Ihrer Stellenanzeige in "_qs + kR + u" gelesen, dass Sie eine Bürokauffrau suchen. Deshalb bewerbe ich mich hiermit. "_qs);
        row("1/4", 1, 4, u"j"_qs, m, d, u"mit Interesse habe ich Ihre Zeitungsanzeige in "_qs + kR + u" gelesen. Da Ihre Anforderungen gut zu mir passen, bewerbe ich mich bei Ihnen als Bürokaufmann. "_qs);
        row("1/4 other source", 1, 4, u"n"_qs, m, d, u"mit Interesse habe ich Ihre Stellenanzeige in "_qs + kR + u" gelesen. Da Ihre Anforderungen gut zu mir passen, bewerbe ich mich bei Ihnen als Bürokaufmann. "_qs);
        row("1/5", 1, 5, u"j"_qs, m, d, u"über die von Ihnen veröffentlichte Stellenanzeige in "_qs + kR + u" habe ich mich sehr gefreut, denn ich kann Ihre Anforderungen weitgehend erfüllen. Deshalb möchte ich mich um diese Stelle bewerben. "_qs);
        // The "großem" marks kind 3 here; otherwise the sentence equals "0/0". With the article
        // "dem" the word is dropped, as the row "dem 3/0" below expects.
        row("3/0", 3, 0, u"j"_qs, m, d, u"mit großem Interesse habe ich Ihre Annonce in "_qs + kR + u" gelesen. Für die dort ausgeschriebene Stelle als Bürokaufmann möchte ich mich bewerben. "_qs);
        // "Diese ansprechender Stelle" mended to "ansprechende".
        row("3/1", 3, 1, u"j"_qs, m, d, u"Ihrer Annonce in "_qs + kR + u" konnte ich mit Freude entnehmen, dass Sie einen Bürokaufmann suchen. Diese ansprechende Stelle interessiert mich sehr. "_qs);
        row("3/1 feminine", 3, 1, u"j"_qs, f, d, u"Ihrer Annonce in "_qs + kR + u" konnte ich mit Freude entnehmen, dass Sie eine Bürokauffrau suchen. Diese ansprechende Stelle interessiert mich sehr. "_qs);
        row("3/2", 3, 2, u"j"_qs, m, d, u"die interessante Zeitungsanzeige in "_qs + kR + u" hat meinen Wunsch nach einer Anstellung als Bürokaufmann in Ihrem Hause geweckt. Daher möchte ich mich bei Ihnen vorstellen. "_qs);
        row("3/2 other source", 3, 2, u"n"_qs, m, d, u"die interessante Stellenanzeige in "_qs + kR + u" hat meinen Wunsch nach einer Anstellung als Bürokaufmann in Ihrem Hause geweckt. Daher möchte ich mich bei Ihnen vorstellen. "_qs);
        // In this variant an adjective stands between article and title and takes its ending from
        // the same gender: "eine passende" here, "einen passenden" in the next row.
        row("3/3 feminine", 3, 3, u"j"_qs, u"Geschäftsführerin"_qs, d, u"mit Interesse habe ich Ihre Annonce in "_qs + kR + u" gelesen. Sie suchen eine passende Geschäftsführerin! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. "_qs);
        row("3/3", 3, 3, u"j"_qs, m, d, u"mit Interesse habe ich Ihre Annonce in "_qs + kR + u" gelesen. Sie suchen einen passenden Bürokaufmann! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. "_qs);
        row("3/4", 3, 4, u"j"_qs, m, d, u"mit Interesse habe ich Ihre Annonce in "_qs + kR + u" gelesen. Da die gewünschten Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen als Bürokaufmann bewerben zu dürfen. "_qs);
        row("3/5", 3, 5, u"j"_qs, m, d, u"über die von Ihnen veröffentlichte Stellenanzeige in "_qs + kR + u" habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil fast vollständig abgedeckt. Deshalb möchte ich mich um diese Stelle bewerben. "_qs);

        // "dem": every kind and variant contracts "in dem" to "im".
        const QString dem = u"dem"_qs;
        // One text for three rows, because kinds 0, 2 and 3 are expected to read alike with "dem"
        // and variant 0. The paper's name stays "Rundschau", so that the article alone makes the
        // difference between "in der" and "im".
        const QString im = u"mit Interesse habe ich Ihre Annonce im Rundschau vom 12.03.2010 gelesen. Für die dort ausgeschriebene Stelle als Bürokaufmann möchte ich mich bewerben. "_qs;
        row("dem 0/0", 0, 0, u"j"_qs, m, dem, im);
        // Source "n" is expected to give the same words as "j", since variant 0 says "Annonce" for
        // both.
        row("dem 2/0 other source", 2, 0, u"n"_qs, m, dem, im);
        row("dem 3/0 without 'großem'", 3, 0, u"j"_qs, m, dem, im);
        row("dem 1/0", 1, 0, u"j"_qs, m, dem, u"mit Interesse habe ich die Anzeige im Rundschau vom 12.03.2010 gelesen. Für die Stelle als Bürokaufmann möchte ich mich bewerben. "_qs);
        row("dem 0/1", 0, 1, u"j"_qs, m, dem, u"Ihrer Annonce im Rundschau vom 12.03.2010 konnte ich entnehmen, dass Sie einen Bürokaufmann suchen. Diese Stelle interessiert mich sehr. "_qs);
        // Without an article the paper is "der Zeitung …", and the advert is then no "Zeitungsanzeige".
        const QString none;
        row("no article 1/1", 1, 1, u"j"_qs, m, none, u"In Ihrer Anzeige in der Zeitung Rundschau vom 12.03.2010 habe ich gelesen, dass Sie einen Bürokaufmann suchen. Diese Stelle interessiert mich. "_qs);
        // The shorter noun changes nothing around it: "die interessante Zeitungsanzeige" of the
        // row "0/2" becomes "die interessante Anzeige", and the rest of the sentence stays.
        row("no article 0/2", 0, 2, u"j"_qs, m, none, u"die interessante Anzeige in der Zeitung Rundschau vom 12.03.2010 hat meinen Wunsch nach einer Anstellung als Bürokaufmann bei Ihnen geweckt. Ich möchte mich daher bei Ihnen vorstellen. "_qs);
    }

    void newspaperAndOtherSource()
    {
        QFETCH(int, kind);
        QFETCH(int, variant);
        QFETCH(QString, source);
        QFETCH(QString, beruf);
        QFETCH(QString, artikel);
        QFETCH(QString, expected);
        // The two zeros are the home page option and the sector, the same constants that the row
        // lambda stores.
        QCOMPARE(text(kind, variant, source, 0, beruf, artikel, 0), expected);
    }

    void internet_data()
    {
        columns();
        const QString m = u"Bürokaufmann"_qs;
        // Fixes the source at "i", with title, article and sector constant, so that a row differs
        // from the next in kind, variant and home page option. The helper still supplies an advert
        // date, yet no expected sentence here contains "vom": the date of an internet advert is
        // not written.
        auto row = [&m](const char *name, int kind, int variant, int hp, const QString &expected) {
            QTest::newRow(name) << kind << variant << u"i"_qs << hp << m << u"der"_qs << 0 << expected;
        };
        // The three places in the order of the home page option: 0, 1 and 2. They carry no blanks
        // at their ends, so the text joined on either side has to bring its own.
        const QString home = u"auf Ihrer Homepage"_qs;
        const QString exchange = u"in der Stellenbörse auf "_qs + kQ;
        const QString web = u"im Internet auf "_qs + kQ;
        // Follows "gelesen." directly and therefore starts with a blank as well as ending with
        // one.
        const QString dort = u" Für die dort ausgeschriebene Stelle als Bürokaufmann möchte ich mich bewerben. "_qs;
        row("0/0 home page", 0, 0, 0, u"mit Interesse habe ich Ihre Stellenanzeige "_qs + home + u" gelesen."_qs + dort);
        row("0/0 job exchange", 0, 0, 1, u"mit Interesse habe ich Ihre Stellenanzeige "_qs + exchange + u" gelesen."_qs + dort);
        row("0/0 web site", 0, 0, 2, u"mit Interesse habe ich Ihre Stellenanzeige "_qs + web + u" gelesen."_qs + dort);
        // "interessieert" mended.
        row("0/1 home page", 0, 1, 0, u"der Stellenanzeige auf Ihrer Homepage konnte ich entnehmen, dass Sie einen Bürokaufmann suchen. Diese Stelle interessiert mich sehr. "_qs);
        // The double blank before "konnte" mended.
        row("0/1 web site", 0, 1, 2, u"Ihrer Stellenanzeige im Internet auf jobs.example konnte ich entnehmen, dass Sie einen Bürokaufmann suchen. Diese Stelle interessiert mich sehr. "_qs);
        // The three places cannot simply be exchanged for each other: the home page has "die
        // interessante Anzeige", the job exchange in the next row "Ihre interessante Anzeige". The
        // words before the place depend on the option too.
        row("0/2 home page", 0, 2, 0, u"die interessante Anzeige auf Ihrer Homepage hat meinen Wunsch nach einer Anstellung als Bürokaufmann bei Ihnen geweckt. Ich möchte mich daher bei Ihnen vorstellen. "_qs);
        row("0/2 job exchange", 0, 2, 1, u"Ihre interessante Anzeige in der Stellenbörse auf jobs.example hat meinen Wunsch nach einer Anstellung als Bürokaufmann bei Ihnen geweckt. Ich möchte mich daher bei Ihnen vorstellen. "_qs);
        // "die auf Ihrer Homepage" lacked its noun.
        row("0/3 home page", 0, 3, 0, u"mit Interesse habe ich die Stellenanzeige auf Ihrer Homepage gelesen. Sie suchen einen Bürokaufmann! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. "_qs);
        row("0/4 job exchange", 0, 4, 1, u"mit Interesse habe ich Ihre Stellenanzeige in der Stellenbörse auf jobs.example gelesen. Da Ihre Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen als Bürokaufmann bewerben zu dürfen. "_qs);
        // "veröffentlichten Stellenanzeige" mended to "veröffentlichte".
        row("0/5 home page", 0, 5, 0, u"über die auf Ihrer Homepage veröffentlichte Stellenanzeige habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil weitgehend abgedeckt. Deshalb möchte ich mich um diese Stelle bewerben. "_qs);
        // In variant 5 the place comes before "veröffentlichte" instead of after the noun. A job
        // exchange or web site adds "von Ihnen" for kinds 0 and 3, which the home page does
        // without; for kind 1 the web site has no "von Ihnen" either, as the row "1/5" shows.
        row("0/5 web site", 0, 5, 2, u"über die von Ihnen im Internet auf jobs.example veröffentlichte Stellenanzeige habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil weitgehend abgedeckt. Deshalb möchte ich mich um diese Stelle bewerben. "_qs);
        // On the internet, kind 1 takes the closing sentence with "dort ausgeschriebene", unlike
        // the newspaper's row "1/0", which says just "die Stelle".
        row("1/0 web site", 1, 0, 2, u"mit Interesse habe ich Ihre Stellenanzeige im Internet auf jobs.example gelesen."_qs + dort);
        row("1/1 home page", 1, 1, 0, u"In der Stellenanzeige auf Ihrer Homepage habe ich gelesen, dass Sie einen Bürokaufmann suchen. Diese Stelle interessiert mich. "_qs);
        row("1/2 job exchange", 1, 2, 1, u"Ihre Stellenanzeige in der Stellenbörse auf jobs.example hat mein Interesse geweckt. Deshalb möchte ich mich bei Ihnen vorstellen. "_qs);
        row("1/3 home page", 1, 3, 0, u"mit Interesse habe ich in Ihrer Stellenanzeige auf Ihrer Homepage gelesen, dass Sie einen Bürokaufmann suchen. Deshalb bewerbe ich mich hiermit. "_qs);
        // The job exchange leaves out "Ihrer Stellenanzeige" and goes straight from "in" to "der
        // Stellenbörse", while home page and web site in the rows around it keep the noun.
        row("1/3 job exchange", 1, 3, 1, u"mit Interesse habe ich in der Stellenbörse auf jobs.example gelesen, dass Sie einen Bürokaufmann suchen. Deshalb bewerbe ich mich hiermit. "_qs);
        row("1/3 web site", 1, 3, 2, u"mit Interesse habe ich in Ihrer Stellenanzeige im Internet auf jobs.example gelesen, dass Sie einen Bürokaufmann suchen. Deshalb bewerbe ich mich hiermit. "_qs);
        row("1/4 home page", 1, 4, 0, u"mit Interesse habe ich die Stellenanzeige auf Ihrer Homepage gelesen. Da Ihre Anforderungen gut zu mir passen, bewerbe ich mich bei Ihnen als Bürokaufmann. "_qs);
        row("1/5 web site", 1, 5, 2, u"über die im Internet auf jobs.example veröffentlichte Stellenanzeige habe ich mich sehr gefreut, denn ich kann Ihre Anforderungen weitgehend erfüllen. Deshalb möchte ich mich um diese Stelle bewerben. "_qs);
        // Here too kind 3 has its "großem" in variant 0, and the home page brings "die
        // Stellenanzeige" where "0/0" has "Ihre Stellenanzeige".
        row("3/0 home page", 3, 0, 0, u"mit großem Interesse habe ich die Stellenanzeige auf Ihrer Homepage gelesen."_qs + dort);
        row("3/1 job exchange", 3, 1, 1, u"Ihrer Stellenanzeige in der Stellenbörse auf jobs.example konnte ich mit Freude entnehmen, dass Sie einen Bürokaufmann suchen. Diese ansprechende Stelle interessiert mich sehr. "_qs);
        row("3/2 web site", 3, 2, 2, u"Ihre interessante Stellenanzeige im Internet auf jobs.example hat meinen Wunsch nach einer Anstellung als Bürokaufmann in Ihrem Hause geweckt. Daher möchte ich mich bei Ihnen vorstellen. "_qs);
        row("3/3 home page", 3, 3, 0, u"mit Interesse habe ich die Stellenanzeige auf Ihrer Homepage gelesen. Sie suchen einen passenden Bürokaufmann! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. "_qs);
        row("3/4 web site", 3, 4, 2, u"mit Interesse habe ich Ihre Stellenanzeige im Internet auf jobs.example gelesen. Da die gewünschten Anforderungen und meine Person hervorragend zueinander passen, freue ich mich darüber, mich bei Ihnen als Bürokaufmann bewerben zu dürfen. "_qs);
        row("3/5 job exchange", 3, 5, 1, u"über die von Ihnen in der Stellenbörse auf jobs.example veröffentlichte Stellenanzeige habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil fast vollständig abgedeckt. Deshalb möchte ich mich um diese Stelle bewerben. "_qs);
        row("3/5 home page", 3, 5, 0, u"über die auf Ihrer Homepage veröffentlichte Stellenanzeige habe ich mich sehr gefreut, denn Ihre Anforderungen werden von meinem Profil fast vollständig abgedeckt. Deshalb möchte ich mich um diese Stelle bewerben. "_qs);
    }

    void internet()
    {
        QFETCH(int, kind);
        QFETCH(int, variant);
        QFETCH(int, hp);
        QFETCH(QString, beruf);
        QFETCH(QString, expected);
        // The source is passed as a literal, not fetched, because the row lambda stores the same
        // "i" in each row.
        QCOMPARE(text(kind, variant, u"i"_qs, hp, beruf, u"der"_qs, 0), expected);
    }

    // Job titles in their feminine form get "eine" in the internet rows too, as in the others.
    void internetFeminine()
    {
        QCOMPARE(text(0, 1, u"i"_qs, 1, u"Bürokauffrau"_qs, u"der"_qs, 0),
                 u"Ihrer Stellenanzeige in der Stellenbörse auf jobs.example konnte ich entnehmen, dass Sie eine Bürokauffrau suchen. Diese Stelle interessiert mich sehr. "_qs);
        // Covers the adjective as well: "passende" has to follow the feminine title in the phrases
        // for the web site, not just the article.
        QCOMPARE(text(3, 3, u"i"_qs, 2, u"Bürokauffrau"_qs, u"der"_qs, 0),
                 u"mit Interesse habe ich Ihre Stellenanzeige im Internet auf jobs.example gelesen. Sie suchen eine passende Bürokauffrau! Dann darf ich mich Ihnen mit dieser Bewerbung vorstellen. "_qs);
    }

    // The article fits the job title's head noun, the first noun before an attribute (the last
    // in a compound made as in English): each of two forms has its own article, a masculine noun of the weak declension takes its ending
    // after "einen" also inside a longer title, an adjective before it the accusative's ending;
    // a title whose gender cannot be told needs no article. An English title that is spoken
    // with a vowel first takes "an".
    void articlesFitTheJobTitle_data()
    {
        QTest::addColumn<QString>("beruf");
        // What must stand between "Sie" or "Sie suchen" and the end of the clause, that is the
        // title with article and endings. Where the gender is unknown it is a wording without an
        // article.
        QTest::addColumn<QString>("german");
        // The words that follow "apply for". A value that starts with "the position of" is used as
        // it is; any other value has "a position as" put before it by the test.
        QTest::addColumn<QString>("english");
        // Two forms of different gender, so each gets its own article. English has no article that
        // would suit the pair and falls back on "the position of".
        QTest::newRow("both forms") << u"Koch/Köchin"_qs << u"einen Koch/eine Köchin"_qs << u"the position of Koch/Köchin"_qs;
        // Both forms are masculine, so a single "einen" serves the two. The weak noun still takes
        // its ending although it is not the last word: "Lageristen/Kommissionierer".
        QTest::newRow("two masculine forms") << u"Lagerist/Kommissionierer"_qs << u"einen Lageristen/Kommissionierer"_qs
                                             << u"the position of Lagerist/Kommissionierer"_qs;
        // The noun before "für" decides. A search for familiar endings in the last word would look
        // at "Lagerlogistik" instead of "Fachkraft".
        QTest::newRow("feminine head without -in") << u"Fachkraft für Lagerlogistik"_qs << u"eine Fachkraft für Lagerlogistik"_qs
                                                   << u"a Fachkraft für Lagerlogistik"_qs;
        QTest::newRow("feminine head in -schwester") << u"Krankenschwester"_qs << u"eine Krankenschwester"_qs
                                                     << u"a Krankenschwester"_qs;
        QTest::newRow("adjective, feminine head") << u"Medizinische Fachangestellte"_qs << u"eine Medizinische Fachangestellte"_qs
                                                  << u"a Medizinische Fachangestellte"_qs;
        QTest::newRow("feminine head in -hilfe") << u"Küchenhilfe"_qs << u"eine Küchenhilfe"_qs << u"a Küchenhilfe"_qs;
        // The employer's search does not name the advert's "(m/w/d)"; a title for every gender
        // names the position applied for, with its mark, not the applicant.
        QTest::newRow("weak noun with (m/w/d)") << u"Lagerist (m/w/d)"_qs << u"einen Lageristen"_qs
                                                << u"the position of Lagerist (m/w/d)"_qs;
        QTest::newRow("feminine base with (m/w/d)") << u"Steuerfachangestellte (m/w/d)"_qs
                                                    << u"eine Steuerfachangestellte"_qs
                                                    << u"the position of Steuerfachangestellte (m/w/d)"_qs;
        // The head is "Assistent", not the feminine "Geschäftsführung" in the genitive after it,
        // and its ending is added in the middle of the title. The English sentence keeps the
        // German title undeclined, with "an" for its vowel.
        QTest::newRow("weak noun with genitive") << u"Assistent der Geschäftsführung"_qs
                                                 << u"einen Assistenten der Geschäftsführung"_qs
                                                 << u"an Assistent der Geschäftsführung"_qs;
        QTest::newRow("weak noun with place") << u"Praktikant im Einkauf"_qs << u"einen Praktikanten im Einkauf"_qs
                                              << u"a Praktikant im Einkauf"_qs;
        // Two words change together: the adjective "Kaufmännischer" and the noun "Angestellter",
        // which declines like an adjective, both end in "-en" after "einen".
        QTest::newRow("adjective, adjectival noun") << u"Kaufmännischer Angestellter"_qs
                                                    << u"einen Kaufmännischen Angestellten"_qs
                                                    << u"a Kaufmännischer Angestellter"_qs;
        // The adverb "staatlich" keeps its form, the participle "anerkannter" changes to
        // "anerkannten", and "Erzieher" is a strong noun without an ending here.
        QTest::newRow("participle and adverb") << u"staatlich anerkannter Erzieher"_qs
                                               << u"einen staatlich anerkannten Erzieher"_qs
                                               << u"a staatlich anerkannter Erzieher"_qs;
        // "Assistant" ends in "-ant" like "Praktikant" but must not become "Assistanten": a title
        // made as in English stays undeclined. Its head is the last word, and the mark "(m/w/d)"
        // is again missing from the employer's search.
        QTest::newRow("English compound") << u"Management Assistant (m/w/d)"_qs << u"einen Management Assistant"_qs
                                          << u"the position of Management Assistant (m/w/d)"_qs;
        // The sentence has to work without an article: "dass Sie Verstärkung als Verkäufer/in
        // suchen".
        QTest::newRow("short form, gender unknown") << u"Verkäufer/in"_qs << u"Verstärkung als Verkäufer/in"_qs
                                                    << u"the position of Verkäufer/in"_qs;
        // The part after the hyphen gives the gender, while the letters before it, spoken
        // "eye-tee", give the English "an".
        QTest::newRow("abbreviation") << u"IT-Administrator"_qs << u"einen IT-Administrator"_qs << u"an IT-Administrator"_qs;
        QTest::newRow("weak noun") << u"Lagerist"_qs << u"einen Lageristen"_qs << u"a Lagerist"_qs;
        QTest::newRow("weak noun in -oge") << u"Sozialpädagoge"_qs << u"einen Sozialpädagogen"_qs << u"a Sozialpädagoge"_qs;
        QTest::newRow("weak noun in -ant") << u"Praktikant"_qs << u"einen Praktikanten"_qs << u"a Praktikant"_qs;
        // The counterpart to the weak nouns above: masculine, with "einen", but without an ending.
        QTest::newRow("strong noun") << u"Bürokaufmann"_qs << u"einen Bürokaufmann"_qs << u"a Bürokaufmann"_qs;
        QTest::newRow("feminine, vowel") << u"Industriekauffrau"_qs << u"eine Industriekauffrau"_qs << u"an Industriekauffrau"_qs;
        QTest::newRow("vowel") << u"Elektriker"_qs << u"einen Elektriker"_qs << u"an Elektriker"_qs;
    }

    void articlesFitTheJobTitle()
    {
        QFETCH(QString, beruf);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // These are the phrases that name the title as the object of the employer's search, with
        // nothing between article and title. Kind 3 with variant 3 is absent because "passenden"
        // stands in between. The first pair is written with its type so that the plain braces
        // after it can be converted to the same type.
        for (const auto &[kind, variant] : {std::pair{0, 1}, {0, 3}, {1, 1}, {1, 3}, {3, 1}}) {
            const QString opening = text(kind, variant, u"j"_qs, 0, beruf, u"der"_qs, 0);
            // Four of the phrases end in " suchen", while 0/3 has the title before an exclamation
            // mark. What follows the title is part of the search on purpose: for "Lagerist
            // (m/w/d)" the text " einen Lageristen suchen" is not found if the mark is left in.
            // The blank in front keeps the article from matching the tail of a longer word.
            QVERIFY2(opening.contains(u" "_qs + german + u" suchen"_qs) || opening.contains(u" "_qs + german + u"!"_qs),
                     qPrintable(opening));
        }

        // A record of its own instead of text(), which would add a date and with it " of 12 March
        // 2010". With just a title and a paper, the English sentence ends right after the paper's
        // name.
        Bewerbungsdaten r;
        r.Beruf = beruf;
        r.Zeitung = u"Rundschau"_qs;
        LetterGeneratorState s;
        s.AusgabeSprache = u"EN"_qs;
        // For "a Krankenschwester" this yields "a position as a Krankenschwester"; for "the
        // position of Koch/Köchin" the value is taken unchanged.
        const QString position = english.startsWith(u"the position of "_qs) ? english : u"a position as "_qs + english;
        QCOMPARE(OpeningParagraph::text(r, s, DateForms([] { return QDate(2026, 12, 14); })),
                 u"I am writing to apply for "_qs + position + u" advertised in the Rundschau."_qs);
    }

    // "a" or "an" by the sound of the word's beginning, also for an abbreviation.
    void englishArticle_data()
    {
        // The word or phrase that will follow the article; the sound of its beginning counts, not
        // its first letter.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("article");
        QTest::newRow("vowel") << u"office clerk"_qs << u"an"_qs;
        QTest::newRow("consonant") << u"teacher"_qs << u"a"_qs;
        // Spelled with a vowel but spoken "yoo", as are the two rows after it. "underwriter"
        // further down has the plain vowel, so the letter u alone cannot decide.
        QTest::newRow("u as you") << u"User Support Specialist"_qs << u"a"_qs;
        QTest::newRow("uni") << u"university lecturer"_qs << u"a"_qs;
        QTest::newRow("eu") << u"European sales manager"_qs << u"a"_qs;
        QTest::newRow("plain u") << u"underwriter"_qs << u"an"_qs;
        // The h is not spoken, so the word begins with a vowel sound; "head chef" next to it has a
        // spoken h and takes "a".
        QTest::newRow("silent h") << u"hourly worker"_qs << u"an"_qs;
        QTest::newRow("h") << u"head chef"_qs << u"a"_qs;
        // An abbreviation is spoken letter by letter: H is "aitch", hence "an HR manager".
        QTest::newRow("abbreviation, vowel sound") << u"HR manager"_qs << u"an"_qs;
        QTest::newRow("abbreviation with hyphen") << u"IT-Administrator"_qs << u"an"_qs;
        // U is spoken "you", hence "a", although the abbreviation starts with a vowel letter.
        QTest::newRow("abbreviation, consonant sound") << u"UX designer"_qs << u"a"_qs;
        QTest::newRow("abbreviation, consonant") << u"CNC machinist"_qs << u"a"_qs;
    }

    void englishArticle()
    {
        QFETCH(QString, word);
        // QTEST takes the expected value from the column named here, so that column needs no
        // QFETCH of its own.
        QTEST(LetterRun::englishArticle(word), "article");
    }

    void pupils_data()
    {
        columns();
        const QString b = u"Tischler"_qs;
        // The variant is fixed at 0: in these rows a pupil's wording varies with the kind, the
        // source, the paper's article and the sector.
        auto row = [&b](const char *name, int kind, const QString &source, int hp, const QString &artikel, int sector,
                        const QString &expected) {
            QTest::newRow(name) << kind << 0 << source << hp << b << artikel << sector << expected;
        };
        const QString d = u"der"_qs;
        // Reads "in der Rundschau vom 12.03.2010" and goes with the article d; the rows with "dem"
        // spell out "im Rundschau" themselves.
        const QString inR = u"in "_qs + kR;
        // Apprenticeship (kind 5), newspaper.
        row("apprenticeship, newspaper, sector 0", 5, u"j"_qs, 0, d, 0, u"ich habe Ihre Anzeige "_qs + inR + u" gelesen. Für diese interessante Ausbildungsstelle als Tischler möchte ich mich gerne bewerben. "_qs);
        // From sector 1 on, the sentence offers "die angebotene Ausbildungsstelle" and adds a
        // reason; sector 0 has "diese interessante Ausbildungsstelle" and no reason.
        row("apprenticeship, newspaper, sector 1", 5, u"j"_qs, 0, d, 1, u"ich habe Ihre Anzeige "_qs + inR + u" gelesen. Für die angebotene Ausbildungsstelle als Tischler möchte ich mich gerne bewerben, da ich handwerklich geschickt bin und mir handwerkliche Arbeit schon immer Spaß gemacht hat. "_qs);
        // Sectors 2 to 5 of the newspaper start with "Ihre Anzeige habe ich", sectors 0 and 1 with
        // "ich habe Ihre Anzeige". The order of words is therefore part of each phrase and not
        // shared by the sectors.
        row("apprenticeship, newspaper, sector 2", 5, u"j"_qs, 0, d, 2, u"Ihre Anzeige habe ich "_qs + inR + u" gelesen. Für die angebotene Ausbildungsstelle als Tischler möchte ich mich gerne bewerben, zumal ich auf technischem Gebiet ziemlich geschickt bin und mir technische Arbeit schon immer Spaß gemacht hat. "_qs);
        row("apprenticeship, newspaper, sector 3", 5, u"j"_qs, 0, d, 3, u"Ihre Anzeige habe ich "_qs + inR + u" gelesen. Für die angebotene Ausbildungsstelle als Tischler möchte ich mich gerne bewerben, zumal mir Tätigkeiten im Büro bestimmt Spaß machen. "_qs);
        // "in dieser Tätigkeiten" mended to "in diese Tätigkeit".
        row("apprenticeship, newspaper, sector 4", 5, u"j"_qs, 0, d, 4, u"Ihre Anzeige habe ich "_qs + inR + u" gelesen. Für die angebotene Ausbildungsstelle als Tischler möchte ich mich gerne bewerben, zumal mir der Umgang mit Menschen schon immer Spaß gemacht hat und ich dies in diese Tätigkeit gut einbringen könnte. "_qs);
        row("apprenticeship, newspaper, sector 5", 5, u"j"_qs, 0, d, 5, u"Ihre Anzeige habe ich "_qs + inR + u" gelesen. Für die angebotene Ausbildungsstelle als Tischler möchte ich mich gerne bewerben, da mir der Umgang mit Menschen schon immer Spaß gemacht hat. "_qs);
        row("apprenticeship, newspaper, dem", 5, u"j"_qs, 0, u"dem"_qs, 0, u"ich habe Ihre Anzeige im Rundschau vom 12.03.2010 gelesen. Für diese interessante Ausbildungsstelle als Tischler möchte ich mich gerne bewerben. "_qs);
        // Apprenticeship, other source: no job title; "Ausbildungsstellesstelle" mended.
        row("apprenticeship, other source, sector 0", 5, u"n"_qs, 0, d, 0, u"ich habe Ihre Anzeige "_qs + inR + u" gelesen. Für diese interessante Ausbildungsstelle möchte ich mich gerne bewerben."_qs);
        // Differs from the row before in "im" and also in its last character: this sentence ends
        // in a blank, the one with "der" ends at the full stop. The comparison is exact, so the
        // two endings have to be kept apart.
        row("apprenticeship, other source, sector 0, dem", 5, u"n"_qs, 0, u"dem"_qs, 0, u"ich habe Ihre Anzeige im Rundschau vom 12.03.2010 gelesen. Für diese interessante Ausbildungsstelle möchte ich mich gerne bewerben. "_qs);
        // The other source gives its reason with "zumal" where the newspaper's sector 1 has "da",
        // and it leaves out "als Tischler". The phrases of the two sources are thus separate texts
        // and not one text with a different name.
        row("apprenticeship, other source, sector 1", 5, u"n"_qs, 0, d, 1, u"ich habe Ihre Anzeige "_qs + inR + u" gelesen. Für die angebotene Ausbildungsstelle möchte ich mich gerne bewerben, zumal ich handwerklich geschickt bin und mir handwerkliche Arbeit schon immer Spaß gemacht hat. "_qs);
        // In sector 5 the other source begins "ich habe Ihre Anzeige", while the newspaper begins
        // "Ihre Anzeige habe ich".
        row("apprenticeship, other source, sector 5", 5, u"n"_qs, 0, d, 5, u"ich habe Ihre Anzeige "_qs + inR + u" gelesen. Für die angebotene Ausbildungsstelle möchte ich mich gerne bewerben, da mir der Umgang mit Menschen schon immer Spaß gemacht hat. "_qs);
        // Internet.
        row("apprenticeship, home page, sector 0", 5, u"i"_qs, 0, d, 0, u"ich habe die Anzeige auf Ihrer Homepage gelesen. Für diese interessante Ausbildungsstelle möchte ich mich gerne bewerben."_qs);
        row("apprenticeship, job exchange, sector 0", 5, u"i"_qs, 1, d, 0, u"ich habe Ihre Anzeige in der Stellenbörse auf jobs.example gelesen. Für diese interessante Ausbildungsstelle möchte ich mich gerne bewerben."_qs);
        // One blank after "gelesen." in sectors 3 and 4 too.
        row("apprenticeship, web site, sector 3", 5, u"i"_qs, 2, d, 3, u"Ihre Anzeige habe ich im Internet auf jobs.example gelesen. Für die angebotene Ausbildungsstelle möchte ich mich gerne bewerben, zumal mir Tätigkeiten im Büro bestimmt Spaß machen. "_qs);
        // The home page takes "die Anzeige", because "Ihrer" already follows in the name of the
        // place; the job exchange and the web site have "Ihre Anzeige".
        row("apprenticeship, home page, sector 5", 5, u"i"_qs, 0, d, 5, u"ich habe die Anzeige auf Ihrer Homepage gelesen. Für die angebotene Ausbildungsstelle möchte ich mich gerne bewerben, da mir der Umgang mit Menschen schon immer Spaß gemacht hat. "_qs);
        // Internship (kind 6): the same wording for every source.
        row("internship, newspaper, sector 0", 6, u"j"_qs, 0, d, 0, u"ich habe Ihre Anzeige "_qs + inR + u" gelesen. Für diese interessante Praktikantenstelle als Tischler möchte ich mich gerne bewerben."_qs);
        // From sector 1 on the post is a "Praktikumsstelle"; sector 0 calls it
        // "Praktikantenstelle". Unlike the apprenticeship's newspaper row, sector 1 gives its
        // reason with "zumal".
        row("internship, newspaper, sector 1", 6, u"j"_qs, 0, d, 1, u"ich habe Ihre Anzeige "_qs + inR + u" gelesen. Für die angebotene Praktikumsstelle als Tischler möchte ich mich gerne bewerben, zumal ich handwerklich geschickt bin und mir handwerkliche Arbeit schon immer Spaß gemacht hat. "_qs);
        row("internship, newspaper, sector 5", 6, u"j"_qs, 0, d, 5, u"ich habe Ihre Anzeige "_qs + inR + u" gelesen. Für die angebotene Praktikumsstelle als Tischler möchte ich mich gerne bewerben, da mir der Umgang mit Menschen schon immer Spaß gemacht hat. "_qs);
        // An internship names the title for another source as well, where an apprenticeship leaves
        // it out.
        row("internship, other source, sector 4", 6, u"n"_qs, 0, d, 4, u"Ihre Anzeige habe ich "_qs + inR + u" gelesen. Für die angebotene Praktikumsstelle als Tischler möchte ich mich gerne bewerben, zumal mir der Umgang mit Menschen schon immer Spaß gemacht hat und ich dies in diese Tätigkeit gut einbringen könnte. "_qs);
        row("internship, job exchange, sector 2", 6, u"i"_qs, 1, d, 2, u"Ihre Anzeige habe ich in der Stellenbörse auf jobs.example gelesen. Für die angebotene Praktikumsstelle als Tischler möchte ich mich gerne bewerben, zumal ich auf technischem Gebiet ziemlich geschickt bin und mir technische Arbeit schon immer Spaß gemacht hat. "_qs);
    }

    void pupils()
    {
        QFETCH(int, kind);
        QFETCH(QString, source);
        QFETCH(int, hp);
        QFETCH(QString, beruf);
        QFETCH(QString, artikel);
        QFETCH(int, sector);
        QFETCH(QString, expected);
        // The 0 after kind is the variant, which the row lambda also stores as 0.
        QCOMPARE(text(kind, 0, source, hp, beruf, artikel, sector), expected);
    }

    // Which rule decides: the source fields, the language and an unsolicited application.
    void ruleOrder_data()
    {
        QTest::addColumn<QString>("language");
        // "j" is an application that answers an advert, "n" an unsolicited one; with "n" the
        // source columns must have no effect.
        QTest::addColumn<QString>("stellenAngebot");
        QTest::addColumn<QString>("quelleZ");
        QTest::addColumn<QString>("zeitung");
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<QString>("date");
        // Which prepared sentence opens an unsolicited application: 2 takes Einleitungssatz2, 3
        // the applicant's own Einleitungssatz, 0 means that none was chosen.
        QTest::addColumn<int>("einleitung");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");

        // The phrase of kind 0 with variant 1, the variant that ruleOrder() sets for each row.
        const QString rundschau = u"Ihrer Annonce in der Rundschau vom 12.03.2010 konnte ich entnehmen, dass Sie einen Koch suchen. Diese Stelle interessiert mich sehr. "_qs;
        // The record still holds a paper's name and a date, but the source "i" decides. The home
        // page option is not set in this test, and the home page's wording is expected.
        QTest::newRow("internet replaces the newspaper") << u"DE"_qs << u"j"_qs << u"i"_qs << u"Rundschau"_qs << QString() << u"12.03.2010"_qs << 0 << 0
                                                         << u"der Stellenanzeige auf Ihrer Homepage konnte ich entnehmen, dass Sie einen Koch suchen. Diese Stelle interessiert mich sehr. "_qs;
        // "n" asks for the name in Quelle. As that is empty and Zeitung is filled, the newspaper's
        // sentence comes instead of a sentence with a gap.
        QTest::newRow("other source without a name keeps the newspaper") << u"DE"_qs << u"j"_qs << u"n"_qs << u"Rundschau"_qs << QString() << u"12.03.2010"_qs << 0 << 0 << rundschau;
        // With no name in either field there is nothing to refer to, and the result is empty. A
        // null string and an empty one compare as equal here.
        QTest::newRow("newspaper without a name: nothing") << u"DE"_qs << u"j"_qs << u"j"_qs << QString() << QString() << u"12.03.2010"_qs << 0 << 0 << QString();
        // The word "vom" and its blank go together with the date, so "Rundschau" is followed
        // directly by "konnte".
        QTest::newRow("no date, no 'vom'") << u"DE"_qs << u"j"_qs << u"j"_qs << u"Rundschau"_qs << QString() << QString() << 0 << 0
                                           << u"Ihrer Annonce in der Rundschau konnte ich entnehmen, dass Sie einen Koch suchen. Diese Stelle interessiert mich sehr. "_qs;
        // The rule holds for pupils as well: without a source name, sector 3 gives no sentence at
        // all instead of its reason alone.
        QTest::newRow("pupil, sector 3, no source name: nothing") << u"DE"_qs << u"j"_qs << u"j"_qs << QString() << QString() << u"12.03.2010"_qs << 0 << 5 << QString();
        // The chosen sentence is returned as it is, although a paper and a date are filled in.
        QTest::newRow("unsolicited, sentence 2 wins") << u"DE"_qs << u"n"_qs << u"j"_qs << u"Rundschau"_qs << QString() << u"12.03.2010"_qs << 2 << 0 << u"Satz zwei."_qs;
        // The applicant's own words are not translated: the language is English, yet the German
        // sentence comes back unchanged.
        QTest::newRow("unsolicited, own sentence") << u"EN"_qs << u"n"_qs << u"j"_qs << u"Rundschau"_qs << QString() << u"12.03.2010"_qs << 3 << 0 << u"Mein eigener Satz."_qs;
        // An unsolicited application speaks of no advert, whatever source an earlier answer left.
        QTest::newRow("unsolicited without a chosen sentence") << u"DE"_qs << u"n"_qs << u"j"_qs << u"Rundschau"_qs << QString() << u"12.03.2010"_qs << 0 << 0 << QString();
        // Where German gives nothing, English still has a sentence of its own, which names the
        // title and the company but neither paper nor date.
        QTest::newRow("English, unsolicited without a chosen sentence") << u"EN"_qs << u"n"_qs << u"j"_qs << u"Rundschau"_qs << QString() << u"12.03.2010"_qs << 0 << 0
                                            << u"I would like to apply for a position as a Koch with your company."_qs;
        QTest::newRow("English, newspaper") << u"EN"_qs << u"j"_qs << u"j"_qs << u"Rundschau"_qs << QString() << u"12.03.2010"_qs << 0 << 0
                                            << u"I am writing to apply for a position as a Koch advertised in the Rundschau of 12 March 2010."_qs;
        // The same date as in the row before, in American order with a comma; AmerikanischFlag
        // makes the difference.
        QTest::newRow("American, newspaper") << u"US"_qs << u"j"_qs << u"j"_qs << u"Rundschau"_qs << QString() << u"12.03.2010"_qs << 0 << 0
                                             << u"I am writing to apply for a position as a Koch advertised in the Rundschau of March 12, 2010."_qs;
        // Both names are filled, and the source "n" picks "Kurier" from Quelle over "Rundschau"
        // from Zeitung.
        QTest::newRow("English, other source") << u"EN"_qs << u"j"_qs << u"n"_qs << u"Rundschau"_qs << u"Kurier"_qs << u"12.03.2010"_qs << 0 << 0
                                               << u"I am writing to apply for a position as a Koch advertised in the Kurier of 12 March 2010."_qs;
        // A missing name or date leaves no gap in the English sentence.
        QTest::newRow("English, internet, no newspaper") << u"EN"_qs << u"j"_qs << u"i"_qs << QString() << QString() << u"12.03.2010"_qs << 0 << 0
                                                         << u"I am writing to apply for a position as a Koch advertised on your website."_qs;
        QTest::newRow("English, no date") << u"EN"_qs << u"j"_qs << u"j"_qs << u"Rundschau"_qs << QString() << QString() << 0 << 0
                                          << u"I am writing to apply for a position as a Koch advertised in the Rundschau."_qs;
    }

    void ruleOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, stellenAngebot);
        QFETCH(QString, quelleZ);
        QFETCH(QString, zeitung);
        QFETCH(QString, quelle);
        QFETCH(QString, date);
        QFETCH(int, einleitung);
        QFETCH(int, kind);
        QFETCH(QString, expected);

        Bewerbungsdaten r;
        r.Beruf = u"Koch"_qs;
        // Variant and sector are the same for each row. The variant gives the adults' sentences
        // their wording; the sector matters to the pupil's row, which has kind 5.
        r.VarianteStellenangebot = 1;
        r.BerufsSegment = 3;
        r.BerufsArt = qint16(kind);
        r.StellenAngebot = stellenAngebot;
        r.StellenAngebotZ = quelleZ;
        r.Zeitung = zeitung;
        r.Quelle = quelle;
        r.Artikel = u"der"_qs;
        r.Anzeigendatum = date;
        r.Einleitung = qint16(einleitung);
        // The three sentences differ so that the result shows which one was taken. No row expects
        // the first, so it turns up only if the choice goes wrong.
        r.Einleitungssatz1 = u"Satz eins."_qs;
        r.Einleitungssatz2 = u"Satz zwei."_qs;
        r.Einleitungssatz = u"Mein eigener Satz."_qs;
        LetterGeneratorState s;
        // The same translation of kind and language as in text(). The internship flag is not set,
        // since the rows use kinds 0 and 5.
        s.SchuelerversionFlag = kind >= 5 ? 1 : 0;
        s.AusgabeSprache = language == u"DE" ? QString() : u"EN"_qs;
        s.AmerikanischFlag = language == u"US" ? -1 : 0;
        QCOMPARE(OpeningParagraph::text(r, s, DateForms([] { return QDate(2026, 12, 14); })), expected);
    }

    // Where the applicant speaks of himself ("mich … als"), a title written for every gender is
    // the advert's and may not be his own form: he applies for the position.
    void theAdvertsTitleNamesThePosition_data()
    {
        QTest::addColumn<QString>("beruf");
        // A fragment of the opening. Its beginning matters twice: it is searched for in the
        // sentence, and a leading "mich" tells the test below that the title is the applicant's
        // own form.
        QTest::addColumn<QString>("expected");
        // The mark "(m/w/d)" is gone from the letter, but it has still decided that the position
        // is named and not the person.
        QTest::newRow("advert's mark") << u"Steuerfachangestellte (m/w/d)"_qs << u" um die Stelle als Steuerfachangestellte"_qs;
        QTest::newRow("both forms") << u"Koch/Köchin"_qs << u" um die Stelle als Koch/Köchin"_qs;
        QTest::newRow("own form") << u"Sozialarbeiter"_qs << u"mich bei Ihnen als Sozialarbeiter"_qs;
    }

    void theAdvertsTitleNamesThePosition()
    {
        QFETCH(QString, beruf);
        QFETCH(QString, expected);
        // Variant 4 of kinds 0, 1 and 3 is where the applicant applies "als" something, each time
        // in a different sentence.
        for (const int kind : {0, 1, 3}) {
            const QString opening = text(kind, 4, u"j"_qs, 0, beruf, u"der"_qs, 0);
            // "… bewerben zu dürfen." or the worker's "bewerbe ich mich bei Ihnen … ."
            QVERIFY2(opening.contains(expected + u" "_qs) || opening.contains(expected + u"."_qs), qPrintable(opening));
        }
        using LetterWizardTexts::Applicant;
        const QString proposed = LetterWizardTexts::defaultOpening1(Applicant::Adult, beruf);
        // Compares two truth values, so it checks both directions: for "Koch/Köchin" the proposed
        // sentence must contain "um eine Stelle als", for "Sozialarbeiter" it must not.
        QCOMPARE(proposed.contains(u"um eine Stelle als"_qs), !expected.startsWith(u"mich"_qs));
    }

    // Every opening of every applicant, German and English, over every kind of source with and
    // without its date: a newspaper's date is its issue's and follows the paper ("in der Welt
    // vom 3.12.2026", "in Die Welt of 3 December 2026"); any other source has no issues, so its
    // date is the advert's and stands with it ("Ihre Anzeige vom 3.12.2026 habe ich auf
    // Instagram gelesen", "advertised on Instagram on 3 December 2026"), never after the source.
    void aDateBelongsToTheAdvertOrTheIssue()
    {
        struct Source
        {
            QString route; // j the newspaper box, n another source, i internet
            // Empty for the internet, whose place comes from the home page option and
            // QuelleInternet.
            QString name;
            // In the dative, as chosen for the name; empty where the name takes none, as for a job
            // site.
            QString article;
            int hp;
            QString place;   // German, after the advert
            QString english; // where it was seen, in English
            // True for a paper, whose date follows its name. It is kept apart from the route
            // because a job site, an agency or a fair may also be entered with route "j", and its
            // date still belongs to the advert.
            bool issues;
        };
        // Each entry states the preposition that suits the kind of place: "in" a paper, "auf" a
        // site or a fair, "bei" an agency, "am" a notice board. Where the English text starts with
        // "the", the preposition before it is left open, because the test looks for a fragment.
        const QList<Source> sources = {
            {u"j"_qs, u"Süddeutsche Zeitung"_qs, u"der"_qs, 0, u"in der Süddeutschen Zeitung"_qs, u"in the Süddeutsche Zeitung"_qs, true},
            {u"j"_qs, u"Westfalen-Blatt"_qs, u"dem"_qs, 0, u"im Westfalen-Blatt"_qs, u"in the Westfalen-Blatt"_qs, true},
            {u"j"_qs, u"StepStone"_qs, QString(), 0, u"auf StepStone"_qs, u"on StepStone"_qs, false},
            {u"j"_qs, u"Instagram"_qs, QString(), 0, u"auf Instagram"_qs, u"on Instagram"_qs, false},
            {u"j"_qs, u"Agentur für Arbeit"_qs, u"der"_qs, 0, u"bei der Agentur für Arbeit"_qs,
             u"through the Agentur für Arbeit"_qs, false},
            {u"n"_qs, u"Jobcenter Kreis Gütersloh"_qs, u"dem"_qs, 0, u"beim Jobcenter Kreis Gütersloh"_qs,
             u"through the Jobcenter Kreis Gütersloh"_qs, false},
            {u"j"_qs, u"Ausbildungsmesse Bielefeld"_qs, u"der"_qs, 0, u"auf der Ausbildungsmesse Bielefeld"_qs,
             u"the Ausbildungsmesse Bielefeld"_qs, false},
            {u"n"_qs, u"Schwarzes Brett der Hochschule"_qs, u"dem"_qs, 0, u"am Schwarzen Brett der Hochschule"_qs,
             u"on the notice board (Schwarzes Brett der Hochschule)"_qs, false},
            {u"n"_qs, u"Homepage der Stadt Bielefeld"_qs, u"der"_qs, 0, u"auf der Homepage der Stadt Bielefeld"_qs,
             u"on the Homepage der Stadt Bielefeld"_qs, false},
            {u"j"_qs, u"Berufsinformationszentrum"_qs, u"dem"_qs, 0, u"im Berufsinformationszentrum"_qs,
             u"the Berufsinformationszentrum"_qs, false},
            {u"j"_qs, u"Jobbörse der Agentur für Arbeit"_qs, u"der"_qs, 0, u"in der Jobbörse der Agentur für Arbeit"_qs,
             u"the Jobbörse der Agentur für Arbeit"_qs, false},
            {u"i"_qs, QString(), QString(), 0, u"auf Ihrer Homepage"_qs, u"on your website"_qs, false},
            {u"i"_qs, QString(), QString(), 1, u"in der Stellenbörse auf "_qs + kQ, u"on "_qs + kQ, false},
        };
        // Adults of the three phrase sets (standard, worker, management), an apprentice and an
        // intern of every sector.
        struct Applicant
        {
            int kind;
            int sector;
        };
        // Three adults and two pupils for each of the six sectors, 15 applicants in all. The count
        // at the end of the test relies on that number.
        QList<Applicant> applicants = {{0, 0}, {1, 0}, {3, 0}};
        for (int sector = 0; sector <= 5; ++sector)
            applicants << Applicant{5, sector} << Applicant{6, sector};
        // Without leading zeros, and expected in the German sentence exactly as typed; the English
        // one has it as "3 December 2026".
        const QString date = u"3.12.2026"_qs;
        // Counts the combinations for the check at the end.
        int read = 0;
        for (const Source &source : sources) {
            for (const Applicant &who : applicants) {
                for (int variant = 0; variant <= 5; ++variant) {
                    for (const bool dated : {true, false}) {
                        Bewerbungsdaten r;
                        // A pupil is marked by the flags alone here, with BerufsArt left at 0,
                        // while text() also stores 5 or 6 in that field. The openings must fit in
                        // both cases.
                        r.BerufsArt = qint16(who.kind >= 5 ? 0 : who.kind);
                        r.BerufsSegment = qint16(who.sector);
                        r.VarianteStellenangebot = qint16(variant);
                        r.StellenAngebot = u"j"_qs;
                        r.StellenAngebotZ = source.route;
                        r.HomePageOptionFlag = qint16(source.hp);
                        r.Beruf = u"Lagerist"_qs;
                        r.Artikel = source.article;
                        r.Anzeigendatum = dated ? date : QString();
                        // Filled for each source, also for those that are not on the internet,
                        // where the place expected below must still come from the name.
                        r.QuelleInternet = kQ;
                        (source.route == u"n" ? r.Quelle : r.Zeitung) = source.name;
                        LetterGeneratorState s;
                        s.SchuelerversionFlag = who.kind >= 5 ? 1 : 0;
                        s.PraktikumFlag = who.kind == 6 ? 1 : 0;
                        const DateForms forms([] { return QDate(2026, 12, 14); });
                        // The German text has to be made before the next line switches the same
                        // state to English. The record stays as it is, so both sentences describe
                        // the same advert.
                        const QString german = OpeningParagraph::text(r, s, forms);
                        s.AusgabeSprache = u"EN"_qs;
                        const QString english = OpeningParagraph::text(r, s, forms);
                        // All combinations run inside one test function without data rows, so this
                        // prefix is what tells a failing one from the others, for example
                        // "internet, kind 5, sector 2, variant 0, undated".
                        const QString name = QStringLiteral("%1, kind %2, sector %3, variant %4, %5: ")
                                                 .arg(source.name.isEmpty() ? u"internet"_qs : source.name)
                                                 .arg(who.kind)
                                                 .arg(who.sector)
                                                 .arg(variant)
                                                 .arg(dated ? u"dated"_qs : u"undated"_qs);
                        // Raised before the checks, so that it counts the combination even if the
                        // loop goes on early below.
                        ++read;
                        // The place is required with and without a date, so a date may not split
                        // it or change its form.
                        QVERIFY2(german.contains(source.place), qPrintable(name + german));
                        QVERIFY2(english.contains(source.english), qPrintable(name + english));
                        // The internet's adverts carry no date in the letter.
                        if (!dated || source.route == u"i") {
                            // Looks for any " vom ", not just the one with this date, so that no
                            // empty "vom" is left when the date is missing. None of the places
                            // contains the word itself.
                            QVERIFY2(!german.contains(u" vom "_qs), qPrintable(name + german));
                            continue;
                        }
                        if (source.issues) {
                            // The date has to follow the paper's name directly: "in der
                            // Süddeutschen Zeitung vom 3.12.2026".
                            QVERIFY2(german.contains(source.place + u" vom "_qs + date), qPrintable(name + german));
                            // The full stop is part of the search: the English sentence ends with
                            // the date.
                            QVERIFY2(english.contains(source.english + u" of 3 December 2026."_qs), qPrintable(name + english));
                        } else {
                            // Static, so the pattern is compiled once and not for each
                            // combination. The advert's noun must be followed directly by the
                            // date. "Zeitungsanzeige" does not match, since its second part is
                            // written small; these sources are no newspapers, so that word would
                            // be wrong for them.
                            static const QRegularExpression advertDated(u"\\b(Anzeige|Annonce|Stellenanzeige) vom 3\\.12\\.2026 "_qs);
                            QVERIFY2(advertDated.match(german).hasMatch(), qPrintable(name + german));
                            // Rules out a second date behind the place, which the match above
                            // would not notice.
                            QVERIFY2(!german.contains(source.place + u" vom"_qs), qPrintable(name + german));
                            // "Annonce" is a printed paper's word.
                            QVERIFY2(!german.contains(u"Annonce"_qs), qPrintable(name + german));
                            // "on" before the date ties it to the advertising, where a paper's
                            // issue has "of". The source still comes first: "advertised on
                            // Instagram on 3 December 2026."
                            QVERIFY2(english.contains(source.english + u" on 3 December 2026."_qs), qPrintable(name + english));
                        }
                    }
                }
            }
        }
        // 13 sources, 15 applicants, 6 variants, each with and without a date, make 2340. A loop
        // that skips combinations or an empty list would otherwise pass unnoticed. The numbers 15
        // and 6 are written out, so they must be changed along with the applicants or the
        // variants. The cast gives both sides the same type, as QCOMPARE needs.
        QCOMPARE(read, int(sources.size()) * 15 * 6 * 2);
    }
};

// Nothing here draws or opens a window, so the test runs with a core application and needs no
// display. The moc output is included after the class because the class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestOpeningParagraph)
#include "tst_openingparagraph.moc"
