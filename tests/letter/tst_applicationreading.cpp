#include "cv/DruckenLeben.h"
#include "cv/ThirdPageWriter.h"
#include "letter/LetterWizardFields.h"
#include "profile/DruckenDritteSeite.h"
#include "record/AtomicFile.h"

#include "FixedWidthMeasurer.h"
#include "GermanWords.h"
#include "LetterFixture.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

namespace {

const QString kBlue = QStringLiteral("\\red149\\green195\\blue223 ;");

// A nurse's application typed from an empty start: her CV's school, training, jobs at a hospital
// and a public health office, an internship and a course, and a job change for advancement.
Bewerbungsdaten nurse()
{
    Bewerbungsdaten r;
    r.Vorname = u"Anna"_qs;
    r.NName = u"Becker"_qs;
    r.Strasse = u"Am Sparrenberg 8"_qs;
    r.Postleitzahl = u"33602"_qs;
    r.Wohnort = u"Bielefeld"_qs;
    r.TelefonNr = u"0521 998877"_qs;
    r.EmailAdresse = u"anna.becker@example.org"_qs;
    r.Flagschule1 = 1;
    r.Schule1 = u"Realschule Brackwede"_qs;
    r.OrtSchule1 = u"Bielefeld"_qs;
    r.Svon1 = u"2010"_qs;
    r.Sbis1 = u"2016"_qs;
    r.Abschluss1 = u"j"_qs;
    r.Bezeichnung1 = u"Fachoberschulreife"_qs;
    r.Flagausbildung1 = 1;
    r.AusbildungBezeichnung1 = u"Gesundheits- und Krankenpflegerin"_qs;
    r.Ausbildungsstelle1 = u"Evangelisches Krankenhaus Bethel"_qs;
    r.Ausbildungsort1 = u"Bielefeld"_qs;
    r.Avon1 = u"09/2016"_qs;
    r.Abis1 = u"08/2019"_qs;
    r.AusbildungAbschluss1 = u"j"_qs;
    r.FlagStelle1 = 1;
    r.Stelle1 = u"Evangelisches Krankenhaus Am Teutoburger Wald"_qs;
    r.Arbeitsort1 = u"Bielefeld"_qs;
    r.Taetigkeit1 = u"Pflegefachkraft"_qs;
    r.Bvon1 = u"09/2019"_qs;
    r.Bbis1 = u"12/2022"_qs;
    r.Schwerpunkt1Stelle1 = u"Grund- und Behandlungspflege"_qs;
    r.Schwerpunkt2Stelle1 = u"Wundversorgung"_qs;
    r.FlagStelle2 = 1;
    r.Stelle2 = u"Kreis Gütersloh, Gesundheitsamt"_qs;
    r.Arbeitsort2 = u"Gütersloh"_qs;
    r.Taetigkeit2 = u"Pflegefachkraft im Infektionsschutz"_qs;
    r.Bvon2 = u"01/2023"_qs;
    r.Bbis2 = u"heute"_qs;
    r.Schwerpunkt1Stelle2 = u"Beratung von Einrichtungen zur Hygiene"_qs;
    r.FlagBerufsPraktikum1 = 1;
    r.BerufsPraktikumBezeichnung1 = u"Pflegepraktikum"_qs;
    r.BerufsPraktikumStelle1 = u"Klinikum Bielefeld Mitte"_qs;
    r.BerufsPraktikumOrt1 = u"Bielefeld"_qs;
    r.BerufsPraktikumVon1 = u"03/2016"_qs;
    r.BerufsPraktikumBis1 = u"03/2016"_qs;
    r.FlagWeiterbildung1 = 1;
    r.Weiterbildung1 = u"Hygienebeauftragte in der Pflege"_qs;
    r.Weiterbildungvon1 = u"2021"_qs;
    r.Weiterbildungbis1 = u"2021"_qs;
    r.Hobby1 = u"Laufen"_qs;
    r.Sprache1 = u"Englisch"_qs;
    r.WerdegangSprache1 = u"g"_qs;
    r.StellenwechselFlag = optionValue(true);
    r.AufstiegFlag = optionValue(true);
    return r;
}

// The letter's answers: an advert at the employment agency, her jobs rated, her tasks and region.
void answerLetter(Bewerbungsdaten &r)
{
    const QStringList answers = {
        u"Firmenname=Städtisches Klinikum Gütersloh"_qs, u"Firmenstrasse=Reckenberger Straße 19"_qs,
        u"Firmenort=33332 Gütersloh"_qs, u"Ansprech=j"_qs, u"Geschlecht=Frau"_qs, u"Anrede=Krüger"_qs,
        u"StellenAngebot=j"_qs, u"StellenAngebotZ=j"_qs, u"Zeitung=Agentur für Arbeit"_qs, u"Artikel=der"_qs,
        u"Anzeigendatum=3.12.2026"_qs, u"Beruf=Pflegefachkraft (m/w/d) Intensivstation"_qs, u"Eignung=j"_qs,
        u"FirmaFachwissen1=Intensiverfahrung"_qs, u"WerdegangAusbildung1=j"_qs, u"WerdegangTaetigkeit1=j"_qs,
        u"WerdegangTaetigkeit2=j"_qs, u"FlagWerdegangTaetigkeit=1"_qs, u"Gebiet=Infektionsschutz"_qs,
        u"Aufgabe=Begehung von Pflegeheimen und Beratung der Hygienebeauftragten"_qs, u"Bereich=Kreis Gütersloh"_qs,
        u"JetzigeStelle=j"_qs, u"Frist=3 Monate zum Quartalsende"_qs, u"Gehaltsvorstellung=j"_qs,
        u"Gehalt=3.900 EUR brutto mtl."_qs, u"Führerschein=j"_qs, u"Führerscheinklasse=B"_qs,
    };
    for (const QString &answer : answers) {
        if (!LetterWizardFields::set(r, answer.section(u'=', 0, 0), answer.section(u'=', 1)))
            qFatal("unknown answer %s", qPrintable(answer));
    }
    r.Weiterbildung1 = u"Hygienebeauftragte in der Pflege"_qs;
    r.WerdegangWeiterbildung1 = u"j"_qs;
    r.SonstigeKenntnis1 = u"die digitale Pflegedokumentation"_qs;
    r.FlagSonstigekenntnisse1 = 1;
}

class EmbeddedThirdPage : public ThirdPageWriter
{
public:
    explicit EmbeddedThirdPage(DruckenDritteSeite &generator) : m_generator(generator) {}
    void klassisch(RtfOutput &out, const QString &, const QString &) override
    {
        m_generator.klassisch(ThirdPageMode::EmbeddedInCv, QString(), QString(), &out);
    }
    bool hasContent() override { return true; }

private:
    DruckenDritteSeite &m_generator;
};

struct Application
{
    explicit Application(bool english)
        : r(nurse())
    {
        thirdState.AusgabeSprache = english ? u"EN"_qs : QString();
        cvState.AusgabeSprache = english ? u"EN"_qs : QString();
        cvState.AusgabeLebenslaufButton = true;
        // The program's start sets today's date, as the letter's fixture does.
        cvState.DatumText = u"14. Dezember 2026"_qs;
    }
    QString cv()
    {
        DruckenDritteSeite third(r, thirdState, measurer);
        EmbeddedThirdPage writer(third);
        DruckenLeben generator(r, cvState, measurer);
        generator.setThirdPageWriter(&writer);
        const QString path = dir.filePath(u"LebenslaufTMP.rtf"_qs);
        generator.beginFinalOutput(path, DruckenLeben::finalHeader(kBlue, kBlue));
        if (!generator.KlassischMit(u"0"_qs, u"0"_qs))
            return {};
        return PreviewStandIn::toPlainText(AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray()));
    }
    QString thirdPage(bool english)
    {
        DruckenDritteSeite third(r, thirdState, measurer);
        const QString path = dir.filePath(u"DritteSeiteTMP.rtf"_qs);
        third.beginFinalOutput(path, DruckenDritteSeite::finalHeader(kBlue, kBlue));
        if (!third.klassisch(english ? ThirdPageMode::FinalEnglish : ThirdPageMode::FinalGerman, QString(), QString()))
            return {};
        return PreviewStandIn::toPlainText(AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray()));
    }

    QTemporaryDir dir;
    Bewerbungsdaten r;
    CvGeneratorState cvState;
    ThirdPageGeneratorState thirdState;
    FixedWidthMeasurer measurer;
};

