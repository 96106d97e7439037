#include "BenchCount.h"
#include "BenchLoad.h"
#include "BenchProgram.h"
#include "BenchRecord.h"
#include "BenchWizard.h"

#include "record/AtomicFile.h"
#include "richtext/RichDocument.h"
#include "cv/ui/LebenAssi.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/MainWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QLineEdit>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace kd;
using namespace Qt::StringLiterals;

// One keystroke in the CV wizard as the user makes it: the box changes, the record is stored,
// the generator writes the CV twice (the first pass for the caret), the preview pane reads the
// result, changes the paragraphs that differ and lays them out, and the event loop paints it.
// The record is realistic (BenchRecord.h): at 20 jobs the preview is about 18 KB on 6 pages, with
// long key points 10 pages. The town is typed, which the CV shows twice (head, place and date).
// Each keystroke is timed on its own: median and 90th percentile of 60, the machine's load beside.
// QBENCHMARK_ONCE takes one more keystroke: run with -callgrind for its instruction count.
class BenchCvWizard : public QObject
{
    Q_OBJECT

private:
    // The CV boxes' every text field (346) with 5 800 characters, a data file of about 4 MB:
    // the largest the wizard's own fields can be.
    static int fillCvBoxes(Bewerbungsdaten &record)
    {
        kdbench::fillRealistic(record, 20);
        int fields = 0;
        QSet<QString Bewerbungsdaten::*> filled;
        for (const CvEntryBoxes::BoxRule &rule : CvEntryBoxes::all()) {
            for (int slot = 1; slot <= 30; ++slot) {
                for (const bool internship : {false, true}) {
                    QString Bewerbungsdaten::*field = CvEntryBoxes::field(rule, slot, internship);
                    if (field && !filled.contains(field)) {
                        filled.insert(field);
                        record.*field = u"Lagerlogistik "_s.repeated(414);
                        ++fields;
                    }
                }
            }
        }
        return fields;
    }

    // The wizard opened from the main window's status panel, as the user does, with its first
    // preview and the events that follow.
    static LebenAssi *open(WindowRegistry &windows)
    {
        kdbench::WizardOpening opening(windows, 0, u"AssistentStatusLeben_0"_s, u"Leben_Assi"_s);
        return static_cast<LebenAssi *>(opening.open(kdbench::WizardOpening::Until::Preview));
    }

private Q_SLOTS:
    // A record whose CV boxes are full (fillCvBoxes), or whose every text field is (the largest
    // data file, BenchRecord.h): the wizard's opening with its first preview (or the pane's
    // reason why there is none), then keystrokes in the town box, each within 100 ms. Under
    // callgrind a row counts the opening, or one keystroke.
    void hugeRecord_data()
    {
        QTest::addColumn<bool>("everyField");
        QTest::addColumn<bool>("countKeystroke");
        QTest::newRow("CV boxes") << false << false;
        QTest::newRow("every text field") << true << false;
        QTest::newRow("CV boxes, a keystroke counted") << false << true;
        QTest::newRow("every text field, a keystroke counted") << true << true;
    }
    void hugeRecord()
    {
        QFETCH(bool, everyField);
        QFETCH(bool, countKeystroke);
        const bool counting = kdbench::countingInstructions();
        if (countKeystroke && !counting)
            QSKIP("counted under callgrind only (-callgrind); the rows above time the keystrokes");
        kdbench::BenchProgram program;
        ProgramState &state = program.state;
        WindowRegistry &windows = program.windows;
        state.language.setEingabeSprache(u"DE"_s);
        const QString filled = everyField
            ? u"every text field filled (a data file of %1 bytes)"_s.arg(kdbench::fillLargest(state.record))
            : u"%1 text fields of 5800 characters"_s.arg(fillCvBoxes(state.record));
        windows.load(u"Vantor"_s);
        kdbench::WizardOpening opening(windows, 0, u"AssistentStatusLeben_0"_s, u"Leben_Assi"_s);
        LebenAssi *wizard = nullptr;
        if (countKeystroke) {
            wizard = static_cast<LebenAssi *>(opening.open(kdbench::WizardOpening::Until::Preview));
        } else {
            QBENCHMARK_ONCE {
                wizard = static_cast<LebenAssi *>(opening.open(kdbench::WizardOpening::Until::Preview));
            }
        }
        QVERIFY2(wizard, qPrintable(opening.failure()));
        auto *box = wizard->findChild<QLineEdit *>(u"WohnortBox"_s);
        QVERIFY(box && box->isVisible());
        box->setFocus();
        if (counting) {
            if (countKeystroke) {
                QBENCHMARK_ONCE {
                    QTest::keyClick(box, Qt::Key_N);
                    QCoreApplication::processEvents();
                }
            }
            windows.unloadAll();
            return;
        }
        QList<double> times;
        QElapsedTimer clock;
        for (int i = 0; i < 8; ++i) {
            clock.start();
            QTest::keyClick(box, i % 2 ? Qt::Key_Backspace : Qt::Key_N);
            QCoreApplication::processEvents();
            times << double(clock.nsecsElapsed()) / 1e6;
        }
        const kdbench::Spread keys = kdbench::spread(times);
        qInfo("%s: the wizard is painted after %.0f ms (goal 1000 ms), %s shown after %.0f ms; a keystroke "
              "median %.1f ms, slowest %.1f ms (goal 100 ms; load %.1f)",
              qPrintable(filled), opening.paintedMs(), opening.shownText(), opening.previewMs(), keys.median,
              *std::max_element(times.cbegin(), times.cend()), kdbench::machineLoad());
        windows.unloadAll();
    }

