#include "ProgramFixture.h"
#include "WindowFit.h"
#include "WindowSteps.h"

#include "app/ProgramMain.h"
#include "frame/StatusPanelTables.h"
#include "session/WindowNames.h"

#include <QApplication>
#include <QTest>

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
        const QStringList found = WindowFit::faults(widget);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n    "_s)));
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

private:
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
