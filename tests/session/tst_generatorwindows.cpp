/*
 * Drives the four document generator windows through load, show and unload on a fresh FlowFixture
 * and checks the shared state they leave behind. A table row picks the window together with the
 * flag, button and panel state that belong to it, so one test body serves all four. That body
 * first sets the state an unload has to reset, then unloads and compares. A second test checks
 * which windows are closed when the CV generator is loaded. The generators write to a counting
 * fake, so no real output window is involved.
 */
#include "cv/DruckenLebenWindow.h"
#include "letter/DruckenSchreibenWindow.h"
#include "profile/DruckenDeckWindow.h"
#include "profile/DruckenDritteSeiteWindow.h"
#include "session/WindowNames.h"

#include "FixedWidthMeasurer.h"
#include "FlowFixture.h"

#include <QTest>

using namespace kd;
using namespace kd::test;

namespace {

// Output window that drops the document and counts showOutput calls, so a test can tell that
// showing a generator led to exactly one output.
struct HandedOver : DocumentOutputWindow
{
    void loadDocument(const QString &, const QString &, const QString &) override {}
    void setSaveName(const QString &, const QString &) override {}
    void showOutput() override { ++shown; }
    void setProgress(int) override {}
    int shown = 0;
};

using ActiveFlag = qint16 ApplicationState::OutputHandOver::*;

struct Generator
{
    QString name;
    // Pointer to a member, not a value: handOver.*active reads whichever flag the row names, on
    // the fixture the running test has just built.
    ActiveFlag active;
    QString outputButton;
    bool showsLanguagePanel;
};

} // namespace

// Lets QTest keep the struct in a table column. The macro has to stand at global scope, after the
// complete type.
Q_DECLARE_METATYPE(Generator)

class TestGeneratorWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every generator window hands its document to the output window when shown, and its unload
    // ends everything the output window kept for it: the document mark, the change count and
    // mark, the spell check's run and window, the main window's output entry.
    void unloadEndsWhatTheDocumentHeld_data()
    {
        QTest::addColumn<Generator>("generator");
        using H = ApplicationState::OutputHandOver;
        // The last value is the language panel's expected visibility after the unload: true for CV
        // and letter, false for third page and cover sheet.
        QTest::newRow("CV") << Generator{WindowNames::DruckenLeben, &H::AusgabeLebenslaufAktiv,
                                         u"AusgabeLebenslaufButton"_qs, true};
        QTest::newRow("letter") << Generator{WindowNames::DruckenSchreiben, &H::AusgabeAnschreibenAktiv,
                                             u"AusgabeAnschreibenButton"_qs, true};
        QTest::newRow("third page") << Generator{WindowNames::DruckenDritteSeite, &H::AusgabeDritteSeiteAktiv,
                                                 u"AusgabeDritteSeiteButton"_qs, false};
        QTest::newRow("cover sheet") << Generator{WindowNames::DruckenDeck, &H::AusgabeDeckblattAktiv,
                                                  u"AusgabeDeckblattButton"_qs, false};
    }
    void unloadEndsWhatTheDocumentHeld()
    {
        QFETCH(Generator, generator);
        FlowFixture f;
        HandedOver output;
        FixedWidthMeasurer measurer;
        // All four factories are registered for each row, and the row's name decides which window
        // is loaded. The lambdas capture the locals by reference.
        f.windows.add(WindowNames::DruckenLeben, [&] { return std::make_unique<DruckenLebenWindow>(f.ctx, output); });
        f.windows.add(WindowNames::DruckenSchreiben,
                      [&] { return std::make_unique<DruckenSchreibenWindow>(f.ctx, output); });
        f.windows.add(WindowNames::DruckenDritteSeite,
                      [&] { return std::make_unique<DruckenDritteSeiteWindow>(f.ctx, output); });
        f.windows.add(WindowNames::DruckenDeck,
                      [&] { return std::make_unique<DruckenDeckWindow>(f.ctx, output, &measurer); });

        ManagedWindow *w = f.windows.load(generator.name);
        QVERIFY(w);
        w->showWindow();
        // A generator stays invisible even after showWindow; the letter is exempt, so for it
        // either state passes.
        QVERIFY(!w->isWindowVisible() || generator.name == WindowNames::DruckenSchreiben);
        QCOMPARE(f.state.app.handOver.*generator.active, qint16(-1));
        QCOMPARE(output.shown, 1);

        // What the output window and the spell check left while the document was shown.
        ApplicationState &app = f.state.app;
        // Each value set here differs from the one expected after the unload, so a forgotten reset
        // fails its compare. Marks count as set at -1, not 1.
        app.output.TextAenderungZaehler = 7;
        app.output.TextGeaendertFlag = -1;
        app.handOver.RechtschreibpruefungAktivFlag = -1;
        f.windows.load(WindowNames::RechtschreibpruefungForm);
        f.main().set(generator.outputButton, ControlProperty::Value, true);
        // Hidden beforehand, so a visible panel at the end must come from the unload. In the rows
        // that expect false it has to stay hidden.
        f.main().setVisible(u"SprachePicture"_qs, false);

        f.windows.unload(generator.name);
        QVERIFY(!f.windows.isLoaded(generator.name));
        QCOMPARE(app.handOver.*generator.active, qint16(0));
        QCOMPARE(app.output.TextAenderungZaehler, qint16(0));
        QCOMPARE(app.output.TextGeaendertFlag, qint16(0));
        QCOMPARE(app.handOver.RechtschreibpruefungAktivFlag, qint16(0));
        QVERIFY(!f.windows.isLoaded(WindowNames::RechtschreibpruefungForm));
        QVERIFY(!f.control(WindowNames::Vantor, generator.outputButton, ControlProperty::Value).toBool());
        QCOMPARE(f.visible(WindowNames::Vantor, u"SprachePicture"_qs), generator.showsLanguagePanel);
    }

    // Loading the CV's generator closes the windows its list names, never the CV wizard or the
    // output window.
    void cvGeneratorLoadClosesItsList()
    {
        FlowFixture f;
        HandedOver output;
        f.windows.add(WindowNames::DruckenLeben, [&] { return std::make_unique<DruckenLebenWindow>(f.ctx, output); });
        // Two windows that must survive and two that must go, all loaded before the generator so
        // that its load finds them open.
        for (const QString &name : {WindowNames::Leben_Assi, WindowNames::TextausgabeForm, WindowNames::Verwaltung,
                                    WindowNames::Schreiben_Assi})
            f.windows.load(name);
        QVERIFY(f.windows.load(WindowNames::DruckenLeben));
        QVERIFY(f.windows.isLoaded(WindowNames::Leben_Assi));
        QVERIFY(f.windows.isLoaded(WindowNames::TextausgabeForm));
        QVERIFY(!f.windows.isLoaded(WindowNames::Verwaltung));
        QVERIFY(!f.windows.isLoaded(WindowNames::Schreiben_Assi));
        QVERIFY(!f.visible(WindowNames::Vantor, u"FeedbackPicture"_qs));
    }
};

QTEST_MAIN(TestGeneratorWindows)
#include "tst_generatorwindows.moc"
