/*
 * Checks what a save writes and what it leaves alone: the data file, the user's basic data, the
 * notes file, the recent list, the caption and the flags for unsaved changes and pending commands.
 * Tests set up a FlowFixture, fill the record and the current file, save through saveCurrent or
 * DateiSpeichernUnter::Autosicherung, and compare bytes on disk with DataFileWriter::toBytes.
 * Direct saves, autosaves, failed writes and files that may not be written over are treated
 * separately, as they differ in which state may change. Some tests load with DateiOeffnen or reset
 * with Neudatei first, because a save depends on where the data came from.
 */
#include "FlowFixture.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileWriter.h"
#include "record/NotesFile.h"
#include "frame/files/ApplicationWork.h"
#include "frame/files/DateiOeffnen.h"
#include "frame/files/DateiSpeichernUnter.h"
#include "frame/files/Neudatei.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

using Outcome = DateiSpeichernUnter::Outcome;

// The company is built from the name, so two samples differ in more than one field and a mixed-up
// record is easier to notice.
Bewerbungsdaten sample(const QString &name)
{
    Bewerbungsdaten r;
    r.NName = name;
    r.Vorname = QStringLiteral("Eva");
    r.Firmenname = u"Firma " + name;
    r.BerufsArt = 2;
    return r;
}

// A file that is missing or cannot be read gives an empty array. That fails against expected
// content, but it does not tell a missing file from an empty one; tests that need the difference
// ask QFile::exists.
QByteArray bytes(const QString &path)
{
    return AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray());
}

// What the save commands do with a current file: a direct save.
DateiSpeichernUnter::Result saveCurrent(FlowFixture &f)
{
    // The save clears this flag again, so it has to be set before each call and not once per
    // fixture.
    f.state.saveLoad.DateinameVorgebenFlag = 1;
    return DateiSpeichernUnter::speichern(f.ctx, {DateiSpeichernUnter::Kind::Direct});
}

// Newest first: a path that is not yet listed enters at LetzteDatei1 and pushes the others down.
QStringList recentList(const ProgramState &s)
{
    return {s.vantorCfg.LetzteDatei1, s.vantorCfg.LetzteDatei2, s.vantorCfg.LetzteDatei3};
}

} // namespace