QString letter(bool english)
{
    letterfixtures::Window l;
    l.translator.web->setAddress(QString());
    Bewerbungsdaten r = nurse();
    answerLetter(r);
    l.state.record = r;
    l.state.app.outputLanguage.AusgabeSprache = english ? u"EN"_qs : QString();
    if (!l.window.OK().has_value())
        return {};
    return PreviewStandIn::toPlainText(l.finalBytes());
}

// KD_LETTERS_OUT: the whole application as its recipient reads it, for a reader.
void keep(const QString &name, const QString &text)
{
    const QString folder = qEnvironmentVariable("KD_LETTERS_OUT");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QFile file(folder + u"/"_qs + name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

// Rows of the personal data whose value was left empty ("Geburtstag:" and nothing after it).
QStringList emptyRows(const QString &cv)
{
    static const QRegularExpression row(u"^[^\\t\\n]+: *\\t *$"_qs, QRegularExpression::MultilineOption);
    QStringList rows;
    for (auto it = row.globalMatch(cv); it.hasNext();)
        rows << it.next().captured();
    return rows;
}

// A rule of the third page frames a section: a text stands between any two of them, and no
// line holds two rules.
QString idleRule(const QString &page)
{
    static const QRegularExpression rule(u"^_{10,}\\s*$"_qs);
    static const QRegularExpression twoRules(u"_{10,}\\s+_{10,}"_qs);
    bool ruleAbove = false;
    const QStringList lines = page.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (twoRules.match(line).hasMatch())
            return u"two rules in one line "_qs + QString::number(i + 1);
        if (line.trimmed().isEmpty())
            continue;
        const bool isRule = rule.match(line).hasMatch();
        if (isRule && ruleAbove)
            return u"a rule with nothing above it in line "_qs + QString::number(i + 1);
        ruleAbove = isRule;
    }
    return {};
}

// The recipient's address under the contact line: street, then postcode and town.
bool recipientAddress(const QString &letter, const QString &contact)
{
    const QStringList lines = letter.split(u'\n');
    const qsizetype at = lines.indexOf(contact);
    return at >= 0 && at + 2 < lines.size() && lines.at(at + 1).trimmed() == u"Reckenberger Straße 19"
           && lines.at(at + 2).trimmed().compare(u"33332 Gütersloh"_qs, Qt::CaseInsensitive) == 0;
}

} // namespace

