#include "DocumentText.h"
#include "FakeTranslator.h"
#include "OutputProgram.h"
#include "RecipientPages.h"

#include "cv/JobSlots.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using namespace kd;
using namespace kd::test;

namespace {

// Where an English CV has its profile: before the education and work ("Stärken zuerst") or at
// the end ("Werdegang zuerst"); a German CV has none.
enum class Profile { None, First, Last };

struct CvCase
{
    QString language; // "DE", "EN" or "US"
    int order = 0;    // chronological, newest first, European
    int style = 0;    // "mit Schattierung", "mit Trennlinien", "ohne grafische Trennung"
    int jobs = 1;
    bool twoLineTitles = false;
    Profile profile = Profile::None;
    bool signature = false;
    // A pupil's German CV, `jobs` its answers: internships, languages and knowledge.
    bool pupil = false;

    QString name() const
    {
        if (pupil)
            return u"lebenslauf_schueler_reihe%1_stil%2_angaben%3%4"_qs.arg(order).arg(style).arg(jobs).arg(
                signature ? u"_unterschrift"_qs : QString());
        static const char *const profiles[] = {"", "_profilzuerst", "_profilzuletzt"};
        return u"lebenslauf_%1_reihe%2_stil%3_%4stellen%5%6%7"_qs.arg(language.toLower())
            .arg(order)
            .arg(style)
            .arg(jobs)
            .arg(twoLineTitles ? u"_lang"_qs : QString(), QString::fromLatin1(profiles[int(profile)]),
                 signature ? u"_unterschrift"_qs : QString());
    }
};

struct LetterCase
{
    bool closing = true;
    int enclosures = 0; // 0 to 5 items; 6: five, the last of them on two lines
    int sentences = 0;  // of the reason the applicant typed
    bool signature = false;
    bool varied = false; // the reason in sentences of every length, else one sentence repeated
    // Typed into the reason in the output window after the letter was made: nothing, sentences
    // within its first paragraph, or a paragraph of their own within it.
    enum class Typed { Nothing, Sentences, Paragraph } typed = Typed::Nothing;
    // A pupil's letter for an apprenticeship, `sentences` its answers: internships, languages and
    // knowledge, which fill the page.
    bool pupil = false;

