/*
 * Compares the letter's sentences on personal qualities, languages and work requirements with
 * their expected wording. Tables of short codes are turned into a Bewerbungsdaten record, partly
 * by a shared helper, and handed to the paragraph class under test; pupil and internship flags go
 * in through a LetterGeneratorState. The people-skills and appearance texts depend on each other,
 * because one leaves out a closing sentence that the other supplies. The last test runs the whole
 * letter through the fixture's Window three times on one record, changing length and then language
 * between the runs.
 */
#include "letter/LanguagesParagraph.h"
#include "letter/QualitiesParagraph.h"
#include "letter/WorkRequirementsParagraph.h"

#include "LetterFixture.h"

#include <QTest>

using namespace kd;
using namespace letterfixtures;

namespace {

// Qualities from letters: g Geschick, v Verhandlung, d Durchsetzung, a Auftreten, u Umgangsformen,
// z Zuverlaessigkeit, f Flexibilitaet, e Engagement, r Eigenverantwortung.
Bewerbungsdaten qualities(const QString &chosen, int VE, int kind = 0, int leitend = 0)
{
    // Only the fields named by a letter become "j"; the others stay empty, as in an unanswered
    // form. The order of the letters is lost, so "dez" and "zed" give the same record, and any
    // order in the text comes from the paragraph itself. A letter outside the list is ignored
    // without a message, so a typing error in a row looks like a quality that was not chosen.
    Bewerbungsdaten r;
    r.VarianteEigenschaften = qint16(VE);
    r.BerufsArt = qint16(kind);
    r.LeitendTaetigFlag = qint16(leitend);
    const QString j = u"j"_qs;
    if (chosen.contains(u'g'))
        r.Geschick = j;
    if (chosen.contains(u'v'))
        r.Verhandlung = j;
    if (chosen.contains(u'd'))
        r.Durchsetzung = j;
    if (chosen.contains(u'a'))
        r.Auftreten = j;
    if (chosen.contains(u'u'))
        r.Umgangsformen = j;
    if (chosen.contains(u'z'))
        r.Zuverlaessigkeit = j;
    if (chosen.contains(u'f'))
        r.Flexibilitaet = j;
    if (chosen.contains(u'e'))
        r.Engagement = j;
    if (chosen.contains(u'r'))
        r.Eigenverantwortung = j;
    return r;
}

// Used by the rows of two styles and again in the check of the whole letter. The blank at the end
// is part of the text, since the next sentence is attached directly to it.
const QString kSkill = u"Um diese Tätigkeit erfolgreich ausüben zu können, ist es unumgänglich, geschickt mit Menschen umgehen zu können. "_qs;

} // namespace

