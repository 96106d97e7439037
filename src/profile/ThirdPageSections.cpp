/*
 * Builds the third page as a stream of RTF pieces, section by section, from the record's fields
 * into the output that one ThirdPageRun holds open. writePage fixes the order of the sections; a
 * typical one resets the character format, draws its rule, writes a heading kept with its first
 * entry, then the entries, and finally asks the run whether its anchor is reached. A true result
 * goes straight up to the caller, and the sections after it are not written. The functions keep no
 * state between calls, but the RTF stream does: fonts, tab stops and alignment stay in force until
 * a later piece resets them, so the order of the pieces matters. Texts for an English page are
 * looked up under block numbers, which are distinct for the entries in this file.
 */
#include "profile/ThirdPageSections.h"

#include "profile/ThirdPagePhrases.h"
#include "profile/ThirdPageRun.h"
#include "record/TextRoutines.h"
#include "richtext/RtfOutput.h"

#include <array>

namespace kd::ThirdPageSections {

namespace {

using ThirdPagePhrases::List;

// The blank at the end closes the control word: without it, letters written next would be read as
// part of its name. Pieces below that end in a bare "\\par" rely on the next piece starting with a
// backslash or a blank.
const QString kPar = QStringLiteral("\\par ");
// \plain drops all character formatting, so this also ends the bold or underline of a heading.
// Highlighting has to be switched on after it, which is why the highlight calls follow these
// pieces. \fs counts half points: 22 is 11 pt.
const QString kPlainF2 = QStringLiteral("\\plain\\f2\\fs22 ");
// \ql is a paragraph property that \plain does not touch, so left alignment has to be named to end
// an earlier centring.
const QString kPlainF2Ql = QStringLiteral("\\plain\\f2\\fs22\\ql ");
const QString kBoldF3 = QStringLiteral("\\plain\\f3\\fs22\\b ");

// The entries of a list in order, by member.
template <std::size_t N>
using Fields = std::array<QString Bewerbungsdaten::*, N>;

// A list's heading keeps with its first entry.
void subHeading(ThirdPageRun &run, const QString &heading)
{
    // The two keep calls bracket the heading: the first marks where the kept stretch begins and so
    // has to come before the heading is written, the second after it.
    run.out.keepFromHere();
    run.write(heading);
    run.out.keepWithText();
}

void subHeading(ThirdPageRun &run, List list, const QString &second)
{
    // Only the second entry decides which form of the heading is asked for; a third or fourth
    // entry is not looked at.
    subHeading(run, ThirdPagePhrases::heading(list, !second.isEmpty(), run.english()));
}

// The English text of an entry; entries that the option "keep activities German" covers stay
// German with it.
QString entryText(const ThirdPageRun &run, const QString &field, int block, bool keptGermanByOption)
{
    // Only -1 switches the option on; 0 leaves the entry to the translation.
    if (keptGermanByOption && run.s.TaetigkeitenNichtUebersetzenFlag == -1)
        return field;
    return run.translated(field, block);
}

// The entry lines of further training and internships: the dash and tab come first, so that an
// entry whose translation came back empty leaves only them.
void translatedEntryLine(ThirdPageRun &run, const QString &field, int block)
{
    // An unused slot leaves before the dash is written, so it gives no bare bullet.
    if (field.isEmpty())
        return;
    run.entryDash();
    const QString text = entryText(run, field, block, true);
    if (text.isEmpty())
        return;
    run.drucken(text);
    run.write(QStringLiteral("\\par"));
}

} // namespace

void writeNameLine(ThirdPageRun &run)
{
    // \ql stands here because the name line opens the page in the runs that have one; the bold
    // ends with the \plain of the title.
    run.write(QStringLiteral("\\plain\\f2\\fs22\\b\\ql "));
    // Pupil mode moves the name down by one empty paragraph.
    if (run.s.SchuelerversionFlag == 1)
        run.write(kPar);
    // Both names go out as one escaped text, so a brace or backslash in them cannot act as RTF
    // code.
    run.writeText(run.r.Vorname + u" " + run.r.NName);
    run.write(kPar);
}

void writeTitle(ThirdPageRun &run)
{
    // The band over the title is one shaded blank in 3 pt type (\fs6), which makes it a thin
    // strip. \pard then gives the title fresh paragraph settings.
    if (run.shaded()) {
        run.write(QStringLiteral("\\plain\\f2\\fs6\\b\\i") + run.shading());
        run.drucken(QStringLiteral(" "));
        run.write(QStringLiteral("\\par\\pard "));
    }
    // The German title is centred, the English one stays left. The centring holds for the
    // following paragraphs too, until writePrerequisites starts with \ql.
    run.write(run.english() ? QStringLiteral("\\plain\\f3\\fs28\\b ") : QStringLiteral("\\plain\\f3\\fs28\\b\\qc "));
    run.write(kPar);
    run.write(kPar);
    // The title keeps with the first section under it.
    run.out.keepFromHere();
    if (run.english()) {
        // Inside the English CV the profile always follows "1) Personal data", wherever it stands.
        const bool second = run.mode == ThirdPageMode::EmbeddedInCv || run.s.StaerkenZuerstFlag != -1;
        // The number is fixed wording and depends on the mode and the flag: in the final English
        // run a StaerkenZuerstFlag of -1 gives "1)", 0 gives "2)"; inside the CV it is "2)" with
        // either value.
        run.write(second ? QStringLiteral("2) Personal Profile") : QStringLiteral("1) Personal Profile"));
    } else {
        // An untitled page shows the title the wizard's box offers, without writing it into the
        // record: the field stays empty until the user chooses a title.
        const QString &title = !run.r.DritteSeiteTitel.isEmpty()   ? run.r.DritteSeiteTitel
                               : run.s.DritteSeiteAssiOffenFlag == 1 ? run.s.DritteSeiteTitelBox
                                                                     : defaultTitle();
        // The choice above yields a temporary, because defaultTitle() returns by value; the const
        // reference keeps it alive to the end of this block. The title may be the user's own text,
        // so it is escaped, unlike the fixed English wording.
        run.writeText(title);
        run.write(kPar);
    }
    run.out.keepWithText();
    run.write(kPar);
}

// Writes up to three lists (qualifications, further training, internships) under one common
// heading. Each list depends on its first field and has its own anchor, which is checked even when
// the list is empty, so a pass can stop at a list that has no entries yet.
bool writePrerequisites(ThirdPageRun &run)
{
    const Bewerbungsdaten &r = run.r;
    run.write(QStringLiteral("\\plain\\f2\\fs22\\b\\ql "));
    run.write(kPlainF2Ql);
    run.highlight(0);
    // The common heading appears as soon as one of the three lists has a first entry; with none
    // the section leaves only formatting codes.
    if (!r.AbschlussDritteSeite1.isEmpty() || !r.WeiterbildungDritteSeite1.isEmpty()
        || !r.PraktikumDritteSeite1.isEmpty()) {
        run.sectionRule();
        run.write(kPar);
        run.write(kBoldF3);
        run.write(run.english() ? QStringLiteral("Essential prerequisites to fulfill job requirements")
                                : QString::fromUtf16(u"Das sind meine wichtigsten Voraussetzungen für die neue Stelle"));
        run.headingBand();
    }

    if (!r.AbschlussDritteSeite1.isEmpty()) {
        // \pard clears the paragraph settings including tab stops, so each list has to call
        // tabStop again before its entries; otherwise the tab after the dash would not land at
        // 800.
        run.write(QStringLiteral("\\pard "));
        run.write(QStringLiteral("\\plain\\f2\\fs22\\ul "));
        run.highlightUnderlined(0);
        subHeading(run, List::Qualifications, r.AbschlussDritteSeite2);
        run.write(QStringLiteral("\\par"));
        run.write(kPlainF2);
        run.highlight(0);
        run.tabStop();
        // Degrees keep their German names in English too.
        for (const QString &entry : {r.AbschlussDritteSeite1, r.AbschlussDritteSeite2, r.AbschlussDritteSeite3})
            run.entryLine(entry);
    }
    // The check sits behind the qualifications, so a pass with this anchor ends before the further
    // training is written.
    if (run.stopsAt(u"DS1010"))
        return true;

    if (!r.WeiterbildungDritteSeite1.isEmpty()) {
        run.write(QStringLiteral("\\pard "));
        run.write(QStringLiteral("\\ul "));
        subHeading(run, List::FurtherTraining, r.WeiterbildungDritteSeite2);
        run.write(kPlainF2);
        run.highlight(0);
        run.tabStop();
        run.write(kPar);
        // Pointers to members let one loop read the fields of whichever record the run refers to;
        // their order is the order on the page.
        static constexpr Fields<4> kTraining = {
            &Bewerbungsdaten::WeiterbildungDritteSeite1, &Bewerbungsdaten::WeiterbildungDritteSeite2,
            &Bewerbungsdaten::WeiterbildungDritteSeite3, &Bewerbungsdaten::WeiterbildungDritteSeite4};
        // The entries get blocks 10, 20, 30 and 40, the internships below go on with 50 to 80. The
        // number belongs to the field's place and not to its content, so skipped empty fields do
        // not shift the others.
        for (std::size_t i = 0; i < kTraining.size(); ++i)
            translatedEntryLine(run, r.*kTraining[i], 10 + 10 * int(i));
    }
    if (run.stopsAt(u"DS1020"))
        return true;

    if (!r.PraktikumDritteSeite1.isEmpty()) {
        run.write(QStringLiteral("\\pard "));
        run.write(QStringLiteral("\\ul "));
        run.write(QStringLiteral("\\plain\\f2\\fs22\\ul "));
        run.highlightUnderlined(0);
        subHeading(run, List::Internships, r.PraktikumDritteSeite2);
        run.write(QStringLiteral("\\par"));
        run.tabStop();
        run.write(kPlainF2);
        run.highlight(0);
        static constexpr Fields<4> kInternships = {
            &Bewerbungsdaten::PraktikumDritteSeite1, &Bewerbungsdaten::PraktikumDritteSeite2,
            &Bewerbungsdaten::PraktikumDritteSeite3, &Bewerbungsdaten::PraktikumDritteSeite4};
        for (std::size_t i = 0; i < kInternships.size(); ++i)
            translatedEntryLine(run, r.*kInternships[i], 50 + 10 * int(i));
    }
    return run.stopsAt(u"DS1030");
}

// Writes German wording and untranslated entries; writePage calls it only for a page that is not
// English. Sectors, functions and responsibilities each have an anchor, and the paragraph on
// knowledge of competitors stands before the sectors' anchor, so it belongs to that stop.
bool writeExperience(ThirdPageRun &run)
{
    const Bewerbungsdaten &r = run.r;
    run.write(kPlainF2Ql);
    run.highlight(1);
    // One of the three first fields or the WettbewerbsKenntnisse flag is enough for the rule. The
    // heading below asks for less: only a function or a sector brings it.
    const bool experience =
        !r.Funktion1.isEmpty() || !r.Branche1.isEmpty() || r.WettbewerbsKenntnisse || !r.Aufgabenbereich1.isEmpty();
    if (experience)
        run.sectionRule();
    // With only Aufgabenbereich1 filled, a final text gets the rule, this paragraph end and then
    // the list, with no section heading. A preview has no rule and needs no paragraph end here.
    if (experience && r.Funktion1.isEmpty() && r.Branche1.isEmpty() && run.finalText())
        run.write(kPar); // the entries start under the rule, not beside it
    if (!r.Funktion1.isEmpty() || !r.Branche1.isEmpty()) {
        run.write(kPar);
        run.write(QStringLiteral("\\plain\\f2\\fs22\\b "));
        run.write(QStringLiteral("Meine wichtigsten beruflichen Erfahrungen"));
        // The band is written out here with a single shaded blank instead of through headingBand,
        // and an empty paragraph follows it after the \pard.
        if (run.shaded()) {
            run.write(QStringLiteral("\\plain\\f2\\fs22\\b\\i") + run.shading());
            run.drucken(QStringLiteral(" "));
        }
        run.write(kPar);
        run.write(QStringLiteral("\\pard "));
        run.write(kPar);
    }

    if (!r.Branche1.isEmpty()) {
        run.write(QStringLiteral("\\pard "));
        run.write(QStringLiteral("\\plain\\f2\\fs22\\ul "));
        run.highlightUnderlined(1);
        subHeading(run, List::Sectors, r.Branche2);
        run.write(QStringLiteral("\\par"));
        run.write(kPlainF2);
        run.highlight(1);
        run.tabStop();
        run.entryLine(r.Branche1);
        run.entryLine(r.Branche2);
    }
    if (r.WettbewerbsKenntnisse) {
        // The sentence is broken by hand into two indented lines. The tab stop at 530 has to be
        // set before the first \tab and serves the second line too, because no \pard comes between
        // them.
        run.write(QStringLiteral("\\tx530 "));
        run.write(QStringLiteral("\\tab "));
        run.write(QString::fromUtf16(u"Über die üblichen Branchenkenntnisse hinaus besitze ich Wettbewerbs- "));
        run.write(kPar);
        run.write(QStringLiteral("\\tab "));
        run.write(QString::fromUtf16(u"kenntnisse, die ich Ihnen gerne in einem Gespräch vorstellen würde."));
        run.highlight(1);
        run.write(QStringLiteral("\\par\\par "));
    }
    if (run.stopsAt(u"DS2010"))
        return true;

    if (!r.Funktion1.isEmpty()) {
        run.write(QStringLiteral("\\pard "));
        run.write(QStringLiteral("\\ul "));
        subHeading(run, List::Functions, r.Funktion2);
        run.write(QStringLiteral("\\par"));
        run.write(kPlainF2);
        run.highlight(1);
        run.tabStop();
        run.entryLine(r.Funktion1);
        run.entryLine(r.Funktion2);
    }
    if (run.stopsAt(u"DS2020"))
        return true;

    // Responsibilities come last in this section, with up to three entries; entryLine skips the
    // empty ones.
    if (!r.Aufgabenbereich1.isEmpty()) {
        run.write(QStringLiteral("\\pard "));
        run.write(QStringLiteral("\\ul "));
        run.write(QStringLiteral("\\plain\\f3\\fs22\\ul "));
        run.highlightUnderlined(1);
        subHeading(run, List::Responsibilities, r.Aufgabenbereich2);
        run.write(QStringLiteral("\\par"));
        run.tabStop();
        run.write(kPlainF2);
        run.highlight(1);
        for (const QString &entry : {r.Aufgabenbereich1, r.Aufgabenbereich2, r.Aufgabenbereich3})
            run.entryLine(entry);
    }
    return run.stopsAt(u"DS2030");
}

// Writes the ten knowledge entries as two runs of bullets under one rule, with an anchor after
// each run. Like writeExperience it is reached only for a page that is not English, so the entries
// go out as the user typed them.
bool writeKnowledge(ThirdPageRun &run)
{
    const Bewerbungsdaten &r = run.r;
    run.write(QStringLiteral("\\pard "));
    run.write(kPlainF2Ql);
    bool knowledge = false;
    // Here each of the ten fields counts, not just the first ones: Spezialwissen3 alone is enough
    // for the rule. The loop goes over addresses, so no strings are copied for the test.
    for (const QString *entry : {&r.Fachwissen1, &r.Fachwissen2, &r.Fachwissen3, &r.Fachwissen4, &r.Fachwissen5,
                                 &r.Fachwissen6, &r.Fachwissen7, &r.Spezialwissen1, &r.Spezialwissen2,
                                 &r.Spezialwissen3})
        knowledge = knowledge || !entry->isEmpty();
    if (knowledge)
        run.sectionRule();
    run.highlightBold(2);
    // The heading needs one of the first two entries. With only Spezialwissen1 filled, a final
    // text shows the rule, one paragraph end and the bullet without a heading.
    if (!r.Fachwissen1.isEmpty() || !r.Fachwissen2.isEmpty()) {
        run.write(kPar);
        run.write(QStringLiteral("\\plain\\f2\\fs22\\b "));
        run.write(QStringLiteral("Mein fachspezifisches Wissen"));
        run.headingBand();
    } else if (knowledge && run.finalText()) {
        run.write(kPar); // the entries start under the rule, not beside it
    }
    if (!r.Fachwissen1.isEmpty()) {
        run.write(kPlainF2);
        run.highlight(2);
        run.tabStop();
        run.entryLine(r.Fachwissen1);
    }
    // These entries carry no formatting of their own and continue in the format that is in force,
    // normally the one set before Fachwissen1.
    for (const QString &entry : {r.Fachwissen2, r.Fachwissen3, r.Fachwissen4, r.Fachwissen5, r.Fachwissen6,
                                 r.Fachwissen7})
        run.entryLine(entry);
    if (run.stopsAt(u"DS3010"))
        return true;

    if (!r.Spezialwissen1.isEmpty()) {
        run.write(kPlainF2);
        run.highlight(2);
        run.tabStop();
        run.entryLine(r.Spezialwissen1);
    }
    run.entryLine(r.Spezialwissen2);
    run.entryLine(r.Spezialwissen3);
    return run.stopsAt(u"DS3020");
}

namespace {

// Languages and IT skills: a heading, then each entry (translated in English) with its level
// word, which stands alone when the entry has no name.
struct LevelList
{
    // Number of the step whose selection highlights this list in the preview.
    int step;
    List list;
    // The pointers are not owned: they lead into the record or to an empty string of the caller,
    // and both must live until writeLevelList returns. Slots beyond `count` are filled with the
    // empty string.
    const QString *names[6];
    const QString *levels[6];
    // How many slots the loops read: 4 for languages, 6 for IT skills. The first two names are
    // needed in any case, for the test at the start and for the heading.
    int count;
    // Translation block of the first name; the following ones go up in steps of 10.
    int firstBlock;
    bool keptGermanByOption;
    // Turns a stored level into the words for the page's language. The result is appended directly
    // to the name, so it has to bring its own blank and brackets.
    QString (*levelWord)(const QString &, bool);
};

// The level after the entry: "Englisch (gut)"; inside the entry's own brackets where it has
// them: "Türkisch (Muttersprache, fließend)", not "Türkisch (Muttersprache) (fließend)".
QString withLevel(const QString &entry, const QString &levelWord)
{
    // Merging needs three things: a level word, an entry that ends in a bracket, and a level that
    // starts with " (". If one is missing the two texts are simply joined.
    if (levelWord.isEmpty() || !entry.endsWith(u')') || !levelWord.startsWith(u" ("))
        return entry + levelWord;
    // For "Türkisch (Muttersprache)" and " (fließend)", chopped(1) takes off the closing bracket,
    // mid(2) takes off " (", and the comma joins them; the bracket left at the end of the level
    // closes the whole.
    return entry.chopped(1) + u", " + levelWord.mid(2);
}

// Common writer for languages and IT skills. Returning early on an empty first name skips only the
// output: the caller checks its anchor afterwards in either case.
void writeLevelList(ThirdPageRun &run, const LevelList &l)
{
    const QString &first = *l.names[0];
    run.write(kPlainF2Ql);
    run.highlightBold(l.step);
    // A list without its first entry writes nothing, its rule neither.
    if (first.isEmpty())
        return;
    run.write(kPar);
    // finalText() is true for each mode but the preview, so the part inside the CV gets the rule
    // as well. The rule then needs a paragraph end of its own, or the heading would stand beside
    // it.
    if (run.finalText()) {
        run.sectionRule();
        run.write(kPar);
    }
    if (run.finalText())
        run.write(QStringLiteral("\\plain\\f2\\fs22\\b "));
    run.write(kBoldF3);
    // A mother tongue is no foreign language: a list that names one is headed "Sprachkenntnisse".
    bool motherTongue = false;
    // The search is in the names, not the levels, and ignores case, so "Türkisch (Muttersprache)"
    // and "muttersprachlich" both count.
    for (int i = 0; i < l.count; ++i)
        motherTongue = motherTongue || l.names[i]->contains(u"mutterspr", Qt::CaseInsensitive);
    // The list is tested as well because IT skills come through here too; an English page takes
    // its heading from the phrases in either case.
    if (l.list == List::Languages && motherTongue && !run.english())
        subHeading(run, QStringLiteral("Sprachkenntnisse"));
    else
        subHeading(run, l.list, *l.names[1]);
    run.headingBand();
    run.write(kPlainF2);
    run.highlight(l.step);
    run.tabStop();
    for (int i = 0; i < l.count; ++i) {
        const QString &name = *l.names[i];
        // A German page uses the entry as it stands and never asks for a translation. On an
        // English page, a text equal to the name below means that nothing was translated, and the
        // fixed language names step in.
        QString text = run.english() ? entryText(run, name, l.firstBlock + 10 * i, l.keptGermanByOption) : name;
        // The names of languages are words of the program's: without a translation they are
        // still English on an English page.
        if (run.english() && l.list == List::Languages && text == name)
            text = ThirdPagePhrases::englishLanguageName(name);
        // The level joins the text only after translation, so the translated text holds the name
        // alone. With an empty name the level forms the line by itself; if both are empty,
        // entryLine writes nothing.
        run.entryLine(withLevel(text, l.levelWord(*l.levels[i], run.english())));
    }
}

} // namespace

bool writeLanguages(ThirdPageRun &run)
{
    const Bewerbungsdaten &r = run.r;
    // Fills the two slots that languages leave unused; it has to outlive the call below, which
    // holds its address.
    const QString none;
    // Four names with blocks 290 to 320. The `false` exempts languages from the option that keeps
    // activities German, so they are translated even when it is set.
    writeLevelList(run, {3, List::Languages,
                         {&r.Sprache1, &r.Sprache2, &r.Sprache3, &r.Sprache4, &none, &none},
                         {&r.WerdegangSprache1, &r.WerdegangSprache2, &r.WerdegangSprache3, &r.WerdegangSprache4,
                          &none, &none},
                         4, 290, false, &ThirdPagePhrases::languageLevel});
    return run.stopsAt(u"DS4010");
}

bool writeItSkills(ThirdPageRun &run)
{
    const Bewerbungsdaten &r = run.r;
    // Six names with blocks 330 to 380. The `true` puts them under the option that keeps
    // activities German: with it the names stay German, while the level words still follow the
    // page's language.
    writeLevelList(run, {4, List::ItSkills,
                         {&r.EDVKenntnisse1, &r.EDVKenntnisse2, &r.EDVKenntnisse3, &r.EDVKenntnisse4,
                          &r.EDVKenntnisse5, &r.EDVKenntnisse6},
                         {&r.EDVKenntnisse1Note, &r.EDVKenntnisse2Note, &r.EDVKenntnisse3Note,
                          &r.EDVKenntnisse4Note, &r.EDVKenntnisse5Note, &r.EDVKenntnisse6Note},
                         6, 330, true, &ThirdPagePhrases::itLevel});
    return run.stopsAt(u"DS5010");
}

// Writes up to ten strengths under one heading. The first one is handled apart because it brings
// the heading and the text format; the loop adds the rest, and the single anchor stands after all
// of them.
bool writeStrengths(ThirdPageRun &run)
{
    const Bewerbungsdaten &r = run.r;
    run.write(kPlainF2Ql);
    run.highlightBold(5);
    if (!r.Staerke1.isEmpty())
        run.write(kPar);
    bool strengths = false;
    for (const QString *entry : {&r.Staerke1, &r.Staerke2, &r.Staerke3, &r.Staerke4, &r.Staerke5, &r.Staerke6,
                                 &r.Staerke7, &r.Staerke8, &r.Staerke9, &r.Staerke10})
        strengths = strengths || !entry->isEmpty();
    // The rule depends on any strength, the heading on the first: if only later ones are filled,
    // they stand under the rule without a heading.
    if (run.finalText() && strengths) {
        run.sectionRule();
        run.write(kPar);
    }
    // Block 400 is not used: the second strength has 530.
    static constexpr Fields<10> kStrengths = {
        &Bewerbungsdaten::Staerke1, &Bewerbungsdaten::Staerke2, &Bewerbungsdaten::Staerke3, &Bewerbungsdaten::Staerke4,
        &Bewerbungsdaten::Staerke5, &Bewerbungsdaten::Staerke6, &Bewerbungsdaten::Staerke7, &Bewerbungsdaten::Staerke8,
        &Bewerbungsdaten::Staerke9, &Bewerbungsdaten::Staerke10};
    // Runs parallel to kStrengths: index i picks both the field and its block, so the two arrays
    // must keep the same length and order. Staerke2 is translated under 530, Staerke3 under 410.
    static constexpr int kBlocks[] = {390, 530, 410, 420, 430, 440, 450, 460, 470, 480};
    if (!r.Staerke1.isEmpty()) {
        if (run.finalText())
            run.write(QStringLiteral("\\plain\\f2\\fs22\\b "));
        run.write(kBoldF3);
        subHeading(run, List::Strengths, r.Staerke2);
        run.headingBand();
        // The `false` means that strengths are translated even when activities are kept German.
        const QString text = entryText(run, r.Staerke1, kBlocks[0], false);
        run.write(kPlainF2);
        run.highlight(5);
        run.entryLine(text);
    }
    // Starts at 1 because Staerke1 was written with the heading; starting at 0 would print it
    // twice.
    for (std::size_t i = 1; i < kStrengths.size(); ++i)
        run.entryLine(entryText(run, r.*kStrengths[i], kBlocks[i], false));
    return run.stopsAt(u"DS6010");
}

bool writeFreeTime(ThirdPageRun &run)
{
    const Bewerbungsdaten &r = run.r;
    run.write(kPlainF2Ql);
    run.highlightBold(6);
    bool freeTime = false;
    for (const QString *entry : {&r.Hobby1DritteSeite, &r.Hobby2DritteSeite, &r.Hobby3DritteSeite,
                                 &r.Hobby4DritteSeite, &r.Hobby5DritteSeite})
        freeTime = freeTime || !entry->isEmpty();
    // Without a hobby the section draws neither rule nor heading, but the anchor still has to be
    // checked, or a pass aimed at it would run on into the next section.
    if (!freeTime)
        return run.stopsAt(u"DS7010");
    run.sectionRule();
    run.write(kPar);
    // The heading needs one of the first two hobbies, while the rule above appears for any of the
    // five.
    if (!r.Hobby1DritteSeite.isEmpty() || !r.Hobby2DritteSeite.isEmpty()) {
        run.write(kBoldF3);
        subHeading(run, List::FreeTime, r.Hobby2DritteSeite);
        run.headingBand();
    }
    if (!r.Hobby1DritteSeite.isEmpty()) {
        run.write(kPlainF2);
        run.highlight(6);
        run.entryLine(r.Hobby1DritteSeite);
    }
    for (const QString &entry : {r.Hobby2DritteSeite, r.Hobby3DritteSeite, r.Hobby4DritteSeite, r.Hobby5DritteSeite})
        run.entryLine(entry);
    return run.stopsAt(u"DS7010");
}

// Closes the page with the reasons for applying. The three options and the applicant's own
// sentence do not exclude each other: each one chosen adds a paragraph, in the fixed order first
// job, unemployment, change of job, own reason.
bool writeMotivation(ThirdPageRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const bool erste = optionChosen(r.ErstestelleFlag);
    const bool arbeitslos = optionChosen(r.ArbeitslosFlag);
    const bool wechsel = optionChosen(r.StellenwechselFlag);
    const bool reason = erste || wechsel || arbeitslos || !r.GrundEigeneFormulierung.isEmpty();

    // Without a reason the section's rule ends the page: it stays with the last line above it
    // (and a signature put under it with both).
    if (run.finalText() && !reason)
        run.out.keepLastParagraph();
    run.write(QStringLiteral("\\pard "));
    run.write(kPlainF2Ql);
    run.highlightBold(7);
    if (reason)
        run.write(kPar);
    // A final text gets this rule even without a reason, where it closes the page; the heading
    // below appears only with one.
    if (run.finalText()) {
        run.sectionRule();
        run.write(kPar);
    }
    if (reason) {
        run.write(QStringLiteral("\\plain\\f2\\fs22\\b\\ql "));
        run.write(run.english() ? QStringLiteral("Job objective:")
                                : QStringLiteral("Warum ich mich um diese Stelle bewerbe"));
        run.headingBand();
    }

    // Each paragraph in one piece; the editor wraps it.
    auto paragraph = [&run](const QString &german, int block) {
        // Resets the bold of the heading, and highlighting comes after the reset. No paragraph end
        // follows, since this is the last text of the page.
        run.write(kPlainF2);
        run.highlight(7);
        run.writeText(run.translated(german, block));
    };
    // The program's own paragraphs stand in the page's language; only the applicant's own
    // reason goes to the translation.
    const auto own = [&run](const QString &text) {
        run.write(kPlainF2);
        run.highlight(7);
        // The paragraph ends depend on the text, so an empty phrase leaves no blank lines behind.
        run.writeText(text);
        if (!text.isEmpty())
            run.write(QStringLiteral("\\par\\par "));
    };
    const bool en = run.english();
    if (erste)
        own(ThirdPagePhrases::firstJob(en));
    if (arbeitslos)
        own(ThirdPagePhrases::unemployed(optionChosen(r.BetriebsbedingeKuendigungFlag), r.EigeneKuendigungFlag, en));
    if (wechsel)
        own(ThirdPagePhrases::jobChange(optionChosen(r.IdentifizierungFlag), optionChosen(r.EntwicklungsmoeglichkeitFlag),
                                        optionChosen(r.AufstiegFlag), en));
    // The applicant's own reason is a sentence of the page: a capital at its start, a full stop at its end.
    if (!r.GrundEigeneFormulierung.isEmpty())
        paragraph(TextRoutines::ownSentence(r.GrundEigeneFormulierung), 570);
    // The four anchors are checked together at the end, not between the paragraphs: each of them
    // stops only after the whole section has been written.
    return run.stopsAt(u"DS8010") || run.stopsAt(u"DS8020") || run.stopsAt(u"DS8030") || run.stopsAt(u"DS8040");
}

QString defaultTitle()
{
    return QString::fromUtf16(u"Mein persönliches Profil");
}

bool englishContent(const Bewerbungsdaten &r)
{
    // The fields belong to sections that writePage gives an English page. Experience, knowledge
    // and free time are absent because that page leaves them out; a section added to the English
    // page needs its fields here too.
    const QString *entries[] = {
        &r.AbschlussDritteSeite1,    &r.AbschlussDritteSeite2,    &r.AbschlussDritteSeite3,    &r.WeiterbildungDritteSeite1,
        &r.WeiterbildungDritteSeite2, &r.WeiterbildungDritteSeite3, &r.WeiterbildungDritteSeite4, &r.PraktikumDritteSeite1,
        &r.PraktikumDritteSeite2,    &r.PraktikumDritteSeite3,    &r.PraktikumDritteSeite4,    &r.Sprache1,
        &r.Sprache2,                 &r.Sprache3,                 &r.Sprache4,                 &r.EDVKenntnisse1,
        &r.EDVKenntnisse2,           &r.EDVKenntnisse3,           &r.EDVKenntnisse4,           &r.EDVKenntnisse5,
        &r.EDVKenntnisse6,           &r.Staerke1,                 &r.Staerke2,                 &r.Staerke3,
        &r.Staerke4,                 &r.Staerke5,                 &r.Staerke6,                 &r.Staerke7,
        &r.Staerke8,                 &r.Staerke9,                 &r.Staerke10,                &r.GrundEigeneFormulierung};
    for (const QString *entry : entries) {
        if (!entry->isEmpty())
            return true;
    }
    // The chosen reasons produce paragraphs without any text from the user, so they count as
    // content of their own.
    return optionChosen(r.ErstestelleFlag) || optionChosen(r.ArbeitslosFlag) || optionChosen(r.StellenwechselFlag);
}

// Runs the sections in page order. Each || evaluates from left to right and ends at the first
// true, so the order of the calls is the order on the page, and a stop keeps everything after it
// from being written.
bool writePage(ThirdPageRun &run)
{
    // The mode decides and not the language: an English preview has the name line too.
    const bool nameLine = run.mode == ThirdPageMode::Preview || run.mode == ThirdPageMode::FinalGerman;
    if (nameLine)
        writeNameLine(run);
    writeTitle(run);
    if (writePrerequisites(run))
        return true;
    // english() is tested first, so on an English page neither function runs and their anchors,
    // DS2010 to DS3020, cannot stop the pass.
    if (!run.english() && (writeExperience(run) || writeKnowledge(run)))
        return true;
    if (writeLanguages(run) || writeItSkills(run) || writeStrengths(run))
        return true;
    if (!run.english() && writeFreeTime(run))
        return true;
    return writeMotivation(run);
}

} // namespace kd::ThirdPageSections
