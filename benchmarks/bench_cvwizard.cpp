#include "BenchLoad.h"
#include "BenchProgram.h"
#include "BenchRecord.h"

#include "record/AtomicFile.h"
#include "richtext/RichDocument.h"
#include "cv/ui/LebenAssi.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/MainWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <functional>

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

private Q_SLOTS:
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
        const MainWindow main(windows);
        main.set(u"AssistentStatus_0"_s, ControlProperty::Value, true);
        main.set(u"AssistentStatusLeben_0"_s, ControlProperty::Value, true);
        auto *wizard = windows.find<LebenAssi>(u"Leben_Assi"_s);
        QVERIFY(wizard);
        auto *box = wizard->findChild<QLineEdit *>(u"WohnortBox"_s);
        QVERIFY(box && box->isVisible());
        box->setFocus();
        RichTextEditor *pane = wizard->previewEditor();
        QVERIFY(pane->isVisible());

        // Typing in a row: a word typed letter by letter, then taken back the same way.
        const QList<Qt::Key> keys = {Qt::Key_N, Qt::Key_O, Qt::Key_R, Qt::Key_D, Qt::Key_Backspace,
                                     Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
        qsizetype next = 0;
        const auto keystroke = [&] {
            QTest::keyClick(box, keys.at(next));
            next = (next + 1) % keys.size();
            QCoreApplication::processEvents();
        };
        for (int i = 0; i < keys.size(); ++i)
            keystroke();
        QList<double> times;
        QElapsedTimer clock;
        for (int i = 0; i < 60; ++i) {
            clock.start();
            keystroke();
            times << double(clock.nsecsElapsed()) / 1e6;
        }
        const kdbench::Spread t = kdbench::spread(times);
        const QString file = platform.paths.tempDocument(Paths::TempDocument::TXTLeben);
        QFile preview(file);
        QVERIFY(preview.open(QIODevice::ReadOnly));
        const QByteArray rtf = preview.readAll();
        qInfo("%d jobs (key points %d characters; preview %.1f KB, %d pages): one keystroke with its paint, "
              "median %.2f ms, 90th percentile %.2f ms (load %.1f)",
              jobs, keyPointLength, double(rtf.size()) / 1024, pane->pageCount(), t.median, t.p90,
              kdbench::machineLoad());
        QBENCHMARK_ONCE {
            keystroke();
        }
        while (next != 0)
            keystroke();
        QVERIFY(pane->plainText().contains(u"Düsseldorf"_s));

        // Where the time goes: the pane's paint, the first pass counted for the caret and the
        // scratch file written; for comparison, the preview imported and laid out anew, which a
        // keystroke spares by changing only the paragraphs that differ. The rest is the
        // generator, the import and the event.
        const auto median = [&clock](const std::function<void()> &step) {
            QList<double> t;
            for (int i = 0; i < 20; ++i) {
                clock.start();
                step();
                t << double(clock.nsecsElapsed()) / 1e6;
            }
            return kdbench::spread(t).median;
        };
        const double load = median([&] { pane->setRtf(rtf); });
        const double paint = median([&] { pane->viewport()->repaint(); });
        const double count = median([&] { RichDocument::plainTextLength(rtf); });
        const double write = median([&] {
            if (!AtomicFile::writeScratch(file, rtf))
                qWarning("the preview file could not be written");
        });
        qInfo("of which: the preview imported and laid out anew %.2f ms, paint of the whole pane %.2f ms, the first "
              "pass counted for the caret %.2f ms, the file written %.2f ms",
              load, paint, count, write);
        windows.unloadAll();
    }
};

QTEST_MAIN(BenchCvWizard)
#include "bench_cvwizard.moc"
