/*
 * Replays a user's way to a window as short text steps against a started program. The function
 * reach starts the fixture, hands the steps one by one to take, stops at the first failure, then
 * looks the window up and waits until its geometry holds. The functions showing, wizardSteps and
 * everyState only build lists of steps and touch no window. What one step leaves behind lives in
 * the fixture (open data file, recent files, queued dialog answers), on disk and in the shown
 * widgets, so the order inside a list matters: "recent", for instance, reads the path that "file"
 * has set.
 */
#include "WindowSteps.h"

#include "ProgramFixture.h"
#include "WindowFit.h"

#include "frame/files/DateiOeffnen.h"
#include "frame/panels/StatusPanelTables.h"
#include "management/ApplicationTable.h"
#include "management/ApplicationTableFile.h"
#include "record/AtomicFile.h"
#include "record/LetzteDateien.h"
#include "session/WindowNames.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace kd::test::WindowSteps {

namespace {

// The shown control `name` of any shown window (of the last such window).
template<typename T>
T *shownControl(const QString &name)
{
    // The loop does not stop at a hit, so with the same name in two shown windows the later one in
    // Qt's list wins. Null means no hit, which the callers turn into a failure.
    T *control = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        // findChild searches the whole tree below the window and gives back one match by type and
        // object name. isVisible is false as well when a parent panel is hidden, so a control on a
        // closed panel does not count.
        if (auto *found = top->findChild<T *>(name); found && found->isVisible())
            control = found;
    }
    return control;
}

} // namespace

// The steps "file", "recent" and "table" all take the name from here, so a search for one text
// fits whatever they wrote.
QString typedName()
{
    return u"GmbH & Co"_s;
}

