/*
 * Lays out the welcome window and runs it: starting a new application, reopening earlier data or
 * texts, switching the user and checking for updates. neuAltDesign() describes the controls and
 * creates the WelcomeDialog behind the window; load() then fills it from the program state and
 * activate() prepares the folders and the main window's menus. Clicks arrive by control name in
 * pressed(), pointer moves in hovered(), and both look up the recent files in m_rows, which load()
 * fills through fillRecentArea(). load() also records the window height and the update flag that
 * later clicks compare with or return to. Some branches unload this very window, so they work on
 * through references taken beforehand.
 */
#include "frame/startup/WelcomeDialog.h"
#include "frame/users/UserChange.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "frame/windows/FrameWindowDesigns.h"
#include "session/MainWindow.h"
#include "frame/startup/SampleApplication.h"
#include "session/UnloadLists.h"
#include "frame/startup/AutoRun.h"
#include "frame/files/DateiOeffnen.h"
#include "frame/files/FileCommands.h"
#include "platform/InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kd {

namespace {

// Must stay the same text as the "Check1" entries in the control list and the two tables below,
// because controls are found by name.
const QString kCheck1 = QStringLiteral("Check1");

// The recent-files area's rows: kind label, date label and type label of each button.
QString rowLabel(const char *kind, int row)
{
    // For example, rowLabel("DatumLabel", 3) gives "DatumLabel_3". The design creates the labels
    // under these names, and fillRecentArea() and languageTexts() find them again the same way, so
    // a change of pattern here reaches them together.
    return QStringLiteral("%1_%2").arg(QLatin1StringView(kind)).arg(row);
}

// One control's text in both languages. kCaptions and kTooltips share this shape; the pointers
// refer to literals, so nothing has to be freed.
struct Caption
{
    const char16_t *control;
    const char16_t *german;
    const char16_t *english;
};

// languageTexts() writes one column of this table into the window. The controls listed here have
// no text in neuAltDesign() and stay blank until then; those that do carry a text there, such as
// Command8 or GrunddatenCheck, are not listed and keep it in both languages.
const Caption kCaptions[] = {
    {u"command1", u"Neue Bewerbung", u"New application"},
    {u"Command2", u"Vorhandene Bewerbung", u"Existing application"},
    {u"Command4", u"Update-Check", u"Update-Check"},
    {u"Check1", u"automat. Update-Check", u"Automatic update check"},
    {u"Label1", u"      Benutzerverwaltung", u"      User administration"},
    {u"command7", u"Neue Bewerbung starten", u"Start new application"},
    {u"Command9", u"Zurück", u"Back"},
    {u"Command6", u"Zurück", u"Back"},
    {u"ArbeitsstelleOption", u"Bewerbung um eine Arbeitsstelle", u"Application for a position"},
    {u"SchuelerOption", u"Bewerbung speziell für Schüler", u"Application especially for pupils"},
    {u"Berufstyp5Option", u"für Ausbildungsstellen", u"for apprenticeships"},
    {u"Berufstyp6Option", u"für Praktika", u"for internships"},
    {u"BlindbewerbungCheck", u"Blind-/Initiativbewerbung", u"Speculative application"},
    {u"VorhandeneBewerbungButton", u"Vorhandene Bewerbungsdaten öffnen", u"Open existing application data"},
    {u"OeffnenMitTextProgrammButton", u"Fertige Bewerbungstexte öffnen", u"Open existing application texts"},
    {u"Label11", u"Lebenslauf / Anschreiben / Dritte Seite / Deckblatt", u"CV / Cover Letter / Cover Page"},
    {u"Label10", u"Textvorschau: Zum Öffnen bitte auf den Link unten klicken", u"Text preview: To open please click link"},
    {u"Label9", u"Schließen", u"Close"},
    {u"NeuBewerbungGrunddatenSchliessenLabel", u"Schließen", u"Close"},
    // The recent-files area.
    {u"LetzteDatenUeberschrift", u"Die zuletzt eingegebenen Daten laden:", u"Load recently changed data:"},
    {u"LetzteTexteUeberschrift", u"Die zuletzt erstellten Bewerbungstexte öffnen:", u"Open recently created application texts:"},
    {u"TypUeberschrift", u"Typ", u"Type"},
    {u"DateinameUeberschrift", u"Dateiname", u"File name"},
    {u"DatumUeberschrift", u"Datum", u"Date"},
    {u"ZweitesLabel_0", u"Bewerbung", u"Application"},
    {u"ZweitesLabel_1", u"Text (RTF)", u"Text (RTF)"},
    {u"ArtLabel_0", u" Eingegebene Daten:", u" Data entered:"},
    {u"ArtLabel_1", u" Lebenslauf:", u" Curriculum Vitae:"},
    {u"ArtLabel_2", u" Schreiben:", u" Cover Letter:"},
    {u"ArtLabel_3", u" Dritte Seite:", u" Third page:"},
    {u"ArtLabel_4", u" Deckblatt:", u" Cover Page:"},
    {u"TypLabel_0", u"Karvolindexamora (*.kvf)", u"Karvolin-Dexamora (*.kvf)"},
    {u"TypLabel_1", u" Textdatei (*.rtf)", u" Textfile (*.rtf)"},
    {u"TypLabel_2", u" Textdatei (*.rtf)", u" Textfile (*.rtf)"},
    {u"TypLabel_3", u" Textdatei (*.rtf)", u" Textfile (*.rtf)"},
    {u"TypLabel_4", u" Textdatei (*.rtf)", u" Textfile (*.rtf)"},
};

// Read by tooltips(), which picks the column. A control without an entry simply gets no tooltip
// from here.
const Caption kTooltips[] = {
    {u"GrunddatenCheck",
     u"Es werden nur die gleichbleibenen Grunddaten geladen. Sie brauchen dann nur noch die jeweiligen Arbeitgeberdaten "
     u"eintragen und die neue Bewerbung ist fertig.",
     u"Only the unvariable basic-data are loaded. You need only add the employer-data and the new application is ready."},
    {u"GrunddatenCheck1",
     u"Es werden nur die gleichbleibenen Grunddaten geladen. Sie brauchen dann nur noch die jeweiligen Arbeitgeberdaten "
     u"eintragen und die neue Bewerbung ist fertig.",
     u"Only the unvariable basic-data are loaded. You need only add the employer-data and the new application is ready."},
    {u"Image3", u"Hilfe zu den Bewerbungsgrundaten", u""},
    {u"command1", u"Für Ihre erste Bewerbung oder weitere Bewerbungen, die auf früheren Grunddaten basieren",
     u"For your first application or further application with entered basic data"},
    {u"Command2", u"Hier können Sie Ihre früheren Bewerbungen öffnen", u"Here you can open previous applications"},
    {u"command7", u"Neue Bewerbung leer", u"New emty application"},
    {u"VorhandeneBewerbungButton",
     u"Ihre früher eingegebenen Bewerbungsdaten öffnen. Daraus werden dann neue Bewerbungstexte formuliert.",
     u"Open your prevoius entered application data. The outcome of these are new created texts."},
    {u"OeffnenMitTextProgrammButton", u"Früher erstellte Bewerbungstexte direkt öffnen",
     u"Here previous created texts are opened directly"},
    {u"Command4", u"Gibt es eine neuere Version des KARVOLINDEXAMORAS?", u"Check if a newer version ist available"},
    {u"Check1",
     u"Der automatische Updatecheck prüft bei jedem Programmstart ob es eine neuere Version gibt. Die Firewall muss "
     u"hierfür den Internetzugang gestatten. ",
     u"With each start of KARVOLIN-DEXAMORA a update check will run. Please notice that internet is on and firewall "
     u"allowes this action."},
    {u"Label1", u"Hier können Sie neue Benutzer anlegen oder den Benutzer wechseln",
     u"Here you can add new users or change the current user"},
};

} // namespace

