#include "cv/CvEnglishDates.h"
#include "cv/DruckenLeben.h"
#include "cv/PersonalDataSection.h"
#include "cv/RtfOutput.h"
#include "cv/ThirdPageWriter.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"

#include "FixedWidthMeasurer.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

namespace {

Bewerbungsdaten fixture(const QString &name)
{
    Bewerbungsdaten r;
    DataFileReader::readFile(test::dataPath(u"cv/"_qs + name), r);
    return r;
}

CvGeneratorState previewState()
{
    CvGeneratorState s;
    s.VorschauFlag = 1;
    s.DatumText = u"14. Dezember 2026"_qs;
    return s;
}

// The final text as the output window's OK will start it: its own header, then the CV.
const QString kFinalHeader = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
    "{\\colortbl;\\red149\\green195\\blue223 ;\\red0\\green0\\blue0;\\red254\\green255\\blue255 ;}"
    "\\deflang1031\\pard\\tx3500\\plain\\f0\\fs22\\b\\paperh16840\\paperw11907"
    "\\margl1417\\margr1417\\margt1417\\margb1134 ");

QByteArray readFile(const QString &path)
{
    return AtomicFile::read(path).value_or(QByteArray());
}

// A preview with the wizard loaded: two passes through the stand-in pane.
struct WizardPreview
{
    explicit WizardPreview(const Bewerbungsdaten &record, CvGeneratorState state = previewState())
        : r(record)
        , s(state)
        , generator(r, s, measurer)
    {
        s.LebenAssiOffenFlag = 1;
        generator.setPreviewFile(dir.filePath(u"TXTLeben.tmp"_qs));
        generator.setPreviewTarget(&pane);
    }
    bool run(const QString &anchor, const QString &word)
    {
        s.VorschauFlag = 1;
        return generator.KlassischMit(anchor, word);
    }
    QString firstPass() const { return Cp1252Codec::decode(pane.passes.value(0)); }
    QString secondPass() const { return Cp1252Codec::decode(pane.passes.value(1)); }

    QTemporaryDir dir;
    Bewerbungsdaten r;
    CvGeneratorState s;
    FixedWidthMeasurer measurer;
    PreviewStandIn pane;
    DruckenLeben generator;
};

class CountingDates : public CvEnglishDates
{
public:
    void DatumsKonvertiertungDeutschEnglischSub() override { ++toEnglish; }
    void DatumsKonvertiertungEnglischDeutschSub() override { ++toGerman; }
    int toEnglish = 0;
    int toGerman = 0;
};

class ThirdPageStandIn : public ThirdPageWriter
{
public:
    void klassisch(RtfOutput &out, const QString &, const QString &) override { out.write(u"THIRD PAGE"_qs); }
};

const QString kEnd = QStringLiteral("\\par \r\n}\r\n");

} // namespace

class TestCvGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each expected file was checked line by line against the generator's rules once.
    // KD_UPDATE_GOLDEN=1 rewrites them from the output (check them again before committing).
    void goldenFiles_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("language"); // DE, EN, US
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<bool>("finalRun");
        QTest::addColumn<QString>("golden");

        QTest::newRow("German, chronological") << u"lebenslauf.kvf"_qs << u"DE"_qs << 0 << false << false << false << u"de_chronologisch.rtf"_qs;
        QTest::newRow("German, reverse") << u"lebenslauf.kvf"_qs << u"DE"_qs << 1 << false << false << false << u"de_umgekehrt.rtf"_qs;
        QTest::newRow("German, European") << u"lebenslauf.kvf"_qs << u"DE"_qs << 2 << false << false << false << u"de_europaeisch.rtf"_qs;
        QTest::newRow("German, compact") << u"lebenslauf.kvf"_qs << u"DE"_qs << 0 << true << false << false << u"de_kurztext.rtf"_qs;
        QTest::newRow("German, final, lines, not bold") << u"lebenslauf.kvf"_qs << u"DE"_qs << 0 << false << false << true << u"de_final_linien.rtf"_qs;
        QTest::newRow("English") << u"lebenslauf.kvf"_qs << u"EN"_qs << 2 << false << false << false << u"en_europaeisch.rtf"_qs;
        QTest::newRow("American English") << u"lebenslauf.kvf"_qs << u"US"_qs << 2 << false << false << false << u"us_europaeisch.rtf"_qs;
        QTest::newRow("pupil") << u"schueler.kvf"_qs << u"DE"_qs << 0 << false << true << false << u"schueler.rtf"_qs;
        QTest::newRow("pupil, compact") << u"schueler.kvf"_qs << u"DE"_qs << 0 << true << true << false << u"schueler_kurztext.rtf"_qs;
    }

    void goldenFiles()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, language);
        QFETCH(int, order);
        QFETCH(bool, compact);
        QFETCH(bool, pupil);
        QFETCH(bool, finalRun);
        QFETCH(QString, golden);

        Bewerbungsdaten r = fixture(fixtureName);
        r.LebenslaufChronologischFlag = qint16(order);
        CvGeneratorState s = previewState();
        s.AusgabeSprache = language == u"DE" ? QString() : u"EN"_qs;
        s.AmerikanischFlag = language == u"US" ? -1 : 0;
        s.KurztextFlag = compact ? -1 : 0;
        s.SchuelerversionFlag = pupil ? 1 : 0;

        QTemporaryDir dir;
        FixedWidthMeasurer measurer;
        DruckenLeben generator(r, s, measurer);
        const QString path = dir.filePath(finalRun ? u"LebenslaufTMP.rtf"_qs : u"TXTLeben.tmp"_qs);
        if (finalRun) {
            s.VorschauFlag = 0;
            s.OhneFettschriftFlag = -1;
            s.LebenslaufMitSchattierungFlag = 0;
            s.LebenslaufMitLinienFlag = 1;
            generator.beginFinalOutput(path, kFinalHeader);
            QVERIFY(generator.KlassischMit(u"0"_qs, u"0"_qs));
        } else {
            generator.setPreviewFile(path);
            QVERIFY(generator.KlassischMit(u"L9999"_qs, QString()));
        }
        const QByteArray actual = readFile(path);
        const QString goldenPath = test::dataPath(u"cv/"_qs + golden);
        if (qEnvironmentVariableIntValue("KD_UPDATE_GOLDEN") == 1)
            QVERIFY(AtomicFile::write(goldenPath, actual));
        const QString diff = test::firstDifference(readFile(goldenPath), actual);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
};

QTEST_GUILESS_MAIN(TestCvGenerator)
#include "tst_cvgenerator.moc"
