#include "BenchCount.h"
#include "BenchLoad.h"
#include "BenchRecord.h"
#include "ManualTimers.h"
#include "OutputProgram.h"

#include "output/PersonalWordList.h"
#include "output/SpellCheck.h"
#include "output/SpellCheckRun.h"
#include "output/ui/RechtschreibpruefungForm.h"
#include "platform/HunspellDictionary.h"
#include "richtext/RtfPdfConverter.h"
#include "richtext/ui/RichTextEditor.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QPushButton>
#include <QTextCursor>
#include <QTest>

#include <algorithm>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

struct ManualClock
{
    ManualTimerSource timers;
};

// The output window over a temporary folder, its timers on a manual clock.
struct Program : ManualClock, OutputProgram
{
    Program() { ctx.timers = &timers; }
    RichTextEditor *editor() const { return output()->editor(); }
};

// `pages` pages of German running text (about 4,000 characters a page).
QByteArray germanPages(int pages)
{
    const QByteArray paragraph =
        "Die Bewerbung um eine Stelle als Sachbearbeiterin im Rechnungswesen verlangt eine sorgf\\'e4ltige "
        "Vorbereitung. Zu den Unterlagen geh\\'f6ren das Anschreiben, der Lebenslauf und die Zeugnisse. Wer "
        "seine Erfahrungen in der Buchhaltung, im Controlling und in der Betreuung der Kunden klar "
        "beschreibt, hat bessere Aussichten auf ein Gespr\\'e4ch mit der Leitung der Abteilung.\\par\r\n";
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 ";
    for (int i = 0; i < pages * 9; ++i)
        rtf += paragraph;
    return rtf + "}";
}

} // namespace

// The output window's work on the shown text: the spell check's walk over 6 and 100 pages
// (the 6 pages are the reference: a linear walk takes about 16.7 times as long for 100), and
// the PDF of the shown 6-page CV. Run under valgrind --tool=callgrind for instruction counts.
class BenchOutput : public QObject
{
    Q_OBJECT

private:
    struct SpellTimes
    {
        double open = 0;   // the dictionary opened and the check's window shown
        double walk = 0;   // the check's window walking the text up to its end
        double words = 0;  // the walk alone: the text's words looked up, without the window
    };

    // The whole check as the user starts it, every word known: no stop for an answer.
    static SpellTimes spellCheckMs(int pages)
    {
        Program p;
        p.chooseCv();
        if (!p.output() || !p.editor()->setRtf(germanPages(pages)))
            qFatal("no output window");
        // Opened ahead by the output window, beside the window's thread.
        const std::shared_ptr<HunspellDictionary> dictionary = HunspellDictionary::shared(u"de_DE"_s).value_or(nullptr);
        if (!dictionary)
            qFatal("scripts/install-deps installs hunspell-de-de");
        const PersonalWordList list(p.paths().woerterbuch());
        const auto text = SpellCheck::documentText(p.editor()->document());
        SpellCheckRun known(*dictionary, list);
        for (SpellCheckRun::Step step = known.advance(text, 1 << 30); step != SpellCheckRun::Step::Finished;
             step = known.advance(1 << 30)) {
            list.add(known.current().word);
            known.passed();
        }
        SpellTimes times;
        QElapsedTimer clock;
        clock.start();
        SpellCheckRun walk(*dictionary, list);
        if (walk.advance(text, 1 << 30) != SpellCheckRun::Step::Finished)
            qFatal("a word is not known");
        times.words = double(clock.nsecsElapsed()) / 1e6;
        clock.start();
        p.output()->pressControl(u"RechtschreibungCommand"_s);
        auto *check = p.windows.find<RechtschreibpruefungForm>(RechtschreibpruefungForm::name());
        times.open = double(clock.nsecsElapsed()) / 1e6;
        clock.start();
        while (check && !check->controlProperty(u"EndePicture"_s, ControlProperty::Visible).toBool())
            QCoreApplication::processEvents();
        times.walk = double(clock.nsecsElapsed()) / 1e6;
        return times;
    }

private Q_SLOTS:
    // The walk over the words is timed on its own, and apart from the window's run, whose
    // opening and paints would hide its growth.
    void spellCheck()
    {
        if (kdbench::countingInstructions())
            QSKIP("timed by the clock");
        QList<double> open, walk6, walk100, words6, words100;
        for (int round = 0; round < 3; ++round) {
            const SpellTimes reference = spellCheckMs(6);
            open << reference.open;
            walk6 << reference.walk;
            words6 << reference.words;
            const SpellTimes figure = spellCheckMs(100);
            walk100 << figure.walk;
            words100 << figure.words;
        }
        const double reference = kdbench::spread(walk6).median;
        const double figure = kdbench::spread(walk100).median;
        const double wordsReference = kdbench::spread(words6).median;
        const double words = kdbench::spread(words100).median;
        qInfo("spell check's walk over the words: 100 pages %.1f ms; reference 6 pages %.1f ms (ratio %.1f, linear "
              "16.7); medians of 3, load %.1f",
              words, wordsReference, words / wordsReference, kdbench::machineLoad());
        qInfo("the check's window walking the text: 100 pages %.1f ms; reference 6 pages %.1f ms (ratio %.1f); the "
              "dictionary opened and the window shown %.1f ms",
              figure, reference, figure / reference, kdbench::spread(open).median);
    }

