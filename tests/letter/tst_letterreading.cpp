#include "frame/startup/SampleApplication.h"
#include "letter/LetterWizardFields.h"
#include "record/FieldTable.h"

#include "GermanWords.h"
#include "LetterFixture.h"
#include "PreviewStandIn.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>

using namespace kd;

namespace {

enum class Kind { Offer, Unsolicited, Apprenticeship, Internship, Management };
enum class Language { German, EnglishTranslated, EnglishUntranslated };

const char *kindName(Kind kind)
{
    static const char *const names[] = {"job offer", "unsolicited", "pupil apprenticeship", "pupil internship",
                                        "management"};
    return names[int(kind)];
}

const char *languageName(Language language)
{
    static const char *const names[] = {"German", "English translated", "English untranslated"};
    return names[int(language)];
}

// The final letter as the employer reads it. An English letter is translated by a fake page
// that marks what it translated ("EN[...]"), or not at all when translation is off.
struct Letter : letterfixtures::Window
{
    explicit Letter(bool translation)
        : translating(translation)
    {
        if (!translating)
            translator.web->setAddress(QString());
    }
    QString plainText()
    {
        if (!(translating ? translatedOK() : window.OK().has_value()))
            return {};
        return PreviewStandIn::toPlainText(finalBytes());
    }

    bool translating;
};

// The nine personal qualities of the wizard's step 6.
const QStringList &qualityTags()
{
    static const QStringList tags = {u"Geschick"_qs,      u"Verhandlung"_qs,      u"Durchsetzung"_qs,
                                     u"Auftreten"_qs,     u"Umgangsformen"_qs,    u"Zuverlaessigkeit"_qs,
                                     u"Flexibilitaet"_qs, u"Engagement"_qs,       u"Eigenverantwortung"_qs};
    return tags;
}

// The ways an applicant answers "when can you start": typed dates, months, seasons and spans,
// words, each perhaps with a preposition of his own.
const QStringList &startForms()
{
    static const QStringList forms = {u"3 Monate nach Zusage"_qs, u"KW 14"_qs,        u"kurzfristig"_qs,
                                      u"ab Sommer 2027"_qs,       u"ab März 2027"_qs, u"ab dem 1. März"_qs,
                                      u"01.03.2027"_qs,           u"sofort"_qs,       u"nach Absprache"_qs,
                                      u"März 2027"_qs};
    return forms;
}

// Languages with their levels, the sentence's only source.
const QList<QStringList> &languageAnswers()
{
    static const QList<QStringList> answers = {
        {u"Sprache1=Englisch"_qs, u"WerdegangSprache1=f"_qs},
        {u"Sprache1=Italienisch"_qs, u"WerdegangSprache1=f"_qs, u"Sprache2=Spanisch"_qs, u"WerdegangSprache2=g"_qs},
        {u"Sprache1=Englisch"_qs, u"WerdegangSprache1=g"_qs},
        {u"Sprache1=Französisch"_qs, u"WerdegangSprache1=g"_qs, u"Sprache2=Polnisch"_qs, u"WerdegangSprache2=g"_qs,
         u"Sprache3=Englisch"_qs, u"WerdegangSprache3=k"_qs},
    };
    return answers;
}

const QStringList &jobTitles()
{
    static const QStringList titles = {u"Key Account Manager (m/w/d)"_qs, u"Friseurin"_qs, u"Lagerist (w/m/d)"_qs};
    return titles;
}

// What varies from letter to letter, and in how many values.
enum Dimension { Style, Quality, Start, StartRoute, Languages, Title, Licence, Offer, Leading, Length, Dimensions };
constexpr int kValues[Dimensions] = {6, 11, 10, 4, 4, 3, 2, 2, 3, 5};

// One letter's answers: the kind, the style of each section, a quality profile (one quality
// ticked, all of them, or none), a start form, languages and a licence of one or several classes.
struct Case
{
    Kind kind = Kind::Offer;
    Language language = Language::German;
    std::array<int, Dimensions> pick{};

