#include "ProgramFixture.h"
#include "WindowFit.h"

#include "app/ProgramMain.h"
#include "frame/DateiOeffnen.h"
#include "frame/StatusPanelTables.h"
#include "record/LetzteDateien.h"
#include "record/AtomicFile.h"
#include "management/ApplicationTable.h"
#include "management/ApplicationTableFile.h"
#include "session/WindowNames.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The employer's name a user typed, with the "&" of a partnership.
const QString kTypedName = u"GmbH & Co"_s;

// One step of the way to a window's state, as a user takes it:
//   "file:muster"       opens tests/data/applications/muster.kvf as a recent file
//   "file:muster&"      the same with every "GmbH" a "GmbH & Co", saved as "Hansa & Co.kvf"
//   "action:Name"       triggers the menu entry `Name` of the main window
//   "recent"            the user's recent files: the data file opened last and four texts
//   "visible:Window:Name" shows the control `Name` of a window, as the window's own handling does
//   "click:Name"        clicks the button, option or check box `Name` of any shown window
//   "show:Window"       loads and shows a registered window
using Steps = QStringList;

void take(ProgramFixture &p, const QString &step)
{
    const QString what = step.section(u':', 0, 0);
    const QString arg = step.section(u':', 1);
    if (what == u"file") {
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        const bool ampersands = arg.endsWith(u'&');
        const QString source = ampersands ? arg.chopped(1) : arg;
        QFile in(QStringLiteral(KD_TEST_DATA_DIR "/applications/") + source + u".kvf"_s);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        if (ampersands)
            bytes.replace("GmbH", kTypedName.toLatin1());
        const QString path = p.paths().datenOrdner() + (ampersands ? u"Hansa & Co"_s : source) + u".kvf"_s;
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        p.state.app.file.AktuelleDatenDatei = path;
        QVERIFY(DateiOeffnen::Oeffnen(p.ctx, {DateiOeffnen::Source::RecentEntry}).loaded);
    } else if (what == u"click") {
        QAbstractButton *button = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (auto *found = top->findChild<QAbstractButton *>(arg); found && found->isVisible())
                button = found;
        }
        QVERIFY2(button, qPrintable(u"no shown control "_s + arg));
        button->click();
    } else if (what == u"recent") {
        const QFileInfo data(p.state.app.file.AktuelleDatenDatei);
        const QString company = data.baseName().contains(u'&') ? u"Hansa Spedition "_s + kTypedName
                                                               : u"Mittelhessische Fahrzeugteile GmbH"_s;
        LetzteDateien list;
        list.LetzteDatenDateiPfad = data.absolutePath() + u'/';
        list.LetzteDatenDateiName = data.fileName();
        for (auto [folder, name, text] : {std::tuple{&list.LetzterLebenslaufPfad, &list.LetzterLebenslaufName,
                                                     u"Lebenslauf Thomas Mustermann"_s},
                                          {&list.LetztesSchreibenPfad, &list.LetztesSchreibenName,
                                           u"Anschreiben "_s + company},
                                          {&list.LetzteDritteSeitePfad, &list.LetzteDritteSeiteName,
                                           u"Dritte Seite Thomas Mustermann"_s},
                                          {&list.LetztesDeckblattPfad, &list.LetztesDeckblattName,
                                           u"Deckblatt Thomas Mustermann"_s}}) {
            *folder = p.paths().datenOrdner();
            *name = text;
        }
        QVERIFY(list.write(p.paths().letzteDateien(p.state.AktuellerBenutzer)));
        p.state.letzteDateien = list;
    } else if (what == u"table") {
        // The table of applications with one application, as the letter wizard records it.
        ApplicationTable::Cells cells;
        cells[Spalte::SpalteBewerbungAls - 1] = u"Industriekaufmann"_s;
        cells[Spalte::SpalteArbeitgeber - 1] = u"Hansa Spedition "_s + kTypedName;
        cells[Spalte::SpalteAnrede - 1] = u"Frau"_s;
        cells[Spalte::SpalteAnsprechpartner - 1] = u"Schneider"_s;
        cells[Spalte::SpaltePLZ - 1] = u"35390"_s;
        cells[Spalte::SpalteOrt - 1] = u"Gießen"_s;
        cells[Spalte::SpalteBeworbenAm - 1] = u"01.02.2026"_s;
        cells[Spalte::SpalteTerminNachfrage - 1] = u"15.02.2026"_s;
        cells[Spalte::SpalteStatusBewerbung - 1] = u"offen"_s;
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        QVERIFY(AtomicFile::write(p.paths().verwaltungDatDatei(p.state.AktuellerBenutzer),
                                  ApplicationTableFile::format({cells}, false)));
    } else if (what == u"visible") {
        ManagedWindow *window = p.windows.find(arg.section(u':', 0, 0));
        QVERIFY2(window, qPrintable(step));
        window->setControlProperty(arg.section(u':', 1), ControlProperty::Visible, true);
    } else if (what == u"action") {
        QAction *action = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = top->findChild<QAction *>(arg))
                action = found;
        }
        QVERIFY2(action, qPrintable(u"no menu entry "_s + arg));
        action->trigger();
    } else if (what == u"show") {
        ManagedWindow *window = p.windows.load(arg);
        QVERIFY2(window, qPrintable(arg));
        window->showWindow();
    } else {
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
    // What the click queued (loads, unloads, placement) happens before anything is measured.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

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
        QStringList found = WindowFit::ampersandFaults(widget, kTypedName);
        if (auto *main = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Vantor)); main && main != widget)
            found << WindowFit::ampersandFaults(main, kTypedName);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n    "_s)));
    }