    QString name() const
    {
        static const char *const typings[] = {"", "_getippt", "_getippterabsatz"};
        if (pupil)
            return u"anschreiben_schueler_%1_anlagen%2_angaben%3%4"_qs.arg(closing ? u"schlusssatz"_qs : u"ohneschlusssatz"_qs)
                .arg(enclosures)
                .arg(sentences)
                .arg(signature ? u"_unterschrift"_qs : QString());
        return u"anschreiben_%1_anlagen%2_saetze%3%4%5%6"_qs.arg(closing ? u"schlusssatz"_qs : u"ohneschlusssatz"_qs)
            .arg(enclosures)
            .arg(sentences)
            .arg(signature ? u"_unterschrift"_qs : QString(), varied ? u"_vielfaeltig"_qs : QString(),
                 QString::fromLatin1(typings[int(typed)]));
    }
};

// The sizes of the dimensions.
constexpr int kLanguages = 3, kOrders = 3, kStyles = 3, kMostJobs = 20, kEnclosures = 7, kSentences = 36, kTypings = 3;
// The reason's length in sentences goes up to kMostSentences in kSentences steps.
constexpr int kMostSentences = 120;
// A pupil gives 0 to kPupilAnswers - 1 internships, languages and knowledge items in turn: the
// letter's end moves down page 1 and over its foot.
constexpr int kPupilAnswers = 12;

// One value of a dimension for each of `count` documents: in rounds of every value once, each
// round in an order drawn from the seed, so that a sample as long as the longest dimension
// holds every value of every dimension.
QList<int> spread(int values, qsizetype count, QRandomGenerator &random)
{
    QList<int> out;
    QList<int> round;
    while (out.size() < count) {
        if (round.isEmpty()) {
            for (int v = 0; v < values; ++v)
                round << v;
            std::shuffle(round.begin(), round.end(), random);
        }
        out << round.takeFirst();
    }
    return out;
}

const QString kCvLanguages[] = {u"DE"_qs, u"EN"_qs, u"US"_qs};

// A sample of CVs: every language, order and style together (the product is small), with the
// number of jobs, the titles' length, the profile's place and the signature spread over them.
QList<CvCase> cvCases(QRandomGenerator &random)
{
    QList<CvCase> out;
    for (int l = 0; l < kLanguages; ++l)
        for (int order = 0; order < kOrders; ++order)
            for (int style = 0; style < kStyles; ++style)
                out << CvCase{kCvLanguages[l], order, style};
    const qsizetype count = out.size();
    const QList<int> jobs = spread(kMostJobs, count, random), twoLines = spread(2, count, random),
                     signature = spread(2, count, random);
    // The profile's place only where there is a profile: in every English CV, in turns.
    const QList<int> profile = spread(2, count, random);
    int english = 0;
    for (qsizetype i = 0; i < count; ++i) {
        CvCase &c = out[i];
        c.jobs = jobs.at(i) + 1;
        c.twoLineTitles = twoLines.at(i) == 1;
        c.signature = signature.at(i) == 1;
        if (c.language != u"DE")
            c.profile = profile.at(english++) == 0 ? Profile::First : Profile::Last;
    }
    return out;
}

// A sample of pupils' CVs: every number of answers, each in one of the orders and styles, with
// or without signature, which all come round.
QList<CvCase> pupilCvCases(QRandomGenerator &random)
{
    QList<CvCase> out;
    const QList<int> orders = spread(kOrders, kPupilAnswers, random), styles = spread(kStyles, kPupilAnswers, random),
                     answers = spread(kPupilAnswers, kPupilAnswers, random), signature = spread(2, kPupilAnswers, random);
    for (int i = 0; i < kPupilAnswers; ++i) {
        CvCase c{u"DE"_qs, orders.at(i), styles.at(i), answers.at(i)};
        c.signature = signature.at(i) == 1;
        c.pupil = true;
        out << c;
    }
    return out;
}

// A sample of letters: every length of the reason, each with one of the cases of closing
// sentence, enclosures, signature, text and typing, which all come round.
QList<LetterCase> letterCases(QRandomGenerator &random)
{
    QList<LetterCase> out;
    const QList<int> closing = spread(2, kSentences, random), enclosures = spread(kEnclosures, kSentences, random),
                     sentences = spread(kSentences, kSentences, random), signature = spread(2, kSentences, random),
                     varied = spread(2, kSentences, random), typed = spread(kTypings, kSentences, random);
    for (int i = 0; i < kSentences; ++i)
        out << LetterCase{closing.at(i) == 1, enclosures.at(i), sentences.at(i) * kMostSentences / (kSentences - 1),
                          signature.at(i) == 1, varied.at(i) == 1, LetterCase::Typed(typed.at(i))};
    return out;
}

// A sample of pupils' letters: every number of answers, each with one of the cases of closing
// sentence, enclosures and signature, which all come round.
QList<LetterCase> pupilLetterCases(QRandomGenerator &random)
{
    QList<LetterCase> out;
    const QList<int> closing = spread(2, kPupilAnswers, random), enclosures = spread(kEnclosures, kPupilAnswers, random),
                     answers = spread(kPupilAnswers, kPupilAnswers, random), signature = spread(2, kPupilAnswers, random);
    for (int i = 0; i < kPupilAnswers; ++i) {
        LetterCase c{closing.at(i) == 1, enclosures.at(i), answers.at(i), signature.at(i) == 1};
        c.pupil = true;
        out << c;
    }
    return out;
}

// The whole product.
QList<CvCase> allCvCases()
{
    QList<CvCase> out;
    for (int l = 0; l < kLanguages; ++l)
        for (int order = 0; order < kOrders; ++order)
            for (int style = 0; style < kStyles; ++style)
                for (int jobs = 1; jobs <= kMostJobs; ++jobs)
                    for (const bool twoLines : {false, true})
                        for (const Profile profile : l == 0 ? QList<Profile>{Profile::None}
                                                            : QList<Profile>{Profile::First, Profile::Last})
                            for (const bool signature : {false, true})
                                out << CvCase{kCvLanguages[l], order, style, jobs, twoLines, profile, signature};
    for (int order = 0; order < kOrders; ++order)
        for (int style = 0; style < kStyles; ++style)
            for (int answers = 0; answers < kPupilAnswers; ++answers)
                for (const bool signature : {false, true}) {
                    CvCase c{u"DE"_qs, order, style, answers};
                    c.signature = signature;
                    c.pupil = true;
                    out << c;
                }
    return out;
}

QList<LetterCase> allLetterCases()
{
    QList<LetterCase> out;
    for (const bool closing : {true, false})
        for (int enclosures = 0; enclosures < kEnclosures; ++enclosures)
            for (int sentences = 0; sentences < kSentences; ++sentences)
                for (const bool signature : {false, true})
                    for (const bool varied : {false, true})
                        for (int typed = 0; typed < kTypings; ++typed)
                            out << LetterCase{closing, enclosures, sentences * kMostSentences / (kSentences - 1), signature,
                                              varied, LetterCase::Typed(typed)};
    for (const bool closing : {true, false})
        for (int enclosures = 0; enclosures < kEnclosures; ++enclosures)
            for (int answers = 0; answers < kPupilAnswers; ++answers)
                for (const bool signature : {false, true}) {
                    LetterCase c{closing, enclosures, answers, signature};
                    c.pupil = true;
                    out << c;
                }
    return out;
}

// The seeds of a run when none is given: fixed, so that every run makes the same documents,
// among them those that showed each fault this test guards against.
const QList<quint32> kSeeds = {1, 2, 3};

// The employer of job n names it alone, in one word that the line writer never breaks.
QString employerWord(int n)
{
    return u"Werk%1"_qs.arg(n, 2, 10, QLatin1Char('0'));
}

// A career of `count` jobs: titles that with employer and town fill one line, or two; one to
// three main activities, and none at every fourth job.
void fillCareer(Bewerbungsdaten &r, int count, bool twoLines)
{
    using JobSlots::Text;
    static const QString shortTitles[] = {u"Buchhalterin"_qs, u"Disponentin"_qs, u"Einkäuferin"_qs,
                                          u"Personalreferentin"_qs, u"Projektkoordinatorin"_qs};
    static const QString longTitles[] = {
        u"Leiterin der Abteilung Rechnungswesen und Controlling"_qs,
        u"Kaufmännische Angestellte im Vertriebsinnendienst für Großkunden"_qs,
        u"Sachbearbeiterin für Auftragsabwicklung und Reklamationen"_qs,
        u"Assistentin der Geschäftsführung mit Prokura für den Einkauf"_qs,
    };
    static const QString towns[] = {u"Bonn"_qs, u"Köln"_qs, u"Frankfurt am Main"_qs, u"Herne"_qs};
    static const QString points[] = {u"Bearbeitung von Kundenanfragen und Reklamationen"_qs,
                                     u"Erstellung von Angeboten und Rechnungen"_qs,
                                     u"Pflege der Stammdaten im ERP-System"_qs, u"Führung eines Teams von acht Mitarbeitern"_qs};
    static const Text pointFields[] = {Text::Schwerpunkt1, Text::Schwerpunkt2, Text::Schwerpunkt3};
    const int first = 2025 - 2 * count;
    for (int n = 1; n <= JobSlots::kCount; ++n) {
        const int i = n - 1;
        const bool used = n <= count;
        JobSlots::flag(r, JobSlots::Flag::FlagStelle, n) = used ? 1 : 0;
        JobSlots::flag(r, JobSlots::Flag::Arbeitslos, n) = 0;
        JobSlots::flag(r, JobSlots::Flag::ElternZeit, n) = 0;
        for (const Text field : {Text::Stelle, Text::Arbeitsort, Text::Taetigkeit, Text::Bvon, Text::Bbis,
                                 Text::Schwerpunkt1, Text::Schwerpunkt2, Text::Schwerpunkt3})
            JobSlots::text(r, field, n) = QString();
        if (!used)
            continue;
        JobSlots::text(r, Text::Taetigkeit, n) = twoLines ? longTitles[i % 4] : shortTitles[i % 5];
        JobSlots::text(r, Text::Stelle, n) = employerWord(n) + u" GmbH";
        JobSlots::text(r, Text::Arbeitsort, n) = towns[i % 4];
        JobSlots::text(r, Text::Bvon, n) = u"%1.%2"_qs.arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(first + 2 * i);
        JobSlots::text(r, Text::Bbis, n) = u"%1.%2"_qs.arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(first + 2 * i + 2);
        for (int k = 0; k < n % 4; ++k)
            JobSlots::text(r, pointFields[k], n) = points[(i + k) % 4];
    }
}

// The applicant of the test data with a third page, or the pupil, with the career or the
// letter's answers of the case.
Bewerbungsdaten applicant(bool pupil = false)
{
    Bewerbungsdaten r;
    DataFileReader::read(AtomicFile::read(dataPath(pupil ? u"applications/schuelerin.kvf"_qs : u"profile/mit_profil.kvf"_qs),
                                          test::AnyFileBytes)
                             .value_or(QByteArray()),
                         r);
    return r;
}

// A pupil's `count` answers: up to four internships (in the apprenticeship slots, as pupils enter
// them), then up to three languages with their levels, then up to four knowledge items.
void answerPupil(Bewerbungsdaten &r, int count)
{
    using B = Bewerbungsdaten;
    static const QString companies[] = {u"Steuerkanzlei Weber"_qs, u"Autohaus Schmitt GmbH"_qs, u"Stadtbibliothek Offenbach"_qs,
                                        u"Kindertagesstätte Sonnenschein"_qs};
    static const QString occupations[] = {u"Steuerfachangestellte"_qs, u"Kauffrau für Büromanagement"_qs,
                                          u"Fachangestellte für Medien- und Informationsdienste"_qs, u"Erzieherin"_qs};
    qint16 B::*const flags[] = {&B::Flagausbildung1, &B::FlagAusbildung2, &B::Flagausbildung3, &B::FlagAusbildung4};
    QString B::*const places[] = {&B::Ausbildungsstelle1, &B::Ausbildungsstelle2, &B::Ausbildungsstelle3, &B::Ausbildungsstelle4};
    QString B::*const titles[] = {&B::AusbildungBezeichnung1, &B::AusbildungBezeichnung2, &B::AusbildungBezeichnung3,
                                  &B::AusbildungBezeichnung4};
    QString B::*const towns[] = {&B::Ausbildungsort1, &B::Ausbildungsort2, &B::Ausbildungsort3, &B::Ausbildungsort4};
    QString B::*const froms[] = {&B::Avon1, &B::Avon2, &B::Avon3, &B::Avon4};
    QString B::*const tos[] = {&B::Abis1, &B::Abis2, &B::Abis3, &B::Abis4};
    const int internships = std::min(count, 4);
    for (int i = 0; i < 4; ++i) {
        r.*flags[i] = i < internships ? 1 : 0;
        r.*places[i] = i < internships ? companies[i] : QString();
        r.*titles[i] = i < internships ? occupations[i] : QString();
        r.*towns[i] = i < internships ? u"Offenbach"_qs : QString();
        r.*froms[i] = i < internships ? u"%1.2024"_qs.arg(3 * i + 2, 2, 10, QLatin1Char('0')) : QString();
        r.*tos[i] = i < internships ? u"%1.2024"_qs.arg(3 * i + 3, 2, 10, QLatin1Char('0')) : QString();
    }
    static const QString languages[] = {u"Englisch"_qs, u"Türkisch"_qs, u"Französisch"_qs};
    static const QString levels[] = {u"g"_qs, u"f"_qs, u"k"_qs};
    qint16 B::*const languageFlags[] = {&B::FlagSprache1, &B::FlagSprache2, &B::FlagSprache3, &B::FlagSprache4};
    QString B::*const names[] = {&B::Sprache1, &B::Sprache2, &B::Sprache3, &B::Sprache4};
    QString B::*const spoken[] = {&B::WerdegangSprache1, &B::WerdegangSprache2, &B::WerdegangSprache3, &B::WerdegangSprache4};
    const int spokenCount = std::clamp(count - 4, 0, 3);
    for (int i = 0; i < 4; ++i) {
        r.*languageFlags[i] = i < spokenCount ? 1 : 0;
        r.*names[i] = i < spokenCount ? languages[i] : QString();
        r.*spoken[i] = i < spokenCount ? levels[i] : QString();
    }
    r.FlagWerdegangSprache = spokenCount > 0 ? 1 : 0;
    static const QString knowledge[] = {u"Word und Excel"_qs, u"Erste Hilfe"_qs, u"Zehnfingerschreiben"_qs, u"Bildbearbeitung"_qs};
    qint16 B::*const knowledgeFlags[] = {&B::FlagSonstigekenntnisse1, &B::FlagSonstigekenntnisse2, &B::FlagSonstigekenntnisse3,
                                         &B::FlagSonstigekenntnisse4};
    QString B::*const items[] = {&B::SonstigeKenntnis1, &B::SonstigeKenntnis2, &B::SonstigeKenntnis3, &B::SonstigeKenntnis4};
    const int known = std::clamp(count - 7, 0, 4);
    for (int i = 0; i < 4; ++i) {
        r.*knowledgeFlags[i] = i < known ? 1 : 0;
        r.*items[i] = i < known ? knowledge[i] : QString();
    }
    r.VarianteKenntnisse = 0;
    // And the CV's further training: up to four courses, and a fourth hobby.
    static const QString courses[] = {u"Erste-Hilfe-Kurs (DRK)"_qs, u"Computerkurs Word und Excel (Volkshochschule)"_qs,
                                      u"Ausbildung zur Streitschlichterin"_qs, u"Jugendleiter-Card (Juleica)"_qs};
    qint16 B::*const courseFlags[] = {&B::FlagWeiterbildung1, &B::FlagWeiterbildung2, &B::FlagWeiterbildung3,
                                      &B::FlagWeiterbildung4};
    QString B::*const courseNames[] = {&B::Weiterbildung1, &B::Weiterbildung2, &B::Weiterbildung3, &B::Weiterbildung4};
    QString B::*const courseFroms[] = {&B::Weiterbildungvon1, &B::Weiterbildungvon2, &B::Weiterbildungvon3,
                                       &B::Weiterbildungvon4};
    QString B::*const courseTos[] = {&B::Weiterbildungbis1, &B::Weiterbildungbis2, &B::Weiterbildungbis3, &B::Weiterbildungbis4};
    const int taken = std::clamp(count - 4, 0, 4);
    for (int i = 0; i < 4; ++i) {
        r.*courseFlags[i] = i < taken ? 1 : 0;
        r.*courseNames[i] = i < taken ? courses[i] : QString();
        r.*courseFroms[i] = i < taken ? u"%1.2023"_qs.arg(3 * i + 1, 2, 10, QLatin1Char('0')) : QString();
        r.*courseTos[i] = i < taken ? u"%1.2023"_qs.arg(3 * i + 2, 2, 10, QLatin1Char('0')) : QString();
    }
    r.Hobby4 = count >= 9 ? u"Schwimmen im Verein"_qs : QString();
}

// `count` sentences as an applicant writes them: of every length, long words and short, numbers,
// quotes and hyphens, so that lines end anywhere within a word's width.
QString variedSentences(int count, int first = 0)
{
    static const QString sentences[] = {
        u"Seit meiner Ausbildung zur Industriekauffrau arbeite ich in der Auftragsabwicklung."_qs,
        u"Dort betreue ich rund 40 Großkunden."_qs,
        u"Besonders liegt mir die Zusammenarbeit mit Lieferanten aus dem In- und Ausland, die ich seit 2019 eigenverantwortlich koordiniere."_qs,
        u"Ich bin belastbar."_qs,
        u"Meine Kenntnisse in SAP R/3, MS Office und der Kostenrechnung konnte ich in zahlreichen Projekten vertiefen."_qs,
        u"Als \u201eSuperuser\u201c schule ich neue Kolleginnen und Kollegen in der Warenwirtschaft."_qs,
        u"Qualitätssicherungsmaßnahmen, Reklamationsbearbeitung und Lieferantenbewertung gehören zu meinen täglichen Aufgaben."_qs,
        u"Englisch spreche ich verhandlungssicher, Französisch gut."_qs,
        u"Im Jahr 2021 habe ich die Weiterbildung zur geprüften Fachwirtin (IHK) mit der Note 1,7 abgeschlossen."_qs,
        u"Gerne bringe ich meine Erfahrung in Ihr Team ein."_qs,
        u"Ihr Unternehmen kenne ich als zuverlässigen, innovativen Arbeitgeber mit einem hervorragenden Ruf in der Region."_qs,
        u"Ein strukturierter Arbeitsstil und Sorgfalt zeichnen mich aus; auch in hektischen Phasen behalte ich den Überblick."_qs,
        u"Meine Kündigungsfrist beträgt drei Monate zum Quartalsende."_qs,
        u"Ich freue mich auf neue Herausforderungen."_qs,
    };
    QStringList out;
    for (int i = first; i < first + count; ++i)
        out << sentences[i % std::size(sentences)];
    return out.join(u' ');
}

void answerLetter(Bewerbungsdaten &r, const LetterCase &c)
{
    // The reason for applying, typed: its length moves the letter's end down the pages.
    if (c.pupil)
        answerPupil(r, c.sentences);
    r.Grund = 9;
    r.Begruendung = c.varied ? variedSentences(6 + c.sentences)
                             : u"Ich arbeite gerne im Team und lerne jeden Tag dazu. "_qs.repeated(6 + c.sentences).trimmed();
    r.StellenAngebot = u"j"_qs;
    r.VarianteAbschlusssatz = c.closing ? 0 : 5; // the fifth variant has no closing sentence
    const QStringList items = c.pupil ? QStringList{u"Zeugnisse"_qs, u"Praktikumsbescheinigungen"_qs, u"Bescheinigung Erste Hilfe"_qs,
                                                    c.enclosures == 6 ? u"Bescheinigung über die Teilnahme an der Arbeitsgemeinschaft "
                                                                        u"Informatik und am Streitschlichter-Programm der Schule"_qs
                                                                      : u"Urkunde Jugend forscht"_qs}
                                      : QStringList{u"Zeugnisse"_qs, u"Zertifikat Gefahrgutbeauftragter"_qs, u"Führerschein"_qs,
                               c.enclosures == 6 ? u"Arbeitszeugnisse der letzten drei Arbeitgeber mit den Beurteilungen "
                                                   u"meiner Vorgesetzten und Arbeitsproben aus zwei Projekten"_qs
                                                 : u"Referenzen"_qs};
    const int given = std::min(c.enclosures, 5);
    r.DeckLebenslauf = given > 0 ? u"j"_qs : QString();
    QString *anlagen[] = {&r.Anlage1, &r.Anlage2, &r.Anlage3, &r.Anlage4};
    for (int i = 0; i < 4; ++i)
        *anlagen[i] = i < given - 1 ? items.at(i) : QString();
}

// A document as the recipient gets it: the RTF the program saved and the PDF it made of it,
// and the words that name each job.
struct Saved
{
    QString name;
    QString rtf;
    QString pdf;
    QStringList jobWords;
    int order = -1;        // a CV's order
    QString place;         // the words a CV's place-and-date line begins with
    bool typedInto = false; // edited in the output window after the program made it
};

// Opens the record as the user's data file, through the program.
bool openRecord(OutputProgram &p, const Bewerbungsdaten &r, const QString &name)
{
    const QString file = p.dir.filePath(name + u".kvf");
    if (!DataFileWriter::write(file, r, DataFileLayout::Data))
        return false;
    return p.openCopy(file);
}

bool insertSignature(OutputProgram &p, TextausgabeForm *w)
{
    p.dialogs.paths << dataPath(u"coversheet/unterschrift.png"_qs);
    w->pressControl(u"UnterschriftEinfuegenButton"_qs);
    return p.state.UnterschriftVorhandenFlag == -1;
}

// Saves the shown text as RTF and PDF under the case's name into `folder`.
bool save(OutputProgram &p, TextausgabeForm *w, const QString &name, const QString &folder, Saved &saved)
{
    const QString pdf = p.saveAsPdf(w, name);
    const QString base = QFileInfo(pdf).path() + u'/' + name;
    saved.name = name;
    saved.rtf = folder + u'/' + name + u".rtf";
    saved.pdf = folder + u'/' + name + u"_ours.pdf";
    return QFile::copy(base + u".rtf", saved.rtf) && QFile::copy(base + u".pdf", saved.pdf);
}

// The CV of the case as the user makes it: the application opened, the separation style chosen
// in the output window and the CV made in it, then the language with the profile's place, the
// signature inserted.
bool makeCv(const CvCase &c, const QString &folder, Saved &saved)
{
    FakeTranslator translator;
    OutputProgram p;
    p.platform.translation = std::move(translator.web);
    Bewerbungsdaten r = applicant(c.pupil);
    if (c.pupil)
        answerPupil(r, c.jobs);
    else
        fillCareer(r, c.jobs, c.twoLineTitles);
    r.LebenslaufChronologischFlag = qint16(c.order);
    if (!openRecord(p, r, c.name()))
        return false;
    p.chooseCv();
    TextausgabeForm *w = p.output();
    if (!w)
        return false;
    static const QString separations[] = {u"OptionMitSchattierung"_qs, u"OptionMitLinien"_qs, u"OptionOhneLinien"_qs};
    w->pressControl(separations[c.style]);
    p.chooseCv();
    w = p.output();
    if (!w)
        return false;
    if (c.language != u"DE") {
        w->pressControl(u"SpracheEinUndAusblendenCommand_0"_qs);
        w->pressControl(c.profile == Profile::First ? u"SkillsReihenfolgeOption_1"_qs : u"SkillsReihenfolgeOption_0"_qs);
        w->pressControl(c.language == u"US" ? u"SpracheImage_2"_qs : u"SpracheImage_1"_qs);
        if (!test::waitFor([w] { return w->editor()->plainText().contains(u"Personal Profile"_qs); }, 20000))
            return false;
    }
    if (c.signature && !insertSignature(p, w))
        return false;
    for (int n = 1; n <= c.jobs && !c.pupil; ++n)
        saved.jobWords << employerWord(n);
    saved.order = c.order;
    saved.place = r.Wohnort + u',';
    return save(p, w, c.name(), folder, saved);
}

// Text typed into the editor key by key; a letter beyond ASCII as an input method delivers it.
void typeInto(QWidget *editor, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(editor, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The letter of the case as the user makes it: the answers in the application, the letter made
// from the main window, the signature inserted under the greeting.
bool makeLetter(const LetterCase &c, const QString &folder, Saved &saved)
{
    OutputProgram p;
    Bewerbungsdaten r = applicant(c.pupil);
    answerLetter(r, c);
    if (!openRecord(p, r, c.name()))
        return false;
    // The sample's jobs are not rated: the letter is made all the same.
    p.asker.answers << Prompt::Answer::No;
    p.vantor->pressControl(u"AusgabeAnschreibenButton"_qs);
    OutputProgram::settle();
    TextausgabeForm *w = p.output();
    if (!w)
        return false;
    if (c.signature && !insertSignature(p, w))
        return false;
    if (c.typed != LetterCase::Typed::Nothing) {
        // The applicant adds to the reason behind its first sentence: two to nine sentences of
        // every length, or a paragraph of them.
        RichTextEditor *editor = w->editor();
        const QString first = c.varied ? variedSentences(1) : u"Ich arbeite gerne im Team und lerne jeden Tag dazu."_qs;
        const qsizetype at = editor->plainText().indexOf(first);
        if (at < 0)
            return false;
        editor->setFocus();
        editor->setCaretPosition(int(at + first.size() + 1));
        const QString typed = variedSentences(2 + c.sentences % 8, 3);
        if (c.typed == LetterCase::Typed::Paragraph) {
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClick(editor, Qt::Key_Return);
            typeInto(editor, typed);
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClick(editor, Qt::Key_Return);
        } else {
            typeInto(editor, typed + u' ');
        }
        if (!editor->plainText().contains(typed))
            return false;
        saved.typedInto = true;
    }
    return save(p, w, c.name(), folder, saved);
}

// What a paragraph is to the recipient.
enum class Role { Text, Heading, Rule, Label, JobLine, Enclosures, Greeting, PlaceDate };

struct Block
{
    QString words; // its text without white space
    Role role = Role::Text;
    int job = -1;       // the job whose heading line it is
    int entry = -1;     // a CV's entry it is a line of: a value with the lines that continue it
    bool more = false;  // an enclosures line with more of the list below it
    bool tabbed = false; // it holds a tab: a value column's line or a list's
    bool picture = false;
    QString firstWord;
};

// A saved document as the recipient reads it: its paragraphs, and where its pages' text may
// stand (in points from the sheet's top).
struct Reading
{
    QList<Block> blocks;
    double textTop = 0;
    double textBottom = 0;
    double textLeft = 0;
    double textRight = 0;
    bool typedInto = false;
};

QString withoutSpace(const QString &text)
{
    QString out = words(text).join(QString());
    out.remove(QChar::ObjectReplacementCharacter);
    return out;
}

bool bold(const QTextBlock &block)
{
    bool any = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.text().trimmed().isEmpty() || f.charFormat().isImageFormat())
            continue;
        if (f.charFormat().fontWeight() < QFont::Bold)
            return false;
        any = true;
    }
    return any;
}

// The paragraphs of a saved document with what each is, as the recipient reads them: headings
// (shaded, or bold throughout and not the value column's next line), rules, the labels over a job's
// activities and a profile's lists, the lines that head a job (its dates, title, employer and
// town), the enclosures, the greeting, a CV's place and date and its entries.
Reading readingOf(const Saved &d)
{
    RichDocument document(RichDocument::Layout::None);
    if (!document.load(d.rtf))
        return {};
    Reading reading;
    reading.typedInto = d.typedInto;
    const PageSetup &setup = document.pageSetup();
    reading.textTop = setup.marginTop / 20.0;
    reading.textBottom = (setup.paperHeight - setup.marginBottom) / 20.0;
    reading.textLeft = setup.marginLeft / 20.0;
    reading.textRight = (setup.paperWidth - setup.marginRight) / 20.0;
    QList<QTextBlock> all;
    for (QTextBlock b = document.body()->begin(); b.isValid(); b = b.next())
        all << b;
    const auto shaded = [](const QTextBlock &b) { return b.blockFormat().property(RichProperty::PatternBack).isValid(); };
    static const QStringList labels = {u"Aufgabenschwerpunkt:"_qs, u"Aufgabenschwerpunkte:"_qs, u"Mainactivity:"_qs,
                                       u"Mainactivities:"_qs};
    static const QStringList greetings = {u"MitfreundlichenGrüßen"_qs, u"MitfreundlichemGruß"_qs, u"Sincerely,"_qs};
    QList<Block> &blocks = reading.blocks;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QTextBlock &b = all.at(i);
        Block block;
        block.words = withoutSpace(b.text());
        block.tabbed = b.text().contains(u'\t');
        block.picture = b.text().contains(QChar::ObjectReplacementCharacter);
        block.firstWord = words(b.text()).value(0);
        const QString &w = block.words;
        if (w.isEmpty()) {
        } else if (w.count(u'_') == w.size() && w.size() >= 5) {
            block.role = Role::Rule;
        } else if (labels.contains(w) || w.startsWith(u'>')) {
            block.role = Role::Label;
        } else if (greetings.contains(w)) {
            block.role = Role::Greeting;
        } else if (w.startsWith(u"Anlagen:") || w.startsWith(u"Attachments:")) {
            block.role = Role::Enclosures;
        } else if (!d.place.isEmpty() && w.startsWith(d.place)) {
            block.role = Role::PlaceDate;
        } else if (shaded(b) || (bold(b) && !b.text().startsWith(u'\t'))) {
            block.role = Role::Heading;
        }
        blocks << block;
    }
    // The enclosures: the heading's line and those below it, each but the last with more below.
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (blocks.at(i).role != Role::Enclosures)
            continue;
        qsizetype k = i;
        while (k + 1 < blocks.size() && blocks.at(k + 1).words.startsWith(u'-')) {
            blocks[k].more = true;
            blocks[++k].role = Role::Enclosures;
        }
    }
    // A job's heading: the line with its employer, the lines before it that continue its title
    // under the value column and the lines after it that continue its employer and town.
    for (qsizetype job = 0; job < d.jobWords.size(); ++job) {
        const auto at = std::find_if(blocks.begin(), blocks.end(),
                                     [&](const Block &b) { return b.words.contains(d.jobWords.at(job)); });
        if (at == blocks.end())
            continue;
        qsizetype first = at - blocks.begin();
        while (first > 0 && all.at(first).text().startsWith(u'\t') && !blocks.at(first - 1).words.isEmpty()
               && blocks.at(first - 1).role == Role::Text)
            --first;
        qsizetype last = at - blocks.begin();
        while (last + 1 < blocks.size() && all.at(last + 1).text().startsWith(u'\t') && blocks.at(last + 1).role == Role::Text
               && !blocks.at(last + 1).words.startsWith(u'-'))
            ++last;
        for (qsizetype k = first; k <= last; ++k) {
            blocks[k].role = Role::JobLine;
            blocks[k].job = int(job);
        }
    }
    // A CV's entries: a line of text, and the lines right below it that go on under the value
    // column (not a new item of a list, which begins with a dash, also in the fake translation).
    const auto listItem = [](const QString &words) { return words.startsWith(u'-') || words.startsWith(u"EN[-"); };
    if (d.order >= 0) {
        int entries = 0;
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            Block &b = blocks[i];
            if (b.role != Role::Text || b.words.isEmpty())
                continue;
            const bool goesOn = i > 0 && blocks.at(i - 1).role == Role::Text && blocks.at(i - 1).entry >= 0
                                && all.at(i).text().startsWith(u'\t') && !listItem(b.words);
            b.entry = goesOn ? blocks.at(i - 1).entry : entries++;
        }
    }
    return reading;
}