    // The spell check's start as the user presses its button, the first and a second time, in
    // instructions under callgrind (a process of its own): the dictionary is opened ahead beside
    // the window's thread once the output window shows, so that neither start opens it. Fails
    // where the dictionary was not opened ahead within a minute, or a start costs 15 M
    // instructions or more (about 10 ms).
    void spellCheckStart()
    {
        if (kdbench::countingInstructions())
            QSKIP("counts its instructions in a process of its own");
        if (!kdbench::underCallgrind()) {
            QVERIFY(kdbench::rerunCounted(QString::fromLatin1(QTest::currentTestFunction())));
            return;
        }
        Program p;
        p.chooseCv();
        QVERIFY(p.output() && p.editor()->setRtf(germanPages(2)));
        const QString language = RechtschreibpruefungForm::language(p.state.app);
        QElapsedTimer waited;
        waited.start();
        while (!HunspellDictionary::isOpen(language) && waited.elapsed() < 60000)
            QTest::qWait(10);
        QVERIFY2(HunspellDictionary::isOpen(language), "the dictionary was not opened ahead");
        kdbench::CountedSpans spans;
        QList<double> starts;
        for (int round = 0; round < 2; ++round) {
            spans.start();
            p.output()->pressControl(u"RechtschreibungCommand"_s);
            const qint64 count = spans.stop();
            auto *check = p.windows.find<RechtschreibpruefungForm>(RechtschreibpruefungForm::name());
            QVERIFY2(check && check->isVisible() && count > 0, "the spell check did not start");
            starts << double(count);
            p.windows.unload(RechtschreibpruefungForm::name());
            Program::settle();
            QVERIFY(!p.windows.isLoaded(RechtschreibpruefungForm::name()));
        }
        qInfo("the spell check's start in instructions: the first %s, the second %s (goal under 15 M, about 10 ms)",
              qPrintable(kdbench::millions(starts.at(0))), qPrintable(kdbench::millions(starts.at(1))));
        QVERIFY2(starts.at(0) < 15e6 && starts.at(1) < 15e6, "a start of the spell check costs 15 M instructions or more");
    }

