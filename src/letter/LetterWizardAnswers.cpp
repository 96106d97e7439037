/*
 * Changes a record answer by answer and filters it for display. The setters that count test first
 * whether the question was still open, raise StatusSchreiben if so, and then write value and flag;
 * the order matters because the write destroys what the test reads. Fields chosen by number or
 * kind go through LetterWizardFields by tag. storeOpening() and openingProposed() work as a pair
 * through the seal and the wording in LetterWizardTexts. shownAnswers() works on its own copy and
 * leaves the counts as they are.
 */
#include "letter/LetterWizardAnswers.h"

#include "letter/LetterFields.h"
#include "letter/LetterWizardFields.h"
#include "letter/LetterWizardTexts.h"

namespace kd::LetterWizardAnswers {

namespace {

void count(Bewerbungsdaten &r, int delta)
{
    r.StatusSchreiben = qint16(r.StatusSchreiben + delta);
}

QString tagged(const char16_t *stem, int n)
{
    return QString::fromUtf16(stem) + QString::number(n);
}

// Ties together one kind of CV entry: the stem of its record fields, its key in the career bar and
// the stems of its two option arrays. Spelling is matched exactly, hence "studiumWichtig" with a
// small s.
struct CareerKind
{
    const char16_t *stem;
    const char16_t *key;
    const char16_t *important;
    const char16_t *unimportant;
};

const CareerKind kCareer[] = {
    {u"WerdegangBerufspraktikum", u"btnPraktikum", u"BerufsPraktikumWichtig", u"BerufsPraktikumUnwichtig"},
    {u"WerdegangStudium", u"btnStudium", u"studiumWichtig", u"StudiumUnwichtig"},
    {u"WerdegangAusbildung", u"btnAusbildung", u"AusbildungWichtig", u"AusbildungUnwichtig"},
    {u"WerdegangTaetigkeit", u"btnStellen", u"StelleWichtig", u"StelleUnwichtig"},
    {u"WerdegangWeiterbildung", u"btnWeiterbildung", u"WeiterbildungWichtig", u"WeiterbildungUnwichtig"},
};

const QString &sentenceOf(const Bewerbungsdaten &r, int Einleitung)
{
    // Any number but 1 selects the second sentence, so the caller checks for 1 or 2 beforehand.
    // The reference points into the record.
    return Einleitung == 1 ? r.Einleitungssatz1 : r.Einleitungssatz2;
}

qint16 seal(const QString &sentence)
{
    // The 16-bit checksum is reduced to 0..32766 and raised by 1. The result 1..32767 fits a
    // qint16 and is never 0, the value storeOpening() writes for text that is no proposal. A
    // checksum of 65535 gives 1 + 1 = 2.
    return qint16(1 + qChecksum(sentence.toUtf8()) % 32767);
}

// Whether `sentence` reads as proposal 1 or 2 for some job title, kind and mode: a seal alone
// could match a text edited elsewhere by chance.
bool proposalShape(const QString &sentence, int Einleitung)
{
    // The control character stands in for the title; where it lands in the built sentence
    // separates the fixed words before the title from those after it.
    const QChar marker(0x1);
    using LetterWizardTexts::Applicant;
    // A title, or none: an unsolicited proposal without a title names no position.
    for (const QString &title : {QString(marker), QString()}) {
        for (const Applicant who : {Applicant::Adult, Applicant::Apprentice, Applicant::Intern}) {
            // The kind changes only opening 2; for opening 1 the four passes compare the same
            // sentence.
            for (int kind = 0; kind <= 3; ++kind) {
                const QString model = Einleitung == 1 ? LetterWizardTexts::defaultOpening1(who, title)
                                                      : LetterWizardTexts::defaultOpening2(who, kind, title);
                const qsizetype at = model.indexOf(marker);
                // Without a marker the sentence must equal the model. With one it needs the
                // model's beginning and end, and at least the model's length less the marker, so
                // that the two parts cannot overlap in a short text. What lies between them is
                // free.
                if (at < 0 ? sentence == model
                           : sentence.size() >= model.size() - 1 && sentence.startsWith(QStringView(model).left(at))
                                 && sentence.endsWith(QStringView(model).mid(at + 1)))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

Bewerbungsdaten shownAnswers(Bewerbungsdaten r, bool pupil)
{
    const bool offer = r.StellenAngebot == u"j";
    // A source counts only under an offer: a leftover "j" in StellenAngebotZ is ignored once
    // StellenAngebot is "n".
    const bool source = offer && (r.StellenAngebotZ == u"j" || r.StellenAngebotZ == u"i" || r.StellenAngebotZ == u"n");
    // The self-rating and the salary (step 1's lower panel).
    if (!offer || pupil) {
        r.Eignung.clear();
        r.Gehaltsvorstellung.clear();
        r.Gehalt.clear();
    }
    // The employer's requirements (the job-profile panel).
    if (!source || pupil) {
        for (QString *field : {&r.Branche, &r.FirmaFachwissen1, &r.FirmaFachwissen2, &r.FirmaFachwissen3,
                               &r.FirmaForderung1, &r.FirmaForderung2, &r.FirmaForderung3, &r.ForderungFreieFormulierung})
            field->clear();
    }
    // LetterWizardSteps::next() takes a pupil from step 2 to 4 and ends at step 5, so answers to
    // steps 3 and 6 to 9 that the record still holds are dropped here.
    if (pupil) {
        // Step 3.
        for (const LetterFields::Text field : LetterFields::WerdegangTaetigkeit)
            (r.*field).clear();
        for (const LetterFields::Text field : LetterFields::WerdegangWeiterbildung)
            (r.*field).clear();
        for (int i = 0; i < 4; ++i) {
            (r.*LetterFields::WerdegangAusbildung[i]).clear();
            (r.*LetterFields::WerdegangBerufspraktikum[i]).clear();
        }
        for (const LetterFields::Text field : LetterFields::WerdegangStudium)
            (r.*field).clear();
        for (QString *field : {&r.Gebiet, &r.Aufgabe, &r.Bereich,
                               // Step 6.
                               &r.Geschick, &r.Verhandlung, &r.Durchsetzung, &r.Auftreten, &r.Umgangsformen,
                               &r.Zuverlaessigkeit, &r.Flexibilitaet, &r.Engagement, &r.Eigenverantwortung,
                               // Step 7.
                               &r.Reise, &r.Umzug,
                               // Step 9.
                               &r.Fuehrerschein, &r.Vertraulich})
            field->clear();
        // Step 8.
        r.Grund = 0;
    }
    // Follow-up questions.
    if (r.Reise != u"j")
        r.ReiseBereitschaft.clear();
    if (r.Umzug != u"j")
        r.UmzugsBereitschaft.clear();
    if (r.JetzigeStelle != u"j")
        r.Frist.clear();
    // Frei must be settled before Arbeitsbeginn: with JetzigeStelle "j" and a leftover Frei "n",
    // Frei is emptied here, and the next test then empties Arbeitsbeginn as well.
    if (r.JetzigeStelle != u"n")
        r.Frei.clear();
    if (r.Frei != u"n")
        r.Arbeitsbeginn.clear();
    // Reason 9 is the applicant's own wording and the only one that keeps a text; a pupil's Grund
    // is already 0 at this point.
    if (r.Grund != 9)
        r.Begruendung.clear();
    if (r.Fuehrerschein != u"j")
        r.Fuehrerscheinklasse.clear();
    if (r.BerufsArt != 3)
        r.LeitendTaetigFlag = 0;
    return r;
}

QString articleGuess(const QString &sourceName)
{
    // Later endings win over earlier ones, compared case-sensitively.
    static const std::pair<const char16_t *, const char16_t *> endings[] = {
        {u"tung", u"der"}, {u"chten", u"den"}, {u"latt", u"dem"}, {u"Welt", u"der"},
        {u"Z", u"der"},    {u"N", u"den"},     {u"urier", u"dem"},
    };
    QString article;
    for (const auto &[ending, guess] : endings) {
        // The loop runs on after a match. "Stadtblatt" ends with "latt" and gives "dem". No listed
        // ending is the tail of another, so the order matters only once an overlapping one is
        // added.
        if (sourceName.endsWith(QString::fromUtf16(ending), Qt::CaseSensitive))
            article = QString::fromUtf16(guess);
    }
    return article;
}

Opening opening(const QString &option)
{
    if (option == u"Einleitung1Option")
        return {1, QStringLiteral("Einleitungssatz1"), QStringLiteral("Einleitungssatz1Box")};
    if (option == u"Einleitung2Option")
        return {2, QStringLiteral("Einleitungssatz2"), QStringLiteral("Einleitungssatz2Box")};
    if (option == u"EinleitungOption")
        return {3, QStringLiteral("Einleitungssatz"), QStringLiteral("EinleitungssatzBox")};
    return {};
}

QString completedSentence(const QString &typed)
{
    QString text = typed;
    // "Text" and "Text." both become "Text. ", and "Text. " stays as it is. Empty input becomes ".
    // ".
    if (text.endsWith(u'.'))
        text += u' ';
    if (!text.endsWith(u". "))
        text += QStringLiteral(". ");
    return text;
}

bool isOwnSentencePrompt(const QString &text)
{
    // Tests just the beginning of ownOpeningPrompt(), which has to keep it.
    return text.startsWith(u"(Eigener");
}

QString proposedOpening(const Bewerbungsdaten &r, int Einleitung, LetterWizardTexts::Applicant who)
{
    return Einleitung == 1 ? LetterWizardTexts::defaultOpening1(who, r.Beruf)
                           : LetterWizardTexts::defaultOpening2(who, r.BerufsArt, r.Beruf);
}

bool openingProposed(const Bewerbungsdaten &r, int Einleitung)
{
    if (Einleitung != 1 && Einleitung != 2)
        return false;
    const QString &sentence = sentenceOf(r, Einleitung);
    const qint16 stored = Einleitung == 1 ? r.Einleitung1 : r.Einleitung2;
    // An empty sentence counts as proposed whatever the seal holds. Otherwise the cheap seal
    // comparison comes first, and the wording is checked only if the seal fits.
    return sentence.isEmpty() || (stored == seal(sentence) && proposalShape(sentence, Einleitung));
}

void storeOpening(Bewerbungsdaten &r, int Einleitung, const QString &sentence, LetterWizardTexts::Applicant who)
{
    if (Einleitung != 1 && Einleitung != 2)
        return;
    // The proposal is made from Beruf and BerufsArt as the record holds them, so those have to be
    // stored before this call. The comparison is exact: one added blank makes the text the user's
    // own and the seal 0.
    const bool proposal = !sentence.isEmpty() && sentence == proposedOpening(r, Einleitung, who);
    (Einleitung == 1 ? r.Einleitungssatz1 : r.Einleitungssatz2) = sentence;
    (Einleitung == 1 ? r.Einleitung1 : r.Einleitung2) = proposal ? seal(sentence) : qint16(0);
}

void jobOffer(Bewerbungsdaten &r, bool offer)
{
    r.FlagStellenangebot = 1;
    // Counts the first answer only; a later change from "j" to "n" leaves the count alone.
    if (r.StellenAngebot.isEmpty())
        count(r, 1);
    r.StellenAngebot = offer ? QStringLiteral("j") : QStringLiteral("n");
}

void suitability(Bewerbungsdaten &r, const QString &Eignung)
{
    if (r.Eignung.isEmpty())
        count(r, 1);
    r.FlagAngaben = 1;
    r.Eignung = Eignung;
}

void currentJob(Bewerbungsdaten &r, const QString &JetzigeStelle)
{
    // Here the flag, not the stored text, tells whether the step was counted, so it is read before
    // it is set.
    if (r.FlagBeginn == 0)
        count(r, 1);
    r.FlagBeginn = 1;
    r.JetzigeStelle = JetzigeStelle;
}

// `stem` must be one that ratingStem() returns: an unknown tag reads as empty, so it would count
// without storing a rating. Slot 1 is read before the write because `slot` may itself be 1.
bool rateCareer(Bewerbungsdaten &r, const QString &stem, int slot, bool important)
{
    // Only slot 1 tells whether the kind was answered: while it stays unrated, each rating counts.
    const bool first = LetterWizardFields::text(r, stem + u'1').isEmpty();
    if (first)
        count(r, 1);
    LetterWizardFields::set(r, stem + QString::number(slot), important ? QStringLiteral("j") : QStringLiteral("n"));
    LetterWizardFields::set(r, u"Flag" + stem, QStringLiteral("1"));
    return first;
}

QString careerKey(const QString &stem)
{
    for (const CareerKind &kind : kCareer) {
        if (stem == QStringView(kind.stem))
            return QString::fromUtf16(kind.key);
    }
    return {};
}

// Expects the array's name without its index; "StelleWichtig_3" finds nothing.
QString ratingStem(const QString &optionStem)
{
    for (const CareerKind &kind : kCareer) {
        if (optionStem == QStringView(kind.important) || optionStem == QStringView(kind.unimportant))
            return QString::fromUtf16(kind.stem);
    }
    return {};
}

bool described(const Bewerbungsdaten &r)
{
    return !r.Aufgabe.isEmpty() || !r.Gebiet.isEmpty() || !r.Bereich.isEmpty();
}

int describedJob(const Bewerbungsdaten &r, int offset)
{
    int last = 0;
    // The loop does not stop at a hit, so the highest slot wins. With offset 3 and slots 2 and 5
    // rated "j", FlagStelle5 and FlagStelle8 are read; if the latter is not "1", the result is 2.
    // A slot beyond the record's fields reads as empty and is skipped.
    for (int n = 1; n <= 10; ++n) {
        const bool rated = LetterWizardFields::text(r, tagged(u"WerdegangTaetigkeit", n)) == u"j";
        if (rated && LetterWizardFields::text(r, tagged(u"FlagStelle", n + offset)) == u"1")
            last = n;
    }
    return last;
}

// `text` is the box's content before the key takes effect.
int firstInput(const QString &text, Key key)
{
    if (key == Key::Character && text.isEmpty())
        return 1;
    if (key == Key::Backspace && text.size() == 1)
        return -1;
    return 0;
}

Mark knowledgeKey(const QStringList &boxes, int box, Key key)
{
    Mark mark;
    if (box < 0 || box >= boxes.size())
        return mark;
    mark.tab = firstInput(boxes[box], key);
    // With the boxes "", "x", "", "" a character in box 0 gives tab 1 but count 0; with all four
    // empty it gives 1 and 1.
    bool othersEmpty = true;
    for (int i = 0; i < boxes.size(); ++i)
        othersEmpty = othersEmpty && (i == box || boxes[i].isEmpty());
    // The step counts once: only the first text of all four boxes, and only the last one taken.
    if (mark.tab != 0 && othersEmpty)
        mark.count = mark.tab;
    return mark;
}

void knowledge(Bewerbungsdaten &r, int n, const QString &text)
{
    LetterWizardFields::set(r, tagged(u"SonstigeKenntnis", n), text);
    LetterWizardFields::set(r, tagged(u"FlagSonstigekenntnisse", n), text.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
}

void languageLevel(Bewerbungsdaten &r, int n, const QString &level)
{
    if (r.FlagWerdegangSprache == 0)
        count(r, 1);
    r.FlagWerdegangSprache = 1;
    LetterWizardFields::set(r, tagged(u"WerdegangSprache", n), level);
    LetterWizardFields::set(r, tagged(u"FlagSprache", n), QStringLiteral("1"));
}

bool languageNamed(Bewerbungsdaten &r, int n, const QString &name)
{
    LetterWizardFields::set(r, tagged(u"Sprache", n), name);
    if (!name.isEmpty())
        return false;
    // A language without a name keeps no level. For n = 1 the level is emptied before the test
    // below, which therefore looks at the other three.
    LetterWizardFields::set(r, tagged(u"WerdegangSprache", n), QString());
    // Only the first language gives the step's flag back, and only when no other has a level.
    if (n == 1 && r.WerdegangSprache2.isEmpty() && r.WerdegangSprache3.isEmpty() && r.WerdegangSprache4.isEmpty())
        r.FlagWerdegangSprache = 0;
    return true;
}

void quality(Bewerbungsdaten &r, const QString &tag, const QString &value)
{
    // Only the first quality counts for the step.
    if (tag == u"Eigenverantwortung") {
        if (r.Eigenverantwortung.isEmpty())
            count(r, 1);
        r.FlagEigenschaften = 1;
    }
    LetterWizardFields::set(r, tag, value);
}

void trips(Bewerbungsdaten &r, const QString &Reise)
{
    if (r.Reise.isEmpty())
        count(r, 1);
    if (Reise == u"n")
        r.ReiseBereitschaft.clear();
    r.Reise = Reise;
    r.FlagReise = 1;
}

void moving(Bewerbungsdaten &r, const QString &Umzug)
{
    // The step's count hangs on trips(), so this answer adds none of its own.
    if (Umzug == u"n")
        r.UmzugsBereitschaft.clear();
    r.Umzug = Umzug;
}

void reason(Bewerbungsdaten &r, int Grund)
{
    if (r.FlagGrund == 0)
        count(r, 1);
    r.FlagGrund = 1;
    r.Grund = qint16(Grund);
}

void confidential(Bewerbungsdaten &r, const QString &Vertraulich)
{
    r.Vertraulich = Vertraulich;
    // The flag is shared with suitability(); this question does not touch StatusSchreiben.
    r.FlagAngaben = 1;
}

void cvEnclosed(Bewerbungsdaten &r, bool checked)
{
    r.DeckLebenslauf = checked ? QStringLiteral("j") : QStringLiteral("n");
    // Each call moves the count by one, so calls have to follow real changes of the box: two in a
    // row with true add 2.
    r.StatusDeck = qint16(r.StatusDeck + (checked ? 1 : -1));
    r.FlagAnlagen = 1;
    r.FlagAnlagenSchreiben = 1;
}

void letterEnclosed(Bewerbungsdaten &r, bool checked)
{
    // As the cover-sheet window's twin: the box's own state, no count.
    r.DeckAnschreiben = checked ? QStringLiteral("j") : QStringLiteral("n");
    r.FlagAnlagen = 1;
}

void enclosure(Bewerbungsdaten &r, int n, const QString &text)
{
    LetterWizardFields::set(r, tagged(u"Anlage", n), text);
    // Unlike in knowledge(), the flag becomes 1 for an empty text too.
    LetterWizardFields::set(r, tagged(u"FlagAnlagen", n), QStringLiteral("1"));
}

} // namespace kd::LetterWizardAnswers
