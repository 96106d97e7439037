/*
 * Presses the menu entries, toolbar buttons and drop-down items that carry a command and checks
 * what each one visibly does. The cases come from the program's own tables: triggers() turns the
 * MenuCommands rows into pairs of control name and command, expectations() holds one Check for
 * each command, and everyTriggerReachesItsCommand brings the two together on a fresh Program. The
 * standard-key test reuses the same checks. The other tests cover the menus' structure, the
 * late-built notices, the toolbar's width, the English texts and the two information windows.
 */
#include "ProgramFixture.h"

#include "session/AppContext.h"
#include "frame/startup/HelpPage.h"
#include "frame/main/MenuCommands.h"
#include "frame/panels/OutputSelector.h"
#include "session/PlainWindow.h"
#include "frame/startup/ui/Info.h"
#include "frame/main/ui/Vantor.h"
#include "frame/main/ui/VantorMenus.h"
#include "app/ProgramMain.h"
#include "app/WindowSetup.h"
#include "record/DataFileWriter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QComboBox>
#include <QTest>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

using Command = MenuCommands::Command;

// The program's windows as main registers them, over a temporary folder, with web addresses
// set and a desktop that records what it is given.
struct Program : FlowFixture
{
    // The order matters: the base is built without the main window, then the settings file is
    // written and read, and only then is the main window loaded, so it finds the web addresses in
    // place.
    Program()
        : FlowFixture(options())
    {
        // The first of the possible settings files is the one used; its folder may not exist yet
        // in the temporary root.
        const QString ini = platform.paths.settingsFiles().first();
        QDir().mkpath(QFileInfo(ini).path());
        QFile file(ini);
        if (file.open(QIODevice::WriteOnly))
            file.write("[Installation]\nHilfeCenterAdresse=https://hilfe.example.org/\n"
                       "HomepageAdresse=https://www.example.org/\n");
        // Closing flushes the text to disk before the settings are read from the same file.
        file.close();
        // The base class set the platform up before this file was written, so the settings are
        // read anew.
        platform.settings = InstallationSettings(platform.paths.settingsFiles());
        vantor = windows.load(WindowNames::Vantor);
    }
    // Static because it runs in the constructor's initialiser list, before the object exists.
    // loadMain is off so that the constructor can load the main window itself, after the settings.
    static Options options()
    {
        Options o = programWindows();
        o.fakeServices = true;
        o.loadMain = false;
        return o;
    }

    // A cast from the window interface across to its widget side; it gives null if the window is
    // not a QWidget.
    QWidget *vantorWidget() const { return dynamic_cast<QWidget *>(vantor); }
    // Returns a copy, so a check can look at the list more than once without further calls getting
    // in. The static_cast is unchecked and relies on the desktop being the recording one.
    QList<RecordingDesktop::Call> desktopCalls() const
    {
        return static_cast<RecordingDesktop &>(*platform.desktop).calls;
    }

    // Null until the last step of the constructor.
    ManagedWindow *vantor = nullptr;
};

using Check = std::function<bool(Program &)>;

// The helpers from here on return a lambda that captures by value. The checks are kept in a static
// table and run long after the arguments' references have ended.
Check shows(const QString &window)
{
    return [window](Program &p) { return p.shown(window); };
}

// The window is tested first, so the control is only asked for if its window is on screen.
Check option(const QString &window, const QString &name)
{
    return [window, name](Program &p) {
        return p.shown(window) && p.control(window, name, ControlProperty::Value).toBool();
    };
}

// Wants exactly one request, so a command that opened a second file dialog would fail as well.
Check dialog(const QString &caption, const QString &filter)
{
    return [caption, filter](Program &p) {
        return p.dialogs.requests.size() == 1 && p.dialogs.requests.first().caption == caption
            && p.dialogs.requests.first().filter == filter;
    };
}

// The number tells the documents apart in the table below: 1 for the CV, 2 for the letter, 3 for
// the third page, 4 for the cover sheet. The main window's Textausgabe control must be visible
// too.
Check output(int textArt, const QString &window = u"TextausgabeForm"_s)
{
    return [textArt, window](Program &p) {
        return p.shown(window) && p.state.app.handOver.AusgabeTextArt == textArt
            && p.vantor->controlProperty(u"Textausgabe"_s, ControlProperty::Visible).toBool();
    };
}

