#include "ProgramFixture.h"
#include "WindowFit.h"
#include "WindowSteps.h"

#include "app/ProgramMain.h"
#include "frame/panels/StatusPanelTables.h"
#include "session/WindowNames.h"
#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMap>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <functional>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;
using WindowSteps::reach;

// Every window of the program, in the states a user reaches, fits a laptop's screen and shows
// every text whole, none over another.
class TestWindowFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWindowFits_data() { states(); }
    void everyWindowFits()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        ProgramFixture p;
        QWidget *widget = reach(p, window, steps);
        if (!widget)
            return;
        WindowFit::saveShot(widget, QString::fromLatin1(QTest::currentDataTag()));
        QStringList found = WindowFit::faults(widget);
        // Another tab changes what the window shows, never its size: the window neither grows
        // under the pointer nor reaches beyond the screen. Each tab shows its texts whole.
        const QSize size = widget->size();
        forEachTab(widget, [&](const QString &tab) {
            if (widget->size() != size)
                found << u"%1: %2x%3, was %4x%5"_s.arg(tab).arg(widget->width()).arg(widget->height()).arg(size.width()).arg(
                    size.height());
            for (const QString &fault : WindowFit::textFaults(widget))
                found << tab + u": "_s + fault;
        });
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n    "_s)));
    }

    // A wizard's buttons stand where they stood on the step before, whichever shows: a quick
    // second click lands on the button the first one hit. Outside the guided mode the first
    // step, and the notice before it, have no way back.
    void navigationKeepsPlaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("opening"); // the steps up to the wizard's first page
        QMap<QString, Steps> wizards;
        QStringList order;
        for (const WindowSteps::WizardStep &step : WindowSteps::wizardSteps()) {
            const QString tag = step.tag.section(u' ', 0, 1);
            if (!wizards.contains(tag)) {
                order << tag;
                wizards[tag] = step.steps.mid(0, step.steps.size() - 1);
            }
            wizards[tag] << step.steps.constLast();
        }
        // The data file, the document's entry.
        for (const QString &tag : std::as_const(order))
            QTest::newRow(qPrintable(tag)) << tag.section(u' ', 0, 0) << wizards.value(tag) << 2;
        // The cover sheet of a new application opens on its first page.
        QTest::newRow("DECK") << WindowNames::DECK << Steps{u"show:DECK"_s, u"click:weiter"_s, u"click:Zurueck"_s} << 1;
    }
    void navigationKeepsPlaces()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        QFETCH(int, opening);
        ProgramFixture p;
        // Up to the wizard's first page; then one step after the other.
        QWidget *wizard = reach(p, window, steps.mid(0, opening));
        if (!wizard)
            return;
        // The cover sheet's first page leads back to the third page in any mode.
        if (window != WindowNames::DECK) {
            const auto *back = wizard->findChild<QWidget *>(u"Zurueck"_s);
            QVERIFY2(!back || !back->isVisible(), "a way back from the wizard's first page");
        }
        QHash<QString, QRect> places;
        QString where = u"the first page"_s;
        for (qsizetype i = opening; i <= steps.size(); ++i) {
            for (QPushButton *button : wizard->findChildren<QPushButton *>()) {
                if (!button->isVisible() || button->objectName().isEmpty())
                    continue;
                const QRect place(button->mapTo(wizard, QPoint(0, 0)), button->size());
                const QRect before = places.value(button->objectName(), place);
                QVERIFY2(before == place, qPrintable(u"%1 moved on %2"_s.arg(button->objectName(), where)));
                places.insert(button->objectName(), place);
            }
            if (i == steps.size())
                break;
            WindowSteps::take(p, steps.at(i));
            where = steps.at(i);
        }
    }

    // A name the user typed with an "&" shows as typed wherever it shows: in captions, labels,
    // menu entries, tabs and titles of every window, and in the main window beside it.
    void typedAmpersandsShow_data()
    {
        states();
        QTest::newRow("Vantor, recent files") << WindowNames::Vantor << Steps{u"file:muster&"_s, u"recent"_s, u"file:absolvent"_s};
    }
    void typedAmpersandsShow()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        for (QString &step : steps) {
            if (step == u"file:muster")
                step += u'&';
        }
        if (!steps.contains(u"file:muster&"_s))
            steps.prepend(u"file:muster&"_s);
        ProgramFixture p;
        QWidget *widget = reach(p, window, steps);
        if (!widget)
            return;
        QStringList found = WindowFit::ampersandFaults(widget, WindowSteps::typedName());
        if (auto *main = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Vantor)); main && main != widget)
            found << WindowFit::ampersandFaults(main, WindowSteps::typedName());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n    "_s)));
    }

    // While the window manager frames a window it reports passing places, the screen's corner
    // among them, just before the one it chose: the window stays where the manager put it and
    // does not jump to the corner, over the main window's left panel.
    // The wizards, which stand beside that panel; a window manager's timing shows the fault only
    // now and then, so each is framed a few times.
    void passingPlacesMoveNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Steps>("steps");
        QStringList seen;
        for (const WindowSteps::WizardStep &step : WindowSteps::wizardSteps()) {
            if (!seen.contains(step.window)) {
                seen << step.window;
                QTest::newRow(qPrintable(step.window)) << step.window << step.steps;
            }
        }
    }
    void passingPlacesMoveNothing()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        ProgramFixture p;
        QWidget *widget = reach(p, window, steps);
        if (!widget)
            return;
        QWindow *handle = widget->windowHandle();
        QVERIFY(handle);
        const QPoint placed = handle->position();
        for (int framing = 0; framing < 20; ++framing) {
            handle->setPosition(0, 0);
            handle->setPosition(placed);
            WindowFit::waitUntilSettled(widget);
            QTRY_COMPARE(handle->position(), placed);
        }
    }

