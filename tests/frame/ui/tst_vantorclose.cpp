/*
 * Checks how the program ends: what a close request does with unsaved data, with the feedback
 * panel and with the files on disk. The tests start a ProgramFixture, set flags in p.state, close
 * through VantorClose or through the windows' own buttons, and compare the outcome with the loaded
 * windows and the files. The running mark in vantor.cfg is the main evidence: 1 while the run goes
 * on, 0 after an end, and no file at all if the close stopped before writing it.
 */
#include "ProgramFixture.h"
#include "ProgramSteps.h"

#include "record/MainCfg.h"
#include "session/UnloadLists.h"
#include "record/UserCfg.h"
#include "frame/ending/VantorClose.h"
#include "frame/files/DateiOeffnen.h"
#include "record/AtomicFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// Stands for a missing vantor.cfg. The tests expect 0 or 1 from a written file, so -99 cannot be
// mistaken for a mark.
constexpr int kNotWritten = -99;

// Goes by the file and not by p.state, so a mark changed only in memory does not count. The
// existence check comes first to keep "no file" apart from a mark of 0.
int runningMarkOnDisk(const ProgramFixture &p)
{
    if (!QFile::exists(p.paths().vantorCfg()))
        return kNotWritten;
    return p.vantorCfgOnDisk().SitzungLaeuftFlag;
}

} // namespace