// Describes the window as data; a WelcomeDialog comes into being only when the stored factory is
// called for a window. Positions that load(), fillRecentArea() and languageTexts() set again at
// run time are starting values here, so a change to one of them has to be made in both places.
FrameWindowDesign neuAltDesign()
{
    FrameWindowDesign d;
    d.name = WelcomeDialog::name();
    d.caption = QStringLiteral("Willkommen beim KARVOLINDEXAMORA");
    // Wider than first drawn, so the recent-files rows read at the program's font.
    d.width = 11040;
    // The left and top values place the window itself; the positions in the control list count
    // from the control's parent, or from the window when the parent is empty.
    d.placeLeft = -500;
    d.placeTop = 800;
    // A starting height. fillRecentArea() replaces it during load() with a value from
    // dialogHeight(), depending on which recent files are known.
    d.height = 5970;
    using K = ControlKind;
    // The three container names are used both for the containers and as the parent of their
    // children, so that the two cannot drift apart.
    const QString neuePanel = QStringLiteral("NeueBewerbungPicture");
    const QString vorhPanel = QStringLiteral("VorhandeneBewerbungPicture");
    const QString recent = QStringLiteral("LetzteBewerbungenPicture");
    // Each entry gives name, kind, parent, left, top, width and height, then optionally whether it
    // is visible at first and its text. A container stands before the controls it holds. The
    // panels that start with false are opened later by pressed(), hovered() or load().
    d.controls = {
        {QStringLiteral("Image1"), K::Picture, {}, 0, 0, 2640, 5970},
        {QStringLiteral("command1"), K::Button, {}, 240, 480, 2280, 480},
        {QStringLiteral("Command2"), K::Button, {}, 240, 1080, 2280, 480},
        // Made before the controls below it, so that Tab reaches it after the buttons above.
        {QStringLiteral("Label1"), K::Label, {}, 240, 1680, 2280, 300},
        {QStringLiteral("Command4"), K::Button, {}, 240, 2760, 2280, 360, false},
        {QStringLiteral("Check1"), K::Check, {}, 240, 3180, 2280, 300},
        {QStringLiteral("BenutzerLabel"), K::Label, {}, 240, 3540, 2280, 240},
        {recent, K::Picture, {}, 2640, 0, 8400, 1700},
        {QStringLiteral("LetzteDatenUeberschrift"), K::Label, recent, 0, 0, 7800, 240},
        {QStringLiteral("LetzteTexteUeberschrift"), K::Label, recent, 0, 480, 7800, 240},
        {QStringLiteral("TypUeberschrift"), K::Label, recent, 0, 1680, 1200, 240, false},
        {QStringLiteral("DateinameUeberschrift"), K::Label, recent, 1200, 1680, 1800, 240, false},
        {QStringLiteral("DatumUeberschrift"), K::Label, recent, 3000, 1680, 1000, 240, false},
        {QStringLiteral("ZweitesLabel_0"), K::Label, recent, 0, 1920, 1200, 240, false},
        {QStringLiteral("ZweitesLabel_1"), K::Label, recent, 1200, 1920, 1200, 240, false},
        {QStringLiteral("TocPicture"), K::Picture, {}, 2800, 0, 7800, 5900, false},
        {QStringLiteral("Label10"), K::Label, QStringLiteral("TocPicture"), 0, 0, 7800, 240},
        {QStringLiteral("Toc1"), K::Editor, QStringLiteral("TocPicture"), 0, 240, 7800, 5600},
        // New-application panel.
        {neuePanel, K::Picture, {}, 2760, 160, 6300, 4200, false},
        {QStringLiteral("ArbeitsstelleOption"), K::Option, neuePanel, 120, 120, 4200, 300},
        {QStringLiteral("SchuelerOption"), K::Option, neuePanel, 120, 480, 4200, 300},
        {QStringLiteral("BerufstypPicture"), K::Picture, neuePanel, 480, 840, 3600, 660, false},
        {QStringLiteral("Berufstyp5Option"), K::Option, QStringLiteral("BerufstypPicture"), 0, 0, 3600, 300},
        {QStringLiteral("Berufstyp6Option"), K::Option, QStringLiteral("BerufstypPicture"), 0, 330, 3600, 300},
        {QStringLiteral("BewerbungSpeziellFuerSchuelerHinweis"), K::Picture, neuePanel, 120, 120, 4200, 300, false},
        {QStringLiteral("Label4"), K::Label, QStringLiteral("BewerbungSpeziellFuerSchuelerHinweis"), 0, 0, 4200, 300,
         true, QStringLiteral("Bewerbung speziell für Schüler:")},
        {QStringLiteral("BlindbewerbungCheck"), K::Check, neuePanel, 120, 1680, 4200, 300},
        {QStringLiteral("GrunddatenCheck1"), K::Check, neuePanel, 120, 2040, 4400, 300, true,
         QStringLiteral("Bewerbung bereits mit Ihren Grunddaten ausfüllen")},
        {QStringLiteral("Image2"), K::Button, neuePanel, 4600, 2040, 300, 300, true, QStringLiteral("?")},
        {QStringLiteral("command7"), K::Button, neuePanel, 120, 2640, 2400, 480},
        {QStringLiteral("Command9"), K::Button, neuePanel, 2640, 2640, 1400, 480},
        {QStringLiteral("Command8"), K::Button, neuePanel, 120, 3240, 2400, 300, false,
         QStringLiteral("Neue Bewerbung mit vorh. Grunddaten")},
        {QStringLiteral("NeuBewerbungGrunddatenHinweisPicture"), K::Picture, neuePanel, 0, 0, 4600, 2400, false},
        {QStringLiteral("NeuBewerbungGrunddatenHinweisLabel"), K::Label,
         QStringLiteral("NeuBewerbungGrunddatenHinweisPicture"), 120, 120, 4300, 1800},
        {QStringLiteral("NeuBewerbungGrunddatenSchliessenLabel"), K::Button,
         QStringLiteral("NeuBewerbungGrunddatenHinweisPicture"), 3200, 2000, 1200, 300},
        // Existing-application panel.
        {vorhPanel, K::Picture, {}, 2800, 0, 6300, 3600, false},
        {QStringLiteral("VorhandenLabel1"), K::Label, vorhPanel, 120, 120, 5400, 240, true,
         QStringLiteral("Die früher von Ihnen eingegebenen Daten werden geladen")},
        {QStringLiteral("VorhandenLabel2"), K::Label, vorhPanel, 120, 360, 5400, 240, true,
         QStringLiteral("Daraus erstellt der KARVOLINDEXAMORA neue Texte")},
        {QStringLiteral("VorhandeneBewerbungButton"), K::Button, vorhPanel, 120, 720, 3600, 420},
        {QStringLiteral("GrunddatenCheck"), K::Check, vorhPanel, 120, 1200, 4200, 300, true,
         QStringLiteral("Nur Grunddaten in neuer Bewerbung öffnen")},
        {QStringLiteral("Image3"), K::Button, vorhPanel, 4400, 1200, 300, 300, true, QStringLiteral("?")},
        {QStringLiteral("OeffnenMitTextProgrammButton"), K::Button, vorhPanel, 120, 1680, 3600, 420},
        {QStringLiteral("Label11"), K::Label, vorhPanel, 120, 2160, 4300, 240},
        {QStringLiteral("Command6"), K::Button, vorhPanel, 2640, 2640, 1400, 420},
        {QStringLiteral("GrunddatenHinweisPicture"), K::Picture, vorhPanel, 0, 0, 4600, 2400, false},
        {QStringLiteral("GrunddatenHinweisLabel"), K::Label, QStringLiteral("GrunddatenHinweisPicture"), 120, 120, 4300, 1800},
        {QStringLiteral("Label9"), K::Button, QStringLiteral("GrunddatenHinweisPicture"), 3200, 2000, 1200, 300},
    };
    // The order must match that of RecentFiles::rows(). fillRecentArea() writes the caption by
    // button name but the date by row number, so a different order would put dates beside the
    // wrong files.
    const char16_t *buttons[] = {u"LetzteKVFButton", u"LetzterLebenslaufButton", u"LetztesSchreibenButton",
                                 u"LetzteDritteseiteButton", u"LetztesDeckblattButton"};
    // The step from 240 to 720 leaves room at 480 for the heading above the text files.
    // languageTexts() repeats 1200 and 1440 for the last two rows and has to follow a change here.
    const int tops[] = {240, 720, 960, 1200, 1440};
    // Across a row the button ends at 1800 + 3000 = 4800, the date runs from 4900 to 6050 and the
    // type from 6200 to 8400, which is exactly the width of the area. The last row ends at 1440 +
    // 240 = 1680, inside its height of 1700.
    for (int row = 0; row < 5; ++row) {
        // The file name has the room the type and the date leave; a longer one is shortened.
        // A gap keeps the date apart from the type; both have room for their whole text.
        d.controls << FrameControl{rowLabel("ArtLabel", row), K::Label, recent, 0, tops[row], 1800, 240}
                   << FrameControl{QString::fromUtf16(buttons[row]), K::Button, recent, 1800, tops[row], 3000, 240}
                   << FrameControl{rowLabel("DatumLabel", row), K::Label, recent, 4900, tops[row], 1150, 240}
                   << FrameControl{rowLabel("TypLabel", row), K::Label, recent, 6200, tops[row], 2200, 240};
        d.elided << QString::fromUtf16(buttons[row]);
    }
    d.logic = [](AppContext &ctx, ManagedWindow &self) { return std::make_unique<WelcomeDialog>(ctx, self); };
    // The update-check switch acts before the box changes, so its handling reads the old state.
    d.pressedOnMouseDown = {kCheck1};
    // Labels that act like buttons; pressed() sends both to the user window.
    d.clickableLabels = {QStringLiteral("BenutzerLabel"), QStringLiteral("Label1")};
    d.previewEditor = QStringLiteral("Toc1");
    return d;
}

