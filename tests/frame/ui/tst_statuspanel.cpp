#include "ProgramFixture.h"
#include "WindowFit.h"
#include "WindowSteps.h"

#include "app/ProgramMain.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "frame/windows/StandInWindows.h"
#include "frame/panels/StatusPanelTables.h"
#include "frame/maintenance/ui/FolderTree.h"
#include "frame/panels/ui/StatusPanel.h"
#include "record/AtomicFile.h"
#include "TestSupport.h"
#include "session/ui/Twips.h"
#include "frame/main/ui/Vantor.h"
#include "app/WindowSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;
using namespace kd::StatusPanelTables;

namespace {

struct Program : FlowFixture
{
    Program()
        : FlowFixture(options())
    {
        state.vantorCfg.DritteSeiteHinweisAusFlag = 1;
        vantor = windows.load<Vantor>(WindowNames::Vantor);
        // The panel's widgets are built once the window is painted, as at the program's start.
        vantor->show();
        built = test::waitFor([this] { return vantor->findChild<QWidget *>(u"AssistentPicture_0"_s) != nullptr; });
    }
    static Options options()
    {
        Options o = programWindows();
        o.loadMain = false;
        return o;
    }

    template <class T>
    T *widget(const QString &name) const
    {
        return vantor->findChild<T *>(name);
    }
    bool wizardShows(const QString &window, const QString &control) const
    {
        ManagedWindow *w = windows.find(window);
        return w && w->controlProperty(control, ControlProperty::Visible).toBool();
    }

    Vantor *vantor = nullptr;
    bool built = false;
};

} // namespace

class TestStatusPanelWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void panelControlsAtTheirDesignPlaces()
    {
        Program p;
        QVERIFY(p.vantor);
        QVERIFY(StatusPanel::of(*p.vantor));
        QVERIFY(p.built);
        for (const ControlDescription &desc : panelControls())
            QVERIFY2(p.vantor->hasControl(desc.name), qPrintable(desc.name));
        // Each control once: the main window's placeholders give way to the panel's own.
        QCOMPARE(p.vantor->findChildren<QRadioButton *>(u"AssistentStatus_1"_s).size(), 1);
        QCOMPARE(p.vantor->findChildren<QCheckBox *>(u"LebenslaufErledigtFlag_0"_s).size(), 1);

        const struct
        {
            const char16_t *name;
            int left, top, width, height;
        } places[] = {
            {u"AssistentStatus_1", 0, 600, 1860, 360},
            {u"AssistentStatusLeben_3", 0, 720, 1860, 250},
            {u"AssistentStatusLeben_9", 0, 2160, 1860, 260},
            {u"LebenslaufErledigtFlag_2", 70, 520, 190, 192},
            {u"AnschreibenErledigtFlag_0", 70, 30, 190, 200},
            {u"BerufsSegmentBox", 20, 240, 1770, 280},
        };
        for (const auto &place : places) {
            const auto *w = p.widget<QWidget>(QString::fromUtf16(place.name));
            QVERIFY(w);
            QCOMPARE(w->geometry(), QRect(Twips::toPixels(place.left), Twips::toPixels(place.top),
                                          Twips::toPixels(place.width), Twips::toPixels(place.height)));
        }
        // The career bar starts at its design place and takes at least the room its six captions
        // need, which is more than the design gave it.
        const auto *career = p.widget<QWidget>(u"WerdegangCoolbar"_s);
        QVERIFY(career);
        QCOMPARE(career->pos(), QPoint(Twips::toPixels(2040), Twips::toPixels(2880)));
        QVERIFY(career->width() >= Twips::toPixels(1360) && career->height() >= Twips::toPixels(2540));
        QVERIFY(career->width() >= career->sizeHint().width() && career->height() >= career->sizeHint().height());
        auto *kinds = p.widget<QComboBox>(u"BerufsartBox"_s);
        QCOMPARE(kinds->count(), 7);
        QCOMPARE(kinds->itemText(4), u"-------------------"_s);
        QCOMPARE(p.widget<QComboBox>(u"BerufsSegmentBox"_s)->itemText(5), u"Dienstleistung"_s);
    }

    // Other windows open a document by choosing its entry; the panel does the switch.
    void choosingAnEntryByCodeSwitches()
    {
        Program p;
        p.vantor->setControlProperty(u"AssistentStatus_0"_s, ControlProperty::Value, true);
        QVERIFY(p.windows.isLoaded(u"Leben_Assi"_s));
        QVERIFY(p.wizardShows(u"Leben_Assi"_s, u"AssiGrunddaten"_s));
        QCOMPARE(p.state.wizards.LebenslaufSchritt, 0);
        QVERIFY(!p.widget<QWidget>(u"AssistentLebenPicture"_s)->isHidden());
        // The CV preview went to the generator.
        QVERIFY(QFile::exists(p.platform.paths.tempDocument(Paths::TempDocument::TXTLeben)));

        // One chosen entry per array.
        p.vantor->setControlProperty(u"AssistentStatusLeben_5"_s, ControlProperty::Value, true);
        QCOMPARE(p.state.wizards.LebenslaufSchritt, 5);
        QVERIFY(!p.widget<QRadioButton>(u"AssistentStatusLeben_0"_s)->isChecked());
        QVERIFY(p.wizardShows(u"Leben_Assi"_s, u"AssiBeruf"_s));
    }

    void clicks()
    {
        Program p;
        p.vantor->setControlProperty(u"AssistentStatus_0"_s, ControlProperty::Value, true);
        auto *entry = p.widget<QRadioButton>(u"AssistentStatusLeben_2"_s);
        QTest::mouseClick(entry, Qt::LeftButton);
        QCOMPARE(p.state.wizards.LebenslaufSchritt, 2);
        // A click on the chosen entry keeps it chosen and raises nothing.
        p.state.wizards.LebenslaufSchritt = 7;
        QTest::mouseClick(entry, Qt::LeftButton);
        QVERIFY(entry->isChecked());
        QCOMPARE(p.state.wizards.LebenslaufSchritt, 7);

        // A done mark is never ticked by a click: it explains itself and opens its step.
        auto *mark = p.widget<QCheckBox>(u"LebenslaufErledigtFlag_6"_s);
        QTest::mouseClick(mark, Qt::LeftButton);
        QVERIFY(!mark->isChecked());
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.state.wizards.LebenslaufSchritt, 6);
    }

    // The document entry of a closed wizard is no longer chosen, and opens it again, by a click
    // and by the menu's "Dateneingabe" entry, which presses it.
    void chosenEntryOfAClosedWizard()
    {
        Program p;
        p.vantor->setControlProperty(u"AssistentStatus_0"_s, ControlProperty::Value, true);
        auto *letter = p.widget<QRadioButton>(u"AssistentStatus_1"_s);
        QTest::mouseClick(letter, Qt::LeftButton);
        QVERIFY(p.windows.isLoaded(u"Schreiben_Assi"_s));
        p.windows.unload(u"Schreiben_Assi"_s);
        QTRY_VERIFY(!p.windows.isLoaded(u"Schreiben_Assi"_s));
        QVERIFY(!letter->isChecked());
        QTest::mouseClick(letter, Qt::LeftButton);
        QVERIFY(letter->isChecked());
        QVERIFY(p.windows.isLoaded(u"Schreiben_Assi"_s));
        QVERIFY(p.wizardShows(u"Schreiben_Assi"_s, u"AssiFirmenadresse"_s));
        p.windows.unload(u"Schreiben_Assi"_s);
        QTRY_VERIFY(!p.windows.isLoaded(u"Schreiben_Assi"_s));
        p.vantor->pressControl(u"MenueEingabeAnschreiben"_s);
        QVERIFY(p.windows.isLoaded(u"Schreiben_Assi"_s));
    }

    void letterEntries()
    {
        Program p;
        p.vantor->setControlProperty(u"AssistentStatus_1"_s, ControlProperty::Value, true);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, 0);
        // A press un-chooses the letter entries first, so the current step shows again.
        auto *entry = p.widget<QRadioButton>(u"AssistentStatusSchreiben_2"_s);
        QTest::mouseClick(entry, Qt::LeftButton);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, 2);
        p.state.wizards.AnschreibenSchritt = -1;
        QTest::mouseClick(entry, Qt::LeftButton);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, 2);

        // The pointer over the career entry opens the career bar.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(p.widget<QRadioButton>(u"AssistentStatusSchreiben_3"_s), &enter);
        QVERIFY(!p.widget<QWidget>(u"WerdegangCoolbar"_s)->isHidden());
        QApplication::sendEvent(p.widget<QWidget>(u"WerdegangCoolbar"_s), &enter);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, 3);
        QVERIFY(p.wizardShows(u"Schreiben_Assi"_s, u"AssiWerdegang"_s));
    }

    void kindThroughTheMainWindow()
    {
        Program p;
        p.state.record.FlagStelle1 = 1;
        MainWindow main(p.windows);
        main.set(u"BerufsartBox"_s, ControlProperty::ListIndex, 5);
        main.BerufsartBoxSub();
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked[0].title, u"Umwandlung in die Schülerversion fehlgeschlagen!"_s);
        QCOMPARE(p.widget<QComboBox>(u"BerufsartBox"_s)->currentIndex(), 0);

        p.state.record.FlagStelle1 = 0;
        main.set(u"BerufsartBox"_s, ControlProperty::ListIndex, 5);
        main.BerufsartBoxSub();
        QCOMPARE(p.state.SchuelerversionFlag, 1);
        QVERIFY(p.widget<QWidget>(u"AssistentStatusLeben_3"_s)->isHidden());
    }

    void timerTxtTicksOnce()
    {
        Program p;
        ManagedWindow *cv = p.windows.load(u"Leben_Assi"_s);
        cv->setControlProperty(u"TXTInfo"_s, ControlProperty::Visible, true);
        StatusPanel *panel = StatusPanel::of(*p.vantor);
        panel->startTimerTxt(10);
        QTRY_VERIFY(!cv->controlProperty(u"TXTInfo"_s, ControlProperty::Visible).toBool());
        QVERIFY(!panel->timerTxt()->isActive());
    }

    // Whoever closes a wizard, the left panel follows: its steps go with it, no entry lies over
    // another or over the output selector, which shows, and no document stays marked as open:
    // its entry looks as the other documents do. The online window and the exit dialog's
    // "Abbrechen", which leave the CV wizard open, leave its steps in the output selector's place.
    void panelFollowsTheClosedWizard_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<QString>("path");
        const QList<std::pair<const char *, int>> documents{{"CV", DokumentLebenslauf},
                                                            {"letter", DokumentAnschreiben},
                                                            {"third page", DokumentDritteSeite},
                                                            {"cover sheet", DokumentDeckblatt}};
        for (const auto &[tag, document] : documents) {
            for (const char *path : {"its own close", "Escape", "the close button", "a user switch", "a restore"}) {
                // The users window leaves the third page open.
                if (document != DokumentDritteSeite || path != std::string_view("a user switch"))
                    QTest::addRow("%s, %s", tag, path) << document << QString::fromLatin1(path);
            }
        }
        for (const char *path : {"the exit dialog's Abbrechen", "the online window"})
            QTest::addRow("CV, %s", path) << int(DokumentLebenslauf) << QString::fromLatin1(path);
    }
    void panelFollowsTheClosedWizard()
    {
        QFETCH(int, document);
        QFETCH(QString, path);
        // Each document's wizard, its own closing button and the left panel's steps of it.
        const QStringList wizards{WindowNames::Leben_Assi, WindowNames::Schreiben_Assi, WindowNames::DritteSeite,
                                  WindowNames::DECK};
        const QStringList ownClose{u"ok"_s, u"OK"_s, u"Beenden"_s, u"OK"_s};
        const QStringList steps{u"AssistentLebenPicture"_s, u"AssistentSchreibenPicture"_s,
                                u"AssistentDritteSeitePicture"_s, QString()};
        const QString window = wizards.at(document);
        ProgramFixture p;
        p.state.vantorCfg.DritteSeiteHinweisAusFlag = 1;
        p.start();
        WindowSteps::take(p, u"file:muster"_s);
        const QString data = p.state.app.file.AktuelleDatenDatei;
        WindowSteps::take(p, u"click:"_s + entryName(PanelArray::Dokument, document));
        auto *wizard = dynamic_cast<QWidget *>(p.windows.find(window));
        QTRY_VERIFY(wizard && wizard->isVisible());
        Vantor *main = p.vantor();
        if (!steps.at(document).isEmpty())
            QVERIFY(main->controlProperty(steps.at(document), ControlProperty::Visible).toBool());
        QTRY_VERIFY(main->controlProperty(entryName(PanelArray::Dokument, document), ControlProperty::Value).toBool());

        if (path == u"its own close") {
            WindowSteps::take(p, u"click:"_s + ownClose.at(document));
        } else if (path == u"Escape") {
            wizard->activateWindow();
            wizard->setFocus();
            QTest::keyClick(wizard, Qt::Key_Escape);
        } else if (path == u"the close button") {
            wizard->close();
        } else if (path == u"the exit dialog's Abbrechen") {
            WindowSteps::take(p, u"type:NameBox:Musterfrau"_s);
            main->pressControl(u"MenueEnde"_s);
            QCoreApplication::processEvents();
            QVERIFY(p.shown(WindowNames::Ende));
            WindowSteps::take(p, u"click:Abbrechen"_s);
        } else if (path == u"a user switch") {
            WindowSteps::take(p, u"show:BenutzerForm"_s);
            WindowSteps::take(p, u"click:Benutzer1Command"_s);
        } else if (path == u"a restore") {
            // The user's stick holds a newer copy of the open application (the sample under the
            // name the program gives it): the restore replaces it.
            const QString stick = p.paths().eigeneDateienPfad() + u"/Stick"_s;
            const QString copy = stick + u"/Bewerbungs-Daten/"_s + QFileInfo(data).fileName();
            QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
            QByteArray bytes = AtomicFile::read(test::dataPath(u"applications/muster.kvf"_s), test::AnyFileBytes)
                                   .value_or(QByteArray());
            QVERIFY(AtomicFile::write(copy, bytes.replace("Mustermann", "Musterfrau")));
            QFile later(copy);
            QVERIFY2(later.open(QIODevice::ReadWrite), qPrintable(later.errorString()));
            QVERIFY2(later.setFileTime(QDateTime::currentDateTimeUtc().addDays(1), QFileDevice::FileModificationTime),
                     qPrintable(later.errorString()));
            later.close();
            main->pressControl(u"MenueOptionenWiederherstellen"_s);
            auto *restore = p.windows.find(WindowNames::RecoveryForm);
            QVERIFY(restore);
            QVERIFY(dynamic_cast<QWidget *>(restore)->findChild<FolderTree *>(u"Tree1"_s)->select(stick));
            restore->pressControl(u"StandardVerzeichnisOption"_s);
            restore->pressControl(u"xpButton1"_s);
            QTRY_VERIFY(restore->controlProperty(u"EndeLabel"_s, ControlProperty::Visible).toBool());
            QCOMPARE(p.state.record.NName, u"Musterfrau"_s);
            WindowSteps::take(p, u"click:AbbrechenButton"_s);
        } else {
            // The online window leaves the CV wizard open.
            main->pressControl(u"OnlineButton"_s);
            QCoreApplication::processEvents();
            QVERIFY(p.shown(WindowNames::OnlineBewerbung));
            p.windows.close(WindowNames::OnlineBewerbung);
        }
        const bool open = path == u"the online window" || path == u"the exit dialog's Abbrechen";
        QTRY_COMPARE(p.windows.isLoaded(window), open);
        QCoreApplication::processEvents();
        WindowFit::saveShot(main, u"Vantor after "_s + window + u" closed by "_s + path);

        for (const QString &picture : steps) {
            if (!picture.isEmpty())
                QCOMPARE(main->controlProperty(picture, ControlProperty::Visible).toBool(), open && picture == steps.at(document));
        }
        QCOMPARE(main->controlProperty(u"Textausgabe"_s, ControlProperty::Visible).toBool(), !open);
        auto *border = main->findChild<QWidget *>(u"Border"_s);
        QVERIFY(border);
        const QStringList faults = WindowFit::textFaults(border);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n    "_s)));
        const QString closed = entryName(PanelArray::Dokument, document);
        QCOMPARE(main->controlProperty(closed, ControlProperty::Value).toBool(), open);
        for (int d = 0; d < 4 && !open; ++d) {
            const QString entry = entryName(PanelArray::Dokument, d);
            QVERIFY2(!main->controlProperty(entry, ControlProperty::Value).toBool(), qPrintable(entry));
            for (ControlProperty look : {ControlProperty::BackColor, ControlProperty::ForeColor})
                QCOMPARE(main->controlProperty(closed, look), main->controlProperty(entry, look));
        }
        QCOMPARE(p.asker.unexpected, 0);
    }

    // The toolbar's "Bewerbungsliste" stands pressed while the table of applications is open and
    // comes up again however the table closes.
    void tableButtonFollowsTheTable_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path : {"its own close", "Escape", "the close button"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void tableButtonFollowsTheTable()
    {
        QFETCH(QString, path);
        ProgramFixture p;
        p.start();
        WindowSteps::take(p, u"file:muster"_s);
        WindowSteps::take(p, u"table"_s);
        WindowSteps::take(p, u"click:btnVerwaltung"_s);
        auto *table = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Verwaltung));
        QTRY_VERIFY(table && table->isVisible());
        auto *button = p.vantor()->findChild<QAbstractButton *>(u"btnVerwaltung"_s);
        QVERIFY(button && button->isChecked());
        if (path == u"its own close") {
            WindowSteps::take(p, u"click:SchliessenCommand"_s);
        } else if (path == u"Escape") {
            table->activateWindow();
            table->setFocus();
            QTest::keyClick(table, Qt::Key_Escape);
        } else {
            table->close();
        }
        QTRY_VERIFY(!p.windows.isLoaded(WindowNames::Verwaltung));
        QVERIFY(!button->isChecked());
        QCOMPARE(p.asker.unexpected, 0);
    }

    // Every way to the letter's output over data it lacks asks for them, and "Ja" opens the
    // letter wizard at the step that holds them: the jobs' ratings ("Werdegang", its jobs' tab)
    // or the question about the present job ("Arbeitsbeginn").
    void letterOutputOpensTheMissingStep_data()
    {
        QTest::addColumn<QString>("way");       // the menu entry or button of the main window
        QTest::addColumn<bool>("rated");        // the jobs rated in the letter wizard first
        QTest::addColumn<QString>("question");  // words of the question asked
        QTest::addColumn<int>("step");
        for (const char *way : {"action:MenueAusgabeAnschreiben", "action:MenueAktuellAnschreiben",
                                "action:AusgabeAnschreibenMausMenue", "click:AusgabeAnschreibenButton"}) {
            const QString w = QString::fromLatin1(way);
            QTest::newRow(qPrintable(w.section(u':', 1) + u" jobs not rated"_s)) << w << false << u"nicht bewertet"_s << 3;
            QTest::newRow(qPrintable(w.section(u':', 1) + u" start of work"_s)) << w << true << u"ARBEITSBEGINN"_s << 2;
        }
    }
    void letterOutputOpensTheMissingStep()
    {
        QFETCH(QString, way);
        QFETCH(bool, rated);
        QFETCH(QString, question);
        QFETCH(int, step);
        ProgramFixture p;
        p.start();
        p.windows.unload(WindowNames::NeuAlt);
        // The sample has a job, neither rated for a letter nor with the present job answered.
        WindowSteps::take(p, u"file:muster"_s);
        if (rated) {
            WindowSteps::take(p, u"click:"_s + entryName(PanelArray::Dokument, DokumentAnschreiben));
            WindowSteps::take(p, u"click:"_s + entryName(PanelArray::Schreiben, 3));
            // The jobs' tab of the career step, as a click on it chooses it.
            p.windows.find(WindowNames::Schreiben_Assi)->setControlProperty(u"SSTab2"_s, ControlProperty::ListIndex, 3);
            QCoreApplication::processEvents();
            WindowSteps::take(p, u"click:StelleWichtig_1"_s);
            QCOMPARE(p.state.record.WerdegangTaetigkeit1, u"j"_s);
            QVERIFY(p.windows.close(WindowNames::Schreiben_Assi));
            QTRY_VERIFY(!p.windows.isLoaded(WindowNames::Schreiben_Assi));
        }
        if (way.endsWith(u"Button"_s))
            p.vantor()->setControlProperty(u"Textausgabe"_s, ControlProperty::Visible, true);
        p.asker.asked.clear();
        p.asker.responder = [&question](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.text.contains(question))
                return Prompt::Answer::Yes;
            return std::nullopt;
        };
        WindowSteps::take(p, way);
        QTRY_VERIFY(p.shown(WindowNames::Schreiben_Assi));
        QVERIFY(!p.asker.asked.isEmpty());
        QVERIFY2(p.asker.asked.constFirst().text.contains(question), qPrintable(p.asker.asked.constFirst().text));
        ManagedWindow *wizard = p.windows.find(WindowNames::Schreiben_Assi);
        Vantor *main = p.vantor();
        QVERIFY(main->controlProperty(entryName(PanelArray::Dokument, DokumentAnschreiben), ControlProperty::Value).toBool());
        QVERIFY(main->controlProperty(entryName(PanelArray::Schreiben, step), ControlProperty::Value).toBool());
        QVERIFY(main->controlProperty(u"AssistentSchreibenPicture"_s, ControlProperty::Visible).toBool());
        QVERIFY(wizard->controlProperty(letterStep(step).page, ControlProperty::Visible).toBool());
        if (step == 3)
            QCOMPARE(wizard->controlProperty(u"SSTab2"_s, ControlProperty::ListIndex).toInt(), 3);
        QTRY_VERIFY(!main->controlProperty(u"PictureWarten"_s, ControlProperty::Visible).toBool());
        QVERIFY(!p.windows.isLoaded(WindowNames::TextausgabeForm));
        QCOMPARE(p.asker.unexpected, 0);
    }

    void command5RunsTheLayout()
    {
        Program p;
        p.vantor->setControlProperty(u"AssistentStatusLeben_3"_s, ControlProperty::Visible, false);
        p.vantor->pressControl(u"Command5"_s);
        QCOMPARE(p.widget<QWidget>(u"AssistentStatusLeben_4"_s)->y(), Twips::toPixels(3 * 250 - 1));
        // Twips set through the named controls read back as set, not rounded to whole pixels.
        QCOMPARE(p.vantor->controlProperty(u"AssistentStatusLeben_4"_s, ControlProperty::Top).toInt(), 3 * 250 - 1);
        QCOMPARE(p.vantor->controlProperty(u"AssistentLebenPicture"_s, ControlProperty::Height).toInt(), 9 * 250);
    }
};

KD_WINDOW_FIT_MAIN(TestStatusPanelWidget)
#include "tst_statuspanel.moc"
