/*
 * Times the CV generator and the rich-text engine without windows, against one applicant record
 * that is filled once and shared by the benchmarks. The preview benchmark hands that record to the
 * generator directly, while the final-CV ones enlarge a copy of their own. Generated files go into
 * one temporary directory that lives as long as the test object, so a later slot can read what an
 * earlier one wrote. Qt Test runs the slots in the order of their declaration, and the import
 * benchmark at the end relies on this.
 */
#include "cv/DruckenLeben.h"
#include "cv/EnginePreviewTarget.h"
#include "richtext/FontTextMeasurer.h"
#include "richtext/LineWriter.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfPdfConverter.h"

#include "BenchLoad.h"
#include "CvFixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

// The CV generator apart from the windows: one preview as the wizard asks for it on every
// keystroke (two passes with the real font measure, the preview file written, the first pass
// counted and the written preview loaded into the engine's document), the final CV as PDF and
// very long key points. The keystroke as the user waits for it, with the pane's update and
// paint, is measured by bench_cvwizard.
class BenchCv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, and a failed check here keeps them from
    // running. The final QVERIFY matters because every later benchmark but longKeyPoint() checks
    // or reads files in m_dir.
    void initTestCase()
    {
        Bewerbungsdaten &r = m_record;
        r.Vorname = u"Anna-Lena"_qs;
        r.NName = u"von Berg"_qs;
        r.Postleitzahl = u"40545"_qs;
        r.Wohnort = u"Düsseldorf"_qs;
        r.Strasse = u"Kaiser-Wilhelm-Ring 12"_qs;
        r.TelefonNr = u"0211 123456"_qs;
        r.Handynummer = u"0170 9876543"_qs;
        r.Geburtsdatum = u"12.03.1985"_qs;
        r.Geburtsort = u"Köln"_qs;
        r.Staatsangeh = u"deutsch"_qs;
        r.verheiratet = u"j"_qs;
        r.Kinder = u"2"_qs;
        const QString longName = u"Städtisches Gymnasium am Kaiser-Wilhelm-Ring mit bilingualem Zweig"_qs;
// The macros paste the number into member names, so KD_SCHOOL(3) sets Flagschule3, Schule3,
// OrtSchule3 and so on, and they expect a local named r. KD_TRAINING takes the flag as a second
// argument because its spelling varies with the number: Flagausbildung1 but FlagAusbildung2.
#define KD_SCHOOL(n)                                                                                \
    r.Flagschule##n = 1;                                                                            \
    r.Schule##n = longName;                                                                         \
    r.OrtSchule##n = u"Düsseldorf-Oberkassel"_qs;                                                   \
    r.Svon##n = u"1995"_qs;                                                                         \
    r.Sbis##n = u"2004"_qs;                                                                         \
    r.Abschluss##n = u"j"_qs;                                                                       \
    r.Bezeichnung##n = u"Allgemeine Hochschulreife mit Latinum und Graecum"_qs;
        KD_SCHOOL(1) KD_SCHOOL(2) KD_SCHOOL(3) KD_SCHOOL(4) KD_SCHOOL(5) KD_SCHOOL(6) KD_SCHOOL(7) KD_SCHOOL(8)
#undef KD_SCHOOL
#define KD_TRAINING(n, flag)                                                                        \
    r.flag = 1;                                                                                     \
    r.AusbildungBezeichnung##n = u"Fachinformatiker für Anwendungsentwicklung"_qs;                  \
    r.Ausbildungsstelle##n = u"Rechenzentrum der Stadtwerke GmbH"_qs;                               \
    r.Ausbildungsort##n = u"Essen"_qs;                                                              \
    r.Avon##n = u"2004"_qs;                                                                         \
    r.Abis##n = u"2007"_qs;                                                                         \
    r.AusbildungAbschluss##n = u"j"_qs;
        KD_TRAINING(1, Flagausbildung1) KD_TRAINING(2, FlagAusbildung2) KD_TRAINING(3, Flagausbildung3)
        KD_TRAINING(4, FlagAusbildung4)
#undef KD_TRAINING
#define KD_STUDY(n)                                                                                 \
    r.Flagstudium##n = 1;                                                                           \
    r.Studium##n = u"Informatik mit Nebenfach Betriebswirtschaftslehre"_qs;                         \
    r.Uni##n = u"Universität Duisburg-Essen"_qs;                                                    \
    r.StOrt##n = u"Essen"_qs;                                                                       \
    r.Stvon##n = u"2009"_qs;                                                                        \
    r.Stbis##n = u"2014"_qs;                                                                        \
    r.StudAbschluss##n = u"j"_qs;                                                                   \
    r.StudiumAbschluss##n = u"Master of Science"_qs;
        KD_STUDY(1) KD_STUDY(2)
#undef KD_STUDY
        QVERIFY(m_dir.isValid());
    }

    void twoPassPreview()
    {
        CvGeneratorState s;
        s.LebenAssiOffenFlag = 1;
        s.SichtbareSeite = WizardPage::AssiStudium;
        s.AktuellesStudiumNr = 2;
        s.DatumText = u"14. Dezember 2026"_qs;
        FontTextMeasurer measurer;
        EnginePreviewTarget pane;
        DruckenLeben generator(m_record, s, measurer);
        generator.setPreviewFile(m_dir.filePath(u"TXTLeben.tmp"_qs));
        generator.setPreviewTarget(&pane);
        // The flag is set inside the measured body because QBENCHMARK may repeat it many times:
        // each run starts from 1, whatever the run before left there.
        QBENCHMARK {
            s.VorschauFlag = 1;
            generator.KlassischMit(u"L3110"_qs, QString());
        }
        // Checked after the timing, so the checks cost nothing in the result. The degree comes
        // from the study entries of initTestCase(), so finding it shows that the record's text
        // reached the pane's document.
        QVERIFY(pane.error().isEmpty());
        QVERIFY(pane.document().plainText().contains(u"Master of Science"_qs));
    }

    // The final CV of the full record (about seven pages) converted to PDF inside the process.
    void finalCvToPdf()
    {
        // A copy, so that the jobs and trainings added here don't enlarge the record the other
        // benchmarks use.
        Bewerbungsdaten record = m_record;
        cvfixtures::fillTwentyJobs(record);
        cvfixtures::fillFurtherTraining(record, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        CvGeneratorState s;
        s.DatumText = u"14. Dezember 2026"_qs;
        FontTextMeasurer measurer;
        DruckenLeben generator(record, s, measurer);
        const QString path = m_dir.filePath(u"Lebenslauf.rtf"_qs);
        generator.beginFinalOutput(path, DruckenLeben::finalHeader(QString(), QString()));
        QVERIFY(generator.KlassischMit(u"0"_qs, QString()));
        RichDocument doc;
        QVERIFY(doc.load(path));
        // Guards the measurement: a CV that came out much shorter would give a flattering time.
        QVERIFY2(doc.layoutPages() >= 4, qPrintable(QString::number(doc.layoutPages())));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Read once before the loop, so disk access stays out of the time. Each repetition then
        // parses the same bytes into a new document and converts it; qFatal ends the program, so a
        // failed conversion can't pass for a fast one.
        const QByteArray rtf = f.readAll();
        QBENCHMARK {
            RichDocument document;
            if (!document.setRtf(rtf) || !RtfPdfConverter::toPdf(document))
                qFatal("no PDF of the CV");
        }
    }

    // A key point of 10,000 and of 100,000 characters through the line writer alone and through
    // the final CV: with a linear line writer ten times the text takes about ten times as long.
    void longKeyPoint()
    {
        const QString sentence =
            u"Betreuung der Großkunden im Außendienst, Erstellung von Angeboten und Verträgen; "_qs;
        // Appends whole sentences until the size is reached, then cuts to exactly that size. The
        // sentence has 81 characters, so 10,000 takes 124 copies (10,044) before the cut.
        const auto keyPoint = [&sentence](int size) {
            QString t;
            while (t.size() < size)
                t += sentence;
            t.truncate(size);
            return t;
        };
        // The measurer is built before the clock starts, the output and the writer after it.
        // Nanoseconds divided by 1e6 give milliseconds with their fraction: 2,500,000 ns become
        // 2.5.
        const auto lineWriterMs = [](const QString &text) {
            FontTextMeasurer measurer;
            QElapsedTimer clock;
            clock.start();
            RtfOutput out;
            LineWriter writer(out, measurer);
            writer.drucken(RtfSegment().text(text));
            return double(clock.nsecsElapsed()) / 1e6;
        };
        // Record, measurer and generator are set up before the clock starts, so the time covers
        // opening the output and generating the CV. Each call uses the same file name.
        const auto finalCvMs = [this](const QString &text) {
            Bewerbungsdaten record = m_record;
            cvfixtures::fillTwentyJobs(record);
            record.Schwerpunkt1Stelle1 = text;
            CvGeneratorState s;
            s.DatumText = u"14. Dezember 2026"_qs;
            FontTextMeasurer measurer;
            DruckenLeben generator(record, s, measurer);
            const QString path = m_dir.filePath(u"LebenslaufLang.rtf"_qs);
            QElapsedTimer clock;
            clock.start();
            generator.beginFinalOutput(path, DruckenLeben::finalHeader(QString(), QString()));
            // QVERIFY can't stand here, since it leaves with a plain return and this lambda must
            // return a double.
            if (!generator.KlassischMit(u"0"_qs, QString()))
                qWarning("the final CV failed");
            return double(clock.nsecsElapsed()) / 1e6;
        };
        const QString small = keyPoint(10'000);
        const QString large = keyPoint(100'000);
        lineWriterMs(small); // the first run warms the font caches
        finalCvMs(small);
        QList<double> w10, w100, c10, c100;
        // Each round measures all four cases in turn, so a spell of load on the machine falls on
        // small and large texts alike instead of distorting one series.
        for (int round = 0; round < 7; ++round) {
            w10 << lineWriterMs(small);
            w100 << lineWriterMs(large);
            c10 << finalCvMs(small);
            c100 << finalCvMs(large);
        }
        // With seven values the median ignores a few slow outliers. Linear growth from 2 ms gives
        // about 20 ms and a ratio of 10, quadratic growth about 200 ms and a ratio of 100. The
        // figures are only printed; no limit fails the test.
        const double wSmall = kdbench::spread(w10).median, wLarge = kdbench::spread(w100).median;
        const double cSmall = kdbench::spread(c10).median, cLarge = kdbench::spread(c100).median;
        qInfo("line writer: 100,000 characters %.2f ms, reference 10,000 characters %.2f ms (ratio %.1f; medians of 7, "
              "load %.1f)",
              wLarge, wSmall, wLarge / wSmall, kdbench::machineLoad());
        qInfo("final CV: 100,000 characters %.2f ms, reference 10,000 characters %.2f ms (ratio %.1f; medians of 7)",
              cLarge, cSmall, cLarge / cSmall);
    }

    // The two engine steps of a preview on their own.
    void engineImport()
    {
        // This is the file twoPassPreview() has written, so that slot must run first in the same
        // process. Selected on its own, this one stops at the open below.
        QFile f(m_dir.filePath(u"TXTLeben.tmp"_qs));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray rtf = f.readAll();
        EnginePreviewTarget pane;
        QBENCHMARK {
            pane.passLength(rtf);
        }
    }

private:
    // Filled in initTestCase() and left unchanged by the slots that add entries, which work on
    // copies.
    Bewerbungsdaten m_record;
    // Removes the directory and its files when the test object is destroyed, not between slots.
    QTemporaryDir m_dir;
};

// Supplies main() with the application object that fonts need. The class is declared in a .cpp, so
// the moc output has to be included after it.
QTEST_MAIN(BenchCv)
#include "bench_cv.moc"
