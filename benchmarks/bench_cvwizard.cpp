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

#include <algorithm>
#include <functional>

using namespace kd;
using namespace Qt::StringLiterals;

// One keystroke in the CV wizard as the user makes it: the box changes, the record is stored,
// the generator writes the CV twice (the first pass for the caret), the preview pane reads the
// result, changes the paragraphs that differ and lays them out, and the event loop paints it.
// The record is realistic (BenchRecord.h): at 20 jobs the preview is about 18 KB on 6 pages. The reference is the same keystroke on a
// record without jobs. Run with -median N to see the median of N runs.
class BenchCvWizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keystroke_data()
    {
        QTest::addColumn<int>("jobs");
        for (const int jobs : {0, 5, 10, 20})
            QTest::addRow("%d jobs", jobs) << jobs;
    }
    void keystroke()
    {
        QFETCH(int, jobs);
        kdbench::BenchProgram program;
        ProgramState &state = program.state;
        WindowRegistry &windows = program.windows;
        const PlatformServices &platform = program.platform;
        state.language.setEingabeSprache(u"DE"_s);
        kdbench::fillRealistic(state.record, jobs);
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

        // Each round types a letter and takes it back: two keystrokes, each painted.
        const auto round = [box] {
            QTest::keyClick(box, Qt::Key_X);
            QCoreApplication::processEvents();
            QTest::keyClick(box, Qt::Key_Backspace);
            QCoreApplication::processEvents();
        };
        round();
        QList<qint64> times;
        QElapsedTimer clock;
        for (int i = 0; i < 30; ++i) {
            clock.start();
            round();
            times << clock.nsecsElapsed() / 2;
        }
        std::sort(times.begin(), times.end());
        const QString file = platform.paths.tempDocument(Paths::TempDocument::TXTLeben);
        QFile preview(file);
        QVERIFY(preview.open(QIODevice::ReadOnly));
        const QByteArray rtf = preview.readAll();
        qInfo("%d jobs (preview %.1f KB, %d pages): one keystroke with its paint, median %.2f ms, "
              "90th percentile %.2f ms (goal 5 ms)",
              jobs, double(rtf.size()) / 1024, pane->pageCount(), double(times.at(times.size() / 2)) / 1e6,
              double(times.at(times.size() * 9 / 10)) / 1e6);
        QBENCHMARK {
            round();
        }
        QVERIFY(pane->plainText().contains(u"Düsseldorf"_s));

        // Where the time goes: the pane's paint, the first pass counted for the caret and the
        // scratch file written; for comparison, the preview imported and laid out anew, which a
        // keystroke spares by changing only the paragraphs that differ. The rest is the
        // generator, the import and the event.
        const auto median = [&clock](const std::function<void()> &step) {
            QList<qint64> t;
            for (int i = 0; i < 20; ++i) {
                clock.start();
                step();
                t << clock.nsecsElapsed();
            }
            std::sort(t.begin(), t.end());
            return double(t.at(t.size() / 2)) / 1e6;
        };
        const double load = median([&] { pane->setRtf(rtf); });
        const double paint = median([&] { pane->viewport()->repaint(); });
        const double count = median([&] { RichDocument::plainTextLength(rtf); });
        const double write = median([&] {
            if (!AtomicFile::writeScratch(file, rtf))
                qWarning("the preview file could not be written");
        });
        qInfo("of which: the preview imported and laid out anew %.2f ms, paint %.2f ms, the first pass counted for the caret "
              "%.2f ms, the file written %.2f ms",
              load, paint, count, write);
        windows.unloadAll();
    }
};

QTEST_MAIN(BenchCvWizard)
#include "bench_cvwizard.moc"
