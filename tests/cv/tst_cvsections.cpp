/*
 * Runs the builders of the CV sections on prepared records and checks what they write. A record
 * and its settings go through run(), which fills the generator state, makes an English copy of the
 * record where asked, and calls one builder twice: a dry pass for the translations, then the pass
 * whose bytes and stop result count. The tests look at those bytes in three ways: byte for byte
 * against expected files, as plain text the way a reader sees it, or as decoded RTF in which
 * single pieces are searched. Qt Test calls each function ending in _data before its namesake and
 * then runs the test once for each row, so column names and types must agree with the QFETCH
 * lines.
 */
#include "cv/CvEnglishDates.h"
#include "cv/CvRun.h"
#include "cv/EducationSections.h"
#include "cv/LastSections.h"
#include "richtext/RtfOutput.h"
#include "cv/WorkExperienceSection.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/RtfCharacters.h"
#include "record/DateForms.h"

#include "CvFixtures.h"
#include "FakeTranslator.h"
#include "FixedWidthMeasurer.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"
#include "../letter/TypedValues.h"

#include <QRegularExpression>
#include <QTest>

using namespace kd;
using namespace cvfixtures;

namespace {

// DateForms gets this as the current day, so the English records come out the same on whatever day
// the tests run.
const QDate kToday(2026, 12, 14);


// One setting of the generator. The tests fill it by position, for instance Case{record, language,
// order, compact, preview}, so a new field belongs at the end: one put in between would shift the
// values behind it.
struct Case
{
    Bewerbungsdaten record;
    QString language; // DE, EN, US
    // Goes into LebenslaufChronologischFlag: 0 is oldest first, 1 newest first, 2 the order that
    // the European and the English rows use.
    int order = 0;
    bool compact = false;
    // Besides setting VorschauFlag, this makes run() switch shading on in the CvRun whatever style
    // says.
    bool preview = false;
    // Exactly one of the three layout flags is set from this. A word other than these three would
    // leave all of them off.
    QString style = u"shading"_qs; // shading, lines, plain
    bool pupil = false;
};

// What one run leaves behind: the RTF as written, and the builder's return value, which is true
// when it stopped at an anchor. The expected files need the raw bytes; searches for umlauts need
// text(), which decodes them afresh at each call.
struct Built
{
    QByteArray bytes;
    bool stopped = false;
    QString text() const { return RtfCharacters::decode(bytes); }
};

// Runs one builder as the generator does: a preview's first pass when an anchor is given.
Built run(const Case &c, bool (*builder)(CvRun &), WizardPage page = WizardPage::None, int slot = 1, int step = -1,
          const QString &anchor = QString())
{
    // Translator, cache and sources are new for each run, so no case sees texts translated for an
    // earlier one. They stand before the BlockTranslation that is built on them and are therefore
    // destroyed after it.
    FakeTranslator translator;
    std::array<QString, 99> cache;
    std::array<QString, 99> sources;
    BlockTranslation translation(cache, sources, translator.web.get(), nullptr, u"Lebenslauf"_qs);

    CvGeneratorState s;
    s.VorschauFlag = c.preview ? 1 : 0;
    // The wizard counts as open as soon as a page is given. With the default WizardPage::None it
    // is closed, and page, slot and step are just their neutral defaults.
    s.LebenAssiOffenFlag = page == WizardPage::None ? 0 : 1;
    s.SichtbareSeite = page;
    // A single slot number serves jobs, further training and training alike, because a run shows
    // one wizard page at most.
    s.AktuelleStelleNr = s.AktuelleWeiterbildungNr = s.AktuelleAusbildungNr = slot;
    s.AssistentStatusLeben = step;
    // This flag and AmerikanischFlag are switched on with -1, while VorschauFlag,
    // LebenAssiOffenFlag and SchuelerversionFlag take 1. Keep the difference when adding a
    // setting.
    s.KurztextFlag = c.compact ? -1 : 0;
    s.SchuelerversionFlag = c.pupil ? 1 : 0;
    // Both EN and US give the output language "EN"; American English differs only in
    // AmerikanischFlag and in the second argument of englishCopy below.
    s.AusgabeSprache = c.language == u"DE" ? QString() : u"EN"_qs;
    s.AmerikanischFlag = c.language == u"US" ? -1 : 0;
    s.LebenslaufMitSchattierungFlag = c.style == u"shading";
    s.LebenslaufMitLinienFlag = c.style == u"lines";
    s.LebenslaufOhneLinienFlag = c.style == u"plain";

    Bewerbungsdaten r = c.record;
    // Set on the copy, since the case is const, and before englishCopy, so that the English record
    // is made from one that already has its order.
    r.LebenslaufChronologischFlag = qint16(c.order);
    // The builders get the English dates through the record itself: for EN and US the whole record
    // is replaced by its English copy, for DE it stays as typed.
    if (c.language != u"DE")
        r = CvEnglishDates::englishCopy(r, c.language == u"US", DateForms([] { return kToday; }));
    FixedWidthMeasurer measurer;
    // Each call makes a new CvRun, so fields set during the dry pass do not reach the real one.
    // Record, state, measurer and translation are shared by both passes; this is how the second
    // pass finds the texts fetched for the first.
    const auto pass = [&](RtfOutput &out) {
        CvRun cvRun(r, s, out, measurer);
        // This code turns up again in the highlighting rows, where a job title is expected as "\b
        // Tätigkeit 1" in the RTF. Changing it here means changing those pieces too.
        cvRun.FettschriftCode = u"\\b "_qs;
        cvRun.LebenslaufMitSchattierungFlag = c.preview ? 1 : s.LebenslaufMitSchattierungFlag;
        cvRun.translation = &translation;
        cvRun.TXTPoint = anchor;
        // An empty anchor means a complete run with pass 0. With one, such as L51005, the run is
        // pass 1 and the builder may return early with true.
        cvRun.VorschauDurchgang = anchor.isEmpty() ? 0 : 1;
        return builder(cvRun);
    };
    // The translations come before the run, as the output window fetches them.
    RtfOutput dry;
    // The dry pass matters only for the texts it asks for; its output and its stop result are
    // dropped. It uses the same lambda as the real pass so that both ask for the same texts.
    translator.prefetch([&] { pass(dry); });
    RtfOutput out;
    const bool stopped = pass(out);
    return {out.bytes(), stopped};
}

// For tests that need the complete section: no wizard page and no anchor are passed on, so a
// builder that reports a stop here has broken its contract, and its bytes would be cut short.
QByteArray build(const Case &c, bool (*builder)(CvRun &))
{
    const Built built = run(c, builder);
    Q_ASSERT(!built.stopped);
    return built.bytes;
}

// The QVERIFY macros return from this helper only, not from the test that called it. Callers
// therefore make it their last statement, so that nothing runs on after a failure.
void compareGolden(const QByteArray &actual, const QString &golden)
{
    const QString path = test::dataPath(u"cv/"_qs + golden);
    // In an update run the file is written first and then read back below, so the comparison sees
    // the output next to itself and passes once writing and reading work.
    if (qEnvironmentVariableIntValue("KD_UPDATE_GOLDEN") == 1)
        QVERIFY(AtomicFile::write(path, actual));
    // An expected file that cannot be read counts as empty. A new row without its file thus fails
    // with a difference at the start of the output instead of being skipped.
    const QString diff = test::firstDifference(AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray()), actual);
    QVERIFY2(diff.isEmpty(), qPrintable(golden + u": " + diff));
}