// Follows the input language, not the output language, which decides the row layout in
// languageTexts().
QList<std::pair<QString, QString>> WelcomeDialog::toolTips() const
{
    return tooltips(m_ctx.state.language.EingabeSprache());
}

// Known text files take precedence, since their rows need the most room; dataKnown then makes no
// difference. English output is 250 lower because it has one row less, the third page: 6360
// becomes 6110. Without text files the height is 5120 with a known data file and 4570 with none.
int WelcomeDialog::dialogHeight(bool dataKnown, bool textKnown, bool englishOutput)
{
    if (textKnown)
        return englishOutput ? 6110 : 6360;
    return dataKnown ? 5120 : 4570;
}

// The order counts: importOldInstallation() takes the last of these folders that exists.
QStringList WelcomeDialog::oldInstallationFolders()
{
    return {QStringLiteral("c:\\program files\\Karvolin-Dexamora"), QStringLiteral("c:\\programme\\Karvolin-Dexamora"),
            QStringLiteral("c:\\program files\\Karvolindexamora"), QStringLiteral("c:\\programme\\Karvolindexamora")};
}

// Copies the files of one old program folder into the target and returns how many were copied; 0
// also stands for no folder found. Subfolders are not entered. The target must exist already,
// because QFile::copy() does not create folders; activate() makes it before calling this.
int WelcomeDialog::importOldInstallation(const QStringList &folders, const QString &target)
{
    QString source;
    // The loop does not stop at the first hit, so a later folder replaces an earlier one. If the
    // first and the third both exist, the files come from the third alone.
    for (const QString &folder : folders) {
        if (QFileInfo(folder).isDir())
            source = folder;
    }
    if (source.isEmpty())
        return 0;
    int taken = 0;
    const QDir dir(source);
    // The list of names is complete before the first rename, so the renamed files do not turn up
    // again in this loop.
    for (const QString &file : dir.entryList(QDir::Files | QDir::Hidden)) {
        // Leaves out the files an earlier import renamed to "alt_...". The test looks at the first
        // three letters only, so another file whose name begins with "alt" in lower case is passed
        // over too.
        if (file.startsWith(u"alt"))
            continue;
        const QString copy = QDir(target).filePath(file);
        // QFile::copy() refuses to overwrite, so a file of the same name in the target has to go
        // first. The old installation's file therefore replaces it.
        QFile::remove(copy);
        // The old file keeps its name until its copy exists, so nothing is left behind unseen.
        if (!QFile::copy(dir.filePath(file), copy))
            continue;
        QFile::rename(dir.filePath(file), dir.filePath(u"alt_" + file));
        ++taken;
    }
    return taken;
}