// Personal qualities, languages and work-specific requirements. The expected sentences are
// written out from the phrase tables, with the library's spelling mended where noted.
class TestQualitiesParagraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Skill and negotiation lead to the same sentences, assertiveness has its own, and both
    // together name both. Kind 3 speaks of a "Führungsfunktion" in place of a "Tätigkeit"; kind 3
    // with leitend 1 switches to sentences about the leadership already shown. VE then selects the
    // wording. A change to one sentence can therefore affect rows of several styles.
    void peopleSkills_data()
    {
        // VE counts from 0, while the comments between the rows count the styles from one: VE 3 is
        // style 4 and repeats the sentences of VE 0. For leitend, 1 means the applicant has led, 2
        // that he has not, and 0 that the question was left open.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("VE");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("leitend");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("expected");
        // "war auch bisher unabdingbare Voraussetzung" of the library gets its article.
        QTest::newRow("skill, 0") << u"g"_qs << 0 << 0 << 0 << false
                                  << QString(kSkill + u"Diese Eigenschaft war auch bisher eine unabdingbare Voraussetzung. ");
        // Negotiation alone brings the skill sentence. The closing "Diese Eigenschaft war auch
        // bisher ..." is missing because appearance is ticked as well: in style 0 appearance()
        // ends with "Diese Eigenschaften waren auch bisher ...", which then covers both.
        QTest::newRow("negotiation and appearance, 0") << u"va"_qs << 0 << 0 << 0 << false << kSkill;
        QTest::newRow("skill, 1") << u"g"_qs << 1 << 0 << 0 << false
                                  << u"Der richtige Umgang mit Menschen setzt Geschick voraus und war auch bisher Grundlage meines Erfolgs. "_qs;
        // This style needs its second sentence: the first one only says that the quality matters,
        // the second that the applicant has it.
        QTest::newRow("skill, 2") << u"g"_qs << 2 << 0 << 0 << false
                                  << u"Der geschickte Umgang mit Menschen ist ein wichtiger Faktor, um diese Tätigkeit erfolgreich ausüben zu können. Diese Eigenschaft bringe ich mit. "_qs;
        // Outside management the styles 4 and 6 say it as 1 and 3 do: no style leaves the answer
        // unsaid; style 5 has its own words.
        QTest::newRow("skill, 3") << u"g"_qs << 3 << 0 << 0 << false
                                  << QString(kSkill + u"Diese Eigenschaft war auch bisher eine unabdingbare Voraussetzung. ");
        // Here the skill is told as the applicant's own habit, without calling it a requirement or
        // the ground of past success.
        QTest::newRow("skill, 4") << u"g"_qs << 4 << 0 << 0 << false << u"Mit Menschen gehe ich gerne und geschickt um. "_qs;
        // Without a leading position no leading task is claimed: the style's sentence for every kind.
        QTest::newRow("management, never led, 1") << u"g"_qs << 1 << 3 << 2 << false
                                                  << u"Der richtige Umgang mit Menschen setzt Geschick voraus und war auch bisher Grundlage meines Erfolgs. "_qs;
        // Assertiveness alone claims no people skills, in every style.
        QTest::newRow("assertive management, unanswered, 1") << u"d"_qs << 1 << 3 << 0 << false
                                                             << u"Durchsetzungsvermögen war auch bisher Grundlage meines Erfolgs. "_qs;
        // The sentence is the same kind of statement as for skill in this style, but names no
        // dealings with people, since only assertiveness was ticked.
        QTest::newRow("assertive management, unanswered, 4") << u"d"_qs << 4 << 3 << 0 << false
                                                             << u"Wo es nötig ist, kann ich mich auch durchsetzen. "_qs;
        // The future "einbringen werde" fits an applicant who has not led, as it claims no leading
        // work in the past. The same words serve kind 0 further down, with "Tätigkeit" in place of
        // "Führungsfunktion".
        QTest::newRow("assertive management, 5")
            << u"d"_qs << 5 << 3 << 2 << false
            << u"Durchsetzungsvermögen ist ein wichtiger Faktor, den ich einbringen werde, um diese Führungsfunktion erfolgreich ausüben zu können. "_qs;
        QTest::newRow("assertive, 0") << u"d"_qs << 0 << 0 << 0 << false
                                      << u"Um diese Tätigkeit erfolgreich ausüben zu können, ist Durchsetzungsvermögen unumgänglich. Diese Eigenschaft war auch bisher eine unabdingbare Voraussetzung. "_qs;
        // Both ticked: both named, also where the library's row names people skills only.
        QTest::newRow("skill and assertive, 1")
            << u"gd"_qs << 1 << 0 << 0 << false
            << u"Der richtige Umgang mit Menschen setzt Geschick und, wo es nötig ist, Durchsetzungsvermögen voraus; beides war auch bisher Grundlage meines Erfolgs. "_qs;
        // One sentence carries both qualities. "wo es nötig ist" belongs to the assertiveness
        // only, so it stands in the second clause.
        QTest::newRow("skill and assertive, 4")
            << u"gd"_qs << 4 << 0 << 0 << false
            << u"Mit Menschen gehe ich gerne und geschickt um, und ich kann mich, wo es nötig ist, auch durchsetzen. "_qs;
        // With two subjects the whole sentence turns plural: "sind wichtige Faktoren, die", where
        // one quality alone has "ist ein wichtiger Faktor, den".
        QTest::newRow("skill and assertive management, 2")
            << u"gd"_qs << 2 << 3 << 2 << false
            << u"Der geschickte Umgang mit Menschen und Durchsetzungsvermögen sind wichtige Faktoren, die ich einbringen werde, um diese Führungsfunktion erfolgreich ausüben zu können. "_qs;
        // Unlike most texts in this table, this one has no blank at the end, and the comparison is
        // exact.
        QTest::newRow("management, 3") << u"g"_qs << 3 << 3 << 0 << false
                                       << u"Um diese Führungsfunktion erfolgreich ausüben zu können, ist es unumgänglich, geschickt mit Menschen umgehen zu können. Diese Eigenschaft war auch bisher eine unabdingbare Voraussetzung."_qs;
        // A leading position: the answer gives that the applicant led, not for how long; the ticked
        // people skills and assertiveness are named with it, no unasked organisational strength.
        QTest::newRow("management, leading, 0") << u"g"_qs << 0 << 3 << 1 << false
                                                << u"Führungskompetenz können Sie auf Grund meiner Erfahrung in leitender Funktion voraussetzen. Der geschickte Umgang mit Menschen war dabei stets eine unabdingbare Voraussetzung. "_qs;
        // Leadership and skill are one plural subject, hence "waren" and "Voraussetzungen". With
        // assertiveness in place of skill, leadership stands alone in the singular and the
        // assertiveness gets a sentence of its own.
        QTest::newRow("management, leading, 1") << u"g"_qs << 1 << 3 << 1 << false
                                                << u"Führungskompetenz und der geschickte Umgang mit Menschen waren auch bisher unabdingbare Voraussetzungen für meine Tätigkeit in leitender Funktion. "_qs;
        // The past tense, "umgegangen", ties the skill to the leading work. Outside management the
        // same style says it in the present.
        QTest::newRow("management, leading, 4") << u"g"_qs << 4 << 3 << 1 << false
                                                << u"In meiner bisherigen leitenden Funktion habe ich Führungskompetenz bewiesen, und ich bin gerne und geschickt mit Menschen umgegangen. "_qs;
        // Management in this style is a single sentence. The added "Diese Eigenschaft bringe ich
        // mit" of style VE 2 outside management does not follow.
        QTest::newRow("management, 5") << u"g"_qs << 5 << 3 << 0 << false
                                       << u"Der geschickte Umgang mit Menschen ist ein wichtiger Faktor, um diese Führungsfunktion erfolgreich ausüben zu können. "_qs;
        // Two qualities are named, so the closing sentence has to be plural: "Diese Eigenschaften
        // waren", against "Diese Eigenschaft war" for one.
        QTest::newRow("assertive, 3") << u"gd"_qs << 3 << 0 << 0 << false
                                      << u"Um diese Tätigkeit erfolgreich ausüben zu können, ist es unumgänglich, geschickt mit Menschen umgehen zu können und Durchsetzungsvermögen zu haben. Diese Eigenschaften waren auch bisher unabdingbare Voraussetzungen. "_qs;
        // As with negotiation and appearance above, the ticked appearance takes away the closing
        // sentence; the row with assertiveness alone in style 0 still has it.
        QTest::newRow("assertive and appearance, 0") << u"da"_qs << 0 << 0 << 0 << false
                                                     << u"Um diese Tätigkeit erfolgreich ausüben zu können, ist Durchsetzungsvermögen unumgänglich. "_qs;
        QTest::newRow("assertive, 5") << u"d"_qs << 5 << 0 << 0 << false
                                      << u"Durchsetzungsvermögen ist ein wichtiger Faktor, den ich einbringen werde, um diese Tätigkeit erfolgreich ausüben zu können. "_qs;
        // "sind auch heute" of the library tells of a present leading job, which no answer gives.
        QTest::newRow("assertive management, leading, 2") << u"d"_qs << 2 << 3 << 1 << false
                                                          << u"Führungskompetenz war eine wichtige Grundlage meiner Tätigkeit in leitender Funktion. Durchsetzungsvermögen sehe ich als notwendig an; es muss jedoch im Einklang mit der Teamarbeit stehen. "_qs;
        // "wende diese immer ... ein" of the library is mended; the second clause keeps its subject.
        QTest::newRow("skill and assertive management, leading, 4")
            << u"vd"_qs << 4 << 3 << 1 << false
            << u"In meiner bisherigen leitenden Funktion habe ich Führungskompetenz bewiesen, ich bin gerne und geschickt mit Menschen umgegangen, und ich habe mich, wo es nötig war, im Einklang mit dem Team durchgesetzt. "_qs;
        QTest::newRow("assertive management, leading, 1") << u"d"_qs << 1 << 3 << 1 << false
                                                          << u"Führungskompetenz war auch bisher eine unabdingbare Voraussetzung für meine Tätigkeit in leitender Funktion. Durchsetzungsvermögen habe ich, und ich setze es immer im Einklang mit Teamarbeit ein. "_qs;
        // English: assertiveness (not "perseverance") and the further attributes only as ticked.
        QTest::newRow("English, skill") << u"g"_qs << 2 << 0 << 0 << true
                                        << u"I have the strong communication skills this job requires. "_qs;
        // With assertiveness beside it, "the strong communication skills this job requires" loses
        // its article, because "this job requires" now belongs to the assertiveness.
        QTest::newRow("English, skill and assertive")
            << u"gd"_qs << 2 << 0 << 0 << true
            << u"I have strong communication skills along with the assertiveness this job requires. "_qs;
        // The further attributes form a second sentence, whose number follows their count: two
        // give "are ... attributes that make", one, in the next row, gives "is a ... attribute
        // that makes".
        QTest::newRow("English, assertive, commitment and reliability")
            << u"dez"_qs << 2 << 0 << 0 << true
            << u"I bring the assertiveness this job requires. Personal commitment and reliability are further essential attributes that make me confident that I will meet your requirements. "_qs;
        QTest::newRow("English, assertive and responsibility")
            << u"dr"_qs << 2 << 0 << 0 << true
            << u"I bring the assertiveness this job requires. A sense of responsibility is a further essential attribute that makes me confident that I will meet your requirements. "_qs;
        // Reliability and manners are qualities, but not people skills. They have to leave this
        // text empty, because other paragraphs speak of them.
        QTest::newRow("nothing chosen") << u"zu"_qs << 0 << 0 << 0 << false << QString();
    }

    void peopleSkills()
    {
        QFETCH(QString, chosen);
        QFETCH(int, VE);
        QFETCH(int, kind);
        QFETCH(int, leitend);
        QFETCH(bool, english);
        // The English text is asked for by the second argument and not through the record, so one
        // helper serves both languages.
        QTEST(QualitiesParagraph::peopleSkills(qualities(chosen, VE, kind, leitend), english), "expected");
    }

    // The sentences are meant to follow those on people skills, which explains words such as
    // "Ebenso" and the plural "Diese Eigenschaften". Kind 3 has its own set, and leitend 1 within
    // it refers to earlier "Leitungstätigkeiten". All rows tick appearance only; the ratings do
    // not vary here.
    void appearance_data()
    {
        QTest::addColumn<int>("VE");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("leitend");
        QTest::addColumn<QString>("expected");
        // The second sentence speaks for the qualities named before as well. It is the counterpart
        // of the closing sentence that peopleSkills() leaves out when appearance is ticked.
        QTest::newRow("0") << 0 << 0 << 0
                           << u"Sicheres Auftreten können Sie voraussetzen. Diese Eigenschaften waren auch bisher unabdingbare Voraussetzungen. "_qs;
        // After another quality not "war auch bisher" once more.
        QTest::newRow("1") << 1 << 0 << 0 << u"Ebenso war sicheres Auftreten stets eine unabdingbare Voraussetzung. "_qs;
        QTest::newRow("4") << 4 << 0 << 0 << u"Auf ein sicheres Auftreten lege ich Wert. "_qs;
        QTest::newRow("3") << 3 << 0 << 0 << u"Ein sicheres Auftreten bringe ich mit. "_qs;
        // "Sicheres Auftreten bin ich gewohnt und war ..." of the library lacks a subject.
        QTest::newRow("management 5") << 5 << 3 << 0
                                      << u"Sicheres Auftreten bin ich gewohnt; es war natürlich auch bisher eine unerlässliche Eigenschaft. "_qs;
        // With leitend 2 the text only says that the appearance may be taken for granted. It
        // mentions no earlier leading work, unlike the row with leitend 1 in the same style.
        QTest::newRow("management 1") << 1 << 3 << 2 << u"Sicheres Auftreten kann selbstverständlich vorausgesetzt werden. "_qs;
        QTest::newRow("management 3") << 3 << 3 << 0 << u"Adäquates Auftreten war natürlich auch bisher eine unerlässliche Eigenschaft. "_qs;
        QTest::newRow("management leading 0") << 0 << 3 << 1
                                              << u"Sicheres Auftreten bin ich gewohnt; es war natürlich auch in meinen bisherigen Leitungstätigkeiten unerlässlich. "_qs;
        QTest::newRow("management leading 1") << 1 << 3 << 1 << u"Sicheres Auftreten erforderten auch meine bisherigen Leitungstätigkeiten. "_qs;
        QTest::newRow("management leading 4") << 4 << 3 << 1
                                              << u"Auf ein sicheres Auftreten habe ich auch in meinen bisherigen Leitungstätigkeiten Wert gelegt. "_qs;
        // The sentence ties the appearance to the leading position applied for, and adds "auch
        // bisher" for the time before.
        QTest::newRow("management leading 2") << 2 << 3 << 1
                                              << u"Das in dieser Leitungsfunktion erforderliche adäquate Auftreten war natürlich auch bisher unerlässlich. "_qs;
    }

    void appearance()
    {
        QFETCH(int, VE);
        QFETCH(int, kind);
        QFETCH(int, leitend);
        // Leaving out the second argument means that another quality came before, so the plural of
        // style 0 is expected here. A failed comparison ends the test for that row, and the two
        // checks below are then not reached.
        QTEST(QualitiesParagraph::appearance(qualities(u"a"_qs, VE, kind, leitend)), "expected");
        // Alone, "these qualities" are one.
        QVERIFY(!QualitiesParagraph::appearance(qualities(u"a"_qs, VE, kind, leitend), false).contains(u"Diese Eigenschaften"_qs));
        // The record has skill but no appearance, so each combination of style, kind and leading
        // answer in the table has to give an empty text.
        QCOMPARE(QualitiesParagraph::appearance(qualities(u"g"_qs, VE, kind, leitend)), QString());
    }

    // Engagement and responsibility form a first half, reliability and flexibility a second. With
    // one quality in each half they are joined by "und" in one sentence; with two in the first
    // half the second becomes a sentence of its own. VE 3 and 4 do not follow this scheme and put
    // all qualities into one list.
    void commitment_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("VE");
        QTest::addColumn<QString>("expected");
        QTest::newRow("engagement only, 0") << u"e"_qs << 0 << u"Engagement bringe ich mit."_qs;
        // The value passed is VE 5, and its words agree with those of VE 0: "bringe ich mit" and
        // "für mich selbstverständlich". One quality from each half is joined without a comma.
        QTest::newRow("engagement and reliability, 0") << u"ez"_qs << 5 << u"Engagement bringe ich mit und Zuverlässigkeit ist für mich selbstverständlich."_qs;
        // Two qualities in each half give two full sentences. The second joins its clauses with a
        // comma and "und", because each of them has its own verb.
        QTest::newRow("both and both, 0") << u"erzf"_qs << 0
                                          << u"Engagement und Eigenverantwortung bringe ich mit. Zuverlässigkeit ist für mich selbstverständlich, und Flexibilität kann ich Ihnen zusichern."_qs;
        // Style 5 names the qualities in the applicant's own words.
        QTest::newRow("responsibility and flexibility, 4") << u"rf"_qs << 4 << u"Ich arbeite eigenverantwortlich und flexibel."_qs;
        // Responsibility takes "bringe ich mit" when it stands alone in its half. Next to
        // engagement, in the row with reliability further down, this style says "bin ich gewohnt".
        QTest::newRow("responsibility and flexibility, 1") << u"rf"_qs << 1
                                                           << u"Eigenverantwortung bringe ich mit und Flexibilität ist die erforderliche Basis meiner Arbeit."_qs;
        QTest::newRow("all four, 4") << u"erzf"_qs << 4 << u"Ich arbeite engagiert, eigenverantwortlich, zuverlässig und flexibel."_qs;
        // Skill is not one of the four qualities, so the text is empty and not an unfinished "Ich
        // arbeite".
        QTest::newRow("none, 4") << u"g"_qs << 4 << QString();
        QTest::newRow("both, reliability, 1") << u"erz"_qs << 1
                                              << u"Engagement bringe ich immer ein und Eigenverantwortung bin ich gewohnt. Zuverlässigkeit ist die Basis meiner Arbeit."_qs;
        // When the first half is empty, the text begins with a blank. The rows with only
        // reliability, or only the second half, show the same, and the blank has to be kept in the
        // expectation.
        QTest::newRow("flexibility alone, 1") << u"f"_qs << 1 << u" Flexibilität ist die erforderliche Basis meiner Arbeit."_qs;
        // Reliability alone has "immer die erforderliche Basis" in this style. After the full
        // first sentence two rows up it is only "die Basis".
        QTest::newRow("reliability alone, 1") << u"z"_qs << 1 << u" Zuverlässigkeit ist immer die erforderliche Basis meiner Arbeit."_qs;
        QTest::newRow("both alone, 2") << u"zf"_qs << 2
                                       << u" Zuverlässigkeit ist für mich selbstverständlich, und Flexibilität kann ich Ihnen zusichern."_qs;
        // The order of words changes with the place: as the second clause flexibility is "die
        // erforderliche Flexibilität habe ich", while for VE 0 and 2 without a first half it is
        // "kann ich Ihnen zusichern".
        QTest::newRow("engagement, flexibility, 2") << u"ef"_qs << 2 << u"Engagement bringe ich gerne ein und die erforderliche Flexibilität habe ich."_qs;
        // Variant 3 names the qualities as one list ("A, B und C").
        QTest::newRow("engagement, flexibility, 3")
            << u"ef"_qs << 3 << u"Ich beschreibe mich als engagiert und fachlich sowie persönlich sehr flexibel."_qs;
        QTest::newRow("both, 3") << u"er"_qs << 3 << u"Ich beschreibe mich als engagiert und eigenverantwortlich."_qs;
        // Commas separate the qualities and "und" stands before the last one. The phrase for
        // flexibility has a "sowie" inside, which keeps it apart from the "und" of the list.
        QTest::newRow("all four, 3")
            << u"erzf"_qs << 3
            << u"Ich beschreibe mich als engagiert, eigenverantwortlich, zuverlässig und fachlich sowie persönlich sehr flexibel."_qs;
        QTest::newRow("responsibility, flexibility, 3")
            << u"rf"_qs << 3 << u"Ich beschreibe mich als eigenverantwortlich und fachlich sowie persönlich sehr flexibel."_qs;
        // With no quality chosen the text has to be empty, not the blank that a missing first half
        // leaves in other rows.
        QTest::newRow("nothing") << QString() << 0 << QString();
    }

    void commitment()
    {
        QFETCH(QString, chosen);
        QFETCH(int, VE);
        // The default state has neither the pupil nor the internship flag set, so these rows reach
        // the sentences for adults.
        QTEST(QualitiesParagraph::commitment(qualities(chosen, VE), LetterGeneratorState()), "expected");
    }

    // Pupils get sentences about the training they want. The occupational segment selects the
    // wording, and an internship replaces it altogether.
    void pupilsCommitment_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("praktikum");
        QTest::addColumn<QString>("expected");
        // Shared by segments 0 and 5. The blank at its start separates it from the sentence in
        // front.
        const QString effort = u" Da ich Leistung einbringen und Erfolg haben möchte, wird mir der notwendige Einsatz sicher nicht schwerfallen."_qs;
        QTest::newRow("segment 0") << 0 << 0 << QString(u"Mein fester Wille ist, eine gute Ausbildung zu absolvieren." + effort);
        QTest::newRow("segment 5") << 5 << 0 << QString(u"Ich möchte auf jeden Fall eine gute Ausbildung absolvieren." + effort);
        // Segment 3 already opens with "Da ich", so its second sentence begins with "Weil" and
        // cannot use the shared text.
        QTest::newRow("segment 3") << 3 << 0
                                   << u"Da ich mir diesen Beruf schon immer gewünscht habe, bin ich bestrebt, eine gute Ausbildung zu "
                                      u"absolvieren. Weil ich Leistung einbringen und Erfolg haben möchte, wird mir der notwendige Einsatz "
                                      u"sicher nicht schwerfallen."_qs;
        // The segment is the same as in the row before. Only the internship flag differs, which
        // shows that it takes precedence over the segment.
        QTest::newRow("internship") << 3 << 1 << u"Gerne möchte ich mich in Ihre Mannschaft integrieren, und ich werde mich sicher in kurzer Zeit nützlich machen."_qs;
    }

    void pupilsCommitment()
    {
        QFETCH(int, segment);
        QFETCH(int, praktikum);
        // Engagement and responsibility are ticked, yet none of the expected texts names them: the
        // pupil's sentences take the place of those built from the qualities.
        Bewerbungsdaten r = qualities(u"er"_qs, 0);
        r.BerufsSegment = qint16(segment);
        LetterGeneratorState s;
        s.SchuelerversionFlag = 1;
        s.PraktikumFlag = praktikum;
        QTEST(QualitiesParagraph::commitment(r, s), "expected");
    }

    // Languages are grouped by level: f is fluent, g good and k basic. The variant chooses the
    // sentence for the fluent ones, and lower levels follow after "Außerdem". If no language is
    // fluent, the good ones get a sentence of their own. In variants 0 and 2 the verb is
    // "beherrsche" when English is among the fluent languages and "spreche" when it is not.
    void languages_data()
    {
        QTest::addColumn<QString>("languages"); // "name=level" separated by ";"
        QTest::addColumn<int>("VS");
        QTest::addColumn<int>("pupil");
        QTest::addColumn<QString>("expected");
        // The level of each language is all the answers give: no dealings with partners abroad.
        QTest::newRow("English fluent, French good, 0")
            << u"Englisch=f;Französisch=g"_qs << 0 << 0
            << u"Ich beherrsche Englisch fließend. Außerdem habe ich gute Kenntnisse in Französisch."_qs;
        QTest::newRow("Italian fluent, 0") << u"Italienisch=f"_qs << 0 << 0 << u"Ich spreche Italienisch fließend."_qs;
        // English is recognised although it is written in lower case, which gives "beherrsche",
        // but the name is printed as it was entered. The order of the entries is kept within the
        // list.
        QTest::newRow("three fluent with English, 0")
            << u"Spanisch=f;englisch=f;Polnisch=f;Russisch=k"_qs << 0 << 0
            << u"Ich beherrsche Spanisch, englisch und Polnisch fließend. Außerdem habe ich Grundkenntnisse in Russisch."_qs;
        QTest::newRow("good and basic, 0") << u"Englisch=f;Französisch=g;Spanisch=g;Russisch=k"_qs << 0 << 0
                                           << u"Ich beherrsche Englisch fließend. Außerdem habe ich gute Kenntnisse in Französisch und Spanisch und Grundkenntnisse in Russisch."_qs;
        // Without a fluent language "Außerdem" would have nothing to refer to, so the good
        // knowledge becomes the main statement.
        QTest::newRow("only good, 0") << u"Englisch=g"_qs << 0 << 0 << u"Gute Sprachkenntnisse besitze ich in Englisch."_qs;
        // The library's doubled "besitze" is mended.
        QTest::newRow("only good, 1") << u"Englisch=g"_qs << 1 << 0 << u"Ich besitze gute Sprachkenntnisse in Englisch."_qs;
        QTest::newRow("English fluent, 1") << u"Englisch=f"_qs << 1 << 0
                                           << u"Ich besitze hervorragende Sprachkenntnisse, da ich Englisch fließend beherrsche."_qs;
        // English leads to "zählen" with a colon, the French row below to "gehören" with "denn".
        // The two openings belong to different sentences and cannot be exchanged.
        QTest::newRow("English fluent, 2") << u"Englisch=f"_qs << 2 << 0
                                           << u"Zu meinen Stärken zählen meine Sprachkenntnisse: Ich beherrsche Englisch fließend."_qs;
        QTest::newRow("French fluent, 2") << u"Französisch=f"_qs << 2 << 0
                                          << u"Zu meinen Stärken gehören meine Sprachkenntnisse, denn ich spreche Französisch fließend."_qs;
        QTest::newRow("only good, 2") << u"Englisch=g"_qs << 2 << 0 << u"Ich verfüge über solide Kenntnisse in Englisch."_qs;
        QTest::newRow("only good, 4") << u"Englisch=g;Türkisch=g"_qs << 4 << 0
                                      << u"Fremdsprachen machen mir Spaß und ich besitze gute Sprachkenntnisse in Englisch und Türkisch."_qs;
        // No answer tells of a stay abroad: the variant speaks of building on the languages.
        QTest::newRow("French fluent, 3") << u"Französisch=f"_qs << 3 << 0
                                          << u"Ich beherrsche Französisch fließend und möchte diese Kenntnisse gerne weiter ausbauen."_qs;
        QTest::newRow("English fluent, 4") << u"Englisch=f"_qs << 4 << 0
                                           << u"Es macht mir Spaß, meine Fremdsprachenkenntnisse zu pflegen, und ich beherrsche Englisch fließend."_qs;
        // Variant 5 leaves the languages out for adults, even for a fluent one. The next two rows
        // show that a pupil still gets a short sentence with this variant.
        QTest::newRow("variant 5") << u"Englisch=f"_qs << 5 << 0 << QString();
        QTest::newRow("pupil, variant 5") << u"Englisch=f"_qs << 5 << 1
                                          << u"Ich spreche Englisch fließend."_qs;
        // Languages of the same level share one verb, with the level at the end, so the pupil's
        // text needs no noun such as "Kenntnisse".
        QTest::newRow("pupil, two good, variant 5") << u"Englisch=g;Türkisch=g"_qs << 5 << 1 << u"Ich spreche Englisch und Türkisch gut."_qs;
        // The pupil's short sentence is used only where the variant itself gives none. In variant
        // 2 the text is the same as for an adult.
        QTest::newRow("pupil, variant rule wins") << u"Englisch=f"_qs << 2 << 1
                                                  << u"Zu meinen Stärken zählen meine Sprachkenntnisse: Ich beherrsche Englisch fließend."_qs;
        QTest::newRow("none") << QString() << 0 << 0 << QString();
    }

    void languages()
    {
        QFETCH(QString, languages);
        QFETCH(int, VS);
        QFETCH(int, pupil);
        Bewerbungsdaten r;
        r.VarianteSprache = qint16(VS);
        // The record has separate fields for each language. The two pointer arrays run in
        // parallel, so entry i fills the name and the level of the same slot.
        QString *names[4] = {&r.Sprache1, &r.Sprache2, &r.Sprache3, &r.Sprache4};
        QString *levels[4] = {&r.WerdegangSprache1, &r.WerdegangSprache2, &r.WerdegangSprache3, &r.WerdegangSprache4};
        const QStringList entries = languages.split(u';', Qt::SkipEmptyParts);
        // "Englisch=f;Französisch=g" fills slots 1 and 2 and leaves 3 and 4 empty. There is no
        // check against the array size, so a row may list four languages at most.
        for (qsizetype i = 0; i < entries.size(); ++i) {
            *names[i] = entries.at(i).section(u'=', 0, 0);
            *levels[i] = entries.at(i).section(u'=', 1);
        }
        LetterGeneratorState s;
        s.SchuelerversionFlag = pupil;
        QTEST(LanguagesParagraph::text(r, s), "expected");
    }

    // Adjectives and nouns need different sentences: "Ich bin ..." for the first, "... ist für
    // mich selbstverständlich" for the second. Each kind is collected across the three fields, the
    // adjectives come first whatever their position, and a semicolon separates the two groups. In
    // these rows the nouns are capitalised and the adjectives are not.
    void requirements_data()
    {
        QTest::addColumn<QString>("fields"); // F1|F2|F3|free wording
        QTest::addColumn<QString>("expected");
        // The verb follows the number of nouns: "ist" for one, "sind" from two on, also when
        // adjectives stand in front.
        QTest::newRow("one noun") << u"Teamarbeit|||"_qs << u"Teamarbeit ist für mich selbstverständlich."_qs;
        QTest::newRow("three nouns") << u"Teamarbeit|Pünktlichkeit|Sorgfalt|"_qs
                                     << u"Teamarbeit, Pünktlichkeit und Sorgfalt sind für mich selbstverständlich."_qs;
        QTest::newRow("two adjectives") << u"teamfähig|belastbar||"_qs << u"Ich bin teamfähig und belastbar."_qs;
        QTest::newRow("three adjectives") << u"teamfähig|belastbar|flexibel|"_qs << u"Ich bin teamfähig, belastbar und flexibel."_qs;
        // The adjective is in the last field but opens the text, and the two nouns keep their
        // order behind it. The next two rows move the adjective or drop a noun without changing
        // this pattern.
        QTest::newRow("noun, noun, adjective") << u"Teamarbeit|Sorgfalt|belastbar|"_qs
                                               << u"Ich bin belastbar; Teamarbeit und Sorgfalt sind für mich selbstverständlich."_qs;
        QTest::newRow("noun, adjective") << u"Teamarbeit|belastbar||"_qs
                                         << u"Ich bin belastbar; Teamarbeit ist für mich selbstverständlich."_qs;
        QTest::newRow("noun, adjective, noun") << u"Teamarbeit|belastbar|Sorgfalt|"_qs
                                               << u"Ich bin belastbar; Teamarbeit und Sorgfalt sind für mich selbstverständlich."_qs;
        QTest::newRow("adjective, noun, noun") << u"teamfähig|Sorgfalt|Pünktlichkeit|"_qs
                                               << u"Ich bin teamfähig; Sorgfalt und Pünktlichkeit sind für mich selbstverständlich."_qs;
        // The library's stray quote after F2 is dropped.
        QTest::newRow("adjective, adjective, noun") << u"teamfähig|belastbar|Sorgfalt|"_qs
                                                    << u"Ich bin teamfähig und belastbar; Sorgfalt ist für mich selbstverständlich."_qs;
        // "derPunkt" of the library is mended.
        QTest::newRow("adjective, noun") << u"teamfähig|Sorgfalt||"_qs
                                         << u"Ich bin teamfähig; Sorgfalt ist für mich selbstverständlich."_qs;
        // An empty field leaves no empty quote behind.
        QTest::newRow("noun, empty, noun") << u"Teamarbeit||Sorgfalt|"_qs
                                           << u"Teamarbeit und Sorgfalt sind für mich selbstverständlich."_qs;
        // An empty first field must not decide the form of the sentence. The only filled field is
        // an adjective, so there is no noun part and no semicolon.
        QTest::newRow("empty, adjective") << u"|belastbar||"_qs << u"Ich bin belastbar."_qs;
        // The free wording follows as its own sentence and receives a full stop, which the entry
        // itself does not have.
        QTest::newRow("with free wording") << u"teamfähig|||Ich arbeite gern im Schichtdienst"_qs
                                           << u"Ich bin teamfähig. Ich arbeite gern im Schichtdienst."_qs;
        // Without any requirement the free wording stands alone and has no blank in front.
        QTest::newRow("free wording alone") << u"|||Ich arbeite gern im Schichtdienst"_qs << u"Ich arbeite gern im Schichtdienst."_qs;
    }

    // Each row needs three bars so that split() gives the four parts read below. "|belastbar||"
    // gives an empty first part, "belastbar" and two empty ones.
    void requirements()
    {
        QFETCH(QString, fields);
        const QStringList f = fields.split(u'|');
        Bewerbungsdaten r;
        r.FirmaForderung1 = f.at(0);
        r.FirmaForderung2 = f.at(1);
        r.FirmaForderung3 = f.at(2);
        r.ForderungFreieFormulierung = f.at(3);
        QTEST(WorkRequirementsParagraph::text(r), "expected");
    }

    // In the letter: the qualities only for the length "komplett"; the languages and requirements
    // only in German letters, each in a paragraph of its own.
    void inTheLetter()
    {
        // One record serves all three runs, and only the length and the language are changed
        // between them. A sentence that disappears can therefore be put down to that setting.
        Window w;
        Bewerbungsdaten &r = w.state.record;
        r.Geschick = u"j"_qs;
        r.Umgangsformen = u"j"_qs;
        r.Engagement = u"j"_qs;
        r.Sprache1 = u"Englisch"_qs;
        r.WerdegangSprache1 = u"f"_qs;
        r.FirmaForderung1 = u"teamfähig"_qs;
        QVERIFY(w.window.OK());
        // The sentence on good manners comes from neither table above, so this is where it is
        // checked. The text is compared with its line breaks: peopleSkills() ends in a blank on
        // its own, but here the line break follows the full stop directly. If the check fails, the
        // message shows the last 900 characters of the letter.
        QVERIFY2(w.finalText().contains(
                     QString(u"\\par \r\n" + kSkill + u"Diese Eigenschaft war auch bisher eine unabdingbare Voraussetzung.\r\n"
                             u" Gute Umgangsformen sowie ein gepflegtes Erscheinungsbild kann ich vorweisen. \r\n"
                             u"Engagement bringe ich mit.\r\n\\par \r\n\\par \r\n"
                             u"Ich beherrsche Englisch fließend.\r\n"
                             u"\\par \r\n\\par \r\nIch bin teamfähig.\r\n\\par \r\n")),
                 qPrintable(w.finalText().right(900)));

        // The shorter letter drops the qualities but keeps the requirements, so the second check
        // makes sure that only the intended part is missing.
        w.state.app.TextlaengeAnschreiben = 1;
        QVERIFY(w.window.OK());
        QVERIFY(!w.finalText().contains(u"Engagement"_qs));
        QVERIFY(w.finalText().contains(u"Ich bin teamfähig."_qs));

        // The length has to go back to the full letter before the language is changed. Otherwise
        // the qualities would be left out for that reason, and the English sentence below could
        // not appear.
        w.state.app.TextlaengeAnschreiben = 0;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        QVERIFY(w.window.OK());
        // Only skill counts towards the English sentence, as manners and engagement are not asked
        // for without assertiveness beside it. The two checks that follow look for German words of
        // the requirements and the languages, which the record still contains.
        QVERIFY(w.finalText().contains(u"\\par \r\nI have the strong communication skills this job requires. \r\n\\par "_qs));
        QVERIFY(!w.finalText().contains(u"teamfähig"_qs));
        QVERIFY(!w.finalText().contains(u"fließend"_qs));
    }
};

// This main() creates no GUI application, which is enough even for the test that uses the
// fixture's Window. The moc file is included last because it needs the complete class declared
// above.
QTEST_GUILESS_MAIN(TestQualitiesParagraph)
#include "tst_qualitiesparagraph.moc"