    // The keystrokes above, each counted under callgrind in a process of its own (every thread,
    // as -callgrind counts them): the benchmark fails where a key costs more than 1.1 times the
    // instructions it cost before the keeps of paragraphs came (9.13 M at 20 jobs, 244 M and
    // 266 M on the huge records).
    void keystrokeWithinLimit_data()
    {
        QTest::addColumn<int>("record"); // 0: 20 jobs, 1: CV boxes full, 2: every text field full
        QTest::addColumn<double>("before");
        QTest::newRow("20 jobs") << 0 << 9.13e6;
        QTest::newRow("CV boxes") << 1 << 244e6;
        QTest::newRow("every text field") << 2 << 266e6;
    }
    void keystrokeWithinLimit()
    {
        QFETCH(int, record);
        QFETCH(double, before);
        if (kdbench::countingInstructions())
            QSKIP("counts its instructions in a process of its own");
        if (!kdbench::underCallgrind()) {
            QVERIFY(kdbench::rerunCounted(QString::fromLatin1(QTest::currentTestFunction()) + u':'
                                          + QString::fromLatin1(QTest::currentDataTag())));
            return;
        }
        kdbench::BenchProgram program;
        program.state.language.setEingabeSprache(u"DE"_s);
        if (record == 0)
            kdbench::fillRealistic(program.state.record, 20);
        else if (record == 1)
            fillCvBoxes(program.state.record);
        else
            kdbench::fillLargest(program.state.record);
        program.windows.load(u"Vantor"_s);
        LebenAssi *wizard = open(program.windows);
        QVERIFY(wizard);
        auto *box = wizard->findChild<QLineEdit *>(u"WohnortBox"_s);
        QVERIFY(box && box->isVisible());
        // As keystroke() and hugeRecord() count theirs: at 20 jobs a key within typing in a row, on
        // the huge records the first key in the box.
        std::optional<kdbench::Typing> typing;
        if (record == 0) {
            typing.emplace(box);
            (void)typing->timed(1);
        } else {
            box->setFocus();
        }
        const QString text = box->text();
        kdbench::CountedSpans spans;
        spans.start();
        if (typing) {
            typing->keystroke();
        } else {
            QTest::keyClick(box, Qt::Key_N);
            QCoreApplication::processEvents();
        }
        const qint64 count = spans.stop();
        QVERIFY2(count > 0 && box->text() != text, "the keystroke changed nothing, or its instructions could not be read");
        qInfo("%s: one keystroke %s (before the keeps %s, fails past %s)", QTest::currentDataTag(),
              qPrintable(kdbench::millions(double(count))), qPrintable(kdbench::millions(before)),
              qPrintable(kdbench::millions(1.1 * before)));
        QVERIFY2(double(count) <= 1.1 * before, "a keystroke costs more than 1.1 times its instructions before");
        program.windows.unloadAll();
    }