// Returns true only when the sample was installed by this call. An existing file of that name is
// left alone, which keeps whatever the user has saved in it.
bool WelcomeDialog::provideSample(const QString &dataFolder)
{
    // Plain concatenation: the separator between folder and file name has to be part of one of the
    // two strings.
    const QString target = dataFolder + SampleApplication::fileName();
    if (QFileInfo::exists(target))
        return false;
    // On the very first start the activation has not yet made the data folder.
    QDir().mkpath(dataFolder);
    return SampleApplication::install(target).has_value();
}

// Any language other than "DE" and "EN" yields an empty list rather than falling back to German.
QList<std::pair<QString, QString>> WelcomeDialog::tooltips(const QString &language)
{
    QList<std::pair<QString, QString>> list;
    if (language != u"DE" && language != u"EN")
        return list;
    for (const Caption &c : kTooltips)
        list.append({QString::fromUtf16(c.control), QString::fromUtf16(language == u"EN" ? c.english : c.german)});
    return list;
}

// A platform without an online state counts as offline, so callers need no null check of their
// own.
bool WelcomeDialog::online() const
{
    return m_ctx.platform.onlineState && m_ctx.platform.onlineState->isOnline();
}

// Starts the check by pressing the update window's own button, without showing that window from
// here; updateCheckSwitched() does show it. Each condition that is not met ends the method
// silently, so a start without a connection brings no message.
void WelcomeDialog::runUpdateCheck()
{
    // Without an update server there is nothing to ask, and no failure to report; nor a need to
    // ask the system for the connection, which loads its network information.
    if (!m_ctx.platform.settings.isEnabled(InstallationSettings::Key::UpdateServerAdresse))
        return;
    // The answer needs the network module: loaded beside the window's thread, then asked again.
    if (m_ctx.platform.onlineState && m_ctx.platform.onlineState->whenKnown(&m_onlineWaiter, [this] { runUpdateCheck(); }))
        return;
    // Reached only when whenKnown() has nothing left to wait for. While the answer is pending, the
    // method has already returned and the callback runs it again from the top, including the test
    // for the update server.
    if (!online())
        return;
    if (ManagedWindow *update = m_ctx.windows.load(WindowNames::VersionUpdateForm))
        update->pressControl(QStringLiteral("command1"));
}

// Called on the first start and on each click of the update-check box, whichever way it is
// switched, since the check runs from this dialog and not from an autostart entry.
void WelcomeDialog::removeAutostart()
{
    // The settings window's autostart clean-up; without it the platform removes the entry.
    if (m_ctx.windows.isRegistered(WindowNames::AutoRun)) {
        // Once the settings window is registered it has sole charge of the clean-up: if it cannot
        // be loaded, the platform branch below is not tried.
        if (ManagedWindow *autoRun = m_ctx.windows.load(WindowNames::AutoRun))
            autoRun->pressControl(QStringLiteral("cmdSave"));
    } else if (m_ctx.platform.autostart && !m_ctx.platform.autostart->removeEntry()) {
        // Only the direct removal reports a failure from here; the other branch leaves that to the
        // window it presses.
        AutoRun::reportRemovalFailed(m_ctx);
    }
}