// Whether a CV shows its order: the schools and the jobs oldest first (chronological) or newest
// first, and the work before the education (European) or after it.
QString orderFault(const Saved &d, const QList<Block> &blocks)
{
    if (d.order < 0 || d.jobWords.isEmpty())
        return {};
    QString joined;
    for (const Block &b : blocks)
        joined += b.words;
    const qsizetype older = joined.indexOf(u"Grundschule"), newer = joined.indexOf(u"Max-Planck"),
                    work = joined.indexOf(d.jobWords.constFirst()), lastJob = joined.indexOf(d.jobWords.constLast());
    if (older < 0 || newer < 0 || work < 0)
        return u"the schools or the jobs are missing"_qs;
    const bool newestFirst = newer < older && lastJob <= work;
    const bool workFirst = std::min(work, lastJob) < std::min(older, newer);
    static const char *const orders[] = {"chronological", "newest first", "European"};
    if (newestFirst != (d.order != 0) || workFirst != (d.order == 2))
        return u"the CV is not in the order chosen, "_qs + QString::fromLatin1(orders[d.order]);
    return {};
}

// Every page break of a PDF judged as the recipient sees it: no page ends with a heading, a
// rule, a label, a job's heading line while the job goes on, or the enclosures while more of
// them follow; no page begins with the greeting; no page is without text (a signature or
// nothing alone) or holds only the place and date or the signature's rule; the last page holds
// two lines of text at least; no entry of a CV leaves one of its lines alone on a page; and the
// page before a letter's greeting is two-thirds full at least where the paragraph before the
// greeting could have been split, and two of that paragraph's lines at least go over with the
// greeting where it is. No page holds a single line of a paragraph that goes on over
// the page, and no line ends less than half full within a paragraph, at a page's foot or
// elsewhere: a break written into a paragraph shows so wherever a reader breaks its lines. No
// paragraph of text ends in mid-sentence with room for the next word on its last line.
QStringList breakFaults(const Reading &reading, const QStringList &pages, const QList<PageLines> &lines, const QString &who)
{
    const QList<Block> &blocks = reading.blocks;
    QStringList faults;
    QString joined;
    QList<qsizetype> ends;  // where each block's words end in `joined`
    for (const Block &b : blocks) {
        joined += b.words;
        ends << joined.size();
    }
    if (const QString all = pages.join(QString()); all != joined) {
        qsizetype same = 0;
        while (same < all.size() && same < joined.size() && all.at(same) == joined.at(same))
            ++same;
        return {who + u": other words than the text from \""_qs + joined.mid(same, 60) + u"\", the pages: \""
                + all.mid(same, 60) + u'"'};
    }
    if (lines.size() != pages.size())
        return {who + u": the lines of the pages do not read"_qs};
    const auto blockAt = [&](qsizetype position) { // the block that holds the character at `position`
        return qsizetype(std::upper_bound(ends.cbegin(), ends.cend(), position) - ends.cbegin());
    };
    const auto startOf = [&](qsizetype block) { return block == 0 ? qsizetype(0) : ends.at(block - 1); };
    static const char *const roles[] = {"text", "heading", "rule", "label", "job's heading line", "enclosures line",
                                        "greeting", "place and date"};
    const bool cv = std::any_of(blocks.cbegin(), blocks.cend(), [](const Block &b) { return b.role == Role::PlaceDate; });
    const qsizetype lastHeading = std::find_if(blocks.crbegin(), blocks.crend(), [](const Block &b) {
                                      return b.role == Role::Heading;
                                  }).base() - blocks.cbegin() - 1;
    QList<qsizetype> pageStarts;
    qsizetype at = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString page = u"%1, page %2"_qs.arg(who).arg(i + 1);
        pageStarts << at;
        if (pages.at(i).isEmpty()) {
            faults << page + u": no text, only a picture or nothing";
            continue;
        }
        const qsizetype first = blockAt(at);
        at += pages.at(i).size();
        const qsizetype last = blockAt(at - 1);
        if (i > 0 && blocks.at(first).role == Role::Greeting)
            faults << page + u" begins with the greeting, without the text above";
        bool alone = true;
        for (qsizetype k = first; k <= last; ++k)
            alone = alone && (blocks.at(k).words.isEmpty() || blocks.at(k).role == Role::PlaceDate || blocks.at(k).role == Role::Rule);
        if (alone)
            faults << page + u" holds only the place and date or the signature's rule: " + pages.at(i).left(80);
        // A CV's last section alone on a page, or its last lines: nothing there but its heading
        // (and the rule above it), its lines, the place and date and the signature.
        qsizetype head = first;
        while (head <= last && (blocks.at(head).words.isEmpty() || blocks.at(head).role == Role::Rule))
            ++head;
        if (i > 0 && cv && lastHeading >= 0 && head <= last && head >= lastHeading)
            faults << page + u" holds the last section alone: " + pages.at(i).left(80);
        if (i + 1 == pages.size()) {
            if (lines.at(i).lines.size() < 2)
                faults << page + u", the last, holds fewer than two lines of text: " + pages.at(i).left(80);
            break;
        }
        if (ends.at(last) != at)
            continue; // the page ends inside a paragraph
        qsizetype next = last + 1;
        while (next < blocks.size() && blocks.at(next).words.isEmpty())
            ++next;
        const Block &b = blocks.at(last);
        const bool jobGoesOn = b.role == Role::JobLine && next < blocks.size()
                               && ((blocks.at(next).role == Role::JobLine && blocks.at(next).job == b.job)
                                   || blocks.at(next).role == Role::Label);
        if (b.role == Role::Heading || b.role == Role::Rule || b.role == Role::Label || jobGoesOn
            || (b.role == Role::Enclosures && b.more))
            faults << page + u" ends with a " + QString::fromLatin1(roles[int(b.role)]) + u": " + b.words.right(80);
        if (b.entry >= 0 && next < blocks.size() && blocks.at(next).entry == b.entry) {
            const auto inEntry = [&](const Block &e) { return e.entry == b.entry; };
            const qsizetype above = std::count_if(blocks.cbegin(), blocks.cbegin() + last + 1, inEntry);
            const qsizetype below = std::count_if(blocks.cbegin() + next, blocks.cend(), inEntry);
            if (above == 1 || below == 1)
                faults << page + u" splits an entry, %1 line(s) above and %2 below: "_qs.arg(above).arg(below) + b.words.right(60);
        }
    }
    // The lines of each paragraph on each page.
    const double half = reading.textLeft + (reading.textRight - reading.textLeft) / 2;
    qsizetype position = 0;
    QHash<qsizetype, QMap<qsizetype, int>> linesOnPages; // a paragraph's lines on each page it stands on
    bool inOrder = true; // the lines' words read in the text's order (a reader may put a line's runs otherwise)
    for (qsizetype i = 0; i < lines.size() && inOrder; ++i) {
        for (const PageLine &line : lines.at(i).lines) {
            if (joined.mid(position, line.words.size()) != line.words) {
                inOrder = false;
                break;
            }
            position += line.words.size();
            const qsizetype block = blockAt(position - 1);
            if (ends.at(block) != position && line.right < half)
                faults << u"%1, page %2: a line ends less than half full inside a paragraph: "_qs.arg(who).arg(i + 1) + line.words.right(60);
            // A paragraph that ends where its sentence goes on: the next word (at six points a
            // letter, more than any of Arial's but a few capitals) would have fitted.
            if (ends.at(block) == position && block + 1 < blocks.size()) {
                const Block &b = blocks.at(block), &next = blocks.at(block + 1);
                const bool midSentence = b.role == Role::Text && next.role == Role::Text && !b.tabbed && !next.tabbed
                                         && (b.words.back().isLetterOrNumber() || b.words.back() == u',')
                                         && !next.firstWord.isEmpty() && next.firstWord.at(0).isLower();
                if (midSentence && line.right + 3 + 6 * next.firstWord.size() < reading.textRight)
                    faults << u"%1, page %2: a line ends %3 pt short in mid-sentence: "_qs.arg(who)
                                  .arg(i + 1)
                                  .arg(qRound(reading.textRight - line.right))
                              + line.words.right(60) + u" / " + next.firstWord;
            }
            ++linesOnPages[block][i];
        }
    }
    for (auto it = linesOnPages.cbegin(); inOrder && it != linesOnPages.cend(); ++it) {
        if (it.value().size() > 1 && std::find(it.value().cbegin(), it.value().cend(), 1) != it.value().cend()
            && !blocks.at(it.key()).words.isEmpty())
            faults << who + u": a page holds a single line of a paragraph that goes on over the page: " + blocks.at(it.key()).words.left(60);
    }
    // No paragraph of text of four lines or more begins a page whole where the page before has
    // a third of its height free: a typesetter parts it with two lines at least on each page.
    for (qsizetype p = 1; inOrder && p < pages.size(); ++p) {
        const qsizetype b = blockAt(pageStarts.at(p));
        if (startOf(b) != pageStarts.at(p) || blocks.at(b).role != Role::Text || lines.at(p - 1).lines.isEmpty())
            continue;
        int count = 0;
        for (const int n : linesOnPages.value(b))
            count += n;
        const double fill = (lines.at(p - 1).lines.constLast().bottom - reading.textTop) / (reading.textBottom - reading.textTop);
        if (count >= 4 && fill < 2.0 / 3)
            faults << u"%1, page %2 is %3% full, and a paragraph of %4 lines begins the next: "_qs.arg(who)
                          .arg(p)
                          .arg(qRound(fill * 100))
                          .arg(count)
                      + blocks.at(b).words.left(60);
    }
    // The paragraph before a letter's greeting, as the recipient reads it: the text right above
    // the greeting, up to the blank line before it. Where it parts at the greeting's page, two of
    // its lines at least go over with the greeting; where it begins that page whole, the page
    // before is two-thirds full at least, unless it had no room for two of its lines or the
    // paragraph has fewer than four.
    const auto greeting = std::find_if(blocks.cbegin(), blocks.cend(), [](const Block &b) { return b.role == Role::Greeting; });
    if (greeting != blocks.cend() && greeting != blocks.cbegin()) {
        const qsizetype g = greeting - blocks.cbegin();
        qsizetype before = g - 1;
        while (before > 0 && blocks.at(before).words.isEmpty())
            --before;
        qsizetype first = before;
        while (first > 0 && !blocks.at(first - 1).words.isEmpty() && blocks.at(first - 1).role == Role::Text)
            --first;
        const qsizetype p = std::upper_bound(pageStarts.cbegin(), pageStarts.cend(), startOf(g)) - pageStarts.cbegin() - 1;
        if (p > 0 && !lines.at(p - 1).lines.isEmpty()) {
            const QList<PageLine> &own = lines.at(p).lines;
            const qsizetype carried = std::find_if(own.cbegin(), own.cend(), [&](const PageLine &l) {
                                          return l.words == greeting->words;
                                      }) - own.cbegin();
            if (pageStarts.at(p) > startOf(first) && pageStarts.at(p) < ends.at(before) && carried < 2) {
                faults << u"%1, page %2 carries %3 line(s) of the paragraph before the greeting over with it"_qs.arg(who)
                              .arg(p + 1)
                              .arg(carried);
            }
            const double fill = (lines.at(p - 1).lines.constLast().bottom - reading.textTop)
                                / (reading.textBottom - reading.textTop);
            if (pageStarts.at(p) == startOf(first) && carried >= 4 && fill < 2.0 / 3)
                faults << u"%1, page %2 is %3% full, and the paragraph of %4 lines before the greeting stands whole on the next"_qs
                              .arg(who)
                              .arg(p)
                              .arg(qRound(fill * 100))
                              .arg(carried);
        }
    }
    // A letter's end alone on a second page where page 1 has room for it with the signature's
    // space set as tight as a typesetter sets it: four lines for a signature written by hand, or
    // its picture and an empty line below, an 11-point line 12.65 points high. Half a line to
    // spare at least, beyond the yardstick's rounding. The letter as the program set it: what
    // the applicant types into it later flows as the word processor lets it.
    if (greeting != blocks.cend() && !reading.typedInto && pages.size() == 2 && !lines.at(0).lines.isEmpty() && !lines.at(1).lines.isEmpty()) {
        const qsizetype g = greeting - blocks.cbegin();
        qsizetype first = g - 1;
        while (first > 0 && blocks.at(first).words.isEmpty())
            --first;
        while (first > 0 && !blocks.at(first - 1).words.isEmpty() && blocks.at(first - 1).role == Role::Text)
            --first;
        const auto rule = std::find_if(greeting + 1, blocks.cend(), [](const Block &b) { return b.role == Role::Rule; });
        if (pageStarts.at(1) >= startOf(first) && rule != blocks.cend()) {
            constexpr double line = 12.65;
            const qsizetype space = rule - greeting - 1; // the signature's lines, the picture's among them
            const bool picture = std::any_of(greeting + 1, rule, [](const Block &b) { return b.picture; });
            const qsizetype least = picture ? 2 : 4;
            qsizetype between = 0; // the empty lines above the end, at page 1's foot or left out there
            for (qsizetype b = blockAt(pageStarts.at(1)) - 1; b >= 0 && blocks.at(b).words.isEmpty(); --b)
                ++between;
            const double free = reading.textBottom - lines.at(0).lines.constLast().bottom;
            const double end = lines.at(1).lines.constLast().bottom - lines.at(1).lines.constFirst().top;
            const double tight = end + between * line - std::max<qsizetype>(0, space - least) * line;
            if (tight + line / 2 <= free)
                faults << u"%1: the letter's end stands alone on page 2, %2 pt high, and fits the %3 pt free on page 1 "
                          u"with %4 lines for the signature"_qs.arg(who)
                              .arg(qRound(end))
                              .arg(qRound(free))
                              .arg(std::min(space, least));
        }
    }
    return faults;
}

