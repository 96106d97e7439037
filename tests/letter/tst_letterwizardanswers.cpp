/*
 * Exercises the functions that turn wizard answers into fields of a Bewerbungsdaten record,
 * without building a window. Some of them only map text to text, such as an option's name to its
 * sentence or a newspaper's name to its article; others write an answer into the record and decide
 * whether it raises a progress count. Tests with several cases take them from a table of rows, and
 * a record is built anew for each run, so counts start at zero. Within a test the calls share that
 * record, so their order decides the expected numbers.
 */
#include "letter/LetterWizardAnswers.h"

#include <QTest>

using namespace kd;
namespace A = kd::LetterWizardAnswers;
using namespace Qt::StringLiterals;

// Qt Test finds the slots through the meta-object. A slot whose name ends in _data runs first and
// fills the table; its namesake then runs once for each row and fetches the columns by name, so a
// column's name and type must agree in both.
class TestLetterWizardAnswers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The article follows the name's ending, case-sensitively; a later ending wins.
    void articleGuess_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("article");
        // The expected articles are datives, as they stand after "in": in der Zeitung, in den
        // Nachrichten, in dem Wochenblatt.
        QTest::newRow("Zeitung") << u"Nordstadt Zeitung"_s << u"der"_s;
        QTest::newRow("Nachrichten") << u"Kieler Nachrichten"_s << u"den"_s;
        QTest::newRow("Wochenblatt") << u"Wochenblatt"_s << u"dem"_s;
        QTest::newRow("Welt") << u"Die Welt"_s << u"der"_s;
        // A single capital letter at the end is enough here: "FAZ" gives "der" by its Z and "HNN"
        // gives "den" by its N. "Kieler Nachrichten" ends in a small n, so it needs the whole word
        // to match.
        QTest::newRow("capital Z") << u"FAZ"_s << u"der"_s;
        QTest::newRow("capital N") << u"HNN"_s << u"den"_s;
        QTest::newRow("Kurier") << u"Nordkurier"_s << u"dem"_s;
        QTest::newRow("lower-case welt") << u"neue welt"_s << QString();
        QTest::newRow("lower-case z") << u"taz"_s << QString();
        QTest::newRow("unknown") << u"Stadtanzeiger"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        // The name is compared as typed. The blank after "Zeitung" hides the ending, so no article
        // is proposed.
        QTest::newRow("blank after the name") << u"Nordstadt Zeitung "_s << QString();
    }
    void articleGuess()
    {
        QFETCH(QString, name);
        QFETCH(QString, article);
        // QString compares a null and an empty string as equal, so the rows without an article
        // accept either.
        QCOMPARE(A::articleGuess(name), article);
    }

    // The options are numbered crosswise: "Formulierung 1:" is the second sentence.
    void openingNumbering_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("Einleitung");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("box");
        QTest::newRow("Formulierung 2:") << u"Einleitung1Option"_s << 1 << u"Einleitungssatz1"_s << u"Einleitungssatz1Box"_s;
        QTest::newRow("Formulierung 1:") << u"Einleitung2Option"_s << 2 << u"Einleitungssatz2"_s << u"Einleitungssatz2Box"_s;
        // The applicant's own sentence is choice 3, though its option, field and box carry no
        // number.
        QTest::newRow("own") << u"EinleitungOption"_s << 3 << u"Einleitungssatz"_s << u"EinleitungssatzBox"_s;
        // An option of another group yields 0 and two empty names, so 0 marks "no opening" and is
        // never a choice.
        QTest::newRow("other") << u"GehaltOptionJa"_s << 0 << QString() << QString();
    }
    void openingNumbering()
    {
        QFETCH(QString, option);
        QFETCH(int, Einleitung);
        QFETCH(QString, sentence);
        QFETCH(QString, box);
        const A::Opening o = A::opening(option);
        QCOMPARE(o.Einleitung, Einleitung);
        QCOMPARE(o.sentenceTag, sentence);
        QCOMPARE(o.box, box);
    }

    void ownSentenceEndsWithStopAndBlank_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no stop") << u"Ich bewerbe mich"_s << u"Ich bewerbe mich. "_s;
        QTest::newRow("stop") << u"Ich bewerbe mich."_s << u"Ich bewerbe mich. "_s;
        // Text that already ends in a stop and a blank stays unchanged, so completing a stored
        // sentence again does not lengthen it.
        QTest::newRow("stop and blank") << u"Ich bewerbe mich. "_s << u"Ich bewerbe mich. "_s;
        // Empty input gets no special treatment: it becomes a lone stop and blank, not an empty
        // string.
        QTest::newRow("empty") << QString() << u". "_s;
    }
    void ownSentenceEndsWithStopAndBlank()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(A::completedSentence(typed), stored);
    }

    // Emptying a language's name clears its level; only language 1 gives the step's flag back,
    // and only while no other language has a level.
    void languageClearing_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("levels"); // levels 1..4 before
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("flag");
        const QStringList all = {u"f"_s, u"g"_s, u"k"_s, u"g"_s};
        QTest::newRow("language 2 emptied") << 2 << QString() << all << QStringList{u"f"_s, QString(), u"k"_s, u"g"_s} << 1;
        QTest::newRow("language 1 emptied, others rated")
            << 1 << QString() << all << QStringList{QString(), u"g"_s, u"k"_s, u"g"_s} << 1;
        QTest::newRow("language 1 emptied, alone")
            << 1 << QString() << QStringList{u"f"_s, QString(), QString(), QString()}
            << QStringList{QString(), QString(), QString(), QString()} << 0;
        // The counterpart of the row above: here too no level is left, yet the flag stays 1,
        // because the emptied name is not that of language 1.
        QTest::newRow("language 4 emptied, alone")
            << 4 << QString() << QStringList{QString(), QString(), QString(), u"k"_s}
            << QStringList{QString(), QString(), QString(), QString()} << 1;
        // A name that is not empty leaves the levels and the flag alone, and the call returns
        // false.
        QTest::newRow("language 1 renamed") << 1 << u"Englisch"_s << all << all << 1;
    }
    void languageClearing()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QStringList, levels);
        QFETCH(QStringList, after);
        QFETCH(int, flag);
        Bewerbungsdaten r;
        // Index i stands for language i + 1. The loops below read four entries, so the levels and
        // after lists of each row must hold four strings, empty ones included.
        QString *fields[] = {&r.WerdegangSprache1, &r.WerdegangSprache2, &r.WerdegangSprache3, &r.WerdegangSprache4};
        for (int i = 0; i < 4; ++i)
            *fields[i] = levels[i];
        // Set by hand as if a level had been chosen before, so that the expected 0 can only come
        // from the clearing.
        r.FlagWerdegangSprache = 1;
        // The call changes the record inside the comparison, so it must stay ahead of the checks
        // below. Its result tells whether the name was empty.
        QCOMPARE(A::languageNamed(r, language, name), name.isEmpty());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(*fields[i], after[i]);
        QCOMPARE(r.FlagWerdegangSprache, qint16(flag));
    }

    // Unlike the career ratings below, the step counts once whichever language comes first: levels
    // for languages 2 and 3 give one count, while each of the two also sets its own flag.
    void languageLevelCountsOnce()
    {
        Bewerbungsdaten r;
        A::languageLevel(r, 2, u"g"_s);
        A::languageLevel(r, 3, u"f"_s);
        QCOMPARE(r.StatusSchreiben, qint16(1));
        QCOMPARE(r.FlagWerdegangSprache, qint16(1));
        QCOMPARE(r.FlagSprache2, qint16(1));
        QCOMPARE(r.FlagSprache3, qint16(1));
        QCOMPARE(r.FlagSprache1, qint16(0));
        QCOMPARE(r.WerdegangSprache3, u"f"_s);
    }

    // A rating counts while slot 1 of its kind is unrated: a career rated from the bottom up
    // counts every click until slot 1 has its answer.
    void ratingCounts_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QList<int>>("slots");
        QTest::addColumn<int>("counted");
        QTest::newRow("slot 1 first") << u"WerdegangTaetigkeit"_s << QList<int>{1, 2, 3} << 1;
        // Slots 3 and 2 count because slot 1 is still unrated, and so does the click on slot 1
        // itself. The second click on 2 comes after it and does not, which makes 3.
        QTest::newRow("slot 3 before 1") << u"WerdegangTaetigkeit"_s << QList<int>{3, 2, 1, 2} << 3;
        QTest::newRow("slot 1 twice") << u"WerdegangStudium"_s << QList<int>{1, 1} << 1;
        // Without an answer in slot 1 even a repeated click on slot 4 counts again: 4, 4 and 5
        // give 3.
        QTest::newRow("never slot 1") << u"WerdegangWeiterbildung"_s << QList<int>{4, 4, 5} << 3;
        QTest::newRow("internships") << u"WerdegangBerufspraktikum"_s << QList<int>{2, 1, 1} << 2;
    }
    void ratingCounts()
    {
        QFETCH(QString, stem);
        QFETCH(QList<int>, slots);
        QFETCH(int, counted);
        Bewerbungsdaten r;
        // Odd slots are rated true and even ones false, so the rows mix both answers while the
        // expected count follows from the order of the slots alone.
        for (int slot : slots)
            A::rateCareer(r, stem, slot, slot % 2 == 1);
        QCOMPARE(r.StatusSchreiben, qint16(counted));
        // The kind's flag is a mark, not a sum: it stays 1 even where the row counted three
        // ratings.
        QCOMPARE(kindFlag(r, stem), 1);
    }

    void ratingWritesTheSlotAndTheKey()
    {
        Bewerbungsdaten r;
        // The result tells whether the rating counted: true for slot 1 while unrated, false for
        // slot 3 afterwards. Both answers are stored all the same, as "j" and "n".
        QVERIFY(A::rateCareer(r, u"WerdegangAusbildung"_s, 1, true));
        QVERIFY(!A::rateCareer(r, u"WerdegangAusbildung"_s, 3, false));
        QCOMPARE(r.WerdegangAusbildung1, u"j"_s);
        QCOMPARE(r.WerdegangAusbildung3, u"n"_s);
        // Rating one kind leaves the flag of another untouched.
        QCOMPARE(r.FlagWerdegangTaetigkeit, qint16(0));
        QCOMPARE(A::careerKey(u"WerdegangTaetigkeit"_s), u"btnStellen"_s);
        QCOMPARE(A::careerKey(u"WerdegangBerufspraktikum"_s), u"btnPraktikum"_s);
        // Both the "Wichtig" and the "Unwichtig" option lead to the same stem, and "Stelle" maps
        // to WerdegangTaetigkeit. A name that is no rating option gives an empty stem.
        QCOMPARE(A::ratingStem(u"studiumWichtig"_s), u"WerdegangStudium"_s);
        QCOMPARE(A::ratingStem(u"StelleUnwichtig"_s), u"WerdegangTaetigkeit"_s);
        QCOMPARE(A::ratingStem(u"GrundOption"_s), QString());
    }

    // Other knowledge: each box's tab mark follows its own first character; the step counts
    // once for the four boxes together.
    void knowledgeCounts_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("box");
        // The number is an index into the keys array of the test, so the order there must match
        // this list.
        QTest::addColumn<int>("key"); // 0 character, 1 Backspace, 2 other
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("count");
        const QStringList empty = {QString(), QString(), QString(), QString()};
        QTest::newRow("first character, all empty") << empty << 0 << 0 << 1 << 1;
        // The two marks part here: box 1 was empty, so its tab gains 1, but "SAP" in box 0 has
        // already counted the step, so the count stays.
        QTest::newRow("second box while the first has text")
            << QStringList{u"SAP"_s, QString(), QString(), QString()} << 1 << 0 << 1 << 0;
        QTest::newRow("further character") << QStringList{u"S"_s, QString(), QString(), QString()} << 0 << 0 << 0 << 0;
        // The lists hold the texts before the key takes effect. Backspace on "X" leaves this box
        // and all the others empty, so both marks drop by 1.
        QTest::newRow("last character of the only box")
            << QStringList{QString(), QString(), u"X"_s, QString()} << 2 << 1 << -1 << -1;
        QTest::newRow("last character while another has text")
            << QStringList{u"SAP"_s, u"X"_s, QString(), QString()} << 1 << 1 << -1 << 0;
        // Two characters of "SAP" remain, so nothing changes.
        QTest::newRow("Backspace in a longer text") << QStringList{u"SAP"_s, QString(), QString(), QString()} << 0 << 1 << 0 << 0;
        QTest::newRow("Enter into an empty box") << empty << 3 << 2 << 0 << 0;
    }
    void knowledgeCounts()
    {
        QFETCH(QStringList, boxes);
        QFETCH(int, box);
        QFETCH(int, key);
        QFETCH(int, tab);
        QFETCH(int, count);
        const A::Key keys[] = {A::Key::Character, A::Key::Backspace, A::Key::Other};
        // The result is a change of -1, 0 or 1, not a total.
        const A::Mark mark = A::knowledgeKey(boxes, box, keys[key]);
        QCOMPARE(mark.tab, tab);
        QCOMPARE(mark.count, count);
    }

    // The counted answers of steps 1, 2, 6 to 9 and the enclosures: each counts on its first
    // answer only, and the follow-up answers a "nein" makes void are emptied.
    void countsAndFollowUps()
    {
        // One record serves the whole test, so StatusSchreiben builds up from block to block: 3,
        // 4, 5, then 6. A counting call added in between shifts every later total.
        Bewerbungsdaten r;
        A::jobOffer(r, true);
        A::jobOffer(r, false);
        QCOMPARE(r.StellenAngebot, u"n"_s);
        QCOMPARE(r.FlagStellenangebot, qint16(1));
        A::suitability(r, u"m"_s);
        A::suitability(r, u"j"_s);
        QCOMPARE(r.Eignung, u"j"_s);
        QCOMPARE(r.FlagAngaben, qint16(1));
        A::currentJob(r, u"j"_s);
        A::currentJob(r, u"n"_s);
        QCOMPARE(r.FlagBeginn, qint16(1));
        // Six calls, but three questions: each second call replaces the stored answer without
        // counting again.
        QCOMPARE(r.StatusSchreiben, qint16(3));

        // Engagement neither counts nor sets the flag; Eigenverantwortung does both, once, and
        // takes the total from 3 to 4.
        A::quality(r, u"Engagement"_s, u"j"_s);
        QCOMPARE(r.FlagEigenschaften, qint16(0));
        QCOMPARE(r.StatusSchreiben, qint16(3));
        A::quality(r, u"Eigenverantwortung"_s, u"n"_s);
        A::quality(r, u"Eigenverantwortung"_s, u"j"_s);
        QCOMPARE(r.FlagEigenschaften, qint16(1));
        QCOMPARE(r.Eigenverantwortung, u"j"_s);
        QCOMPARE(r.StatusSchreiben, qint16(4));

        A::trips(r, u"j"_s);
        // The follow-up answer is written directly, so that there is something for the "n" below
        // to empty. That second answer to the trips question adds no count.
        r.ReiseBereitschaft = u"j"_s;
        A::trips(r, u"n"_s);
        QCOMPARE(r.ReiseBereitschaft, QString());
        QCOMPARE(r.FlagReise, qint16(1));
        r.UmzugsBereitschaft = u"n"_s;
        A::moving(r, u"n"_s);
        QCOMPARE(r.UmzugsBereitschaft, QString());
        QCOMPARE(r.StatusSchreiben, qint16(5)); // moving does not count

        A::reason(r, 8);
        A::reason(r, 9);
        QCOMPARE(r.Grund, qint16(9));
        QCOMPARE(r.FlagGrund, qint16(1));
        QCOMPARE(r.StatusSchreiben, qint16(6));

        A::cvEnclosed(r, true);
        A::cvEnclosed(r, false);
        A::cvEnclosed(r, true);
        // Enclosures have a count of their own, StatusDeck. Three answers about the CV raise it
        // once, and the answer about the letter below leaves it at 1, though it sets its own flag
        // even for a "no".
        QCOMPARE(r.StatusDeck, qint16(1));
        QCOMPARE(r.DeckLebenslauf, u"j"_s);
        A::letterEnclosed(r, false);
        QCOMPARE(r.DeckAnschreiben, u"n"_s);
        QCOMPARE(r.StatusDeck, qint16(1));
        QCOMPARE(r.FlagAnlagenSchreiben, qint16(1));
        A::enclosure(r, 3, u"Zeugnisse"_s);
        QCOMPARE(r.Anlage3, u"Zeugnisse"_s);
        QCOMPARE(r.FlagAnlagen3, qint16(1));
    }

