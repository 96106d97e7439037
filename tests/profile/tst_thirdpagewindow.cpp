#include "platform/Paths.h"
#include "profile/DruckenDritteSeiteWindow.h"
#include "profile/ThirdPageGeneratorWindow.h"
#include "record/RtfCharacters.h"
#include "session/DocumentOutput.h"
#include "session/ProgramState.h"
#include "session/WindowNames.h"

#include "FakeTranslator.h"
#include "FixedWidthMeasurer.h"
#include "FlowFixture.h"
#include "ProfileFixtures.h"
#include "SchemeColours.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

class RecordingOutput : public DocumentOutputWindow
{
public:
    struct Loaded
    {
        QString path;
        QString name;
        QString folder;
        QString text;
    };
    void loadDocument(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder) override
    {
        // The file is read at the moment of the hand-over, so a later run that writes the same
        // temporary path cannot change what was recorded.
        loaded.append({rtfPath, proposedName, proposedFolder, RtfCharacters::decode(readBytes(rtfPath))});
    }
    void setSaveName(const QString &, const QString &) override {}
    void showOutput() override { ++shown; }
    void setProgress(int value) override { progress << value; }

    QList<Loaded> loaded;
    int shown = 0;
    QList<int> progress;
};

// The generator window as the output window and the CV use it, over a temporary folder.
struct Window
{
    Window()
        : paths(Paths::underRoot(root.path()))
        , window(state, services())
    {
        // The constructor body runs after window has been built, so the window sees the record and
        // the scheme colours only because it works on the shared state. The data folder does not
        // exist yet in a fresh temporary root.
        QDir().mkpath(paths.datenOrdner());
        state.record = fullProfile();
        test::setSchemeColours(state);
    }
    ThirdPageGeneratorWindow::Services services()
    {
        ThirdPageGeneratorWindow::Services s(paths, measurer, output);
        // Answering Ok at once keeps a run from waiting for a person. The lambda captures this, so
        // a Window must not be copied or moved while its services are in use.
        s.ask = [this](const Prompt &prompt) {
            prompts << prompt;
            return Prompt::Answer::Ok;
        };
        // Only a plain pointer is passed on; translator keeps ownership and has to outlive window.
        s.translation = translator.web.get();
        return s;
    }
    // The final run as the output window makes it: the translations it lacks are fetched first.
    bool translatedOK()
    {
        // Results of runs started by the prefetch are dropped. Only the run after it, with the
        // translations at hand, decides success.
        translator.prefetch([this] { (void)window.OK(); });
        return window.OK().has_value();
    }

    // Members are initialised in the order of declaration: paths needs root, and services(),
    // called while window is initialised, uses paths, measurer, output and translator. So window
    // must stay last; it is then also destroyed first, before the objects it was given.
    QTemporaryDir root;
    Paths paths;
    ProgramState state;
    FixedWidthMeasurer measurer;
    RecordingOutput output;
    FakeTranslator translator;
    QList<Prompt> prompts;
    ThirdPageGeneratorWindow window;
};

// These entries fill a colour slot that the chosen style does not use. Their red parts, 253 and
// 254, tell the lines slot from the shading slot.
const QString kPlaceholderLines = QStringLiteral("\\red253\\green255\\blue255 ;");
const QString kPlaceholderShading = QStringLiteral("\\red254\\green255\\blue255 ;");

} // namespace

class TestThirdPageWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // `OK`: the final text in the temporary folder with the colour slots of its style, handed
    // to the output window with the proposed name and the data folder.
    void finalRun_data()
    {
        QTest::addColumn<int>("style"); // 0 shading, 1 lines, 2 none
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("shading");
        QTest::newRow("shading, blue") << 0 << 1 << kPlaceholderLines << u"\\red149\\green195\\blue223 ;"_s;
        QTest::newRow("lines, red") << 1 << 3 << u"\\red242\\green203\\blue152 ;"_s << kPlaceholderShading;
        QTest::newRow("none, grey") << 2 << 0 << kPlaceholderLines << kPlaceholderShading;
        // With scheme 5 both slots keep their placeholders, even though the style is shading.
        QTest::newRow("individual colour") << 0 << 5 << kPlaceholderLines << kPlaceholderShading;
    }
    void finalRun()
    {
        QFETCH(int, style);
        QFETCH(int, scheme);
        QFETCH(QString, lines);
        QFETCH(QString, shading);
        Window w;
        BenutzerCfg &cfg = w.state.benutzerCfg;
        // The row's single number becomes three flags of which exactly one is set.
        cfg.DritteSeiteMitSchattierungFlag = style == 0;
        cfg.DritteSeiteMitLinienFlag = style == 1;
        cfg.DritteSeiteOhneLinienFlag = style == 2;
        cfg.FarbSchema = qint16(scheme);
        // Set beforehand so that the 0 checked below shows that the run resets the CV's flag when
        // it sets its own.
        w.state.app.handOver.LebenslaufZuletztErstelltFlag = 1;

        QVERIFY(w.window.OK());
        QCOMPARE(w.output.loaded.size(), 1);
        const RecordingOutput::Loaded &l = w.output.loaded.first();
        QCOMPARE(l.path, w.paths.tempDocument(Paths::TempDocument::DritteSeiteTMP));
        QCOMPARE(l.name, u"DritteSeite_J\u00f6rg_{Jo}_Muster"_s);
        QCOMPARE(l.folder, w.paths.datenOrdner());
        // The leading ";" of the colour table is entry 0. The lines colour is therefore entry 1,
        // the shading colour entry 2 and black entry 3, so swapping the two slots would recolour
        // the page.
        QVERIFY(l.text.startsWith(u"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fswiss\\fcharset0 Arial;}"
                                  u"{\\f2\\fswiss\\fcharset0 Arial;}{\\f3\\fswiss\\fcharset0 Arial;}}"
                                  u"{\\colortbl;"_s + lines + shading + u"\\red0\\green0\\blue0;}"));
        // In the body the braces of the name have to be escaped, or RTF would read them as a
        // group. The proposed file name above keeps them plain.
        QVERIFY(l.text.contains(u"J\u00f6rg \\{Jo\\} Muster"));
        QVERIFY(l.text.endsWith(u"}\r\n"));
        QCOMPARE(w.state.app.handOver.FarbeintragTrennlinienAktuell, lines);
        QCOMPARE(w.state.app.handOver.FarbeintragSchattierungAktuell, shading);
        QCOMPARE(w.state.app.handOver.DritteSeiteZuletztErstelltFlag, qint16(1));
        QCOMPARE(w.state.app.handOver.LebenslaufZuletztErstelltFlag, qint16(0));
        QCOMPARE(w.state.app.file.DatenGeaendertFlag, qint16(-1));
        QCOMPARE(w.window.generatorState().VorschauFlag, 0);
    }

    // A page without a style is written shaded and keeps that style.
    void noStyleBecomesShading()
    {
        Window w;
        QVERIFY(w.window.OK());
        // The fallback is written back to the user's settings, not just used for this one text.
        QCOMPARE(w.state.benutzerCfg.DritteSeiteMitSchattierungFlag, qint16(1));
        // Pattern colours 1 and 2 refer to the lines and shading slots of the colour table.
        QVERIFY(w.output.loaded.first().text.contains(u"\\cfpat1\\cbpat2"));
    }

    // After the output window switched to English: no name line, the English sections, and the
    // colour slots of the CV's style, which the English page is written with.
    void englishFinalRun()
    {
        Window w;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_s;
        w.state.benutzerCfg.DritteSeiteMitSchattierungFlag = 1;
        // The two styles differ on purpose: shading for the third page, lines for the CV. Blue
        // then has to land in the first slot, whereas the German shading row above has the same
        // colour in the second.
        w.state.benutzerCfg.LebenslaufMitLinienFlag = 1;
        w.state.benutzerCfg.FarbSchema = 1;
        QVERIFY(w.translatedOK());
        const QString text = w.output.loaded.first().text;
        QVERIFY(text.contains(u"{\\colortbl;\\red149\\green195\\blue223 ;\\red254\\green255\\blue255 ;"));
        QVERIFY(!text.contains(u"Muster"));
        QVERIFY(!text.contains(u"\\cfpat1"));
        QVERIFY(text.contains(u"2) Personal Profile"));
        // The fake translator wraps its source text in "EN[...]", so this shows that the strength
        // went through translation.
        QVERIFY(text.contains(u"EN[Teamf\u00e4higkeit]"));
        QVERIFY(!text.contains(u"Meine wichtigsten beruflichen Erfahrungen"));
        QVERIFY(text.endsWith(u"}\r\n"));
        // The page's own style is left as it was.
        QCOMPARE(w.state.benutzerCfg.DritteSeiteMitSchattierungFlag, qint16(1));
        QCOMPARE(w.state.benutzerCfg.DritteSeiteMitLinienFlag, qint16(0));
    }

    // With the English interface nothing is sent to the translation page.
    void englishInterfaceTranslatesNothing()
    {
        Window w;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_s;
        w.state.language.setEingabeSprache(u"EN"_s);
        QVERIFY(w.translatedOK());
        QVERIFY(w.translator.page->sent.isEmpty());
        // This sentence is in English although nothing was sent, so it does not depend on the
        // translator.
        QVERIFY(w.output.loaded.first().text.contains(u"The position would give me the career step I am looking for"));
    }

    // The unload forgets the translations: the next English text is translated afresh.
    void unloadEmptiesTheCache()
    {
        Window w;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_s;
        QVERIFY(w.translatedOK());
        const qsizetype sent = w.translator.page->sent.size();
        // If nothing had been sent, the doubled count at the end would hold as 0 = 0 and prove
        // nothing.
        QVERIFY(sent > 0);
        QVERIFY(!w.state.app.translations.UebersetzungDritteSeite[38].isEmpty()); // block 390, the first strength
        w.window.activate();
        // This flag is -1 when set, not 1, so it has to be compared by its exact value.
        QCOMPARE(w.state.app.handOver.AusgabeDritteSeiteAktiv, qint16(-1));
        QCOMPARE(w.output.shown, 1);
        w.window.unload();
        QCOMPARE(w.state.app.handOver.AusgabeDritteSeiteAktiv, qint16(0));
        for (const QString &entry : w.state.app.translations.UebersetzungDritteSeite)
            QVERIFY(entry.isEmpty());
        QVERIFY(w.translatedOK());
        // The sent list keeps growing over both runs. Had any translation survived the unload, the
        // second run would send fewer texts and the total would fall short of double.
        QCOMPARE(w.translator.page->sent.size(), 2 * sent);
    }

    // A German load marks the window open and, for a text opened without data, the main
    // window's caption once; an English load changes nothing.
    void load_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("offen");
        QTest::addColumn<bool>("marked");
        QTest::newRow("German, no data") << QString() << QString() << u"KARVOLINDEXAMORA"_s << -1 << true;
        QTest::newRow("German, data file") << QString() << QString() << u"KARVOLINDEXAMORA - a.KVF"_s << -1 << false;
        // A first name in the record already counts as loaded data, so the caption stays unmarked
        // even without a file name in it.
        QTest::newRow("German, a name") << QString() << u"Anna"_s << u"KARVOLINDEXAMORA"_s << -1 << false;
        QTest::newRow("English") << u"EN"_s << QString() << u"KARVOLINDEXAMORA"_s << 0 << false;
    }
    void load()
    {
        QFETCH(QString, language);
        QFETCH(QString, vorname);
        QFETCH(QString, title);
        QFETCH(int, offen);
        QFETCH(bool, marked);
        Window w;
        // The fixture fills in a full profile, whose name would count as data in every row, so the
        // record is emptied first.
        w.state.record = Bewerbungsdaten();
        w.state.record.Vorname = vorname;
        w.state.app.outputLanguage.AusgabeSprache = language;
        w.state.app.VantorTitel = title;
        w.state.TextGeoeffnetFlag = -1;
        w.window.load();
        // The second load shows that the caption's addition is not appended twice.
        w.window.load();
        QCOMPARE(w.window.DruckenDritteSeiteOffenFlag(), offen);
        QCOMPARE(w.state.app.VantorTitel,
                 marked ? title + u"   - Dritte Seite ge\u00f6ffnet / Keine Daten geladen -" : title);
    }

    // The step list's preview without the wizard: the preview file up to the anchor, nothing shown.
    void previewWithoutWizard()
    {
        Window w;
        w.state.wizards.DritteSeiteSchritt = 3;
        QVERIFY(w.window.preview(u"DS1010"_s, QString(), nullptr));
        // The preview has a file of its own, separate from the one the final run writes.
        const QString text = RtfCharacters::decode(readBytes(w.paths.tempDocument(Paths::TempDocument::TXTDritteSeite)));
        QVERIFY(text.contains(u"Fachinformatiker Anwendungsentwicklung"));
        QVERIFY(!text.contains(u"Projektmanagement"));
        // Although the text stops at the anchor, the outer RTF group still has to be closed for
        // the file to be readable.
        QVERIFY(text.endsWith(u"}\r\n"));
        QVERIFY(w.output.loaded.isEmpty());
    }

    // In the registry: a German load closes the windows of its list; building the English CV
    // loads it without closing anything; showing it hands over to the output window every time.
    void registryWindow()
    {
        test::FlowFixture f;
        RecordingOutput output;
        // The factory keeps references to f and output, so both must stay alive for as long as the
        // registry can create or hold this window.
        f.windows.add(WindowNames::DruckenDritteSeite,
                      [&f, &output] { return std::make_unique<DruckenDritteSeiteWindow>(f.ctx, output); });
        const QStringList others = {WindowNames::Jobboerse, WindowNames::OnlineBewerbung, WindowNames::DruckenLeben,
                                    WindowNames::DritteSeite};
        for (const QString &name : others)
            QVERIFY2(f.windows.load(name), qPrintable(name));

        // English has to come first: it leaves the other windows loaded, and the German load below
        // needs them open to show which ones it closes.
        f.state.app.outputLanguage.AusgabeSprache = u"EN"_s;
        QVERIFY(f.windows.load(WindowNames::DruckenDritteSeite));
        for (const QString &name : others)
            QVERIFY2(f.windows.isLoaded(name), qPrintable(name));
        // Unloaded so that the German load below is a real load and not a second request for a
        // window already there.
        f.windows.unload(WindowNames::DruckenDritteSeite);

        f.state.app.outputLanguage.AusgabeSprache.clear();
        ManagedWindow *window = f.windows.load(WindowNames::DruckenDritteSeite);
        QVERIFY(window);
        QVERIFY(!f.windows.isLoaded(WindowNames::Jobboerse));
        QVERIFY(!f.windows.isLoaded(WindowNames::OnlineBewerbung));
        QVERIFY(!f.windows.isLoaded(WindowNames::DruckenLeben));
        // The entry window of the third page is not on the list of windows to close and stays
        // loaded.
        QVERIFY(f.windows.isLoaded(WindowNames::DritteSeite));
        QVERIFY(!f.visible(WindowNames::Vantor, u"FeedbackPicture"_s));

        window->showWindow();
        window->showWindow();
        // The window itself never appears; each showWindow call shows the output window instead,
        // hence the count of 2.
        QVERIFY(!window->isWindowVisible());
        QCOMPARE(output.shown, 2);
        QCOMPARE(f.state.app.handOver.AusgabeDritteSeiteAktiv, qint16(-1));
        QVERIFY(window->controlProperty(u"DateinameBox"_s, ControlProperty::Text).toString().isEmpty());

        window->pressControl(u"OK"_s);
        // Showing the window twice loaded no document; only pressing OK hands one over.
        QCOMPARE(output.loaded.size(), 1);
        f.windows.unload(WindowNames::DruckenDritteSeite);
        QCOMPARE(f.state.app.handOver.AusgabeDritteSeiteAktiv, qint16(0));
    }
};

QTEST_GUILESS_MAIN(TestThirdPageWindow)
#include "tst_thirdpagewindow.moc"