// The first line whose words differ between our PDF and LibreOffice's, with both, the lines of
// all pages read in a row (where a page breaks is the judge's); `compared` and `differing`
// count the lines and the documents.
QStringList otherLines(const QList<QList<WordLine>> &ours, const QList<QList<WordLine>> &theirs, int &compared, int &differing)
{
    const auto inRow = [](const QList<QList<WordLine>> &pages) {
        QList<std::pair<qsizetype, WordLine>> lines;
        for (qsizetype p = 0; p < pages.size(); ++p)
            for (const WordLine &line : pages.at(p))
                lines.append({p + 1, line});
        return lines;
    };
    const QList<std::pair<qsizetype, WordLine>> a = inRow(ours), b = inRow(theirs);
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        ++compared;
        if (a.at(i).second.words != b.at(i).second.words) {
            ++differing;
            return {u"line %1 (our page %2): ours ends at %3 pt \"%4\", LibreOffice's at %5 pt \"%6\""_qs.arg(i + 1)
                        .arg(a.at(i).first)
                        .arg(a.at(i).second.right, 0, 'f', 1)
                        .arg(a.at(i).second.words.join(u' ').right(70))
                        .arg(b.at(i).second.right, 0, 'f', 1)
                        .arg(b.at(i).second.words.join(u' ').right(70))};
        }
    }
    if (a.size() != b.size()) {
        ++differing;
        return {u"lines: ours %1, LibreOffice's %2"_qs.arg(a.size()).arg(b.size())};
    }
    return {};
}