    // The PDF of the CV the output window shows, from the editor's laid-out document, before the
    // file is written; and the whole save of the text with its PDF. Counts the instructions of
    // every PDF under callgrind, the first apart, in a process of its own: it fails where a PDF
    // after the first costs 80 M or more (about 20 ms), and reports one after a typed letter.
    void pdfOfShownCv()
    {
        if (kdbench::countingInstructions())
            QSKIP("counts its instructions in a process of its own");
        Program p;
        kdbench::fillRealistic(p.state.record, 20);
        p.chooseCv();
        QVERIFY(p.output());
        RichTextEditor *editor = p.editor();
        const int pages = editor->pageCount();
        // The spell check's dictionary, opened ahead beside the window's thread, is not the PDF's.
        (void)HunspellDictionary::shared(RechtschreibpruefungForm::language(p.state.app));
        if (kdbench::underCallgrind()) {
            countPdfs(editor->document());
            return;
        }
        // Each PDF after a letter typed, as the text changes between two PDFs the user asks for;
        // the same text again is answered from the last PDF.
        QList<qint64> times;
        QList<qint64> again;
        QElapsedTimer clock;
        for (int i = 0; i < 11; ++i) {
            QTextCursor(editor->document().body()).insertText(u"a"_s);
            clock.start();
            QVERIFY(RtfPdfConverter::toPdf(editor->document()));
            times << clock.nsecsElapsed();
            clock.start();
            QVERIFY(RtfPdfConverter::toPdf(editor->document()));
            again << clock.nsecsElapsed();
        }
        std::sort(times.begin(), times.end());
        std::sort(again.begin(), again.end());
        QList<qint64> saves;
        for (int i = 0; i < 5; ++i) {
            clock.start();
            const QString pdf = p.saveAsPdf(p.output(), u"Lebenslauf"_s);
            saves << clock.nsecsElapsed();
            QVERIFY(QFile::exists(pdf));
        }
        std::sort(saves.begin(), saves.end());
        // For comparison, Qt's own print of the same text to PDF (its layout on a copy included).
        QList<double> stock;
        for (int i = 0; i < 5; ++i) {
            QByteArray pdf;
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            clock.start();
            QPdfWriter writer(&buffer);
            writer.setResolution(600);
            editor->document().body()->print(&writer);
            stock << double(clock.nsecsElapsed()) / 1e6;
        }
        qInfo("PDF of the shown %d-page CV after a typed letter: median %.2f ms before the disk write (goal 20 ms), "
              "of the same text again %.2f ms; saving the text with its PDF %.2f ms; QTextDocument::print of the "
              "same text %.2f ms (load %.1f)",
              pages, double(times.at(times.size() / 2)) / 1e6, double(again.at(again.size() / 2)) / 1e6,
              double(saves.at(saves.size() / 2)) / 1e6,
              kdbench::spread(stock).median, kdbench::machineLoad());
        QVERIFY(kdbench::rerunCounted(QString::fromLatin1(QTest::currentTestFunction())));
    }

private:
    static void countPdfs(RichDocument &document)
    {
        kdbench::CountedSpans spans;
        qsizetype bytes = 0;
        const auto counted = [&spans, &document, &bytes] {
            spans.start();
            const auto pdf = RtfPdfConverter::toPdf(document);
            const qint64 count = spans.stop();
            if (!pdf || !pdf->startsWith("%PDF") || count <= 0)
                qFatal("no PDF of the CV, or its instructions could not be read");
            bytes = pdf->size();
            return double(count);
        };
        const double first = counted();
        QList<double> later;
        for (int i = 0; i < 4; ++i)
            later << counted();
        QTextCursor(document.body()).insertText(u"a"_s);
        const double typed = counted();
        QStringList figures;
        for (const double count : std::as_const(later))
            figures << kdbench::millions(count);
        const double most = *std::max_element(later.cbegin(), later.cend());
        qInfo("PDF of the shown CV in instructions: the first %s, the next four %s; after a typed letter %s "
              "(goal under 80 M each after the first); %lld bytes",
              qPrintable(kdbench::millions(first)), qPrintable(figures.join(u", "_s)), qPrintable(kdbench::millions(typed)),
              qlonglong(bytes));
        QVERIFY2(most < 80e6, "a PDF of the same text again costs 80 M instructions or more");
        // A typed letter makes the PDF anew; its fonts are the run's, made for the first.
        QVERIFY2(typed < 80e6, "the PDF after a typed letter costs 80 M instructions or more");
    }
};

QTEST_MAIN(BenchOutput)
#include "bench_output.moc"