// Every test function and data row builds its own fixture, so one close leaves nothing behind for
// the next. Only factoryResetKeepsTheConfigurationAway lets two fixtures share a folder, to see a
// second start.
class TestVantorClose : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One close request and, with unsaved changes, one answer in the exit dialog.
    void closeRequests_data()
    {
        // true puts a first name into the record before the close; the test sets no "changed" flag
        // itself.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("feedbackOff");
        QTest::addColumn<QString>("answer");   // in the exit dialog
        QTest::addColumn<QString>("saveTo");   // "" cancels the file dialog, "folder" is not writable
        // Ended means that endProgramCalls has gone up and the main window is unloaded.
        QTest::addColumn<bool>("ended");
        QTest::addColumn<int>("runningMark"); // in vantor.cfg afterwards
        QTest::addColumn<bool>("feedbackShown");
        QTest::addColumn<bool>("dataFileWritten");
        // DatenGeaendertFlag afterwards: -1 while the changes are still unsaved, 0 once they were
        // saved or given up, or if there were none.
        QTest::addColumn<qint16>("changedFlag");

        // The mark is 1 and not kNotWritten: the configuration is written although the program
        // goes on behind the panel.
        QTest::newRow("unchanged, first close shows the feedback panel")
            << false << false << QString() << QString() << false << 1 << true << false << qint16(0);
        QTest::newRow("unchanged, feedback switched off")
            << false << true << QString() << QString() << true << 0 << false << false << qint16(0);
        QTest::newRow("changed, Abbrechen")
            << true << true << u"Abbrechen"_s << QString() << false << kNotWritten << false << false << qint16(-1);
        // "Nein" gives the changes up: the flag goes back to 0 and no data file appears, but the
        // configuration is still written with mark 0.
        QTest::newRow("changed, Nein")
            << true << true << u"Nein"_s << QString() << true << 0 << false << false << qint16(0);
        QTest::newRow("changed, Ja with a file")
            << true << true << u"Ja"_s << u"Bewerbung.kvf"_s << true << 0 << false << true << qint16(0);
        QTest::newRow("changed, Ja on the first close: the panel does not hold the end back")
            << true << false << u"Ja"_s << u"Bewerbung.kvf"_s << true << 0 << false << true << qint16(0);
        QTest::newRow("changed, Ja with a bare name: the extension is added")
            << true << true << u"Ja"_s << u"bare"_s << true << 0 << false << true << qint16(0);
        // The empty saveTo also keeps this row out of the failure checks: a cancelled file dialog
        // closes the exit dialog without an error message.
        QTest::newRow("changed, Ja and the file dialog cancelled")
            << true << true << u"Ja"_s << QString() << false << kNotWritten << false << false << qint16(-1);
        QTest::newRow("changed, Ja with a failing save")
            << true << true << u"Ja"_s << u"folder"_s << false << kNotWritten << false << false << qint16(-1);
        QTest::newRow("changed, Ja with a name the program keeps for its basic data")
            << true << true << u"Ja"_s << u"Grunddaten Erika.kvf"_s << false << kNotWritten << false << false << qint16(-1);
        // An application opened from its file is asked where, with its own file proposed: Enter
        // keeps the file it will be opened from next time.
        QTest::newRow("opened and changed, Ja with a file")
            << true << true << u"Ja"_s << u"Bewerbung.kvf"_s << true << 0 << false << true << qint16(0);
        QTest::newRow("opened and changed, Ja and the file dialog cancelled")
            << true << true << u"Ja"_s << QString() << false << kNotWritten << false << false << qint16(-1);
    }
    // Runs one row in four steps: prepare files and state, queue the file dialog's reply, send the
    // close request with its answer, then compare windows, flags and files with the row. The
    // replies must be queued first, because the save inside endeJa asks for the path.
    void closeRequests()
    {
        QFETCH(bool, changed);
        QFETCH(bool, feedbackOff);
        QFETCH(QString, answer);
        QFETCH(QString, saveTo);
        QFETCH(bool, ended);
        QFETCH(int, runningMark);
        QFETCH(bool, feedbackShown);
        QFETCH(bool, dataFileWritten);
        QFETCH(qint16, changedFlag);

        ProgramFixture p;
        p.start();
        // The row's name works as a switch here and again below: rows starting with "opened" load
        // a data file first. Renaming such a row changes what it tests.
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(u"opened")) {
            const QString opened = p.dataFile(u"Erika.kvf"_s);
            // The first name typed below is the change.
            QVERIFY(ProgramFixture::writeDataFile(opened, u"Erik"_s));
            // Oeffnen is told only the kind of source, so the path has to stand in the state
            // before the call. Afterwards it must still be the same, as the file dialog proposes
            // its name.
            p.state.app.file.AktuelleDatenDatei = opened;
            QVERIFY(DateiOeffnen::Oeffnen(p.ctx, {DateiOeffnen::Source::RecentEntry}).loaded);
            QCOMPARE(p.state.app.file.AktuelleDatenDatei, opened);
        }
        // With the start's copy out of the way, a vantor.cfg found later was written by the close.
        QFile::remove(p.paths().vantorCfg());
        // Two leftovers for the close to deal with. The update's file must be gone after the
        // request in every row; this document goes only if the configuration is written, so it
        // stays after "Abbrechen".
        const QString temp = p.paths().tempDocument(Paths::TempDocument::LebenslaufTMP);
        QVERIFY(AtomicFile::write(temp, "{\\rtf1}"));
        QVERIFY(AtomicFile::write(p.paths().updateTempFile(), "1"));
        p.state.vantorCfg.EndeFeedbackAusFlag = feedbackOff ? -1 : 0;
        // Only the record is touched, so closeRequest has to find the difference itself.
        if (changed)
            p.state.record.Vorname = u"Erika"_s;
        // The output window is open: it stays open behind the exit dialog, and goes with the end.
        QVERIFY(p.windows.load(u"TextausgabeForm"_s));

        // Stays empty if the row saves nothing. QFileInfo of an empty path is not a file, which
        // then agrees with dataFileWritten being false.
        QString target;
        if (saveTo == u"folder") {
            target = p.paths().datenOrdner() + u"Ordner.kvf";
            QDir().mkpath(target); // a folder where the file should go: the save fails
            p.dialogs.paths.enqueue(target);
        } else if (saveTo == u"bare") {
            // The dialog's reply lacks the extension and the expected file has it: "Bewerbung" is
            // queued, "Bewerbung.kvf" must exist.
            target = p.paths().datenOrdner() + u"Bewerbung.kvf";
            p.dialogs.paths.enqueue(p.paths().datenOrdner() + u"Bewerbung");
        } else if (!saveTo.isEmpty()) {
            target = p.paths().datenOrdner() + saveTo;
            p.dialogs.paths.enqueue(target);
        } else if (answer == u"Ja") {
            // A cancelled dialog is still one request, so it needs a reply too; the empty path
            // stands for the cancel.
            p.dialogs.paths.enqueue(QString());
        }

        VantorClose::Outcome outcome = VantorClose::closeRequest(p.ctx);
        // Without changes the request has already closed the output window, even if only the
        // feedback panel came up. With changes it stops before the windows are unloaded.
        QCOMPARE(p.windows.isLoaded(u"TextausgabeForm"_s), changed);
        QVERIFY(QFile::exists(p.paths().benutzerCfgDatei(u"Benutzer1"_s)));
        QVERIFY(!QFile::exists(p.paths().updateTempFile()));
        if (changed) {
            QCOMPARE(outcome, VantorClose::Outcome::ExitDialog);
            QVERIFY(p.windows.isLoaded(u"Ende"_s));
            QCOMPARE(p.state.EndeDialogFlag(), qint16(1));
            // While the question is open nothing is written to vantor.cfg, so "Abbrechen" has
            // nothing to take back.
            QCOMPARE(runningMarkOnDisk(p), kNotWritten);
            // Only endeNein's result is kept. After "Ja" and "Abbrechen" the outcome stays
            // ExitDialog, so the endProgram call below is not made for them, and a "Ja" that ends
            // must get there by itself.
            if (answer == u"Ja")
                VantorClose::endeJa(p.ctx);
            else if (answer == u"Nein")
                outcome = VantorClose::endeNein(p.ctx);
            else
                VantorClose::endeAbbrechen(p.ctx);
        }
        // "Abbrechen" goes back to the windows as they were.
        if (answer == u"Abbrechen")
            QVERIFY(p.windows.isLoaded(u"TextausgabeForm"_s));
        // The end is completed here only if the main window is still loaded, so that it does not
        // run twice.
        if (outcome == VantorClose::Outcome::Ended && p.windows.isLoaded(u"Vantor"_s))
            VantorClose::endProgram(p.ctx);

        if (answer == u"Ja") {
            const bool opened = QString::fromLatin1(QTest::currentDataTag()).startsWith(u"opened");
            QCOMPARE(p.dialogs.requests.size(), 1);
            // An opened file is proposed under its own name. New data gets a name built from the
            // record, here "Bewerbungsdaten Erika", without an extension.
            QCOMPARE(p.dialogs.requests.first().fileName, opened ? u"Erika.kvf"_s : u"Bewerbungsdaten Erika"_s);
            // datenOrdner() ends with a separator, as the paths built above show, and the
            // request's folder may not. cleanPath makes both forms equal.
            QCOMPARE(QDir::cleanPath(p.dialogs.requests.first().folder), QDir::cleanPath(p.paths().datenOrdner()));
        }
        QCOMPARE(p.endProgramCalls > 0, ended);
        QCOMPARE(p.windows.isLoaded(u"Vantor"_s), !ended);
        QCOMPARE(runningMarkOnDisk(p), runningMark);
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, changedFlag);
        QCOMPARE(QFileInfo(target).isFile(), dataFileWritten);
        // These checks need the main window, which an end has unloaded. ProgrammEndeFlag must be
        // back at 0, or a close that was called off would still count as an end.
        if (!ended) {
            QCOMPARE(p.state.saveLoad.ProgrammEndeFlag, qint16(0));
            QCOMPARE(p.vantor()->controlProperty(u"FeedbackPicture"_s, ControlProperty::Visible).toBool(),
                     feedbackShown);
        }
        // The configuration is written whenever the close was not stopped for unsaved data.
        QCOMPARE(QFile::exists(p.paths().mainCfg()), runningMark != kNotWritten);
        // Both files follow the mark's row value. With mark 1 (panel shown) they exist and the
        // temporary document is gone; with kNotWritten (for example "Abbrechen") it is the other
        // way round.
        QCOMPARE(QFile::exists(p.paths().userCfg()), runningMark != kNotWritten);
        QCOMPARE(QFile::exists(temp), runningMark == kNotWritten);

        // A failing save keeps the exit dialog open and says why.
        const bool failed = answer == u"Ja" && !saveTo.isEmpty() && !dataFileWritten;
        // Of the "Ja" rows only "folder" and the reserved name give true: they have a saveTo but
        // no written file. The cancelled dialog gives false because its saveTo is empty.
        QCOMPARE(p.windows.isLoaded(u"Ende"_s), failed);
        QCOMPARE(!p.asker.asked.isEmpty() && p.asker.asked.last().title == u"Speicherfehler!", failed);
        if (failed) {
            // the path once, the reason, the advice
            const QString text = p.asker.asked.last().text;
            QCOMPARE(text.count(QFileInfo(target).fileName()), 1);
            // A folder in the file's place and a reserved name have different reasons; either
            // wording is accepted.
            QVERIFY2(text.contains(u"keine gewöhnliche Datei"_s) || text.contains(u"reserviert"_s), qPrintable(text));
            QVERIFY2(text.endsWith(u"Bitte wählen Sie einen anderen Dateinamen oder Ordner."_s), qPrintable(text));
        }
        if (dataFileWritten) {
            LetzteDateien recent;
            QVERIFY(recent.read(p.paths().letzteDateien(u"Benutzer1"_s)).complete());
            // The list keeps the name without its folder. For the bare name this must be
            // "Bewerbung.kvf", with the extension that was added.
            QCOMPARE(recent.LetzteDatenDateiName, QFileInfo(target).fileName());
        }
        // The last-file pair never names a file that was not written.
        if (failed) {
            LetzteDateien recent;
            (void)recent.read(p.paths().letzteDateien(u"Benutzer1"_s));
            // The read's result is dropped above because after a failed save the list need not
            // exist; only the name matters here.
            QVERIFY(recent.LetzteDatenDateiName != u"Ordner.kvf");
        }
    }

    // The feedback panel's close writes the configuration but keeps the running mark; the next
    // close ends the program and clears it.
    void secondCloseAfterTheFeedbackPanelEnds()
    {
        ProgramFixture p;
        p.start();
        // Nothing is changed between the two requests, so the different outcomes come from what
        // the first one leaves in the state.
        QCOMPARE(VantorClose::closeRequest(p.ctx), VantorClose::Outcome::FeedbackPanel);
        QCOMPARE(runningMarkOnDisk(p), 1);
        QCOMPARE(VantorClose::closeRequest(p.ctx), VantorClose::Outcome::Ended);
        QCOMPARE(runningMarkOnDisk(p), 0);
        MainCfg mainCfg;
        // complete() asks for more than the file's existence: the whole configuration must be
        // readable after the end, with language DE and user Benutzer1 in it.
        QVERIFY(mainCfg.read(p.paths().mainCfg()).complete());
        QCOMPARE(mainCfg.EingabeSprache, u"DE"_s);
        UserCfg users;
        QVERIFY(users.read(p.paths().userCfg()).complete());
        QCOMPARE(users.Benutzer1Name, u"Benutzer1"_s);
    }

    // The panel's end button and a started update close without the feedback panel.
    void closeWithoutQuestions_data()
    {
        QTest::addColumn<bool>("update");
        QTest::newRow("panel's end button") << false;
        QTest::newRow("update started") << true;
    }
    void closeWithoutQuestions()
    {
        QFETCH(bool, update);
        ProgramFixture p;
        p.start();
        // EndeFeedbackAusFlag is left alone, so without one of these two flags the first request
        // would return FeedbackPanel, as in the test before.
        if (update)
            p.state.start.UpdateLaeuftFlag = -1;
        else
            p.state.start.BeendenOhneFeedbackFlag = -1;
        QCOMPARE(VantorClose::closeRequest(p.ctx), VantorClose::Outcome::Ended);
        QCOMPARE(runningMarkOnDisk(p), 0);
    }

    // What is typed while an update downloads is asked about before the update takes over, as
    // at every end: "Nein" then ends the program, "Abbrechen" keeps it and the typing.
    void updateHandOffAsksAboutTheTyping_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Nein") << u"Nein"_s;
        QTest::newRow("Abbrechen") << u"Abbrechen"_s;
    }
    void updateHandOffAsksAboutTheTyping()
    {
        QFETCH(QString, answer);
        ProgramFixture p;
        p.start();
        p.state.start.UpdateLaeuftFlag = -1; // the update's download runs
        QVERIFY(ProgramSteps::newApplication(p));
        QVERIFY(ProgramSteps::typeApplicant(p, u"Erika"_s, u"Mustermann"_s));
        // UpdateLaeuftFlag skips the feedback panel but not the question about unsaved data, which
        // comes first.
        QCOMPARE(VantorClose::closeRequest(p.ctx), VantorClose::Outcome::ExitDialog);
        QVERIFY(p.shown(WindowNames::Ende));
        // The row's text is also the name of the button in the exit dialog.
        p.window(WindowNames::Ende)->pressControl(answer);
        ProgramSteps::settle();
        if (answer == u"Nein") {
            // Without the feedback panel, which would hold the hand-off back.
            QTRY_COMPARE(p.endProgramCalls, 1);
        } else {
            QCOMPARE(p.endProgramCalls, 0);
            QCOMPARE(p.state.record.Vorname, u"Erika"_s);
            QVERIFY(!p.shown(WindowNames::Ende));
        }
    }

    // The settings deleted by the factory reset (Optionen › Einstellungen › Zurücksetzen, which
    // closes the main window) stay deleted through a clean end, the feedback panel's too: the
    // next start is a first start's, without the crash notice.
    void factoryResetKeepsTheConfigurationAway_data()
    {
        QTest::addColumn<bool>("feedbackPanel");
        QTest::newRow("straight to the end") << false;
        QTest::newRow("through the feedback panel") << true;
    }
    void factoryResetKeepsTheConfigurationAway()
    {
        QFETCH(bool, feedbackPanel);
        // Lives outside the inner block, so the folder and its files outlast the first fixture.
        // That fixture is destroyed before the next one starts on the same files.
        QTemporaryDir root;
        {
            ProgramFixture p(root.path());
            p.start();
            ProgramSteps::settle();
            p.state.vantorCfg.EndeFeedbackAusFlag = feedbackPanel ? 0 : -1;
            p.vantor()->pressControl(u"MenueEinstellungen"_s);
            ProgramSteps::settle();
            QVERIFY(ProgramSteps::click(p, WindowNames::Einstellungen, u"xpButton1"_s));
            ProgramSteps::settle();
            if (feedbackPanel) {
                QTRY_VERIFY(p.vantor()->controlProperty(u"FeedbackPicture"_s, ControlProperty::Visible).toBool());
                // The panel alone must not end the program; its end button below does, and that is
                // the second chance for the configuration to be written again.
                QCOMPARE(p.endProgramCalls, 0);
                p.vantor()->pressControl(u"EndeButton"_s);
            }
            QTRY_COMPARE(p.endProgramCalls, 1);
            // An ordinary end leaves vantor.cfg with mark 0. After the reset neither file may come
            // back, and the flag that held the writing off is 0 again.
            QVERIFY(!QFile::exists(p.paths().vantorCfg()));
            QVERIFY(!QFile::exists(p.paths().mainCfg()));
            QCOMPARE(p.state.start.KonfigurationGeloeschtFlag, qint16(0));
        }
        ProgramFixture next(root.path());
        next.start();
        ProgramSteps::settle();
        QVERIFY(!ProgramSteps::crashNoticeAsked(next));
        // The next start has found no configuration, taken that for a first start and written its
        // own mark.
        QCOMPARE(runningMarkOnDisk(next), 1);
    }

    // Takes the same path as closeRequests, but through requestClose and the dialog's buttons, so
    // the connection from window to VantorClose is tested as well.
    void exitDialogButtons()
    {
        ProgramFixture p;
        p.start();
        p.state.record.Vorname = u"Erika"_s;
        p.vantor()->requestClose();
        auto *ende = p.windows.find(u"Ende"_s);
        QVERIFY(ende && ende->isWindowVisible());
        QCOMPARE(ende->caption(), u"Der KARVOLIN-DEXAMORA wird beendet"_s);
        QVERIFY(!p.vantor()->controlProperty(u"FeedbackPicture"_s, ControlProperty::Visible).toBool());
        ende->pressControl(u"Abbrechen"_s);
        QTRY_VERIFY(!p.windows.isLoaded(u"Ende"_s));
        QCOMPARE(p.state.EndeDialogFlag(), qint16(0));

        // "Nein" runs the close request again: the first close of the run shows the feedback panel.
        p.vantor()->requestClose();
        // The dialog is looked up again because the first one was unloaded above; `ende` must not
        // be used any more.
        p.windows.find(u"Ende"_s)->pressControl(u"Nein"_s);
        QTRY_VERIFY(p.vantor()->controlProperty(u"FeedbackPicture"_s, ControlProperty::Visible).toBool());
        // The changes are given up as soon as "Nein" is answered, although the program still waits
        // behind the panel.
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(0));
        QCOMPARE(p.endProgramCalls, 0);
        p.vantor()->pressControl(u"EndeButton"_s);
        QTRY_COMPARE(p.endProgramCalls, 1);
        QVERIFY(!p.windows.isLoaded(u"Vantor"_s));
    }

    void feedbackPanelButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        // The option that must be preselected in the opened window; empty for the recommendation,
        // where none is checked.
        QTest::addColumn<QString>("option");
        QTest::newRow("opinion") << u"Command2"_s << u"Feedback"_s << u"Option2"_s;
        QTest::newRow("problem") << u"Command7"_s << u"Feedback"_s << u"Option1"_s;
        QTest::newRow("question") << u"Command8"_s << u"Feedback"_s << u"Option3"_s;
        QTest::newRow("recommendation") << u"Command3"_s << u"Empfehlung"_s << QString();
    }
    void feedbackPanelButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, option);
        ProgramFixture p;
        p.start();
        QCOMPARE(VantorClose::closeRequest(p.ctx), VantorClose::Outcome::FeedbackPanel);
        p.vantor()->pressControl(button);
        // Marks that the window was opened from the closing panel. The panel hides, and the
        // program must go on while the window is open.
        QCOMPARE(p.state.start.FeedbackVomEndeFlag, qint16(-1));
        QVERIFY(!p.vantor()->controlProperty(u"FeedbackPicture"_s, ControlProperty::Visible).toBool());
        ManagedWindow *opened = p.windows.find(window);
        QVERIFY(opened && opened->isWindowVisible());
        if (!option.isEmpty())
            QVERIFY(opened->controlProperty(option, ControlProperty::Value).toBool());
        QCOMPARE(p.endProgramCalls, 0);
    }

    // Ticking the box switches the panel off for good (kept in vantor.cfg for the next run).
    void feedbackBoxSwitchesThePanelOff()
    {
        ProgramFixture p;
        p.start();
        QCOMPARE(VantorClose::closeRequest(p.ctx), VantorClose::Outcome::FeedbackPanel);
        // Setting the value runs the box's handler, as a click would: the flag changes in memory
        // at once and reaches vantor.cfg with the close that follows.
        p.vantor()->setControlProperty(u"FeedbackAnzeigeCheck"_s, ControlProperty::Value, true);
        QCOMPARE(p.state.vantorCfg.EndeFeedbackAusFlag, qint16(-1));
        QCOMPARE(VantorClose::closeRequest(p.ctx), VantorClose::Outcome::Ended);
        QCOMPARE(p.vantorCfgOnDisk().EndeFeedbackAusFlag, qint16(-1));
    }

    // Each name in the close list must belong to a registered window, so a window renamed in one
    // place has to be renamed in the other. No start is needed, as the fixture registers the
    // windows itself.
    void closeListNamesRegisteredWindows()
    {
        ProgramFixture p;
        for (const QString &name : UnloadLists::vantorSchliessen())
            QVERIFY2(p.windows.isRegistered(name), qPrintable(name));
    }
};

// Supplies main() with a QApplication and runs the slots. The moc file is included below because
// the Q_OBJECT class sits in a .cpp file.
QTEST_MAIN(TestVantorClose)
#include "tst_vantorclose.moc"