// The QVERIFY macros return from this function alone. A caller that takes several steps has to ask
// QTest whether the test has failed before it goes on, as reach does.
void take(ProgramFixture &p, const QString &step)
{
    // The step splits at its first colon and `arg` keeps the later ones:
    // "visible:Vantor:WerdegangCoolbar" gives "visible" and "Vantor:WerdegangCoolbar", which that
    // branch splits again. A step without a colon, such as "table", leaves `arg` empty.
    const QString what = step.section(u':', 0, 0);
    const QString arg = step.section(u':', 1);
    if (what == u"file") {
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        // "muster&" reads muster.kvf: the mark at the end is cut off the name and only switches
        // the replacement on.
        const bool ampersands = arg.endsWith(u'&');
        const QString source = ampersands ? arg.chopped(1) : arg;
        QFile in(test::dataPath(u"applications/"_s) + source + u".kvf"_s);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        // The new name contains "GmbH" itself, but replace goes on behind the text it has put in,
        // so each place grows once. The file is handled as bytes, hence the name in Latin-1.
        if (ampersands)
            bytes.replace("GmbH", typedName().toLatin1());
        // The program works on a copy, so the file in the test data stays as it is. Folder and
        // name are joined without a separator, so datenOrdner() has to end in one. The "&" in the
        // copy's name is what "recent" looks for later.
        const QString path = p.paths().datenOrdner() + (ampersands ? u"Hansa & Co"_s : source) + u".kvf"_s;
        QFile out(path);
        // Truncate lets the same file be opened twice in one run: the second "file:muster" writes
        // the copy anew over whatever the first one became.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        // Closing writes out what is still buffered, before the file is opened by its path.
        out.close();
        // Oeffnen is told only the kind of source, not a path, so the path has to stand in the
        // state before the call.
        p.state.app.file.AktuelleDatenDatei = path;
        QVERIFY(DateiOeffnen::Oeffnen(p.ctx, {DateiOeffnen::Source::RecentEntry}).loaded);
    } else if (what == u"click") {
        // click() works without mouse events and does nothing on a disabled button, so the step
        // proves that the button is shown, not that it reacted.
        QAbstractButton *button = shownControl<QAbstractButton>(arg);
        QVERIFY2(button, qPrintable(u"no shown control "_s + arg));
        button->click();
    } else if (what == u"recent") {
        // Needs a "file" step before it, which sets this path. After "file:muster&" the base name
        // is "Hansa & Co", so the company becomes "Hansa Spedition GmbH & Co"; after "file:muster"
        // it is the plain employer.
        const QFileInfo data(p.state.app.file.AktuelleDatenDatei);
        const QString company = data.baseName().contains(u'&') ? u"Hansa Spedition "_s + typedName()
                                                               : u"Mittelhessische Fahrzeugteile GmbH"_s;
        LetzteDateien list;
        // absolutePath() ends without a slash, and folder and file name are stored apart, so the
        // slash is added here.
        list.LetzteDatenDateiPfad = data.absolutePath() + u'/';
        list.LetzteDatenDateiName = data.fileName();
        // Each entry holds pointers into `list`, so the copies made by the loop still write to the
        // record itself. Only the first entry spells out std::tuple; the type of the other three
        // braces follows from it.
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
        // The list goes into the user's file and into the running state, so both hold the same
        // entries whichever of them a window reads.
        QVERIFY(list.write(p.paths().letzteDateien(p.state.AktuellerBenutzer)));
        p.state.letzteDateien = list;
    } else if (what == u"table") {
        // The table of applications with one application, as the letter wizard records it.
        ApplicationTable::Cells cells;
        // The column constants count from 1 and the cells from 0, hence the "- 1" in each line.
        cells[Spalte::SpalteBewerbungAls - 1] = u"Industriekaufmann"_s;
        cells[Spalte::SpalteArbeitgeber - 1] = u"Hansa Spedition "_s + typedName();
        cells[Spalte::SpalteAnrede - 1] = u"Frau"_s;
        cells[Spalte::SpalteAnsprechpartner - 1] = u"Schneider"_s;
        cells[Spalte::SpaltePLZ - 1] = u"35390"_s;
        cells[Spalte::SpalteOrt - 1] = u"Gießen"_s;
        cells[Spalte::SpalteBeworbenAm - 1] = u"01.02.2026"_s;
        cells[Spalte::SpalteTerminNachfrage - 1] = u"15.02.2026"_s;
        cells[Spalte::SpalteStatusBewerbung - 1] = u"offen"_s;
        // "table" can be the first step of a list, when no "file" step has made the data folder
        // yet.
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        QVERIFY(AtomicFile::write(p.paths().verwaltungDatDatei(p.state.AktuellerBenutzer),
                                  ApplicationTableFile::format({cells}, false)));
    } else if (what == u"visible") {
        // The window is looked up, not loaded. Apart from the main window, which is there after
        // the start, a "show" step has to come first, as in the VersionUpdateForm states.
        ManagedWindow *window = p.windows.find(arg.section(u':', 0, 0));
        QVERIFY2(window, qPrintable(step));
        window->setControlProperty(arg.section(u':', 1), ControlProperty::Visible, true);
    } else if (what == u"action") {
        // A menu's entries may be built when it first opens: the entry is reached by its name,
        // as the program's flows reach it, which builds its menu.
        for (const QString &name : p.windows.loadedNames()) {
            // The value read is dropped on purpose: the reading itself is what builds the menu,
            // and without it the search below could find no entry.
            if (ManagedWindow *window = p.windows.find(name); window && window->hasControl(arg))
                window->controlProperty(arg, ControlProperty::Visible);
        }
        // Unlike shownControl this search takes hidden windows too, since an entry can be
        // triggered while its menu is closed.
        QAction *action = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = top->findChild<QAction *>(arg))
                action = found;
        }
        QVERIFY2(action, qPrintable(u"no menu entry "_s + arg));
        action->trigger();
    } else if (what == u"type") {
        // Only the first colon of `arg` separates the box's name from the text, so the typed text
        // may hold colons itself.
        QWidget *box = shownControl<QWidget>(arg.section(u':', 0, 0));
        QVERIFY2(box, qPrintable(u"no shown box "_s + arg));
        box->setFocus();
        QTest::keyClicks(box, arg.section(u':', 1));
    } else if (what == u"tab") {
        // A click on a tab: the tab bars switch on their current index.
        QTabBar *tabs = shownControl<QTabBar>(arg.section(u':', 0, 0));
        QVERIFY2(tabs, qPrintable(u"no shown tab bar "_s + arg));
        // Tabs count from 0. An index that is no number also becomes 0 and chooses the first tab.
        tabs->setCurrentIndex(arg.section(u':', 1).toInt());
    } else if (what == u"answer") {
        // The answer waits in a queue until a dialog asks for it, so this step belongs before the
        // one that opens the dialog.
        p.dialogs.paths.enqueue(test::dataPath(arg));
    } else if (what == u"show") {
        ManagedWindow *window = p.windows.load(arg);
        QVERIFY2(window, qPrintable(arg));
        window->showWindow();
        // Not every managed window has to be a widget, and a widget may sit inside another window;
        // the cast and isWindow() leave both out. Waiting here lets the next step click into a
        // window that already has its place.
        if (auto *widget = dynamic_cast<QWidget *>(window); widget && widget->isWindow() && widget->isVisible())
            WindowFit::waitUntilPlaced(widget);
    } else {
        // A misspelt step fails here instead of passing as a step that did nothing.
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
    // What the click queued (loads, unloads, placement) happens before anything is measured.
    QCoreApplication::processEvents();
    // The second round takes up what handlers of the first may have left behind, such as a timer
    // of zero length started there.
    QCoreApplication::processEvents();
}

