/*
 * Drives the CV generator window through its public calls and checks the RTF document it hands
 * over, the program state it changes or leaves alone, the texts it sends for translation, its
 * prompts and its temporary files. Apart from the header and file name test, each test builds a
 * fresh Window fixture, sets fields in `state`, starts a run and reads the result back from the
 * fixture's recorders. Two kinds of run matter: translatedOK() has missing translations fetched
 * before the document is made, while a plain OK() works with what the cache already holds.
 * Complete documents, headers and proposed names are compared with golden files.
 */
#include "cv/CvGeneratorWindow.h"
#include "session/DocumentOutput.h"
#include "cv/ThirdPageWriter.h"
#include "cv/WorkExperienceSection.h"
#include "session/ProgramState.h"
#include "platform/Paths.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileReader.h"

#include "CvWindowFixture.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace cvfixtures;

namespace {

// Calls the final run again from inside a run, as a seam that called back would.
class ReenteringThirdPage : public ThirdPageWriter
{
public:
    // The generator calls this in the middle of its run, so the OK() in here is a nested call. The
    // marker is written after that call returns, which lets the test see that the outer run
    // carried on and how often the page was written.
    void klassisch(RtfOutput &out, const QString &, const QString &) override
    {
        innerResult = window->OK().has_value();
        out.write(u"THIRD PAGE"_qs);
    }
    // Not owned. The test must set it before the run starts, because klassisch() uses it without a
    // null check.
    CvGeneratorWindow *window = nullptr;
    // Starts as true so that the test's check for false also fails when klassisch() was not called
    // at all.
    bool innerResult = true;
};

// Compares byte for byte; an empty difference text means equal. The QVERIFY macros return from
// this helper alone, so after a mismatch the calling test is marked as failed but still runs its
// remaining lines.
void compareGolden(const QByteArray &actual, const QString &golden)
{
    const QString path = test::dataPath(u"cv/"_qs + golden);
    // With KD_UPDATE_GOLDEN=1 the golden file is overwritten first, and the comparison below then
    // reads back what was just written. Such a run proves nothing about the content; the changed
    // golden files have to be looked at by hand.
    if (qEnvironmentVariableIntValue("KD_UPDATE_GOLDEN") == 1)
        QVERIFY(AtomicFile::write(path, actual));
    // A golden file that cannot be read counts as empty, so it is reported as a difference from
    // the actual text instead of ending the test in an invalid access.
    const QString diff = test::firstDifference(AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray()), actual);
    QVERIFY2(diff.isEmpty(), qPrintable(golden + u": " + diff));
}

} // namespace

