/*
 * Tests the welcome dialog and the windows reached from it: start-up, recent files, new and
 * existing applications, tips, the shop notice and the shipped sample. A test usually builds a
 * FlowFixture, puts files and flags in place, loads a window by name, presses controls by name,
 * then reads back control properties, the shared state and the recorded questions and file
 * dialogs. Files and flags must be in place before the load, because the load reads them; answers
 * and paths must be queued before the press that asks for them. Each test sets up its own fixture
 * or temporary folder, so none depends on another.
 */
#include "FakePlatform.h"
#include "FlowFixture.h"
#include "PlainFrameWindow.h"
#include "TestSupport.h"

#include "frame/panels/DocumentChooser.h"
#include "frame/files/LoadedDataNavigator.h"
#include "frame/files/RecentFiles.h"
#include "frame/startup/SampleApplication.h"
#include "frame/startup/WelcomeDialog.h"
#include "record/AtomicFile.h"
#include "record/DataFileWriter.h"
#include "frame/files/DateiOeffnen.h"
#include "platform/InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// Loads the dialog through the window manager and returns its logic object, or null when nothing
// was loaded, the window is no PlainFrameWindow or its logic is no WelcomeDialog. Tests that need
// only the loaded window drop the result and reach it with windows.find(). The returned pointer
// belongs to the window, so it must not be used after that window is unloaded.
WelcomeDialog *welcome(FlowFixture &f)
{
    auto *window = dynamic_cast<PlainFrameWindow *>(f.windows.load(u"NeuAlt"_s));
    return window ? dynamic_cast<WelcomeDialog *>(&window->logic()) : nullptr;
}

// Creates the missing folders first, then writes the bytes. QVERIFY returns from the function it
// stands in, so this helper has to be void, and a failed write ends only the helper: the test is
// marked as failed but its next lines still run. The default content is a minimal RTF text for
// tests that only need the file to exist.
void writeFile(const QString &path, const QByteArray &bytes = "{\\rtf1 Text}")
{
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(AtomicFile::write(path, bytes));
}

// Stores the list under the current user's name, since that is the file the welcome dialog reads.
// It has to run before welcome(); a list written after the load would not show in the rows.
void writeRecent(FlowFixture &f, const LetzteDateien &list)
{
    QVERIFY(list.write(f.paths().letzteDateien(f.state.AktuellerBenutzer)));
}

// A record that differs from an empty one only in the surname. Tests write it to a file and later
// compare NName to tell which file was loaded.
Bewerbungsdaten named(const QString &name)
{
    Bewerbungsdaten r;
    r.NName = name;
    return r;
}

} // namespace

