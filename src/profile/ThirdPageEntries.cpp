/*
 * Maps the third-page wizard's controls to the record and back. One table, built on first use,
 * ties each text box to its record field, its preview anchor and its step. The change functions
 * write an input into the record and return an Effect that tells the caller which anchor to show
 * and which controls to clear, enable or mark. fromRecord goes the other way and derives texts,
 * ticks and enabled groups from the stored values. Both directions share the option-name
 * functions, so a name has to be changed there and in the captions together.
 */
#include "profile/ThirdPageEntries.h"

namespace kd::ThirdPageEntries {

namespace {

using B = Bewerbungsdaten;

QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// One table row for a run of boxes that share anchor, step and caption behaviour. `first` is the
// number put in place of "#" for fields[0]; the following fields count up from it. A name without
// "#" stays as it is and therefore suits a row with a single field only.
struct Family
{
    const char16_t *name; // "#" the index
    int first;
    QList<QString B::*> fields;
    const char16_t *anchor;
    int step;
    bool restoresCaption;
};

// Expands the rows into one TextBox per field, in table order.
QList<TextBox> buildBoxes()
{
    const QList<Family> families = {
        {u"AbschlussBox_#", 0, {&B::AbschlussDritteSeite1, &B::AbschlussDritteSeite2, &B::AbschlussDritteSeite3},
         u"DS1010", 0, true},
        {u"WeiterbildungBox_#", 0,
         {&B::WeiterbildungDritteSeite1, &B::WeiterbildungDritteSeite2, &B::WeiterbildungDritteSeite3,
          &B::WeiterbildungDritteSeite4},
         u"DS1020", 0, true},
        {u"PraktikumBox_#", 0,
         {&B::PraktikumDritteSeite1, &B::PraktikumDritteSeite2, &B::PraktikumDritteSeite3, &B::PraktikumDritteSeite4},
         u"DS1030", 0, false},
        {u"Branche1Box", 0, {&B::Branche1}, u"DS2010", 1, true},
        {u"Branche2Box", 0, {&B::Branche2}, u"DS2010", 1, false},
        {u"Funktion1Box", 0, {&B::Funktion1}, u"DS2020", 1, true},
        {u"Funktion2Box", 0, {&B::Funktion2}, u"DS2020", 1, false},
        {u"Aufgabenbereich#Box", 1, {&B::Aufgabenbereich1, &B::Aufgabenbereich2, &B::Aufgabenbereich3}, u"DS2030", 1,
         false},
        {u"FachwissenBox_#", 0,
         {&B::Fachwissen1, &B::Fachwissen2, &B::Fachwissen3, &B::Fachwissen4, &B::Fachwissen5, &B::Fachwissen6,
          &B::Fachwissen7},
         u"DS3010", 2, true},
        {u"SpezialwissenBox_#", 0, {&B::Spezialwissen1, &B::Spezialwissen2, &B::Spezialwissen3}, u"DS3020", 2, false},
        {u"Sprache#Box", 1, {&B::Sprache1, &B::Sprache2, &B::Sprache3, &B::Sprache4}, u"DS4010", 3, false},
        {u"EDVKenntnisseBox_#", 1,
         {&B::EDVKenntnisse1, &B::EDVKenntnisse2, &B::EDVKenntnisse3, &B::EDVKenntnisse4, &B::EDVKenntnisse5,
          &B::EDVKenntnisse6},
         u"DS5010", 4, false},
        {u"StaerkenBox_#", 1,
         {&B::Staerke1, &B::Staerke2, &B::Staerke3, &B::Staerke4, &B::Staerke5, &B::Staerke6, &B::Staerke7,
          &B::Staerke8, &B::Staerke9, &B::Staerke10},
         u"DS6010", 5, false},
        {u"HobbyBox_#", 0,
         {&B::Hobby1DritteSeite, &B::Hobby2DritteSeite, &B::Hobby3DritteSeite, &B::Hobby4DritteSeite,
          &B::Hobby5DritteSeite},
         u"DS7010", 6, false},
        {u"GrundEigeneFormulierungBox", 0, {&B::GrundEigeneFormulierung}, u"DS8040", 7, false},
    };
    // Both lists are compared with finished box names. Whoever changes a name pattern or a `first`
    // value in the table has to follow it here, or the box falls through to Arrows::Both.
    static const QStringList downOnly = {s(u"AbschlussBox_0"),   s(u"Branche1Box"),        s(u"FachwissenBox_0"),
                                         s(u"Sprache1Box"),      s(u"EDVKenntnisseBox_1"), s(u"HobbyBox_0"),
                                         s(u"StaerkenBox_1"),    s(u"StaerkenBox_10")};
    // The last box of steps 0 to 4 and of step 6.
    static const QStringList upOnly = {s(u"PraktikumBox_3"),  s(u"Aufgabenbereich3Box"), s(u"SpezialwissenBox_2"),
                                       s(u"Sprache4Box"),     s(u"EDVKenntnisseBox_6"),  s(u"HobbyBox_4")};
    QList<TextBox> boxes;
    for (const Family &f : families) {
        for (qsizetype i = 0; i < f.fields.size(); ++i) {
            TextBox box;
            // Example: "Aufgabenbereich#Box" starts at 1, so its third field (i = 2) becomes
            // "Aufgabenbereich3Box"; "FachwissenBox_#" starts at 0, so its third field becomes
            // "FachwissenBox_2".
            box.name = s(f.name).replace(u'#', QString::number(f.first + i));
            box.field = f.fields[i];
            box.anchor = s(f.anchor);
            box.step = f.step;
            box.restoresCaption = f.restoresCaption;
            // The name lists are asked before the step. Step 7 has a single text box and so no
            // neighbour to move to.
            box.arrows = downOnly.contains(box.name) ? Arrows::DownOnly
                         : upOnly.contains(box.name) ? Arrows::UpOnly
                         : box.step == 7             ? Arrows::None
                                                     : Arrows::Both;
            boxes << box;
        }
    }
    return boxes;
}

// Language rows count from 1, as in the box names, so these two arrays are read with row - 1.
QString B::*const kLanguageLevels[] = {&B::WerdegangSprache1, &B::WerdegangSprache2, &B::WerdegangSprache3,
                                             &B::WerdegangSprache4};
qint16 B::*const kLanguageFlags[] = {&B::FlagSprache1, &B::FlagSprache2, &B::FlagSprache3, &B::FlagSprache4};
// IT rows count from 0 and index this array directly, although the matching boxes are numbered
// from 1: row 0 belongs to "EDVKenntnisseBox_1".
QString B::*const kItLevels[] = {&B::EDVKenntnisse1Note, &B::EDVKenntnisse2Note, &B::EDVKenntnisse3Note,
                                 &B::EDVKenntnisse4Note, &B::EDVKenntnisse5Note, &B::EDVKenntnisse6Note};
// The level codes as stored in the record. The list also serves as the check for valid codes, so a
// new level needs an entry here and a branch in both option-name functions.
const QStringList kCodes = {s(u"k"), s(u"g"), s(u"f")};

// The three option names of one language row, for clearing them together when the language is
// emptied.
QStringList languageOptions(int row)
{
    QStringList names;
    for (const QString &code : kCodes)
        names << languageOption(row, code);
    return names;
}

QStringList itOptions(int row)
{
    QStringList names;
    for (const QString &code : kCodes)
        names << itOption(row, code);
    return names;
}

} // namespace

// Built on the first call and kept until the program ends, so the pointers that textBox returns
// into it stay valid.
const QList<TextBox> &textBoxes()
{
    static const QList<TextBox> boxes = buildBoxes();
    return boxes;
}

// Exact, case-sensitive match; null for a name that is not in the table, which textChanged uses to
// ignore other controls.
const TextBox *textBox(const QString &name)
{
    for (const TextBox &box : textBoxes()) {
        if (box.name == name)
            return &box;
    }
    return nullptr;
}

// Any code other than "k" and "g" yields the fluent option, so a stored value has to be checked
// against kCodes first, as fromRecord does. Row 2 with "g" gives "WerdegangSpracheOptionGut_2".
QString languageOption(int row, const QString &code)
{
    const QString kind = code == u"k" ? s(u"Grund") : code == u"g" ? s(u"Gut") : s(u"Fliessend");
    return u"WerdegangSpracheOption" + kind + u"_" + QString::number(row);
}

// Falls back to the highest level in the same way, but takes the row from 0: row 0 with "g" gives
// "EDVgutOption_0".
QString itOption(int row, const QString &code)
{
    const QString kind = code == u"k" ? s(u"EDVGrundOption") : code == u"g" ? s(u"EDVgutOption") : s(u"EDVsuperOption");
    return kind + u"_" + QString::number(row);
}

// Stores the text as typed and reports what the wizard has to update. An unknown name leaves the
// record alone and returns a default Effect.
Effect textChanged(Bewerbungsdaten &r, const QString &name, const QString &text)
{
    Effect effect;
    const TextBox *box = textBox(name);
    if (!box)
        return effect;
    r.*box->field = text;
    effect.anchor = box->anchor;
    effect.restoresCaption = box->restoresCaption;
    // Compares the member pointer, not the box name: only the applicant's own wording of the
    // reason sets mark 7 from a text box.
    if (box->field == &B::GrundEigeneFormulierung)
        effect.tickMark7 = true;
    // The rest deals with emptied boxes only; changing one language into another keeps the level
    // chosen for it.
    if (!text.isEmpty())
        return effect;

    // An emptied language or IT skill loses its level.
    if (box->step == 3) {
        // "Sprache" has 7 letters, so the digit is at index 7: "Sprache3Box" gives row 3 and
        // clears kLanguageLevels[2]. Reading one character is enough because the rows end at 4.
        const int row = name.mid(7, 1).toInt(); // "Sprache<n>Box"
        r.*kLanguageLevels[row - 1] = QString();
        effect.clearedOptions = languageOptions(row);
        // The language flag stands for "some language has a level".
        if (row == 1 && r.WerdegangSprache2.isEmpty() && r.WerdegangSprache3.isEmpty() && r.WerdegangSprache4.isEmpty())
            r.FlagWerdegangSprache = 0;
    } else if (box->step == 4) {
        // The prefix has 17 characters. "EDVKenntnisseBox_4" gives 4 - 1 = 3, which is both the
        // index into kItLevels and the number in the option names to clear.
        const int row = name.mid(17).toInt() - 1; // "EDVKenntnisseBox_<r+1>"
        r.*kItLevels[row] = QString();
        effect.clearedOptions = itOptions(row);
    }
    return effect;
}

// Takes a row from 1 to 4 and a code from kCodes. Other input changes nothing in the record, but
// the returned Effect still carries the languages' anchor.
Effect languageLevelChosen(Bewerbungsdaten &r, int row, const QString &code)
{
    Effect effect;
    effect.anchor = s(u"DS4010");
    if (row < 1 || row > 4 || !kCodes.contains(code))
        return effect;
    r.*kLanguageLevels[row - 1] = code;
    r.*kLanguageFlags[row - 1] = 1;
    // Has to come before the flag is set below, as it asks for the state before this choice. With
    // the flag at 0, a "k" raises StatusSchreiben by one; a second "k" then finds the flag at 1
    // and adds nothing.
    if (code == u"k" && r.FlagWerdegangSprache == 0)
        ++r.StatusSchreiben;
    r.FlagWerdegangSprache = 1;
    return effect;
}

// The row runs from 0 to 5 here, unlike the languages' 1 to 4. A rejected row or code leaves the
// record as it was and still returns the anchor.
Effect itLevelChosen(Bewerbungsdaten &r, int row, const QString &code)
{
    Effect effect;
    effect.anchor = s(u"DS5010");
    if (row < 0 || row > 5 || !kCodes.contains(code))
        return effect;
    r.*kItLevels[row] = code;
    return effect;
}

Effect competitionKnowledge(Bewerbungsdaten &r, bool ticked)
{
    r.WettbewerbsKenntnisse = ticked;
    Effect effect;
    // The same anchor as the two branch boxes, so the preview goes to that item for the tick as
    // well.
    effect.anchor = s(u"DS2010");
    return effect;
}

// The control names are the wizard's own and follow no pattern. fromRecord ticks options by these
// names and englishCaptions uses them as keys, so all three places must agree.
QString reasonOption(Reason reason)
{
    switch (reason) {
    case Reason::ErsteStelle:
        return s(u"ErsteStelleOption");
    case Reason::Arbeitslos:
        return s(u"Option1");
    case Reason::Stellenwechsel:
        return s(u"StellenwechselOption");
    case Reason::KeinGrund:
        return s(u"KeinGrundOption");
    case Reason::Betriebsbedingt:
        return s(u"BetriebsbedingtOption");
    case Reason::EigeneKuendigung:
        return s(u"EigeneKuendigungOption");
    case Reason::KeineKuendigung:
        return s(u"ArbeitslosigkeitBlankOption");
    }
    // Reached only with a value outside the enumeration; the switch has no default branch, which
    // lets compilers warn about a newly added reason.
    return {};
}

// The reasons form two independent groups. The first four set the applicant's situation, the last
// three the kind of termination, and neither group writes the other's flags: choosing a
// termination keeps the situation, and changing the situation keeps the stored termination.
Effect reasonChosen(Bewerbungsdaten &r, Reason reason)
{
    Effect effect;
    // Writes all three flags on each call, so that at most one of them stays set after a choice.
    auto situation = [&r](bool erste, bool arbeitslos, bool wechsel) {
        r.ErstestelleFlag = optionValue(erste);
        r.ArbeitslosFlag = optionValue(arbeitslos);
        r.StellenwechselFlag = optionValue(wechsel);
    };
    switch (reason) {
    case Reason::ErsteStelle:
        situation(true, false, false);
        effect.jobChangeEnabled = false;
        effect.unemploymentEnabled = false;
        effect.anchor = s(u"DS8010");
        effect.tickMark7 = true;
        break;
    case Reason::Arbeitslos:
        situation(false, true, false);
        effect.jobChangeEnabled = false;
        // Opens the termination choices and closes the job-change checks; the other two named
        // situations set this pair to suit themselves.
        effect.unemploymentEnabled = true;
        effect.anchor = s(u"DS8020");
        effect.tickMark7 = true;
        break;
    case Reason::Stellenwechsel:
        situation(false, false, true);
        effect.jobChangeEnabled = true;
        effect.unemploymentEnabled = false;
        effect.anchor = s(u"DS8030");
        // Mark 7 is not set at this point; jobChangeTicked does that when one of the checks below
        // this option is used.
        break;
    case Reason::KeinGrund:
        // Clears the three situation flags and leaves both enable settings and mark 7 at the
        // Effect's defaults.
        situation(false, false, false);
        effect.anchor = s(u"DS8040");
        break;
    case Reason::Betriebsbedingt:
        // This flag is stored through optionValue, the next one as a plain truth value. Readers
        // have to match: optionChosen for the first, a direct test for the second.
        r.BetriebsbedingeKuendigungFlag = optionValue(true);
        r.EigeneKuendigungFlag = false;
        effect.anchor = s(u"DS8020");
        break;
    case Reason::EigeneKuendigung:
        r.BetriebsbedingeKuendigungFlag = optionValue(false);
        r.EigeneKuendigungFlag = true;
        effect.anchor = s(u"DS8020");
        break;
    case Reason::KeineKuendigung:
        // With both flags off the record names no termination at all.
        r.BetriebsbedingeKuendigungFlag = optionValue(false);
        r.EigeneKuendigungFlag = false;
        effect.anchor = s(u"DS8020");
        break;
    }
    return effect;
}

// `check` counts from 1 to 3 and picks Check1 to Check3. Other numbers leave the record unchanged
// and return just the anchor.
Effect jobChangeTicked(Bewerbungsdaten &r, int check, bool ticked)
{
    Effect effect;
    effect.anchor = s(u"DS8030");
    QString B::*const fields[] = {&B::IdentifizierungFlag, &B::EntwicklungsmoeglichkeitFlag, &B::AufstiegFlag};
    if (check < 1 || check > 3)
        return effect;
    r.*fields[check - 1] = optionValue(ticked);
    // Set for unticking as well as for ticking.
    effect.tickMark7 = true;
    return effect;
}

// Rebuilds the wizard's controls when a record is shown. It only reads, so opening the wizard does
// not alter stored data.
Controls fromRecord(const Bewerbungsdaten &r)
{
    Controls c;
    // Empty fields are entered too, so text left over from another record can be overwritten.
    for (const TextBox &box : textBoxes())
        c.texts.insert(box.name, r.*box.field);
    for (int row = 1; row <= 4; ++row) {
        const QString &level = r.*kLanguageLevels[row - 1];
        // An empty or unknown level ticks none of the row's three options. Without this test
        // languageOption would turn it into the fluent one.
        if (kCodes.contains(level))
            c.checked << languageOption(row, level);
    }
    for (int row = 0; row < 6; ++row) {
        const QString &level = r.*kItLevels[row];
        if (kCodes.contains(level))
            c.checked << itOption(row, level);
    }
    if (r.WettbewerbsKenntnisse)
        c.checked << s(u"WettbewerbsKenntnisseCheck");
    // The stored reason, in the order of the page: the later choice of a group wins.
    auto choose = [&c](const QStringList &group, const QString &option) {
        // Clears the whole group before ticking, so one option per group remains even if the
        // record has several flags set.
        for (const QString &other : group)
            c.checked.remove(other);
        c.checked << option;
    };
    // KeinGrundOption is listed so that it is cleared with its group, but no branch below ticks
    // it: a record without situation flags leaves this group without a tick. KeineKuendigung in
    // the second list is treated alike.
    const QStringList situation = {reasonOption(Reason::ErsteStelle), reasonOption(Reason::Arbeitslos),
                                   reasonOption(Reason::Stellenwechsel), reasonOption(Reason::KeinGrund)};
    const QStringList termination = {reasonOption(Reason::Betriebsbedingt), reasonOption(Reason::EigeneKuendigung),
                                     reasonOption(Reason::KeineKuendigung)};
    if (optionChosen(r.ErstestelleFlag)) {
        choose(situation, reasonOption(Reason::ErsteStelle));
        c.unemploymentEnabled = false;
        c.jobChangeEnabled = false;
    }
    // Runs after the first-job test and overrides it: with both flags set, only Option1 is ticked,
    // the termination choices are enabled and the job-change checks disabled.
    if (optionChosen(r.ArbeitslosFlag)) {
        choose(situation, reasonOption(Reason::Arbeitslos));
        c.unemploymentEnabled = true;
        c.jobChangeEnabled = false;
    }
    if (optionChosen(r.BetriebsbedingeKuendigungFlag))
        choose(termination, reasonOption(Reason::Betriebsbedingt));
    if (r.EigeneKuendigungFlag)
        choose(termination, reasonOption(Reason::EigeneKuendigung));
    // The last word on the situation. If unemployment is stored as well, the tick moves to
    // StellenwechselOption and the enabled group changes over, while a termination ticked above
    // stays ticked but disabled.
    if (optionChosen(r.StellenwechselFlag)) {
        choose(situation, reasonOption(Reason::Stellenwechsel));
        c.unemploymentEnabled = false;
        c.jobChangeEnabled = true;
    }
    // The three checks are independent of each other and of the situation; they are restored from
    // their flags even when the job-change group is disabled.
    if (optionChosen(r.IdentifizierungFlag))
        c.checked << s(u"Check1");
    if (optionChosen(r.EntwicklungsmoeglichkeitFlag))
        c.checked << s(u"Check2");
    if (optionChosen(r.AufstiegFlag))
        c.checked << s(u"Check3");
    return c;
}

// Looks at the first field of ten groups only. A record with just Branche2 filled counts as having
// no data, and internships, hobbies and the reason for applying are not considered.
bool hasOutputData(const Bewerbungsdaten &r)
{
    for (const QString *field : {&r.AbschlussDritteSeite1, &r.WeiterbildungDritteSeite1, &r.Branche1, &r.Funktion1,
                                 &r.Aufgabenbereich1, &r.Staerke1, &r.Sprache1, &r.EDVKenntnisse1, &r.Fachwissen1,
                                 &r.Spezialwissen1}) {
        if (!field->isEmpty())
            return true;
    }
    return false;
}

// English captions keyed by control name, built once on the first call. Only the names in the
// table have an entry, so a lookup has to allow for controls without one.
const QHash<QString, QString> &englishCaptions()
{
    static const QHash<QString, QString> captions = [] {
        QHash<QString, QString> c = {
            {s(u"OK"), s(u"Next/Continue")},
            {s(u"Zurueck"), s(u"Back")},
            {s(u"Beenden"), s(u"finish data entry")},
            {s(u"DritteSeiteInfoCommand"), s(u"Information for the third page")},
            {s(u"DruckenButton"), s(u"Print draft")},
            {s(u"DritteSeiteHinweisCheck"), s(u"Do not show this note again")},
            {s(u"KopfzeileLinksLabel"), s(u"data entry - personal profile")},
            {s(u"Label21"), s(u"text preview")},
            {s(u"InfoRelevantLabel"), s(u"Please only enter relevant things for the new employment")},
            {s(u"Label24"), s(u"What is the 'Personal Profile'?")},
            {s(u"Label25"), s(u"This function offers an additional possibility to present to the employer.. ")},
            {s(u"Label26"), s(u"The personal profile offers a considerable employment ...")},
            {s(u"Label27"), s(u"- a lot of candidates do not know this function yet")},
            {s(u"Label28"), s(u"- You differenciate from the competitors")},
            {s(u"Label29"), s(u"- the employer judges this positivly")},
            {s(u"Label30"), s(u"Just leave not relevant fields empty!")},
            {s(u"Label32"), s(u"vocational qualification.:")},
            {s(u"Label33"), s(u"Training programms:")},
            {s(u"Label31"), s(u"Internships: ")},
            {s(u"Label1"), s(u"Branch where the former company has been active:")},
            {s(u"Label5"), s(u"superior function(s):")},
            {s(u"Label6"), s(u"Your concrete tasks:")},
            {s(u"Label15"), s(u"(example: vehicles, especially cars and trucks)")},
            {s(u"Label16"), s(u"(examplel: organsiation of inverntory, cash desk service ...)")},
            {s(u"Label17"), s(u"(example: Procuring spare parts as well as customer service )")},
            {s(u"WettbewerbsKenntnisseCheck"), s(u"Is there knowledge of competition and important?")},
            {s(u"Label3"), s(u"Specific knowledge:")},
            {s(u"Label13"), s(u"Rare specific knowledge:")},
            {s(u"Label14"), s(u"(e.g. production of solid state lasers for the treatment of materials)")},
            {s(u"Label2"), s(u"- vendor processing in large companies")},
            {s(u"Label12"), s(u"- Welding techniques for protective glass and standard methods")},
            {s(u"Label4_1"), s(u"Language skills")},
            {s(u"Label4_0"), s(u"computer literacy:")},
            {s(u"Label8"), s(u"Please enter your personal strengths:")},
            {s(u"Label34"), s(u"- Planning and execution of projects")},
            {s(u"Label10"), s(u"- Teamwork and motivation of the team members ")},
            {s(u"Label18"), s(u"free-time activities:")},
            {s(u"Label9"), s(u"- jogging to maintain capability")},
            {s(u"Label22"), s(u"- Member in association / activity")},
            {s(u"Label36"), s(u"Examples:")},
            {s(u"Label37"), s(u"Examples:")},
            {s(u"Label38"), s(u"Examples:")},
            {s(u"Label19"), s(u"close to professional life")},
            {s(u"Label23"), s(u"Why are you applying for especially this employment?")},
            {s(u"ErsteStelleOption"), s(u"This is my first employment")},
            {s(u"Option1"), s(u"I am jobless")},
            {s(u"StellenwechselOption"), s(u"Change of job, because ...")},
            {s(u"KeinGrundOption"), s(u"The points mentionned above do not apply.")},
            {s(u"BetriebsbedingtOption"), s(u"due to operationally caused degradation or closure")},
            {s(u"EigeneKuendigungOption"), s(u"I cancelled myself")},
            {s(u"ArbeitslosigkeitBlankOption"), s(u"these points do not apply")},
            {s(u"Check1"), s(u"... I can identify with the new task")},
            {s(u"Check2"), s(u"... This employment offers opportunities for development.")},
            {s(u"Check3"), s(u"... This job means an advancement to me")},
            {s(u"Label20"), s(u"Uniquely formulated additon:")},
        };
        // The level options are added by the functions that name them, so the keys cannot drift
        // from the names fromRecord ticks. Rows 1 to 4 with three codes give 12 entries.
        for (int row = 1; row <= 4; ++row) {
            c.insert(languageOption(row, s(u"k")), s(u"basic knowledge"));
            c.insert(languageOption(row, s(u"g")), s(u"good"));
            c.insert(languageOption(row, s(u"f")), s(u"fluent"));
        }
        // Rows from 0 here, matching itOption, for 18 more entries. Code "f" reads "very good" for
        // IT skills, where the languages have "fluent".
        for (int row = 0; row < 6; ++row) {
            c.insert(itOption(row, s(u"k")), s(u"basic knowledge"));
            c.insert(itOption(row, s(u"g")), s(u"good"));
            c.insert(itOption(row, s(u"f")), s(u"very good"));
        }
        return c;
    }();
    return captions;
}

} // namespace kd::ThirdPageEntries