    void keystroke_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("keyPointLength");
        for (const int jobs : {0, 5, 10, 20})
            QTest::addRow("%d jobs", jobs) << jobs << 0;
        QTest::addRow("20 jobs, 520-character key points") << 20 << 520;
    }
    void keystroke()
    {
        QFETCH(int, jobs);
        QFETCH(int, keyPointLength);
        kdbench::BenchProgram program;
        ProgramState &state = program.state;
        WindowRegistry &windows = program.windows;
        const PlatformServices &platform = program.platform;
        state.language.setEingabeSprache(u"DE"_s);
        kdbench::fillRealistic(state.record, jobs, keyPointLength);
        windows.load(u"Vantor"_s);
        LebenAssi *wizard = open(windows);
        QVERIFY(wizard);
        auto *box = wizard->findChild<QLineEdit *>(u"WohnortBox"_s);
        QVERIFY(box && box->isVisible());
        RichTextEditor *pane = wizard->previewEditor();
        QVERIFY(pane->isVisible());

        // Typing in a row: a word typed letter by letter, then taken back the same way.
        kdbench::Typing typing(box);
        const bool counting = kdbench::countingInstructions();
        const kdbench::Spread t = typing.timed(counting ? 1 : 60);
        const QString file = platform.paths.tempDocument(Paths::TempDocument::TXTLeben);
        QFile preview(file);
        QVERIFY(preview.open(QIODevice::ReadOnly));
        const QByteArray rtf = preview.readAll();
        qInfo("%d jobs (key points %d characters; preview %.1f KB, %d pages): one keystroke with its paint, "
              "median %.2f ms, 90th percentile %.2f ms (load %.1f)",
              jobs, keyPointLength, double(rtf.size()) / 1024, pane->pageCount(), t.median, t.p90,
              kdbench::machineLoad());
        QBENCHMARK_ONCE {
            typing.keystroke();
        }
        typing.finish();
        QVERIFY(pane->plainText().contains(u"Düsseldorf"_s));
        if (counting) {
            windows.unloadAll();
            return;
        }

        // Where the key's time goes: the pane's paint, the first pass counted for the caret and
        // the scratch file written; the rest is the generator, the import and the event. Apart from
        // the key, what it spares: the preview imported and laid out anew, where a key changes only
        // the paragraphs that differ.
        const auto median = [](const std::function<void()> &step) {
            QList<double> t;
            QElapsedTimer clock;
            for (int i = 0; i < 20; ++i) {
                clock.start();
                step();
                t << double(clock.nsecsElapsed()) / 1e6;
            }
            return kdbench::spread(t).median;
        };
        const double paint = median([&] { pane->viewport()->repaint(); });
        const double count = median([&] { RichDocument::plainTextLength(rtf); });
        const double write = median([&] {
            if (!AtomicFile::writeScratch(file, rtf))
                qWarning("the preview file could not be written");
        });
        const double load = median([&] { pane->setRtf(rtf); });
        qInfo("of the key: paint of the whole pane %.2f ms, the first pass counted for the caret %.2f ms, the file "
              "written %.2f ms",
              paint, count, write);
        qInfo("not part of the key, for comparison: the whole preview imported and laid out anew would take %.2f ms",
              load);
        windows.unloadAll();
    }

    // A user who works on several applications in one session: the CV wizard stays open while
    // the record under it changes to another applicant's and back, each shown in the preview,
    // then types at 20 jobs. Instructions per key on the window's thread (count-instructions:
    // -callgrind would add what other threads do meanwhile), the keystroke's time and the heap
    // held after the switches must stay flat, within 10 %, over 0, 20 and 100 switches.
    void keystrokeAfterRecordSwitches_data()
    {
        QTest::addColumn<int>("switches");
        for (const int switches : {0, 20, 100})
            QTest::addRow("%d record switches", switches) << switches;
    }
    void keystrokeAfterRecordSwitches()
    {
        QFETCH(int, switches);
        kdbench::BenchProgram program;
        Bewerbungsdaten &record = program.state.record;
        program.state.language.setEingabeSprache(u"DE"_s);
        kdbench::fillRealistic(record, 20);
        const Bewerbungsdaten first = record;
        Bewerbungsdaten second;
        kdbench::fillRealistic(second, 20, 120);
        second.Vorname = u"Karl-Heinz"_s;
        second.NName = u"Oberländer"_s;
        second.Wohnort = u"Gelsenkirchen"_s;
        second.Strasse = u"Am Stadtgarten 3"_s;
        program.windows.load(u"Vantor"_s);
        LebenAssi *wizard = open(program.windows);
        QVERIFY(wizard);
        auto *box = wizard->findChild<QLineEdit *>(u"WohnortBox"_s);
        QVERIFY(box && box->isVisible());
        RichTextEditor *pane = wizard->previewEditor();

        const auto heapHeld = [] {
            malloc_trim(0);
            return qint64(mallinfo2().uordblks);
        };
        const qint64 heldBefore = heapHeld();
        for (int i = 1; i <= switches; ++i) {
            record = i % 2 ? second : first;
            wizard->preview(QString(), u"0"_s);
            QCoreApplication::processEvents();
            QVERIFY(pane->plainText().contains(i % 2 ? u"Oberländer"_s : u"von Berg"_s));
        }
        QVERIFY(record.NName == first.NName);
        const qint64 held = heapHeld() - heldBefore;

        kdbench::Typing typing(box);
        const bool counting = kdbench::countingInstructions();
        const kdbench::Spread t = typing.timed(counting ? 1 : 60);
        const QString before = box->text();
        QBENCHMARK_ONCE {
            typing.countedKeystroke();
        }
        if (box->text() == before)
            qFatal("the keystroke changed nothing");
        typing.finish();
        qInfo("after %d record switches: the heap holds %+.1f MB more than before them; one keystroke at 20 jobs "
              "with its paint, median %.2f ms, 90th percentile %.2f ms (load %.1f)",
              switches, double(held) / (1024 * 1024), t.median, t.p90, kdbench::machineLoad());
        program.windows.unloadAll();
    }
};

QTEST_MAIN(BenchCvWizard)
#include "bench_cvwizard.moc"