private:
    // Chooses every tab of the window's shown tab strips, from the last to the first, and calls
    // `check` with the tab's name once the window has settled.
    static void forEachTab(QWidget *window, const std::function<void(const QString &)> &check)
    {
        const auto settled = [window] {
            QCoreApplication::processEvents();
            WindowFit::waitUntilSettled(window);
        };
        for (QTabBar *tabs : window->findChildren<QTabBar *>()) {
            for (int i = tabs->count() - 1; i >= 0 && tabs->isVisible(); --i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                settled();
                check(u"tab „%1“ of %2"_s.arg(tabs->tabText(i), tabs->objectName()));
            }
        }
        for (WrappingTabBar *tabs : window->findChildren<WrappingTabBar *>()) {
            for (int i = tabs->count() - 1; i >= 0 && tabs->isVisible(); --i) {
                QAbstractButton *tab = tabs->tabButton(i);
                if (!tab->isEnabled() || !tab->isVisible())
                    continue;
                tab->click();
                settled();
                check(u"tab „%1“ of %2"_s.arg(tabs->tabText(i), tabs->objectName()));
            }
        }
    }

    // The windows' states: every registered window shown on its own, and the states the main
    // paths reach.
    static void states()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Steps>("steps");
        // The output window's states have rows of their own.
        for (const QString &name : WindowNames::all()) {
            if (name != WindowNames::TextausgabeForm && !proceduresWithoutWindow().contains(name))
                QTest::newRow(qPrintable(name)) << name << WindowSteps::showing(name);
        }
        QTest::newRow("Vantor with an application") << WindowNames::Vantor << Steps{u"file:muster"_s};
        QTest::newRow("Verwaltung with an application") << WindowNames::Verwaltung
                                                        << Steps{u"table"_s, u"show:Verwaltung"_s};
        QTest::newRow("Vantor update notice") << WindowNames::Vantor
                                              << Steps{u"visible:Vantor:UpdateFehlerHinweisPicture"_s};
        QTest::newRow("Vantor follow-up reminder") << WindowNames::Vantor
                                                   << Steps{u"visible:Vantor:NachfragebriefHinweis"_s};
        // The main window beside the letter wizard's career step, with its career bar.
        QTest::newRow("Vantor beside the letter wizard's career step")
            << WindowNames::Vantor
            << Steps{u"file:muster"_s, u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentAnschreiben),
                     u"click:"_s + StatusPanelTables::entryName(PanelArray::Schreiben, 3), u"visible:Vantor:WerdegangCoolbar"_s};
        // The update window's panels as a check shows them one after the other.
        const QString update = WindowNames::VersionUpdateForm;
        const Steps offer{u"show:VersionUpdateForm"_s, u"visible:VersionUpdateForm:Label7"_s, u"visible:VersionUpdateForm:Text1"_s,
                          u"visible:VersionUpdateForm:Command3"_s, u"visible:VersionUpdateForm:HilfeImage"_s,
                          u"visible:VersionUpdateForm:Label1"_s, u"visible:VersionUpdateForm:VersionsLogButton"_s};
        QTest::newRow("VersionUpdateForm full installation offered")
            << update << (offer + Steps{u"visible:VersionUpdateForm:Hinweis_KomplettDownload"_s});
        QTest::newRow("VersionUpdateForm quick update offered")
            << update << (offer + Steps{u"visible:VersionUpdateForm:Hinweis_SchnellDownload"_s});
        QTest::newRow("VersionUpdateForm download running")
            << update << (offer + Steps{u"visible:VersionUpdateForm:DownloadWartenPicture"_s});
        // The main window after an application was opened again beside the CV wizard.
        QTest::newRow("Vantor reopened beside the CV wizard")
            << WindowNames::Vantor
            << Steps{u"file:muster"_s, u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentLebenslauf),
                     u"file:muster"_s, u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentLebenslauf)};
        // The notes window opened again over the notes typed into it.
        QTest::newRow("NotizenForm with notes")
            << WindowNames::NotizenForm
            << Steps{u"file:muster"_s, u"show:NotizenForm"_s,
                     u"type:NotizenRTFBox:Frau Schneider anrufen, Unterlagen nachreichen, Gehalt klaeren"_s,
                     u"click:Abbrechen"_s, u"show:NotizenForm"_s};
        // The backup window with each choice of what to save, and its end.
        for (const QString &what : {u"SoftwareOption"_s, u"DatenOption"_s, u"SoftwareUndDatenOption"_s})
            QTest::addRow("BackupForm %s", qPrintable(what)) << WindowNames::BackupForm
                                                             << Steps{u"show:BackupForm"_s, u"click:"_s + what};
        // Without applications in the data folder the user shows where they are first.
        const Steps source{u"show:BackupForm"_s, u"click:DatenOption"_s, u"visible:BackupForm:QuellverzeichnisCommand"_s,
                           u"click:QuellverzeichnisCommand"_s};
        QTest::newRow("BackupForm source confirmed") << WindowNames::BackupForm << source;
        QTest::newRow("BackupForm done") << WindowNames::BackupForm << (source + Steps{u"visible:BackupForm:EndeLabel"_s});
        // The letter's opening sentences, offered when there is no job offer.
        QTest::newRow("Schreiben_Assi opening sentences")
            << WindowNames::Schreiben_Assi
            << Steps{u"file:muster"_s, u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentAnschreiben),
                     u"click:"_s + StatusPanelTables::entryName(PanelArray::Schreiben, 1), u"click:StellenangebotOptionNein"_s};
        // The envelope window over an application, with its long sender line.
        QTest::newRow("DruckenAdresseForm with an application")
            << WindowNames::DruckenAdresseForm << Steps{u"file:muster"_s, u"show:DruckenAdresseForm"_s};
        // The users window while a new user is typed.
        QTest::newRow("BenutzerForm new user") << WindowNames::BenutzerForm
                                               << Steps{u"show:BenutzerForm"_s, u"click:Command2"_s};
        // The welcome dialog with recent files, and its two panels.
        const Steps welcome{u"file:muster"_s, u"recent"_s, u"show:NeuAlt"_s};
        QTest::newRow("NeuAlt with recent files") << WindowNames::NeuAlt << welcome;
        QTest::newRow("NeuAlt new application") << WindowNames::NeuAlt << (welcome + Steps{u"click:command1"_s});
        QTest::newRow("NeuAlt existing application") << WindowNames::NeuAlt << (welcome + Steps{u"click:Command2"_s});
        // Every page of the wizards, chosen in the main window's status panel.
        for (const WindowSteps::WizardStep &step : WindowSteps::wizardSteps())
            QTest::newRow(qPrintable(step.tag)) << step.window << step.steps;
        // The output window with each document the output selector offers, its language menu
        // and each design.
        const Steps output{u"file:muster"_s};
        const QString shown = WindowNames::TextausgabeForm;
        const Steps cv = output + Steps{u"click:AusgabeLebenslaufButton"_s};
        const Steps coverSheet = output + Steps{u"click:AusgabeDeckblattButton"_s};
        QTest::newRow("TextausgabeForm CV") << shown << cv;
        // muster.kvf's jobs are not rated, so its letter is refused until they are.
        QTest::newRow("TextausgabeForm letter")
            << shown << Steps{u"file:absolvent"_s, u"click:AusgabeAnschreibenButton"_s};
        QTest::newRow("TextausgabeForm third page") << shown << (output + Steps{u"click:AusgabeDritteSeiteButton"_s});
        QTest::newRow("TextausgabeForm cover sheet") << shown << coverSheet;
        const Steps languages = cv + Steps{u"click:SpracheEinUndAusblendenCommand_0"_s};
        QTest::newRow("TextausgabeForm language menu") << shown << languages;
        QTest::newRow("TextausgabeForm language notes") << shown << (languages + Steps{u"click:Image3"_s});
        QTest::newRow("TextausgabeForm translation options") << shown << (languages + Steps{u"click:Command5"_s});
        for (const QString &design : {u"OptionMitLinien"_s, u"OptionOhneLinien"_s})
            QTest::addRow("TextausgabeForm CV %s", qPrintable(design)) << shown << (cv + Steps{u"click:"_s + design});
        for (const QString &design : {u"DeckblattDesign2Option"_s, u"DeckblattDesign3Option"_s})
            QTest::addRow("TextausgabeForm cover sheet %s", qPrintable(design))
                << shown << (coverSheet + Steps{u"click:"_s + design});
        QTest::newRow("Leben_Assi welcome page") << WindowNames::Leben_Assi << Steps{u"action:MenueAssistent"_s};
        QTest::newRow("DECK from the status panel")
            << WindowNames::DECK
            << Steps{u"file:muster"_s,
                     u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentDeckblatt)};
    }
};

KD_WINDOW_FIT_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
