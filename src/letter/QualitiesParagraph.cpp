/*
 * Builds the German or English sentences on the applicant's personal qualities and prints them
 * into the running letter. The text functions only read the record (commitment() also the
 * generator state) and return strings; write() alone prints, and it fixes their order. Answers
 * equal to "j" decide which qualities are named, while VarianteEigenschaften, 0 to 5, picks the
 * wording. In peopleSkills() and appearance() a general sentence is set first and more specific
 * cases overwrite it, so the order of the if blocks decides the result. Both then send their
 * German text through pointingBack(), which adapts the words that refer to the job.
 */
#include "letter/QualitiesParagraph.h"

#include "letter/JobTitle.h"
#include "letter/LetterRun.h"
#include "letter/OpeningParagraph.h"

namespace kd {

namespace {

// Exactly the lower-case "j" counts as ticked; an empty answer, "n" or "J" all mean no.
bool yes(const QString &value)
{
    return value == u"j";
}

// The English sentences: people skills and assertiveness as ticked.
QString englishPeopleSkills(const Bewerbungsdaten &r)
{
    // Two answers feed the same skill, so either tick is enough and both together still give one
    // sentence.
    const bool people = yes(r.Geschick) || yes(r.Verhandlung);
    const bool assertive = yes(r.Durchsetzung);
    // An unsolicited letter named no job that "this" could point back to.
    const QString job = r.StellenAngebot == u"n" ? QStringLiteral("such work") : QStringLiteral("this job");
    QString text;
    // The library's "You will find that I present …" is mended: one has or brings a skill.
    if (people && assertive)
        text = u"I have strong communication skills along with the assertiveness " + job + u" requires. ";
    else if (people)
        text = u"I have the strong communication skills " + job + u" requires. ";
    else if (assertive)
        text = u"I bring the assertiveness " + job + u" requires. ";
    // The further attributes are phrased as a continuation of the assertiveness, so without it
    // they stay out even if ticked. With Geschick and Engagement ticked but not Durchsetzung, the
    // letter gets the communication sentence alone.
    if (!assertive)
        return text;
    // The further attributes that follow the assertiveness: those that were ticked, all nouns.
    QStringList further;
    if (yes(r.Engagement))
        further << QStringLiteral("personal commitment");
    if (yes(r.Eigenverantwortung))
        further << QStringLiteral("a sense of responsibility");
    if (yes(r.Zuverlaessigkeit))
        further << QStringLiteral("reliability");
    // Leaves before the first letter is touched below, because with nothing ticked there is no
    // character to capitalise and no subject for the sentence.
    if (further.isEmpty())
        return text;
    QString named = LetterRun::listed(further, u" and ");
    // The list opens a sentence, but its entries are written in lower case: "a sense of
    // responsibility" has to become "A sense of responsibility".
    named[0] = named.at(0).toUpper();
    // Verb and noun follow the number of entries: one gives "is a further essential attribute that
    // makes", two or three give "are further essential attributes that make".
    return text + named
           + (further.size() == 1 ? QStringLiteral(" is a further essential attribute that makes me confident")
                                  : QStringLiteral(" are further essential attributes that make me confident"))
           + u" that I will meet your requirements. ";
}

// "diese" points back to the job the opening named; where it named none, the work is meant, and
// where it named a post that leads nothing, that post is no "Führungsfunktion".
QString pointingBack(const Bewerbungsdaten &r, QString text)
{
    // The text is a by-value copy that replace() edits in place. The search strings must match the
    // wording in peopleSkills() and appearance() letter for letter; a sentence reworded there
    // without a change here keeps its "diese". For example "Um diese Tätigkeit erfolgreich ausüben
    // zu können" becomes "Um eine Tätigkeit in Ihrem Haus erfolgreich ausüben zu können".
    if (!OpeningParagraph::namesJob(r))
        return text.replace(QStringLiteral("diese Tätigkeit"), QStringLiteral("eine Tätigkeit in Ihrem Haus"))
            .replace(QStringLiteral("diese Führungsfunktion"), QStringLiteral("eine Führungsfunktion in Ihrem Haus"))
            .replace(QStringLiteral("in dieser Leitungsfunktion"), QStringLiteral("in einer Leitungsfunktion"));
    // An empty title proves nothing about the post, so the wording then stays as it was built.
    const QString title = JobTitle::own(r.Beruf).trimmed();
    if (!title.isEmpty() && !JobTitle::leads(title))
        text.replace(QStringLiteral("diese Führungsfunktion"), QStringLiteral("diese Tätigkeit"))
            .replace(QStringLiteral("in dieser Leitungsfunktion"), QStringLiteral("in dieser Tätigkeit"));
    return text;
}

} // namespace

// Works in up to four layers for German: people skills, then the management wording, then
// assertiveness, then experience in a leading position. Each layer assigns the whole text instead
// of appending, so the last one that applies wins. With neither people skills nor assertiveness
// ticked the result is empty, even for a leading manager.
QString QualitiesParagraph::peopleSkills(const Bewerbungsdaten &r, bool english)
{
    // Zero-based, while the comments that speak of styles 4, 5 and 6 count from one: style 5 there
    // is VE 4 here. A value outside 0 to 5 matches none of the assertiveness or leadership
    // sentences.
    const int VE = r.VarianteEigenschaften;
    const bool management = r.BerufsArt == 3;
    const bool leading = r.LeitendTaetigFlag == 1;
    // Each quality only when it was ticked: people skills from "Geschick" or "Verhandlung",
    // assertiveness from "Durchsetzung" alone.
    const bool people = yes(r.Geschick) || yes(r.Verhandlung);
    const bool assertive = yes(r.Durchsetzung);
    // Tells that another quality will be named after the people skills, so the closing "Diese
    // Eigenschaft ..." has to go. When assertiveness is ticked the block for it rewrites the text
    // anyway, so for VE 0 to 5 this matters in the end when Auftreten is ticked without
    // Durchsetzung.
    const bool firm = assertive || yes(r.Auftreten);

    // The English text depends neither on VE nor on the kind of job, and it returns before
    // pointingBack(), whose phrases are German.
    if (english)
        return englishPeopleSkills(r);

    QString text;
    if (people) {
        // Outside management the styles 4 and 6 say it as 1 and 3 do, as they do for
        // assertiveness; style 5 has its own wording.
        const int style = VE >= 3 && VE != 4 ? VE - 3 : VE;
        // VE 3 becomes style 0 and VE 5 becomes style 2, while 0, 1, 2 and 4 stay as they are.
        if (style == 0)
            text = QStringLiteral("Um diese Tätigkeit erfolgreich ausüben zu können, ist es unumgänglich, geschickt mit Menschen "
                                  "umgehen zu können. Diese Eigenschaft war auch bisher eine unabdingbare Voraussetzung. ");
        // Overwrites the sentence just set with its shorter form. With VE 0, Geschick and
        // Auftreten ticked and no management, this leaves the first sentence only, and
        // appearance() then closes with "Diese Eigenschaften waren auch bisher unabdingbare
        // Voraussetzungen", which covers both.
        if (style == 0 && firm)
            text = QStringLiteral("Um diese Tätigkeit erfolgreich ausüben zu können, ist es unumgänglich, geschickt mit Menschen "
                                  "umgehen zu können. ");
        if (style == 1)
            text = QStringLiteral("Der richtige Umgang mit Menschen setzt Geschick voraus und war auch bisher Grundlage meines "
                                  "Erfolgs. ");
        if (style == 2)
            text = QStringLiteral("Der geschickte Umgang mit Menschen ist ein wichtiger Faktor, um diese Tätigkeit erfolgreich "
                                  "ausüben zu können. Diese Eigenschaft bringe ich mit. ");
        if (style == 2 && firm)
            text = QStringLiteral("Der geschickte Umgang mit Menschen ist ein wichtiger Faktor, um diese Tätigkeit erfolgreich "
                                  "ausüben zu können. ");
        if (style == 4)
            text = QStringLiteral("Mit Menschen gehe ich gerne und geschickt um. ");
        // Compares VE itself, not the folded style, so both values that share a sentence are
        // listed. VE 1 and 4 have no management form here because their sentences do not name the
        // job.
        if (management && (VE == 0 || VE == 3))
            text = firm ? QStringLiteral("Um diese Führungsfunktion erfolgreich ausüben zu können, ist es unumgänglich, geschickt "
                                         "mit Menschen umgehen zu können. ")
                        : QStringLiteral("Um diese Führungsfunktion erfolgreich ausüben zu können, ist es unumgänglich, geschickt "
                                         "mit Menschen umgehen zu können. Diese Eigenschaft war auch bisher eine unabdingbare "
                                         "Voraussetzung.");
        // Without a leading position the letter claims no leading task: the style's sentence for
        // every kind stands.
        if (management && (VE == 2 || VE == 5))
            text = QStringLiteral("Der geschickte Umgang mit Menschen ist ein wichtiger Faktor, um diese Führungsfunktion "
                                  "erfolgreich ausüben zu können. ");
    }

    // Replaces the people skills sentence instead of adding to it: with both ticked the new
    // sentence names both, otherwise the letter would mention the handling of people twice.
    if (assertive) {
        // The job is a leading function in a management letter.
        const QString job = management ? QStringLiteral("diese Führungsfunktion") : QStringLiteral("diese Tätigkeit");
        if (people) {
            // The look back on former work is left out when Auftreten is ticked, since that
            // quality is still to come from appearance(). For VE 0 outside management,
            // appearance() then supplies the look back for all of them together.
            if (VE == 0 || VE == 3)
                text = u"Um " + job
                       + u" erfolgreich ausüben zu können, ist es unumgänglich, geschickt mit Menschen umgehen zu können und "
                         u"Durchsetzungsvermögen zu "
                       + (management ? QStringLiteral("besitzen.") : QStringLiteral("haben."))
                       + (yes(r.Auftreten) ? QString() : QStringLiteral(" Diese Eigenschaften waren auch bisher unabdingbare "
                                                                         "Voraussetzungen."))
                       + u" ";
            if (VE == 1)
                text = QStringLiteral("Der richtige Umgang mit Menschen setzt Geschick und, wo es nötig ist, Durchsetzungsvermögen "
                                      "voraus; beides war auch bisher Grundlage meines Erfolgs. ");
            if (VE == 4)
                text = QStringLiteral("Mit Menschen gehe ich gerne und geschickt um, und ich kann mich, wo es nötig ist, "
                                      "auch durchsetzen. ");
            if (VE == 2 || VE == 5)
                text = u"Der geschickte Umgang mit Menschen und Durchsetzungsvermögen sind wichtige Faktoren, die ich einbringen "
                       u"werde, um "
                       + job + u" erfolgreich ausüben zu können. ";
        } else {
            // The same pattern as above for a single quality, hence the singular "Diese
            // Eigenschaft war" in place of "Diese Eigenschaften waren".
            if (VE == 0 || VE == 3)
                text = u"Um " + job + u" erfolgreich ausüben zu können, ist Durchsetzungsvermögen unumgänglich."
                       + (yes(r.Auftreten) ? QString() : QStringLiteral(" Diese Eigenschaft war auch bisher eine unabdingbare "
                                                                         "Voraussetzung."))
                       + u" ";
            if (VE == 1)
                text = QStringLiteral("Durchsetzungsvermögen war auch bisher Grundlage meines Erfolgs. ");
            if (VE == 4)
                text = QStringLiteral("Wo es nötig ist, kann ich mich auch durchsetzen. ");
            if (VE == 2 || VE == 5)
                text = u"Durchsetzungsvermögen ist ein wichtiger Faktor, den ich einbringen werde, um " + job
                       + u" erfolgreich ausüben zu können. ";
        }
    }

    // A leading position: leadership, with the people skills and the assertiveness that were
    // ticked. The answer tells that the applicant led, not for how long; the library's
    // "Organisationsstärke" is no answer and its leading sentence left the ticked people skills out.
    if (management && leading && (people || assertive)) {
        // Replaces whatever the layers above have set, for each VE from 0 to 5. The people skills
        // and the assertiveness must therefore be repeated in these sentences, each under its own
        // condition, or a ticked answer would vanish.
        if (VE == 0 || VE == 3)
            text = QStringLiteral("Führungskompetenz können Sie auf Grund meiner Erfahrung in leitender Funktion voraussetzen. ")
                   + (people ? QStringLiteral("Der geschickte Umgang mit Menschen war dabei stets eine unabdingbare "
                                              "Voraussetzung. ")
                             : QString())
                   + (assertive ? QStringLiteral("Ich kann Durchsetzungsvermögen gut im Einklang mit Teamarbeit einsetzen. ")
                                : QString());
        if (VE == 1)
            text = (people ? QStringLiteral("Führungskompetenz und der geschickte Umgang mit Menschen waren auch bisher "
                                            "unabdingbare Voraussetzungen für meine Tätigkeit in leitender Funktion. ")
                           : QStringLiteral("Führungskompetenz war auch bisher eine unabdingbare Voraussetzung für meine "
                                            "Tätigkeit in leitender Funktion. "))
                   + (assertive ? QStringLiteral("Durchsetzungsvermögen habe ich, und ich setze es immer im Einklang mit "
                                                 "Teamarbeit ein. ")
                                : QString());
        // The clauses are collected first and the full stop is added once at the end. With
        // assertiveness alone the result is "In meiner bisherigen leitenden Funktion habe ich
        // Führungskompetenz bewiesen und mich, wo es nötig war, im Einklang mit dem Team
        // durchgesetzt."
        if (VE == 4) {
            // After the inverted first clause a clause of another auxiliary keeps its subject
            // ("…, und ich bin … umgegangen"); one of the same shares it ("bewiesen und mich …
            // durchgesetzt").
            QString done = QStringLiteral("habe ich Führungskompetenz bewiesen");
            if (people && assertive)
                done += QStringLiteral(", ich bin gerne und geschickt mit Menschen umgegangen, und ich habe mich, wo es nötig "
                                       "war, im Einklang mit dem Team durchgesetzt");
            else if (people)
                done += QStringLiteral(", und ich bin gerne und geschickt mit Menschen umgegangen");
            else if (assertive)
                done += QStringLiteral(" und mich, wo es nötig war, im Einklang mit dem Team durchgesetzt");
            text = u"In meiner bisherigen leitenden Funktion " + done + u". ";
        }
        if (VE == 2 || VE == 5)
            text = (people ? QStringLiteral("Führungskompetenz und der geschickte Umgang mit Menschen waren wichtige Grundlagen "
                                            "meiner Tätigkeit in leitender Funktion. ")
                           : QStringLiteral("Führungskompetenz war eine wichtige Grundlage meiner Tätigkeit in leitender "
                                            "Funktion. "))
                   + (assertive ? QStringLiteral("Durchsetzungsvermögen sehe ich als notwendig an; es muss jedoch im Einklang "
                                                 "mit der Teamarbeit stehen. ")
                                : QString());
    }
    // Runs last, so that it sees the one sentence that survived the overwriting.
    return pointingBack(r, text);
}

// Returns nothing unless Auftreten is ticked. The caller has to say whether other qualities stand
// before it; that matters for VE 0, 1 and 5 outside management.
QString QualitiesParagraph::appearance(const Bewerbungsdaten &r, bool afterOthers)
{
    if (!yes(r.Auftreten))
        return {};
    // The values are paired differently from peopleSkills(): here 0 goes with 5 and 2 with 3,
    // there 0 goes with 3 and 2 with 5. A change to one pairing must not be copied to the other.
    const int VE = r.VarianteEigenschaften;
    QString text;
    // "Diese Eigenschaften" looks back on the qualities named before; alone it is one.
    if (VE == 0 || VE == 5)
        text = afterOthers ? QStringLiteral("Sicheres Auftreten können Sie voraussetzen. Diese Eigenschaften waren auch bisher "
                                            "unabdingbare Voraussetzungen. ")
                           : QStringLiteral("Sicheres Auftreten können Sie voraussetzen. Diese Eigenschaft war auch bisher "
                                            "eine unabdingbare Voraussetzung. ");
    if (VE == 1)
        text = afterOthers ? QStringLiteral("Ebenso war sicheres Auftreten stets eine unabdingbare Voraussetzung. ")
                           : QStringLiteral("Sicheres Auftreten war auch bisher eine unabdingbare Voraussetzung. ");
    if (VE == 4)
        text = QStringLiteral("Auf ein sicheres Auftreten lege ich Wert. ");
    // The styles 3 and 4 would leave the answer unsaid.
    if (VE == 2 || VE == 3)
        text = QStringLiteral("Ein sicheres Auftreten bringe ich mit. ");
    // Management letters overwrite the sentence for each VE from 0 to 5, and afterOthers no longer
    // plays a part. The two forms differ in whether the applicant may refer to leading work done
    // before.
    if (r.BerufsArt == 3) {
        // The library's "Sicheres Auftreten bin ich gewohnt und war ..." lacks the subject of its
        // second clause.
        const bool leading = r.LeitendTaetigFlag == 1;
        if (VE == 0 || VE == 5)
            text = leading ? QStringLiteral("Sicheres Auftreten bin ich gewohnt; es war natürlich auch in meinen bisherigen "
                                            "Leitungstätigkeiten unerlässlich. ")
                           : QStringLiteral("Sicheres Auftreten bin ich gewohnt; es war natürlich auch bisher eine unerlässliche "
                                            "Eigenschaft. ");
        if (VE == 1)
            text = leading ? QStringLiteral("Sicheres Auftreten erforderten auch meine bisherigen Leitungstätigkeiten. ")
                           : QStringLiteral("Sicheres Auftreten kann selbstverständlich vorausgesetzt werden. ");
        if (VE == 4)
            text = leading ? QStringLiteral("Auf ein sicheres Auftreten habe ich auch in meinen bisherigen Leitungstätigkeiten "
                                            "Wert gelegt. ")
                           : QStringLiteral("Auf ein sicheres Auftreten lege ich Wert. ");
        // The leading form is the one sentence with "in dieser Leitungsfunktion", the phrase that
        // pointingBack() rewrites if the opening named no job or a post that does not lead.
        if (VE == 2 || VE == 3)
            text = leading ? QStringLiteral("Das in dieser Leitungsfunktion erforderliche adäquate Auftreten war natürlich "
                                            "auch bisher unerlässlich. ")
                           : QStringLiteral("Adäquates Auftreten war natürlich auch bisher eine unerlässliche Eigenschaft. ");
    }
    return pointingBack(r, text);
}

QString QualitiesParagraph::manners(const Bewerbungsdaten &r)
{
    // Depends on this one answer alone, whatever the style or the kind of job.
    return yes(r.Umgangsformen) ? QStringLiteral("Gute Umgangsformen sowie ein gepflegtes Erscheinungsbild kann ich vorweisen. ")
                                : QString();
}

// Has two separate halves: pupils get a fixed text chosen by trade segment and return early,
// others get a sentence put together from four answers. None of the four answers and no value of
// VarianteEigenschaften affects the pupils' text.
QString QualitiesParagraph::commitment(const Bewerbungsdaten &r, const LetterGeneratorState &s)
{
    if (s.SchuelerversionFlag == 1) {
        const QString effort = QStringLiteral(" Da ich Leistung einbringen und Erfolg haben möchte, wird mir der notwendige "
                                              "Einsatz sicher nicht schwerfallen.");
        // The default for segments outside 1 to 5; the cases below replace it as a whole,
        // including the shared ending.
        QString text = u"Mein fester Wille ist, eine gute Ausbildung zu absolvieren." + effort;
        const int segment = r.BerufsSegment;
        if (segment == 1 || segment == 5)
            text = u"Ich möchte auf jeden Fall eine gute Ausbildung absolvieren." + effort;
        // "vorstellen" wants a complement ("so vorgestellt"): the wish is meant, and it is the
        // trade the opening named, not an internship's work told since. The reason that follows
        // takes "Weil", not a second "Da" in a row.
        if (segment == 2 || segment == 3 || segment == 4)
            text = u"Da ich mir diesen Beruf schon immer gewünscht habe, bin ich bestrebt, eine gute "
                   u"Ausbildung zu absolvieren."
                   + QString(effort).replace(QStringLiteral(" Da ich"), QStringLiteral(" Weil ich"));
        // Checked last because it overrides the segment: with PraktikumFlag set, the wish for a
        // training and the sentence on effort are both dropped.
        if (s.PraktikumFlag == 1)
            text = QStringLiteral("Gerne möchte ich mich in Ihre Mannschaft integrieren, und ich werde mich sicher in kurzer "
                                  "Zeit nützlich machen.");
        return text;
    }

    struct Group
    {
        // T1: reliability, flexibility, both; E, G, EG; T2: reliability, flexibility, both.
        const char16_t *t1[3];
        // Openings without a full stop, indexed 0 for engagement, 1 for responsibility and 2 for
        // both. A t1 tail is added directly behind, which is why those tails begin with " und " or
        // with ". " and also lack the final stop.
        const char16_t *lead[3];
        // Complete sentences with their own full stop, used when neither engagement nor
        // responsibility is ticked and there is no opening to attach to.
        const char16_t *t2[3];
    };
    static const char16_t *const t2Plain[3] = {u" Zuverlässigkeit ist für mich selbstverständlich.",
                                               u" Flexibilität kann ich Ihnen zusichern.",
                                               u" Zuverlässigkeit ist für mich selbstverständlich, und Flexibilität kann ich "
                                               u"Ihnen zusichern."};
    // The library's "ist (immer) erforderliche Basis" and "ist Basis" lack their article.
    static const Group groups[4] = {
        {{u" und Zuverlässigkeit ist für mich selbstverständlich", u" und Flexibilität kann ich Ihnen zusichern",
          u". Zuverlässigkeit ist für mich selbstverständlich, und Flexibilität kann ich Ihnen zusichern"},
         {u"Engagement bringe ich mit", u"Eigenverantwortung bringe ich mit",
          u"Engagement und Eigenverantwortung bringe ich mit"},
         {t2Plain[0], t2Plain[1], t2Plain[2]}},
        {{u" und Zuverlässigkeit ist die Basis meiner Arbeit", u" und Flexibilität ist die erforderliche Basis meiner Arbeit",
          u". Zuverlässigkeit ist die Basis meiner Arbeit, und Flexibilität ist vorhanden"},
         {u"Engagement bringe ich immer ein", u"Eigenverantwortung bringe ich mit",
          u"Engagement bringe ich immer ein und Eigenverantwortung bin ich gewohnt"},
         {u" Zuverlässigkeit ist immer die erforderliche Basis meiner Arbeit.", u" Flexibilität ist die erforderliche Basis meiner Arbeit.",
          u" Zuverlässigkeit ist immer die erforderliche Basis meiner Arbeit, und die erforderliche Flexibilität habe ich."}},
        {{u" und Zuverlässigkeit ist ein Muss", u" und die erforderliche Flexibilität habe ich",
          u". Zuverlässigkeit ist für mich ein Muss, und die erforderliche Flexibilität habe ich"},
         {u"Engagement bringe ich gerne ein", u"Eigenverantwortung übernehme ich gerne",
          u"Engagement bringe ich ein und Eigenverantwortung übernehme ich gerne"},
         {t2Plain[0], t2Plain[1], t2Plain[2]}},
        // Variant 3 lists the qualities instead of joining a lead and a tail (below).
        {{u"", u"", u""}, {u"", u"", u""}, {t2Plain[0], t2Plain[1], t2Plain[2]}},
    };
    const int VE = r.VarianteEigenschaften;
    // Without this check an unknown value would fall through to the wording of group 0 in the
    // selection below.
    if (VE < 0 || VE > 5)
        return {};
    // Group 0 also serves VE 5. VE 4 lands there too but returns before any of its strings are
    // used, and VE 3 takes only the t2 sentences from its group.
    const Group &g = VE == 1 ? groups[1] : VE == 2 ? groups[2] : VE == 3 ? groups[3] : groups[0];
    const bool reliable = yes(r.Zuverlaessigkeit);
    const bool flexible = yes(r.Flexibilitaet);
    // The index into t1 and t2: 2 for reliability and flexibility, 0 for reliability alone, 1 for
    // flexibility alone. With neither it is -1, which must not reach the arrays, so the next two
    // lines test for it.
    const int tail = reliable && flexible ? 2 : reliable ? 0 : flexible ? 1 : -1;
    const QString T1 = tail < 0 ? QString() : QString::fromUtf16(g.t1[tail]);
    const QString T2 = tail < 0 ? QString() : QString::fromUtf16(g.t2[tail]);
    const bool engaged = yes(r.Engagement);
    const bool responsible = yes(r.Eigenverantwortung);
    // Variants 3 and 4 list the qualities. The library's variant 3 puts them in the mouth of the
    // applicant's superiors, whom no answer names: the applicant describes himself.
    const auto qualities = [&](const QString &flexibility) {
        // The order is fixed, with flexibility at the end; its wording is passed in because the
        // two variants phrase it differently.
        QStringList list;
        if (engaged)
            list << QStringLiteral("engagiert");
        if (responsible)
            list << QStringLiteral("eigenverantwortlich");
        if (reliable)
            list << QStringLiteral("zuverlässig");
        if (flexible)
            list << flexibility;
        return LetterRun::listed(list);
    };
    // With only reliability or flexibility ticked, variant 3 makes no list and goes on to the T2
    // sentence at the end.
    if (VE == 3 && (engaged || responsible))
        return u"Ich beschreibe mich als " + qualities(QStringLiteral("fachlich sowie persönlich sehr flexibel"))
               + u".";
    // Variant 4 always returns here, with an empty text if none of the four is ticked, so that no
    // sentence without a predicate is written.
    if (VE == 4)
        return engaged || responsible || reliable || flexible ? QString(u"Ich arbeite " + qualities(QStringLiteral("flexibel")) + u".")
                                                              : QString();
    if (engaged && responsible) {
        // The lead joins two clauses already: a third stands as a sentence of its own.
        QString rest = T1;
        // Only a single tail begins with " und "; the tail for both qualities already starts with
        // ". " and stays as it is.
        if (rest.startsWith(u" und ")) {
            // Five characters are the length of " und ". For VE 2 with flexibility, " und die
            // erforderliche Flexibilität habe ich" becomes ". Die erforderliche Flexibilität habe
            // ich", and the return adds the last full stop.
            rest = rest.mid(5);
            rest[0] = rest.at(0).toUpper();
            rest.prepend(u". ");
        }
        return QString::fromUtf16(g.lead[2]) + rest + u".";
    }
    if (engaged)
        return QString::fromUtf16(g.lead[0]) + T1 + u".";
    if (responsible)
        return QString::fromUtf16(g.lead[1]) + T1 + u".";
    // Empty when none of the four answers is ticked, which write() checks before it prints.
    return T2;
}

bool QualitiesParagraph::write(LetterRun &run)
{
    // False means that the pass goes on, so a letter of another length skips the section without
    // stopping the caller.
    if (run.s.TextlaengeAnschreiben != 0)
        return false;
    const Bewerbungsdaten &r = run.r;
    run.previewP2();
    run.highlight(run.pageShows(LetterWizardPage::AssiEigenschaften));
    QString text = peopleSkills(r, run.english());
    if (run.english()) {
        if (!text.isEmpty()) {
            run.par();
            run.drucken(text);
            run.par();
        }
    } else {
        // Both elements are built from the old text before the assignment, so appearance() learns
        // whether people skills or assertiveness were really written, not merely ticked.
        text = LetterRun::joined({text, appearance(r, !text.isEmpty())});
        if (!text.isEmpty()) {
            run.par();
            run.drucken(text);
        }
        // Each anchor is tested after the text that belongs before it has been printed. A stop
        // returns at once, so the later sentences and previewP3() are skipped.
        if (run.stopsAt(u"S7010"))
            return true;
        run.drucken(manners(r));
        if (run.stopsAt(u"S7020"))
            return true;
        const QString last = commitment(r, run.s);
        // For a pupil the commitment starts after a par() of its own; for others it runs on behind
        // the manners.
        if (run.pupil())
            run.par();
        // The check guards the par() as well as the text, so no closing break is set for a
        // commitment that is empty.
        if (!last.isEmpty()) {
            run.drucken(last);
            run.par();
        }
    }
    // Reached by both languages. An English letter tests only the last anchor, since S7010 and
    // S7020 sit between sentences that only German letters have.
    run.previewP3();
    return run.stopsAt(u"S7090");
}

} // namespace kd