// Brings the dialog into step with the settings before it is used. Several steps depend on their
// order: the flag is remembered before the first start changes it, the pupils' box is shown before
// its visibility is tested, and the height is recorded after the recent files have determined it.
void WelcomeDialog::load()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const Paths &paths = m_ctx.paths();

    s.NeuAltGeladenFlag = 1;
    // Comes first because the next line takes its value from benutzerCfg.
    UserChange::readSettings(m_ctx);
    s.record.VarianteStellenbeschreibung = s.benutzerCfg.VarianteStellenbeschreibung;

    // Without a basic-data file there is nothing to fill in, so the controls that use it are
    // disabled. The state of Command8 doubles as the mark for this: showNote() reads it to choose
    // between its texts.
    if (!QFileInfo(paths.grunddatenDatei(s.AktuellerBenutzer)).isFile()) {
        for (const char16_t *control : {u"Command8", u"GrunddatenCheck", u"GrunddatenCheck1"})
            set(QString::fromUtf16(control), ControlProperty::Enabled, false);
    }

    // The table's window is built when the user opens it: the start loads it, hidden, only for
    // the follow-up reminder, which reads the table's rows.
    if (s.vantorCfg.NachfrageErinnerungFlag == -1) {
        // Set before the window is loaded, so that the flag is already in place while that window
        // is built. Without a data file the flag keeps its value, but the window is loaded and its
        // reminder pressed all the same.
        if (QFileInfo(paths.verwaltungDatDatei(s.AktuellerBenutzer)).isFile())
            s.menus.VerwaltungImHintergrundFlag = -1;
        if (ManagedWindow *verwaltung = m_ctx.windows.load(WindowNames::Verwaltung))
            verwaltung->pressControl(QStringLiteral("ErinnerungsCommand"));
    }

    // Remembered before the first-start block below can set the flag to 1. If the flag is 0 on a
    // first start, m_flagAtLoad stays 0 although the check is then on, so unticking and ticking
    // the box again still brings the explanation in updateCheckSwitched().
    m_flagAtLoad = s.vantorCfg.AutomatischerUpdateCheckFlag;
    // The button for a check by hand is offered when no automatic one is set.
    if (s.vantorCfg.AutomatischerUpdateCheckFlag == 0)
        setVisible(QStringLiteral("Command4"), true);
    if (s.vantorCfg.AutomatischerUpdateCheckFlag == 1) {
        set(kCheck1, ControlProperty::Value, true);
        // Whoever starts with the check switched on needs no explanation of it; switching it off
        // and on again then stays silent.
        s.start.updateCheckMessageShown = true;
    }

    provideSample(paths.datenOrdner());

    main.setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::neuAltLaden());

    // "Benutzer1" is the name VantorStart::chooseUser() assigns when no user has been entered, so
    // it is not shown as if it were a person's name.
    setText(QStringLiteral("BenutzerLabel"),
            s.AktuellerBenutzer == u"Benutzer1" ? QString() : u"Benutzer: " + s.AktuellerBenutzer);

    for (const char16_t *control : {u"BerufsartBox", u"BerufsSegmentBox", u"BerufsSegmentLabel"})
        main.setVisible(QString::fromUtf16(control), true);
    // Undoes part of the loop above: the pupils' version swaps the general box for its own. The
    // kind 5 corresponds to Berufstyp5Option; activate() settles between 5 and 6 afterwards.
    if (s.SchuelerversionFlag == 1) {
        main.setVisible(QStringLiteral("BerufsartBox"), false);
        main.setVisible(QStringLiteral("BerufsartSchuelerBox"), true);
        s.record.BerufsArt = 5;
    }

    set(QStringLiteral("NeueBewerbungPicture"), ControlProperty::Left, 2760);
    set(QStringLiteral("NeueBewerbungPicture"), ControlProperty::Top, 160);
    set(QStringLiteral("VorhandeneBewerbungPicture"), ControlProperty::Left, 2800);

    // This test must stay ahead of the first-start block. On a first start ErsterStartErledigtFlag
    // is 0, so this is skipped and the block below runs the check once. In the opposite order the
    // block would set both flags first and the check would run twice.
    if (s.vantorCfg.AutomatischerUpdateCheckFlag == 1 && s.vantorCfg.ErsterStartErledigtFlag == -1)
        runUpdateCheck();
    // 0 means that no start has been completed yet, -1 that one has. The automatic check is
    // switched on here whatever value was stored.
    if (s.vantorCfg.ErsterStartErledigtFlag == 0) {
        s.vantorCfg.AutomatischerUpdateCheckFlag = 1;
        set(kCheck1, ControlProperty::Value, true);
        removeAutostart();
        s.vantorCfg.ErsterStartErledigtFlag = -1;
        runUpdateCheck();
    }

    // Takes away the wait picture that VantorStart::showWelcome() puts up before it loads this
    // dialog.
    main.setVisible(QStringLiteral("PictureWarten"), false);

    RecentFiles::LetzteDateiNamenUndPfadOeffnenSub(m_ctx);
    fillRecentArea();

    set(QStringLiteral("TocPicture"), ControlProperty::Left, 2800);
    set(QStringLiteral("TocPicture"), ControlProperty::Top, 0);

    // In the pupils' version the hint is laid over ArbeitsstelleOption, which has the same size,
    // and the pupils' choice is made as if clicked. The other branch sets only the option's value:
    // going through pressed() would also reset PraktikumFlag and BerufsArt to 0.
    if (s.SchuelerversionFlag == 1 && main.isVisible(QStringLiteral("BerufsartSchuelerBox"))) {
        set(QStringLiteral("BewerbungSpeziellFuerSchuelerHinweis"), ControlProperty::Left,
            get(QStringLiteral("ArbeitsstelleOption"), ControlProperty::Left));
        set(QStringLiteral("BewerbungSpeziellFuerSchuelerHinweis"), ControlProperty::Top,
            get(QStringLiteral("ArbeitsstelleOption"), ControlProperty::Top));
        setVisible(QStringLiteral("BewerbungSpeziellFuerSchuelerHinweis"), true);
        pressed(QStringLiteral("SchuelerOption"));
    } else {
        set(QStringLiteral("ArbeitsstelleOption"), ControlProperty::Value, true);
    }

    languageTexts();
    // languageTexts() leaves the title alone for languages other than German and English, so the
    // pupils' version sets its own here.
    if (s.SchuelerversionFlag == 1 && s.language.EingabeSprache() != u"DE" && s.language.EingabeSprache() != u"EN")
        m_self.setCaption(QStringLiteral("Willkommen beim KARVOLINDEXAMORA TOVEK"));
    // Read last, after fillRecentArea() has set the height. Command2 shrinks the window and
    // Command6 returns it to this value.
    m_neuAltHoehe = windowHeight();
}

// Fills the rows of recent files and fits the window to them. Only the captions and dates are
// written here; the fixed labels come from languageTexts().
void WelcomeDialog::fillRecentArea()
{
    // Kept as a member because pressed() and hovered() look up the clicked or pointed-at button in
    // it. The list must not be empty, as its first entry is read below without a test, and it may
    // not hold more rows than the design has labels for.
    m_rows = RecentFiles::rows(m_ctx.state);
    bool textKnown = false;
    for (int row = 0; row < m_rows.size(); ++row) {
        const RecentRow &r = m_rows.at(row);
        setText(r.button, r.caption);
        setText(rowLabel("DatumLabel", row), r.date);
        // A textArt of 0 marks the data file, which must not count as a text: it would open room
        // for text rows that are all blank.
        if (r.textArt != 0 && !r.caption.isEmpty())
            textKnown = true;
    }
    const bool dataKnown = !m_rows.constFirst().caption.isEmpty();
    // With a text file and German output the height is 6360, so the area starts at 6360 - 1700 =
    // 4660 and the preview's editor is 4420 high. With a data file alone it is 5120 - 540 = 4580:
    // the 540 hold the heading and the first row, and the text rows lie below the window's edge.
    const int height = dialogHeight(dataKnown, textKnown, m_ctx.state.app.outputLanguage.AusgabeSprache == u"EN");
    setWindowHeight(height);
    // The entries stand at the dialog's foot, in the room its height adds for them; the text
    // preview fills the room above them ("click the link below") and never covers an entry.
    const int areaTop = height - (textKnown ? 1700 : 540);
    set(QStringLiteral("LetzteBewerbungenPicture"), ControlProperty::Top, areaTop);
    setVisible(QStringLiteral("LetzteTexteUeberschrift"), textKnown);
    set(QStringLiteral("TocPicture"), ControlProperty::Height, areaTop);
    set(QStringLiteral("Toc1"), ControlProperty::Height, areaTop - 240);
}