// A section as its reader sees it, without its rule: each entry on one line, however the page
// wraps it.
QString readerText(const QByteArray &rtf)
{
    // A line break followed by a tab is how an entry goes on in its right-hand column. "Koch
    // \n\tbei der" becomes "Koch bei der", blanks before the break included, so expected sentences
    // need not know where a line was wrapped.
    static const QRegularExpression wrapped(u"\\s*\\n\\t"_qs);
    // Only runs of at least 22 underscores count as the drawn rule; shorter ones stay in the text.
    static const QRegularExpression rule(u"_{22,}"_qs);
    // simplified() comes last and folds the remaining breaks and the gaps left by the removed rule
    // into single blanks. The result is one line for the whole section, heading first, which the
    // startsWith and endsWith checks further down rely on.
    return PreviewStandIn::toPlainText(rtf).replace(wrapped, u" "_qs).remove(rule).simplified();
}

// The places where a CV entry took place, each in its section.
enum class EntryPlace { Job, Apprenticeship, Internship, PupilsInternship };

// Universities as applicants type them, with what a careful writer puts after "Studium …".
const QList<typedvalues::Value> &universities()
{
    // The pairs cover the ways a name can behave after its preposition: an adjective that is
    // declined (Freie, an der Freien), a neuter noun that takes "am" (Institut), and names that
    // stay as they are (RWTH Aachen). English sentences use the first form only.
    static const QList<typedvalues::Value> list = {
        {u"Universität Bielefeld"_qs, u"an der Universität Bielefeld"_qs},
        {u"Freie Universität Berlin"_qs, u"an der Freien Universität Berlin"_qs},
        {u"Karlsruher Institut für Technologie"_qs, u"am Karlsruher Institut für Technologie"_qs},
        {u"RWTH Aachen"_qs, u"an der RWTH Aachen"_qs},
        {u"Technische Hochschule Köln"_qs, u"an der Technischen Hochschule Köln"_qs},
        {u"Duale Hochschule Baden-Württemberg"_qs, u"an der Dualen Hochschule Baden-Württemberg"_qs},
        {u"FernUniversität in Hagen"_qs, u"an der FernUniversität in Hagen"_qs},
        {u"Hochschule für Technik und Wirtschaft Berlin"_qs, u"an der Hochschule für Technik und Wirtschaft Berlin"_qs},
        {u"IU Internationale Hochschule"_qs, u"an der IU Internationalen Hochschule"_qs},
        {u"Ruhr-Universität Bochum"_qs, u"an der Ruhr-Universität Bochum"_qs},
        {u"Berufsakademie Sachsen"_qs, u"an der Berufsakademie Sachsen"_qs},
        {u"Universität zu Köln"_qs, u"an der Universität zu Köln"_qs},
        {u"TU Dortmund"_qs, u"an der TU Dortmund"_qs},
        {u"Akademie der Bildenden Künste München"_qs, u"an der Akademie der Bildenden Künste München"_qs},
        {u"Deutsche Sporthochschule Köln"_qs, u"an der Deutschen Sporthochschule Köln"_qs},
        {u"Katholische Hochschule NRW"_qs, u"an der Katholischen Hochschule NRW"_qs},
        {u"Hasso-Plattner-Institut"_qs, u"am Hasso-Plattner-Institut"_qs},
        {u"Frankfurt School of Finance & Management"_qs, u"an der Frankfurt School of Finance & Management"_qs},
        {u"Fachhochschule Südwestfalen"_qs, u"an der Fachhochschule Südwestfalen"_qs},
    };
    return list;
}

} // namespace

