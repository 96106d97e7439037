/*
 * Measures the wizards from the user's side: one keystroke in the letter wizard, and the opening
 * of three wizards up to the first paint or the preview. Each test builds its own BenchProgram,
 * fills the user, the language and the record in its state, loads the `Vantor` window and only
 * then opens a wizard through WizardOpening. Times are reported with qInfo, while QBENCHMARK_ONCE
 * wraps a single run for the instruction counts. The windows are unloaded last, after the final
 * look at the wizard.
 */
#include "BenchLoad.h"
#include "BenchProgram.h"
#include "BenchRecord.h"
#include "BenchWizard.h"

#include "letter/ui/SchreibenAssi.h"
#include "record/FileErrorText.h"
#include "record/DataFileReader.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/MainWindow.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

using Until = kdbench::WizardOpening::Until;

} // namespace

// The letter wizard's keystroke as the user makes it (the box changes, the record is stored, the
// letter's preview is generated, read, laid out where it changed and painted), on the sample
// application with a notice period; and every wizard opened on the largest record
// (BenchRecord.h). QBENCHMARK_ONCE takes one more keystroke and the opening: run with -callgrind
// for their instruction counts.
class BenchWizards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterKeystroke()
    {
        kdbench::BenchProgram program;
        ProgramState &state = program.state;
        WindowRegistry &windows = program.windows;
        state.AktuellerBenutzer = u"Benutzer1"_s;
        state.language.setEingabeSprache(u"DE"_s);
        const Expected<DataFileKind, ReadError> kind = DataFileReader::readFile(QStringLiteral(KD_TEST_DATA_DIR "/applications/muster.kvf"), state.record);
        // `kind.error()` is read only in the branch where reading failed, as a successful result
        // holds no error.
        QVERIFY2(kind, qPrintable(kind ? QString() : fileErrorText(kind.error())));
        state.record.JetzigeStelle = u"j"_s;
        // The last check of this test looks for this text in the preview, to show that the
        // measured letter really contained the notice period.
        state.record.Frist = u"drei Monate"_s;
        windows.load(u"Vantor"_s);
        kdbench::WizardOpening opening(windows, 1, u"AssistentStatusSchreiben_0"_s, u"Schreiben_Assi"_s);
        auto *wizard = static_cast<SchreibenAssi *>(opening.open(Until::Preview));
        // A null from open() passes through the cast unchanged and is caught here, before the
        // wizard is used.
        QVERIFY2(wizard && wizard->isVisible(), qPrintable(opening.failure()));
        auto *box = wizard->findChild<QLineEdit *>(u"FirmennameBox"_s);
        QVERIFY(box && box->isVisible());
        kdbench::Typing typing(box);
        const bool counting = kdbench::countingInstructions();
        // When instructions are counted, one keystroke goes before the counted one and its time is
        // not reported; otherwise 60 keystrokes give the median and the 90th percentile.
        const kdbench::Spread t = typing.timed(counting ? 1 : 60);
        if (!counting)
            qInfo("letter wizard (sample application, %d pages): one keystroke with its paint, median %.2f ms, 90th "
                  "percentile %.2f ms (load %.1f)",
                  wizard->previewEditor()->pageCount(), t.median, t.p90, kdbench::machineLoad());
        QBENCHMARK_ONCE {
            typing.keystroke();
        }
        typing.finish();
        QVERIFY(wizard->previewEditor()->plainText().contains(u"drei Monate"_s));
        windows.unloadAll();
    }

    // Each wizard opened on the largest record: up to its window's first paint, and up to its
    // preview shown, or the pane's reason why there is none.
    void openOnLargestRecord_data()
    {
        // openOnLargestRecord() fetches these columns by name and type, and every row below must
        // stream its values in this order.
        QTest::addColumn<int>("document");
        QTest::addColumn<QString>("firstStep");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("preview");
        const struct
        {
            const char *caption;
            int document;
            const char16_t *firstStep;
            const char16_t *name;
        } wizards[] = {{"CV", 0, u"AssistentStatusLeben_0", u"Leben_Assi"},
                       {"letter", 1, u"AssistentStatusSchreiben_0", u"Schreiben_Assi"},
                       {"third page", 2, u"AssistentStatusDritteSeite_0", u"DritteSeite"}};
        for (const auto &w : wizards) {
            // Three wizards with two end points each give six rows, for example "letter, window
            // painted" with `preview` false.
            for (const Until until : {Until::Painted, Until::Preview}) {
                QTest::addRow("%s, %s", w.caption, until == Until::Painted ? "window painted" : "preview shown")
                    << w.document << QString::fromUtf16(w.firstStep) << QString::fromUtf16(w.name)
                    << (until == Until::Preview);
            }
        }
    }
    void openOnLargestRecord()
    {
        QFETCH(int, document);
        QFETCH(QString, firstStep);
        QFETCH(QString, name);
        QFETCH(bool, preview);
        const Until until = preview ? Until::Preview : Until::Painted;
        kdbench::BenchProgram program;
        ProgramState &state = program.state;
        WindowRegistry &windows = program.windows;
        state.AktuellerBenutzer = u"Benutzer1"_s;
        state.language.setEingabeSprache(u"DE"_s);
        const qint64 bytes = kdbench::fillLargest(state.record);
        windows.load(u"Vantor"_s);
        kdbench::WizardOpening opening(windows, document, firstStep, name);
        // Declared outside the measured block so that the check after it can still see the result.
        ManagedWindow *wizard = nullptr;
        QBENCHMARK_ONCE {
            wizard = opening.open(until);
        }
        QVERIFY2(wizard, qPrintable(opening.failure()));
        // Only the preview rows report, because their line gives both times, the paint and the
        // preview.
        if (!kdbench::countingInstructions() && until == Until::Preview)
            qInfo("%s opened on a data file of %lld bytes, every text field filled: painted after %.0f ms (goal 1000 ms), "
                  "%s shown after %.0f ms (load %.1f)",
                  qPrintable(name), bytes, opening.paintedMs(), opening.shownText(), opening.previewMs(),
                  kdbench::machineLoad());
        windows.unloadAll();
    }
};

// The wizards are widgets, so this main creates the application object they need.
QTEST_MAIN(BenchWizards)
#include "bench_wizards.moc"
