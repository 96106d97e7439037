/*
 * Compares the German qualification sentences, and the English key-strength sentences, of a
 * job-application letter word for word with the expected text. Each slot ending in _data supplies
 * rows of short codes; Qt Test runs the slot of the same name once per row, which turns the codes
 * into a Bewerbungsdaten record and passes it to QualificationParagraphs. Job ratings travel
 * beside the record as an array of ten, and the key strengths also take a LetterMemory. The last
 * test goes through the fixture's Window instead, to see the sentences placed in a finished
 * letter. Every test builds its own record, so no state passes between them.
 */
#include "letter/LetterFields.h"
#include "letter/QualificationParagraphs.h"

#include "LetterFixture.h"

#include <QTest>

using namespace kd;
using namespace letterfixtures;

namespace {

// The braces value-initialise the array, so all ten ratings are empty strings, which is how an
// unrated job looks to the paragraphs.
std::array<QString, 10> noJobs()
{
    return {};
}

// Only the first slot gets the rating and the other nine stay empty. An empty rating gives the
// same content as noJobs(), so table rows without a job need no case of their own.
std::array<QString, 10> jobRated(const QString &rating)
{
    std::array<QString, 10> list;
    list[0] = rating;
    return list;
}

} // namespace

// The qualification, requirement, education, internship and key-strength sentences. The
// expected sentences are written out from the phrase tables, with the library's spelling
// mended where noted.
class TestQualificationParagraphs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Four choices meet in one sentence. The ratings pick what the suitability rests on, such as
    // "meiner Ausbildung"; Eignung picks the certainty, "überzeugt" for j and "hoffe" for m or no
    // answer; the kind and the job offer pick the words for the position; self-confidence adds a
    // sentence or changes the verb. The rows vary these so that a failing row name points to the
    // choice that went wrong.
    void qualification_data()
    {
        // The values of a row are streamed in the order in which the columns are added here, and
        // the test fetches them by these names. A new column therefore needs a value at the same
        // place in every row.
        QTest::addColumn<QString>("eignung");
        QTest::addColumn<QString>("rated"); // i internship, s studies, a apprenticeship, j/m a job
        QTest::addColumn<QString>("angebot");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("self");
        QTest::addColumn<QString>("expected");
        // Both endings begin with the verb, because German puts it directly after the "Auf Grund
        // ..." opening. They fit only an advertised position outside management:
        // "verantwortungsvolle" and "in Ihrem Haus" fall inside the ending, so those rows are
        // written out in full.
        const QString hope = u"hoffe ich, für diese Tätigkeit geeignet zu sein."_qs;
        const QString sure = u"bin ich davon überzeugt, für diese Tätigkeit geeignet zu sein."_qs;
        // The explicit QString fixes the type that goes into the row. Qt Test checks each streamed
        // value against the type of its column, while a concatenation may have a builder type of
        // its own.
        QTest::newRow("unanswered") << QString() << QString() << u"j"_qs << 0 << 0 << QString(u"Auf Grund meiner Qualifikation " + hope);
        QTest::newRow("j") << u"j"_qs << QString() << u"j"_qs << 0 << 0 << QString(u"Auf Grund meiner Qualifikation " + sure);
        // Upper case counts like lower case. The management row with "M" shows the same for the
        // other answer.
        QTest::newRow("J") << u"J"_qs << QString() << u"j"_qs << 0 << 0 << QString(u"Auf Grund meiner Qualifikation " + sure);
        // A clear "n" silences the sentence even though an apprenticeship is rated. The next row
        // shows that a value other than j, m, n or empty does so too, and does not fall back to
        // the wording for no answer.
        QTest::newRow("n: none") << u"n"_qs << u"a"_qs << u"j"_qs << 0 << 0 << QString();
        QTest::newRow("other value: none") << u"x"_qs << QString() << u"j"_qs << 0 << 0 << QString();
        // A job rated "m" is enough to name the career here. education() is stricter: there only
        // "j" counts as practice.
        QTest::newRow("career rated m only") << u"m"_qs << u"m"_qs << u"j"_qs << 0 << 0
                                             << QString(u"Auf Grund meines beruflichen Werdeganges " + hope);
        // An internship as the only rating leads to "Schulbildung", and the offer answered "n"
        // turns "diese Tätigkeit" into "eine Tätigkeit in Ihrem Haus". The blank at the front
        // belongs to the returned text and has to stay in the expectation.
        QTest::newRow("unsolicited, school internship") << u"m"_qs << u"i"_qs << u"n"_qs << 0 << 0
                                                        << u" Auf Grund meiner Schulbildung hoffe ich, für eine Tätigkeit in Ihrem Haus geeignet zu sein."_qs;
        QTest::newRow("studies") << u"j"_qs << u"s"_qs << u"j"_qs << 0 << 0 << QString(u"Auf Grund meines Studiums " + sure);
        QTest::newRow("apprenticeship") << u"j"_qs << u"a"_qs << u"j"_qs << 0 << 0 << QString(u"Auf Grund meiner Ausbildung " + sure);
        // Training and career share one "Auf Grund", joined by "und", so both stand in the
        // genitive. The row for studies does the same with "meines Studiums".
        QTest::newRow("apprenticeship and career") << u"j"_qs << u"aj"_qs << u"j"_qs << 0 << 0
                                                   << QString(u"Auf Grund meiner Ausbildung und meines beruflichen Werdeganges " + sure);
        QTest::newRow("studies and career") << u"j"_qs << u"sj"_qs << u"j"_qs << 0 << 0
                                            << QString(u"Auf Grund meines Studiums und meines beruflichen Werdeganges " + sure);
        // Self-confidence works differently by answer. With "j" the sentence stays and another
        // follows it; with "m", in the next row, the verb becomes "meine ich" and a clause about
        // missing knowledge is attached.
        QTest::newRow("self-confident, j") << u"j"_qs << QString() << u"j"_qs << 0 << 1
                                           << QString(u"Auf Grund meiner Qualifikation " + sure
                                                      + u" Neue Arbeitsfelder und Themen sehe ich als reizvolle Herausforderung an.");
        QTest::newRow("self-confident, m") << u"m"_qs << QString() << u"j"_qs << 0 << 1
                                           << u"Auf Grund meiner Qualifikation meine ich, für diese Tätigkeit geeignet zu sein, da ich mir fehlende Kenntnisse sicher in Kürze aneignen werde."_qs;
        QTest::newRow("management, j") << u"j"_qs << QString() << u"j"_qs << 3 << 0
                                       << u"Auf Grund meiner Qualifikation bin ich davon überzeugt, für diese verantwortungsvolle Tätigkeit geeignet zu sein."_qs;
        QTest::newRow("management, m") << u"M"_qs << QString() << u"j"_qs << 3 << 0
                                       << u"Auf Grund meiner Qualifikation hoffe ich, für diese verantwortungsvolle Tätigkeit geeignet zu sein."_qs;
        // For management the added sentence is the shorter one: it speaks of "Neue Themen" and
        // leaves out the "Arbeitsfelder" named in the row outside management.
        QTest::newRow("management, self-confident, j")
            << u"j"_qs << QString() << u"j"_qs << 3 << 1
            << u"Auf Grund meiner Qualifikation bin ich davon überzeugt, für diese verantwortungsvolle Tätigkeit geeignet zu sein. Neue Themen sehe ich als reizvolle Herausforderung an."_qs;
        // Unanswered (pupils, unsolicited letters): no qualification is said to be missing.
        QTest::newRow("management, self-confident, unanswered")
            << QString() << QString() << u"j"_qs << 3 << 1
            << u"Auf Grund meiner Qualifikation meine ich, für diese verantwortungsvolle Tätigkeit geeignet zu sein."_qs;
    }

    // The ratings are put into later slots (internship 3, studies 2, apprenticeship 4, the seventh
    // job), so code that looked only at the first slot of each kind would fail here.
    void qualification()
    {
        QFETCH(QString, eignung);
        QFETCH(QString, rated);
        QFETCH(QString, angebot);
        QFETCH(int, kind);
        QFETCH(int, self);
        Bewerbungsdaten r;
        r.Eignung = eignung;
        r.StellenAngebot = angebot;
        r.BerufsArt = qint16(kind);
        if (rated.contains(u'i'))
            r.WerdegangBerufspraktikum3 = u"j"_qs;
        if (rated.contains(u's'))
            r.WerdegangStudium2 = u"j"_qs;
        if (rated.contains(u'a'))
            r.WerdegangAusbildung4 = u"j"_qs;
        std::array<QString, 10> jobs;
        // "j" is looked for first and wins over "m"; a row with neither leaves the job unrated.
        // For "aj" the apprenticeship and this job both become "j".
        jobs[6] = rated.contains(u'j') ? u"j"_qs : rated.contains(u'm') ? u"m"_qs : QString();
        LetterGeneratorState s;
        s.TextvarianteSelbstsicher = self;
        // flags() reads the ratings from the record and the job array, so it has to be called
        // after both are filled. QTEST looks up the "expected" column by itself, which is why that
        // column has no QFETCH.
        QTEST(QualificationParagraphs::qualification(r, s, QualificationParagraphs::flags(r, jobs)), "expected");
    }

    // Each row name gives the variant and the fields that are filled: B is the sector, F1 to F3
    // are the special fields. The combinations matter because the sentence is not a plain join:
    // the verb, the conjunction and the closing word change when sector and fields occur together.
    void requirement_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("fields"); // B, F1, F2, F3 separated by "|"
        QTest::addColumn<QString>("expected");
        const QString b = u"Gastronomie"_qs;
        // The number of "Gebiet" follows the fields in every variant; the verb's particle "ein"
        // closes its sentence. Variant 0; the first row's "gearbeitet." lacks its verb in the library.
        QTest::newRow("0 B") << 0 << u"Gastronomie|||"_qs << u"Von Vorteil ist, dass ich bereits in der Gastronomie gearbeitet habe."_qs;
        // One field takes the singular and its article in the genitive, "auf dem Gebiet der
        // Küche". From two on the plural is used and the names stand bare, as in "auf den Gebieten
        // Küche und Service" in the next row.
        QTest::newRow("0 F1") << 0 << u"|Küche||"_qs << u"Darüber hinaus habe ich Erfahrungen auf dem Gebiet der Küche."_qs;
        QTest::newRow("0 F1 F2") << 0 << u"|Küche|Service|"_qs << u"Darüber hinaus habe ich Erfahrungen auf den Gebieten Küche und Service."_qs;
        QTest::newRow("0 F1 F2 F3") << 0 << u"|Küche|Service|Einkauf"_qs
                                    << u"Darüber hinaus habe ich Erfahrungen auf den Gebieten Küche, Service und Einkauf."_qs;
        // With a sector in front, the fields need a participle of their own, so "gesammelt" closes
        // the sentence. Without a sector "habe ich Erfahrungen" is already complete.
        QTest::newRow("0 B F1") << 0 << u"Gastronomie|Küche||"_qs
                                << u"Darüber hinaus habe ich bereits in der Gastronomie gearbeitet und Erfahrungen auf dem Gebiet der Küche gesammelt."_qs;
        QTest::newRow("0 B F1 F2") << 0 << u"Gastronomie|Küche|Service|"_qs
                                   << u"Darüber hinaus habe ich bereits in der Gastronomie gearbeitet und Erfahrungen auf den Gebieten Küche und Service gesammelt."_qs;
        QTest::newRow("0 B F1 F2 F3") << 0 << u"Gastronomie|Küche|Service|Einkauf"_qs
                                      << u"Darüber hinaus habe ich bereits in der Gastronomie gearbeitet und Erfahrungen auf den Gebieten Küche, Service und Einkauf gesammelt."_qs;
        // A field left empty leaves no gap in the list.
        QTest::newRow("0 F2 without F1") << 0 << u"||Service|"_qs << u"Darüber hinaus habe ich Erfahrungen auf dem Gebiet des Services."_qs;
        QTest::newRow("1 B") << 1 << u"Gastronomie|||"_qs << u"Entsprechend Ihrer Forderung habe ich bereits in der Gastronomie gearbeitet."_qs;
        QTest::newRow("1 F1") << 1 << u"|Küche||"_qs << u"Entsprechend Ihrer Forderung habe ich Erfahrungen auf dem Gebiet der Küche."_qs;
        QTest::newRow("1 F1 F2") << 1 << u"|Küche|Service|"_qs
                                 << u"Entsprechend Ihrer Forderung habe ich Erfahrungen auf den Gebieten Küche und Service."_qs;
        // When the sector comes first, variant 1 continues with a second main clause and says
        // "Fachwissen"; for fields alone it says "Erfahrungen".
        QTest::newRow("1 B F1") << 1 << u"Gastronomie|Küche||"_qs
                                << u"Entsprechend Ihrer Forderung habe ich bereits in der Gastronomie gearbeitet, und ich verfüge über Fachwissen auf dem Gebiet der Küche."_qs;
        QTest::newRow("1 B F1 F2 F3") << 1 << u"Gastronomie|Küche|Service|Einkauf"_qs
                                      << u"Entsprechend Ihrer Forderung habe ich bereits in der Gastronomie gearbeitet, und ich verfüge über Fachwissen auf den Gebieten Küche, Service und Einkauf."_qs;
        QTest::newRow("2 B") << 2 << u"Gastronomie|||"_qs << u"Meine Branchenkenntnisse in der Gastronomie sind sicher von Vorteil."_qs;
        // The sector with its article, as the box's own examples name sectors; one whose gender
        // the endings do not tell is named as the sector's.
        QTest::newRow("2 B, -wesen") << 2 << u"Bankwesen|||"_qs << u"Meine Branchenkenntnisse im Bankwesen sind sicher von Vorteil."_qs;
        QTest::newRow("3 B, -wesen") << 3 << u"Krankenhauswesen|||"_qs
                                     << u"Meine Branchenkenntnisse im Krankenhauswesen sehe ich für die neue Stelle als sehr wichtig an."_qs;
        QTest::newRow("2 B, masculine") << 2 << u"Einzelhandel|||"_qs << u"Meine Branchenkenntnisse im Einzelhandel sind sicher von Vorteil."_qs;
        QTest::newRow("2 B, abbreviation") << 2 << u"IT|||"_qs << u"Meine Branchenkenntnisse in der IT sind sicher von Vorteil."_qs;
        QTest::newRow("2 B, unknown") << 2 << u"Automotive|||"_qs
                                      << u"Meine Kenntnisse der Branche Automotive sind sicher von Vorteil."_qs;
        // Fields without a sector replace "Branchenkenntnisse" by "Erfahrungen und Kenntnisse",
        // while the end of the sentence stays as it is for the sector.
        QTest::newRow("2 F1") << 2 << u"|Küche||"_qs << u"Meine Erfahrungen und Kenntnisse auf dem Gebiet der Küche sind sicher von Vorteil."_qs;
        QTest::newRow("2 F1 F2 F3") << 2 << u"|Küche|Service|Einkauf"_qs
                                    << u"Meine Erfahrungen und Kenntnisse auf den Gebieten Küche, Service und Einkauf sind sicher von Vorteil."_qs;
        QTest::newRow("2 B F1") << 2 << u"Gastronomie|Küche||"_qs
                                << u"Meine Branchenkenntnisse in der Gastronomie sind sicher von Vorteil, und ich bringe Erfahrungen auf dem Gebiet der Küche ein."_qs;
        QTest::newRow("2 B F1 F2") << 2 << u"Gastronomie|Küche|Service|"_qs
                                   << u"Meine Branchenkenntnisse in der Gastronomie sind sicher von Vorteil, und ich bringe Erfahrungen auf den Gebieten Küche und Service ein."_qs;
        QTest::newRow("3 B") << 3 << u"Gastronomie|||"_qs
                             << u"Meine Branchenkenntnisse in der Gastronomie sehe ich für die neue Stelle als sehr wichtig an."_qs;
        QTest::newRow("3 F1 F2") << 3 << u"|Küche|Service|"_qs
                                 << u"Meine Erfahrungen und Kenntnisse auf den Gebieten Küche und Service sehe ich für die neue Stelle als sehr wichtig an."_qs;
        // Variant 2 attaches the fields with a comma and "und"; variant 3 closes the sector
        // sentence first and opens a new one with "Weiterhin". The fields end in "ein" both times.
        QTest::newRow("3 B F1") << 3 << u"Gastronomie|Küche||"_qs
                                << u"Meine Branchenkenntnisse in der Gastronomie sehe ich für die neue Stelle als sehr wichtig an. Weiterhin bringe ich Erfahrungen auf dem Gebiet der Küche ein."_qs;
        QTest::newRow("3 B F1 F2 F3") << 3 << u"Gastronomie|Küche|Service|Einkauf"_qs
                                      << u"Meine Branchenkenntnisse in der Gastronomie sehe ich für die neue Stelle als sehr wichtig an. Weiterhin bringe ich Erfahrungen auf den Gebieten Küche, Service und Einkauf ein."_qs;
        // A field that names several itself is several.
        QTest::newRow("2 F1 of two") << 2 << u"|Küche und Service||"_qs
                                     << u"Meine Erfahrungen und Kenntnisse auf den Gebieten Küche und Service sind sicher von Vorteil."_qs;
        // Variant 4 stays silent although sector and field are filled. The next row is the
        // opposite case: a variant that does write, but has nothing to write about.
        QTest::newRow("4: none") << 4 << u"Gastronomie|Küche||"_qs << QString();
        QTest::newRow("nothing given") << 0 << u"|||"_qs << QString();
        Q_UNUSED(b)
    }

    // split() keeps empty parts, so a row needs exactly three bars to give the four values read
    // below. "|Küche||" becomes an empty sector, "Küche" and two empty fields; with fewer bars
    // at(3) would be out of range.
    void requirement()
    {
        QFETCH(int, variant);
        QFETCH(QString, fields);
        const QStringList f = fields.split(u'|');
        Bewerbungsdaten r;
        r.VarianteStellenangebotArbeitgeberForderung = qint16(variant);
        r.Branche = f.at(0);
        r.FirmaFachwissen1 = f.at(1);
        r.FirmaFachwissen2 = f.at(2);
        r.FirmaFachwissen3 = f.at(3);
        QTEST(QualificationParagraphs::requirement(r), "expected");
    }

    // Kind 0 opens with "grundsätzliche Voraussetzung" and closes with "mit"; kinds 2 and 3 open
    // with "Vorbildung" and close with "vorweisen". The sentence about adding practice appears
    // only for kind 3, and only when no job is rated "j" and the applicant has not led. Every text
    // that is not empty ends in a blank, which is part of the comparison.
    void education_data()
    {
        QTest::addColumn<QString>("rated"); // a1, a2 apprenticeships, s1, s2 studies, led: has led
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("expected");
        // The two apprenticeships share one plural, "meine Ausbildungen als", and "sowie" attaches
        // the studies, so that "und" does not occur twice in the list.
        QTest::newRow("two apprenticeships and studies")
            << u"a1 a2 s1"_qs << 0 << QString()
            << u"Als grundsätzliche Voraussetzung für diese Stelle bringe ich meine Ausbildungen als Koch und Bäcker sowie das Studium der BWL an der Universität Köln mit. "_qs;
        // As the second item the VWL studies are named without university or town. When they are
        // the only ones rated, as in the next row, their own university and town are given.
        QTest::newRow("two studies") << u"s1 s2"_qs << 0 << QString()
                                     << u"Als grundsätzliche Voraussetzung für diese Stelle bringe ich das Studium der BWL an der Universität Köln und das Studium der VWL mit. "_qs;
        QTest::newRow("second studies only") << u"s2"_qs << 0 << QString()
                                             << u"Als grundsätzliche Voraussetzung für diese Stelle bringe ich das Studium der VWL an der Hochschule Bonn mit. "_qs;
        QTest::newRow("employee") << u"a1"_qs << 2 << u"j"_qs
                                  << u"Als Vorbildung für diese Stelle kann ich meine Ausbildung als Koch vorweisen. "_qs;
        QTest::newRow("management") << u"a1"_qs << 3 << QString()
                                    << u"Als Vorbildung für diese Stelle kann ich meine Ausbildung als Koch vorweisen. Gerne werde ich dieses Wissen durch die Praxis ergänzen. "_qs;
        // Who has led brings the practice already.
        QTest::newRow("management, led, no job") << u"a1 led"_qs << 3 << QString()
                                                 << u"Als Vorbildung für diese Stelle kann ich meine Ausbildung als Koch vorweisen. "_qs;
        // The library's two blanks before "vorweisen" are one.
        QTest::newRow("management with a job") << u"a1"_qs << 3 << u"j"_qs
                                               << u"Als Vorbildung für diese Stelle kann ich meine Ausbildung als Koch vorweisen. "_qs;
        // "m" is treated like no job at all, so the sentence about practice is still added.
        QTest::newRow("management with a job, m does not count") << u"a1"_qs << 3 << u"m"_qs
                                                                  << u"Als Vorbildung für diese Stelle kann ich meine Ausbildung als Koch vorweisen. Gerne werde ich dieses Wissen durch die Praxis ergänzen. "_qs;
        QTest::newRow("management with a job and studies")
            << u"s1"_qs << 3 << u"j"_qs
            << u"Als Vorbildung für diese Stelle kann ich das Studium der BWL an der Universität Köln als Wissensgrundlage vorweisen. "_qs;
        // A job rated "j" only changes how a training is presented. Without a rated training there
        // is nothing to present, and the text is empty.
        QTest::newRow("nothing rated") << QString() << 0 << u"j"_qs << QString();
    }

    // All titles, universities and towns are filled for every row, so the ratings alone decide
    // what is named. A title that appears without its mark would show up as a difference.
    void education()
    {
        QFETCH(QString, rated);
        QFETCH(int, kind);
        QFETCH(QString, job);
        Bewerbungsdaten r;
        r.BerufsArt = qint16(kind);
        r.AusbildungBezeichnung1 = u"Koch"_qs;
        r.AusbildungBezeichnung2 = u"Bäcker"_qs;
        r.Studium1 = u"BWL"_qs;
        r.Uni1 = u"Universität"_qs;
        r.StOrt1 = u"Köln"_qs;
        r.Studium2 = u"VWL"_qs;
        r.Uni2 = u"Hochschule"_qs;
        r.StOrt2 = u"Bonn"_qs;
        // The marks are compared as whole words, so "a1" and "a2" cannot be mixed up. An empty
        // column gives an empty list and thus a record without ratings.
        const QStringList marks = rated.split(u' ', Qt::SkipEmptyParts);
        // The slot flag and the rating of the studies are set from the same mark, because
        // education() needs both before it names them.
        r.Flagstudium1 = marks.contains(u"s1"_qs) ? 1 : 0;
        r.Flagstudium2 = marks.contains(u"s2"_qs) ? 1 : 0;
        r.WerdegangAusbildung1 = marks.contains(u"a1"_qs) ? u"j"_qs : QString();
        r.WerdegangAusbildung2 = marks.contains(u"a2"_qs) ? u"j"_qs : QString();
        r.WerdegangStudium1 = marks.contains(u"s1"_qs) ? u"j"_qs : QString();
        r.WerdegangStudium2 = marks.contains(u"s2"_qs) ? u"j"_qs : QString();
        // Rows without "led" get 2, an answered no, and do not leave the question unanswered.
        r.LeitendTaetigFlag = marks.contains(u"led"_qs) ? 1 : 2;
        QTEST(QualificationParagraphs::education(r, jobRated(job)), "expected");
    }

    // A studies slot counts only when it is filled.
    void unfilledStudiesGiveNoSentence()
    {
        Bewerbungsdaten r;
        // The rating and the title are set but Flagstudium1 is not, and that alone keeps the text
        // empty.
        r.WerdegangStudium1 = u"j"_qs;
        r.Studium1 = u"BWL"_qs;
        QCOMPARE(QualificationParagraphs::education(r, noJobs()), QString());
    }

    // One internship takes the singular, "war mein Praktikum". From two on the plural is used,
    // "für meine berufliche Praxis" is added, and each title keeps its own "als": A, B and C give
    // "als A, als B und als C".
    void internships_data()
    {
        QTest::addColumn<QString>("rated"); // slot numbers rated "j"
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << u"2"_qs << u"Nicht nur interessant, sondern vor allem hilfreich war mein Praktikum als B. "_qs;
        // "für meinen berufliche Praxis" of the library is mended.
        QTest::newRow("two") << u"1 4"_qs
                             << u"Nicht nur interessant, sondern vor allem für meine berufliche Praxis hilfreich waren meine Praktika als A und als D. "_qs;
        QTest::newRow("three") << u"1 2 3"_qs
                               << u"Nicht nur interessant, sondern vor allem für meine berufliche Praxis hilfreich waren meine Praktika als A, als B und als C. "_qs;
        QTest::newRow("none") << QString() << QString();
    }

    void internships()
    {
        QFETCH(QString, rated);
        Bewerbungsdaten r;
        r.BerufsPraktikumBezeichnung1 = u"A"_qs;
        r.BerufsPraktikumBezeichnung2 = u"B"_qs;
        r.BerufsPraktikumBezeichnung3 = u"C"_qs;
        r.BerufsPraktikumBezeichnung4 = u"D"_qs;
        // Pointers to the four rating fields let a row name its slots by number. A row may use
        // only 1 to 4, since the number becomes an index without a range check.
        QString *marks[] = {&r.WerdegangBerufspraktikum1, &r.WerdegangBerufspraktikum2, &r.WerdegangBerufspraktikum3,
                            &r.WerdegangBerufspraktikum4};
        // Skipping empty parts matters for the row without internships. Otherwise its empty string
        // would give one empty entry, toInt() would return 0, and the index would be -1.
        for (const QString &n : rated.split(u' ', Qt::SkipEmptyParts))
            *marks[n.toInt() - 1] = u"j"_qs;
        QTEST(QualificationParagraphs::internships(r), "expected");
    }

    // The pupils' internships, entered in the apprenticeship slots, as RTF with paragraph marks;
    // the company's reserved characters are escaped.
    void pupilInternships()
    {
        // The record grows from step to step, from empty to one internship and then to three, so
        // the order of the checks below cannot be changed.
        Bewerbungsdaten r;
        QCOMPARE(QualificationParagraphs::pupilInternships(r), QString());
        r.AusbildungBezeichnung1 = u"Verkäufer"_qs;
        r.Ausbildungsstelle1 = u"Kaufhaus {Nord}"_qs;
        // A single internship is told in running text with "kleinen Eindruck". The doubled
        // backslash is C++ spelling: the text holds one backslash before each brace, which keeps
        // RTF from reading the brace as a group.
        QCOMPARE(QualificationParagraphs::pupilInternships(r),
                 u"Einen kleinen Eindruck von der Berufspraxis konnte ich mir bereits in meinem Praktikum im Kaufhaus \\{Nord\\} als Verkäufer verschaffen. Diese Tätigkeit hat mir sehr gut gefallen und hat mir geholfen, mich für diesen Berufszweig zu entscheiden."_qs);
        r.AusbildungBezeichnung2 = u"Koch"_qs;
        r.Ausbildungsstelle2 = u"Hotel"_qs;
        // Slot 3 stays empty while slot 4 is filled. The list has to close the gap and show three
        // entries, each with the preposition its employer needs: "im Hotel" but "in der
        // Gärtnerei".
        r.AusbildungBezeichnung4 = u"Gärtner"_qs;
        r.Ausbildungsstelle4 = u"Gärtnerei"_qs;
        QCOMPARE(QualificationParagraphs::pupilInternships(r),
                 u"Einen Eindruck von der Berufspraxis konnte ich mir bereits bei folgenden Praktika verschaffen:\\par "
                 u"- Verkäufer im Kaufhaus \\{Nord\\}\\par - Koch im Hotel\\par - Gärtner in der Gärtnerei\\par "
                 u"Diese Tätigkeiten haben mir sehr gut gefallen und haben mir geholfen, mich für diesen Berufszweig zu entscheiden."_qs);
    }

    // The text has two independent parts. The key strengths come from the rated training, to which
    // a job adds "professional experience" as a further strength; the career sentences come from
    // the last important job. Either part can stand alone. The opening depends on whether that job
    // is the latest one and whether the applicant is still employed, which gives "At present",
    // "Most recently", "Before my present position" and "Previously".
    void keyStrengths_data()
    {
        QTest::addColumn<QString>("rated"); // a apprenticeship, s studies
        QTest::addColumn<QString>("job");   // last important job/its employer/its slot/the latest filled slot
        QTest::addColumn<QString>("jetzige");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("expected");
        // One strength "is", two "are"; an apprenticeship is named as one, not by its title alone.
        const QString one = u"The key strength that I possess for success in this position is "_qs;
        const QString two = u"The key strengths that I possess for success in this position are "_qs;
        // Two trainings rated are both named, as the CV holds them.
        QTest::newRow("apprenticeships") << u"a"_qs << QString() << QString() << false
                                         << QString(two + u"my training as a Koch and as a Bäcker. ");
        // With both ratings only the degree is named, so there is one strength and the verb is
        // singular.
        QTest::newRow("studies") << u"as"_qs << QString() << QString() << false
                                 << QString(one + u"my degree in BWL from the Universität Köln. ");
        // "required", "At last" and "specialized on" of the library are mended.
        QTest::newRow("studies and a job, employed")
            << u"s"_qs << u"Koch/Hotel/1/1"_qs << u"j"_qs << false
            << QString(two + u"my degree in BWL from the Universität Köln and the professional experience I have gained in this field. "
                       + u"At present I am working as a Koch at the Hotel. My field of work is Küche. My area of operation is the Kantine. ");
        // Without a rated training there is no key-strength sentence, even though a job exists,
        // and the job is described on its own. "n" puts all its sentences into the past tense.
        QTest::newRow("the latest job, ended") << QString() << u"Koch/Hotel/1/1"_qs << u"n"_qs << false
                                               << u"Most recently I worked as a Koch at the Hotel. My field of work was Küche. My area of operation was the Kantine. "_qs;
        // The field and the area of work are filled in every row, but without a job they must not
        // appear.
        QTest::newRow("nothing") << QString() << QString() << u"j"_qs << false << QString();
        // The last important job is named with its own employer, and as an earlier one when a
        // later job follows it.
        // Still employed, the past tense belongs to the earlier job, placed before the present one.
        QTest::newRow("an earlier job, employed")
            << QString() << u"Disponent/Spedition Kurz/1/2"_qs << u"j"_qs << false
            << u"Before my present position, I worked as a Disponent at the Spedition Kurz. My field of work was Küche. My area of operation was the Kantine. "_qs;
        QTest::newRow("an earlier job") << QString() << u"Disponent/Spedition Kurz/1/2"_qs << u"n"_qs << false
                                        << u"Previously I worked as a Disponent at the Spedition Kurz. My field of work was Küche. My area of operation was the Kantine. "_qs;
        // The applicant's German words go to the translation; names and places do not.
        QTest::newRow("translated") << u"s"_qs << u"Koch/Hotel/1/1"_qs << u"j"_qs << true
                                    << QString(two + u"my degree in EN[BWL] from the EN[Universität] Köln and the professional experience I have gained in this field. "
                                               + u"At present I am working as an EN[Koch] at the Hotel. My field of work is EN[Küche]. My area of operation is EN[Kantine]. ");
        // The article follows the translated word: "a Koch" becomes "an EN[Koch]" because the
        // translation starts with a vowel. Choosing it from the German word would fail here.
        QTest::newRow("apprenticeships translated") << u"a"_qs << QString() << QString() << true
                                                    << QString(two + u"my training as an EN[Koch] and as an EN[Bäcker]. ");
    }

    void keyStrengths()
    {
        QFETCH(QString, rated);
        QFETCH(QString, job);
        QFETCH(QString, jetzige);
        QFETCH(bool, translated);
        Bewerbungsdaten r;
        r.AusbildungBezeichnung1 = u"Koch"_qs;
        r.AusbildungBezeichnung3 = u"Bäcker"_qs;
        r.WerdegangAusbildung1 = rated.contains(u'a') ? u"j"_qs : QString();
        // "a" rates slots 1 and 3 together, so such a row has two apprenticeships with an empty
        // slot between them.
        r.WerdegangAusbildung3 = r.WerdegangAusbildung1;
        r.Studium1 = u"BWL"_qs;
        r.Uni1 = u"Universität"_qs;
        r.StOrt1 = u"Köln"_qs;
        // The studies are filled in every row, so whether they are named depends on the rating
        // alone.
        r.Flagstudium1 = 1;
        r.WerdegangStudium1 = rated.contains(u's') ? u"j"_qs : QString();
        r.JetzigeStelle = jetzige;
        r.Gebiet = u"Küche"_qs;
        r.Bereich = u"Kantine"_qs;
        LetterMemory kept;
        // "Disponent/Spedition Kurz/1/2" gives the job, its employer, slot 1 and the latest slot
        // 2, so a later job follows it. For an empty column section() returns empty strings and
        // toInt() returns 0, which means no job.
        kept.LetzteWichtigeTaetigkeit = job.section(u'/', 0, 0);
        kept.LetzteWichtigeTaetigkeitArbeitgeber = job.section(u'/', 1, 1);
        kept.LetzteWichtigeTaetigkeitNr = job.section(u'/', 2, 2).toInt();
        const int latest = job.section(u'/', 3, 3).toInt();
        // The slots are marked as filled through a table of member pointers, from the first up to
        // the latest. With latest 2 and the important job in slot 1, that job has to be told as an
        // earlier one; with 0 the loop does not run.
        for (int n = 1; n <= latest; ++n)
            r.*LetterFields::FlagStelle[n - 1] = 1;
        // This name occurs in no expected sentence, so a text that took the last employer in place
        // of the important job's own employer would fail.
        kept.LetzterArbeitgeber = latest > 0 ? u"Arbeitgeber"_qs : QString();
        // The brackets show exactly which words went through the translation. The return type is
        // written out because the concatenation may have a builder type, which must not be
        // returned in place of a QString.
        const auto translate = [](const QString &german) -> QString { return u"EN["_qs + german + u"]"_qs; };
        // The empty std::function stands for no translation. It also gives the conditional its
        // type, since the lambda is converted to it.
        QTEST(QualificationParagraphs::keyStrengths(r, kept, translated ? translate : std::function<QString(const QString &)>()),
              "expected");
    }

    // With "n" for the suitability neither the qualification nor the requirement sentence is
    // written; the requirement leaves its paragraph mark.
    void unsuitedLeavesBothOut()
    {
        Window w;
        // A reference to the window's own record, so each change below reaches the next call of
        // OK().
        Bewerbungsdaten &r = w.state.record;
        r.Eignung = u"n"_qs;
        r.Branche = u"Gastronomie"_qs;
        QVERIFY(w.window.OK());
        const QString text = w.finalText();
        QVERIFY(!text.contains(u"Auf Grund"_qs));
        QVERIFY(!text.contains(u"Gastronomie"_qs));
        // The same record with only this answer changed brings the sector sentence into the
        // letter. That shows its absence above was due to "n" and not to a missing entry.
        r.Eignung = u"j"_qs;
        QVERIFY(w.window.OK());
        // The surrounding paragraph marks are compared too, so the sentence has to stand in a
        // paragraph of its own and not merely occur somewhere in the letter.
        QVERIFY(w.finalText().contains(u"\\par \r\n\\par \r\nVon Vorteil ist, dass ich bereits in der Gastronomie gearbeitet habe.\r\n\\par "_qs));
    }
};

// The generated main() creates a QCoreApplication only, so the fixture's Window has to work
// without a GUI. The moc file included after it has to follow the class, because it defines the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestQualificationParagraphs)
#include "tst_qualificationparagraphs.moc"
