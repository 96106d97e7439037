/*
 * Runs the backup, restore, settings and deletion windows as a user would, over files in a
 * temporary folder, and checks both what the windows show and what ends up on disk. A test
 * prepares files with put, opens a window through FrameDialogs or the window registry, works its
 * controls through the Program helpers, and reads the files back with content. Prompts do not stop
 * a test: the fixture's asker records them and takes answers queued beforehand, so an answer must
 * be queued before the step that asks. Copies and downloads go on after the button press returns,
 * so their results are awaited with the QTRY macros, which keep the event loop running.
 */
#include "frame/windows/FrameDialogs.h"
#include "frame/ending/VantorClose.h"
#include "frame/maintenance/ui/BackupForm.h"
#include "frame/maintenance/ui/Einstellungen.h"
#include "frame/maintenance/ui/FolderTree.h"
#include "frame/maintenance/ui/LoeschenVonDateienForm.h"
#include "frame/maintenance/ui/RecoveryForm.h"

#include "EventQueue.h"
#include "FakePlatform.h"
#include "FlowFixture.h"
#include "LocalHttpServer.h"
#include "TestKeys.h"
#include "record/AtomicFile.h"
#include "TestSupport.h"
#include "WindowFit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The modification time of files written without one of their own. It is fixed and in UTC, so
// "newer" depends neither on the clock nor on the time zone: monday.addDays(2) is newer by exactly
// two days.
const QDateTime monday = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// Writes a file and gives it a set modification time. The time comes last, because writing the
// bytes would replace it. A failing QVERIFY in here marks the test as failed but leaves only this
// function, so the calling test still runs on.
void put(const QString &path, const QByteArray &bytes, const QDateTime &modified = monday)
{
    // The parent folders are made first, so a test can write straight into a backup folder that
    // does not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(AtomicFile::write(path, bytes));
    // Setting the time needs an open file. ReadWrite keeps the bytes just written, where WriteOnly
    // alone would empty the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Reads a file back for a comparison. A read that yields nothing gives "<missing>", so an absent
// file cannot pass for an empty one and the failure message shows the difference.
QByteArray content(const QString &path)
{
    return AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray("<missing>"));
}

// The maintenance windows over a temporary folder; the other windows record.
struct Program
{
    // Registers how each maintenance window is made; the window itself comes into being when it is
    // loaded. The makers capture this, so a Program must stay where it was built and must not be
    // copied or moved.
    Program()
    {
        fx.platform = fakePlatform(fx.dir.path());
        QDir().mkpath(fx.paths().datenOrdner());
        fx.windows.add(BackupForm::name(), [this] { return std::make_unique<BackupForm>(fx.ctx); });
        fx.windows.add(RecoveryForm::name(), [this] { return std::make_unique<RecoveryForm>(fx.ctx); });
        fx.windows.add(Einstellungen::name(), [this] { return std::make_unique<Einstellungen>(fx.ctx); });
        fx.windows.add(LoeschenVonDateienForm::name(), [this] { return std::make_unique<LoeschenVonDateienForm>(fx.ctx); });
    }

    // The window as a widget, or null if what was found is not one. A window that was closed and
    // opened again is a new object, so fetch it anew instead of keeping the pointer across a
    // close.
    QWidget *widget(const QString &window) { return dynamic_cast<QWidget *>(fx.windows.find(window)); }
    bool visible(const QString &window, const QString &control) { return fx.visible(window, control); }
    QString text(const QString &window, const QString &control)
    {
        return fx.control(window, control, ControlProperty::Text).toString();
    }
    // The window must be loaded, as the result of find is used unchecked.
    void press(const QString &window, const QString &control) { fx.windows.find(window)->pressControl(control); }
    // Chooses a folder in the named tree. False if the window has no such tree or the tree does
    // not take the folder, so callers check the result; the window itself must be loaded.
    bool select(const QString &window, const QString &tree, const QString &folder)
    {
        auto *view = widget(window)->findChild<FolderTree *>(tree);
        return view && view->select(folder);
    }
    // The texts of the prompts so far, questions as well as plain messages, in the order they were
    // asked. The list grows over the whole test, so a comparison with a single text also proves
    // that nothing was asked earlier.
    QStringList messages() const
    {
        QStringList texts;
        for (const Prompt &prompt : fx.asker.asked)
            texts << prompt.text;
        return texts;
    }
    // Only forms the path; the caller creates the folder where it needs one.
    QString documents(const QString &relative) const { return fx.paths().eigeneDateienPfad() + u'/' + relative; }
    // Two applications in the data folder, a folder "Stick" beside it, and the backup window for
    // the data; the folder's path.
    QString backupOfTwoApplications()
    {
        // Two files matter here: with just one, the window first asks for the source folder, as
        // backupAsksForWhatAndWhere shows, and the tree would then choose the source instead of
        // the target.
        put(fx.dataFile(u"Firma A.kvf"_s), "A");
        put(fx.dataFile(u"Firma B.kvf"_s), "B");
        const QString stick = documents(u"Stick"_s);
        QDir().mkpath(stick);
        FrameDialogs::openBackupForm(fx.ctx, FrameDialogs::BackupKind::Data);
        return stick;
    }