// The start comes first because the steps search the windows it creates. A null result goes with a
// recorded failure, so the caller just returns.
QWidget *reach(ProgramFixture &p, const QString &window, const Steps &steps)
{
    p.start();
    // On a desktop the user waits for the main window before the first click.
    if (auto *main = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Vantor)); main && WindowFit::onDesktop())
        (void)QTest::qWaitForWindowActive(main);
    for (const QString &step : steps) {
        take(p, step);
        // Without this check the remaining steps would run on a half-built state and bury the
        // first failure under later ones.
        if (QTest::currentTestFailed())
            return nullptr;
    }
    // Looked up after the last step, because steps close windows and show them again; a pointer
    // taken earlier might belong to a window that is gone.
    ManagedWindow *managed = p.windows.find(window);
    auto *widget = dynamic_cast<QWidget *>(managed);
    // The last question the program put to the user is added to the failure text, since it often
    // tells why the window did not come up.
    const QString asked = p.asker.asked.isEmpty() ? QString() : u"; asked: "_s + p.asker.asked.last().text;
    if (!widget || !widget->isWindow()) {
        // QFAIL ends in a return without a value, which does not fit this function, so qFail is
        // called directly. Passing both texts to one arg() keeps a "%1" inside the question from
        // being replaced.
        QTest::qFail(qPrintable(u"%1 is no window of its own%2"_s.arg(window, asked)), __FILE__, __LINE__);
        return nullptr;
    }
    if (!widget->isVisible()) {
        QTest::qFail(qPrintable(u"%1 closed itself or stayed hidden%2"_s.arg(window, asked)), __FILE__, __LINE__);
        return nullptr;
    }
    WindowFit::waitUntilSettled(widget);
    return widget;
}

Steps showing(const QString &window)
{
    // The spell check needs a text to work on, so an application is opened and its CV put out
    // first. Other names give a single step, such as "show:NeuAlt".
    if (window == WindowNames::RechtschreibpruefungForm)
        return {u"file:muster"_s, u"click:AusgabeLebenslaufButton"_s, u"click:RechtschreibungCommand"_s};
    return {u"show:"_s + window};
}

QList<WizardStep> wizardSteps()
{
    // The CV wizard stands here twice because the order of its steps depends on whether the
    // applicant is a pupil. `document` picks the entry that opens the wizard, `steps` the panel
    // whose entries are its pages.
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
    QList<WizardStep> rows;
    for (const auto &wizard : wizards) {
        const QString file = QString::fromLatin1(wizard.file);
        const QString open = u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, wizard.document);
        const bool pupil = file == u"schuelerin";
        for (int step : StatusPanelTables::stepOrder(wizard.steps, pupil)) {
            const QString entry = StatusPanelTables::entryName(wizard.steps, step);
            // Each row carries its whole way (file, wizard, page) and can run alone. The file name
            // in the tag keeps the two CV rows apart where they share a page.
            rows.append({u"%1 %2 %3"_s.arg(wizard.window, file, entry), wizard.window,
                         Steps{u"file:"_s + file, open, u"click:"_s + entry}});
        }
    }
    return rows;
}