// Sets the fixed texts by input language and the row layout by output language; the two are
// independent, so a German dialog can show the rows for English documents. For an input language
// other than "DE" or "EN" only the layout is set.
void WelcomeDialog::languageTexts()
{
    const ProgramState &s = m_ctx.state;
    const QString language = s.language.EingabeSprache();
    if (language == u"DE" || language == u"EN") {
        const bool english = language == u"EN";
        for (const Caption &c : kCaptions)
            setText(QString::fromUtf16(c.control), QString::fromUtf16(english ? c.english : c.german));
        m_self.setCaption(english ? QStringLiteral("Wellcome to KARVOLIN-DEXAMORA")
                                  : QStringLiteral("Willkommen beim KARVOLINDEXAMORA"));
        // Has to follow the loop, which has just written the plain German label from the table.
        if (!english)
            setText(QStringLiteral("ArtLabel_1"),
                    s.app.outputLanguage.AusgabeSprache == u"EN" ? QStringLiteral(" Lebenslauf/Vitae:") : QStringLiteral(" Lebenslauf:"));
    }

    // Rows by document language: English documents have no third page.
    const bool englishOutput = s.app.outputLanguage.AusgabeSprache == u"EN";
    // Row 3 is the third page. Its three labels and its button have to be hidden together, or part
    // of the row would stay behind.
    for (const char *label : {"ArtLabel", "DatumLabel", "TypLabel"})
        setVisible(rowLabel(label, 3), !englishOutput);
    setVisible(QStringLiteral("LetzteDritteseiteButton"), !englishOutput);
    // With row 3 gone, the cover page moves up from 1440 to 1200 to close the gap. Both positions
    // are set explicitly, so calling this again after a change of language also moves it back.
    const int coverTop = englishOutput ? 1200 : 1440;
    for (const QString &control : {rowLabel("ArtLabel", 4), rowLabel("DatumLabel", 4), rowLabel("TypLabel", 4),
                                   QStringLiteral("LetztesDeckblattButton")})
        set(control, ControlProperty::Top, coverTop);
    if (!englishOutput) {
        for (const QString &control : {rowLabel("ArtLabel", 3), rowLabel("DatumLabel", 3), rowLabel("TypLabel", 3),
                                       QStringLiteral("LetzteDritteseiteButton")})
            set(control, ControlProperty::Top, 1200);
    }
}

// Prepares the main window and the data folders while the dialog is in front. It may run more than
// once, so the steps either do no harm when repeated or are guarded by a flag.
void WelcomeDialog::activate()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const Paths &paths = m_ctx.paths();

    s.NeuAltSichtbarFlag = -1;
    main.setVisible(QStringLiteral("InfoZeileStatusBar"), false);
    main.setVisible(QStringLiteral("PictureWarten"), false);

    // mkpath() accepts folders that already exist. The data folder has to be there before the
    // import below copies into it.
    for (const QString &folder : {paths.programmDatenOrdner(), paths.dtOrdner(), paths.tempOrdner(), paths.datenOrdner()})
        QDir().mkpath(folder);

    // The toolbar is the main window's own bar, not a control of the flows' list.
    if (ManagedWindow *vantor = main.window(); vantor && vantor->hasControl(QStringLiteral("Toolbar1")))
        main.setVisible(QStringLiteral("Toolbar1"), true);
    for (const char16_t *control : {u"MenueDatei", u"MenueOptionen", u"MenueHilfe", u"MenueOnlineBewerbung"})
        main.setVisible(QString::fromUtf16(control), true);
    if (s.language.EingabeSprache() == u"DE")
        main.setVisible(QStringLiteral("MenueTipps"), true);
    // In the pupils' version these three menus are left as they are, not hidden.
    if (s.SchuelerversionFlag != 1) {
        for (const char16_t *control : {u"MenueExtras", u"MenueDateneingabe", u"MenueTextausgabe"})
            main.setVisible(QString::fromUtf16(control), true);
    }
    main.setVisible(QStringLiteral("Textausgabe"), false);

    for (const char16_t *control : {u"command1", u"Command2", u"Label1"})
        setVisible(QString::fromUtf16(control), true);
    // VantorStart::oldVersionNotice() returns at once while this is 1.
    s.start.VersionsHinweisAusFlag = 1;

    if (s.mainCfg.AltinstallationImportiertFlag == 0) {
        // The number of copied files is not used. The flag is set even when no old folder was
        // found, so later activations do not search again.
        importOldInstallation(oldInstallationFolders(), paths.datenOrdner());
        s.mainCfg.AltinstallationImportiertFlag = -1;
    }

    main.setVisible(QStringLiteral("BarRechtsLine"), !s.language.englishCaptions());

    // load() has preselected kind 5 through SchuelerOption; here PraktikumFlag decides, and a
    // value of 1 changes the choice to kind 6.
    if (s.SchuelerversionFlag == 1)
        pressed(s.PraktikumFlag == 1 ? QStringLiteral("Berufstyp6Option") : QStringLiteral("Berufstyp5Option"));
}

// Gives the main window back its assistant picture and clears the mark that activate() set to -1.
void WelcomeDialog::closing()
{
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("AssistentPicture_0"), true);
    main.press(QStringLiteral("Command5"));
    m_ctx.state.NeuAltSichtbarFlag = 0;
}

// Keeps three places in step: the two options in this dialog, the main window's general list
// (entries 5 and 6) and its pupils' list (entries 0 and 1). VantorStart::activate() uses the same
// mapping, where kind 6 is entry 1 of the pupils' list.
void WelcomeDialog::choosePupilsKind(bool practice)
{
    const MainWindow main(m_ctx.windows);
    set(practice ? QStringLiteral("Berufstyp6Option") : QStringLiteral("Berufstyp5Option"), ControlProperty::Value, true);
    set(practice ? QStringLiteral("Berufstyp5Option") : QStringLiteral("Berufstyp6Option"), ControlProperty::Value, false);
    // Setting the list entry alone is enough for kind 5 while the box is hidden. For kind 6 the
    // box's own handling runs in either case.
    const bool boxShown = main.isVisible(QStringLiteral("BerufsartBox"));
    main.set(QStringLiteral("BerufsartBox"), ControlProperty::ListIndex, practice ? 6 : 5);
    if (practice || boxShown)
        main.BerufsartBoxSub();
    // Asked here and not at the top, so that a change of visibility made by BerufsartBoxSub()
    // would be taken into account.
    const bool pupilsBoxShown = main.isVisible(QStringLiteral("BerufsartSchuelerBox"));
    main.set(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::ListIndex, practice ? 1 : 0);
    if (practice || pupilsBoxShown)
        main.BerufsartSchuelerBoxSub();
}