    // Holds the temporary folder, the window registry, the recorded prompts and the program state.
    // Each test builds its own Program, so none of this carries over from one test to the next.
    FlowFixture fx;
};

} // namespace

// The window names and control names used here are looked up at run time, so renaming a control in
// a form breaks these tests when they run, not when they compile.
class TestMaintenanceWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The plain way through a backup: the start button appears only once a target is chosen, and
    // the run ends without a single prompt.
    void backupOfTheDataFolderIntoAFolder()
    {
        Program p;
        const QString stick = p.backupOfTwoApplications();
        const QString w = BackupForm::name();
        QVERIFY(p.fx.shown(w));
        QVERIFY(p.fx.control(w, u"DatenOption"_s, ControlProperty::Value).toBool());
        QVERIFY(p.visible(w, u"Drive"_s) && p.visible(w, u"Tree"_s) && !p.visible(w, u"xpButton1"_s));
        QVERIFY(p.select(w, u"Tree"_s, stick));
        QCOMPARE(p.text(w, u"VerzeichnisLabelZiel"_s), stick);
        QVERIFY(p.visible(w, u"xpButton1"_s));
        // The copy shows how far it is, up to its end.
        auto *bar = p.widget(w)->findChild<QProgressBar *>(u"SicherungFortschritt"_s);
        QVERIFY(bar && !bar->isVisible());
        // Attached before the start, so that the first steps of the bar are caught too.
        QSignalSpy progress(bar, &QProgressBar::valueChanged);
        p.press(w, u"xpButton1"_s);
        // Checked right after the press, with no waiting: the press may only start the copy, not
        // finish it, or the bar would be hidden again by now.
        QVERIFY(bar->isVisible());
        QTRY_VERIFY(p.visible(w, u"EndeLabel"_s));
        // A prompt here would mean that the backup had something to report; its text is printed
        // with the failure.
        QVERIFY2(p.fx.asker.asked.isEmpty(), qPrintable(p.messages().join(u'\n')));
        QVERIFY(!bar->isVisible());
        int highest = 0;
        // The highest value counts, not the last, so setting the bar back after the copy would not
        // disturb the check.
        for (const QList<QVariant> &value : std::as_const(progress))
            highest = std::max(highest, value.at(0).toInt());
        QCOMPARE(highest, 1000);
        // The backup goes into a subfolder "Bewerbungs-Daten" of the chosen folder, not directly
        // into it.
        QCOMPARE(content(stick + u"/Bewerbungs-Daten/Firma B.kvf"), QByteArray("B"));
    }

    // "Abbrechen" while the copy runs stops it, as in the restore: the window stays with its
    // start button, and a second "Abbrechen" closes the window. The restore window then finds
    // the older backup in that folder as it was, or none.
    void backupStopsOnAbbrechen_data()
    {
        QTest::addColumn<bool>("older");
        QTest::newRow("into an empty folder") << false;
        QTest::newRow("over an older backup") << true;
    }
    void backupStopsOnAbbrechen()
    {
        QFETCH(bool, older);
        Program p;
        const QString stick = p.backupOfTwoApplications();
        // Makes a complete backup first, then opens the window afresh for the run that is stopped.
        // After a finished backup "Abbrechen" closes the window, and the test waits until it is
        // unloaded before opening the next.
        if (older) {
            QVERIFY(p.select(BackupForm::name(), u"Tree"_s, stick));
            p.press(BackupForm::name(), u"xpButton1"_s);
            QTRY_VERIFY(p.visible(BackupForm::name(), u"EndeLabel"_s));
            p.press(BackupForm::name(), u"AbbrechenButton"_s);
            QTRY_VERIFY(!p.fx.windows.isLoaded(BackupForm::name()));
            // The source now differs from the older backup, so a stopped run that had already
            // replaced this file would show as "A neu" at the end, where "A" is expected.
            put(p.fx.dataFile(u"Firma A.kvf"_s), "A neu");
            FrameDialogs::openBackupForm(p.fx.ctx, FrameDialogs::BackupKind::Data);
        }
        // Eight files of 2 MiB, 16 MiB in all, give the copy enough to do to be still running when
        // "Abbrechen" is pressed. Their names, "Firma 0.kvf" to "Firma 7.kvf", are not in the
        // older backup, so any left behind would be noticed in the listing below.
        for (int i = 0; i < 8; ++i)
            put(p.fx.dataFile(u"Firma %1.kvf"_s.arg(i)), QByteArray(2 * 1024 * 1024, 'x'));
        const QString w = BackupForm::name();
        QVERIFY(p.select(w, u"Tree"_s, stick));
        p.press(w, u"xpButton1"_s);
        // Nothing but "Abbrechen" takes input meanwhile.
        QVERIFY(!p.widget(w)->findChild<QWidget *>(u"Drive"_s)->isEnabled());
        // This button has to stay enabled, as it is the way to stop the copy from inside the
        // window.
        QVERIFY(p.widget(w)->findChild<QWidget *>(u"AbbrechenButton"_s)->isEnabled());
        WindowFit::saveShot(p.widget(w), u"BackupForm copying"_s);
        p.press(w, u"AbbrechenButton"_s);
        QTRY_VERIFY(p.visible(w, u"xpButton1"_s));
        QVERIFY(p.fx.windows.isLoaded(w));
        QVERIFY(!p.visible(w, u"EndeLabel"_s));
        // The list also covers the earlier backup of the second row, so that one must have
        // finished without a message.
        QCOMPARE(p.messages(), QStringList{u"Die Sicherung wurde abgebrochen."_s});
        // The entry for long work must be given back on a stop as well; closeDuringDownload shows
        // that the program refuses to end while it is running.
        QVERIFY(!p.fx.ctx.ledger.longWork.isRunning());
        p.press(w, u"AbbrechenButton"_s);
        QTRY_VERIFY(!p.fx.windows.isLoaded(w));

        FrameDialogs::openRecoveryForm(p.fx.ctx);
        const QString r = RecoveryForm::name();
        QVERIFY(p.select(r, u"Tree1"_s, stick));
        // With an older backup the folder still counts as a backup; without one, the stopped run
        // must have left nothing that the restore window takes for a backup.
        QCOMPARE(p.visible(r, u"GefundenLabel"_s), older);
        QCOMPARE(p.visible(r, u"xpButton1"_s), older);
        const QDir backup(stick + u"/Bewerbungs-Daten"_s);
        // Hidden files are listed too, so leftovers under a dot name would fail the test. A folder
        // that does not exist gives an empty list, so the first row passes whether or not the run
        // left an empty folder.
        QCOMPARE(backup.entryList(QDir::Files | QDir::Hidden),
                 (older ? QStringList{u"Firma A.kvf"_s, u"Firma B.kvf"_s} : QStringList()));
        if (older)
            QCOMPARE(content(backup.filePath(u"Firma A.kvf"_s)), QByteArray("A"));
    }

    // A new folder goes under the place chosen in the drive list last, whatever folder was
    // chosen before, and the list stays at that place.
    void newFolderUnderTheChosenPlace_data()
    {
        QTest::addColumn<int>("place"); // of the drive list: the user's own places come first
        QTest::newRow("Eigene Dateien") << 0;
        QTest::newRow("Persönlicher Ordner") << 1;
    }
    // Chooses a folder in the tree first and a place in the drive list afterwards, so that the
    // later choice has an earlier one to override.
    void newFolderUnderTheChosenPlace()
    {
        QFETCH(int, place);
        Program p;
        const QString stick = p.backupOfTwoApplications();
        const QString w = BackupForm::name();
        QVERIFY(p.select(w, u"Tree"_s, stick));
        auto *drives = p.widget(w)->findChild<QComboBox *>(u"Drive"_s);
        QVERIFY(drives && drives->count() > place);
        // The entry carries its path in brackets at the end: "Name (/home/x)" gives "/home/x)"
        // after the first bracket, and dropping the last character leaves "/home/x". Further
        // brackets inside the path stay, but one in the name itself would break this; the next
        // check catches that.
        const QString root = QDir::cleanPath(drives->itemText(place).section(u'(', 1).chopped(1));
        QVERIFY2(QFileInfo(root).isDir(), qPrintable(drives->itemText(place)));
        drives->setCurrentIndex(place);
        // Setting the index from code does not send activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand.
        Q_EMIT drives->activated(place);
        p.press(w, u"NeuerOrdnerCommand"_s);
        QCOMPARE(p.text(w, u"VerzeichnisLabelZiel"_s), root + u"/Neuer Ordner"_s);
        QVERIFY(QFileInfo(root + u"/Neuer Ordner"_s).isDir());
        QVERIFY(!QFileInfo::exists(stick + u"/Neuer Ordner"_s));
        QCOMPARE(drives->currentIndex(), place);
    }

    // Opens the window with no kind of backup set and follows its questions: what to save, then
    // where the data lies, then where the backup goes.
    void backupAsksForWhatAndWhere()
    {
        Program p;
        put(p.fx.dataFile(u"Einzig.kvf"_s), "x");
        const QString w = BackupForm::name();
        // Loaded from the registry instead of through openBackupForm, which would have chosen a
        // kind of backup already.
        p.fx.windows.load(w)->showWindow();
        p.press(w, u"xpButton1"_s);
        QCOMPARE(p.messages(), QStringList{u"Bitte wählen Sie, was gesichert werden soll"_s});
        QVERIFY(!p.visible(w, u"EndeLabel"_s));

        // One data file is not enough: the window asks for the folder of the applications first.
        p.press(w, u"DatenOption"_s);
        QCOMPARE(p.messages().last(),
                 u"Bitte wählen Sie das Verzeichnis, in dem Sie Ihre Bewerbungs-Daten gespeichert haben."_s);
        QVERIFY(!p.visible(w, u"Drive"_s) && p.visible(w, u"Tree"_s));
        // The usual folder is chosen already and can be confirmed; the tree reaches the home folder.
        QCOMPARE(QDir::cleanPath(p.text(w, u"VerzeichnisLabelQuelle"_s)), QDir::cleanPath(p.fx.paths().datenOrdner()));
        QVERIFY(p.visible(w, u"QuellverzeichnisCommand"_s));
        QVERIFY(p.select(w, u"Tree"_s, QFileInfo(p.fx.paths().eigeneDateienPfad()).absolutePath()));
        // Back to the data folder after the trip upwards, so that the confirmation below applies
        // to the right source.
        QVERIFY(p.select(w, u"Tree"_s, p.fx.paths().datenOrdner()));
        p.press(w, u"QuellverzeichnisCommand"_s);
        // Confirming the source brings the drive list, and with it the choice of the target; the
        // confirm button has done its work and goes.
        QVERIFY(p.visible(w, u"Drive"_s) && !p.visible(w, u"QuellverzeichnisCommand"_s));
    }

    // A new folder, named by the user as the tree makes it, is the target under its name.
    void newFolderIsTheTargetUnderItsName()
    {
        Program p;
        const QString stick = p.backupOfTwoApplications();
        const QString w = BackupForm::name();
        QVERIFY(p.select(w, u"Tree"_s, stick));
        p.press(w, u"NeuerOrdnerCommand"_s);
        QCOMPARE(p.text(w, u"VerzeichnisLabelZiel"_s), stick + u"/Neuer Ordner"_s);
        // The tree edits a folder name in a line edit of its own, which is a child of the tree
        // while the naming is under way.
        auto *name = p.widget(w)->findChild<FolderTree *>(u"Tree"_s)->findChild<QLineEdit *>();
        QVERIFY(name);
        // The typed text has to replace the proposed name, not be added to it.
        name->selectAll();
        QTest::keyClicks(name, u"Sicherung 2026"_s);
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(QFileInfo::exists(stick + u"/Sicherung 2026"_s));
        // The label follows the renaming without a new selection, and the backup below goes into
        // the renamed folder.
        QCOMPARE(p.text(w, u"VerzeichnisLabelZiel"_s), stick + u"/Sicherung 2026"_s);
        p.press(w, u"xpButton1"_s);
        QTRY_VERIFY(p.visible(w, u"EndeLabel"_s));
        QCOMPARE(content(stick + u"/Sicherung 2026/Bewerbungs-Daten/Firma A.kvf"), QByteArray("A"));
    }

    // A newer file in the data folder: the window asks, and "No" keeps both; the end of the
    // restore says what came back.
    void restoreKeepsBothOnRequest()
    {
        // "Firma.kvf" lies in both folders and is newer in the data folder, so it raises the
        // question; "Verloren.kvf" is only in the backup and comes back without one.
        Program p;
        const QString stick = p.documents(u"Stick"_s);
        put(stick + u"/Bewerbungs-Daten/Firma.kvf", "aus der Sicherung", monday);
        put(stick + u"/Bewerbungs-Daten/Verloren.kvf", "verloren", monday);
        put(p.fx.dataFile(u"Firma.kvf"_s), "neuer", monday.addDays(2));
        FrameDialogs::openRecoveryForm(p.fx.ctx);
        const QString w = RecoveryForm::name();
        QVERIFY(!p.visible(w, u"xpButton1"_s));
        QVERIFY(p.select(w, u"Tree1"_s, stick));
        QVERIFY(p.visible(w, u"GefundenLabel"_s) && p.visible(w, u"xpButton1"_s));

        // Without a target nothing is copied.
        p.press(w, u"xpButton1"_s);
        QCOMPARE(p.messages(), QStringList{u"Bitte wählen Sie, wohin die Daten kopiert werden sollen."_s});
        QVERIFY(!QFileInfo::exists(p.fx.dataFile(u"Verloren.kvf"_s)));

        p.press(w, u"StandardVerzeichnisOption"_s);
        p.fx.asker.answers << Prompt::Answer::No;
        p.press(w, u"xpButton1"_s);
        QTRY_VERIFY(p.visible(w, u"EndeLabel"_s));
        // One prompt for the target that was not chosen and one for "Firma.kvf"; "Verloren.kvf"
        // adds none.
        QCOMPARE(p.fx.asker.asked.size(), 2);
        QVERIFY(p.fx.asker.asked.last().text.contains(u"„Firma.kvf“"));
        QCOMPARE(p.fx.asker.asked.last().buttons, Prompt::Buttons::YesNoCancel);
        QVERIFY(!p.visible(w, u"Tree1"_s) && !p.visible(w, u"WiederherstellungFortschritt"_s));
        const QString restored = p.text(w, u"ErgebnisLabel"_s);
        QVERIFY2(p.visible(w, u"ErgebnisLabel"_s) && restored.contains(u"Firma (Sicherung).kvf"_s)
                     && restored.contains(u"Verloren.kvf"_s),
                 qPrintable(restored));
        QCOMPARE(p.text(w, u"AbbrechenButton"_s), u"Beenden"_s);
        // "No" leaves the newer file untouched and puts the one from the backup beside it as
        // "Firma (Sicherung).kvf".
        QCOMPARE(content(p.fx.dataFile(u"Firma.kvf"_s)), QByteArray("neuer"));
        QCOMPARE(content(p.fx.dataFile(u"Firma (Sicherung).kvf"_s)), QByteArray("aus der Sicherung"));
        QCOMPARE(content(p.fx.dataFile(u"Verloren.kvf"_s)), QByteArray("verloren"));
    }

    // The restore window shows each of its texts whole, also at the smallest size the window
    // allows: as it opens, once a backup is found, and once the restore is done.
    void restoreWindowShowsItsTextsWhole()
    {
        Program p;
        const QString stick = p.documents(u"Stick"_s);
        put(stick + u"/Bewerbungs-Daten/Firma.kvf", "aus der Sicherung", monday);
        FrameDialogs::openRecoveryForm(p.fx.ctx);
        const QString w = RecoveryForm::name();
        QWidget *window = p.widget(w);
        QVERIFY(window);
        // A QVERIFY that fails in here leaves only the lambda; the test is marked as failed and
        // goes on to the next state.
        const auto check = [&](const QString &state) {
            // Both sizes are read before the first resize. The window stays at the smaller one
            // afterwards, so the next state starts out from there.
            for (const QSize size : {window->size(), window->minimumSize()}) {
                window->resize(size);
                WindowFit::waitUntilSettled(window);
                WindowFit::saveShot(window, u"RecoveryForm "_s + state);
                const QStringList faults = WindowFit::textFaults(window);
                QVERIFY2(faults.isEmpty(), qPrintable(state + u": "_s + faults.join(u"; "_s)));
                // Its questions stand on one line each.
                for (const QString &heading : {u"LaufwerkLabel"_s, u"ZielFrageLabel"_s}) {
                    const auto *label = window->findChild<QLabel *>(heading);
                    QVERIFY(label);
                    // Less than two line spacings means one line: with a spacing of 16 pixels, a
                    // height of 31 passes and 32, room for two lines, does not.
                    QVERIFY2(label->height() < 2 * label->fontMetrics().lineSpacing(), qPrintable(state + u": "_s + heading));
                }
            }
        };
        check(u"opened"_s);
        QVERIFY(p.select(w, u"Tree1"_s, stick));
        QVERIFY(p.visible(w, u"GefundenLabel"_s));
        check(u"backup found"_s);
        p.press(w, u"StandardVerzeichnisOption"_s);
        p.press(w, u"xpButton1"_s);
        QTRY_VERIFY(p.visible(w, u"EndeLabel"_s));
        check(u"done"_s);
    }

    // "Abbrechen" while the restore runs stops it at the file it is at: nothing more is asked or
    // copied, and the window says that the restore was stopped.
    void restoreStopsAtAbbrechen()
    {
        // All three files are newer in the data folder, so a run that was not stopped would ask
        // three times.
        Program p;
        const QString stick = p.documents(u"Stick"_s);
        const QStringList files{u"Firma A.kvf"_s, u"Firma B.kvf"_s, u"Firma C.kvf"_s};
        for (const QString &file : files) {
            put(stick + u"/Bewerbungs-Daten/" + file, "aus der Sicherung", monday);
            put(p.fx.dataFile(file), "neuer", monday.addDays(2));
        }
        FrameDialogs::openRecoveryForm(p.fx.ctx);
        const QString w = RecoveryForm::name();
        QVERIFY(p.select(w, u"Tree1"_s, stick));
        p.press(w, u"StandardVerzeichnisOption"_s);
        // The run waits at its first file for the question about the newer file; "Abbrechen" is
        // pressed there, and the question is answered by keeping the newer file.
        qsizetype questions = 0;
        // Runs while a prompt is open, which puts the press on "Abbrechen" in the middle of the
        // copy. Only the first such question presses it; later ones are just counted, so that the
        // count below can show them.
        p.fx.asker.whileOpen = [&](const Prompt &prompt) {
            if (prompt.buttons == Prompt::Buttons::YesNoCancel && ++questions == 1)
                p.press(w, u"AbbrechenButton"_s);
        };
        // Prompts other than the question about a newer file get no answer from here.
        p.fx.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.buttons == Prompt::Buttons::YesNoCancel)
                return Prompt::Answer::Cancel;
            return std::nullopt;
        };
        p.press(w, u"xpButton1"_s);
        // The wait ends on the closing message or on the finished state. A run that wrongly went
        // through to its end then fails at the checks below, instead of only running out of time
        // here.
        const auto told = [&p] {
            const QStringList texts = p.messages();
            return !texts.isEmpty() && texts.last().startsWith(u"Die Wiederherstellung wurde"_s);
        };
        QTRY_VERIFY(told() || p.visible(w, u"EndeLabel"_s));
        QCOMPARE(questions, 1);
        QVERIFY2(p.messages().last().startsWith(u"Die Wiederherstellung wurde abgebrochen."_s),
                 qPrintable(p.messages().join(u'\n')));
        QVERIFY(p.fx.windows.isLoaded(w));
        for (const QString &file : files)
            QCOMPARE(content(p.fx.dataFile(file)), QByteArray("neuer"));
        // No more files than before: nothing was put beside the newer ones under a "(Sicherung)"
        // name either.
        QCOMPARE(QDir(p.fx.paths().datenOrdner()).entryList(QDir::Files).size(), files.size());
    }

    // Closing a window while its download runs cancels the download: the window goes, nothing
    // is left on disk, and meanwhile the main window does not end the program.
    void closeDuringDownload_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::newRow("setup files of the backup") << true;
        QTest::newRow("remote-support tool") << false;
    }
    // The same course for two windows that download: the backup of the program, started by its
    // button, and the settings window, started by a service code.
    void closeDuringDownload()
    {
        QFETCH(bool, backup);
        Program p;
        TestKeys maker;
        LocalHttpServer server;
        QVERIFY(server.start());
        const QString file = backup ? u"vantor.zip"_s : u"karvolindexamora_service-vnc.exe"_s;
        // The signature comes late, so the download is still running when the window closes.
        server.setResponse(u"/downloads/"_s + file + u".sig", {200, maker.sign("x"), "application/octet-stream", 3000});
        server.setResponse(u"/downloads/"_s + file, {200, "x", "application/octet-stream", 0});
        // Points the program to the local server and to the test's own key, which also made the
        // signature served above.
        put(p.fx.paths().settingsFiles().first(),
            "[Installation]\nDownloadServerAdresse=" + server.url(u"/"_s).toString().toUtf8()
                + "\nDownloadSchluessel=" + maker.publicBase64().toUtf8() + "\n");
        const QString stick = p.documents(u"Stick"_s);
        QVERIFY(QDir().mkpath(stick));

        QString w;
        QString target;
        if (backup) {
            w = BackupForm::name();
            FrameDialogs::openBackupForm(p.fx.ctx, FrameDialogs::BackupKind::Program);
            QVERIFY(p.select(w, u"Tree"_s, stick));
            p.press(w, u"xpButton1"_s);
            target = p.fx.paths().backupWorkFolder() + file;
        } else {
            w = Einstellungen::name();
            FrameDialogs::openEinstellungen(p.fx.ctx);
            // Queued before the typing, because the question comes as soon as the last letter of
            // the code is in.
            p.fx.asker.answers << Prompt::Answer::Yes;
            QTest::keyClicks(p.widget(w)->findChild<QLineEdit *>(u"Text1"_s), u"kyb"_s);
            QVERIFY(p.visible(w, u"VNCDownloadPicture"_s));
            target = p.fx.paths().programmDatenOrdner() + file;
        }
        // Waits until the request has reached the server, so that the window is closed during the
        // download and not before it.
        QTRY_COMPARE(server.requests().size(), 1);
        // The window takes no input meanwhile; the backup's "Abbrechen" would stop the run.
        QVERIFY(!p.widget(w)->findChild<QWidget *>(backup ? u"Drive"_s : u"Text1"_s)->isEnabled());
        QVERIFY(p.fx.ctx.ledger.longWork.isRunning());

        const qsizetype asked = p.fx.asker.asked.size();
        // A request to end the program is turned down with one message about the download, and the
        // flag for the program's end stays at 0.
        QCOMPARE(VantorClose::closeRequest(p.fx.ctx), VantorClose::Outcome::Busy);
        QCOMPARE(p.fx.asker.asked.size(), asked + 1);
        QVERIFY(p.messages().last().contains(u"Download"));
        QCOMPARE(p.fx.state.saveLoad.ProgrammEndeFlag, qint16(0));

        p.widget(w)->close();
        QTRY_VERIFY(!p.fx.windows.isLoaded(w));
        QVERIFY(!p.fx.ctx.ledger.longWork.isRunning());
        // The download is over once the program has hung up: the server saw the connection end
        // before it had answered. Whatever was still queued for the download runs then and must
        // not touch the window.
        QTRY_COMPARE(server.endedConnections(), server.connections());
        QCOMPARE(server.answered(), 0);
        workOffQueue();
        // Neither the finished file nor its ".part" file may remain, and the target folder of the
        // backup must be empty.
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!QFileInfo::exists(target + u".part"));
        QCOMPARE(QDir(stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // The cast is unchecked: it relies on the fake platform supplying a RecordingLauncher. An
        // empty list means that no program was started.
        QVERIFY(static_cast<RecordingLauncher *>(p.fx.platform.programLauncher.get())->started.isEmpty());
        QCOMPARE(p.fx.asker.asked.size(), asked + 1); // no failure shown for a cancelled download
    }

    // The code works as it is typed, without Enter: two letters do nothing yet, the third deletes
    // the main and the Vantor configuration but leaves the user's own. The flag is -1 when set,
    // not 1.
    void serviceCodeDeletesTheConfigFiles()
    {
        Program p;
        for (const QString &file : {p.fx.paths().mainCfg(), p.fx.paths().vantorCfg(), p.fx.paths().userCfg()})
            put(file, "x");
        FrameDialogs::openEinstellungen(p.fx.ctx);
        auto *box = p.widget(Einstellungen::name())->findChild<QLineEdit *>(u"Text1"_s);
        QTest::keyClicks(box, u"JO"_s);
        QVERIFY(QFileInfo::exists(p.fx.paths().mainCfg()));
        QTest::keyClicks(box, u"V"_s);
        QCOMPARE(p.messages(), QStringList{u"Die CFG-Dateien wurden gelöscht!"_s});
        QVERIFY(!QFileInfo::exists(p.fx.paths().mainCfg()) && !QFileInfo::exists(p.fx.paths().vantorCfg()));
        QVERIFY(QFileInfo::exists(p.fx.paths().userCfg()));
        QCOMPARE(p.fx.state.start.KonfigurationGeloeschtFlag, qint16(-1));
        // The window closes by itself after the message, but not necessarily before the typing
        // returns, so its end is awaited.
        QTRY_VERIFY(!p.fx.windows.isLoaded(Einstellungen::name()));
    }

    // The counterpart to closeDuringDownload: with "No" nothing is downloaded or started, and the
    // window stays open. No server runs here, as none should be needed.
    void serviceCodeForRemoteSupportAsksFirst()
    {
        Program p;
        put(p.fx.paths().settingsFiles().first(), "[Installation]\nDownloadServerAdresse=http://127.0.0.1:9/\n");
        FrameDialogs::openEinstellungen(p.fx.ctx);
        p.fx.asker.answers << Prompt::Answer::No;
        QTest::keyClicks(p.widget(Einstellungen::name())->findChild<QLineEdit *>(u"Text1"_s), u"kyb"_s);
        QCOMPARE(p.fx.asker.asked.size(), 1);
        QVERIFY(p.messages().first().contains(u"karvolindexamora_service-vnc.exe"));
        QVERIFY(static_cast<RecordingLauncher *>(p.fx.platform.programLauncher.get())->started.isEmpty());
        QVERIFY(!p.visible(Einstellungen::name(), u"VNCDownloadPicture"_s));
        QVERIFY(p.fx.windows.isLoaded(Einstellungen::name()));
    }

    // Unlike the service code, the button needs no typing, but it too removes the main
    // configuration and closes the window after its message.
    void factoryResetFromTheButton()
    {
        Program p;
        put(p.fx.paths().mainCfg(), "x");
        FrameDialogs::openEinstellungen(p.fx.ctx);
        p.press(Einstellungen::name(), u"xpButton1"_s);
        QCOMPARE(p.messages(), QStringList{u"Die Werkeinstellungen wurden wiederhergestellt.\n"
                                           u"Bitte den KARVOLINDEXAMORA nun beenden und dann wieder starten."_s});
        QVERIFY(!QFileInfo::exists(p.fx.paths().mainCfg()));
        QTRY_VERIFY(!p.fx.windows.isLoaded(Einstellungen::name()));
    }

    // The options filter the list: at first only "Firma.kvf" shows, Option3 shows both files, and
    // Option2 only the letter, which is therefore the file in row 0 when the deletion is
    // confirmed.
    void deletionWindowDeletesTheChosenFile()
    {
        Program p;
        put(p.fx.dataFile(u"Firma.kvf"_s), "x");
        put(p.fx.dataFile(u"Anschreiben.rtf"_s), "x");
        FrameDialogs::openLoeschenVonDateien(p.fx.ctx, FrameDialogs::DeletionKind::DataFiles);
        auto *files = p.widget(LoeschenVonDateienForm::name())->findChild<QListWidget *>(u"File1"_s);
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->item(0)->text(), u"Firma.kvf"_s);
        p.press(LoeschenVonDateienForm::name(), u"Option3"_s);
        QCOMPARE(files->count(), 2);
        p.press(LoeschenVonDateienForm::name(), u"Option2"_s);
        QCOMPARE(files->count(), 1);
        files->setCurrentRow(0);
        p.fx.asker.answers << Prompt::Answer::Yes;
        p.press(LoeschenVonDateienForm::name(), u"LoeschenCommand"_s);
        QVERIFY(!QFileInfo::exists(p.fx.dataFile(u"Anschreiben.rtf"_s)));
        QVERIFY(QFileInfo::exists(p.fx.dataFile(u"Firma.kvf"_s)));
        // The list is read again after the deletion. The filter still hides "Firma.kvf", so 0 is
        // right although that file exists.
        QCOMPARE(files->count(), 0);
    }
};

// Supplies main with a QApplication, which the widgets need. The .moc file is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestMaintenanceWindows)
#include "tst_maintenancewindows.moc"