// The index picks the status control, so 2 asks for "AssistentStatus_2". The picture is
// AssistentPicture_0 for all four pages.
Check dataEntry(int index)
{
    return [index](Program &p) {
        return p.vantor->controlProperty(u"AssistentStatus_%1"_s.arg(index), ControlProperty::Value).toBool()
            && p.vantor->controlProperty(u"AssistentPicture_0"_s, ControlProperty::Visible).toBool();
    };
}

// Relies on everyTriggerReachesItsCommand, which connects a handler that sets the property before
// the press. Without a click the property is missing, and an invalid QVariant reads as false.
Check pressed(const QString &button)
{
    return [button](Program &p) {
        auto *widget = p.vantorWidget()->findChild<QPushButton *>(button);
        return widget && widget->property("pressedInTest").toBool();
    };
}

// Compares the whole address, trailing slash included, and the kind of call, so a document opened
// in its place does not pass.
Check webPage(const QString &address)
{
    return [address](Program &p) {
        const auto calls = p.desktopCalls();
        return calls.size() == 1 && calls.first().kind == RecordingDesktop::Call::WebAddress
            && calls.first().target == address;
    };
}

// Used for writing the files and for checking them, so both sides agree on the path: index 2 gives
// "Zuletzt2.kvf" in the data folder.
QString recentFile(Program &p, int index)
{
    return p.platform.paths.datenOrdner() + u"Zuletzt%1.kvf"_s.arg(index);
}

// The path alone could be set without any loading. The last name "Z2" in the record shows that the
// second file was really read.
Check recent(int index)
{
    return [index](Program &p) { return p.state.app.file.AktuelleDatenDatei == recentFile(p, index) && p.state.record.NName == u"Z%1"_s.arg(index); };
}