private:
    // Maps a career stem to its flag so that one test body can check every kind. A stem without a
    // branch falls through to the flag of WerdegangAusbildung, so a new kind needs its own branch.
    static int kindFlag(const Bewerbungsdaten &r, const QString &stem)
    {
        if (stem == u"WerdegangTaetigkeit")
            return r.FlagWerdegangTaetigkeit;
        if (stem == u"WerdegangStudium")
            return r.FlagWerdegangStudium;
        if (stem == u"WerdegangWeiterbildung")
            return r.FlagWerdegangWeiterbildung;
        if (stem == u"WerdegangBerufspraktikum")
            return r.FlagWerdegangBerufspraktikum;
        return r.FlagWerdegangAusbildung;
    }

    // A stored opening counts as the program's proposal (and so follows the job title) only
    // while it is the text the wizard stored as the proposal: a sentence the user wrote, or one
    // changed where the proposal's mark was not kept (an older version, another window), stays.
    void proposalOrWritten_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<int>("applicant");
        QTest::addColumn<QString>("stored"); // "proposal", "empty", "typed", "edited elsewhere", "unmarked proposal"
        QTest::addColumn<bool>("proposed");
        for (const int opening : {1, 2}) {
            for (const int applicant : {0, 1, 2}) {
                const char *mode = applicant == 0 ? "standard" : applicant == 1 ? "pupil" : "internship";
                QTest::addRow("%d, %s, proposal", opening, mode) << opening << applicant << u"proposal"_s << true;
                QTest::addRow("%d, %s, empty", opening, mode) << opening << applicant << u"empty"_s << true;
                QTest::addRow("%d, %s, typed", opening, mode) << opening << applicant << u"typed"_s << false;
                QTest::addRow("%d, %s, edited elsewhere", opening, mode) << opening << applicant << u"edited elsewhere"_s << false;
                QTest::addRow("%d, %s, unmarked proposal", opening, mode) << opening << applicant << u"unmarked proposal"_s << false;
            }
        }
    }
    void proposalOrWritten()
    {
        QFETCH(int, opening);
        QFETCH(int, applicant);
        QFETCH(QString, stored);
        QFETCH(bool, proposed);
        namespace A = LetterWizardAnswers;
        const auto who = LetterWizardTexts::Applicant(applicant);
        Bewerbungsdaten r;
        r.Beruf = u"Koch"_s;
        r.BerufsArt = 1;
        const QString proposal = A::proposedOpening(r, opening, who);
        QString &sentence = opening == 1 ? r.Einleitungssatz1 : r.Einleitungssatz2;
        if (stored == u"proposal" || stored == u"edited elsewhere")
            A::storeOpening(r, opening, proposal, who);
        else if (stored == u"typed")
            A::storeOpening(r, opening, u"Gern koche ich bei Ihnen."_s, who);
        else if (stored == u"unmarked proposal")
            sentence = proposal;
        if (stored == u"edited elsewhere")
            sentence = u"Gern koche ich bei Ihnen."_s;
        QCOMPARE(A::openingProposed(r, opening), proposed);
        // Not the other opening.
        QVERIFY(A::openingProposed(r, 3 - opening));

        // The title changes: a proposal is made from the new one.
        r.Beruf = u"Bäckerin"_s;
        r.BerufsArt = 3;
        QCOMPARE(A::openingProposed(r, opening), proposed);
        if (proposed && (opening == 1 || who != LetterWizardTexts::Applicant::Adult))
            QVERIFY(A::proposedOpening(r, opening, who).contains(u" als Bäckerin"_s));
    }
};

// This main creates a QCoreApplication only, so nothing in these tests may need a GUI application.
// The .moc include must follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLetterWizardAnswers)
#include "tst_letterwizardanswers.moc"
