/*
 * Runs the file commands (new, open, save, save as, earlier and recent texts) against a
 * FlowFixture and checks the record in memory, the files on disk, the dialogs requested and the
 * paths remembered. A test first puts an application into f.state, then queues replies in
 * f.asker.answers and file names in f.dialogs.paths, calls the command and reads the results back
 * from the same fixture. The replies must be queued before the call, in the order the command will
 * use them, because nothing can answer a dialog while it runs. Each data row or block builds its
 * own fixture, so no state passes between cases. The marker tests need no fixture: they hand raw
 * bytes straight to the text recogniser.
 */
#include "FakePlatform.h"
#include "FlowFixture.h"
#include "TestSupport.h"

#include "frame/files/ApplicationWork.h"

#include "record/DesignDatei.h"
#include "frame/files/DateiOeffnen.h"
#include "frame/files/FileCommands.h"
#include "platform/FileNames.h"
#include "record/TextKindMarkers.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

using Answer = Prompt::Answer;

// The six leading blanks belong to the text. questionTitles compares the whole string, so a prompt
// that differs by one blank would not be counted as the save question.
const QString kSaveQuestion = u"      Wollen Sie die aktuelle Datei speichern?"_s;

// Records differ by last name, which is what the tests compare to tell whose data is in memory or
// in a file. The first name is the same for all of them and turns up again where a file name is
// proposed without a company, as in "Bewerbungsdaten Eva".
Bewerbungsdaten sample(const QString &name)
{
    Bewerbungsdaten r;
    r.NName = name;
    r.Vorname = u"Eva"_s;
    r.BerufsArt = 2;
    return r;
}

// Returns the path so that a test can create a file and keep its name in one step. A failed write
// gives an empty string instead, so a later comparison with the expected path or name fails.
QString writeData(const QString &path, const Bewerbungsdaten &record)
{
    // Some callers name a folder that does not exist yet, such as "woanders" in
    // recentFileAsksFirst. mkpath creates the missing levels and also succeeds when the folder is
    // already there.
    QDir().mkpath(QFileInfo(path).path());
    return DataFileWriter::write(path, record, DataFileLayout::Data) ? path : QString();
}

// The result of the read is not looked at. Callers compare the name with a non-empty one, so a
// file that yields no name shows up as a failed comparison.
QString nameIn(const QString &path)
{
    Bewerbungsdaten r;
    DataFileReader::readFile(path, r);
    return r.NName;
}

// An application in memory with unsaved changes, read from `current` when given.
void editing(FlowFixture &f, const QString &current = {})
{
    f.state.record = sample(u"Bearbeitet"_s);
    // Without a path the application stays unnamed, which is what forces a save to ask for a file
    // name.
    if (!current.isEmpty())
        f.setCurrentFile(current);
    // These flags hold -1 for set and 0 for clear. The tests look for the same -1 after a
    // cancelled or failed command, and for 0 after a successful save.
    f.state.app.file.DatenGeaendertFlag = -1;
    f.state.DatensatzBereitFlag = 1;
}

// Returns titles, not a count, because the title tells which command asked. Other prompts, such as
// the notice of a failed save, are passed over, so an empty list means that the save question was
// not put at all.
QStringList questionTitles(const FlowFixture &f)
{
    QStringList titles;
    for (const Prompt &p : f.asker.asked) {
        if (p.text == kSaveQuestion)
            titles << p.title;
    }
    return titles;
}

// Creates the recorder on first use and returns the same one afterwards, so the calls it collects
// survive from the command to the checks. The cast is valid only while whatever already sits in
// f.platform.desktop is a RecordingDesktop.
RecordingDesktop &desktop(FlowFixture &f)
{
    if (!f.platform.desktop)
        f.platform.desktop = std::make_unique<RecordingDesktop>();
    return static_cast<RecordingDesktop &>(*f.platform.desktop);
}