// What each command visibly does; every command of the tables must be here.
const QHash<Command, Check> &expectations()
{
    // The filter is a list of text and pattern pairs parted by "|"; the open commands append a
    // second pair for all files.
    static const QString kvf = u"Karvolindexamora (*.kvf)|*.kvf"_s;
    static const QHash<Command, Check> table = {
        {Command::NeueBewerbung, shows(u"NeuAlt"_s)},
        {Command::DatenOeffnen, dialog(u"Datei öffnen"_s, kvf + u"|alle (*.*)|*.*"_s)},
        {Command::DatenOeffnenToolbar, dialog(u"Datei öffnen"_s, kvf + u"|alle (*.*)|*.*"_s)},
        {Command::FruehererText, dialog(u"Früheren Bewerbungstext öffnen"_s, u"Textdateien (*.doc;*.rtf;*.wps;*.odt)|*.doc;*.rtf;*.wps;*.odt|alle (*.*)|*.*"_s)},
        {Command::Speichern, dialog(QString(), kvf)},
        {Command::SpeichernToolbar, dialog(QString(), kvf)},
        {Command::SpeichernUnter, dialog(u"Datei speichern"_s, kvf)},
        {Command::LetzteDatei1, recent(1)},
        {Command::LetzteDatei2, recent(2)},
        {Command::LetzteDatei3, recent(3)},
        {Command::LoeschenDaten, option(u"LoeschenVonDateienForm"_s, u"Option1"_s)},
        {Command::LoeschenTexte, option(u"LoeschenVonDateienForm"_s, u"Option2"_s)},
        {Command::DatenSichern, option(u"BackupForm"_s, u"DatenOption"_s)},
        {Command::DatenWiederherstellen, shows(u"RecoveryForm"_s)},
        {Command::ProgrammCdErstellen,
         [](Program &p) {
             // The backup window serves two commands, so the other option must be off as well.
             return option(u"BackupForm"_s, u"SoftwareOption"_s)(p)
                 && !p.control(u"BackupForm"_s, u"DatenOption"_s, ControlProperty::Value).toBool();
         }},
        // A generator window is never seen: it hands over to the output window.
        {Command::AktuellLebenslauf,
         [](Program &p) { return p.windows.isLoaded(u"DruckenLeben"_s) && p.shown(u"TextausgabeForm"_s); }},
        {Command::AktuellAnschreiben, [](Program &p) { return !p.asker.asked.isEmpty(); }}, // the letter's data checks
        {Command::AktuellDeckblatt,
         [](Program &p) { return p.windows.isLoaded(u"DruckenDeck"_s) && p.shown(u"TextausgabeForm"_s); }},
        // The close request runs once the menu's handler has returned: the first close of a run shows
        // the feedback panel instead of ending.
        {Command::Ende,
         [](Program &p) {
             // Delivers the close request that waits in the event queue. Without this call the
             // check would look before anything had happened.
             QCoreApplication::processEvents();
             return !p.vantorWidget()->isVisible()
                 || p.control(u"Vantor"_s, u"FeedbackPicture"_s, ControlProperty::Visible).toBool();
         }},
        {Command::EingabeLebenslauf, dataEntry(0)},
        {Command::EingabeAnschreiben, dataEntry(1)},
        {Command::EingabeDritteSeite, dataEntry(2)},
        {Command::EingabeDeckblatt, dataEntry(3)},
        {Command::AssistentMenue, [](Program &p) { return p.shown(u"Leben_Assi"_s) && p.state.wizards.AssistentModusFlag == -1; }},
        {Command::AssistentMaus,
         [](Program &p) {
             // The start flag sets this command apart from AssistentMenue, which opens the same
             // window in the same mode.
             return p.shown(u"Leben_Assi"_s) && p.state.wizards.AssistentModusFlag == -1 && p.state.wizards.AssistentStartFlag == 1;
         }},
        {Command::Dateneingabe, shows(u"Profi"_s)},
        {Command::AusgabeLebenslauf, output(1)},
        {Command::MausAusgabeLebenslauf, output(1)},
        {Command::AusgabeAnschreiben, [](Program &p) { return p.state.app.handOver.AusgabeTextArt == 2; }},
        {Command::MausAusgabeAnschreiben, [](Program &p) { return p.state.app.handOver.AusgabeTextArt == 2; }},
        {Command::AusgabeDritteSeite, output(3)},
        {Command::MausAusgabeDritteSeite, output(3)},
        {Command::AusgabeDeckblatt, output(4)},
        {Command::MausAusgabeDeckblatt, output(4)},
        {Command::AusgabeKuvert, shows(u"DruckenAdresseForm"_s)},
        {Command::MausAusgabeKuvert,
         [](Program &p) {
             // No entry stays highlighted.
             const QVariant back = p.vantor->controlProperty(u"AusgabeAdresseButton"_s, ControlProperty::BackColor);
             // The entry's colour is compared with the selector's colour for entries that are not
             // chosen.
             return p.shown(u"DruckenAdresseForm"_s) && back.value<QColor>() == OutputSelector::otherColour();
         }},
        {Command::Dokumentwahl, shows(u"DruckenForm"_s)},
        {Command::Verwaltung, shows(u"Verwaltung"_s)},
        {Command::Nachfragebrief, shows(u"Verwaltung"_s)},
        {Command::KostenFinanzamt,
         [](Program &p) { return p.shown(u"Verwaltung"_s) && p.state.menus.VerwaltungKostenAufrufFlag == -1; }},
        {Command::KostenArbeitsagentur,
         [](Program &p) { return p.shown(u"Verwaltung"_s) && p.state.menus.VerwaltungKostenAufrufFlag == -1; }},
        {Command::OnlineBewerbung, shows(u"OnlineBewerbung"_s)},
        {Command::OnlineBewerbungToolbar, shows(u"OnlineBewerbung"_s)},
        {Command::InfoOnlineBewerbung, shows(u"InfoOnlineBewerbung"_s)},
        {Command::Jobsuche, shows(u"Jobboerse"_s)},
        {Command::JobsucheRechts, [](Program &p) { return p.state.benutzerCfg.JobboerseAusgeblendetFlag == 0; }},
        {Command::JobsucheRechtsAusblenden,
         [](Program &p) { return p.state.benutzerCfg.JobboerseAusgeblendetFlag == -1; }},
        {Command::TippsUnterlagen, option(u"TIPS"_s, u"UnterlagenOption"_s)},
        {Command::TippsVorstellung, option(u"TIPS"_s, u"VorstellungOption"_s)},
        {Command::TippsZeugnis, option(u"TIPS"_s, u"Zeugnisoption"_s)},
        {Command::Empfehlung, shows(u"Empfehlung"_s)},
        {Command::Notizen, shows(u"NotizenForm"_s)},
        {Command::Bewerbungsmappen, shows(u"Bewerbungsmappen"_s)},
        {Command::Fahrtroute, shows(u"MapsForm"_s)},
        {Command::Gehaltsrechner, pressed(u"GehaltsrechnerCommand"_s)},
        {Command::Uebersetzung, pressed(u"UebersetzungCommand"_s)},
        {Command::PdfKonvertierung, shows(u"PDF_Form"_s)},
        {Command::PdfTexteHinweis,
         [](Program &p) { return p.asker.asked.size() == 1 && p.asker.asked.first().text.startsWith(u"Hinweis: \r\n"_s); }},
        {Command::Benutzerverwaltung,
         [](Program &p) {
             // The user window must open without Picture1, and the flag must say that the menu
             // called it.
             return p.shown(u"BenutzerForm"_s) && !p.control(u"BenutzerForm"_s, u"Picture1"_s, ControlProperty::Visible).toBool()
                 && p.state.menus.BenutzerverwaltungAusMenueFlag == -1;
         }},
        {Command::UpdateCheck, shows(u"VersionUpdateForm"_s)},
        {Command::Einstellungen, shows(u"Einstellungen"_s)},
        {Command::Hilfe,
         [](Program &p) {
             // Help is a local document and not a web address. `allowed` must be set too, and only
             // the end of the path is compared because the folder differs from run to run.
             const auto calls = p.desktopCalls();
             return calls.size() == 1 && calls.first().kind == RecordingDesktop::Call::Document && calls.first().allowed
                 && calls.first().target.endsWith(HelpPage::fileName());
         }},
        {Command::HilfeCenter, webPage(u"https://hilfe.example.org/"_s)},
        {Command::Homepage, webPage(u"https://www.example.org/"_s)},
        {Command::Kontakt, shows(u"Feedback"_s)},
        {Command::Info, shows(u"Info"_s)},
        {Command::Funktionsweise, shows(u"FunktionForm"_s)},
    };
    return table;
}