// The tests share no state, as each builds its own fixture. In a data-driven pair the _data slot
// supplies the rows, and the slot without the suffix runs once for each of them.
class TestDateiSpeichernUnter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The notes file goes with the data file and is written anew by every save, so that an
    // application saved under the name of another never takes that one's notes; only notes the
    // program could not read are left as they are.
    void theNotesAreWrittenAnewWithTheirFile_data()
    {
        // "before" selects how the next application arises: by a reset, by loading the saved file
        // again, or by loading it while its notes cannot be read. The file is then saved under the
        // same path in each case.
        QTest::addColumn<QString>("before"); // what the next application is
        QTest::addColumn<QString>("notes");  // in the notes file after its save
        QTest::newRow("a new application over a saved one") << u"new"_s << QString();
        QTest::newRow("the saved one loaded again") << u"loaded"_s << u"Notizen zu Alt"_s;
        QTest::newRow("its notes could not be read") << u"unreadable"_s << u"<unreadable>"_s;
    }
    void theNotesAreWrittenAnewWithTheirFile()
    {
        QFETCH(QString, before);
        QFETCH(QString, notes);
        FlowFixture f;
        const QString path = f.dataFile(u"Alt.kvf"_s);
        f.state.record = sample(u"Alt"_s);
        f.state.app.NotizenText = u"Notizen zu Alt"_s;
        f.setCurrentFile(path);
        QCOMPARE(saveCurrent(f).outcome, Outcome::Saved);
        const QString notesFile = f.paths().notizenDatei(path);

        if (before == u"new") {
            // The reset drops the notes held in memory, so the save that follows has none and must
            // replace the old application's notes by an empty text.
            Neudatei(f.ctx);
        } else {
            if (before == u"unreadable") {
                // A folder in place of the notes file makes the read fail, yet the data file
                // itself still loads.
                QVERIFY(QFile::remove(notesFile) && QDir().mkpath(notesFile));
            }
            // The reset or the load decides what the save knows about the notes, so it has to come
            // before the record is changed and the file is named again.
            f.state.app.file.AktuelleDatenDatei = path;
            QVERIFY(DateiOeffnen::Oeffnen(f.ctx, {DateiOeffnen::Source::RecentEntry}).loaded);
        }
        f.state.record.NName = u"Neu"_s;
        f.setCurrentFile(path);
        const auto saved = saveCurrent(f);
        QCOMPARE(saved.outcome, Outcome::Saved);
        // Holds for the unreadable notes too: leaving them alone is a choice of the save and is
        // not reported as a failed write.
        QVERIFY(saved.sideFileErrors.isEmpty());
        if (notes == u"<unreadable>") {
            QVERIFY(QFileInfo(notesFile).isDir());
        } else {
            // The fallback text keeps a missing notes file apart from an empty one, because the
            // first row expects an empty string from a file that does exist.
            QCOMPARE(NotesFile::read(notesFile).value_or(u"<none>"_s), notes);
        }
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(0));
    }

    void normalSaveWritesFileBasicDataCaptionAndList()
    {
        FlowFixture f;
        f.state.record = sample(QStringLiteral("Meier"));
        // The value looks like one of the tags the file format uses for its fields, so the record
        // and the bytes on disk are both checked after the save.
        f.state.record.Strasse = QStringLiteral("Weg <*1*>"); // kept as typed, in memory and on disk
        // The flag holds -1 for unsaved changes and 0 once they are saved, so tests compare with
        // these values and not with 1.
        f.state.app.file.DatenGeaendertFlag = -1;
        const QString path = f.dataFile(QStringLiteral("Bewerbung.kvf"));
        f.setCurrentFile(path);
        f.state.app.file.DateinameEingabe = QStringLiteral("Bewerbung.kvf");

        const auto result = saveCurrent(f);
        QCOMPARE(result.outcome, Outcome::Saved);
        QVERIFY(result.sideFileErrors.isEmpty());
        QCOMPARE(f.state.record.Strasse, QStringLiteral("Weg <*1*>"));
        QCOMPARE(bytes(path), DataFileWriter::toBytes(f.state.record, DataFileLayout::Data));
        // A normal save also renews the user's basic data, from the same record but in another
        // layout. An autosave or a failed save must not touch this file.
        QCOMPARE(bytes(f.paths().grunddatenDatei(QStringLiteral("Anna"))),
                 DataFileWriter::toBytes(f.state.record, DataFileLayout::BasicData));
        QCOMPARE(f.main().caption(), QStringLiteral("KARVOLINDEXAMORA Meridal - Bewerbung.kvf"));
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(0));
        QCOMPARE(recentList(f.state), (QStringList{path, QString(), QString()}));
        QCOMPARE(f.control(u"Vantor"_s, u"SpeicherDatei1"_s, ControlProperty::Text).toString(), path);
        QVERIFY(f.visible(u"Vantor"_s, u"SpeicherDatei1"_s));
        // Only the filled places of the list show in the menu: with one path the first entry and
        // the separator are visible, the second entry is not.
        QVERIFY(!f.visible(u"Vantor"_s, u"SpeicherDatei2"_s));
        QVERIFY(f.visible(u"Vantor"_s, u"trenn10"_s));
        QCOMPARE(f.state.letzteDateien.LetzteDatenDateiPfad, f.paths().datenOrdner());
        QCOMPARE(f.state.letzteDateien.LetzteDatenDateiName, QStringLiteral("Bewerbung.kvf"));
        // The request flag is one-shot, and the hidden host is gone again.
        QCOMPARE(f.state.saveLoad.DateinameVorgebenFlag, qint16(0));
        QVERIFY(!f.windows.isLoaded(DateiSpeichernUnter::name()));
        QCOMPARE(f.state.SpeichernFormOffenFlag, qint16(0));

        // Saving again gives the same file and leaves the list alone.
        const QByteArray first = bytes(path);
        QCOMPARE(saveCurrent(f).outcome, Outcome::Saved);
        QCOMPARE(bytes(path), first);
        QCOMPARE(recentList(f.state), (QStringList{path, QString(), QString()}));
    }

    void recentListRule_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // P stands for the file being saved or loaded. Its real path depends on the fixture's
        // folder, which does not exist yet here, so the test replaces the letter later.
        const QString a = QStringLiteral("/x/A.kvf"), b = QStringLiteral("/x/B.kvf"), c = QStringLiteral("/x/C.kvf");
        const QString p = QStringLiteral("P");
        const QString e;
        QTest::newRow("empty") << QStringList{e, e, e} << QStringList{p, e, e};
        QTest::newRow("one") << QStringList{a, e, e} << QStringList{p, a, e};
        QTest::newRow("two") << QStringList{a, b, e} << QStringList{p, a, b};
        // With A, B and C listed, P goes to the front, A and B move down one place and C falls
        // out.
        QTest::newRow("three, the last drops") << QStringList{a, b, c} << QStringList{p, a, b};
        // A listed path is not moved to the front: with A, P, C and P saved again the order stays
        // A, P, C.
        QTest::newRow("listed keeps its place") << QStringList{a, p, c} << QStringList{a, p, c};
        QTest::newRow("listed first") << QStringList{p, b, e} << QStringList{p, b, e};
    }
    void recentListRule()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        // The same rule for a save and a load of P.
        for (const bool viaLoad : {false, true}) {
            FlowFixture f;
            const QString path = f.dataFile(QStringLiteral("P.kvf"));
            // Takes the list by value, so the row's own lists keep their letter and can be
            // resolved again in the second round.
            auto resolve = [&](QStringList list) {
                for (QString &entry : list)
                    entry = entry == u"P" ? path : entry;
                return list;
            };
            const QStringList start = resolve(before);
            f.state.vantorCfg.LetzteDatei1 = start[0];
            f.state.vantorCfg.LetzteDatei2 = start[1];
            f.state.vantorCfg.LetzteDatei3 = start[2];
            f.state.record = sample(QStringLiteral("P"));
            // The load needs the file on disk, and the save merely writes over it, so both ways
            // can start from the same setup.
            QVERIFY(DataFileWriter::write(path, f.state.record, DataFileLayout::Data));
            f.setCurrentFile(path);
            if (viaLoad)
                QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);
            else
                QCOMPARE(saveCurrent(f).outcome, Outcome::Saved);
            QCOMPARE(recentList(f.state), resolve(after));
        }
    }

    void autosaveWritesOnlyTheAutosaveFile()
    {
        FlowFixture f;
        const QString path = f.dataFile(QStringLiteral("Bewerbung.kvf"));
        f.state.record = sample(QStringLiteral("Alt"));
        QVERIFY(DataFileWriter::write(path, f.state.record, DataFileLayout::Data));
        f.setCurrentFile(path);
        // Notes the present data as those their file holds. It has to run before the record is
        // changed: at the end of the test the name goes back to Alt, and only against this state
        // can the autosave find that nothing differs.
        ApplicationWork::stored(f.ctx);
        f.state.vantorCfg.LetzteDatei1 = QStringLiteral("/x/A.kvf");
        f.main().setCaption(QStringLiteral("KARVOLINDEXAMORA Meridal - Bewerbung.kvf"));
        f.state.app.NotizenText = QStringLiteral("{\\rtf1 Notiz}");
        f.state.app.notizenGeladen = true;
        // An autosave can fall into the time a command waits for its dialog. It must neither carry
        // out nor clear the pending request, so the flag is expected to be 1 still.
        f.state.saveLoad.NeueBewerbungNachSpeichernFlag = 1; // a save command waits in its dialog
        const QByteArray before = bytes(path);

        f.state.record.NName = QStringLiteral("Neu");
        f.state.app.file.DatenGeaendertFlag = -1;
        const auto result = DateiSpeichernUnter::Autosicherung(f.ctx);
        QCOMPARE(result.outcome, Outcome::Autosaved);
        QCOMPARE(bytes(f.paths().sicherungKvs()), DataFileWriter::toBytes(f.state.record, DataFileLayout::Data));
        // The changed record goes to Sicherung.kvs alone. The data file keeps its old bytes, and
        // neither the basic data nor the notes file appears.
        QCOMPARE(bytes(path), before);
        QVERIFY(!QFile::exists(f.paths().grunddatenDatei(QStringLiteral("Anna"))));
        QVERIFY(!QFile::exists(f.paths().notizenDatei(path)));
        QCOMPARE(f.state.vantorCfg.LetzteDatei1, QStringLiteral("/x/A.kvf"));
        QCOMPARE(f.state.vantorCfg.LetzteDatei2, QString());
        QCOMPARE(f.main().caption(), QStringLiteral("KARVOLINDEXAMORA Meridal - Bewerbung.kvf"));
        // An autosave is no save by the user: the changes still count as unsaved, so the flag
        // stays -1.
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));
        QCOMPARE(f.state.saveLoad.NeueBewerbungNachSpeichernFlag, qint16(1));
        QCOMPARE(f.state.record.NName, QStringLiteral("Neu"));

        // Data as their files hold them are not autosaved, whatever the flag says: the record
        // as in its file, and no notes, as there is no notes file.
        f.state.record.NName = QStringLiteral("Alt");
        f.state.app.NotizenText.clear();
        QCOMPARE(DateiSpeichernUnter::Autosicherung(f.ctx).outcome, Outcome::NothingWritten);
        // Finding nothing to write also corrects the flag, which was still -1 from the change that
        // has since been taken back.
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(0));
    }

    void autosaveWaitsForOpenDialogs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("new-application dialog") << QStringLiteral("Neu");
        QTest::newRow("exit dialog") << QStringLiteral("Ende");
    }
    void autosaveWaitsForOpenDialogs()
    {
        QFETCH(QString, window);
        FlowFixture f;
        f.state.record.NName = QStringLiteral("Neu");
        // The name alone makes an autosave due. Checking this first shows that the refusal below
        // comes from the window and not from a lack of changes.
        QVERIFY(DateiSpeichernUnter::autosaveDue(f.ctx));
        f.windows.load(window);
        QVERIFY(!DateiSpeichernUnter::autosaveDue(f.ctx));
        // The autosave checks for open dialogs itself, so a caller that has not asked autosaveDue
        // before gets no file either.
        QCOMPARE(DateiSpeichernUnter::Autosicherung(f.ctx).outcome, Outcome::NothingWritten);
        QVERIFY(!QFile::exists(f.paths().sicherungKvs()));
        f.windows.unload(window);
        QVERIFY(DateiSpeichernUnter::autosaveDue(f.ctx));
    }

    void autosaveWaitsWhileTheSaveDialogIsOpen()
    {
        FlowFixture f;
        // Starts as true so that the test fails if the hook is not run; with false it would pass
        // without having looked.
        bool dueWhileOpen = true;
        // The fixture's dialog calls this while it counts as open, the one moment at which the
        // state inside saveDialog can be seen. The captured locals outlive the call.
        f.dialogs.whileOpen = [&f, &dueWhileOpen] { dueWhileOpen = DateiSpeichernUnter::autosaveDue(f.ctx); };
        f.dialogs.paths.enqueue(QStringLiteral("/x/y.kvf"));
        f.state.record.NName = QStringLiteral("Neu");
        QCOMPARE(DateiSpeichernUnter::saveDialog(f.ctx, {}), QStringLiteral("/x/y.kvf"));
        QVERIFY(!dueWhileOpen);
        // The block has to end with the dialog, also when nothing is saved afterwards: the
        // returned path is not used here.
        QVERIFY(DateiSpeichernUnter::autosaveDue(f.ctx));
    }

    // The hidden host used to stay loaded after a run with an empty name box (after a reset) or
    // after a recent-files load, which held every later autosave back.
    void autosaveGoesOnAfterResetAndRecentLoad()
    {
        FlowFixture f;
        Neudatei(f.ctx);
        f.state.record.NName = QStringLiteral("Neu");
        f.state.app.file.DatenGeaendertFlag = -1;
        QCOMPARE(DateiSpeichernUnter::Autosicherung(f.ctx).outcome, Outcome::Autosaved);
        QFile::remove(f.paths().sicherungKvs());
        // The first autosave removed nothing from what is due: with its file deleted, a second one
        // has to write it again.
        QCOMPARE(DateiSpeichernUnter::Autosicherung(f.ctx).outcome, Outcome::Autosaved);
        QVERIFY(QFile::exists(f.paths().sicherungKvs()));

        const QString path = f.dataFile(QStringLiteral("Zuletzt.kvf"));
        QVERIFY(DataFileWriter::write(path, sample(QStringLiteral("Z")), DataFileLayout::Data));
        f.state.app.file.AktuelleDatenDatei = path;
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx, {DateiOeffnen::Source::RecentEntry}).loaded);
        // Right after a load the record equals its file, so nothing is due. The changed name makes
        // it due again, which shows that the load has left no window behind that holds the
        // autosave back.
        QVERIFY(!DateiSpeichernUnter::autosaveDue(f.ctx));
        f.state.record.NName = QStringLiteral("Neu");
        QVERIFY(DateiSpeichernUnter::autosaveDue(f.ctx));
        QCOMPARE(DateiSpeichernUnter::Autosicherung(f.ctx).outcome, Outcome::Autosaved);
    }

    // A failed save used to count as a save: the changes were marked saved, the list and the
    // caption named the file, the basic data were replaced and the program ended.
    void failedSaveIsNotASave()
    {
        FlowFixture f;
        f.state.record = sample(QStringLiteral("Meier"));
        f.state.app.file.DatenGeaendertFlag = -1;
        // The folder "fehlt" is not created, so the data file cannot be written. That failure is
        // enough to stop the later steps, from the basic data to the caption.
        const QString path = f.paths().datenOrdner() + u"fehlt/Bewerbung.kvf";
        f.setCurrentFile(path);
        f.state.vantorCfg.LetzteDatei1 = QStringLiteral("/x/A.kvf");
        f.main().setCaption(QStringLiteral("KARVOLINDEXAMORA Meridal - Alt.kvf"));
        f.state.letzteDateien.LetzteDatenDateiName = QStringLiteral("Alt.kvf");
        // A request to end the program after the save. A failed save has to drop it, since ending
        // would lose the changes: the flag goes back to 0, endProgramCalls stays 0 and both
        // windows remain.
        f.state.saveLoad.ProgrammEndeFlag = 1;
        f.windows.load(QStringLiteral("Ende"));

        const auto result = saveCurrent(f);
        QCOMPARE(result.outcome, Outcome::Failed);
        QCOMPARE(result.path, path);
        QVERIFY(result.error);
        // The state from before the attempt is compared piece by piece, as each of these is set by
        // a successful save: the flag stays -1, and the list, the caption and the last file name
        // still speak of the old files.
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));
        QCOMPARE(recentList(f.state), (QStringList{QStringLiteral("/x/A.kvf"), QString(), QString()}));
        QCOMPARE(f.main().caption(), QStringLiteral("KARVOLINDEXAMORA Meridal - Alt.kvf"));
        QCOMPARE(f.state.letzteDateien.LetzteDatenDateiName, QStringLiteral("Alt.kvf"));
        QVERIFY(!QFile::exists(f.paths().grunddatenDatei(QStringLiteral("Anna"))));
        QCOMPARE(f.endProgramCalls, 0);
        QVERIFY(f.windows.isLoaded(QStringLiteral("Vantor")));
        QVERIFY(f.windows.isLoaded(QStringLiteral("Ende")));
        QCOMPARE(f.state.saveLoad.ProgrammEndeFlag, qint16(0));

        const Prompt message = DateiSpeichernUnter::failureMessage(result, f.state.language);
        QCOMPARE(message.title, QStringLiteral("Speicherfehler!"));
        QVERIFY(message.text.startsWith(u"Die Bewerbungsdaten konnten nicht gespeichert werden:\r\n" + path));
    }

    // What a failed save tells, word for word: the reason the system gave for each file, after
    // the data file's name; a file's reason that names its path is not named twice.
    void failedWritesAreToldWithTheirReasons()
    {
        FlowFixture f;
        f.state.record = sample(QStringLiteral("Meier"));
        f.state.app.file.DatenGeaendertFlag = -1;
        const QString path = f.dataFile(u"Bewerbung.kvf"_s);
        f.setCurrentFile(path);
        f.state.app.NotizenText = u"Notiz"_s;
        // The notes must count as loaded, so that the save takes them as the application's own and
        // tries to write them.
        f.state.app.notizenGeladen = true;
        // Folders where the notes and the basic data belong: those two writes fail.
        const QString notes = f.paths().notizenDatei(path);
        const QString basicData = f.paths().grunddatenDatei(u"Anna"_s);
        QVERIFY(QDir().mkpath(notes) && QDir().mkpath(basicData));

        const auto saved = saveCurrent(f);
        // The data file alone decides the outcome. Failures of the notes and the basic data are
        // collected in the result and told by a message of their own.
        QCOMPARE(saved.outcome, Outcome::Saved);
        QCOMPARE(DateiSpeichernUnter::sideFileMessage(saved, f.state.language).text,
                 u"Die Bewerbungsdaten wurden gespeichert:\r\n" + path
                     + u"\r\n\r\nDiese zugehörigen Dateien konnten nicht gespeichert werden:\r\n- Notizen: " + notes
                     + u" ist keine gewöhnliche Datei\r\n- Grunddaten: " + basicData + u" ist keine gewöhnliche Datei");
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1)); // the notes are not on disk

        // Now the data file's own place is taken by a folder, so the same save fails as a whole
        // and not only in its side files.
        QVERIFY(QFile::remove(path) && QDir().mkpath(path));
        const auto failed = saveCurrent(f);
        QCOMPARE(failed.outcome, Outcome::Failed);
        QCOMPARE(DateiSpeichernUnter::failureMessage(failed, f.state.language).text,
                 u"Die Bewerbungsdaten konnten nicht gespeichert werden:\r\n" + path
                     + u" ist keine gewöhnliche Datei\r\n\r\nBitte wählen Sie einen anderen Dateinamen oder Ordner.");

        // The English interface tells the same in English, the reasons too.
        f.state.language.setEingabeSprache(u"EN"_s);
        f.state.language.SpracheEinstellenSub();
        QCOMPARE(DateiSpeichernUnter::sideFileMessage(saved, f.state.language).text,
                 u"The application data were saved:\r\n" + path
                     + u"\r\n\r\nThese files that belong to it could not be saved:\r\n- Notes: " + notes
                     + u" is not a regular file\r\n- Basic data: " + basicData + u" is not a regular file");
        QCOMPARE(DateiSpeichernUnter::failureMessage(failed, f.state.language).text,
                 u"The application data could not be saved:\r\n" + path
                     + u" is not a regular file\r\n\r\nPlease choose another file name or folder.");
    }

    void failedSaveStartsNoNewApplication()
    {
        FlowFixture f;
        f.state.record = sample(QStringLiteral("Meier"));
        f.setCurrentFile(f.paths().datenOrdner() + u"fehlt/Bewerbung.kvf");
        f.state.saveLoad.NeueBewerbungNachSpeichernFlag = 1;
        QCOMPARE(saveCurrent(f).outcome, Outcome::Failed);
        // The failed save leaves the application in memory, apart from the identifier, which is
        // set in the record even though nothing reached the disk. The expected record therefore
        // needs it as well.
        Bewerbungsdaten expected = sample(QStringLiteral("Meier"));
        expected.Dateikennung = QStringLiteral("KARVOLINDEXAMORA");
        QCOMPARE(f.state.record, expected);
        QCOMPARE(f.state.saveLoad.NeueBewerbungNachSpeichernFlag, qint16(0));
        QVERIFY(!f.windows.isLoaded(QStringLiteral("Neu")));
    }

    void saveBeforeNewApplication()
    {
        FlowFixture f;
        f.state.record = sample(QStringLiteral("Meier"));
        const QString path = f.dataFile(QStringLiteral("Alt.kvf"));
        f.setCurrentFile(path);
        f.state.saveLoad.NeueBewerbungNachSpeichernFlag = 1;
        // A copy is needed because the save ends with the start of a new application, which
        // empties the record before the bytes can be compared.
        const Bewerbungsdaten old = f.state.record;
        QCOMPARE(saveCurrent(f).outcome, Outcome::Saved);
        QCOMPARE(bytes(path), DataFileWriter::toBytes(old, DataFileLayout::Data));
        QCOMPARE(f.state.record, Bewerbungsdaten{});
        QCOMPARE(f.state.saveLoad.NeueBewerbungNachSpeichernFlag, qint16(0));
        QVERIFY(f.windows.isLoaded(QStringLiteral("Neu")));
        QVERIFY(f.window(QStringLiteral("Neu"))->isWindowVisible());
        // The new application has no file yet. If the old path stayed, its first direct save would
        // write over the file just saved.
        QVERIFY(f.state.app.file.AktuelleDatenDatei.isEmpty());
    }

    void saveAtProgramEndEndsTheProgram()
    {
        FlowFixture f;
        f.setCurrentFile(f.dataFile(QStringLiteral("Ende.kvf")));
        f.state.saveLoad.ProgrammEndeFlag = 1;
        f.state.saveLoad.DateinameVorgebenFlag = 1;
        // The exit dialog is open, as when the user chose to save on leaving. It has to be closed
        // by the save, together with the main window.
        f.windows.load(QStringLiteral("Ende"));
        QCOMPARE(DateiSpeichernUnter::speichern(f.ctx).outcome, Outcome::Saved);
        // The fixture counts the request instead of ending the process, which also shows that it
        // is made exactly once.
        QCOMPARE(f.endProgramCalls, 1);
        QVERIFY(f.log.unloads.contains(QStringLiteral("Vantor")));
        QVERIFY(!f.windows.isLoaded(QStringLiteral("Ende")));
    }

    void directSaveWithoutNameWritesNothing()
    {
        FlowFixture f;
        f.state.app.file.DatenGeaendertFlag = -1;
        // This test sets neither a path nor a name. With a name but no path the answer is
        // NeedsFileName instead, see the row "no file" of specialCurrentFilesNeedAName.
        QCOMPARE(saveCurrent(f).outcome, Outcome::NothingWritten);
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));
        QVERIFY(!QFile::exists(f.paths().grunddatenDatei(QStringLiteral("Anna"))));
    }

    // The autosave file and a basic-data file are never the target of a normal save.
    void specialCurrentFilesNeedAName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("autosave file") << QStringLiteral("@autosave") << QStringLiteral("Sicherung.kvs");
        QTest::newRow("basic data") << QStringLiteral("@basic") << QStringLiteral("Grunddaten von Anna.kvf");
        // The same basic-data file under its own name: it has to be recognised whether or not the
        // name is the one made up for display.
        QTest::newRow("basic data by recent entry") << QStringLiteral("@basic") << QStringLiteral("Anna.kvg");
        QTest::newRow("no file") << QString() << QStringLiteral("Bewerbung.kvf");
    }
    void specialCurrentFilesNeedAName()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        FlowFixture f;
        // The rows hold markers because the real paths depend on the fixture, which is built anew
        // for each row. An empty string stays empty and means no current file.
        const QString path = file == u"@autosave" ? f.paths().sicherungKvs()
            : file == u"@basic"                   ? f.paths().grunddatenDatei(QStringLiteral("Anna"))
                                                  : file;
        const QByteArray before = QByteArrayLiteral("unchanged");
        if (!path.isEmpty())
            QVERIFY(AtomicFile::write(path, before));
        f.state.app.file.AktuelleDatenDatei = path;
        f.state.app.file.AktuelleDatenDateiName = name;
        f.state.app.file.DatenGeaendertFlag = -1;
        QVERIFY(DateiSpeichernUnter::needsFileName(f.ctx));
        QCOMPARE(saveCurrent(f).outcome, Outcome::NeedsFileName);
        // Saving over the file would replace the bytes written above, so their being unchanged
        // shows that the refusal came before the write.
        if (!path.isEmpty())
            QCOMPARE(bytes(path), before);
        QCOMPARE(f.state.app.file.DatenGeaendertFlag, qint16(-1));
        QCOMPARE(f.state.vantorCfg.LetzteDatei1, QString());
    }

    void grunddatenNameKeepsTheLastFileName()
    {
        FlowFixture f;
        // A file chosen after a basic-data load: the name still begins with "Grunddaten".
        f.state.app.file.AktuelleDatenDatei = f.dataFile(QStringLiteral("Neu.kvf"));
        f.state.app.file.AktuelleDatenDateiName = QStringLiteral("Neu.kvf");
        f.state.letzteDateien.LetzteDatenDateiName = QStringLiteral("Alt.kvf");
        QCOMPARE(saveCurrent(f).outcome, Outcome::Saved);
        // The save replaces the remembered Alt.kvf by the name of the file it has just written.
        QCOMPARE(f.state.letzteDateien.LetzteDatenDateiName, QStringLiteral("Neu.kvf"));
    }

    // Notes used to be written at every save, empty or not: a new application saved under an
    // existing name wiped that file's notes, and notes still in memory went to the next file.
    void notesGoOnlyWithTheirApplication()
    {
        FlowFixture f;
        const QString a = f.dataFile(QStringLiteral("A.kvf"));
        QVERIFY(DataFileWriter::write(a, sample(QStringLiteral("A")), DataFileLayout::Data));
        QVERIFY(AtomicFile::write(f.paths().notizenDatei(a), QByteArrayLiteral("{\\rtf1 Notiz A}\r\n")));
        f.setCurrentFile(a);
        QVERIFY(DateiOeffnen::Oeffnen(f.ctx).loaded);
        // Loading drops the closing line break and saving adds it again. The file's 17 bytes
        // become 15 characters in memory and 17 bytes once more under the new name, so repeated
        // saves do not let the notes grow.
        QCOMPARE(f.state.app.NotizenText, QStringLiteral("{\\rtf1 Notiz A}"));

        // Saved under another name the notes travel with it, unchanged.
        const QString b = f.dataFile(QStringLiteral("B.kvf"));
        f.setCurrentFile(b);
        QCOMPARE(saveCurrent(f).outcome, Outcome::Saved);
        QCOMPARE(bytes(f.paths().notizenDatei(b)), QByteArrayLiteral("{\\rtf1 Notiz A}\r\n"));

        // A new application has no notes: saved over another file, it does not take that one's.
        Neudatei(f.ctx);
        // Without this reset the notes of A would still be in memory and go to C with the next
        // save.
        QVERIFY(f.state.app.NotizenText.isEmpty());
        const QString c = f.dataFile(QStringLiteral("C.kvf"));
        QVERIFY(AtomicFile::write(f.paths().notizenDatei(c), QByteArrayLiteral("C\r\n")));
        f.setCurrentFile(c);
        QCOMPARE(saveCurrent(f).outcome, Outcome::Saved);
        // Empty notes are written as a single line break, which replaces the text that belonged to
        // the earlier C.kvf.
        QCOMPARE(bytes(f.paths().notizenDatei(c)), QByteArrayLiteral("\r\n"));

        // Notes typed in the notes window are written, in the code page, with CR LF.
        f.state.app.NotizenText = QStringLiteral("Größe");
        QCOMPARE(saveCurrent(f).outcome, Outcome::Saved);
        // In code page 1252 ö and ß take one byte each, so the five letters and the line break
        // make 7 bytes; in UTF-8 they would be 9.
        QCOMPARE(bytes(f.paths().notizenDatei(c)), Cp1252Codec::encode(u"Größe\r\n"));
        QVERIFY(QFileInfo(f.paths().notizenDatei(c)).fileName().startsWith(u"C-"));
    }

    // The notes file is written anew also when the application has no notes; a name without
    // an extension keeps its notes under the whole name.
    void aFileWithoutNotesGetsAnEmptyNotesFile()
    {
        FlowFixture f;
        const QString path = f.dataFile(QStringLiteral("Anschreiben"));
        f.setCurrentFile(path);
        QCOMPARE(saveCurrent(f).outcome, Outcome::Saved);
        const QStringList written = QDir(f.paths().dtOrdner()).entryList(QDir::Files);
        // The count covers the whole notes folder, so a second file left under another name would
        // be noticed too.
        QCOMPARE(written.size(), 1);
        QVERIFY2(written.first().startsWith(u"Anschreiben-"), qPrintable(written.first()));
        QCOMPARE(bytes(f.paths().notizenDatei(path)), QByteArrayLiteral("\r\n"));
    }
};

// The generated main() needs no display, and each test file brings its own, so the two have to be
// built as separate programs. The moc include must follow the class, since Q_OBJECT is used in a
// source file.
QTEST_GUILESS_MAIN(TestDateiSpeichernUnter)
#include "tst_dateispeichernunter.moc"