// Writes the design file that belongs to a text, naming its kind and the data file to load with
// it. The function has to be void because QVERIFY leaves it with a plain return; that return ends
// this helper, not the test that called it.
void writeSideFile(FlowFixture &f, const QString &textPath, const QString &kindWord, const QString &dataFile)
{
    DesignDatei d;
    d.AktuelleDatenDatei = dataFile;
    d.kindWord = kindWord;
    // The values 3 and 7 serve as fingerprints: earlierText looks for them in the user settings
    // and in the hand-over to prove that the side file was read.
    d.FarbSchema = 3;
    d.DesignNummerLebenslauf = 7;
    QVERIFY(d.write(f.paths().designDatei(textPath)));
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table, and the slot of the same name without the ending then runs once for each
// row.
class TestFileCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    // New application: every answer to the save question, with and without changes.
    void neueBewerbung_data()
    {
        // Rows must stream their values in the order in which the columns are added, and QFETCH
        // finds a column by its exact name and type.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("saveAs");     // name chosen in the save dialog; "" cancels; "-" no dialog
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("ownFile"); // the application's own file, "" none
        QTest::newRow("no changes") << false << QList<Answer>{} << u"-"_s << true << false << QString();
        QTest::newRow("cancel") << true << QList<Answer>{Answer::Cancel} << u"-"_s << false << false << QString();
        QTest::newRow("no") << true << QList<Answer>{Answer::No} << u"-"_s << true << false << QString();
        QTest::newRow("yes, saved") << true << QList<Answer>{Answer::Yes} << u"Neu gesichert.kvf"_s << true << true
                                    << QString();
        // A cancelled save dialog counts like Cancel in the question: nothing is written and the
        // record stays, although the user had answered Yes.
        QTest::newRow("yes, dialog cancelled") << true << QList<Answer>{Answer::Yes} << QString() << false << false
                                               << QString();
        // Even an application that has its own file goes through the save dialog here, with that
        // file's name as the proposal. The open commands differ: there a named application is
        // written without a dialog.
        QTest::newRow("yes, saved, opened from its own file")
            << true << QList<Answer>{Answer::Yes} << u"Bewerbungsdaten Katrin.kvf"_s << true << true
            << u"Bewerbungsdaten Katrin.kvf"_s;
    }
    void neueBewerbung()
    {
        QFETCH(bool, changed);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, saveAs);
        QFETCH(bool, reset);
        QFETCH(bool, written);
        QFETCH(QString, ownFile);
        FlowFixture f;
        // The record exists only in memory; no file is written, not even where the row names one.
        // In the changed rows nothing has been noted as stored, so the command must find unsaved
        // work and ask.
        f.state.record = sample(u"Alt"_s);
        if (!ownFile.isEmpty())
            f.setCurrentFile(f.dataFile(ownFile));
        // Unchanged: as its file holds it.
        if (!changed)
            ApplicationWork::stored(f.ctx);
        f.state.DatensatzBereitFlag = 1;
        for (Answer a : answers)
            f.asker.answers.enqueue(a);
        // An empty path stands for a cancelled dialog. With "-" nothing is queued, since the
        // command is expected not to open one.
        if (saveAs != u"-")
            f.dialogs.paths.enqueue(saveAs.isEmpty() ? QString() : f.dataFile(saveAs));

        FileCommands::neueBewerbung(f.ctx);

        // Together these three checks pin down the exact exchange: no prompt or dialog beyond the
        // scripted ones, and no queued file name left over, which would mean that an expected
        // dialog never opened.
        QCOMPARE(f.asker.unexpected, 0);
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(f.dialogs.paths.size(), 0);
        QCOMPARE(questionTitles(f), changed ? QStringList{u"Neue Bewerbung öffnen"_s} : QStringList{});
        QCOMPARE(f.state.record.NName, reset ? QString() : u"Alt"_s);
        // The welcome dialog follows a reset, the new-application dialog a reset after a save.
        QCOMPARE(f.shown(written ? u"Neu"_s : u"NeuAlt"_s), reset);
        // The flag must be back at 0 however the command ended, so that a cancelled run leaves
        // nothing behind for the next save.
        QCOMPARE(f.state.saveLoad.NeueBewerbungNachSpeichernFlag, qint16(0));
        if (written) {
            QCOMPARE(nameIn(f.dataFile(saveAs)), u"Alt"_s);
            QCOMPARE(f.state.vantorCfg.LetzteDatei1, f.dataFile(saveAs));
            // The dialog proposes the application's own file, else a name from the data.
            QCOMPARE(f.dialogs.requests.first().fileName, ownFile.isEmpty() ? u"Bewerbungsdaten Eva"_s : ownFile);
            QCOMPARE(f.dialogs.requests.first().filter, u"Karvolindexamora (*.kvf)|*.kvf"_s);
        }
        // A command that was stopped must leave the application open and still marked as changed,
        // and must add nothing to the recent files.
        if (!reset) {
            QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));
            QCOMPARE(f.state.DatensatzBereitFlag, qint16(1));
            QCOMPARE(f.state.vantorCfg.LetzteDatei1, QString());
        }
    }

    // Open from the menu and the toolbar: the save question comes first and Cancel, or a
    // cancelled save dialog, ends the command before any file is opened.
    void openAsksFirst_data()
    {
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<bool>("named");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveDialogCancelled");
        QTest::addColumn<bool>("opened");
        QTest::newRow("menu cancel") << false << true << Answer::Cancel << false << false;
        QTest::newRow("menu no") << false << true << Answer::No << false << true;
        QTest::newRow("menu yes, named") << false << true << Answer::Yes << false << true;
        QTest::newRow("menu yes, unnamed, saved") << false << false << Answer::Yes << false << true;
        QTest::newRow("menu yes, unnamed, dialog cancelled") << false << false << Answer::Yes << true << false;
        QTest::newRow("toolbar cancel") << true << true << Answer::Cancel << false << false;
        QTest::newRow("toolbar yes, unnamed, dialog cancelled") << true << false << Answer::Yes << true << false;
        QTest::newRow("toolbar no") << true << true << Answer::No << false << true;
    }
    // Two files lie on disk while a third, edited state is in memory. The last name therefore
    // tells what happened: "Andere" was opened, "Aktuell" is the old content of the current file,
    // "Bearbeitet" is the unsaved work.
    void openAsksFirst()
    {
        QFETCH(bool, toolbar);
        QFETCH(bool, named);
        QFETCH(Answer, answer);
        QFETCH(bool, saveDialogCancelled);
        QFETCH(bool, opened);
        FlowFixture f;
        const QString other = writeData(f.dataFile(u"Andere.kvf"_s), sample(u"Andere"_s));
        const QString current = writeData(f.dataFile(u"Aktuell.kvf"_s), sample(u"Aktuell"_s));
        editing(f, named ? current : QString());
        f.asker.answers.enqueue(answer);
        // The save path has to be queued before the path to open, because the dialogs take them in
        // that order. For a named application no save path is queued: a save dialog appearing
        // there would swallow the path meant for opening.
        if (answer == Answer::Yes && !named)
            f.dialogs.paths.enqueue(saveDialogCancelled ? QString() : f.dataFile(u"Gesichert.kvf"_s));
        if (opened)
            f.dialogs.paths.enqueue(other);

        FileCommands::DatenOeffnenSub(f.ctx, toolbar ? FileCommands::Variant::Toolbar : FileCommands::Variant::Menu);

        QCOMPARE(f.asker.unexpected, 0);
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(questionTitles(f),
                 QStringList{toolbar ? u"Neue Bewerbung öffnen"_s : u"Andere Bewerbung öffnen"_s});
        QCOMPARE(f.state.record.NName, opened ? u"Andere"_s : u"Bearbeitet"_s);
        if (!opened)
            QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));
        // The edited record must reach the disk before the opened one replaces it in memory. Here
        // "Bearbeitet" is in the current file while the record already holds "Andere".
        if (answer == Answer::Yes && named)
            QCOMPARE(nameIn(current), u"Bearbeitet"_s);
        if (answer == Answer::Yes && !named && !saveDialogCancelled) {
            QCOMPARE(nameIn(f.dataFile(u"Gesichert.kvf"_s)), u"Bearbeitet"_s);
            QCOMPARE(f.dialogs.requests.first().caption, u"Die aktuellen Daten speichern"_s);
        }
        if (opened) {
            // The last request is the open dialog; in the unnamed Yes rows a request for saving
            // comes before it.
            const FileDialogs::Request &open = f.dialogs.requests.last();
            QCOMPARE(open.caption, u"Datei öffnen"_s);
            QCOMPARE(open.filter, u"Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*"_s);
            QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Andere.kvf"_s);
            QCOMPARE(f.state.vantorCfg.LetzteDatei1, other);
        }
        // The toolbar variant writes the per-user recent list back once its dialog step ran.
        QCOMPARE(QFile::exists(f.paths().letzteDateien(u"Anna"_s)), toolbar && opened);
        QCOMPARE(f.state.saveLoad.DateinameVorgebenFlag, qint16(0));
    }

    void recentFileAsksFirst_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("cancel") << Answer::Cancel << false;
        QTest::newRow("no") << Answer::No << true;
    }
    void recentFileAsksFirst()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, opened);
        FlowFixture f;
        const QString a = writeData(f.dataFile(u"A.kvf"_s), sample(u"A"_s));
        // The second file lies outside the data folder, so the test also shows that a recent file
        // is opened by its full path and that the current folder follows it.
        const QString b = writeData(f.paths().eigeneDateienPfad() + u"/woanders/B.kvf"_s, sample(u"B"_s));
        f.state.vantorCfg.LetzteDatei1 = a;
        f.state.vantorCfg.LetzteDatei2 = b;
        editing(f);
        f.asker.answers.enqueue(answer);

        // The position counts from 1, so 2 stands for LetzteDatei2. Had the command counted from
        // 0, or taken the first entry, the record would not hold "B".
        FileCommands::letzteDatei(f.ctx, 2);

        QCOMPARE(questionTitles(f), QStringList{u"Andere Bewerbung öffnen"_s});
        QCOMPARE(f.state.record.NName, opened ? u"B"_s : u"Bearbeitet"_s);
        QCOMPARE(f.dialogs.requests.size(), 0);
        if (opened) {
            QCOMPARE(f.state.app.file.AktuelleDatenDatei, b);
            QCOMPARE(f.state.app.file.AktuelleDatenDateiOrdner, f.paths().eigeneDateienPfad() + u"/woanders"_s);
            // A listed path keeps its place.
            QCOMPARE(f.state.vantorCfg.LetzteDatei1, a);
            QCOMPARE(f.state.vantorCfg.LetzteDatei2, b);
        }
    }

    // The two variants differ in what they leave on disk. Both update the recent files in memory,
    // but only the toolbar variant is expected to write the user's list file, which the first
    // block checks by its absence.
    void saveVariants()
    {
        // Menu save of a named file writes at once and shows the progress bar.
        {
            FlowFixture f;
            const QString path = writeData(f.dataFile(u"Mein.kvf"_s), sample(u"Alt"_s));
            editing(f, path);
            FileCommands::speichern(f.ctx, FileCommands::Variant::Menu);
            QCOMPARE(nameIn(path), u"Bearbeitet"_s);
            QCOMPARE(f.dialogs.requests.size(), 0);
            QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(0));
            QCOMPARE(f.state.vantorCfg.LetzteDatei1, path);
            QVERIFY(!QFile::exists(f.paths().letzteDateien(u"Anna"_s)));
        }
        // Toolbar save of an unnamed application asks for a name (no title) and writes the
        // recent list back.
        {
            FlowFixture f;
            editing(f);
            // The company name takes precedence in the proposed file name, and its blank becomes
            // an underscore: "Muster AG" gives "Bewerbungsdaten Muster_AG".
            f.state.record.Firmenname = u"Muster AG"_s;
            f.dialogs.paths.enqueue(f.dataFile(u"Neu.kvf"_s));
            FileCommands::speichern(f.ctx, FileCommands::Variant::Toolbar);
            QCOMPARE(f.dialogs.requests.size(), 1);
            QCOMPARE(f.dialogs.requests.first().caption, QString());
            QCOMPARE(f.dialogs.requests.first().fileName, u"Bewerbungsdaten Muster_AG"_s);
            QCOMPARE(nameIn(f.dataFile(u"Neu.kvf"_s)), u"Bearbeitet"_s);
            QCOMPARE(f.state.vantorCfg.LetzteDatei1, f.dataFile(u"Neu.kvf"_s));
            LetzteDateien list;
            QVERIFY(list.read(f.paths().letzteDateien(u"Anna"_s)).complete());
            QCOMPARE(list.LetzteDatenDateiName, u"Neu.kvf"_s);
        }
    }

    // An application the loader built from the basic data or from the autosave is never saved
    // over that file: the menu's save asks where, writes there, and a cancelled dialog writes
    // nothing. The state is the loader's, as the welcome dialog and the crash notice reach it.
    void menuSaveOfLoadedBasicDataOrAutosave_data()
    {
        QTest::addColumn<bool>("autosave");
        QTest::newRow("basic data") << false;
        QTest::newRow("autosave restored") << true;
    }
    // The source file is filled with "Grund", loaded, edited in memory and then saved twice, first
    // with a cancelled dialog and then with a chosen file. Reading the source again after each
    // save shows whether it was touched.
    void menuSaveOfLoadedBasicDataOrAutosave()
    {
        QFETCH(bool, autosave);
        FlowFixture f;
        const QString source = autosave ? f.paths().sicherungKvs() : f.paths().grunddatenDatei(u"Anna"_s);
        writeData(source, sample(u"Grund"_s));
        if (autosave) {
            // The session flag must be set before the load: it makes a load without a named source
            // take the autosave, as after a session that did not end properly.
            f.state.vantorCfg.SitzungLaeuftFlag = 1;
            DateiOeffnen::Oeffnen(f.ctx);
        } else {
            DateiOeffnen::Oeffnen(f.ctx, {DateiOeffnen::Source::BasicData});
        }
        QCOMPARE(f.state.record.NName, u"Grund"_s);
        f.state.record.NName = u"Bearbeitet"_s;
        f.state.app.file.DatenGeaendertFlag = -1;

        // The first save is cancelled. The request count of 1 proves that the dialog was opened
        // instead of the source being written silently, and the changed flag must survive.
        f.dialogs.paths.enqueue(QString());
        FileCommands::speichern(f.ctx, FileCommands::Variant::Menu);
        QCOMPARE(f.dialogs.requests.size(), 1);
        QCOMPARE(nameIn(source), u"Grund"_s);
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));

        const QString chosen = f.dataFile(u"Gerettet.kvf"_s);
        f.dialogs.paths.enqueue(chosen);
        FileCommands::speichern(f.ctx, FileCommands::Variant::Menu);
        QCOMPARE(f.dialogs.requests.size(), 2);
        QCOMPARE(nameIn(chosen), u"Bearbeitet"_s);
        // The autosave stays as it was; the basic data follow every save of the user's.
        QCOMPARE(nameIn(source), autosave ? u"Grund"_s : u"Bearbeitet"_s);
        QCOMPARE(f.state.app.file.AktuelleDatenDatei, chosen);
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(0));
    }

    // The name proposed for an unnamed application is a plain file name in the data folder,
    // whatever the company name holds: it never steers the dialog into another folder and
    // keeps every part of the name.
    void proposedNameStaysInTheDataFolder_data()
    {
        QTest::addColumn<QString>("firma");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("climbs out") << u"../../../../tmp/x/escape"_s << QStringList{u"tmp"_s, u"x"_s, u"escape"_s};
        QTest::newRow("two owners") << u"Müller/Schmidt GmbH"_s << QStringList{u"Müller"_s, u"Schmidt"_s, u"GmbH"_s};
        QTest::newRow("foreign separators") << u"A\\B: C*"_s << QStringList{u"A"_s, u"B"_s, u"C"_s};
    }
    // The dialog is cancelled because the proposal in the request is all that matters; nothing
    // needs to be saved.
    void proposedNameStaysInTheDataFolder()
    {
        QFETCH(QString, firma);
        QFETCH(QStringList, parts);
        FlowFixture f;
        editing(f);
        f.state.record.Firmenname = firma;
        f.dialogs.paths.enqueue(QString());
        FileCommands::speichern(f.ctx, FileCommands::Variant::Toolbar);
        QCOMPARE(f.dialogs.requests.size(), 1);
        const FileDialogs::Request &request = f.dialogs.requests.first();
        QVERIFY2(FileNames::isUsableName(request.fileName), qPrintable(request.fileName));
        // Joins folder and name as a dialog would and checks that the parent is still the data
        // folder. If the slash in "Müller/Schmidt GmbH" were kept, the parent would be a subfolder
        // ending in "Müller" and the comparison would fail.
        QCOMPARE(QFileInfo(QDir(request.folder).filePath(request.fileName)).absolutePath(),
                 QDir(request.folder).absolutePath());
        for (const QString &part : parts)
            QVERIFY2(request.fileName.contains(part), qPrintable(request.fileName));
    }

    // After saving under another name the application belongs to the copy: the new file holds
    // "Bearbeitet" and becomes the current one, while the old file keeps "Alt" although it was the
    // current file until then.
    void saveAs()
    {
        FlowFixture f;
        const QString path = writeData(f.dataFile(u"Alt.kvf"_s), sample(u"Alt"_s));
        editing(f, path);
        f.dialogs.paths.enqueue(f.dataFile(u"Kopie.kvf"_s));
        FileCommands::speichernUnter(f.ctx);
        const FileDialogs::Request &request = f.dialogs.requests.first();
        QCOMPARE(request.caption, u"Datei speichern"_s);
        QCOMPARE(request.fileName, u"Alt.kvf"_s);
        QCOMPARE(request.folder, f.paths().datenOrdner());
        QCOMPARE(nameIn(f.dataFile(u"Kopie.kvf"_s)), u"Bearbeitet"_s);
        QCOMPARE(nameIn(path), u"Alt"_s);
        QCOMPARE(f.state.app.file.AktuelleDatenDateiName, u"Kopie.kvf"_s);
        QCOMPARE(f.state.vantorCfg.LetzteDatei1, f.dataFile(u"Kopie.kvf"_s));
        QVERIFY(QFile::exists(f.paths().letzteDateien(u"Anna"_s)));
    }

    // Saving under the sample's name writes the file whose name the program shows and records.
    void saveAsSampleName()
    {
        FlowFixture f;
        const QString sampleFile = writeData(f.dataFile(u"muster.kvf"_s), sample(u"Muster"_s));
        editing(f);
        // The name differs from the file on disk in case alone, so the sample has to be recognised
        // regardless of case. The save then goes to "muster_neu.kvf", and the sample keeps its
        // content.
        f.dialogs.paths.enqueue(f.dataFile(u"MUSTER.KVF"_s));
        FileCommands::speichernUnter(f.ctx);
        const ApplicationState &a = f.state.app;
        QCOMPARE(a.file.AktuelleDatenDateiName, u"muster_neu.kvf"_s);
        QCOMPARE(a.file.AktuelleDatenDatei, f.dataFile(u"muster_neu.kvf"_s));
        // Folder, name and full path are kept in separate fields. They must agree on the name
        // really written, not on the one chosen in the dialog.
        QCOMPARE(a.file.AktuelleDatenDateiOrdner + u'/' + a.file.AktuelleDatenDateiName, a.file.AktuelleDatenDatei);
        QCOMPARE(nameIn(a.file.AktuelleDatenDatei), u"Bearbeitet"_s);
        QCOMPARE(nameIn(sampleFile), u"Muster"_s);
        QCOMPARE(f.state.vantorCfg.LetzteDatei1, a.file.AktuelleDatenDatei);
    }

    // A folder already bears the chosen name, so the file cannot be created there. The user must
    // get exactly one message, and the work must stay marked as changed so that it is not lost on
    // the next open.
    void failedSaveIsReported()
    {
        FlowFixture f;
        editing(f);
        QDir().mkpath(f.dataFile(u"Ordner.kvf"_s)); // a folder where the file should go
        f.dialogs.paths.enqueue(f.dataFile(u"Ordner.kvf"_s));
        FileCommands::speichernUnter(f.ctx);
        QCOMPARE(f.asker.asked.size(), 1);
        QCOMPARE(f.asker.asked.first().title, u"Speicherfehler!"_s);
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));
    }

    void markers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("nothing") << u"{\\rtf1 Hallo}"_s << 0;
        QTest::newRow("cv head") << u"{\\rtf1 LEBENSLAUF Eva}"_s << 1;
        QTest::newRow("cv head mixed case") << u"{\\rtf1 Curriculum Vitae}"_s << 1;
        // The heading starts at byte 68 here (7 for the opening, 60 filler, 1 blank) and must no
        // longer count, whereas at byte 7 in the first heading row it does. Phrases such as
        // "Staatsangehörigkeit:" are found at any distance.
        QTest::newRow("cv head too late") << QString(u"{\\rtf1 "_s + QString(60, u'x') + u" LEBENSLAUF"_s) << 0;
        QTest::newRow("cv anywhere") << QString(QString(80, u'x') + u"Staatsangehörigkeit: deutsch"_s) << 1;
        // A CV whose applicant typed no birth date, birthplace or nationality has no rows for them.
        QTest::newRow("cv with its name row only")
            << QString(QString(80, u'x') + u"Vor- und Nachname: Eva Meier Adresse: 34117 Kassel"_s) << 1;
        // Several kinds can match one text, and these three rows fix which wins: the salutation
        // beats a birthday, the strengths beat the salutation, and the cover sheet's spaced title
        // beats the salutation too.
        QTest::newRow("letter with birthday") << u"Geburtstag: 1.1.1990 Sehr geehrte Damen"_s << 2;
        QTest::newRow("profile") << u"Sehr geehrte ... meine Stärken: viele"_s << 3;
        QTest::newRow("cover sheet last") << u"B E W E R B U N G Sehr geehrte"_s << 4;
        QTest::newRow("case sensitive") << u"sehr geehrte"_s << 0;
        // Characters beyond ASCII as RTF escapes them: a byte of the code page, or Unicode with
        // its fallback.
        QTest::newRow("escaped profile") << u"{\\rtf1 meine St\\'e4rken: viele}"_s << 3;
        QTest::newRow("escaped upper-case hex") << u"{\\rtf1 Pers\\'F6nliches Profil}"_s << 3;
        // In RTF a Unicode escape is followed by a substitute for older readers. The substitute
        // must be skipped, or the word would hold the letter ö twice and the phrase would not
        // match.
        QTest::newRow("unicode escape") << u"{\\rtf1 Staatsangeh\\u246\\'f6rigkeit: deutsch}"_s << 1;
        // The blank only ends the number of the escape and the question mark is the substitute.
        // Both must vanish for the text to read "Kündigungsfrist".
        QTest::newRow("unicode escape, blank fallback") << u"{\\rtf1 K\\u252 ?ndigungsfrist}"_s << 2;
        // The file holds two backslashes, which in RTF mean one literal backslash. What follows is
        // then plain text and not an escaped ä, so no phrase may be found.
        QTest::newRow("escaped backslash is text") << u"{\\rtf1 meine St\\\\'e4rken:}"_s << 0;
        QTest::newRow("american cv") << u"{\\rtf1 RESUME Personal details: Name: Eva}"_s << 1;
        QTest::newRow("english third page") << u"{\\rtf1 1) Personal Profile Essential prerequisites}"_s << 3;
        // "Personal Profile" marks a third page in the row before, but here the heading of a CV
        // comes first and must win, since an English CV can contain such a section.
        QTest::newRow("english cv with its profile")
            << u"{\\rtf1 Curriculum Vitae 1) Personal data Personal details: 2) Personal Profile}"_s << 1;
    }
    void markers()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        // The recogniser works on the bytes of a file, so the text is encoded first; an unescaped
        // ö then arrives as a single byte of the code page.
        QCOMPARE(TextKindMarkers::recognise(Cp1252Codec::encode(text)), kind);
    }

    // A large file is read back in pieces of a megabyte: an escaped phrase is found wherever
    // a piece ends in its escape, and an escaped backslash stays text at every piece's end.
    void markersAcrossALargeFile()
    {
        const qsizetype seam = 1 << 20;
        // Builds an RTF text with filler and lays the phrase over it at a given byte. Replacing
        // instead of inserting keeps the bytes before it in place, so the position relative to the
        // seam is exact.
        const auto file = [](qsizetype size, qsizetype at, const QByteArray &phrase) {
            QByteArray text = "{\\rtf1 " + QByteArray(size, 'x') + '}';
            text.replace(at, phrase.size(), phrase);
            return text;
        };
        // each with where its escape starts and how long it is
        const std::tuple<QByteArray, qsizetype, qsizetype, int> phrases[] = {
            {"Staatsangeh\\u246\\'f6rigkeit:", 11, 9, 1}, {"K\\u252 ?ndigungsfrist", 1, 6, 2}, {"meine St\\'e4rken:", 8, 4, 3}};
        for (const auto &[phrase, escape, length, kind] : phrases) {
            // The phrase starts cut bytes before the seam, so the break falls inside its escape.
            // For the first phrase cut runs from 12 to 19: at 12 only the backslash of the escape
            // lies before the seam, at 19 all but its last byte.
            for (qsizetype cut = escape + 1; cut < escape + length; ++cut) {
                const QByteArray text = file(seam, seam - cut, phrase);
                QVERIFY2(TextKindMarkers::recognise(text) == kind, QByteArray(phrase + " cut at " + QByteArray::number(cut)).constData());
            }
        }
        const QByteArray backslash = "meine St\\\\'e4rken:";
        QByteArray text = file(8 * seam, 0, QByteArray());
        // Shifts the phrase one byte further at each seam. The backslashes are at offsets 8 and 9:
        // at piece 1 the seam lies before both, at piece 2 between them, at piece 3 just behind
        // them, and later ones cut through the characters that follow.
        for (qsizetype piece = 1; piece < 8; ++piece)
            text.replace(piece * seam - 7 - piece % 8, backslash.size(), backslash);
        QCOMPARE(TextKindMarkers::recognise(text), 0);
    }

    // Earlier texts of each kind, with and without a design side file.
    void earlierText_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sideKind"); // "-": no side file
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("outputFlag");
        QTest::newRow("cv, side file") << u"LL.rtf"_s << u"{\\rtf1 LEBENSLAUF}"_s << u"Lebenslauf"_s << 1 << u"CV"_s;
        QTest::newRow("cv, old format") << u"LL.rtf"_s << u"{\\rtf1 LEBENSLAUF}"_s << u"-"_s << 1 << u"CV"_s;
        QTest::newRow("letter") << u"AS.rtf"_s << u"Sehr geehrte Frau"_s << u"Schreiben"_s << 2 << u""_s;
        QTest::newRow("third page, old format") << u"DS.rtf"_s << u"meine Stärken:"_s << u"-"_s << 3 << u"3"_s;
        // The text alone would be taken for a CV, yet the side file calls it a cover sheet. The
        // expected 4 shows that the side file is believed over the content.
        QTest::newRow("side file decides") << u"DB.rtf"_s << u"LEBENSLAUF"_s << u"Deckblatt"_s << 4 << u"4"_s;
        QTest::newRow("unknown document") << u"Brief.doc"_s << u"irgendwas"_s << u"-"_s << 0 << u""_s;
        // A side file whose kind word is not known does not help: the text is treated like an
        // unknown document, and the data file named in the side file must not be loaded.
        QTest::newRow("unknown with side file") << u"X.rtf"_s << u"irgendwas"_s << u"Sonstiges"_s << 0 << u""_s;
        QTest::newRow("script") << u"start.sh"_s << u"#!/bin/sh\necho hallo\n"_s << u"-"_s << 0 << u""_s;
    }
    void earlierText()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        QFETCH(QString, sideKind);
        QFETCH(int, kind);
        QFETCH(QString, outputFlag);
        FlowFixture f;
        const QString current = writeData(f.dataFile(u"Aktuell.kvf"_s), sample(u"Aktuell"_s));
        f.state.record = sample(u"Aktuell"_s);
        f.setCurrentFile(current);
        ApplicationWork::stored(f.ctx); // loaded as its file holds it: nothing to ask
        const QString textData = writeData(f.dataFile(u"ZumText.kvf"_s), sample(u"ZumText"_s));
        const QString textPath = f.paths().eigeneDateienPfad() + u"/Texte/"_s + fileName;
        QDir().mkpath(QFileInfo(textPath).path());
        QVERIFY(AtomicFile::write(textPath, Cp1252Codec::encode(text)));
        if (sideKind != u"-")
            writeSideFile(f, textPath, sideKind, textData);
        f.dialogs.paths.enqueue(textPath);
        // The recorder has to be in place before the command runs, otherwise a document handed to
        // the word processor would leave no trace for the checks below.
        desktop(f);

        FileCommands::MenueDruckenvorhandenSub(f.ctx);

        const ApplicationState &a = f.state.app;
        const FileDialogs::Request &request = f.dialogs.requests.first();
        QCOMPARE(request.filter, u"Textdateien (*.doc;*.rtf;*.wps;*.odt)|*.doc;*.rtf;*.wps;*.odt|alle (*.*)|*.*"_s);
        QCOMPARE(request.caption, u"Früheren Bewerbungstext öffnen"_s);
        const bool oldFormatNotice = std::any_of(f.asker.asked.begin(), f.asker.asked.end(), [](const Prompt &p) {
            return p.text.startsWith(u"Die von Ihnen geladene Datei hat noch eine alte Formatierung."_s);
        });
        // The command says nothing about the format: the output window does, once it has read
        // the text and found it old.
        QVERIFY(!oldFormatNotice);
        // A missing side file is what marks a text as old format, whether or not its kind was
        // recognised.
        QCOMPARE(a.handOver.AltesTextformatFlag, qint16(sideKind == u"-" ? -1 : 0));
        QCOMPARE(a.handOver.TextPfadUndName, textPath);
        if (kind == 0) {
            const auto &calls = desktop(f).calls;
            const bool document = !fileName.endsWith(u".sh"_s);
            // A script is never handed on; a document goes to the word processor.
            QCOMPARE(calls.size(), document ? 1 : 0);
            if (document)
                QCOMPARE(calls.first().target, textPath);
            QVERIFY(!f.windows.isLoaded(u"TextausgabeForm"_s));
            QCOMPARE(f.state.TextGeoeffnetFlag, qint16(0));
            // The current application stays as it was.
            QCOMPARE(a.file.AktuelleDatenDatei, current);
            QCOMPARE(f.state.record.NName, u"Aktuell"_s);
            return;
        }
        QCOMPARE(int(a.handOver.AusgabeTextArt), kind);
        QCOMPARE(f.state.TextGeoeffnetFlag, qint16(-1));
        // The path is passed on with its closing slash and the name without its extension, so
        // "LL.rtf" becomes the folder ending in "/Texte/" and "LL".
        QCOMPARE(a.handOver.FruehererTextPfad, QFileInfo(textPath).path() + u'/');
        QCOMPARE(a.handOver.FruehererTextName, QFileInfo(textPath).completeBaseName());
        // At most one of these three flags may be set. A letter sets none of them and is known by
        // AusgabeTextArt alone.
        QCOMPARE(a.handOver.AusgabeLebenslaufAktiv, qint16(outputFlag == u"CV" ? -1 : 0));
        QCOMPARE(a.handOver.AusgabeDritteSeiteAktiv, qint16(outputFlag == u"3" ? -1 : 0));
        QCOMPARE(a.handOver.AusgabeDeckblattAktiv, qint16(outputFlag == u"4" ? -1 : 0));
        if (kind != 2)
            QVERIFY(f.shown(u"TextausgabeForm"_s));
        // With a side file its data file is loaded; without one the current file is reloaded.
        const QString expectedData = sideKind == u"-" ? current : textData;
        QCOMPARE(a.file.AktuelleDatenDatei, expectedData);
        QCOMPARE(f.state.record.NName, sideKind == u"-" ? u"Aktuell"_s : u"ZumText"_s);
        QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal - "_s + QFileInfo(expectedData).fileName());
        // With a side file the design comes from it, so the values written by writeSideFile must
        // reappear. Without one, a fixed RTF colour entry is expected, compared exactly, including
        // the blank before the semicolon.
        if (sideKind != u"-") {
            QCOMPARE(f.state.benutzerCfg.FarbSchema, qint16(3));
            QCOMPARE(a.handOver.DesignNummerLebenslauf, qint16(7));
        } else {
            QCOMPARE(a.handOver.FarbeintragTrennlinienAktuell, u"\\red253\\green255\\blue255 ;"_s);
        }
        // A recognised text is shown in the program's own output window, so nothing may have gone
        // to the word processor.
        QCOMPARE(desktop(f).calls.size(), 0);
    }

    // An earlier text replaces the application in memory, so unsaved changes are asked about;
    // cancelling leaves everything as it was.
    void earlierTextAsksFirst()
    {
        FlowFixture f;
        const QString textData = writeData(f.dataFile(u"ZumText.kvf"_s), sample(u"ZumText"_s));
        const QString textPath = f.dataFile(u"LL.rtf"_s);
        QVERIFY(AtomicFile::write(textPath, "{\\rtf1 LEBENSLAUF}"));
        writeSideFile(f, textPath, u"Lebenslauf"_s, textData);
        // The application is unnamed, so an empty current file afterwards proves that the data
        // file named in the side file was not loaded.
        editing(f);
        f.asker.answers.enqueue(Answer::Cancel);
        f.dialogs.paths.enqueue(textPath);

        FileCommands::MenueDruckenvorhandenSub(f.ctx);

        QCOMPARE(questionTitles(f), QStringList{u"Andere Bewerbung öffnen"_s});
        QCOMPARE(f.state.record.NName, u"Bearbeitet"_s);
        QCOMPARE(f.state.app.file.AktuelleDatenDatei, QString());
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));
        QCOMPARE(f.state.TextGeoeffnetFlag, qint16(0));
        QVERIFY(!f.windows.isLoaded(u"TextausgabeForm"_s));
    }

    // A recent text opens from the folder it was saved in, not from the data folder.
    void recentTextFromItsFolder()
    {
        FlowFixture f;
        const QString folder = f.paths().eigeneDateienPfad() + u"/Bewerbung Bank/"_s;
        QDir().mkpath(folder);
        QVERIFY(AtomicFile::write(folder + u"Lebenslauf Eva.rtf"_s, "{\\rtf1 LEBENSLAUF}"));
        // A text of the same name in the data folder must not be the one opened.
        QVERIFY(AtomicFile::write(f.dataFile(u"Lebenslauf Eva.rtf"_s), "{\\rtf1 anderer}"));
        // The folder is stored with its closing slash and the name without extension. The command
        // has to join the two and add ".rtf" to reach the file.
        f.state.letzteDateien.LetzterLebenslaufPfad = folder;
        f.state.letzteDateien.LetzterLebenslaufName = u"Lebenslauf Eva"_s;

        FileCommands::letzterText(f.ctx, 1);

        QCOMPARE(f.state.app.handOver.TextPfadUndName, folder + u"Lebenslauf Eva.rtf"_s);
        QCOMPARE(f.state.app.handOver.FruehererTextPfad, folder);
        QCOMPARE(f.state.app.handOver.AusgabeTextArt, qint16(1));
        QCOMPARE(f.state.TextGeoeffnetFlag, qint16(-1));
        QVERIFY(f.shown(u"TextausgabeForm"_s));
        // No side file and no application loaded: nothing is loaded and the caption says so.
        QCOMPARE(f.state.app.handOver.AltesTextformatFlag, qint16(-1));
        QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal - Keine Daten geladen"_s);

        // Gone from its folder: the user is told and sent to the open dialog.
        QFile::remove(folder + u"Lebenslauf Eva.rtf"_s);
        // An empty path cancels the dialog offered in place of the missing file. The count of 1
        // below also shows that the successful opening before it needed no dialog.
        f.dialogs.paths.enqueue(QString());
        FileCommands::letzterText(f.ctx, 1);
        QVERIFY(f.asker.asked.last().text.startsWith(u"Die gewählte Datei existiert nicht mehr."_s));
        QCOMPARE(f.dialogs.requests.size(), 1);

        // A pipe in its place is told as what it is, and never opened.
        f.dialogs.paths.enqueue(QString());
        // Opening a pipe for reading can block until something writes to it, which would freeze
        // the program. The kind of file must therefore be checked before it is opened.
        QVERIFY(test::leavesPipeUnopened(folder + u"Lebenslauf Eva.rtf"_s, [&f] { FileCommands::letzterText(f.ctx, 1); }));
        QVERIFY2(f.asker.asked.last().text.startsWith(u"Die gewählte Datei ist keine gewöhnliche Datei"_s),
                 qPrintable(f.asker.asked.last().text));
        QCOMPARE(f.dialogs.requests.size(), 2);
    }
};

// The tests use no real windows, so an application object without a GUI is enough and no display
// is needed. The moc output is included below the class because it needs the full definition of a
// Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