// Qt Test calls each private slot on its own, and once per table row where a slot of the same name
// with `_data` exists. There is no shared setup: state lives in the local Window, so the tests do
// not depend on their order.
class TestCvGeneratorWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The header of the final CV for every separation style and colour scheme, and the proposed
    // file names; the entries are what the output window's recolouring looks for.
    void finalHeadersAndNames()
    {
        // The list has five entries while the loop below runs FarbSchema from 0 to 5, so the
        // golden file also records what colourEntries() makes of the sixth value.
        const QStringList schemes = {u"\\red210\\green210\\blue210 ;"_qs, u"\\red149\\green195\\blue223 ;"_qs,
                                     u"\\red167\\green210\\blue116 ;"_qs, u"\\red242\\green203\\blue152 ;"_qs,
                                     u"\\red242\\green233\\blue168 ;"_qs};
        QString text;
        // In each pair the first flag belongs to shading and the second to lines, but
        // colourEntries() returns the line entry first and the shading entry second. Swapping
        // either order would put the colours in the wrong places. Three styles with six schemes
        // give 18 headers.
        const QList<std::pair<const char16_t *, std::array<int, 2>>> styles = {
            {u"mit Schattierung", {1, 0}}, {u"mit Trennlinien", {0, 1}}, {u"ohne grafische Trennung", {0, 0}}};
        for (const auto &[name, flags] : styles) {
            for (int scheme = 0; scheme <= 5; ++scheme) {
                const auto [lines, shading] = CvGeneratorWindow::colourEntries(flags[0], flags[1], scheme, schemes);
                text += u"# " + QString::fromUtf16(name) + u", FarbSchema " + QString::number(scheme) + u"\n"
                        + DruckenLeben::finalHeader(lines, shading) + u"\n";
            }
        }
        // Chosen for what makes file names difficult: no name at all, one half missing, path
        // separators, characters that Windows forbids, a tab and a line break, a letter outside
        // Windows-1252 (Ş) and a name of 150 characters.
        const QList<std::pair<QString, QString>> names = {
            {u"Anna-Lena"_qs, u"von Berg"_qs},
            {QString(), QString()},
            {u"Jörg"_qs, QString()},
            {QString(), u"Muster"_qs},
            {u"J. R."_qs, u"Ewing/Barnes\\Jr."_qs},
            {u"Ana:Maria"_qs, u"O*Neil?<x>|\"y\""_qs},
            {u"Tab\tName"_qs, u"Zeile\nzwei"_qs},
            {u"Ünal"_qs, u"Şahin"_qs},
            {QString(150, u'a'), u"b"_qs},
        };
        text += u"# Vorname | NName -> Stamm | Vorschlag\n"_qs;
        // The names go into the text as they are, so the entry with "Zeile\nzwei" covers more than
        // one line of the golden file.
        for (const auto &[vorname, nname] : names)
            text += vorname + u" | " + nname + u" -> " + DruckenLeben::NamenDateiStamm(vorname, nname) + u" | "
                    + DruckenLeben::proposedName(vorname, nname) + u"\n";
        // Compared as UTF-8 rather than in the document's code page, so that letters such as Ş are
        // kept in the golden text.
        compareGolden(text.toUtf8(), u"final_kopf.txt"_qs);
    }

    // The complete final CV as the output window gets it, in each language.
    void finalRun_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("golden");
        // English and American English share the output language "EN" and differ in
        // AmerikanischFlag alone, yet each has its own golden document.
        QTest::newRow("German") << u"DE"_qs << u"final_de.rtf"_qs;
        QTest::newRow("English") << u"EN"_qs << u"final_en.rtf"_qs;
        QTest::newRow("American English") << u"US"_qs << u"final_us.rtf"_qs;
    }

    void finalRun()
    {
        QFETCH(QString, language);
        QFETCH(QString, golden);
        Window w;
        w.state.benutzerCfg.FarbSchema = 1;
        w.state.benutzerCfg.LebenslaufMitLinienFlag = 1;
        // The order value is set by hand here because no language is clicked. It matches what
        // languageChoice() expects: 0 for German, 2 after a switch to English.
        w.state.record.LebenslaufChronologischFlag = language == u"DE" ? 0 : 2;
        // German is given as an empty output language here, whereas a click on the German picture
        // stores "DE".
        w.state.app.outputLanguage.AusgabeSprache = language == u"DE" ? QString() : u"EN"_qs;
        w.state.app.outputLanguage.AmerikanischFlag = language == u"US" ? -1 : 0;
        // Filled on purpose, so that the isEmpty() check after the run shows that the run cleared
        // it.
        w.state.EinzugLeerzeichen = u"    "_qs;
        const Bewerbungsdaten before = w.state.record;

        // The English rows need their translations in the document, so they have to be fetched
        // before the run. A plain OK() would leave the key points and hobbies in German.
        QVERIFY(w.translatedOK());
        QCOMPARE(w.output.loaded.size(), 1);
        const RecordingOutput::Loaded &loaded = w.output.loaded.first();
        QCOMPARE(loaded.path, w.paths.tempDocument(Paths::TempDocument::LebenslaufTMP));
        // The backslashes are removed from the literal, so the expected name is
        // "Lebenslauf_Jörg_{Jo}_Muster": braces in the first name reach the file name without RTF
        // escaping.
        QCOMPARE(loaded.name, u"Lebenslauf_Jörg_\\{Jo\\}_Muster"_qs.remove(u'\\'));
        QCOMPARE(loaded.folder, w.paths.datenOrdner());
        compareGolden(loaded.text, golden);

        QVERIFY(w.state.record == before);
        // With lines switched on and shading off, the line entry carries the real colour and the
        // shading entry carries the placeholder colour. The output window's recolouring searches
        // for these entries, so they must match the header of the document.
        QCOMPARE(w.state.app.handOver.FarbeintragTrennlinienAktuell, w.state.FarbeintragBlau);
        QCOMPARE(w.state.app.handOver.FarbeintragSchattierungAktuell, CvGeneratorWindow::PlatzhalterfarbeSchattierung());
        QCOMPARE(w.state.app.handOver.LebenslaufZuletztErstelltFlag, 1);
        QVERIFY(w.state.EinzugLeerzeichen.isEmpty());
        QCOMPARE(w.window.generatorState().ErstellungAussetzenFlag, 0);
        QCOMPARE(w.output.progress.first(), 0);

        // A preview writes its own file and hands nothing to the output window.
        w.window.generatorState().VorschauFlag = 1;
        // The count stays at 1 because that one document came from the final run above. The
        // preview shows itself through its own temporary file instead.
        QVERIFY(w.window.generator().KlassischMit(u"L1001"_qs, QString()));
        QCOMPARE(w.output.loaded.size(), 1);
        QVERIFY(QFile::exists(w.paths.tempDocument(Paths::TempDocument::TXTLeben)));
    }

    // The final run reads the wizard's CV options from the program state, whatever the last
    // preview left in the generator's own state.
    void finalRunReadsTheWizardOptions()
    {
        Window w;
        QVERIFY(w.window.OK());
        const QString normal = w.finalText();
        // The blank after `\b` matters: it finds the RTF code that switches bold on and does not
        // match `\b0`, which switches it off.
        QVERIFY(normal.contains(u"\\b "_qs));

        w.state.wizards.OhneFettschriftFlag = -1;
        QVERIFY(w.window.OK());
        const QString notBold = w.finalText();
        QVERIFY(!notBold.contains(u"\\b "_qs));

        // Bold is switched back on before the short text is tried, so that a difference from
        // `normal` can come from KurztextFlag alone.
        w.state.wizards.OhneFettschriftFlag = 0;
        w.state.wizards.KurztextFlag = -1;
        QVERIFY(w.window.OK());
        QVERIFY(w.finalText() != normal);
        // The run copies the wizard's option into the generator's own state, where a value from an
        // earlier preview would otherwise remain.
        QCOMPARE(w.window.generatorState().KurztextFlag, -1);

        // The CV step 0 selected in the main window leaves out the personal data of a record
        // without an address; a preview of another step before does not change that.
        w.state.wizards.KurztextFlag = 0;
        w.state.record.NName.clear();
        w.state.record.Vorname.clear();
        w.state.record.Strasse.clear();
        w.state.record.Postleitzahl.clear();
        w.state.record.Wohnort.clear();
        // Plays the part of a value left by an earlier preview. If the run used this 3 instead of
        // the wizard's step 0, the personal data heading would appear, as it does in the last run
        // below with step 3.
        w.window.generatorState().AssistentStatusLeben = 3;
        w.state.wizards.LebenslaufSchritt = 0;
        QVERIFY(w.window.OK());
        QVERIFY(!w.finalText().contains(u"Persönliche Daten"_qs));
        w.state.wizards.LebenslaufSchritt = 3;
        QVERIFY(w.window.OK());
        QVERIFY(w.finalText().contains(u"Persönliche Daten"_qs));
    }

    // A value with a line break keeps it in the document, under the value column.
    void lineBreakInAValue()
    {
        Window w;
        w.state.record.Taetigkeit6 = u"Zeile eins\r\nZeile zwei"_qs;
        QVERIFY(w.window.OK());
        const QString text = w.finalText();
        // The line break in the value becomes `\line` followed by `\tab`. The tab moves the second
        // line to the value column; without it the text would start at the left edge, under the
        // labels.
        QVERIFY2(text.contains(u"Zeile eins \r\n\\line \r\n\\tab \r\nZeile zwei"_qs), qPrintable(text));
    }

    // The refusal must come before anything is written or handed over: no document is loaded, no
    // temporary file exists and progress holds just the initial 0.
    void spellCheckRefusesTheRun()
    {
        Window w;
        w.state.app.handOver.RechtschreibpruefungAktivFlag = -1;
        QVERIFY(!w.window.OK());
        QVERIFY(w.output.loaded.isEmpty());
        QCOMPARE(w.output.progress, QList<int>{0});
        QVERIFY(!QFile::exists(w.paths.tempDocument(Paths::TempDocument::LebenslaufTMP)));
    }

    // English dates are made on a copy: the record, and so an autosave during the run, keeps the
    // German dates, also when the run fails half-way.
    void englishRunLeavesTheRecordAlone_data()
    {
        QTest::addColumn<int>("amerikanisch");
        QTest::addColumn<bool>("failingWrite");
        QTest::newRow("British") << 0 << false;
        QTest::newRow("American") << -1 << false;
        QTest::newRow("British, write fails") << 0 << true;
    }

    // The fixture's start date 1.9.05 must appear as 1/9/2005 in the British document and as
    // 9/1/2005 in the American one, while the record still holds "1.9.05" afterwards.
    void englishRunLeavesTheRecordAlone()
    {
        QFETCH(int, amerikanisch);
        QFETCH(bool, failingWrite);
        Window w;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        w.state.app.outputLanguage.AmerikanischFlag = qint16(amerikanisch);
        const Bewerbungsdaten before = w.state.record;
        if (failingWrite) {
            // Makes the write fail on any platform: the folder is deleted and a plain file takes
            // its name, so no path below it can be created. The folder path ends in a separator,
            // which chopped(1) removes to get the file name.
            QDir(w.paths.tempOrdner()).removeRecursively();
            QVERIFY(QFile(w.paths.tempOrdner().chopped(1)).open(QIODevice::WriteOnly)); // a file in the folder's place
        }
        const GeneratorDone done = w.window.OK();
        QCOMPARE(done.has_value(), !failingWrite);
        if (failingWrite)
            QCOMPARE(done.error().code, GeneratorError::Code::NotWritten);
        QVERIFY(w.state.record == before);
        // The comparison above already covers this field. Spelling the date out also ties the test
        // to the fixture value on which the expected English dates below rest.
        QCOMPARE(w.state.record.Bvon19, u"1.9.05"_qs);
        QCOMPARE(w.state.app.outputLanguage.DatumEnglischKonvertiertFlag, 0);
        if (!failingWrite) {
            // Two-digit years go through the date forms' window, not blindly to 20xx.
            QVERIFY(w.finalText().contains(amerikanisch == -1 ? u"9/1/2005 - "_qs : u"1/9/2005 - "_qs));
            QVERIFY(w.finalText().contains(u"01.07.1999 - 31.07.1999"_qs)); // internship dates stay German
        }
    }

    // The steps build on each other: each one starts with the cache and the record the previous
    // step left, so they cannot be reordered or split without setting up that state again.
    void translationCache()
    {
        Window w;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        // A reference to the page's own list. Clearing it empties the recorder, so each later
        // check counts just the texts sent since then.
        QStringList &sent = w.translator.page->sent;
        QVERIFY(w.translatedOK());
        QCOMPARE(sent.size(), 10); // six key points and four hobbies, "0" key points not
        QVERIFY(sent.contains(u"- Kundenberatung"_qs));
        QVERIFY(sent.contains(u"   - Schach"_qs));
        QVERIFY(w.finalText().contains(u"EN[- Kundenberatung]"_qs));
        // Block numbers go in steps of ten and the cache counts from zero: block 10 is entry 0,
        // block 20 is entry 1.
        QCOMPARE(w.state.app.translations.UebersetzungLebenslauf[keyPointBlock(1, 1) / 10 - 1], u"EN[- Kundenberatung]"_qs);

        // A second run asks for nothing.
        sent.clear();
        QVERIFY(w.translatedOK());
        QVERIFY(sent.isEmpty());

        // An edited key point and hobby are translated again, the others come from the cache.
        w.state.record.Schwerpunkt1Stelle1 = u"Kundenbetreuung"_qs;
        w.state.record.Hobby3 = u"Go"_qs;
        QVERIFY(w.translatedOK());
        // Texts are sent with the dash and indent they have in the document, key points before
        // hobbies. A cached translation is valid just for the German text it was made from, so the
        // two changed lines are asked for again and the other eight are not.
        QCOMPARE(sent, (QStringList{u"- Kundenbetreuung"_qs, u"   - Go"_qs}));
        QVERIFY(w.finalText().contains(u"EN[- Kundenbetreuung]"_qs));
        QVERIFY(!w.finalText().contains(u"EN[- Kundenberatung]"_qs));

        // "Do not translate": the key points stay German although the cache holds them; hobbies
        // are still translated.
        sent.clear();
        w.state.app.outputLanguage.TaetigkeitenNichtUebersetzenFlag = -1;
        QVERIFY(w.translatedOK());
        // Nothing is sent although the hobbies appear in English below: their translations are
        // already in the cache.
        QVERIFY(sent.isEmpty());
        QVERIFY(w.finalText().contains(u"\r\n- Kundenbetreuung \r\n"_qs));
        QVERIFY(w.finalText().contains(u"EN[   - Go]"_qs));

        // The unload forgets every translation.
        w.window.unload();
        QVERIFY(std::all_of(w.state.app.translations.UebersetzungLebenslauf.begin(), w.state.app.translations.UebersetzungLebenslauf.end(),
                            [](const QString &entry) { return entry.isEmpty(); }));
        w.state.app.outputLanguage.TaetigkeitenNichtUebersetzenFlag = 0;
        QVERIFY(w.translatedOK());
        // Ten again, now including the two edited texts: with the cache emptied, the same six key
        // points and four hobbies have to be fetched anew.
        QCOMPARE(sent.size(), 10);
    }

    // A translation that does not come keeps the German text, is told once per run and is asked
    // for again next time.
    void translationTimeOut()
    {
        Window w;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        w.translator.page->silent = true;
        QVERIFY(w.translatedOK());
        QCOMPARE(w.prompts.size(), 1);
        QCOMPARE(w.prompts.first().text, BlockTranslation::failureText(u"Lebenslauf"_qs));
        // The run waits for the silent page once, not once per block.
        QCOMPARE(w.translator.page->sent.size(), 1);
        // The line ends on both sides show that the German text stands alone, without the
        // `EN[...]` that the test translator puts around its answers.
        QVERIFY(w.finalText().contains(u"\r\n- Kundenberatung \r\n"_qs));
        QVERIFY(w.finalText().contains(u"\r\n   - Schach \r\n"_qs));
        // A failed translation must leave its entry empty. If the German text were stored here,
        // the next run would take it for a translation and would not ask again.
        QVERIFY(w.state.app.translations.UebersetzungLebenslauf[keyPointBlock(1, 1) / 10 - 1].isEmpty());

        QVERIFY(w.translatedOK());
        QCOMPARE(w.prompts.size(), 2);
        QCOMPARE(w.translator.page->sent.size(), 2);

        // A preview after the failed fetch asks the page nothing and tells nothing again.
        w.translator.page->sent.clear();
        w.window.generatorState().VorschauFlag = 1;
        w.window.generatorState().LebenAssiOffenFlag = 1;
        PreviewStandIn pane;
        w.window.generator().setPreviewTarget(&pane);
        QVERIFY(w.window.generator().KlassischMit(u"L9999"_qs, QString()));
        // The preview reaches the pane in two passes for one call. Neither of them may send a text
        // or add a prompt, so both counts stay as the second run left them.
        QCOMPARE(pane.passes.size(), 2);
        QVERIFY(w.translator.page->sent.isEmpty());
        QCOMPARE(w.prompts.size(), 2);
    }

    // The interface language is the language the user typed in. When it equals the output language
    // there is nothing to translate, so the key points go into the document as entered.
    void englishInterfaceTranslatesNothing()
    {
        Window w;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        w.state.language.setEingabeSprache(u"EN"_qs);
        QVERIFY(w.window.OK());
        QVERIFY(w.translator.page->sent.isEmpty());
        QCOMPARE(w.output.progress, QList<int>{0});
        QVERIFY(w.finalText().contains(u"\r\n- Kundenberatung \r\n"_qs));
    }

    // The generator itself never waits for the page: without a fetch before it, the English CV
    // keeps the German texts it lacks, and only a dry run notes them.
    void runAsksThePageNothing()
    {
        Window w;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        QVERIFY(w.window.OK());
        QVERIFY(w.translator.page->sent.isEmpty());
        QVERIFY(w.finalText().contains(u"\r\n- Kundenberatung \r\n"_qs));
        QVERIFY(w.prompts.isEmpty());

        // File content and hand-over count are noted here, so that the checks at the end can show
        // that the dry run changed neither.
        const QByteArray written = AtomicFile::read(w.paths.tempDocument(Paths::TempDocument::LebenslaufTMP), test::AnyFileBytes).value_or(QByteArray());
        const int handedOver = w.output.loaded.size();
        {
            // The run is dry for as long as this object lives: texts without a translation are
            // collected in it instead of being left in German unnoticed. The braces end its life
            // before the checks that follow.
            const WebTranslation::Collection dry(*w.translator.web, true);
            QVERIFY(w.window.OK());
            QCOMPARE(dry.wanted().size(), 10);
        }
        QCOMPARE(w.output.loaded.size(), handedOver);
        QCOMPARE(AtomicFile::read(w.paths.tempDocument(Paths::TempDocument::LebenslaufTMP), test::AnyFileBytes).value_or(QByteArray()), written);
    }

    // `image` is the clicked picture: 0 German, 1 English, 2 American. The later columns are the
    // state expected after the click, so the empty language in the offline rows means that a
    // refused click changed nothing.
    void languageChoice_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("image");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("amerikanisch");
        QTest::addColumn<int>("order");

        QTest::newRow("German offline") << false << 0 << true << u"DE"_qs << 0 << 0;
        QTest::newRow("English offline") << false << 1 << false << QString() << 0 << 0;
        QTest::newRow("American offline") << false << 2 << false << QString() << 0 << 0;
        QTest::newRow("English online") << true << 1 << true << u"EN"_qs << 0 << 2;
        QTest::newRow("American online") << true << 2 << true << u"EN"_qs << -1 << 2;
        QTest::newRow("German online") << true << 0 << true << u"DE"_qs << 0 << 0;
    }

    void languageChoice()
    {
        QFETCH(bool, online);
        QFETCH(int, image);
        QFETCH(bool, runs);
        QFETCH(QString, sprache);
        QFETCH(int, amerikanisch);
        QFETCH(int, order);
        Window w(online);
        // Starts from 0 so that the change to 2 by a successful switch to English can be seen, and
        // so that a refused click visibly keeps 0.
        w.state.record.LebenslaufChronologischFlag = 0;
        QCOMPARE(w.window.SpracheImageClick(image), runs);
        QCOMPARE(w.output.loaded.size(), runs ? 1 : 0);
        QCOMPARE(w.state.app.outputLanguage.AusgabeSprache, sprache);
        QCOMPARE(int(w.state.app.outputLanguage.AmerikanischFlag), amerikanisch);
        QCOMPARE(int(w.state.record.LebenslaufChronologischFlag), order);
        // Set to -1 after a successful switch to English or American; it stays 0 for German and
        // for a refused click.
        QCOMPARE(int(w.state.app.outputLanguage.SprachwechselLaeuftFlag), sprache == u"EN" ? -1 : 0);
        const int messages = runs ? 0 : 1;
        QCOMPARE(w.prompts.size(), messages);
        if (messages == 1)
            QCOMPARE(w.prompts.first().text, u"Für die Übersetzungsfunktion müssen Sie online sein.\r\n"
                                             u"Bitte online gehen und ggf. in der Firewall freigeben!"_qs);
    }

    void lifeCycle()
    {
        Window w;
        w.window.load();
        w.window.activate();
        QCOMPARE(w.state.app.handOver.AusgabeLebenslaufAktiv, -1);
        QCOMPARE(w.output.shown, 1);

        // Only the window's own temporary files go; the user's ".BU" files in the data folder stay.
        const QString own = w.paths.tempOrdner() + u"Lebenslauf.BU";
        const QString users = w.paths.datenOrdner() + u"Bewerbung.BU";
        const QString outside = w.root.filePath(u"fremd.BU"_qs);
        for (const QString &path : {own, users, outside})
            QVERIFY(AtomicFile::write(path, "x"));
        QVERIFY(w.window.noteTempFile(own));
        QVERIFY(!w.window.noteTempFile(users));
        // This path begins with the temporary folder but climbs out of it through "../..", so
        // comparing the beginning of the path is not enough. Accepting it would let unload()
        // delete a file elsewhere.
        QVERIFY(!w.window.noteTempFile(w.paths.tempOrdner() + u"../../fremd.BU"));
        // These values and the two flags below are set so that the checks after unload() can see
        // them being reset.
        w.state.app.translations.UebersetzungLebenslauf[0] = u"x"_qs;
        w.state.app.outputLanguage.StaerkenZuerstFlag = -1;
        w.state.app.handOver.RechtschreibpruefungAktivFlag = -1;
        w.window.unload();
        QVERIFY(!QFile::exists(own));
        QVERIFY(QFile::exists(users));
        QVERIFY(QFile::exists(outside));
        QVERIFY(w.state.app.translations.UebersetzungLebenslauf[0].isEmpty());
        QCOMPARE(w.state.app.outputLanguage.StaerkenZuerstFlag, 0);
        QCOMPARE(w.state.app.handOver.AusgabeLebenslaufAktiv, 0);
        QCOMPARE(w.state.app.handOver.RechtschreibpruefungAktivFlag, 0);
    }

    // The mark is expected in one case alone: the caption names no data file and the record has no
    // names. The row in capitals shows that the file name is recognised whatever its case.
    void loadMarksTheCaptionWithoutData_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("names");
        QTest::addColumn<bool>("suffix");
        QTest::newRow("no data file, no names") << u"KARVOLIN-DEXAMORA"_qs << false << true;
        QTest::newRow("data file in capitals") << u"KARVOLIN-DEXAMORA - BEWERBUNG.KVF"_qs << false << false;
        QTest::newRow("names set") << u"KARVOLIN-DEXAMORA"_qs << true << false;
    }

    void loadMarksTheCaptionWithoutData()
    {
        QFETCH(QString, caption);
        QFETCH(bool, names);
        QFETCH(bool, suffix);
        Window w;
        w.state.app.VantorTitel = caption;
        w.state.TextGeoeffnetFlag = -1;
        if (!names)
            w.state.record.NName = w.state.record.Vorname = QString();
        w.state.app.handOver.TextNameLebenslauf = u"Lebenslauf_alt"_qs;
        w.state.app.handOver.TextPfadLebenslauf = u"/ordner"_qs;
        w.window.load();
        QCOMPARE(w.state.app.VantorTitel.endsWith(u"   - Lebenslauf geöffnet / Keine Daten geladen -"), suffix);
        // The recorder joins name and folder with a bar. load() passes the name and path kept in
        // the hand-over state on to the output window, once.
        QCOMPARE(w.output.saveNames, QStringList{u"Lebenslauf_alt|/ordner"_qs});
        // A second load does not add the mark again.
        const QString once = w.state.app.VantorTitel;
        // unload() leaves the caption as it is, so load() has to notice a mark that is already
        // there. Otherwise each opening of the window would lengthen the caption.
        w.window.unload();
        w.window.load();
        QCOMPARE(w.state.app.VantorTitel, once);
    }

    // A call from inside a run is refused; the run itself finishes and hands over once.
    void noReentry()
    {
        Window w;
        ReenteringThirdPage thirdPage;
        thirdPage.window = &w.window;
        w.window.generator().setThirdPageWriter(&thirdPage);
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        QVERIFY(w.window.OK());
        // The inner call returned an error while the outer one succeeded. One hand-over and one
        // marker in the text show that the nested call neither started a second document nor broke
        // off the first.
        QVERIFY(!thirdPage.innerResult);
        QCOMPARE(w.output.loaded.size(), 1);
        QCOMPARE(w.finalText().count(u"THIRD PAGE"), 1);
    }

    void helpButton()
    {
        Window w;
        QVERIFY(!w.window.hilfebuttonClick()); // no help page given
        QVERIFY(w.desktop.calls.isEmpty());

        // The folder is deleted when this object goes out of scope, so it has to live until the
        // click has been checked.
        QTemporaryDir dir;
        const QString page = dir.filePath(u"hilfe.htm"_qs);
        QVERIFY(AtomicFile::write(page, "<html></html>"));
        // Services are given to the window when it is built, so a second window is made from a
        // changed copy. It shares the state and the recording desktop with the first one, whose
        // refused click left no call behind.
        CvGeneratorWindow::Services services = w.services();
        services.helpPage = page;
        CvGeneratorWindow window(w.state, services);
        QVERIFY(window.hilfebuttonClick());
        QCOMPARE(w.desktop.calls.size(), 1);
        QCOMPARE(w.desktop.calls.first().target, page);
    }
};

// Runs with a core application and without a GUI, so the tests need no display. The moc file has
// to be included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCvGeneratorWindow)
#include "tst_cvgeneratorwindow.moc"