QList<WizardStep> everyState()
{
    QList<WizardStep> states;
    // The output window's states have rows of their own.
    for (const QString &name : WindowNames::all()) {
        // Names from proceduresWithoutWindow() are left out because reach fails for anything that
        // is no window of its own.
        if (name != WindowNames::TextausgabeForm && !proceduresWithoutWindow().contains(name))
            states.append({name, name, showing(name)});
    }
    // The start already shows the main window, so no "show" step is needed here.
    states.append({u"Vantor with an application"_s, WindowNames::Vantor, Steps{u"file:muster"_s}});
    // The table is on disk before the window is shown, so the window finds the application when it
    // loads.
    states.append({u"Verwaltung with an application"_s, WindowNames::Verwaltung, Steps{u"table"_s, u"show:Verwaltung"_s}});
    // The table's cost lists, one panel after the other as the user opens them.
    states.append({u"Verwaltung Kostenerstattung Arbeitsagentur"_s, WindowNames::Verwaltung,
                   Steps{u"table"_s, u"show:Verwaltung"_s, u"click:ArbeitsamtDatenbankCommand"_s}});
    states.append({u"Verwaltung Kostenerstattung Finanzamt"_s, WindowNames::Verwaltung,
                   Steps{u"table"_s, u"show:Verwaltung"_s, u"click:FinanzamtCommand"_s}});
    states.append({u"Vantor update notice"_s, WindowNames::Vantor, Steps{u"visible:Vantor:UpdateFehlerHinweisPicture"_s}});
    states.append({u"Vantor follow-up reminder"_s, WindowNames::Vantor, Steps{u"visible:Vantor:NachfragebriefHinweis"_s}});
    // The main window beside the letter wizard's career step, with its career bar.
    states.append({u"Vantor beside the letter wizard's career step"_s, WindowNames::Vantor, Steps{u"file:muster"_s, u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentAnschreiben),
                 u"click:"_s + StatusPanelTables::entryName(PanelArray::Schreiben, 3), u"visible:Vantor:WerdegangCoolbar"_s}});
    // The update window's panels as a check shows them one after the other.
    const QString update = WindowNames::VersionUpdateForm;
    // The part shared by the three update states. "+" makes a new list, so `offer` stays as it is
    // and each state adds just its own panel.
    const Steps offer{u"show:VersionUpdateForm"_s, u"visible:VersionUpdateForm:Label7"_s, u"visible:VersionUpdateForm:Text1"_s,
                      u"visible:VersionUpdateForm:Command3"_s, u"visible:VersionUpdateForm:HilfeImage"_s,
                      u"visible:VersionUpdateForm:Label1"_s, u"visible:VersionUpdateForm:VersionsLogButton"_s};
    states.append({u"VersionUpdateForm full installation offered"_s, update, (offer + Steps{u"visible:VersionUpdateForm:Hinweis_KomplettDownload"_s})});
    states.append({u"VersionUpdateForm quick update offered"_s, update, (offer + Steps{u"visible:VersionUpdateForm:Hinweis_SchnellDownload"_s})});
    states.append({u"VersionUpdateForm download running"_s, update, (offer + Steps{u"visible:VersionUpdateForm:DownloadWartenPicture"_s})});
    // The main window after an application was opened again beside the CV wizard.
    states.append({u"Vantor reopened beside the CV wizard"_s, WindowNames::Vantor, Steps{u"file:muster"_s, u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentLebenslauf),
                 u"file:muster"_s, u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentLebenslauf)}});
    // The notes window opened again over the notes typed into it.
    states.append({u"NotizenForm with notes"_s, WindowNames::NotizenForm, Steps{u"file:muster"_s, u"show:NotizenForm"_s,
                 u"type:NotizenRTFBox:Frau Schneider anrufen, Unterlagen nachreichen, Gehalt klaeren"_s,
                 u"click:Abbrechen"_s, u"show:NotizenForm"_s}});
    // The backup window with each choice of what to save, and its end.
    for (const QString &what : {u"SoftwareOption"_s, u"DatenOption"_s, u"SoftwareUndDatenOption"_s})
        states.append({u"BackupForm "_s + what, WindowNames::BackupForm, Steps{u"show:BackupForm"_s, u"click:"_s + what}});
    // Without applications in the data folder the user shows where they are first.
    const Steps source{u"show:BackupForm"_s, u"click:DatenOption"_s, u"visible:BackupForm:QuellverzeichnisCommand"_s,
                       u"click:QuellverzeichnisCommand"_s};
    // The command is made visible before it is clicked, since "click" finds only shown controls.
    states.append({u"BackupForm source confirmed"_s, WindowNames::BackupForm, source});
    states.append({u"BackupForm done"_s, WindowNames::BackupForm, (source + Steps{u"visible:BackupForm:EndeLabel"_s})});
    // The letter's opening sentences, offered when there is no job offer.
    states.append({u"Schreiben_Assi opening sentences"_s, WindowNames::Schreiben_Assi, Steps{u"file:muster"_s, u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentAnschreiben),
                 u"click:"_s + StatusPanelTables::entryName(PanelArray::Schreiben, 1), u"click:StellenangebotOptionNein"_s}});
    // The envelope window over an application, with its long sender line.
    states.append({u"DruckenAdresseForm with an application"_s, WindowNames::DruckenAdresseForm, Steps{u"file:muster"_s, u"show:DruckenAdresseForm"_s}});
    // The users window while a new user is typed.
    states.append({u"BenutzerForm new user"_s, WindowNames::BenutzerForm, Steps{u"show:BenutzerForm"_s, u"click:Command2"_s}});
    // The welcome dialog with recent files, and its two panels.
    const Steps welcome{u"file:muster"_s, u"recent"_s, u"show:NeuAlt"_s};
    // "recent" stands between the other two because it needs the opened file, and the window
    // should find the list when it loads.
    states.append({u"NeuAlt with recent files"_s, WindowNames::NeuAlt, welcome});
    states.append({u"NeuAlt new application"_s, WindowNames::NeuAlt, (welcome + Steps{u"click:command1"_s})});
    states.append({u"NeuAlt existing application"_s, WindowNames::NeuAlt, (welcome + Steps{u"click:Command2"_s})});
    // Every page of the wizards, chosen in the main window's status panel.
    for (const WindowSteps::WizardStep &step : wizardSteps())
        states.append({step.tag, step.window, step.steps});
    // The output window with each document the output selector offers, its language menu
    // and each design.
    const Steps output{u"file:muster"_s};
    const QString shown = WindowNames::TextausgabeForm;
    const Steps cv = output + Steps{u"click:AusgabeLebenslaufButton"_s};
    const Steps coverSheet = output + Steps{u"click:AusgabeDeckblattButton"_s};
    states.append({u"TextausgabeForm CV"_s, shown, cv});
    // muster.kvf's jobs are not rated, so its letter is refused until they are.
    states.append({u"TextausgabeForm letter"_s, shown, Steps{u"file:absolvent"_s, u"click:AusgabeAnschreibenButton"_s}});
    states.append({u"TextausgabeForm third page"_s, shown, (output + Steps{u"click:AusgabeDritteSeiteButton"_s})});
    states.append({u"TextausgabeForm cover sheet"_s, shown, coverSheet});
    const Steps languages = cv + Steps{u"click:SpracheEinUndAusblendenCommand_0"_s};
    states.append({u"TextausgabeForm language menu"_s, shown, languages});
    // The controls belong to the opened language menu, so the list grows step by step: file, CV,
    // menu, then the own click, four steps in all.
    states.append({u"TextausgabeForm language notes"_s, shown, (languages + Steps{u"click:Image3"_s})});
    states.append({u"TextausgabeForm translation options"_s, shown, (languages + Steps{u"click:Command5"_s})});
    // Each design starts again from the CV's own steps, so no choice carries over from the design
    // before it.
    for (const QString &design : {u"OptionMitLinien"_s, u"OptionOhneLinien"_s})
        states.append({u"TextausgabeForm CV "_s + design, shown, (cv + Steps{u"click:"_s + design})});
    for (const QString &design : {u"DeckblattDesign2Option"_s, u"DeckblattDesign3Option"_s})
        states.append({u"TextausgabeForm cover sheet "_s + design, shown, (coverSheet + Steps{u"click:"_s + design})});
    // Comes from the menu with no application open, while the wizard rows open a file first.
    states.append({u"Leben_Assi welcome page"_s, WindowNames::Leben_Assi, Steps{u"action:MenueAssistent"_s}});
    // The cover sheet is not in the wizards' table; a click on its entry among the documents is
    // the whole way to its window.
    states.append({u"DECK from the status panel"_s, WindowNames::DECK, Steps{u"file:muster"_s,
                 u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentDeckblatt)}});
    return states;
}

} // namespace kd::test::WindowSteps