private:
    // The program started, the steps taken, and the window shown; null when the test is over.
    static QWidget *reach(ProgramFixture &p, const QString &window, const Steps &steps)
    {
        p.start();
        for (const QString &step : steps) {
            take(p, step);
            if (QTest::currentTestFailed())
                return nullptr;
        }
        // A window that should be there and is not fails: it is what a user would miss.
        auto *widget = dynamic_cast<QWidget *>(p.windows.find(window));
        const QString asked = p.asker.asked.isEmpty() ? QString() : u"; asked: "_s + p.asker.asked.last().text;
        if (!widget || !widget->isWindow() || !widget->isVisible()) {
            QTest::qFail(qPrintable(u"window missing or not shown"_s + asked), __FILE__, __LINE__);
            return nullptr;
        }
        return widget;
    }

    // The windows' states: every registered window shown on its own, and the states the main
    // paths reach.
    static void states()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Steps>("steps");
        // The output window's states have rows of their own.
        // The spell check needs a document in the output window: it has a row of its own.
        for (const QString &name : WindowNames::all()) {
            if (name != WindowNames::TextausgabeForm && name != WindowNames::RechtschreibpruefungForm
                && !proceduresWithoutWindow().contains(name))
                QTest::newRow(qPrintable(name)) << name << Steps{u"show:"_s + name};
        }
        QTest::newRow("Vantor with an application") << WindowNames::Vantor << Steps{u"file:muster"_s};
        QTest::newRow("Verwaltung with an application") << WindowNames::Verwaltung
                                                        << Steps{u"table"_s, u"show:Verwaltung"_s};
        QTest::newRow("Vantor update notice") << WindowNames::Vantor
                                              << Steps{u"visible:Vantor:UpdateFehlerHinweisPicture"_s};
        QTest::newRow("Vantor follow-up reminder") << WindowNames::Vantor
                                                   << Steps{u"visible:Vantor:NachfragebriefHinweis"_s};
        // The welcome dialog with recent files, and its two panels.
        const Steps welcome{u"file:muster"_s, u"recent"_s, u"show:NeuAlt"_s};
        QTest::newRow("NeuAlt with recent files") << WindowNames::NeuAlt << welcome;
        QTest::newRow("NeuAlt new application") << WindowNames::NeuAlt << (welcome + Steps{u"click:command1"_s});
        QTest::newRow("NeuAlt existing application") << WindowNames::NeuAlt << (welcome + Steps{u"click:Command2"_s});
        // Every page of the wizards, chosen in the main window's status panel.
        const struct
        {
            const char *file;
            int document;
            PanelArray steps;
            QString window;
        } wizards[] = {
            {"muster", DokumentLebenslauf, PanelArray::Leben, WindowNames::Leben_Assi},
            {"schuelerin", DokumentLebenslauf, PanelArray::Leben, WindowNames::Leben_Assi},
            {"muster", DokumentAnschreiben, PanelArray::Schreiben, WindowNames::Schreiben_Assi},
            {"muster", DokumentDritteSeite, PanelArray::DritteSeite, WindowNames::DritteSeite},
        };
        for (const auto &wizard : wizards) {
            const QString file = QString::fromLatin1(wizard.file);
            const QString open = u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, wizard.document);
            const bool pupil = file == u"schuelerin";
            for (int step : StatusPanelTables::stepOrder(wizard.steps, pupil)) {
                const QString entry = StatusPanelTables::entryName(wizard.steps, step);
                QTest::addRow("%s %s %s", qPrintable(wizard.window), wizard.file, qPrintable(entry))
                    << wizard.window << Steps{u"file:"_s + file, open, u"click:"_s + entry};
            }
        }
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
        QTest::newRow("RechtschreibpruefungForm on the CV")
            << WindowNames::RechtschreibpruefungForm << (cv + Steps{u"click:RechtschreibungCommand"_s});
        QTest::newRow("Leben_Assi welcome page") << WindowNames::Leben_Assi << Steps{u"action:MenueAssistent"_s};
        QTest::newRow("DECK from the status panel")
            << WindowNames::DECK
            << Steps{u"file:muster"_s,
                     u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentDeckblatt)};
    }
};

KD_WINDOW_FIT_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