// One control and the command it must reach; several controls may share a command.
struct Trigger
{
    // Serves as the row's name in the test report as well as the control to press.
    QString name;
    Command command;
};

// Every entry, button and drop-down item that has a command, by objectName.
QList<Trigger> triggers()
{
    QList<Trigger> list;
    // Both menus use the same row type, so one loop over two pointers covers them without copying
    // the lists.
    for (const QList<MenuCommands::MenuRow> *rows : {&MenuCommands::menuBar(), &MenuCommands::contextMenu()}) {
        for (const MenuCommands::MenuRow &row : *rows) {
            // Rows of another kind and entries without a command have nothing to press and are
            // left out.
            if (row.kind == MenuCommands::MenuRow::Kind::Entry && row.command != Command::None)
                list.append({row.name, row.command});
        }
    }
    for (const MenuCommands::ToolRow &row : MenuCommands::toolBar()) {
        if (row.kind != MenuCommands::ToolRow::Kind::Button || row.key.isEmpty())
            continue;
        // A button without a command, such as "btnPDF", is skipped here, but its drop-down items
        // are still added below.
        if (MenuCommands::commandOfKey(row.key) != Command::None)
            list.append({row.key, MenuCommands::commandOfKey(row.key)});
        // Items are added without a test for None. One without a command would stop at "command
        // without expectation" in the test, so it cannot go unnoticed.
        for (const MenuCommands::ToolItem &item : row.items)
            list.append({item.key, MenuCommands::commandOfKey(item.key)});
    }
    return list;
}

} // namespace

