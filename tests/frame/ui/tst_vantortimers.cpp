/*
 * Checks the main window's timers, its info line and its notice panels by running the program
 * inside a test fixture. Each test builds its own ProgramFixture and calls start() before touching
 * anything, so flags, loaded windows and timers don't carry over. Time passes through
 * p.timers.advance(), which lets a test stand just before and then exactly on a timeout without
 * waiting. Results are read back from files on disk, the shared state, the loaded windows and the
 * controls' properties.
 */
#include "ProgramFixture.h"

#include "frame/files/AutosaveFiles.h"
#include "frame/files/DateiSpeichernUnter.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

class TestVantorTimers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void autosaveEveryThirtySecondsWhileChangesAreUnsaved()
    {
        ProgramFixture p;
        p.start();
        const QString autosave = p.paths().sicherungKvs();
        QVERIFY(p.timers.find(u"Timer1"_s)->isActive());
        QCOMPARE(p.timers.find(u"Timer1"_s)->interval(), 30000);

        // Unchanged data are never autosaved.
        p.timers.advance(60000);
        QVERIFY(!QFile::exists(autosave));

        // The 60000 ms above are two full intervals, so the third tick is 30000 ms away: 29000
        // must write nothing and the next 1000 must write the file.
        p.state.record.Vorname = u"Erika"_s;
        p.timers.advance(29000);
        QVERIFY(!QFile::exists(autosave));
        p.timers.advance(1000);
        QVERIFY(QFile::exists(autosave));
        QCOMPARE(AutosaveFiles::owner(p.ctx), u"Benutzer1"_s);
        // Autosaving leaves the data marked as changed (-1); only the user's own save below brings
        // the flag to 0.
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(-1));

        // It repeats until the user saves.
        QFile::remove(autosave);
        p.timers.advance(30000);
        QVERIFY(QFile::exists(autosave));
        // The path is queued before the button is pressed, so that the save dialog finds its
        // answer waiting.
        p.dialogs.paths << p.dataFile(u"Erika.kvf"_s);
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        QTRY_COMPARE(p.state.app.file.DatenGeaendertFlag, qint16(0));
        // The autosave from the previous tick was just seen on disk; without removing it the last
        // check could not tell an old file from a new one.
        QFile::remove(autosave);
        p.timers.advance(90000);
        QVERIFY(!QFile::exists(autosave));
    }

    // The autosave waits while a save dialog, the new-application dialog or the exit dialog is open.
    void autosaveWaitsForOpenDialogs_data()
    {
        QTest::addColumn<QString>("window");
        // The row without a window name selects the save dialog branch; the others name the window
        // to load.
        QTest::newRow("save dialog") << QString();
        QTest::newRow("new-application dialog") << u"Neu"_s;
        QTest::newRow("exit dialog") << u"Ende"_s;
    }
    void autosaveWaitsForOpenDialogs()
    {
        QFETCH(QString, window);
        ProgramFixture p;
        p.start();
        p.state.record.Vorname = u"Erika"_s;
        if (window.isEmpty()) {
            // The save dialog is open while the clock runs on.
            p.dialogs.paths.enqueue(QString());
            // Set before saveDialog is called, because two autosave intervals have to pass during
            // that call.
            p.dialogs.whileOpen = [&p] { p.timers.advance(60000); };
            DateiSpeichernUnter::saveDialog(p.ctx, FileDialogs::Request{});
        } else {
            QVERIFY(p.windows.load(window));
            p.timers.advance(60000);
            // Checked while the window is still loaded; the check after the branches shows that
            // closing it doesn't make up for skipped ticks.
            QVERIFY(!QFile::exists(p.paths().sicherungKvs()));
            p.windows.unload(window);
        }
        QVERIFY(!QFile::exists(p.paths().sicherungKvs()));
        // One more interval writes the file, so an open dialog skips ticks but doesn't stop the
        // timer.
        p.timers.advance(30000);
        QVERIFY(QFile::exists(p.paths().sicherungKvs()));
    }

    void oneShotTimersStopThemselves()
    {
        ProgramFixture p;
        p.start();
        Vantor *main = p.vantor();
        // After the user window: the welcome dialog, or the navigator when it came from the menu.
        p.windows.unload(u"NeuAlt"_s);
        main->startWindowTimer(u"NeuAltNachBenutzerTimer"_s, 1000);
        p.timers.advance(1000);
        QVERIFY(p.windows.isLoaded(u"NeuAlt"_s));
        QVERIFY(!p.timers.find(u"NeuAltNachBenutzerTimer"_s)->isActive());
        // The same timer now takes its other branch: with the flag at -1 it loads
        // DateiGeladenInfo.
        p.state.menus.BenutzerverwaltungAusMenueFlag = -1;
        main->startWindowTimer(u"NeuAltNachBenutzerTimer"_s, 1000);
        p.timers.advance(1000);
        QVERIFY(p.windows.isLoaded(u"DateiGeladenInfo"_s));

        // The update check that did not answer shows its notice when the automatic check is on.
        p.state.vantorCfg.AutomatischerUpdateCheckFlag = 1;
        main->startWindowTimer(u"TimerautomatischerUpdatecheckFehler"_s, 10000);
        // 9999 + 1 = 10000, so the notice is tested on both sides of the timeout.
        p.timers.advance(9999);
        QVERIFY(!main->controlProperty(u"UpdateFehlerHinweisPicture"_s, ControlProperty::Visible).toBool());
        p.timers.advance(1);
        QVERIFY(main->controlProperty(u"UpdateFehlerHinweisPicture"_s, ControlProperty::Visible).toBool());
        QVERIFY(!p.timers.find(u"TimerautomatischerUpdatecheckFehler"_s)->isActive());
        QVERIFY(!p.timers.find(u"TimerStartSchulversion"_s)->isActive());
    }

    void infoLineIsMirroredInTheStatusBar()
    {
        ProgramFixture p;
        p.start();
        p.state.hintLine.InfoTextZeigenSub(u"Daten gespeichert"_s);
        QCOMPARE(p.vantor()->controlProperty(u"InfoText"_s, ControlProperty::Text).toString(), u"Daten gespeichert"_s);
        QCOMPARE(p.vantor()->controlProperty(u"InfoZeileStatusBar"_s, ControlProperty::Text).toString(),
                 u"Daten gespeichert"_s);
        p.state.hintLine.InfoZeileLeerenSub();
        QVERIFY(p.vantor()->controlProperty(u"InfoZeileStatusBar"_s, ControlProperty::Text).toString().isEmpty());
    }

    void noticePanelLinks()
    {
        ProgramFixture p;
        p.start();
        Vantor *main = p.vantor();
        // The QVERIFY keeps a null label from mouseClick, but returns from the lambda only; the
        // calling test carries on.
        const auto click = [main](const QString &name) {
            auto *label = main->findChild<QLabel *>(name);
            QVERIFY(label);
            QTest::mouseClick(label, Qt::LeftButton);
        };
        main->setControlProperty(u"UpdateFehlerHinweisPicture"_s, ControlProperty::Visible, true);
        click(u"Label1_5"_s);
        QVERIFY(!main->controlProperty(u"UpdateFehlerHinweisPicture"_s, ControlProperty::Visible).toBool());

        // Set to -1 first, so that the 0 checked below can only come from the click.
        p.state.vantorCfg.NachfrageErinnerungFlag = -1;
        main->setControlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible, true);
        click(u"Label1_12"_s);
        QVERIFY(!main->controlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible).toBool());
        QCOMPARE(p.state.vantorCfg.NachfrageErinnerungFlag, qint16(0));

        // The previous link hid the panel, so it is shown again before the next one is clicked.
        main->setControlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible, true);
        click(u"Label1_10"_s);
        QVERIFY(p.windows.isLoaded(u"Verwaltung"_s));
    }
};

QTEST_MAIN(TestVantorTimers)
#include "tst_vantortimers.moc"
