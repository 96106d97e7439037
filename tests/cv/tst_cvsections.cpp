#include "cv/CvEnglishDates.h"
#include "cv/CvRun.h"
#include "cv/LastSections.h"
#include "cv/RtfOutput.h"
#include "cv/WorkExperienceSection.h"
#include "record/AtomicFile.h"
#include "record/DateForms.h"

#include "CvFixtures.h"
#include "CvTestTranslator.h"
#include "FixedWidthMeasurer.h"
#include "TestSupport.h"

#include <QTest>

using namespace kd;
using namespace cvfixtures;

namespace {

const QDate kToday(2026, 12, 14);


struct Case
{
    Bewerbungsdaten record;
    QString language; // DE, EN, US
    int order = 0;
    bool compact = false;
    bool preview = false;
    QString style = u"shading"_qs; // shading, lines, plain
    bool pupil = false;
};

// Runs one builder as the generator does and returns what it wrote.
QByteArray build(const Case &c, bool (*builder)(CvRun &), WizardPage page = WizardPage::None, int slot = 1, int step = -1)
{
    FakeTranslator translator;
    CvTranslation::Cache cache;
    CvTranslation::Cache sources;
    CvTranslation translation(cache, sources, translator.web.get(), nullptr);

    CvGeneratorState s;
    s.VorschauFlag = c.preview ? 1 : 0;
    s.LebenAssiOffenFlag = page == WizardPage::None ? 0 : 1;
    s.SichtbareSeite = page;
    s.AktuelleStelleNr = s.AktuelleWeiterbildungNr = s.AktuelleAusbildungNr = slot;
    s.AssistentStatusLeben = step;
    s.KurztextFlag = c.compact ? -1 : 0;
    s.SchuelerversionFlag = c.pupil ? 1 : 0;
    s.AusgabeSprache = c.language == u"DE" ? QString() : u"EN"_qs;
    s.AmerikanischFlag = c.language == u"US" ? -1 : 0;
    s.LebenslaufMitSchattierungFlag = c.style == u"shading";
    s.LebenslaufMitLinienFlag = c.style == u"lines";
    s.LebenslaufOhneLinienFlag = c.style == u"plain";

    Bewerbungsdaten r = c.record;
    r.LebenslaufChronologischFlag = qint16(c.order);
    if (c.language != u"DE")
        r = CvEnglishDates::englishCopy(r, c.language == u"US", DateForms([] { return kToday; }));
    RtfOutput out;
    FixedWidthMeasurer measurer;
    CvRun run(r, s, out, measurer);
    run.FettschriftCode = u"\\b "_qs;
    run.LebenslaufMitSchattierungFlag = c.preview ? 1 : s.LebenslaufMitSchattierungFlag;
    run.translation = &translation;
    const bool stopped = builder(run);
    Q_ASSERT(!stopped);
    return out.bytes();
}

void compareGolden(const QByteArray &actual, const QString &golden)
{
    const QString path = test::dataPath(u"cv/"_qs + golden);
    if (qEnvironmentVariableIntValue("KD_UPDATE_GOLDEN") == 1)
        QVERIFY(AtomicFile::write(path, actual));
    const QString diff = test::firstDifference(AtomicFile::read(path).value_or(QByteArray()), actual);
    QVERIFY2(diff.isEmpty(), qPrintable(golden + u": " + diff));
}

} // namespace

Q_DECLARE_METATYPE(Bewerbungsdaten)

class TestCvSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each expected file was read line by line against the section rules once.
    // KD_UPDATE_GOLDEN=1 rewrites them from the output (check them again before committing).
    void workExperience_data()
    {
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
        hobby3.Hobby3 = u"Schach"_qs;
        const Bewerbungsdaten all = allLast();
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
        Case c{record, language, order, compact, false, style, pupil};
        compareGolden(build(c, &writeLastSections), golden);
    }

    // The organisation line of the service, each rule overriding the one before; all variants
    // in one expected file, German and English.
    void serviceOverrides()
    {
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
        for (const QString &language : {u"DE"_qs, u"EN"_qs}) {
            for (const Variant &v : variants) {
                Bewerbungsdaten r;
                r.Wehrdienst = v.Wehrdienst;
                r.Ersatz = v.Ersatz;
                r.Bundeswehr = v.Bundeswehr;
                r.FlagWehrdienst = qint16(v.FlagWehrdienst.toInt());
                r.WehrOrganisation = u"Marine-Reserve"_qs;
                r.Ersatzdienst = u"Rotes Kreuz"_qs;
                r.DienstVon = u"1998"_qs;
                r.DienstBis = u"1999"_qs;
                all += "# " + language.toLatin1() + ", " + v.name + "\r\n";
                all += build(Case{r, language}, &writeLastSections);
            }
        }
        compareGolden(all, u"last_dienst.txt"_qs);
    }
};

QTEST_GUILESS_MAIN(TestCvSections)
#include "tst_cvsections.moc"