// One whole application typed from an empty start, in German and in English: CV, letter and third
// page read as its recipient reads them.
class TestApplicationReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void germanApplication()
    {
        Application a(false);
        const QString typeset = a.cv();
        const QString page = a.thirdPage(false);
        const QString text = letter(false);
        keep(u"application-cv-de.txt"_qs, typeset);
        // The CV's entries as one line each, however the page wraps them.
        static const QRegularExpression wrapped(u"\\s*\\n\\t"_qs);
        const QString cv = QString(typeset).replace(wrapped, u" "_qs).simplified();
        keep(u"application-thirdpage-de.txt"_qs, page);
        keep(u"application-letter-de.txt"_qs, text);
        QVERIFY2(cv.contains(u"im Evangelischen Krankenhaus Bethel"_qs), qPrintable(cv));
        QVERIFY2(text.contains(u"bei der Agentur für Arbeit"_qs), qPrintable(text));
        QVERIFY2(text.contains(u"beim Kreis Gütersloh, Gesundheitsamt"_qs), qPrintable(text));
        QVERIFY2(text.contains(u"Kenntnisse in der digitalen Pflegedokumentation"_qs), qPrintable(text));
        QVERIFY2(!text.contains(u"Schulbildung"_qs), qPrintable(text));
        QVERIFY2(page.contains(u"Aufstieg"_qs), qPrintable(page));
        // A hospital is no "Firma"; a perspective is seen "in" the work, offered "to" her, and a
        // chance "offered" once.
        for (const QString &wrong : {u"Ihrer Firma"_qs, u"sehe für eine Mitarbeit"_qs, u"bei der bisherigen Tätigkeit"_qs,
                                     u"gebotene Chance"_qs})
            QVERIFY2(!page.contains(wrong), qPrintable(wrong + u" in: "_qs + page));
        // An apprenticeship leads "zur Gesundheits- und Krankenpflegerin", as to any title declined.
        QVERIFY2(!text.contains(u"Ausbildung als"_qs), qPrintable(text));

        // The CV shows only the rows she filled in and ends with its place and date.
        QVERIFY2(emptyRows(typeset).isEmpty(), qPrintable(emptyRows(typeset).join(u" | ")));
        QVERIFY2(typeset.contains(u"Vor- und Nachname: \tAnna Becker"_qs), qPrintable(typeset));
        QVERIFY2(typeset.contains(u"Telefon: \t0521 998877"_qs), qPrintable(typeset));
        QVERIFY2(typeset.trimmed().endsWith(u"Bielefeld, 14. Dezember 2026"_qs), qPrintable(typeset));
        QVERIFY2(idleRule(page).isEmpty(), qPrintable(idleRule(page) + u"\n"_qs + page));
        QVERIFY2(recipientAddress(text, u"Frau Krüger"_qs), qPrintable(text));
    }

    // The program's own sentences of the English CV, third page and letter are English; the
    // applicant's own values stand as typed.
    void englishApplication()
    {
        Application a(true);
        const QString cv = a.cv();
        const QString page = a.thirdPage(true);
        const QString text = letter(true);
        keep(u"application-cv-en.txt"_qs, cv);
        keep(u"application-thirdpage-en.txt"_qs, page);
        keep(u"application-letter-en.txt"_qs, text);
        for (const QString &document : {cv, page}) {
            const qsizetype objective = document.indexOf(u"Job objective:"_qs);
            QVERIFY2(objective >= 0, qPrintable(document));
            const QString paragraph = document.mid(objective, document.indexOf(u"\n\n"_qs, objective + 20) - objective);
            static const QRegularExpression word(u"\\p{L}+"_qs);
            for (auto it = word.globalMatch(paragraph); it.hasNext();) {
                const QString w = it.next().captured();
                QVERIFY2(!isGermanWordOfTheProgram(w), qPrintable(u"German \""_qs + w + u"\" in: "_qs + paragraph));
            }
        }
        QVERIFY2(!text.isEmpty(), "no English letter");

        QVERIFY2(emptyRows(cv).isEmpty(), qPrintable(emptyRows(cv).join(u" | ")));
        QVERIFY2(cv.contains(u"Name: \tAnna Becker"_qs), qPrintable(cv));
        for (const QString &document : {cv, page})
            QVERIFY2(idleRule(document).isEmpty(), qPrintable(idleRule(document) + u"\n"_qs + document));
        QVERIFY2(recipientAddress(text, u"Ms. Krüger"_qs), qPrintable(text));
        // The reasons for the change read as one writer's: the career step she looks for, and
        // no word of its opening sentence said twice ("offered … has not offered", "present … present").
        const qsizetype objective = page.indexOf(u"Job objective:"_qs);
        const QString reasons = page.mid(objective);
        QVERIFY2(reasons.contains(u"career step"_qs), qPrintable(reasons));
        for (const QString &stem : {u"offer"_qs, u"present"_qs})
            QVERIFY2(reasons.count(stem) <= 1, qPrintable(stem + u" twice in: "_qs + reasons));
        // No sentence breaks off ("take this opportunity" wants what for), an offer still to be
        // taken up is conditional, and the letter's employer need have no customers.
        static const QRegularExpression brokenOff(u"\\btake this opportunity(?! to)"_qs);
        static const QRegularExpression willBeGlad(u"\\bI will be glad to prove\\b"_qs);
        for (const QString &document : {cv, page, text}) {
            QVERIFY2(!document.contains(brokenOff), qPrintable(document));
            QVERIFY2(!document.contains(willBeGlad), qPrintable(document));
        }
        QVERIFY2(!text.contains(u"your customers"_qs), qPrintable(text));
    }
};

QTEST_MAIN(TestApplicationReading)
#include "tst_applicationreading.moc"
