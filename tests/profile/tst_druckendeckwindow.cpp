/*
 * Tests the window around the cover-sheet generator: what it writes, what it hands to the output
 * window and what it changes in the shared state while it is loaded. Fixture registers the window
 * with the window list and fills the state, and HandedOver stands in for the output window and
 * records the calls it gets. The tests drive the window through OK, showWindow, klassischPreview
 * and unloading, then look at the recorded values, the state and the files on disk.
 */
#include "profile/DruckenDeckWindow.h"
#include "platform/Paths.h"
#include "record/AtomicFile.h"

#include "CoverSheetFixture.h"
#include "FixedWidthMeasurer.h"
#include "FlowFixture.h"
#include "TestSupport.h"

#include <QFile>
#include <QTest>

using namespace kd;
using namespace kd::test;

namespace {

// The output window as the generator sees it: what it was handed.
struct HandedOver : DocumentOutputWindow
{
    void loadDocument(const QString &path, const QString &name, const QString &folder) override
    {
        // Set here and not in setSaveName, so an empty value after a run means that no document
        // was loaded, even if a name and folder arrived.
        loaded = path;
        this->name = name;
        this->folder = folder;
    }
    void setSaveName(const QString &name, const QString &folder) override
    {
        // The parameters hide the members of the same name; without "this" the assignment would go
        // to the parameter.
        this->name = name;
        this->folder = folder;
    }
    void showOutput() override { ++shown; }
    void setProgress(int) override {}

    QString loaded;
    QString name;
    QString folder;
    int shown = 0;
};

// A flow fixture with the generator window registered and the shared applicant as its record. Blue
// is put both into the state's colour and, as scheme 1, into the user's settings, so the runs have
// a known colour to pass on.
struct Fixture : FlowFixture
{
    Fixture()
    {
        // Registers how to make the window and does not make it yet; that happens when generator()
        // asks the list for it, so a test can still change the state first.
        windows.add(DruckenDeckWindow::name(),
                    [this] { return std::make_unique<DruckenDeckWindow>(ctx, output, &measurer); });
        state.record = coversheetfixtures::applicant();
        state.FarbeintragBlau = coversheetfixtures::schemes().at(1);
        state.benutzerCfg.FarbSchema = 1;
    }
    DruckenDeckWindow *generator() { return windows.load<DruckenDeckWindow>(DruckenDeckWindow::name()); }

    HandedOver output;
    FixedWidthMeasurer measurer;
};

} // namespace

class TestDruckenDeckWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The final run writes all three designs and hands the chosen one over with the proposed
    // name and the data folder; the colours follow the cover sheet's own style.
    void finalRunHandsOverTheChosenDesign_data()
    {
        QTest::addColumn<int>("design");
        QTest::newRow("design 1") << 1;
        QTest::newRow("design 2") << 2;
        QTest::newRow("design 3") << 3;
        // No design chosen: the files are still written and the name and folder still handed over,
        // but no document is loaded.
        QTest::newRow("none") << 0;
    }
    void finalRunHandsOverTheChosenDesign()
    {
        QFETCH(int, design);
        Fixture f;
        BenutzerCfg &cfg = f.state.benutzerCfg;
        cfg.DeckblattDesign1Flag = design == 1;
        cfg.DeckblattDesign2Flag = design == 2;
        cfg.DeckblattDesign3Flag = design == 3;
        cfg.DeckblattMitLinienFlag = 1;
        // A value the run has to overwrite, to show that the name is set even if no design is
        // chosen.
        f.output.name = u"unchanged"_qs;
        const GeneratorDone done = f.generator()->OK();
        QVERIFY2(done, qPrintable(generatorErrorText(done)));

        const Paths &paths = f.paths();
        const QString files[] = {paths.tempDocument(Paths::TempDocument::DeckblattTMP1),
                                 paths.tempDocument(Paths::TempDocument::DeckblattTMP2),
                                 paths.tempDocument(Paths::TempDocument::DeckblattTMP3)};
        for (const QString &file : files)
            QVERIFY(QFile::exists(file));
        // The index is formed only for designs 1 to 3; for 0 the conditional takes the empty
        // string.
        QCOMPARE(f.output.loaded, design == 0 ? QString() : files[design - 1]);
        QCOMPARE(f.output.name, u"Deckblatt_Müller_&_Co__KGNord"_qs);
        QCOMPARE(f.output.folder, paths.datenOrdner());
        // With lines switched on, the rules take the blue of scheme 1 and the shading keeps its
        // placeholder, 254/255/255. The generator's own test without lines shows the reverse.
        QCOMPARE(f.state.app.handOver.FarbeintragTrennlinienAktuell, coversheetfixtures::schemes().at(1));
        QCOMPARE(f.state.app.handOver.FarbeintragSchattierungAktuell, u"\\red254\\green255\\blue255 ;"_qs);
        QCOMPARE(f.state.app.handOver.DeckblattZuletztErstelltFlag, 1);
    }

    // While a spell check runs the final run writes nothing.
    void nothingDuringSpellCheck()
    {
        Fixture f;
        f.state.app.handOver.RechtschreibpruefungAktivFlag = -1;
        // Refusing counts as not done, so the caller can tell it from a finished run.
        QVERIFY(!f.generator()->OK());
        QVERIFY(!QFile::exists(f.paths().tempDocument(Paths::TempDocument::DeckblattTMP1)));
    }

    // Loading closes the wizards and generator windows of its list, never the cover-sheet
    // entry window or the output window; showing hands over; unloading ends the mark and
    // leaves the user's files alone.
    void lifeCycle()
    {
        Fixture f;
        for (const char16_t *name : {u"Leben_Assi", u"DruckenLeben", u"DECK", u"TextausgabeForm"})
            f.windows.load(QString::fromUtf16(name));
        f.state.app.VantorTitel = u"KARVOLINDEXAMORA"_qs;
        // With both names empty the caption can be compared with just the title and the mark.
        f.state.record.Vorname.clear();
        f.state.record.NName.clear();
        f.state.TextGeoeffnetFlag = -1;
        // Has the same ending as the scratch file below but lies in the data folder, so the ending
        // alone must not decide what is deleted.
        const QString userBackup = f.paths().datenOrdner() + u"Brief.BU";
        QVERIFY(AtomicFile::write(userBackup, "mine"));

        DruckenDeckWindow *w = f.generator();
        QVERIFY(w);
        QVERIFY(f.windows.isLoaded(u"DruckenDeck"_qs));
        QVERIFY(!f.windows.isLoaded(u"Leben_Assi"_qs));
        QVERIFY(!f.windows.isLoaded(u"DruckenLeben"_qs));
        QVERIFY(f.windows.isLoaded(u"DECK"_qs));
        QVERIFY(f.windows.isLoaded(u"TextausgabeForm"_qs));
        QCOMPARE(f.state.app.VantorTitel, u"KARVOLINDEXAMORA"_qs + DruckenDeckWindow::captionMark());

        w->showWindow();
        // showWindow does not bring up this window: it marks the cover-sheet output as active with
        // -1 and has the output window shown instead.
        QVERIFY(!w->isWindowVisible());
        QCOMPARE(f.state.app.handOver.AusgabeDeckblattAktiv, -1);
        QCOMPARE(f.output.shown, 1);

        const QString scratch = f.paths().tempOrdner() + u"Deckblatt.BU";
        QVERIFY(AtomicFile::write(scratch, "scratch"));
        // A file in the temp folder is accepted and removed on unloading; one in the data folder
        // is turned down and stays.
        QVERIFY(w->noteTempFile(scratch));
        QVERIFY(!w->noteTempFile(userBackup));
        f.windows.unload(DruckenDeckWindow::name());
        QCOMPARE(f.state.app.handOver.AusgabeDeckblattAktiv, 0);
        QVERIFY(!QFile::exists(scratch));
        QVERIFY(QFile::exists(userBackup));

        // A second load does not mark the caption twice.
        f.generator();
        QCOMPARE(f.state.app.VantorTitel.count(DruckenDeckWindow::captionMark()), 1);
    }

    // The preview is written with the widths of the cover sheet, whatever another generator
    // left behind.
    void previewOwnWidths()
    {
        Fixture f;
        // Ten blanks of indentation, as another generator might leave in the shared state; the
        // preview must not pick them up.
        f.state.EinzugLeerzeichen = u"          "_qs;
        const QString path = f.generator()->klassischPreview();
        QVERIFY(!path.isEmpty());
        const QByteArray preview = AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray());
        // The golden file is the one the generator's own test uses, so the window has to give the
        // same bytes as the generator called directly. It is not rewritten from here.
        QCOMPARE(preview, AtomicFile::read(test::dataPath(QStringLiteral("coversheet/preview.rtf")), test::AnyFileBytes).value_or(QByteArray()));
    }
};

QTEST_GUILESS_MAIN(TestDruckenDeckWindow)
#include "tst_druckendeckwindow.moc"
