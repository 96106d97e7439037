/*
 * Supplies the fixed data of the status panel: control names, captions, step details and step
 * order, looked up by a PanelArray and an index or by a document number. stepArrayOfDocument leads
 * from the second key to the first, and entryCount bounds the captions, the control list and the
 * layout loops. panelControls builds its entries with the same name functions that the layout
 * uses, so both address the same controls. The step tables are built once and handed out by
 * reference.
 */
#include "frame/panels/StatusPanelTables.h"

#include "frame/panels/CareerBar.h"
#include "frame/windows/StandInWindows.h"

#include <array>

namespace kd::StatusPanelTables {

namespace {

QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

// These counts have to match the caption tables and the step tables below. A count above the
// length of a caption table would let entryCaption read past its end.
int entryCount(PanelArray array)
{
    switch (array) {
    case PanelArray::Dokument:
        return 4;
    case PanelArray::Leben:
    case PanelArray::Schreiben:
        return 10;
    case PanelArray::DritteSeite:
        return 8;
    }
    return 0;
}

QString entryName(PanelArray array, int index)
{
    // The enumerator's numeric value picks the prefix, so this order must follow PanelArray:
    // document, CV, letter, third page.
    static const std::array<const char16_t *, 4> prefixes = {u"AssistentStatus_", u"AssistentStatusLeben_",
                                                             u"AssistentStatusSchreiben_",
                                                             u"AssistentStatusDritteSeite_"};
    // The index is not checked; a caller that loops stays below entryCount.
    return s(prefixes[size_t(array)]) + QString::number(index);
}

QString markName(PanelArray array, int index)
{
    switch (array) {
    case PanelArray::Dokument:
        // Document entries carry no done mark, so there is no name to give; panelControls leaves
        // the mark out for this array.
        return {};
    case PanelArray::Leben:
        return QStringLiteral("LebenslaufErledigtFlag_%1").arg(index);
    case PanelArray::Schreiben:
        return QStringLiteral("AnschreibenErledigtFlag_%1").arg(index);
    case PanelArray::DritteSeite:
        return QStringLiteral("DritteSeiteErledigtFlag_%1").arg(index);
    }
    return {};
}

QString subPanelName(PanelArray array)
{
    switch (array) {
    // The document entries lie directly on the main panel and have no sub-panel of their own.
    // subPanelOfDocument relies on this empty name.
    case PanelArray::Dokument:
        return {};
    case PanelArray::Leben:
        return QStringLiteral("AssistentLebenPicture");
    case PanelArray::Schreiben:
        return QStringLiteral("AssistentSchreibenPicture");
    case PanelArray::DritteSeite:
        return QStringLiteral("AssistentDritteSeitePicture");
    }
    return {};
}

PanelArray stepArrayOfDocument(int document)
{
    switch (document) {
    case DokumentLebenslauf:
        return PanelArray::Leben;
    case DokumentAnschreiben:
        return PanelArray::Schreiben;
    case DokumentDritteSeite:
        return PanelArray::DritteSeite;
    default:
        // Dokument stands for "no steps" here. The cover sheet, document 3, ends up in this
        // branch, as does any unknown number.
        return PanelArray::Dokument;
    }
}

QString subPanelOfDocument(int document)
{
    // Works in two lookups: document 1 leads to Schreiben and on to AssistentSchreibenPicture,
    // while document 3 leads to Dokument and so to an empty name.
    return subPanelName(stepArrayOfDocument(document));
}

QString wizardOfDocument(int document)
{
    static const std::array<const char16_t *, 4> wizards = {u"Leben_Assi", u"Schreiben_Assi", u"DritteSeite", u"DECK"};
    // The range test comes before the conversion to size_t, which would turn -1 into a huge index.
    // Numbers outside 0 to 3 give an empty name.
    return document >= 0 && document < 4 ? s(wizards[size_t(document)]) : QString();
}

QString entryCaption(PanelArray array, int index, bool english)
{
    // Each row keeps the German and the English text together, so a step cannot have one without
    // the other.
    struct Caption
    {
        const char16_t *german;
        const char16_t *english;
    };
    static const Caption documents[] = {{u"Lebenslauf", u"Personal data"},
                                        {u"Anschreiben", u"Letter"},
                                        {u"Persönl. Profil", u"Skills"},
                                        {u"Deckblatt", u"Designsheet"}};
    // Row numbers are the step numbers that stepOrder and DoneMarks use, so a row cannot be moved
    // on its own. The leading spaces belong to the captions and are returned with them.
    static const Caption cv[] = {{u"   Grunddaten", u"   Basic data"},     {u"   pers. Daten", u"   pers. Daten"},
                                 {u"  Schulbildung", u"  Education"},      {u"    Studium", u"    Studies"},
                                 {u"   Ausbildung", u" Apprenticeship"},  {u"   Beruf", u"    Job"},
                                 {u"  Weiterbildung", u" Further training"}, {u"Praktikum", u" Practical training"},
                                 {u"  Wehr/Ersatz", u"   Military"},       {u"Freizeit", u"   Free time"}};
    static const Caption letter[] = {{u"      Firmenadresse", u"     Company address "},
                                     {u"     Stellenangebot", u"      Job offer"},
                                     {u"      Arbeitsbeginn", u"    Start of work"},
                                     {u"     Werdegang", u"    Background"},
                                     {u" Sprachen", u"   Languages"},
                                     {u"Kenntnisse", u"   Knowledge"},
                                     {u"   Eigenschaften", u"    Properties"},
                                     {u"Dienstreise", u"    Business trip"},
                                     {u"   Bewerb.-Grund", u" Reason for appl."},
                                     {u"  Sonstiges", u"   Miscellaneous"}};
    static const Caption third[] = {{u"   Qualifikation", u"   Qualification"},
                                    {u"    Bisherige Tätigk.", u"    Previous jobs"},
                                    {u"    fachl. Fähigkeiten", u"    Professional skills"},
                                    {u"      Sprachen", u"      Languages"},
                                    {u"    EDV/PC", u"  IT/Computer"},
                                    {u"   persönl. Stärken", u"   Personal excellence"},
                                    {u"   Freizeit", u"   Freetime"},
                                    {u"   Motivation", u"   Motivation"}};
    // This test guards the raw array access below, which has no check of its own. For DritteSeite,
    // index 7 gives the last row and 8 gives an empty text.
    if (index < 0 || index >= entryCount(array))
        return {};
    // The order of the conditions leaves DritteSeite as the last case; a further array would
    // silently get the third page's captions unless it is added here.
    const Caption *table = array == PanelArray::Dokument ? documents
        : array == PanelArray::Leben                     ? cv
        : array == PanelArray::Schreiben                 ? letter
                                                         : third;
    return s(english ? table[index].english : table[index].german);
}

const CvStep &cvStep(int index)
{
    // Steps 0 to 2 leave the first member empty and fill the second, steps 3 to 9 do the reverse;
    // the third member is filled in each row. The strings are created on the first call only.
    static const std::array<CvStep, 10> steps = {{
        {{}, s(u"0"), s(u"VornameBox")},
        {{}, s(u"0"), s(u"GeburtsdatumBox")},
        {{}, s(u"0"), s(u"SchuleBox")},
        {s(u"L3010"), {}, s(u"Uni1Box")},
        {s(u"L4010"), {}, s(u"AusbildungBezeichnungBox")},
        {s(u"L51001"), {}, s(u"StelleBox")},
        {s(u"L6910"), {}, s(u"WeiterbildungBox")},
        {s(u"L9999"), {}, s(u"AusbildungBezeichnungBox")},
        {s(u"L9999"), {}, s(u"WehrdienstOption")},
        {s(u"L9999"), {}, s(u"FreizeitBox_1")},
    }};
    // Clamps instead of failing: -1 gives step 0 and 12 gives step 9. A caller gets a valid
    // reference for any number, but no sign that its index was out of range.
    return steps[size_t(qBound(0, index, 9))];
}

// A step can hold no, one or several pairs of a number and a pointer to a record member. The
// pointers name a field without holding a record, so one shared table serves every record.
const LetterStep &letterStep(int index)
{
    using B = Bewerbungsdaten;
    // The numbers in the pairs are not step indices: step 1 holds 0, 1 and 3, while 2 belongs to
    // step 2 and step 3 holds 31 and 32. Look a number up in the pairs rather than working it out
    // from the step.
    static const std::array<LetterStep, 10> steps = {{
        {s(u"AssiFirmenadresse"), s(u"Firmenadresse:"), {}, s(u"Anschreiben - Firmenadresse"), s(u"BerufBox")},
        {s(u"AssiStellenangebot"), s(u"Stellenangebot:"),
         {{0, &B::VarianteStellenangebot}, {1, &B::VarianteStellenangebotArbeitgeberForderung}, {3, &B::VarianteGehalt}},
         s(u"Anschreiben - Stellenangebot"), {}},
        {s(u"AssiArbeitsbeginn"), s(u"Arbeitsbeginn:"), {{2, &B::VarianteArbeitsBeginn}},
         s(u"Anschreiben - Arbeitsbeginn"), {}},
        {s(u"AssiWerdegang"), s(u"Werdegang:"), {{31, &B::VarianteStellen}, {32, &B::VarianteStellenbeschreibung}},
         s(u"Anschreiben - Werdegang"), {}},
        {s(u"AssiFremdsprachen"), s(u"Fremdsprachen:"), {{4, &B::VarianteSprache}}, s(u"Anschreiben - Fremdsprachen"),
         s(u"Sprache1Box")},
        {s(u"AssiKenntnisse"), s(u"Kenntnisse:"), {{5, &B::VarianteKenntnisse}}, s(u"Anschreiben - Sonstige Kenntnisse"),
         s(u"SonstigeKenntnisseBox_1")},
        {s(u"AssiEigenschaften"), s(u"Eigenschaften:"), {{6, &B::VarianteEigenschaften}},
         s(u"Anschreiben - Eigenschaften"), {}},
        {s(u"AssiDienstreise"), s(u"Dienstreise:"), {{7, &B::VarianteReise}}, s(u"Anschreiben - Dienstreise"), {}},
        {s(u"AssiGrund"), s(u"Grund:"), {{8, &B::VarianteGrund}}, s(u"Anschreiben - Bewerbungsgrund"), {}},
        {s(u"AssiSonstiges"), s(u"Sonstiges:"), {{9, &B::VarianteSonstiges}, {10, &B::VarianteAbschlusssatz}},
         s(u"Anschreiben - Sonstiges"), {}},
    }};
    // Clamped as in cvStep, so the reference always points into the table.
    return steps[size_t(qBound(0, index, 9))];
}

const ThirdPageStep &thirdPageStep(int index)
{
    // Only the rows for strengths and leisure, 5 and 6, set the final member to true; the other
    // rows do not give it a value. The last row has an empty control name.
    static const std::array<ThirdPageStep, 8> steps = {{
        {s(u"QualifikationPicture"), s(u"DS1010"), s(u"Persönliches Profil - Qualifikationen"), s(u"AbschlussBox_0")},
        {s(u"BisherigeTaetigkeitenPicture"), s(u"DS2010"), s(u"Persönliches Profil - Bisherige Tätigkeiten"),
         s(u"Branche1Box")},
        {s(u"FachlicheFaehigkeitenPicture"), s(u"DS3010"), s(u"Persönliches Profil - Fachliche Fähigkeiten"),
         s(u"FachwissenBox_0")},
        {s(u"SprachenPicture"), s(u"DS4010"), s(u"Persönliches Profil - Sprachkenntnisse"), s(u"Sprache1Box")},
        {s(u"EDVPicture"), s(u"DS5010"), s(u"Persönliches Profil - EDV/PC-Kenntnisse"), s(u"EDVKenntnisseBox_1")},
        {s(u"StaerkenPicture"), s(u"DS6010"), s(u"Persönliches Profil - Persönliche Stärken"), s(u"StaerkenBox_1"),
         true},
        {s(u"FreizeitPicture"), s(u"DS7010"), s(u"Persönliches Profil - Freizeit-Aktivitäten"), s(u"HobbyBox_0"), true},
        {s(u"GrundPicture"), s(u"DS8010"), s(u"Persönliches Profil - Bewerbungs-Motivation"), {}},
    }};
    // The upper bound is 7 here, not 9, because this table has eight rows.
    return steps[size_t(qBound(0, index, 7))];
}

// Twelve pages: the ten from letterStep plus AssiAnlagen and AssiEnde. They are not in step order,
// so a step number cannot serve as an index into this list.
QStringList letterPages()
{
    return {s(u"AssiAnlagen"),       s(u"AssiArbeitsbeginn"), s(u"AssiDienstreise"),    s(u"AssiEigenschaften"),
            s(u"AssiEnde"),          s(u"AssiFirmenadresse"), s(u"AssiFremdsprachen"),  s(u"AssiGrund"),
            s(u"AssiKenntnisse"),    s(u"AssiSonstiges"),     s(u"AssiStellenangebot"), s(u"AssiWerdegang")};
}

// Nine pages for eight steps. BerufsaehnlichPicture belongs to no step and sits before the
// languages page, so from there on a page's position is one above its step number.
QStringList thirdPagePages()
{
    return {s(u"QualifikationPicture"), s(u"BisherigeTaetigkeitenPicture"), s(u"FachlicheFaehigkeitenPicture"),
            s(u"BerufsaehnlichPicture"), s(u"SprachenPicture"), s(u"EDVPicture"), s(u"StaerkenPicture"),
            s(u"FreizeitPicture"), s(u"GrundPicture")};
}

// Pupil mode drops steps but keeps the numbers of those that remain: the CV lacks 3, 5, 7 and 8,
// the letter 3 and 6 to 9. Each list must stay in ascending order, because nextStep and
// previousStep stop at the first match.
QList<int> stepOrder(PanelArray array, bool pupilMode)
{
    switch (array) {
    case PanelArray::Leben:
        return pupilMode ? QList<int>{0, 1, 2, 4, 6, 9} : QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    case PanelArray::Schreiben:
        return pupilMode ? QList<int>{0, 1, 2, 4, 5} : QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    case PanelArray::DritteSeite:
        return {0, 1, 2, 3, 4, 5, 6, 7};
    case PanelArray::Dokument:
        return {0, 1, 2, 3};
    }
    return {};
}

int nextStep(PanelArray array, int current, bool pupilMode)
{
    // The current step need not be in the list. In the pupil CV both 2 and 3 lead to 4, a current
    // step of -1 leads to 0, and after 9 the result is -1.
    for (int step : stepOrder(array, pupilMode)) {
        if (step > current)
            return step;
    }
    return -1;
}

int previousStep(PanelArray array, int current, bool pupilMode)
{
    // The list needs a name: stepOrder returns a new one on each call, and both iterators have to
    // come from the same list.
    const QList<int> order = stepOrder(array, pupilMode);
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        // Walking backwards, the first smaller number is the nearest one: in the pupil CV 9 goes
        // back to 6 and 4 to 2. Step 0 has no predecessor and yields -1.
        if (*it < current)
            return *it;
    }
    return -1;
}

QList<ControlDescription> panelControls()
{
    // The fixed controls come first, followed by those whose number depends on the tables.
    QList<ControlDescription> list = {
        {QStringLiteral("AssistentPicture_0"), ControlKind::Picture, false},
        {QStringLiteral("LabelMenueHinweis_0"), ControlKind::Label, true},
        {QStringLiteral("Line3"), ControlKind::Picture, true},
        {QStringLiteral("Command5"), ControlKind::Button, false},
        {QStringLiteral("BerufsSegmentPicture"), ControlKind::Picture, false},
        {QStringLiteral("BerufsSegmentLabel"), ControlKind::Label, true},
        {QStringLiteral("BerufsSegmentBox"), ControlKind::List, true},
        {QStringLiteral("WerdegangCoolbar"), ControlKind::Picture, false},
    };
    // The career keys come from CareerBar itself, so a key added there appears here without a
    // change.
    for (const QString &key : CareerBar::keys())
        list.append({key, ControlKind::ToolButton, true});
    for (PanelArray array : {PanelArray::Dokument, PanelArray::Leben, PanelArray::Schreiben, PanelArray::DritteSeite}) {
        // A sub-panel is listed before the entries and marks that lie on it. Together the four
        // arrays add 4 + 21 + 21 + 17 = 63 controls.
        if (array != PanelArray::Dokument)
            list.append({subPanelName(array), ControlKind::Picture, false});
        for (int i = 0; i < entryCount(array); ++i) {
            list.append({entryName(array, i), ControlKind::Option, true});
            if (array != PanelArray::Dokument)
                list.append({markName(array, i), ControlKind::Check, true});
        }
    }
    return list;
}

} // namespace kd::StatusPanelTables