// How long LibreOffice may take for a batch of PDFs (milliseconds), and documents per batch: a
// batch starts as soon as its documents are saved.
constexpr int kBatchBound = 240000;
constexpr int kBatch = 20;

} // namespace

// The page breaks of the CVs and letters the program makes, as the recipient sees them in our
// PDF and in LibreOffice's reading of our RTF: CVs in each language, order and style with 1 to
// 20 jobs of one- and two-line titles, the English ones with the profile first and last, with
// and without signature; letters with and without closing sentence, with up to five enclosures
// (one of them on two lines), with a typed reason of growing length, with and without
// signature. A run makes for each of its seeds (KD_PAGEBREAKS_SEED, one or several separated by
// commas, else the fixed kSeeds; told) a sample of the product that holds every value of every
// dimension and every language, order and style of CV together; KD_PAGEBREAKS_FULL=1 makes the
// whole product.
class TestPageBreaks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_theirs;
    QTemporaryDir m_profiles;
    QList<Saved> m_documents;
    QHash<QString, QStringList> m_faults;
    QHash<QString, QStringList> m_otherLines; // where LibreOffice breaks a line otherwise

private Q_SLOTS:
    void initTestCase()
    {
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty(), "pdftotext is missing: run scripts/install-deps");
        QList<quint32> seeds = kSeeds;
        if (const QString given = qEnvironmentVariable("KD_PAGEBREAKS_SEED"); !given.isEmpty()) {
            seeds.clear();
            for (const QString &part : given.split(u',')) {
                bool ok = false;
                seeds << part.trimmed().toUInt(&ok);
                QVERIFY2(ok, "KD_PAGEBREAKS_SEED holds seeds separated by commas");
            }
        }
        const bool full = qEnvironmentVariable("KD_PAGEBREAKS_FULL") == u"1";
        QStringList told;
        for (const quint32 seed : std::as_const(seeds))
            told << QString::number(seed);
        qInfo("KD_PAGEBREAKS_SEED=%s%s", qPrintable(told.join(u',')), full ? " (the whole product)" : "");
        QList<CvCase> cvs = full ? allCvCases() : QList<CvCase>();
        QList<LetterCase> letters = full ? allLetterCases() : QList<LetterCase>();
        QSet<QString> names; // a case two seeds draw is made once
        const auto fresh = [&names](const QString &name) {
            const bool made = names.contains(name);
            names.insert(name);
            return !made;
        };
        for (const quint32 seed : std::as_const(seeds)) {
            if (full)
                break;
            QRandomGenerator random(seed);
            // The pupils' documents drawn after the others, which stay those of the seed.
            QList<CvCase> someCvs = cvCases(random);
            QList<LetterCase> someLetters = letterCases(random);
            someLetters += pupilLetterCases(random);
            someCvs += pupilCvCases(random);
            for (const CvCase &c : std::as_const(someCvs))
                if (fresh(c.name()))
                    cvs << c;
            for (const LetterCase &c : std::as_const(someLetters))
                if (fresh(c.name()))
                    letters << c;
        }

        LibreOfficeBatches batches(soffice, u"pdf"_qs, m_theirs.path(), m_profiles.path(), kBatch);
        QStringList made;
        const auto saved = [&](const Saved &d, bool last) {
            m_documents << d;
            made << d.rtf;
            if (!soffice.isEmpty())
                batches.convert(made, last);
        };
        for (const LetterCase &c : letters) {
            Saved d;
            QVERIFY2(makeLetter(c, m_dir.path(), d), qPrintable(c.name()));
            saved(d, false);
        }
        for (const CvCase &c : cvs) {
            Saved d;
            QVERIFY2(makeCv(c, m_dir.path(), d), qPrintable(c.name()));
            saved(d, &c == &cvs.constLast());
        }
        for (const Saved &d : std::as_const(m_documents)) {
            const Reading reading = readingOf(d);
            QStringList &faults = m_faults[d.name];
            if (reading.blocks.isEmpty()) {
                faults << u"our RTF does not read"_qs;
                continue;
            }
            faults << breakFaults(reading, pageTexts(d.pdf), pageLines(d.pdf), u"ours"_qs);
            // What an applicant-tracking system reads of the PDF: every line once, none of the
            // pages before and after a page under its clip.
            QString runs;
            for (const QList<TextRun> &page : textRuns(d.pdf))
                for (const TextRun &run : page)
                    runs += withoutSpace(run.text);
            QString text;
            for (const Block &b : reading.blocks)
                text += b.words;
            if (runs != text)
                faults << u"pdftohtml reads %1 characters of text, the document has %2"_qs.arg(runs.size()).arg(text.size());
            if (const QString order = orderFault(d, reading.blocks); !order.isEmpty())
                faults << order;
        }
        if (soffice.isEmpty()) {
            qWarning("LibreOffice (soffice) is not installed: the page breaks are checked in our layout only");
            return;
        }
        for (LibreOfficeBatches::Batch &batch : batches.batches())
            QVERIFY2(batch.run.finish(kBatchBound), "LibreOffice's PDFs");
        int compared = 0, differing = 0;
        for (const Saved &d : std::as_const(m_documents)) {
            const QStringList ours = pageTexts(d.pdf);
            const QString theirPdf = m_theirs.filePath(d.name + u".pdf");
            const QStringList theirs = pageTexts(theirPdf);
            QStringList &faults = m_faults[d.name];
            faults << breakFaults(readingOf(d), theirs, pageLines(theirPdf), u"LibreOffice's"_qs);
            if (ours.size() != theirs.size())
                faults << u"pages: ours %1, LibreOffice's %2"_qs.arg(ours.size()).arg(theirs.size());
            m_otherLines.insert(d.name, otherLines(wordLines(d.pdf), wordLines(theirPdf), compared, differing));
        }
        qInfo("%d lines compared with LibreOffice's, %d documents break a line otherwise", compared, differing);
    }

    void pageBreaks_data()
    {
        QTest::addColumn<QString>("name");
        for (const Saved &d : std::as_const(m_documents))
            QTest::newRow(qPrintable(d.name)) << d.name;
    }

    void pageBreaks()
    {
        QFETCH(QString, name);
        const QStringList faults = m_faults.value(name, {u"not made"_qs});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Every line of our PDF holds the words LibreOffice sets on it from the same RTF.
    void sameLines_data() { pageBreaks_data(); }
    void sameLines()
    {
        if (QStandardPaths::findExecutable(u"soffice"_qs).isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QFETCH(QString, name);
        const QStringList other = m_otherLines.value(name, {u"not compared"_qs});
        QVERIFY2(other.isEmpty(), qPrintable(other.join(u'\n')));
    }
};

QTEST_MAIN(TestPageBreaks)
#include "tst_pagebreaks.moc"