// Lets both types travel through test columns and QFETCH. The macro specialises a template at
// global scope, so it has to stay outside the unnamed namespace and behind the definition of the
// types.
Q_DECLARE_METATYPE(Bewerbungsdaten)
Q_DECLARE_METATYPE(EntryPlace)

class TestCvSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each expected file was read line by line against the section rules once.
    // KD_UPDATE_GOLDEN=1 rewrites them from the output (check them again before committing).
    void workExperience_data()
    {
        // The values of a row are streamed in the order of these columns. A new column needs its
        // value at the same position in every row.
        QTest::addColumn<Bewerbungsdaten>("record");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("golden");

        const Bewerbungsdaten jobs = twentyJobs();
        const Bewerbungsdaten gaps = gapJobs();
        QTest::newRow("20 jobs, chronological") << jobs << u"DE"_qs << 0 << false << false << u"jobs20_chrono.txt"_qs;
        QTest::newRow("20 jobs, chronological, compact") << jobs << u"DE"_qs << 0 << true << false << u"jobs20_chrono_kurz.txt"_qs;
        QTest::newRow("20 jobs, newest first") << jobs << u"DE"_qs << 1 << false << false << u"jobs20_umgekehrt.txt"_qs;
        QTest::newRow("20 jobs, newest first, compact") << jobs << u"DE"_qs << 1 << true << false << u"jobs20_umgekehrt_kurz.txt"_qs;
        // For these German jobs the European order must read exactly like newest first, so two
        // rows share one expected file. In an update run the later row overwrites the file of the
        // earlier one; a difference between them shows only in the next ordinary run.
        QTest::newRow("20 jobs, European") << jobs << u"DE"_qs << 2 << false << false << u"jobs20_umgekehrt.txt"_qs;
        QTest::newRow("20 jobs, English") << jobs << u"EN"_qs << 2 << false << false << u"jobs20_en.txt"_qs;
        QTest::newRow("20 jobs, American English") << jobs << u"US"_qs << 2 << false << false << u"jobs20_us.txt"_qs;
        QTest::newRow("gaps, chronological") << gaps << u"DE"_qs << 0 << false << false << u"gaps_chrono.txt"_qs;
        QTest::newRow("gaps, newest first") << gaps << u"DE"_qs << 1 << false << false << u"gaps_umgekehrt.txt"_qs;
        QTest::newRow("gaps, newest first, preview") << gaps << u"DE"_qs << 1 << false << true << u"gaps_umgekehrt_vorschau.txt"_qs;
        QTest::newRow("gaps, newest first, compact") << gaps << u"DE"_qs << 1 << true << false << u"gaps_umgekehrt_kurz.txt"_qs;
        QTest::newRow("gaps, English") << gaps << u"EN"_qs << 2 << false << false << u"gaps_en.txt"_qs;
    }

    void workExperience()
    {
        QFETCH(Bewerbungsdaten, record);
        QFETCH(QString, language);
        QFETCH(int, order);
        QFETCH(bool, compact);
        QFETCH(bool, preview);
        QFETCH(QString, golden);
        // style and pupil keep their defaults, so the work experience is checked with shading and
        // in the normal version.
        Case c{record, language, order, compact, preview};
        compareGolden(build(c, &writeWorkExperienceSection), golden);
    }

    void lastSections_data()
    {
        QTest::addColumn<Bewerbungsdaten>("record");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<QString>("golden");

        Bewerbungsdaten nine;
        fillFurtherTraining(nine, {9});
        Bewerbungsdaten hobby3;
        // Hobbies 1 and 2 stay empty. A builder that gave up at the first empty field would lose
        // this one.
        hobby3.Hobby3 = u"Schach"_qs;
        const Bewerbungsdaten all = allLast();
        // A record with nothing in it has expected files too: what the builder writes without any
        // entry is fixed just like the full sections, for both the normal and the pupil's version.
        QTest::newRow("nothing filled") << Bewerbungsdaten() << u"DE"_qs << 0 << false << u"shading"_qs << false << u"last_leer.txt"_qs;
        QTest::newRow("nothing filled, pupil") << Bewerbungsdaten() << u"DE"_qs << 0 << false << u"shading"_qs << true << u"last_leer_schueler.txt"_qs;
        QTest::newRow("only 9, shading") << nine << u"DE"_qs << 1 << false << u"shading"_qs << false << u"last_nur9_schattierung.txt"_qs;
        QTest::newRow("only 9, lines") << nine << u"DE"_qs << 1 << false << u"lines"_qs << false << u"last_nur9_linien.txt"_qs;
        QTest::newRow("all, chronological") << all << u"DE"_qs << 0 << false << u"shading"_qs << false << u"last_alle_chrono.txt"_qs;
        QTest::newRow("all, reverse, compact, plain") << all << u"DE"_qs << 1 << true << u"plain"_qs << false << u"last_alle_umgekehrt_kurz.txt"_qs;
        QTest::newRow("all, English") << all << u"EN"_qs << 2 << false << u"lines"_qs << false << u"last_alle_en.txt"_qs;
        QTest::newRow("all, American English") << all << u"US"_qs << 2 << false << u"shading"_qs << false << u"last_alle_us.txt"_qs;
        QTest::newRow("all, pupil") << all << u"DE"_qs << 0 << false << u"shading"_qs << true << u"last_alle_schueler.txt"_qs;
        QTest::newRow("only hobby 3") << hobby3 << u"DE"_qs << 0 << false << u"shading"_qs << false << u"last_hobby3.txt"_qs;
    }

    void lastSections()
    {
        QFETCH(Bewerbungsdaten, record);
        QFETCH(QString, language);
        QFETCH(int, order);
        QFETCH(bool, compact);
        QFETCH(QString, style);
        QFETCH(bool, pupil);
        QFETCH(QString, golden);
        // The preview value is spelled out as false only because style and pupil stand behind it
        // in Case.
        Case c{record, language, order, compact, false, style, pupil};
        compareGolden(build(c, &writeLastSections), golden);
    }

    // The organisation line of the service, each rule overriding the one before; all variants
    // in one expected file, German and English.
    void serviceOverrides()
    {
        // The answers come as applicants type them, so "j" and "J" both occur and an unanswered
        // question is an empty string. The flag is text as well, because it shares the
        // declaration; toInt() below turns "1" or "0" into the number.
        struct Variant
        {
            const char *name;
            QString Wehrdienst, Ersatz, Bundeswehr, FlagWehrdienst;
        };
        const QList<Variant> variants = {
            {"Wehrdienst, Bundeswehr", u"j"_qs, u"n"_qs, u"j"_qs, u"1"_qs},
            {"Wehrdienst, andere Organisation", u"J"_qs, u"n"_qs, u"N"_qs, u"1"_qs},
            {"Wehrdienst, Bundeswehr leer", u"j"_qs, QString(), QString(), u"1"_qs},
            {"Ersatzdienst", u"n"_qs, u"j"_qs, QString(), u"1"_qs},
            {"Ersatzdienst ohne Wehrdienst-Antwort", QString(), u"J"_qs, QString(), u"1"_qs},
            {"Wehrdienst, Schritt nicht beantwortet", u"j"_qs, QString(), u"j"_qs, u"0"_qs},
        };
        QByteArray all;
        // Six variants in two languages give twelve blocks in one file. Their order is part of the
        // expected bytes, so a variant added in the middle moves all blocks behind it.
        for (const QString &language : {u"DE"_qs, u"EN"_qs}) {
            for (const Variant &v : variants) {
                Bewerbungsdaten r;
                r.Wehrdienst = v.Wehrdienst;
                r.Ersatz = v.Ersatz;
                r.Bundeswehr = v.Bundeswehr;
                r.FlagWehrdienst = qint16(v.FlagWehrdienst.toInt());
                // Both organisations are filled in each variant. The output then shows which of
                // them the answers selected; with only one filled, a wrong choice could look
                // right.
                r.WehrOrganisation = u"Marine-Reserve"_qs;
                r.Ersatzdienst = u"Rotes Kreuz"_qs;
                r.DienstVon = u"1998"_qs;
                r.DienstBis = u"1999"_qs;
                // A title line before each block, such as "# DE, Ersatzdienst", tells which
                // variant a reported difference belongs to. It is not part of the RTF.
                all += "# " + language.toLatin1() + ", " + v.name + "\r\n";
                all += build(Case{r, language}, &writeLastSections);
            }
        }
        compareGolden(all, u"last_dienst.txt"_qs);
    }

    // Every employer an applicant types stands in the entry's sentence as a careful writer puts
    // it there: declined after its preposition in German ("im Evangelischen Krankenhaus
    // Bethel", "bei der Firma Sonnenschein"), "at" and the name in English; an apprenticeship's
    // completion names its qualification once; an internship is headed as one; a period of one
    // month or year is that date alone.
    void employersStandInTheirFrames_data()
    {
        QTest::addColumn<EntryPlace>("place");
        QTest::addColumn<QString>("language");
        for (const QString &language : {u"DE"_qs, u"EN"_qs}) {
            // Four places in two languages make eight rows. The employers are not rows of their
            // own but are looped over inside the test.
            QTest::addRow("job, %s", qPrintable(language)) << EntryPlace::Job << language;
            QTest::addRow("apprenticeship, %s", qPrintable(language)) << EntryPlace::Apprenticeship << language;
            QTest::addRow("internship, %s", qPrintable(language)) << EntryPlace::Internship << language;
            QTest::addRow("pupil's internship, %s", qPrintable(language)) << EntryPlace::PupilsInternship << language;
        }
    }
    void employersStandInTheirFrames()
    {
        QFETCH(EntryPlace, place);
        QFETCH(QString, language);
        const bool en = language == u"EN";
        const QString town = u"Musterstadt"_qs;
        const QList<typedvalues::Value> &employers = typedvalues::employers();
        // A failed check returns from the test, so the first employer that goes wrong ends its
        // row. The messages carry the expected or the actual text, which names the employer
        // concerned.
        for (qsizetype i = 0; i < employers.size(); ++i) {
            const typedvalues::Value &employer = employers.at(i);
            // Every other entry lasted one month.
            const bool oneMonth = i % 2 == 0;
            const QString from = u"03/2016"_qs;
            const QString to = oneMonth ? from : u"08/2019"_qs;
            Bewerbungsdaten r;
            QString title;
            QString lead;
            // writeLastSections stays the builder for the internship case; the other cases replace
            // it with the builder of their own section.
            bool (*builder)(CvRun &) = &writeLastSections;
            switch (place) {
            case EntryPlace::Job:
                r.FlagStelle1 = 1;
                r.Taetigkeit1 = title = u"Pflegefachkraft"_qs;
                r.Stelle1 = employer.typed;
                r.Arbeitsort1 = town;
                r.Bvon1 = from;
                r.Bbis1 = to;
                builder = &writeWorkExperienceSection;
                lead = title;
                break;
            case EntryPlace::Apprenticeship:
            case EntryPlace::PupilsInternship:
                // An apprenticeship and a pupil's internship use the same fields for title, place
                // and dates. Only the flag that is set tells them apart, so just one of the two
                // may be 1.
                r.Flagausbildung1 = place == EntryPlace::Apprenticeship ? 1 : 0;
                r.FlagPraktikum1 = place == EntryPlace::PupilsInternship ? 1 : 0;
                r.AusbildungBezeichnung1 = title = place == EntryPlace::Apprenticeship ? u"Industriekaufmann"_qs : u"Tischlerin"_qs;
                r.Ausbildungsstelle1 = employer.typed;
                r.Ausbildungsort1 = town;
                r.Avon1 = from;
                r.Abis1 = to;
                r.AusbildungAbschluss1 = u"j"_qs;
                builder = &writeTrainingSection;
                // The words that open the entry, for example "Ausbildung als Industriekaufmann"
                // or, for a pupil, Praktikum "Tischlerin" with the title in quotes. In English
                // only the words around it change; the title is expected as typed.
                lead = place == EntryPlace::Apprenticeship ? (en ? u"Training as "_qs : u"Ausbildung als "_qs) + title
                                                           : (en ? u"Internship \"%1\""_qs : u"Praktikum \"%1\""_qs).arg(title);
                break;
            case EntryPlace::Internship:
                r.FlagBerufsPraktikum1 = 1;
                r.BerufsPraktikumBezeichnung1 = title = u"Pflegepraktikum"_qs;
                r.BerufsPraktikumStelle1 = employer.typed;
                r.BerufsPraktikumOrt1 = town;
                r.BerufsPraktikumVon1 = from;
                r.BerufsPraktikumBis1 = to;
                lead = title;
                break;
            }
            Case c{r, language};
            // The pupil's internship is checked in the pupil's version of the CV, the other three
            // places in the normal one.
            c.pupil = place == EntryPlace::PupilsInternship;
            const QByteArray bytes = build(c, builder);
            const QString text = readerText(bytes);
            // No line starts with a stray blank, wherever the page wraps the entry.
            QVERIFY2(!PreviewStandIn::toPlainText(bytes).contains(u"\n\t "_qs), qPrintable(PreviewStandIn::toPlainText(bytes)));
            // A name that holds a comma closes it before the town.
            const QString closing = employer.typed.contains(u',') ? u","_qs : QString();
            // With "bei der Firma Sonnenschein" as the written form, the German job reads
            // "Pflegefachkraft bei der Firma Sonnenschein in Musterstadt". English takes the typed
            // name after "at". Both branches are wrapped in QString because string concatenation
            // may yield a different expression type for each, which the conditional operator could
            // not join.
            const QString expected = en ? QString(lead + u" at "_qs + employer.typed + closing + u" in "_qs + town)
                                        : QString(lead + u' ' + employer.written + closing + u" in "_qs + town);
            QVERIFY2(text.contains(expected), qPrintable(expected + u"\n in: "_qs + text));
            // Even positions in the list expect "03/2016", odd ones "03/2016 - 08/2019", in each
            // case directly before the opening words.
            const QString period = oneMonth ? from : QString(from + u" - "_qs + to);
            QVERIFY2(text.contains(period + u' ' + lead), qPrintable(text));
            if (place == EntryPlace::Apprenticeship) {
                const QString completion = (en ? u"Qualification: "_qs : u"Abschluss: "_qs) + title;
                QVERIFY2(text.endsWith(completion), qPrintable(text));
                // The title may stand exactly twice, once in the opening words and once as the
                // qualification. This holds only while no employer in the list contains the title
                // itself.
                QVERIFY2(text.count(title) == 2, qPrintable(text));
            }
            // One entry gets a heading in the singular; allLast(), with more than one internship,
            // is expected under "Praktika" in the highlighting rows.
            if (place == EntryPlace::Internship)
                QVERIFY2(text.startsWith(en ? u"Internship "_qs : u"Praktikum "_qs), qPrintable(text));
            // In German the pupil's heading carries a colon, which sets it apart from the heading
            // of the normal internship; in English the two begin alike.
            if (place == EntryPlace::PupilsInternship)
                QVERIFY2(text.startsWith(en ? u"Internship "_qs : u"Praktikum: "_qs), qPrintable(text));
        }
    }

    // A study's subject in the genitive after "Studium" (or "im Fach" where its grammar cannot be
    // told), its university after the preposition it takes, its degree as a degree.
    void studiesStandInTheirFrames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << u"DE"_qs;
        QTest::newRow("English") << u"EN"_qs;
    }
    void studiesStandInTheirFrames()
    {
        QFETCH(QString, language);
        const bool en = language == u"EN";
        const QList<typedvalues::Value> &subjects = typedvalues::studySubjects();
        for (qsizetype i = 0; i < subjects.size(); ++i) {
            const typedvalues::Value &subject = subjects.at(i);
            // Subjects and universities are paired by position, and the index wraps around: with
            // 19 universities, subject 19 (counted from 0) meets the first one again. The two
            // lists may grow independently.
            const typedvalues::Value &university = universities().at(i % universities().size());
            Bewerbungsdaten r;
            r.Flagstudium1 = 1;
            r.Studium1 = subject.typed;
            r.Uni1 = university.typed;
            r.StOrt1 = u"Musterstadt"_qs;
            r.Stvon1 = u"2009"_qs;
            r.Stbis1 = u"2014"_qs;
            r.StudAbschluss1 = u"j"_qs;
            r.StudiumAbschluss1 = u"Bachelor of Science"_qs;
            const QByteArray bytes = build(Case{r, language}, &writeStudiesSection);
            const QString text = readerText(bytes);
            QVERIFY2(!PreviewStandIn::toPlainText(bytes).contains(u"\n\t "_qs), qPrintable(PreviewStandIn::toPlainText(bytes)));
            // An empty written form marks a subject whose article cannot be told. It is then
            // expected as "Studium im Fach" and the typed name; otherwise the written form, such
            // as "der Informatik", follows "Studium" directly.
            const QString studied = subject.written.isEmpty() ? u"im Fach "_qs + subject.typed : subject.written;
            const QString expected = en ? QString(u"Study of "_qs + subject.typed + u" at "_qs + university.typed + u" in Musterstadt"_qs)
                                        : QString(u"Studium "_qs + studied + u' ' + university.written + u" in Musterstadt"_qs);
            QVERIFY2(text.contains(expected), qPrintable(expected + u"\n in: "_qs + text));
            // The degree closes the section, so endsWith also shows that nothing is written behind
            // it.
            QVERIFY2(text.endsWith((en ? u"Degree: "_qs : u"Abschluss: "_qs) + u"Bachelor of Science"_qs), qPrintable(text));
        }
    }

    // A trade or subject typed with the words of its training or study stands as typed, with no
    // second "Ausbildung" or "Studium" before it; the qualification is the trade alone.
    void typedWithTheirOwnWords_data()
    {
        QTest::addColumn<bool>("study");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // Each expected text starts with the period. The typed words must follow it at once, so a
        // second "Ausbildung" put between the two would break the match.
        QTest::newRow("Ausbildung zur") << false << u"Ausbildung zur Bürokauffrau"_qs << u"DE"_qs
                                        << u"2014 - 2017 Ausbildung zur Bürokauffrau bei der Nordstern GmbH in Musterstadt "
                                           u"Abschluss: Bürokauffrau"_qs;
        // The entry keeps "Lehre als Koch", yet the qualification is only "Koch": the words of the
        // training have to be cut off for the second line but not for the first.
        QTest::newRow("Lehre als") << false << u"Lehre als Koch"_qs << u"DE"_qs
                                   << u"2014 - 2017 Lehre als Koch bei der Nordstern GmbH in Musterstadt Abschluss: Koch"_qs;
        QTest::newRow("Ausbildung zur, English") << false << u"Ausbildung zur Bürokauffrau"_qs << u"EN"_qs
                                                 << u"2014 - 2017 Ausbildung zur Bürokauffrau at Nordstern GmbH in Musterstadt "
                                                    u"Qualification: Bürokauffrau"_qs;
        QTest::newRow("trade alone") << false << u"Bürokauffrau"_qs << u"DE"_qs
                                     << u"2014 - 2017 Ausbildung als Bürokauffrau bei der Nordstern GmbH in Musterstadt "
                                        u"Abschluss: Bürokauffrau"_qs;
        QTest::newRow("Studium der") << true << u"Studium der Informatik"_qs << u"DE"_qs
                                     << u"2014 - 2017 Studium der Informatik an der Universität Bielefeld in Musterstadt"_qs;
        QTest::newRow("BWL-Studium") << true << u"BWL-Studium"_qs << u"DE"_qs
                                     << u"2014 - 2017 BWL-Studium an der Universität Bielefeld in Musterstadt"_qs;
        QTest::newRow("BWL-Studium, English") << true << u"BWL-Studium"_qs << u"EN"_qs
                                              << u"2014 - 2017 BWL-Studium at Universität Bielefeld in Musterstadt"_qs;
    }
    void typedWithTheirOwnWords()
    {
        QFETCH(bool, study);
        QFETCH(QString, typed);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        Bewerbungsdaten r;
        // No degree is filled for the studies, so their text ends with the town. The trainings are
        // completed with "j" and therefore end with the qualification.
        if (study) {
            r.Flagstudium1 = 1;
            r.Studium1 = typed;
            r.Uni1 = u"Universität Bielefeld"_qs;
            r.StOrt1 = u"Musterstadt"_qs;
            r.Stvon1 = u"2014"_qs;
            r.Stbis1 = u"2017"_qs;
        } else {
            r.Flagausbildung1 = 1;
            r.AusbildungBezeichnung1 = typed;
            r.Ausbildungsstelle1 = u"Nordstern GmbH"_qs;
            r.Ausbildungsort1 = u"Musterstadt"_qs;
            r.Avon1 = u"2014"_qs;
            r.Abis1 = u"2017"_qs;
            r.AusbildungAbschluss1 = u"j"_qs;
        }
        const QString text = readerText(build(Case{r, language}, study ? &writeStudiesSection : &writeTrainingSection));
        QVERIFY2(text.endsWith(expected), qPrintable(text));
    }

    // The town follows the name unless the name holds it already; an empty town or name leaves no
    // word behind; a course of one year shows that year alone.
    void townsAndPeriods_data()
    {
        QTest::addColumn<QString>("employer");
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // The town is already a word of the name, so "in Bielefeld" is left out.
        QTest::newRow("town in the name") << u"Stadtwerke Bielefeld"_qs << u"Bielefeld"_qs << u"DE"_qs
                                          << u"Monteur bei den Stadtwerken Bielefeld"_qs;
        QTest::newRow("town after a comma") << u"Kreis Gütersloh, Gesundheitsamt"_qs << u"Gütersloh"_qs << u"DE"_qs
                                            << u"Monteur beim Kreis Gütersloh, Gesundheitsamt"_qs;
        // Here the town is only part of a longer word, "Bielefeld-Innenstadt". That does not count
        // as naming it, and "in Bielefeld" still follows.
        QTest::newRow("town in a compound") << u"Finanzamt Bielefeld-Innenstadt"_qs << u"Bielefeld"_qs << u"DE"_qs
                                            << u"Monteur beim Finanzamt Bielefeld-Innenstadt in Bielefeld"_qs;
        QTest::newRow("no town") << u"Autohaus Meier"_qs << QString() << u"DE"_qs << u"Monteur im Autohaus Meier"_qs;
        QTest::newRow("no employer") << QString() << u"Bielefeld"_qs << u"DE"_qs << u"Monteur in Bielefeld"_qs;
        // A preposition the applicant typed is kept and no second one is added: "bei Siemens", not
        // "bei bei Siemens".
        QTest::newRow("typed with its preposition") << u"bei Siemens"_qs << u"Bielefeld"_qs << u"DE"_qs
                                                    << u"Monteur bei Siemens in Bielefeld"_qs;
        QTest::newRow("English, town in the name") << u"Stadtwerke Bielefeld"_qs << u"Bielefeld"_qs << u"EN"_qs
                                                   << u"Monteur at Stadtwerke Bielefeld"_qs;
        QTest::newRow("English, no town") << u"Autohaus Meier"_qs << QString() << u"EN"_qs << u"Monteur at Autohaus Meier"_qs;
    }
    void townsAndPeriods()
    {
        QFETCH(QString, employer);
        QFETCH(QString, town);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        Bewerbungsdaten r;
        r.FlagStelle1 = 1;
        r.Taetigkeit1 = u"Monteur"_qs;
        r.Stelle1 = employer;
        r.Arbeitsort1 = town;
        r.Bvon1 = u"2020"_qs;
        r.Bbis1 = u"2021"_qs;
        const QString job = readerText(build(Case{r, language}, &writeWorkExperienceSection));
        // Only the end is compared, since heading and period stand before it and are not the
        // subject of these rows.
        QVERIFY2(job.endsWith(expected), qPrintable(job));

        Bewerbungsdaten course;
        course.FlagWeiterbildung1 = 1;
        course.Weiterbildung1 = u"Hygienebeauftragte in der Pflege"_qs;
        // Begin and end are the same year, and the text below must show "2021" once instead of
        // "2021 - 2021". The course does not depend on employer or town; of the row's values only
        // the language matters to it.
        course.Weiterbildungvon1 = course.Weiterbildungbis1 = u"2021"_qs;
        const QString training = readerText(build(Case{course, language}, &writeLastSections));
        const QString heading = language == u"EN" ? u"Education - further training"_qs : u"Weiterbildung"_qs;
        QCOMPARE(training, heading + u" 2021 Hygienebeauftragte in der Pflege"_qs);
    }

    // The first preview pass stops right behind the anchor's entry, or runs to the end.
    void stopAnchors_data()
    {
        QTest::addColumn<Bewerbungsdaten>("record");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("section"); // 0 jobs, 1 last four
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("lastPiece"); // empty: no stop

        Bewerbungsdaten five = twentyJobs();
        // Flag and title of job 5 are cleared while the jobs around it stay. The anchor of the
        // empty slot must still stop the run, which the first row checks.
        five.FlagStelle5 = 0;
        five.Taetigkeit5.clear();
        const Bewerbungsdaten all = allLast();
        QTest::newRow("L51005, slot empty") << five << 0 << 0 << u"L51005"_qs << u"\\plain\\f3\\fs22 "_qs;
        QTest::newRow("L51001 after its key points") << twentyJobs() << 0 << 0 << u"L51001"_qs << u"- Angebote erstellen "_qs;
        QTest::newRow("LA51001 after the gap") << twentyJobs() << 0 << 0 << u"LA51001"_qs << u"Arbeit suchend"_qs;
        // No gap follows job 5, so its gap anchor is never reached and the run goes through to the
        // end.
        QTest::newRow("LA51005 without gap") << twentyJobs() << 0 << 0 << u"LA51005"_qs << QString();
        QTest::newRow("L51020 newest first: after job 20") << twentyJobs() << 1 << 0 << u"L51020"_qs << u"- Projektleitung "_qs;
        // The same anchor in two orders: course 10 is the last one written when chronological and
        // the first when reversed, so the run stops behind the same piece but at different places
        // in the section.
        QTest::newRow("L6910 chronological: last entry") << all << 0 << 1 << u"L6910"_qs << u"Kurs 10 "_qs;
        QTest::newRow("L6910 reverse: first entry written") << all << 1 << 1 << u"L6910"_qs << u"Kurs 10 "_qs;
        QTest::newRow("L6010 reverse: last entry") << all << 1 << 1 << u"L6010"_qs << u"Kurs 1 "_qs;
        QTest::newRow("L8110 internship 2") << all << 0 << 1 << u"L8110"_qs << u"Laborpraktikum bei der Chemie AG in Leverkusen "_qs;
        QTest::newRow("L7010 hobbies") << all << 0 << 1 << u"L7010"_qs << u"   - Kochen "_qs;
        // Even with no hobbies in the record the anchor is reached, and the run stops behind the
        // formatting that is written in any case.
        QTest::newRow("L7010 without hobbies") << Bewerbungsdaten() << 0 << 1 << u"L7010"_qs << u"\\par\\pard\\tx3500 "_qs;
        QTest::newRow("L9999") << all << 0 << 1 << u"L9999"_qs << QString();
    }

    void stopAnchors()
    {
        QFETCH(Bewerbungsdaten, record);
        QFETCH(int, order);
        QFETCH(int, section);
        QFETCH(QString, anchor);
        QFETCH(QString, lastPiece);
        Case c{record, u"DE"_qs, order, false, true};
        const auto builder = section == 0 ? &writeWorkExperienceSection : &writeLastSections;
        // No page, slot 1 and step -1 are the defaults, written out only to get to the anchor. The
        // complete run below differs from this one in nothing but the anchor.
        const Built first = run(c, builder, WizardPage::None, 1, -1, anchor);
        const Built complete = run(c, builder);
        QCOMPARE(first.stopped, !lastPiece.isEmpty());
        if (lastPiece.isEmpty()) {
            QCOMPARE(first.text(), complete.text());
        } else {
            // The last piece must be a whole line of the output, with a line break before and
            // after it, so an end that merely looks similar does not pass. The message shows the
            // last 200 characters.
            QVERIFY2(first.text().endsWith(QStringLiteral("\r\n%1\r\n").arg(lastPiece)), qPrintable(first.text().right(200)));
            // The stopped run must be an exact beginning of the complete one: stopping may cut the
            // text off but not change what came before.
            QVERIFY(complete.text().startsWith(first.text()));
            // A stop normally leaves something unwritten. Behind the hobbies nothing more need
            // follow, so equal length is allowed for L7010.
            QVERIFY(complete.text().size() > first.text().size() || anchor == u"L7010");
        }
    }

    // In the wizard's preview the page's part is marked; the internships only on their own step.
    void highlighting_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("order");
        // The page travels as an int and is cast back in the test, so WizardPage needs no metatype
        // declaration.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QStringList>("unmarked");

        // The codes before a marked section heading: underlined, bold, italic and then \cf0, the
        // colour code by which these rows recognise marked text. The same heading without \cf0 is
        // unmarked.
        const QString heading = u"\\plain\\f3\\fs22\\ul\\b\\i\\cf0 "_qs;
        // Job 1 is the first entry when chronological, so the section heading is marked together
        // with it. In the next row it is the last entry and the heading stays unmarked.
        QTest::newRow("job 1, chronological: heading too") << 0 << 0 << int(WizardPage::AssiBeruf) << 5 << 1
            << QStringList{u"\\cbpat3 \r\n"_qs + heading + u"\r\nBerufstätigkeit"_qs, u"\\cf0 \\b Tätigkeit 1\\plain\\f2\\fs22\\cf0  bei"_qs}
            << QStringList{u"\\cf0 \\b Tätigkeit 2"_qs};
        QTest::newRow("job 1, newest first: no heading") << 0 << 1 << int(WizardPage::AssiBeruf) << 5 << 1
            << QStringList{u"\\cf0 \\b Tätigkeit 1"_qs} << QStringList{heading};
        QTest::newRow("gap after job 7, newest first") << 0 << 1 << int(WizardPage::AssiBeruf) << 5 << 7
            << QStringList{u"\\plain\\f3\\fs22\\cf0 \r\n\\par \r\n\\par \r\n01.09.1994"_qs} << QStringList{};
        QTest::newRow("further training 3") << 1 << 0 << int(WizardPage::AssiWeiterbildung) << 6 << 3
            << QStringList{heading + u"\r\nWeiterbildung"_qs, u"\\plain\\f3\\fs22\\cf0 03.2003 - 05.2003 \r\n\\tab \r\n\\cf0 Kurs 3"_qs}
            << QStringList{u"\\cf0 Kurs 2"_qs};
        // Only the chosen internship and the heading are marked; the neighbouring one must be free
        // of the colour code.
        QTest::newRow("internship 2 on step 7") << 1 << 0 << int(WizardPage::AssiAusbildung) << 7 << 2
            << QStringList{heading + u"\r\nPraktika"_qs, u"\\cf0 2000 -  \r\n\\tab \r\n\\cf0 Laborpraktikum"_qs}
            << QStringList{u"\\cf0 Büropraktikum"_qs};
        // The page is the same as in the row before, only the step differs. The bare code as
        // unmarked piece means that no text at all may be marked.
        QTest::newRow("apprenticeship step marks no internship") << 1 << 0 << int(WizardPage::AssiAusbildung) << 4 << 2
            << QStringList{} << QStringList{u"\\cf0 "_qs};
        QTest::newRow("service") << 1 << 0 << int(WizardPage::AssiWehrdienst) << 8 << 1
            << QStringList{heading + u"\r\nWehrdienst"_qs} << QStringList{heading + u"\r\nHobbys"_qs};
        QTest::newRow("hobbies") << 1 << 0 << int(WizardPage::AssiFreizeit) << 9 << 1
            << QStringList{heading + u"\r\nHobbys und Interessen"_qs} << QStringList{heading + u"\r\nWehrdienst"_qs};
    }

    void highlighting()
    {
        QFETCH(int, section);
        QFETCH(int, order);
        QFETCH(int, page);
        QFETCH(int, step);
        QFETCH(int, slot);
        QFETCH(QStringList, marked);
        QFETCH(QStringList, unmarked);
        Case c{section == 0 ? twentyJobs() : allLast(), u"DE"_qs, order, false, true};
        const auto builder = section == 0 ? &writeWorkExperienceSection : &writeLastSections;
        // The marks are RTF codes, which the plain reader's text would drop, so the decoded RTF
        // itself is searched.
        const QString text = run(c, builder, WizardPage(page), slot, step).text();
        for (const QString &piece : marked)
            QVERIFY2(text.contains(piece), qPrintable(piece));
        for (const QString &piece : unmarked)
            QVERIFY2(!text.contains(piece), qPrintable(piece));
        // Without the wizard nothing is marked.
        QVERIFY(!run(c, builder).text().contains(u"\\cf0 "));
    }
};

// Makes a main() with a QCoreApplication, so the tests run without a display. The generated moc
// file is included below because the class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestCvSections)
#include "tst_cvsections.moc"