    int style() const { return pick[Style]; }
    int quality() const { return pick[Quality]; } // 9: all, 10: none
    QString start() const { return startForms().at(pick[Start]); }
    int styleOf(int section) const { return (style() + section) % 6; }
    bool pupil() const { return kind == Kind::Apprenticeship || kind == Kind::Internship; }
    bool leading() const { return kind == Kind::Management && pick[Leading] != 2; }
    int length() const { return pick[Length] == 4 ? 1 : 0; }

    QString name() const
    {
        QStringList picks;
        for (const int p : pick)
            picks << QString::number(p);
        return QStringLiteral("%1, %2, answers %3 (start \"%4\")")
            .arg(QString::fromLatin1(kindName(kind)), QString::fromLatin1(languageName(language)), picks.join(u' '), start());
    }
};

void apply(const Case &c, Letter &l)
{
    Bewerbungsdaten r = SampleApplication::record();
    QStringList answers = {
        u"Firmenname=Nordwerk GmbH"_qs, u"Ansprech=j"_qs, u"Geschlecht=Frau"_qs, u"Anrede=Meier"_qs,
        u"StellenAngebotZ=j"_qs, u"Zeitung=Rundschau"_qs, u"Artikel=der"_qs, u"Anzeigendatum=12.03.2026"_qs,
        u"Branche=Logistik"_qs, u"FirmaFachwissen1=Kommissionierung"_qs, u"Eignung=j"_qs, u"Gehaltsvorstellung=j"_qs, u"Gehalt=45.000 EUR"_qs, u"Vertraulich=j"_qs, u"Grund=1"_qs,
        u"WerdegangTaetigkeit1=j"_qs, u"WerdegangAusbildung1=j"_qs, u"FlagWerdegangTaetigkeit=1"_qs,
        u"Einleitungssatz1="_qs, u"Einleitungssatz2="_qs, u"Einleitungssatz="_qs,
    };
    const bool offer = c.kind == Kind::Offer || ((c.pupil() || c.kind == Kind::Management) && c.pick[Offer] == 0);
    answers << (offer ? u"StellenAngebot=j"_qs : u"StellenAngebot=n"_qs);
    answers << u"Einleitung=%1"_qs.arg(offer ? 0 : 1 + c.style() % 2);
    answers << u"Beruf="_qs + jobTitles().at(c.pick[Title]);
    // The qualities: the profile's one ticked, every other answered "nein".
    for (qsizetype q = 0; q < qualityTags().size(); ++q)
        answers << qualityTags().at(q) + (c.quality() == q || c.quality() == 9 ? u"=j"_qs : u"=n"_qs);
    // The start: free at a typed date, free at once, or (pupils) still at school with a date.
    if (c.pick[StartRoute] == 3) {
        answers << u"JetzigeStelle=n"_qs << u"Frei=j"_qs;
    } else if (c.pupil() && c.pick[StartRoute] == 2) {
        answers << u"JetzigeStelle=j"_qs << u"Frist="_qs + c.start();
    } else if (c.pick[StartRoute] == 2) {
        answers << u"JetzigeStelle=j"_qs << u"Frist=3 Monate"_qs;
    } else {
        answers << u"JetzigeStelle=n"_qs << u"Frei=n"_qs << u"Arbeitsbeginn="_qs + c.start();
    }
    answers << languageAnswers().at(c.pick[Languages]);
    answers << u"Führerschein=j"_qs << (c.pick[Licence] ? u"Führerscheinklasse=B, BE, C1"_qs : u"Führerscheinklasse=B"_qs);
    answers << u"Reise=j"_qs << u"ReiseBereitschaft=j"_qs;
    if (c.style() % 2)
        answers << u"Umzug=j"_qs << u"UmzugsBereitschaft=j"_qs;
    answers << u"LeitendTätigFlag=%1"_qs.arg(c.leading() ? 1 : 2);
    // Each section its own style, each style once in six letters.
    const char *const styled[] = {"VarianteEigenschaften", "VarianteSprache", "VarianteGehalt", "VarianteArbeitsBeginn",
                                  "VarianteAbschlusssatz", "VarianteStellenangebot", "VarianteGrund", "VarianteSonstiges",
                                  "VarianteReise", "VarianteStellen"};
    for (int section = 0; section < 10; ++section)
        answers << QString::fromLatin1(styled[section]) + u"=" + QString::number(c.styleOf(section));
    for (const QString &answer : std::as_const(answers)) {
        if (!LetterWizardFields::set(r, answer.section(u'=', 0, 0), answer.section(u'=', 1)))
            qFatal("unknown answer %s", qPrintable(answer));
    }
    r.BerufsArt = qint16(c.kind == Kind::Management ? 3 : c.pupil() ? 0 : c.style() % 3);
    r.BerufsSegment = qint16(c.pupil() ? c.style() : 0);
    l.state.record = r;
    l.state.SchuelerversionFlag = c.pupil() ? 1 : 0;
    l.state.PraktikumFlag = c.kind == Kind::Internship ? 1 : 0;
    l.state.benutzerCfg.TextvarianteSelbstsicher = qint16(c.style() % 2);
    l.state.app.TextlaengeAnschreiben = qint16(c.length());
    l.state.app.outputLanguage.AusgabeSprache = c.language == Language::German ? QString() : u"EN"_qs;
}

// The applicant's own texts stand for themselves and are replaced by a mark; the start of work
// and the licence classes are not: the letter puts them in its own words; nor is the article
// chosen for the source, a word of every sentence.
QString withUserTextsMarked(QString text, const Bewerbungsdaten &r)
{
    QStringList values;
    for (const FieldInfo &field : fieldTable()) {
        if (!field.text || field.tag == u"Arbeitsbeginn" || field.tag == u"Frist" || field.tag == u"Führerscheinklasse"
            || field.tag == u"Artikel")
            continue;
        const QString value = (r.*field.text).trimmed();
        if (value.size() > 1)
            values << value;
    }
    std::sort(values.begin(), values.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // The letters share most of their answers: each value's pattern is made once.
    static QHash<QString, QRegularExpression> patterns;
    for (const QString &value : std::as_const(values)) {
        if (!text.contains(value))
            continue;
        auto it = patterns.find(value);
        if (it == patterns.end())
            it = patterns.insert(value, QRegularExpression(u"(?<![\\p{L}\\d])" + QRegularExpression::escape(value)
                                                           + u"(?![\\p{L}\\d])"));
        text.replace(*it, QStringLiteral("§"));
    }
    return text;
}

// The body from the salutation to the greeting, one sentence an item.
QStringList bodySentences(const QString &plain)
{
    static const QRegularExpression salutation(u"^(Sehr geehrte|Guten Tag|Dear )"_qs, QRegularExpression::MultilineOption);
    static const QRegularExpression greeting(u"^(Mit freundlich|Sincerely)"_qs, QRegularExpression::MultilineOption);
    const qsizetype from = plain.indexOf(salutation);
    const qsizetype to = plain.indexOf(greeting, std::max<qsizetype>(0, from));
    if (from < 0 || to < 0)
        return {};
    QString body = plain.mid(from, to - from);
    body = body.mid(body.indexOf(u'\n') + 1);
    static const QRegularExpression end(u"(?<=[.!?])\\s+|\\n\\s*\\n"_qs);
    QStringList sentences;
    for (const QString &s : body.split(end, Qt::SkipEmptyParts)) {
        if (!s.simplified().isEmpty())
            sentences << s.simplified();
    }
    return sentences;
}

// A claim and the answers that give it.
struct Claim
{
    const char *what;
    QRegularExpression words;
    std::function<bool(const Case &, const Bewerbungsdaten &)> given;
};

bool ticked(const Bewerbungsdaten &r, const QString &tag)
{
    return LetterWizardFields::text(r, tag) == u"j";
}

const QList<Claim> &claims()
{
    static const QList<Claim> list = {
        {"length of leading", QRegularExpression(u"langjährig|many years|long-standing|years of leading"_qs),
         [](const Case &, const Bewerbungsdaten &) { return false; }},
        {"people skills not ticked",
         QRegularExpression(u"Umgang mit Menschen|mit Menschen umgehen|Mit Menschen gehe|communicat|people skills"_qs),
         [](const Case &c, const Bewerbungsdaten &r) {
             // A pupil's sector of people tells his motive.
             return ticked(r, u"Geschick"_qs) || ticked(r, u"Verhandlung"_qs) || (c.pupil() && c.style() >= 4);
         }},
        {"assertiveness not ticked", QRegularExpression(u"Durchsetzung|durchsetzen|durchgesetzt|assertive|perseverance"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Durchsetzung"_qs); }},
        {"commitment not ticked", QRegularExpression(u"[Pp]ersonal commitment"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Engagement"_qs); }},
        {"responsibility not ticked", QRegularExpression(u"[Aa]ssuming responsibility"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Eigenverantwortung"_qs); }},
        {"reliability not ticked", QRegularExpression(u"[Bb]eing reliable"_qs),
         [](const Case &, const Bewerbungsdaten &r) { return ticked(r, u"Zuverlaessigkeit"_qs); }},
        {"contact abroad from a language level",
         QRegularExpression(u"ausländisch|Ausland|anderen Ländern|abroad|foreign (business )?partners"_qs),
         [](const Case &, const Bewerbungsdaten &) { return false; }},
        {"apprenticeship in an internship letter", QRegularExpression(u"Ausbildung|Auszubildend|apprentice"_qs),
         [](const Case &c, const Bewerbungsdaten &) { return c.kind != Kind::Internship; }},
    };
    return list;
}

// What the answers ticked is written (German letters, where the qualities have their paragraph).
const QList<std::pair<QString, QRegularExpression>> &qualityWords()
{
    static const QList<std::pair<QString, QRegularExpression>> words = {
        {u"Geschick"_qs, QRegularExpression(u"Umgang mit Menschen|mit Menschen umgehen|Mit Menschen|Führungskompetenz"_qs)},
        {u"Verhandlung"_qs, QRegularExpression(u"Umgang mit Menschen|mit Menschen umgehen|Mit Menschen|Führungskompetenz"_qs)},
        {u"Durchsetzung"_qs, QRegularExpression(u"Durchsetzungsvermögen|durchsetzen|durchgesetzt"_qs)},
        {u"Auftreten"_qs, QRegularExpression(u"Auftreten"_qs)},
        {u"Umgangsformen"_qs, QRegularExpression(u"Umgangsformen"_qs)},
        {u"Zuverlaessigkeit"_qs, QRegularExpression(u"Zuverlässigkeit|zuverlässig"_qs)},
        {u"Flexibilitaet"_qs, QRegularExpression(u"Flexibilität|flexibel"_qs)},
        {u"Engagement"_qs, QRegularExpression(u"Engagement|engagiert"_qs)},
        {u"Eigenverantwortung"_qs, QRegularExpression(u"Eigenverantwortung|eigenverantwortlich"_qs)},
    };
    return words;
}

// Wordings a native reader corrects wherever they stand.
const QList<std::pair<const char *, QRegularExpression>> &wrongWordings()
{
    static const QList<std::pair<const char *, QRegularExpression>> list = {
        {"licence classes as one class", QRegularExpression(u"der Klasse [^ .;]+,"_qs)},
        {"knowledge of leading without article", QRegularExpression(u"hinsichtlich leitender"_qs)},
        {"the applicant adjusts the salary", QRegularExpression(u"Gehalt fair anzupassen"_qs)},
        {"\"schwer fallen\"", QRegularExpression(u"schwer fallen"_qs)},
        {"\"Sprachenkenntnisse\"", QRegularExpression(u"Sprachenkenntnisse"_qs)},
        {"\"solide kann\"", QRegularExpression(u"solide kann"_qs)},
        {"\"short-term\"", QRegularExpression(u"short-term"_qs)},
        {"calendar week without its preposition", QRegularExpression(u"(?<!der |ab |in |bis )\\bKW ?\\d"_qs)},
        // "Über ... würde ich mich freuen und stehe ...": the subject of the second clause is
        // left out after an inverted first one.
        {"subject left out after an inverted clause",
         QRegularExpression(u"(^|[.!?] |\\n)(?!Ich )[^,;.!?]*\\b\\p{L}+ ich\\b[^,;.!?]* und "
                            u"(stehe|hoffe|freue|bin|habe|setze|wende|würde|möchte|kann|werde|bringe|verfüge|sehe|lege)\\b"_qs)},
    };
    return list;
}

// Words that follow "zum" and name a point in time.
bool dateAfterZum(const QString &rest)
{
    static const QRegularExpression date(u"^(\\d{1,2}\\.|nächst|frühestmöglich|gewünschten|Monatsende|Quartalsende|"
                                         u"Jahresende|Halbjahresende|Monatsletzten|Schuljahresende|Kennenlernen)"_qs);
    return date.match(rest).hasMatch();
}

// The faults a careful reader finds; empty when none.
QStringList faults(const Case &c, const QString &plain, const Bewerbungsdaten &r)
{
    if (plain.isEmpty())
        return {QStringLiteral("no letter")};
    QStringList found;
    const auto around = [](const QString &text, qsizetype at, qsizetype length) -> QString {
        const qsizetype from = std::max<qsizetype>(0, at - 50);
        return u"…"_qs + text.mid(from, at - from + length + 50).replace(u'\n', u'¶') + u"…"_qs;
    };
    static const QRegularExpression translatedSpan(u"EN\\[[^\\]]*\\]"_qs);
    QString untranslated = plain;
    untranslated.replace(translatedSpan, QStringLiteral("§"));
    const QString marked = withUserTextsMarked(untranslated, r);

    for (const Claim &claim : claims()) {
        if (claim.given(c, r))
            continue;
        if (const auto m = claim.words.match(marked); m.hasMatch())
            found << QString::fromLatin1(claim.what) + u": "_qs + around(marked, m.capturedStart(), m.capturedLength());
    }
    const bool german = c.language == Language::German;
    if (german && !c.pupil() && c.length() == 0) {
        for (const auto &[tag, words] : qualityWords()) {
            if (ticked(r, tag) && !words.match(marked).hasMatch())
                found << u"ticked quality not written: "_qs + tag;
        }
    }
    for (const auto &[what, words] : wrongWordings()) {
        if (const auto m = words.match(marked); m.hasMatch())
            found << QString::fromLatin1(what) + u": "_qs + around(marked, m.capturedStart(), m.capturedLength());
    }
    if (german) {
        static const QRegularExpression zum(u"\\bzum ([^ ]+)"_qs);
        for (auto it = zum.globalMatch(marked); it.hasNext();) {
            const auto m = it.next();
            if (!dateAfterZum(m.captured(1)) && !m.captured(1).startsWith(u'§'))
                found << u"\"zum\" before no date: "_qs + around(marked, m.capturedStart(), m.capturedLength());
        }
    } else {
        static const QRegularExpression word(u"\\p{L}+"_qs);
        for (auto it = word.globalMatch(marked); it.hasNext();) {
            const auto m = it.next();
            if (isGermanWordOfTheProgram(m.captured())) {
                found << u"German word \""_qs + m.captured() + u"\" in an English letter: "_qs
                             + around(marked, m.capturedStart(), m.capturedLength());
                break;
            }
        }
    }

    // No phrase of three words or more twice within a sentence and the next.
    const QStringList sentences = bodySentences(marked);
    static const QRegularExpression letters(u"[\\p{L}§]+"_qs);
    QList<QStringList> words;
    for (const QString &sentence : sentences) {
        QStringList list;
        for (auto it = letters.globalMatch(sentence); it.hasNext();)
            list << it.next().captured().toLower();
        words << list;
    }
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const QStringList both = words.at(i) + (i + 1 < words.size() ? words.at(i + 1) : QStringList());
        QHash<QString, int> seen;
        for (qsizetype w = 0; w + 2 < both.size(); ++w) {
            const QString three = both.mid(w, 3).join(u' ');
            if (three.contains(u'§'))
                continue;
            if (seen[three]++ == 1) {
                const QString next = i + 1 < sentences.size() ? sentences.at(i + 1) : QString();
                found << u"\""_qs + three + u"\" twice: "_qs + sentences.at(i) + u" "_qs + next;
                break;
            }
        }
    }

    // No gender tag where the applicant speaks of himself.
    static const QRegularExpression tag(u"\\((m|w|d|f|x)(/(m|w|d|f|x)){1,2}\\)"_qs, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression self(u"\\b(ich|mich|mir|I|me|my)\\b"_qs);
    for (const QString &sentence : bodySentences(plain)) {
        static const QRegularExpression clauseEnd(u"[,;:]"_qs);
        for (const QString &clause : sentence.split(clauseEnd)) {
            if (tag.match(clause).hasMatch() && self.match(clause).hasMatch())
                found << u"gender tag in the applicant's own sentence: "_qs + sentence;
        }
    }
    return found;
}

} // namespace

// Every kind of letter in German and in English, with and without translation, in every style of
// its sections, over answers that tick one quality or all, name a leading position, start in
// every form and hold a licence of several classes: read as a native reader reads it.
class TestLetterReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLetterReadsRight_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        for (int kind = 0; kind < 5; ++kind) {
            for (int language = 0; language < 3; ++language)
                QTest::addRow("%s, %s", kindName(Kind(kind)), languageName(Language(language))) << kind << language;
        }
    }

    void everyLetterReadsRight()
    {
        QFETCH(int, kind);
        QFETCH(int, language);
        Letter l(Language(language) == Language::EnglishTranslated);
        QHash<QString, int> shown;
        QStringList failures;
        // Every value of every dimension at least once; which values meet in one letter the
        // seed decides (KD_TEST_SEED repeats a run).
        const quint32 seed = qEnvironmentVariableIsSet("KD_TEST_SEED") ? quint32(qEnvironmentVariableIntValue("KD_TEST_SEED"))
                                                                       : QRandomGenerator::global()->generate();
        QRandomGenerator random(seed + quint32(kind * 3 + language));
        std::array<int, Dimensions> offset{};
        for (int d = 0; d < Dimensions; ++d)
            offset[d] = random.bounded(kValues[d]);
        const int letters = 2 * *std::max_element(std::begin(kValues), std::end(kValues));
        for (int i = 0; i < letters; ++i) {
            Case c{Kind(kind), Language(language), {}};
            for (int d = 0; d < Dimensions; ++d)
                c.pick[d] = (i + offset[d]) % kValues[d];
            apply(c, l);
            const QString plain = l.plainText();
            for (const QString &fault : faults(c, plain, l.state.record)) {
                const QString what = fault.section(u':', 0, 0);
                if (shown[what]++ < 1)
                    failures << c.name() + u": "_qs + fault;
            }
        }
        if (!failures.isEmpty())
            qWarning("KD_TEST_SEED=%u", seed);
        for (const QString &failure : std::as_const(failures))
            qWarning().noquote() << failure;
        QVERIFY2(failures.isEmpty(), "the letters above read wrong");
    }
};

QTEST_MAIN(TestLetterReading)
#include "tst_letterreading.moc"