// Each row and each test builds its own Program, so windows, prompts and recorded desktop calls
// start empty.
class TestVantorMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The command travels as an int, which QTest can store without a registered type, and is cast
    // back in the test.
    void everyTriggerReachesItsCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("command");
        for (const Trigger &t : triggers())
            QTest::newRow(qPrintable(t.name)) << t.name << int(t.command);
    }
    // Prepares whatever any command may need (recent files, click handlers, queued answers), then
    // presses one control and runs the check for its command.
    void everyTriggerReachesItsCommand()
    {
        QFETCH(QString, name);
        QFETCH(int, command);
        // A new command in the menu tables fails here until expectations() has an entry for it.
        QVERIFY2(expectations().contains(Command(command)), "command without expectation");
        Program p;
        // The check for Ende asks whether the window has become invisible, which tells something
        // only if it was visible before.
        p.vantorWidget()->show();
        // Writes three data files with the last names Z1 to Z3, so that recent() can tell which
        // one was loaded.
        for (int i = 1; i <= 3; ++i) {
            Bewerbungsdaten record;
            record.NName = u"Z%1"_s.arg(i);
            QVERIFY(DataFileWriter::write(recentFile(p, i), record, DataFileLayout::Data));
        }
        // The paths are set before the press, because the recent-file commands have to find them
        // there.
        p.state.vantorCfg.LetzteDatei1 = recentFile(p, 1);
        p.state.vantorCfg.LetzteDatei2 = recentFile(p, 2);
        p.state.vantorCfg.LetzteDatei3 = recentFile(p, 3);
        for (const char16_t *button : {u"GehaltsrechnerCommand", u"UebersetzungCommand"}) {
            auto *widget = p.vantorWidget()->findChild<QPushButton *>(QString::fromUtf16(button));
            QVERIFY(widget);
            // Runs beside the program's own handler and only leaves a trace on the widget for
            // pressed() to read. The widget is the context object, so the connection ends with it.
            connect(widget, &QPushButton::clicked, widget, [widget] { widget->setProperty("pressedInTest", true); });
        }

        // The letter's data checks ask about the missing CV.
        if (QList<Command>{Command::AktuellAnschreiben, Command::AusgabeAnschreiben, Command::MausAusgabeAnschreiben}
                .contains(Command(command)))
            p.asker.answers.enqueue(Prompt::Answer::No);
        // The letter wizard asks about the missing CV as it opens.
        if (Command(command) == Command::EingabeAnschreiben)
            p.asker.answers.enqueue(Prompt::Answer::No);

        // Checked before the press, so a missing control is reported by its name and not as a
        // wrong effect.
        QVERIFY2(p.vantor->hasControl(name), qPrintable(name));
        // Buttons that start disabled are enabled by the program's flows first.
        p.vantor->setControlProperty(name, ControlProperty::Enabled, true);
        p.vantor->pressControl(name);

        // Runs straight after the press without waiting, so an effect has to be there when
        // pressControl returns. The check for Ende delivers the events it needs itself.
        QVERIFY2(expectations().value(Command(command))(p), qPrintable(name));
        QCOMPARE(p.asker.unexpected, 0);
    }

    // The desktop's standard keys reach the commands every program has, as the menu shows them.
    void standardKeysReachTheirCommands_data()
    {
        // Without a desktop's theme Qt binds no key to "save as" and "quit": the common ones.
        QTest::addColumn<int>("key");
        // Used only if the platform binds no key to the standard action; an empty one means that
        // the platform must supply a binding.
        QTest::addColumn<QKeySequence>("common");
        QTest::addColumn<int>("command");
        QTest::newRow("new") << int(QKeySequence::New) << QKeySequence() << int(Command::NeueBewerbung);
        QTest::newRow("open") << int(QKeySequence::Open) << QKeySequence() << int(Command::DatenOeffnen);
        QTest::newRow("save") << int(QKeySequence::Save) << QKeySequence() << int(Command::Speichern);
        QTest::newRow("save as") << int(QKeySequence::SaveAs) << QKeySequence(u"Ctrl+Shift+S"_s)
                                 << int(Command::SpeichernUnter);
        QTest::newRow("help") << int(QKeySequence::HelpContents) << QKeySequence() << int(Command::Hilfe);
        QTest::newRow("quit") << int(QKeySequence::Quit) << QKeySequence(u"Ctrl+Q"_s) << int(Command::Ende);
    }
    void standardKeysReachTheirCommands()
    {
        QFETCH(int, key);
        QFETCH(QKeySequence, common);
        QFETCH(int, command);
        // Takes the platform's first binding or else the common one: with no binding for Quit,
        // value(0, common) gives Ctrl+Q.
        const QKeySequence sequence = QKeySequence::keyBindings(QKeySequence::StandardKey(key)).value(0, common);
        QVERIFY(!sequence.isEmpty());
        Program p;
        QWidget *vantor = p.vantorWidget();
        // The key's entry is there before any menu was opened and before the window was painted,
        // when the menus without a key are not filled yet.
        bool shown = false;
        // Only actions whose parent is a QMenu count, so the same shortcut on a toolbar button
        // would not be enough.
        for (const QAction *action : vantor->findChildren<QAction *>())
            shown = shown || (action->shortcuts().contains(sequence) && qobject_cast<QMenu *>(action->parent()));
        QVERIFY2(shown, "no menu entry shows the key");
        vantor->show();
        vantor->activateWindow();
        // Qt delivers window shortcuts only to the active window, so the key must not be sent
        // before the activation has arrived.
        QVERIFY(QTest::qWaitForWindowActive(vantor, test::HangLimitMs));
        QTest::keySequence(vantor, sequence);
        // The same check as for a press in the menu, so key and entry are held to one effect.
        QVERIFY(expectations().value(Command(command))(p));
    }

    // The whole of the menus, toolbar and context menu by name, and what may not act.
    void structure()
    {
        Program p;
        QWidget *vantor = p.vantorWidget();
        for (const ControlDescription &control : MenuCommands::controls())
            QVERIFY2(p.vantor->hasControl(control.name), qPrintable(control.name));
        auto *toolBar = vantor->findChild<QToolBar *>(u"Toolbar"_s);
        QVERIFY(toolBar);
        // The 29 keyed entries; the application-kind lists sit beside "Berufstyp:".
        const QList<QAction *> actions = toolBar->actions();
        // Every toolbar action counts except those that hold a combo box.
        QCOMPARE(std::count_if(actions.begin(), actions.end(),
                               [toolBar](QAction *a) { return !qobject_cast<QComboBox *>(toolBar->widgetForAction(a)); }),
                 29);
        // Exactly one button may carry this name, since controls are looked up by it.
        QCOMPARE(toolBar->findChildren<QToolButton *>(u"btnFunktion"_s).size(), 1);
        QVERIFY(p.vantor->controlProperty(u"btnFunktion"_s, ControlProperty::Visible).toBool());
        // These controls exist and can be asked for by name, but must stay out of sight.
        for (const QString &hidden : {u"btnBerufstyp"_s, u"btnSeparator10"_s, u"SpeicherDatei1"_s, u"trenn10"_s,
                                      u"MenueKostenerstattung"_s, u"MenueSprachen"_s, u"MenueWahlTextprogramm"_s,
                                      u"MenueSucheTextprogramm"_s, u"WahlTextprogrammMausMenue"_s})
            QVERIFY2(!p.vantor->controlProperty(hidden, ControlProperty::Visible).toBool(), qPrintable(hidden));
        // Disabled at the start, which is why everyTriggerReachesItsCommand enables a control
        // before pressing it.
        QVERIFY(!p.vantor->controlProperty(u"btnOutput"_s, ControlProperty::Enabled).toBool());
        auto *open = vantor->findChild<QToolButton *>(u"btnOpen"_s);
        QCOMPARE(open->toolTip(), u"Frühere Daten oder Texte öffnen"_s);
        QCOMPARE(open->menu()->actions().size(), 2);
        // The spaces are part of the German text, and the "&" marks the letter for the keyboard.
        // The English text has no such spaces.
        QCOMPARE(vantor->findChild<QAction *>(u"MenueDatei"_s)->text(), u" &Datei  "_s);
        QCOMPARE(vantor->findChild<QAction *>(u"MenueUpdateCheck"_s)->text(), u"&Update-Check"_s);

        // The work area's online button opens the online application.
        MenuCommands::OnlineButtonClick(p.ctx);
        QVERIFY(p.shown(u"OnlineBewerbung"_s));
        p.windows.unload(u"OnlineBewerbung"_s);

        // "btnPDF" has no command of its own: a click opens its list, whose items act.
        const QStringList before = p.windows.loadedNames();
        vantor->show();
        p.vantor->pressControl(u"btnPDF"_s);
        QCOMPARE(p.windows.loadedNames(), before);
        QCOMPARE(p.asker.asked.size(), 0);
        QMenu *list = vantor->findChild<QToolButton *>(u"btnPDF"_s)->menu();
        // The list is open when pressControl returns, so the press does not wait for a choice. It
        // is hidden again so that no popup stays open.
        QVERIFY(list->isVisible());
        list->hide();
    }

    // The hidden notices (exit feedback, failed update check, follow-up reminder) are built after
    // the first paint; the window answers for their controls by name before. Its list of those
    // names is the notices' controls as built, no more and no fewer.
    void noticeControlsAreNamedBeforeTheyAreBuilt()
    {
        Program p;
        const QWidget *vantor = p.vantorWidget();
        // Collects the names of all objects below the main window. Unnamed ones cannot be asked
        // for, and names starting with "qt_" are Qt's own.
        const auto named = [vantor] {
            QSet<QString> names;
            for (const QObject *child : vantor->findChildren<QObject *>()) {
                if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"))
                    names.insert(child->objectName());
            }
            return names;
        };
        // Must be taken before the first controlProperty call below, because that call builds the
        // notices.
        const QSet<QString> before = named();
        QVERIFY(!before.contains(u"FeedbackPicture"_s));
        // hasControl has to answer from the list alone at this point.
        for (const QString &name : Vantor::noticeControlNames())
            QVERIFY2(p.vantor->hasControl(name), qPrintable(name));
        // Asked for by name, the notices are built: hidden, as the start leaves them.
        QVERIFY(!p.vantor->controlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible).toBool());
        // Asking for a single notice is expected to build them all; what is new since the snapshot
        // are their controls.
        QStringList built = (named() - before).values();
        // A QSet has no fixed order, so both lists are sorted. The comparison then fails for a
        // name too many as well as for one too few.
        built.sort();
        QStringList listed = Vantor::noticeControlNames();
        listed.sort();
        QCOMPARE(built, listed);
    }

    // The toolbar fits a 1600-pixel screen at 150 % (1066 device-independent pixels) with
    // the application-kind list and help in view, not behind the overflow button.
    void toolBarFitsASmallScreen()
    {
        // Comes before the window is built, so that the widths measured below belong to the
        // program's own look.
        applyProgramLook(*qApp);
        Program p;
        QWidget *vantor = p.vantorWidget();
        // 1600 divided by 1.5 is 1066.67, rounded down to whole pixels.
        vantor->resize(1066, 700);
        vantor->show();
        auto *toolBar = vantor->findChild<QToolBar *>(u"Toolbar"_s);
        QVERIFY(toolBar);
        QTRY_VERIFY(toolBar->isVisible());
        // Adds up what the visible entries ask for: the larger of size hint and minimum width,
        // plus one spacing each. A button of 40 pixels with a spacing of 2 counts as 42.
        int needed = 0;
        for (QAction *action : toolBar->actions()) {
            if (QWidget *w = toolBar->widgetForAction(action); w && action->isVisible())
                needed += qMax(w->sizeHint().width(), w->minimumWidth()) + toolBar->layout()->spacing();
        }
        QVERIFY2(needed <= 1066, qPrintable(u"needs %1 px"_s.arg(needed)));
        // The sum alone does not show where an entry ended up. Widgets that do not fit are hidden
        // behind the overflow button, so visibility is checked as well.
        for (const QString &name : {u"BerufsartBox"_s, u"btnHelp"_s}) {
            auto *w = toolBar->findChild<QWidget *>(name);
            QVERIFY2(w && w->isVisible(), qPrintable(name));
        }
    }

    void englishInterface()
    {
        Program p;
        p.state.language.setEingabeSprache(u"EN"_s);
        // The language is set in the state first, as applyLanguage takes it from there. The cast
        // is dereferenced at once, so the main window has to be a QMainWindow.
        VantorMenus::applyLanguage(*dynamic_cast<QMainWindow *>(p.vantorWidget()), p.state.language);
        QWidget *vantor = p.vantorWidget();
        QCOMPARE(vantor->findChild<QAction *>(u"MenueDatei"_s)->text(), u"&File"_s);
        // A menu first opened shows its entries in the interface language.
        auto *online = vantor->findChild<QMenu *>(u"MenueOnlineListe"_s);
        QVERIFY(online);
        // popup() returns at once, unlike exec(), so the test can look at the entries while the
        // menu is open.
        online->popup(vantor->mapToGlobal(QPoint(0, 0)));
        auto *entry = vantor->findChild<QAction *>(u"MenueOnlineBewerbung"_s);
        QVERIFY(entry);
        // The "&" is removed because only the wording is compared, whichever letter is the
        // shortcut.
        QCOMPARE(QString(entry->text()).remove(u'&'), u"Application by mail"_s);
        QVERIFY(online->actions().contains(entry));
        online->close();
        QCOMPARE(p.vantor->controlProperty(u"btnNotizen"_s, ControlProperty::Text).toString(), u"Notices"_s);
        // Entries that the English interface leaves out. The controls still exist and are only
        // hidden.
        for (const QString &hidden : {u"MenueTipps"_s, u"MenueEmpfehlung"_s, u"MenueKontakt"_s, u"btnTipps"_s,
                                      u"btnJobsuche"_s, u"btnSeparator10"_s})
            QVERIFY2(!p.vantor->controlProperty(hidden, ControlProperty::Visible).toBool(), qPrintable(hidden));
        // The main window's own buttons must follow the language too, not just menus and toolbar.
        QCOMPARE(p.vantor->controlProperty(u"AusgabeDeckblattButton"_s, ControlProperty::Text).toString(),
                 u"Designsheet"_s);
    }

    void infoVersionLabels_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("number");
        // The version is parted at the slash: "2012/4.3" gives the year "2012" and the number
        // "4.3". The second row has one more digit, so a cut of fixed length would lose it.
        QTest::newRow("eight characters") << u"2012/4.3"_s << u"2012"_s << u"4.3"_s;
        QTest::newRow("nine characters") << u"2013/4.31"_s << u"2013"_s << u"4.31"_s;
    }
    void infoVersionLabels()
    {
        QFETCH(QString, version);
        QFETCH(QString, year);
        QFETCH(QString, number);
        Program p;
        // Set before the window is loaded, because the labels are read without the window being
        // shown.
        p.state.ProgrammVersion = version;
        ManagedWindow *info = p.windows.load(u"Info"_s);
        QCOMPARE(info->caption(), u"Info"_s);
        QCOMPARE(info->controlProperty(u"Label1"_s, ControlProperty::Text).toString(), year);
        QCOMPARE(info->controlProperty(u"Label5"_s, ControlProperty::Text).toString(), number);
    }

    // Showing the Info window has to close others: NeuAlt, which is on screen, and Schreiben_Assi,
    // which is loaded but was not shown.
    void infoClosesWindowsAndItself()
    {
        Program p;
        p.windows.load(u"NeuAlt"_s)->showWindow();
        p.windows.load(u"Schreiben_Assi"_s);
        p.windows.load(u"Info"_s)->showWindow();
        QVERIFY(!p.windows.isLoaded(u"NeuAlt"_s));
        QVERIFY(!p.windows.isLoaded(u"Schreiben_Assi"_s));
        p.windows.find(u"Info"_s)->pressControl(u"Command1"_s);
        // The window closes from its own button's handler, so the unloading may come later; the
        // check waits for it.
        QTRY_VERIFY(!p.windows.isLoaded(u"Info"_s));

        ManagedWindow *how = p.windows.load(u"FunktionForm"_s);
        QCOMPARE(how->caption(), u"So funktioniert der Karvolindexamora"_s);
        how->showWindow();
        how->pressControl(u"Command1"_s);
        QTRY_VERIFY(!p.windows.isLoaded(u"FunktionForm"_s));
    }
};

QTEST_MAIN(TestVantorMenus)
#include "tst_vantormenus.moc"