// Qt Test runs the private slots one after the other and calls a slot once for each row of the
// slot with the same name plus "_data". The flags compared here are 16-bit numbers whose "on" is
// -1 in some and 1 in others, so an expectation has to name the exact value:
// ErsterStartErledigtFlag becomes -1, AutomatischerUpdateCheckFlag becomes 1.
class TestWelcome : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Height by what the recent-files area holds and the document language; the existing-data
    // panel shrinks the dialog and "Zurück" restores the height of the load.
    void dialogHeights_data()
    {
        // A recorded data file alone gives 5120 and a recorded text at least 6110, with or without
        // a data file. Where texts are recorded, the third-page row adds 250, so German documents
        // reach 6110 + 250 = 6360. Whether that row is visible follows from the language alone: an
        // empty output language counts like "DE", while "EN" hides the row even when no text is
        // recorded.
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("text");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("thirdPageRow");
        QTest::newRow("nothing recorded") << false << false << u""_s << 4570 << true;
        QTest::newRow("data file only") << true << false << u""_s << 5120 << true;
        QTest::newRow("texts, German documents") << true << true << u"DE"_s << 6360 << true;
        QTest::newRow("texts, English documents") << true << true << u"EN"_s << 6110 << false;
        QTest::newRow("a text without a data file") << false << true << u"EN"_s << 6110 << false;
        QTest::newRow("data file only, English documents") << true << false << u"EN"_s << 5120 << false;
    }
    void dialogHeights()
    {
        QFETCH(bool, data);
        QFETCH(bool, text);
        QFETCH(QString, output);
        QFETCH(int, height);
        QFETCH(bool, thirdPageRow);
        FlowFixture f;
        // The load decides about the third-page row from this language, so it is set before
        // welcome().
        f.state.app.outputLanguage.AusgabeSprache = output;
        LetzteDateien list;
        // The data file is recorded with its extension, the text below without one. Neither file
        // is created on disk, which pins down that the height follows from the recorded names and
        // not from files that exist.
        if (data) {
            list.LetzteDatenDateiPfad = f.paths().datenOrdner();
            list.LetzteDatenDateiName = u"A.kvf"_s;
        }
        if (text) {
            list.LetztesSchreibenPfad = f.paths().datenOrdner();
            list.LetztesSchreibenName = u"Brief"_s;
        }
        writeRecent(f, list);
        WelcomeDialog *w = welcome(f);
        QVERIFY(w);
        // windowHeight() is the present height, NeuAltHoehe() the one remembered from the load.
        // They agree here and part once a panel changes the height.
        QCOMPARE(w->windowHeight(), height);
        QCOMPARE(w->NeuAltHoehe(), height);
        QCOMPARE(f.visible(u"NeuAlt"_s, u"LetzteDritteseiteButton"_s), thirdPageRow);
        // The cover sheet row moves up by 1440 - 1200 = 240 when the third-page row is hidden, so
        // no gap is left between the rows.
        QCOMPARE(f.control(u"NeuAlt"_s, u"LetztesDeckblattButton"_s, ControlProperty::Top).toInt(),
                 thirdPageRow ? 1440 : 1200);

        // For the row "texts, German documents" the height goes 6360, 4570, 6360. For "nothing
        // recorded" it is 4570 throughout, so the panel must not shrink the dialog below that.
        f.windows.find(u"NeuAlt"_s)->pressControl(u"Command2"_s);
        QCOMPARE(w->windowHeight(), 4570);
        f.windows.find(u"NeuAlt"_s)->pressControl(u"Command6"_s);
        QCOMPARE(w->windowHeight(), height);
    }

    // First start while offline: the automatic check is switched on, the autostart clean-up runs,
    // no check starts; the sample application is provided and the old-folder import completes.
    void firstStartOffline()
    {
        FlowFixture f;
        auto *autostart = new CountingAutostart;
        // The platform takes ownership of the counter. The raw pointer is kept only to read the
        // count later and stays valid as long as f.platform.autostart is not replaced.
        f.platform.autostart.reset(autostart);
        f.platform.onlineState = std::make_unique<FixedOnlineState>(false);
        // Confirms the starting point: 0 means that no first start has taken place. With -1 here
        // the steps checked below would not be first-start steps at all.
        QCOMPARE(f.state.vantorCfg.ErsterStartErledigtFlag, qint16(0));
        welcome(f);
        f.windows.find(u"NeuAlt"_s)->showWindow();

        QVERIFY(f.control(u"NeuAlt"_s, u"Check1"_s, ControlProperty::Value).toBool());
        QVERIFY(f.visible(u"NeuAlt"_s, u"Command4"_s)); // the check was off when the dialog loaded
        QCOMPARE(f.state.vantorCfg.AutomatischerUpdateCheckFlag, qint16(1));
        QCOMPARE(f.state.vantorCfg.ErsterStartErledigtFlag, qint16(-1));
        QCOMPARE(autostart->removals, 1);
        // The check is switched on and stored, yet its window is not loaded, because the fixed
        // online state reports no connection.
        QVERIFY(!f.windows.isLoaded(u"VersionUpdateForm"_s));
        QCOMPARE(f.state.NeuAltSichtbarFlag, qint16(-1));
        QCOMPARE(f.state.mainCfg.AltinstallationImportiertFlag, qint16(-1));
        QVERIFY(QFileInfo::exists(f.dataFile(u"muster.kvf"_s)));
        QVERIFY(!f.control(u"NeuAlt"_s, u"Command8"_s, ControlProperty::Enabled).toBool()); // no basic data
        QVERIFY(!f.control(u"NeuAlt"_s, u"GrunddatenCheck1"_s, ControlProperty::Enabled).toBool());
        QCOMPARE(f.control(u"NeuAlt"_s, u"BenutzerLabel"_s, ControlProperty::Text).toString(), u"Benutzer: Anna"_s);
        QVERIFY(f.asker.asked.isEmpty());

        // Online on a later start with the check on: the check starts where an update server
        // is set; without one nothing is checked and nothing is said.
        for (const bool serverSet : {true, false}) {
            // A fresh fixture for each case, so that a window loaded in the first pass cannot
            // satisfy the check in the second.
            FlowFixture later;
            if (serverSet) {
                // The temporary QSettings writes its file when it is destroyed at the end of its
                // statement, so the InstallationSettings built afterwards already finds the entry.
                // Building it earlier would leave the platform without a server. The address is a
                // loopback one, so the started check reaches no outside host.
                const QString ini = later.paths().settingsFiles().constFirst();
                QDir().mkpath(QFileInfo(ini).path());
                QSettings(ini, QSettings::IniFormat)
                    .setValue(u"Installation/UpdateServerAdresse"_s, u"http://127.0.0.1:9/"_s);
                later.platform.settings = InstallationSettings(later.paths().settingsFiles());
            }
            later.platform.onlineState = std::make_unique<FixedOnlineState>(true);
            // Marks the first start as done, so that the outcome rests on the stored check setting
            // and not on the first-start step, which would switch the check on by itself.
            later.state.vantorCfg.ErsterStartErledigtFlag = -1;
            later.state.vantorCfg.AutomatischerUpdateCheckFlag = 1;
            welcome(later);
            QCOMPARE(later.windows.isLoaded(u"VersionUpdateForm"_s), serverSet);
            // The counterpart of the first start: Command4 is hidden when the check was already on
            // at the load, and visible when it was off.
            QVERIFY(!later.visible(u"NeuAlt"_s, u"Command4"_s));
            QVERIFY(later.asker.asked.isEmpty());
        }
    }

    // Every load reads the user's settings; a missing file leaves the user's own settings as
    // they were, but never keeps another user's.
    void loadReadsTheUserSettings()
    {
        // Three loads in turn, with an unload between them so that each one reads the settings
        // anew. First the settings in memory belong to "Anderer" and Anna has no file, so the
        // postcode is cleared. Then they count as Anna's own, still without a file, and "12345"
        // stays. At last Anna has a file, and its content replaces what is in memory.
        FlowFixture f;
        f.state.benutzerCfg.JobPLZ = u"12345"_s;
        f.state.benutzerCfgBenutzer = u"Anderer"_s;
        welcome(f);
        QVERIFY(f.state.benutzerCfg.JobPLZ.isEmpty());
        f.windows.unload(u"NeuAlt"_s);
        f.state.benutzerCfg.JobPLZ = u"12345"_s;
        welcome(f);
        QCOMPARE(f.state.benutzerCfg.JobPLZ, u"12345"_s);
        f.windows.unload(u"NeuAlt"_s);

        // The written settings leave JobPLZ empty on purpose: the load must then drop the "12345"
        // still in memory, which shows that the file replaces the settings as a whole and is not
        // merged into them. The job description variant is also carried over into the record.
        BenutzerCfg cfg;
        cfg.VarianteStellenbeschreibung = 2;
        cfg.FarbSchema = 3;
        QVERIFY(cfg.write(f.paths().benutzerCfgDatei(u"Anna"_s)));
        welcome(f);
        QCOMPARE(f.state.benutzerCfg.FarbSchema, qint16(3));
        QCOMPARE(f.state.benutzerCfg.JobPLZ, QString());
        QCOMPARE(f.state.record.VarianteStellenbeschreibung, qint16(2));
        QCOMPARE(f.state.NeuAltGeladenFlag, qint16(1));
    }

    void firstSwitchMessageOncePerRun()
    {
        FlowFixture f;
        // Without this the first-start step would switch the check on during the load, and the
        // first press below would switch it off instead of on.
        f.state.vantorCfg.ErsterStartErledigtFlag = -1;
        welcome(f);
        ManagedWindow *w = f.windows.find(u"NeuAlt"_s);
        w->pressControl(u"Check1"_s); // on
        QCOMPARE(f.state.vantorCfg.AutomatischerUpdateCheckFlag, qint16(1));
        QCOMPARE(f.asker.asked.size(), 1);
        QCOMPARE(f.asker.asked[0].title, u"Der automatische Update-Check ist eingeschaltet"_s);
        QVERIFY(f.shown(u"VersionUpdateForm"_s));
        w->pressControl(u"Check1"_s); // off
        QCOMPARE(f.state.vantorCfg.AutomatischerUpdateCheckFlag, qint16(0));
        // The number of questions stays at 1 although the check goes from 0 to 1 a second time, so
        // the message is tied to the run and not to the change of the flag.
        w->pressControl(u"Check1"_s); // on again: no second message
        QCOMPARE(f.asker.asked.size(), 1);
    }

    // The import puts a file into the target and leaves the source behind under the prefix "alt_".
    // That prefix marks a file as done, so a later import passes over it.
    void oldInstallationImport()
    {
        QTemporaryDir dir;
        const QString old = dir.filePath(u"old"_s);
        const QString target = dir.filePath(u"new"_s);
        QDir().mkpath(target);
        // Of the three files two are imported, hence the result 2. "alt_Schulz.kvf" already
        // carries the prefix and is skipped. "Alt.kvf" only begins with similar letters and has no
        // underscore, so it is imported and becomes "alt_Alt.kvf". The missing folder at the head
        // of the list is passed over without stopping the import.
        writeFile(old + u"/Meier.kvf"_s, "A");
        writeFile(old + u"/alt_Schulz.kvf"_s, "B");
        writeFile(old + u"/Alt.kvf"_s, "C");
        QCOMPARE(WelcomeDialog::importOldInstallation({dir.filePath(u"missing"_s), old}, target), 2);
        QVERIFY(QFileInfo::exists(target + u"/Meier.kvf"_s));
        QVERIFY(QFileInfo::exists(target + u"/Alt.kvf"_s));
        QVERIFY(!QFileInfo::exists(target + u"/alt_Schulz.kvf"_s));
        QVERIFY(QFileInfo::exists(old + u"/alt_Meier.kvf"_s));
        QVERIFY(QFileInfo::exists(old + u"/alt_Alt.kvf"_s));
        QVERIFY(QFileInfo::exists(old + u"/alt_Schulz.kvf"_s));
        // None of the Windows program's folders exists here.
        QCOMPARE(WelcomeDialog::importOldInstallation(WelcomeDialog::oldInstallationFolders(), target), 0);
    }

    // Rows with dates, a missing file and a text saved outside the data folder.
    void recentRows()
    {
        FlowFixture f;
        const QString elsewhere = f.dir.filePath(u"Ablage/"_s);
        writeFile(f.dataFile(u"Zuletzt.kvf"_s), DataFileWriter::toBytes(named(u"Zuletzt"_s), DataFileLayout::Data));
        writeFile(elsewhere + u"CV.rtf"_s);
        QVERIFY(QFile(elsewhere + u"CV.rtf"_s)
                    .open(QIODevice::Append)); // exists; its date is today
        // Three kinds of row are set up: a data file that exists, a CV in a folder outside the
        // data folder, and a letter whose file is not there. The third page is not recorded at
        // all, so its button has to stay without text.
        LetzteDateien list;
        list.LetzteDatenDateiPfad = f.paths().datenOrdner();
        list.LetzteDatenDateiName = u"Zuletzt.kvf"_s;
        list.LetzterLebenslaufPfad = elsewhere;
        list.LetzterLebenslaufName = u"CV"_s;
        list.LetztesSchreibenPfad = f.paths().datenOrdner();
        list.LetztesSchreibenName = u"Weg"_s; // deleted since
        writeRecent(f, list);

        WelcomeDialog *w = welcome(f);
        // German dates whatever the desktop's language.
        const QString today = QFileInfo(elsewhere + u"CV.rtf"_s).lastModified().date().toString(u"dd.MM.yyyy"_s);
        QCOMPARE(f.control(u"NeuAlt"_s, u"LetzteKVFButton"_s, ControlProperty::Text).toString(), u"Zuletzt.kvf"_s);
        QCOMPARE(f.control(u"NeuAlt"_s, u"DatumLabel_0"_s, ControlProperty::Text).toString(), today);
        QCOMPARE(f.control(u"NeuAlt"_s, u"LetzterLebenslaufButton"_s, ControlProperty::Text).toString(), u"CV.rtf"_s);
        QCOMPARE(f.control(u"NeuAlt"_s, u"DatumLabel_1"_s, ControlProperty::Text).toString(), today);
        // A row for a missing file keeps its name, with ".rtf" added to the recorded "Weg", but
        // has no date. The date label is thus the visible sign that the file was not found.
        QCOMPARE(f.control(u"NeuAlt"_s, u"LetztesSchreibenButton"_s, ControlProperty::Text).toString(), u"Weg.rtf"_s);
        QCOMPARE(f.control(u"NeuAlt"_s, u"DatumLabel_2"_s, ControlProperty::Text).toString(), QString());
        QCOMPARE(f.control(u"NeuAlt"_s, u"LetzteDritteseiteButton"_s, ControlProperty::Text).toString(), QString());

        // The preview shows the stored file; a missing text hides it.
        w->hovered(u"LetzterLebenslaufButton"_s);
        QCOMPARE(w->previewFile(), elsewhere + u"CV.rtf"_s);
        QVERIFY(f.visible(u"NeuAlt"_s, u"TocPicture"_s));
        w->hovered(u"LetztesSchreibenButton"_s);
        QVERIFY(w->previewFile().isEmpty());
        QVERIFY(!f.visible(u"NeuAlt"_s, u"TocPicture"_s));

        // The click opens the text where the list recorded it, with the output entry of a CV.
        f.windows.find(u"NeuAlt"_s)->pressControl(u"LetzterLebenslaufButton"_s);
        // The path is handed over twice: once complete with extension, once split into folder and
        // bare name as the list records it.
        QCOMPARE(f.state.app.handOver.TextPfadUndName, elsewhere + u"CV.rtf"_s);
        QCOMPARE(f.state.app.handOver.FruehererTextPfad, elsewhere);
        QCOMPARE(f.state.app.handOver.FruehererTextName, u"CV"_s);
        QCOMPARE(f.state.TextGeoeffnetFlag, qint16(-1));
        QCOMPARE(f.state.app.handOver.AusgabeTextArt, qint16(1));
        QCOMPARE(f.state.app.handOver.AltesTextformatFlag, qint16(-1)); // no design side file
        QVERIFY(f.shown(u"TextausgabeForm"_s)); // the output selector opened the output window
        // Opening a text does not load a data record, so the main window goes on saying that no
        // data is loaded.
        QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal - Keine Daten geladen"_s);
        QVERIFY(f.asker.asked.isEmpty());

        // A text that is gone: the message, then the keyword opener's dialog (cancelled here).
        f.dialogs.paths.enqueue(QString());
        // The list of questions was empty up to here, so a count of 1 belongs to this press alone.
        f.windows.find(u"NeuAlt"_s)->pressControl(u"LetztesSchreibenButton"_s);
        QCOMPARE(f.asker.asked.size(), 1);
        QCOMPARE(f.asker.asked[0].text, RecentFiles::missingFileMessage());
        QCOMPARE(f.dialogs.requests.size(), 1);
        QVERIFY(f.dialogs.requests[0].filter.startsWith(u"Textdateien (*.doc;*.rtf;*.wps;*.odt)"_s));

        // The data row loads the recorded data file.
        f.windows.find(u"NeuAlt"_s)->pressControl(u"LetzteKVFButton"_s);
        QCOMPARE(f.state.record.NName, u"Zuletzt"_s);
    }

    // A recent letter made from data whose job is not rated for a letter: the question about the
    // rating comes first. "Nein" shows the stored letter; "Ja" (to the rating) and "Abbrechen" show
    // nothing, and a later letter output is made anew instead of showing the stored one.
    void recentLetterWithUnratedJob_data()
    {
        QTest::addColumn<Prompt::Answer>("answer");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Nein") << Prompt::Answer::No << true;
        QTest::newRow("Ja") << Prompt::Answer::Yes << false;
        QTest::newRow("Abbrechen") << Prompt::Answer::Cancel << false;
    }
    void recentLetterWithUnratedJob()
    {
        QFETCH(Prompt::Answer, answer);
        QFETCH(bool, shown);
        FlowFixture f;
        // The unrated job has to get into the state the way it does in use: it is written to the
        // data file, and pressing the data row then loads it. The letter is an ordinary file that
        // exists, so the missing-file message cannot take the place of the question.
        Bewerbungsdaten record = named(u"Zuletzt"_s);
        record.FlagStelle1 = 1; // a job entered, not rated for a letter
        writeFile(f.dataFile(u"Zuletzt.kvf"_s), DataFileWriter::toBytes(record, DataFileLayout::Data));
        writeFile(f.dataFile(u"Brief.rtf"_s));
        LetzteDateien list;
        list.LetzteDatenDateiPfad = f.paths().datenOrdner();
        list.LetzteDatenDateiName = u"Zuletzt.kvf"_s;
        list.LetztesSchreibenPfad = f.paths().datenOrdner();
        list.LetztesSchreibenName = u"Brief"_s;
        writeRecent(f, list);
        QVERIFY(welcome(f));
        f.windows.find(u"NeuAlt"_s)->pressControl(u"LetzteKVFButton"_s);
        // Checks the precondition: the flag has survived being written and read. Were it lost, the
        // rest of the test would be about a different case.
        QCOMPARE(f.state.record.FlagStelle1, qint16(1));
        // The dialog is loaded once more before the letter row is pressed, now with the unrated
        // job already in the state.
        QVERIFY(welcome(f));

        f.asker.answers.enqueue(answer);
        f.windows.find(u"NeuAlt"_s)->pressControl(u"LetztesSchreibenButton"_s);
        QCOMPARE(f.asker.asked.size(), 1);
        QVERIFY(f.asker.asked[0].text.contains(u"aber nicht bewertet"_s));
        // The letter's generator hands the stored text to the output window (the desktop tests
        // follow it there).
        QCOMPARE(f.shown(u"DruckenSchreiben"_s), shown);
        // Reads as an implication: if the letter is not to be shown, the output window must not be
        // shown either. For "Nein" the left side is true and nothing is demanded of that window
        // here.
        QVERIFY(shown || !f.shown(u"TextausgabeForm"_s));
        QCOMPARE(f.state.TextGeoeffnetFlag, qint16(shown ? -1 : 0));
        QCOMPARE(f.state.FruehererTextGeoeffnetFlag, qint16(shown ? -1 : 0));
    }

    // The recorded "Weg.kvf" is never created, so the press on the data row brings one message and
    // then the open dialog. The queued path answers that dialog, and the surname "Anders" proves
    // that the chosen file was loaded.
    void missingRecentDataFileOffersTheOpenDialog()
    {
        FlowFixture f;
        LetzteDateien list;
        list.LetzteDatenDateiPfad = f.paths().datenOrdner();
        list.LetzteDatenDateiName = u"Weg.kvf"_s;
        writeRecent(f, list);
        const QString other = f.dataFile(u"Anders.kvf"_s);
        writeFile(other, DataFileWriter::toBytes(named(u"Anders"_s), DataFileLayout::Data));
        f.dialogs.paths.enqueue(other);
        welcome(f);
        f.windows.find(u"NeuAlt"_s)->pressControl(u"LetzteKVFButton"_s);
        QCOMPARE(f.asker.asked.size(), 1);
        QCOMPARE(f.dialogs.requests[0].filter, u"Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*"_s);
        QCOMPARE(f.state.record.NName, u"Anders"_s);
    }

    // Guided start, basic data and the way back from the new-application dialog.
    void newApplicationPaths()
    {
        {
            // Without basic data command1 opens the panel for a new application, and command7
            // closes the dialog and starts the guided entry. The wizard window, the record's ready
            // flag and the assistant picture in the main window have to change together.
            FlowFixture f;
            welcome(f);
            ManagedWindow *w = f.windows.find(u"NeuAlt"_s);
            w->pressControl(u"command1"_s);
            QVERIFY(f.visible(u"NeuAlt"_s, u"NeueBewerbungPicture"_s));
            w->pressControl(u"command7"_s);
            QVERIFY(!f.windows.isLoaded(u"NeuAlt"_s));
            QVERIFY(f.shown(u"Leben_Assi"_s));
            QVERIFY(f.visible(u"Leben_Assi"_s, u"AssiWillkommenPicture"_s));
            QCOMPARE(f.state.wizards.AssistentModusFlag, qint16(-1));
            QCOMPARE(f.state.DatensatzBereitFlag, qint16(1));
            QCOMPARE(f.state.app.AssistentLaufFlag, qint16(-1));
            QVERIFY(f.visible(u"Vantor"_s, u"AssistentPicture_0"_s));
        }
        {
            FlowFixture f;
            Bewerbungsdaten basic = named(u"Grund"_s);
            // The file must exist before the load, since the load decides whether GrunddatenCheck1
            // is enabled. With the box ticked, the same command7 loads the basic data and leaves
            // the wizard closed.
            QVERIFY(DataFileWriter::write(f.paths().grunddatenDatei(u"Anna"_s), basic, DataFileLayout::BasicData));
            welcome(f);
            ManagedWindow *w = f.windows.find(u"NeuAlt"_s);
            QVERIFY(f.control(u"NeuAlt"_s, u"GrunddatenCheck1"_s, ControlProperty::Enabled).toBool());
            w->pressControl(u"command1"_s);
            w->setControlProperty(u"GrunddatenCheck1"_s, ControlProperty::Value, true);
            w->pressControl(u"command7"_s);
            QCOMPARE(f.state.record.NName, u"Grund"_s);
            QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Grunddaten von Anna.kvf"_s);
            QVERIFY(!f.windows.isLoaded(u"Leben_Assi"_s));
        }
        {
            FlowFixture f;
            // The button is disabled beforehand so that the last check of this block means
            // something: it can only be enabled again if cancelling does so. The open-form value
            // must be 1 while the dialog is loaded and fall back to 0 with it.
            f.main().set(u"OnlineButton"_s, ControlProperty::Enabled, false);
            ManagedWindow *neu = f.windows.load(u"Neu"_s);
            QCOMPARE(f.state.NeuFormOffenFlag(), qint16(1));
            QVERIFY(!f.visible(u"Neu"_s, u"NeuFrame"_s));
            neu->pressControl(u"Abbrechen"_s);
            QVERIFY(!f.windows.isLoaded(u"Neu"_s));
            QCOMPARE(f.state.NeuFormOffenFlag(), qint16(0));
            QVERIFY(f.shown(u"NeuAlt"_s));
            QVERIFY(f.control(u"Vantor"_s, u"OnlineButton"_s, ControlProperty::Enabled).toBool());
        }
        {
            // Pupils' layout: "Praktikantenstelle" starts the CV wizard for an internship.
            FlowFixture f;
            f.state.SchuelerversionFlag = 1;
            // The full list of job kinds is hidden to match the pupils' layout, in which the main
            // window uses BerufsartSchuelerBox.
            f.main().setVisible(u"BerufsartBox"_s, false);
            ManagedWindow *neu = f.windows.load(u"Neu"_s);
            neu->showWindow();
            QVERIFY(f.visible(u"Neu"_s, u"AssistentPraktikumButton"_s));
            QVERIFY(!f.visible(u"Neu"_s, u"ProfiButton"_s));
            QCOMPARE(f.control(u"Neu"_s, u"AssistentButton"_s, ControlProperty::Text).toString(), u"Lehrstelle"_s);
            neu->pressControl(u"AssistentPraktikumButton"_s);
            // One choice is held in three forms: 6 as the job kind in the record, 1 as the
            // internship flag and 1 as the position in the pupils' list. The wizard itself is
            // started through a press on the main window's AssistentStatus_0.
            QCOMPARE(f.state.record.BerufsArt, qint16(6));
            QCOMPARE(f.state.PraktikumFlag, qint16(1));
            QCOMPARE(f.control(u"Vantor"_s, u"BerufsartSchuelerBox"_s, ControlProperty::ListIndex).toInt(), 1);
            QVERIFY(f.log.presses.contains(u"Vantor.AssistentStatus_0"_s));
            QVERIFY(!f.windows.isLoaded(u"Neu"_s));
        }
    }

    // The stored internship flag has to select the same choice on two lists with different
    // numbering: entry 6 on the full list and entry 1 on the pupils' list. The full list is set
    // even though it is hidden.
    void pupilsInternshipOnBothLists()
    {
        FlowFixture f;
        f.state.SchuelerversionFlag = 1;
        f.state.PraktikumFlag = 1;
        f.main().setVisible(u"BerufsartBox"_s, false);
        f.main().setVisible(u"BerufsartSchuelerBox"_s, true);
        welcome(f);
        f.windows.find(u"NeuAlt"_s)->showWindow();
        QVERIFY(f.control(u"NeuAlt"_s, u"Berufstyp6Option"_s, ControlProperty::Value).toBool());
        QVERIFY(f.visible(u"NeuAlt"_s, u"BewerbungSpeziellFuerSchuelerHinweis"_s));
        QCOMPARE(f.control(u"Vantor"_s, u"BerufsartBox"_s, ControlProperty::ListIndex).toInt(), 6);
        QCOMPARE(f.control(u"Vantor"_s, u"BerufsartSchuelerBox"_s, ControlProperty::ListIndex).toInt(), 1);
        QVERIFY(f.log.calls.contains(u"BerufsartSchuelerBoxSub"_s));
        QCOMPARE(f.state.record.BerufsArt, qint16(5)); // the load's pupil kind; the lists apply the choice
    }

    // With the basic-data box ticked, the button for an existing application takes the user's
    // basic data and asks for no file. No path is queued, and the empty request list shows that
    // the open dialog never came up.
    void basicDataInsteadOfTheOpenDialog()
    {
        FlowFixture f;
        QVERIFY(DataFileWriter::write(f.paths().grunddatenDatei(u"Anna"_s), named(u"Grund"_s), DataFileLayout::BasicData));
        welcome(f);
        ManagedWindow *w = f.windows.find(u"NeuAlt"_s);
        w->pressControl(u"Command2"_s);
        w->setControlProperty(u"GrunddatenCheck"_s, ControlProperty::Value, true);
        w->pressControl(u"VorhandeneBewerbungButton"_s);
        QVERIFY(f.dialogs.requests.isEmpty());
        QCOMPARE(f.state.record.NName, u"Grund"_s);
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Grunddaten von Anna.kvf"_s);
    }

    void profiEnableRules_data()
    {
        // The field column may name several fields joined by "+", which all get the same value.
        // "Schule1+Geburtsdatum" with "x" fills both and enables the CV entry, whereas "Schule1"
        // alone enables nothing. An empty entry column means that all four entries stay disabled.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("entry"); // the one entry the field enables, or none
        QTest::newRow("surname and company, no school") << u"Firmenname"_s << u"Firma"_s << u"AusgabeAnschreibenButton"_s;
        QTest::newRow("cover sheet with the CV") << u"DeckLebenslauf"_s << u"j"_s << u"AusgabeDeckblattButton"_s;
        QTest::newRow("cover sheet with the letter") << u"DeckAnschreiben"_s << u"j"_s << u"AusgabeDeckblattButton"_s;
        QTest::newRow("cover sheet not chosen") << u"DeckLebenslauf"_s << u"n"_s << QString();
        QTest::newRow("strengths") << u"Staerke1"_s << u"Ausdauer"_s << u"AusgabeDritteSeiteButton"_s;
        QTest::newRow("sector") << u"Branche1"_s << u"Handel"_s << u"AusgabeDritteSeiteButton"_s;
        QTest::newRow("school alone") << u"Schule1"_s << u"Grundschule"_s << QString();
        QTest::newRow("full CV") << u"Schule1+Geburtsdatum"_s << u"x"_s << u"AusgabeLebenslaufButton"_s;
    }
    void profiEnableRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, entry);
        FlowFixture f;
        Bewerbungsdaten &r = f.state.record;
        r.NName = u"Meier"_s;
        // Maps the names used in the data rows to the members of the record. A field used in a new
        // row has to be added here, because value() returns a null pointer for an unknown key and
        // the loop writes through it.
        const QHash<QString, QString *> fields{{u"Firmenname"_s, &r.Firmenname}, {u"DeckLebenslauf"_s, &r.DeckLebenslauf},
                                               {u"DeckAnschreiben"_s, &r.DeckAnschreiben}, {u"Staerke1"_s, &r.Staerke1},
                                               {u"Branche1"_s, &r.Branche1},   {u"Schule1"_s, &r.Schule1},
                                               {u"Geburtsdatum"_s, &r.Geburtsdatum}};
        for (const QString &name : field.split(u'+'))
            *fields.value(name) = value;
        const QStringList entries{u"AusgabeLebenslaufButton"_s, u"AusgabeAnschreibenButton"_s,
                                  u"AusgabeDritteSeiteButton"_s, u"AusgabeDeckblattButton"_s};
        // All four entries start out disabled, so whatever is enabled afterwards was enabled by
        // the chooser.
        for (const QString &e : entries)
            f.main().set(e, ControlProperty::Enabled, false);
        f.windows.load(u"Profi"_s)->showWindow();
        for (const QString &e : entries)
            QCOMPARE(f.control(u"Vantor"_s, e, ControlProperty::Enabled).toBool(), e == entry);

        // Entries are never disabled by the chooser.
        r = Bewerbungsdaten{};
        f.windows.find(u"Profi"_s)->showWindow();
        if (!entry.isEmpty())
            QVERIFY(f.control(u"Vantor"_s, entry, ControlProperty::Enabled).toBool());
    }

    void profiGuidedModeAndPupilLayout()
    {
        FlowFixture f;
        f.state.SchuelerversionFlag = 1;
        ManagedWindow *profi = f.windows.load(u"Profi"_s);
        QVERIFY(!f.visible(u"Profi"_s, u"Neu3Label"_s));
        QCOMPARE(f.control(u"Profi"_s, u"Neu4Label"_s, ControlProperty::Top).toInt(), 840);
        profi->pressControl(u"Command1"_s); // "Start Assistent" leaves the chooser open
        QVERIFY(f.shown(u"Leben_Assi"_s));
        QVERIFY(f.windows.isLoaded(u"Profi"_s));
        // The load count is taken after the first press and compared after the second: with the
        // wizard already open, pressing again must not load it anew.
        const int wizardLoads = int(f.log.loads.count(u"Leben_Assi"_s));
        profi->pressControl(u"Command1"_s);
        QCOMPARE(int(f.log.loads.count(u"Leben_Assi"_s)), wizardLoads);
        profi->pressControl(u"Command2"_s);
        QVERIFY(!f.windows.isLoaded(u"Profi"_s));
        QCOMPARE(f.state.wizards.AssistentModusFlag, qint16(-1));
        QVERIFY(!f.visible(u"Leben_Assi"_s, u"ChronologieLabel"_s));
        QVERIFY(!f.visible(u"Leben_Assi"_s, u"Label_26"_s));
        QVERIFY(f.visible(u"Vantor"_s, u"BerufsartSchuelerBox"_s));
    }

    // Follows a chain of windows that replace one another: the navigator's label2 closes it and
    // opens the chooser, and loading the tips closes the chooser.
    void navigatorAndTips()
    {
        FlowFixture f;
        f.state.menus.BenutzerverwaltungAusMenueFlag = -1;
        ManagedWindow *nav = f.windows.load(u"DateiGeladenInfo"_s);
        QCOMPARE(nav->caption(), u"Bitte Funktion wählen"_s);
        nav->pressControl(u"label2"_s);
        QVERIFY(!f.windows.isLoaded(u"DateiGeladenInfo"_s));
        QVERIFY(f.shown(u"Profi"_s));
        QCOMPARE(f.state.NavigatorSchliessenFlag, qint16(1));

        ManagedWindow *tips = f.windows.load(u"TIPS"_s);
        QVERIFY(!f.windows.isLoaded(u"Profi"_s));
        tips->showWindow();
        for (const QString &t : {u"SSTab1"_s, u"SSTab2"_s, u"SSTab3"_s})
            QVERIFY(!f.visible(u"TIPS"_s, t));
        tips->pressControl(u"VorstellungOption"_s);
        // Moves the second tab away from its first page, so that the later check for index 0
        // proves a reset. Choosing another topic has to hide the old tab, return it to its first
        // page and clear the old option.
        tips->setControlProperty(u"SSTab2"_s, ControlProperty::ListIndex, 3);
        tips->pressControl(u"Zeugnisoption"_s);
        QVERIFY(!f.visible(u"TIPS"_s, u"SSTab2"_s));
        QVERIFY(f.visible(u"TIPS"_s, u"SSTab3"_s));
        QCOMPARE(f.control(u"TIPS"_s, u"SSTab2"_s, ControlProperty::ListIndex).toInt(), 0);
        QVERIFY(!f.control(u"TIPS"_s, u"VorstellungOption"_s, ControlProperty::Value).toBool());
        QVERIFY(f.visible(u"TIPS"_s, u"Text24"_s));
        QVERIFY(!f.visible(u"TIPS"_s, u"TOVEKText24"_s));
    }

    void shopNoticeOpensOnlyAConfiguredAddress()
    {
        for (const bool configured : {false, true}) {
            // Declared before the fixture and therefore destroyed after it, so the folder outlives
            // the platform that was built on it.
            QTemporaryDir root;
            if (configured) {
                const QString ini = Paths::underRoot(root.path()).settingsFiles().constFirst();
                writeFile(ini, "[Installation]\nBewerbungsmappenShopAdresse=https://shop.example/\n");
            } else {
                const QString ini = Paths::underRoot(root.path()).settingsFiles().constFirst();
                writeFile(ini, "[Installation]\nBewerbungsmappenShopAdresse=\n");
            }
            FlowFixture f;
            // The settings file is written before this line, because the new platform takes its
            // settings from that root; the window is loaded only after the exchange. The cast
            // below relies on fakePlatform() supplying a RecordingDesktop, which notes calls
            // instead of opening anything.
            f.platform = fakePlatform(root.path());
            f.windows.load(u"Bewerbungsmappen"_s)->pressControl(u"Label3"_s);
            const auto &calls = static_cast<RecordingDesktop *>(f.platform.desktop.get())->calls;
            QCOMPARE(calls.size(), configured ? 1 : 0);
            if (configured)
                QCOMPARE(calls[0].target, u"https://shop.example/"_s);
            f.windows.find(u"Bewerbungsmappen"_s)->pressControl(u"Command1"_s);
            QVERIFY(!f.windows.isLoaded(u"Bewerbungsmappen"_s));
        }
    }

    // The shipped sample is the writer's output of the built-in applicant and loads completely.
    void sampleApplication()
    {
        const Bewerbungsdaten r = SampleApplication::record();
        const QByteArray bytes = DataFileWriter::toBytes(r, DataFileLayout::Data);
        // Byte for byte equality ties the stored sample to the code: a change to the built-in
        // applicant or to the writer's layout needs a new muster.kvf as well. A file that cannot
        // be read counts as empty bytes and so fails the comparison.
        QCOMPARE(bytes, AtomicFile::read(dataPath(u"frame/muster.kvf"_s), test::AnyFileBytes).value_or(QByteArray()));

        FlowFixture f;
        welcome(f); // copies it into the data folder
        const QString path = f.dataFile(u"muster.kvf"_s);
        QCOMPARE(AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray()), bytes);
        // Opening works on the current file in the state, so the path has to be set first. The
        // sample is already in the data folder by then, which is also why provideSample() at the
        // end returns false.
        f.setCurrentFile(path);
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);
        const Bewerbungsdaten &loaded = f.state.record;
        QCOMPARE(loaded.NName, u"Mustermann"_s);
        QCOMPARE(loaded.Schule2, r.Schule2);
        QCOMPARE(loaded.AusbildungBezeichnung1, r.AusbildungBezeichnung1);
        // Checks the first and the fifth job as the two ends of the list: each must be marked as
        // entered with 1 and have a focus text. The flag is copied into the pair, the text is
        // reached by pointer.
        for (const auto &[flag, key] : {std::pair{loaded.FlagStelle1, &loaded.Schwerpunkt1Stelle1},
                                        std::pair{loaded.FlagStelle5, &loaded.Schwerpunkt3Stelle5}}) {
            QCOMPARE(flag, qint16(1));
            QVERIFY(!key->isEmpty());
        }
        QCOMPARE(loaded.Weiterbildung2, r.Weiterbildung2);
        QCOMPARE(loaded.Hobby3, r.Hobby3);
        QCOMPARE(loaded.Firmenname, r.Firmenname);
        // The contact person as the letter reads her: named, a woman, her name.
        QCOMPARE(loaded.Ansprech, u"j"_s);
        QCOMPARE(loaded.Geschlecht, u"Frau"_s);
        QCOMPARE(loaded.Anrede, u"Schneider"_s);
        // The sample is never saved over.
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"muster_neu.kvf"_s);
        // A sample the user changed is not replaced.
        QVERIFY(!WelcomeDialog::provideSample(f.paths().datenOrdner()));
    }
};

// Runs the tests on a QCoreApplication without a graphical interface, which suffices because the
// windows are the fixture's plain ones. The moc include after it is needed since a class with
// Q_OBJECT is defined in a .cpp file; without it the meta-object code would be missing at link
// time.
QTEST_GUILESS_MAIN(TestWelcome)
#include "tst_welcome.moc"