// Closes this dialog and opens the guided entry in its place. After the unload no member may be
// touched, and callers must return without using the object either.
void WelcomeDialog::startGuided()
{
    // Taken as local references because m_ctx is a member and is gone after the unload, while the
    // context it refers to lives on.
    AppContext &ctx = m_ctx;
    ProgramState &s = ctx.state;
    const MainWindow main(ctx.windows);
    set(QStringLiteral("command7"), ControlProperty::Enabled, false);
    s.wizards.AssistentModusFlag = -1;
    main.setBusyPointer(true);
    ctx.windows.unload(name()); // this object is gone from here on
    // Both values are set before the wizard is loaded, so that they are in place while it is
    // built.
    s.DatensatzBereitFlag = 1;
    s.app.AssistentLaufFlag = -1;
    if (ManagedWindow *wizard = ctx.windows.load(WindowNames::Leben_Assi)) {
        wizard->setControlProperty(QStringLiteral("AssiWillkommenPicture"), ControlProperty::Visible, true);
        wizard->showWindow();
    }
    // Outside the test on purpose: even if the wizard cannot be loaded, the picture appears and
    // the busy pointer set above is taken back.
    main.setVisible(QStringLiteral("AssistentPicture_0"), true);
    main.setBusyPointer(false);
}

// Chooses among four texts: by caption language and by whether basic data exist. twoBreaks affects
// only the German text for existing basic data, where it adds a blank line.
void WelcomeDialog::showNote(const QString &panel, const QString &label, bool twoBreaks)
{
    const bool english = m_ctx.state.language.englishCaptions();
    // load() disables Command8 when the user has no basic-data file, so its state answers the
    // question without looking at the disk again.
    const bool basicData = get(QStringLiteral("Command8"), ControlProperty::Enabled).toBool();
    QString text;
    if (basicData && english)
        text = QStringLiteral("Your basic data are filled in automatically. This makes the building of a new application "
                              "much easier, because only the employer data have still to be entered.\r\n"
                              "The basic data are always created when the application is saved ");
    else if (basicData)
        text = QStringLiteral("Ihre gleichbleibenen Grunddaten werden automatisch eingetragen. Dies erleichtert die "
                              "Erstellung einer neuen Bewerbung wesentlich, da nur noch die Arbeitgeberdaten zu "
                              "erstellen sind.")
            + (twoBreaks ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n"))
            + QStringLiteral("Die Grunddaten werden jeweils bei der Speicherung der letzten Bewerbung erstellt.");
    else if (english)
        text = QStringLiteral("Note: \r\nThe basic data are always created when the application is saved .\r\n"
                              "The button is inactiv, because no application was saved yet.");
    else
        text = QStringLiteral("Hinweis: \r\nDie Grunddaten werden jeweils bei der Speicherung der letzten Bewerbung "
                              "übernommen.\r\nDieses Feld ist inaktiv, da Sie noch keine Bewerbung erstellt haben.");
    setText(label, text);
    setVisible(panel, true);
}

// Runs on mouse down, before the box has changed by itself, and therefore sets the new state of
// the box as well as the flag. A ticked box gives 0; an unticked one, or one without a value yet,
// gives 1.
void WelcomeDialog::updateCheckSwitched()
{
    ProgramState &s = m_ctx.state;
    // The box's state before the click decides: unticked now means it is being ticked.
    const QVariant ticked = get(kCheck1, ControlProperty::Value);
    s.vantorCfg.AutomatischerUpdateCheckFlag = (!ticked.isValid() || !ticked.toBool()) ? 1 : 0;
    set(kCheck1, ControlProperty::Value, s.vantorCfg.AutomatischerUpdateCheckFlag == 1);
    removeAutostart();
    // The explanation appears only if the check is now on, was off when the dialog loaded and has
    // not been explained or found switched on during this run.
    if (s.vantorCfg.AutomatischerUpdateCheckFlag == 1 && m_flagAtLoad == 0 && !s.start.updateCheckMessageShown) {
        Prompt prompt;
        prompt.title = QStringLiteral("Der automatische Update-Check ist eingeschaltet");
        prompt.text = QStringLiteral("Nach jedem Programmstart wird automatisch geprüft,\r\n"
                                     "ob es ein neues Update des KARVOLINDEXAMORAS gibt.\r\n\r\n"
                                     "Falls es eine neue Version gibt, erhalten Sie eine kurze Info.\r\n\r\n"
                                     "Wichtig: Die Firewall muss für den Updatecheck freigeschaltet sein!");
        m_ctx.asker.ask(prompt);
        if (ManagedWindow *update = m_ctx.windows.load(WindowNames::VersionUpdateForm)) {
            // Shown before its button is pressed, so that the user sees the check that was just
            // switched on; the automatic run in runUpdateCheck() does without this.
            update->showWindow();
            update->pressControl(QStringLiteral("command1"));
        }
        s.start.updateCheckMessageShown = true;
    }
}

// Sends a click to its action by control name. load(), activate() and some branches call it too,
// to act as if another control had been pressed. Names without a branch of their own are looked up
// among the recent text files, and anything else is ignored.
void WelcomeDialog::pressed(const QString &control)
{
    // Several branches unload this dialog and carry on, so they must use these locals instead of
    // m_ctx.
    AppContext &ctx = m_ctx;
    ProgramState &s = ctx.state;
    const MainWindow main(ctx.windows);

    if (control == u"command1") {
        set(QStringLiteral("command7"), ControlProperty::Enabled, true);
        setVisible(QStringLiteral("NeueBewerbungPicture"), true);
    } else if (control == u"Command9") {
        setVisible(QStringLiteral("NeueBewerbungPicture"), false);
    } else if (control == u"command7") {
        // One button for both ways of starting: with the box ticked it takes the same path as
        // Command8, otherwise the guided entry starts empty.
        if (isTicked(QStringLiteral("GrunddatenCheck1")))
            pressed(QStringLiteral("Command8"));
        else
            startGuided();
    } else if (control == u"Command8") {
        // If the user may not or does not want to leave the current application, nothing is opened
        // and the dialog stays as it is.
        if (FileCommands::mayOpenAnother(ctx))
            DateiOeffnen::Oeffnen(ctx, {DateiOeffnen::Source::BasicData});
    } else if (control == u"BlindbewerbungCheck") {
        // Here the box has already changed when the click arrives, so its value is the new one,
        // unlike Check1, which is handled on mouse down.
        s.BlindbewerbungFlag = isTicked(control) ? -1 : 0;
    } else if (control == u"SchuelerOption") {
        set(control, ControlProperty::Value, true);
        set(QStringLiteral("ArbeitsstelleOption"), ControlProperty::Value, false);
        setVisible(QStringLiteral("BerufstypPicture"), true);
        // Starts with kind 5; the two options that have just become visible let the user change
        // it.
        choosePupilsKind(false);
    } else if (control == u"ArbeitsstelleOption") {
        set(control, ControlProperty::Value, true);
        set(QStringLiteral("SchuelerOption"), ControlProperty::Value, false);
        // The pupils' values are cleared before the list is reset, so that the box's handling
        // below already meets the general version.
        s.SchuelerversionFlag = 0;
        s.PraktikumFlag = 0;
        s.record.BerufsArt = 0;
        main.set(QStringLiteral("BerufsartBox"), ControlProperty::ListIndex, 0);
        if (main.isVisible(QStringLiteral("BerufsartBox")))
            main.BerufsartBoxSub();
        setVisible(QStringLiteral("BerufstypPicture"), false);
        main.setVisible(QStringLiteral("WeitereVorherigeStellenButton_0"), false);
        main.JobboerseAktualisierungSub();
    } else if (control == u"Berufstyp5Option" || control == u"Berufstyp6Option") {
        choosePupilsKind(control == u"Berufstyp6Option");
    } else if (control == u"Image2") {
        showNote(QStringLiteral("NeuBewerbungGrunddatenHinweisPicture"), QStringLiteral("NeuBewerbungGrunddatenHinweisLabel"),
                 false);
    } else if (control == u"Image3") {
        showNote(QStringLiteral("GrunddatenHinweisPicture"), QStringLiteral("GrunddatenHinweisLabel"), true);
    } else if (control == u"NeuBewerbungGrunddatenSchliessenLabel") {
        setVisible(QStringLiteral("NeuBewerbungGrunddatenHinweisPicture"), false);
    } else if (control == u"Label9") {
        setVisible(QStringLiteral("GrunddatenHinweisPicture"), false);
    } else if (control == u"Command2") {
        set(QStringLiteral("BlindbewerbungCheck"), ControlProperty::Value, false);
        // The tick and the flag belong together; clearing only one would carry a speculative
        // application over into the opened data.
        s.BlindbewerbungFlag = 0;
        setVisible(QStringLiteral("VorhandeneBewerbungPicture"), true);
        // The height for a dialog without recent files. With German text files the recent area
        // starts at 4660 and so drops out of view while the panel is open.
        setWindowHeight(4570);
    } else if (control == u"Command6") {
        setVisible(QStringLiteral("VorhandeneBewerbungPicture"), false);
        // Back to the height load() recorded, which brings the recent files into view again.
        setWindowHeight(m_neuAltHoehe);
    } else if (control == u"VorhandeneBewerbungButton") {
        if (isTicked(QStringLiteral("GrunddatenCheck")))
            pressed(QStringLiteral("Command8"));
        else
            RecentFiles::openExistingData(ctx);
    } else if (control == u"OeffnenMitTextProgrammButton") {
        RecentFiles::openTextByKeywords(ctx);
    } else if (control == u"LetzteKVFButton") {
        RecentFiles::reopenDataFile(ctx);
    } else if (control == u"Command4") {
        // Ends this object. What follows uses ctx alone, and the chain of branches leaves the
        // method without touching a member.
        ctx.windows.unload(name());
        if (ManagedWindow *update = ctx.windows.load(WindowNames::VersionUpdateForm))
            update->showWindow();
    } else if (control == kCheck1) {
        updateCheckSwitched();
    } else if (control == u"BenutzerLabel" || control == u"Label1") {
        ctx.windows.unload(name());
        if (ManagedWindow *users = ctx.windows.load(WindowNames::BenutzerForm)) {
            // Set between loading and showing, so that the picture does not appear for a moment
            // first.
            users->setControlProperty(QStringLiteral("Picture1"), ControlProperty::Visible, false);
            users->showWindow();
        }
    } else {
        for (const RecentRow &row : std::as_const(m_rows)) {
            // The data file's row has a textArt of 0 and its own branch above, so only text files
            // are opened here.
            if (row.button == control && row.textArt != 0) {
                // The row lies in m_rows, a member of this dialog. The copy stays valid even if
                // opening the text closes the dialog, and the return keeps the loop from reading
                // m_rows again.
                const RecentRow copy = row;
                RecentFiles::reopenText(ctx, copy);
                return;
            }
        }
    }
}

// Shows the preview while the pointer is on a recent text file and closes it over the labels
// around. Other controls, the preview itself among them, match neither case, so the pointer can
// move into the preview without closing it.
void WelcomeDialog::hovered(const QString &control)
{
    // An empty name means that the pointer is on no control; only the hint changes, and an open
    // preview stays.
    if (control.isEmpty()) {
        m_ctx.state.hintLine.InfoTextHinweisSub(QStringLiteral(
            " Allgemeiner Hinweis: Die wichtigsten Befehle können im Programm mit der rechten Maustaste ausgeführt werden."));
        return;
    }
    for (const RecentRow &row : std::as_const(m_rows)) {
        if (row.button == control && row.textArt != 0) {
            m_previewFile = RecentFiles::previewPath(row);
            // A row without a file to preview hides the picture, so the text of the row visited
            // before does not remain beside it.
            setVisible(QStringLiteral("TocPicture"), !m_previewFile.isEmpty());
            return;
        }
    }
    if (control == u"Image1" || control.startsWith(u"ArtLabel") || control.startsWith(u"DatumLabel")
        || control.startsWith(u"TypLabel") || control.endsWith(u"Ueberschrift") || control.startsWith(u"ZweitesLabel")) {
        m_previewFile.clear();
        setVisible(QStringLiteral("TocPicture"), false);
    }
}

} // namespace kd
