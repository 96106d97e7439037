#include "frame/startup/VantorStart.h"
#include "platform/InstallationSettings.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "frame/files/AutosaveFiles.h"
#include "frame/files/DateiOeffnen.h"
#include "frame/startup/ProgramStart.h"
#include "frame/ending/RecoveryOffer.h"
#include "frame/files/SettingsWrites.h"
#include "frame/users/UserChange.h"
#include "frame/users/UserSlots.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace kd {

namespace {

QString pathNoLongerValid(const QString &program)
{
    return u"Wichtiger Hinweis: Der Pfad für die bisherige Textausgabe '" + program
        + u"' ist nicht mehr gültig. Die Textprogramme können Sie unter 'OPTIONEN/SUCHE TEXTPROGRAMME' "
          u"aktualisieren";
}

bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

std::array<QString *, 5> userNames(UserCfg &cfg)
{
    return {&cfg.Benutzer1Name, &cfg.Benutzer2Name, &cfg.Benutzer3Name, &cfg.Benutzer4Name, &cfg.Benutzer5Name};
}

} // namespace

VantorStart::VantorStart(AppContext &ctx, Environment environment)
    : m_ctx(ctx)
    , m_env(std::move(environment))
{
}

QStringList VantorStart::checkTextPrograms(VantorCfg &cfg)
{
    QStringList messages;
    if (!fileExists(cfg.TextprogrammPfadWord)) {
        cfg.TextprogrammWordFlag = cfg.WordVorhandenFlag = 0;
        if (!cfg.TextprogrammPfadWord.isEmpty())
            messages << pathNoLongerValid(QStringLiteral("WORD"));
        cfg.TextprogrammPfadWord.clear();
    }
    if (!fileExists(cfg.TextprogrammPfadWorks)) {
        cfg.TextprogrammWorksFlag = cfg.WorksVorhandenFlag = 0;
        if (!cfg.TextprogrammPfadWorks.isEmpty())
            messages << pathNoLongerValid(QStringLiteral("WORKS"));
        cfg.TextprogrammPfadWorks.clear();
    }
    const QString office = cfg.TextprogrammPfadOpenOffice.toLower();
    if (!fileExists(cfg.TextprogrammPfadOpenOffice) || office.startsWith(u"c:\\windows")
        || office.startsWith(u"c:\\system")) {
        cfg.TextprogrammOpenOfficeFlag = cfg.OpenOfficeVorhandenFlag = 0;
        if (!cfg.TextprogrammPfadOpenOffice.isEmpty())
            messages << pathNoLongerValid(QStringLiteral("Staroffice/OpenOffice"));
        cfg.TextprogrammPfadOpenOffice.clear();
    }
    if (!fileExists(cfg.TextprogrammPfadC)) {
        cfg.TextprogrammCFlag = cfg.TextprogrammCVorhandenFlag = 0;
        cfg.TextprogrammPfadC.clear();
    }
    if (!fileExists(cfg.TextprogrammPfadD)) {
        cfg.TextprogrammDFlag = cfg.TextprogrammDVorhandenFlag = 0;
        cfg.TextprogrammPfadD.clear();
    }
    return messages;
}

int VantorStart::monthsBetween(const QDate &from, const QDate &to)
{
    return 12 * (to.year() - from.year()) + (to.month() - from.month());
}

QString VantorStart::ageText(int months)
{
    if (months < 4)
        return QStringLiteral("älter als 3 Monate.");
    if (months < 6)
        return QStringLiteral("älter als 4 Monate.");
    if (months < 9)
        return QStringLiteral("älter als 6 Monate.");
    if (months < 12)
        return QStringLiteral("älter als 9 Monate.");
    if (months < 24)
        return QStringLiteral("älter als 1 Jahr.");
    if (months < 60)
        return QStringLiteral("älter als %1 Jahre.").arg(months / 12);
    return QStringLiteral("älter als 5 Jahre.");
}

void VantorStart::activate()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    QDir().mkpath(m_ctx.paths().programmDatenOrdner());
    main.set(QStringLiteral("BerufsartBox"), ControlProperty::ListIndex, int(s.record.BerufsArt));
    main.set(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::ListIndex, s.record.BerufsArt == 6 ? 1 : 0);
    if (s.start.StartBlockErledigtFlag == 0)
        startBlock();
    endBlock();
}

// The wait box fills after a pause of 0.1 s, so that it is seen while the files are handled.
void VantorStart::waitBar(int squares)
{
    if (m_env.pause)
        m_env.pause(100);
    MainWindow(m_ctx.windows).waitSquares(squares);
}

void VantorStart::readConfiguration()
{
    ProgramState &s = m_ctx.state;
    const Paths &paths = m_ctx.paths();
    // A folder the program cannot write into is named before the files it refuses.
    ProgramStart::tellFolderProblems(m_ctx);

    // version.dat: the update state is kept, the version values are this program's own.
    VersionDat version;
    version.read(paths.versionDat());
    version.ProgrammVersion = s.ProgrammVersion;
    version.ProgrammJahrgang = s.ProgrammJahrgang;
    s.versionDat = version;
    SettingsWrites settings(m_ctx);
    // The files read here are written once the wait box's first pause has let the window show:
    // each write waits for the disk, and before the first paint that would hold the window back.
    bool userCfgChanged = false;

    s.userCfg.read(paths.userCfg());
    const ConfigReadResult vantor = s.vantorCfg.read(paths.vantorCfg());
    s.start.settingsRead = true;
    if (vantor.complete()) {
        // Names held only in vantor.cfg (an older installation) fill the free slots.
        const std::array<const QString *, 5> fromVantor = {&s.vantorCfg.Benutzer1Name, &s.vantorCfg.Benutzer2Name,
                                                           &s.vantorCfg.Benutzer3Name, &s.vantorCfg.Benutzer4Name,
                                                           &s.vantorCfg.Benutzer5Name};
        const auto names = userNames(s.userCfg);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i]->isEmpty())
                *names[i] = *fromVantor[i];
        }
        userCfgChanged = true;
        if (s.language.englishCaptions())
            s.language.SpracheEinstellenSub();
        for (const QString &message : checkTextPrograms(s.vantorCfg))
            m_ctx.asker.ask(Prompt{QString(), message, Prompt::Buttons::Ok, Prompt::Icon::None});
        // The file menu lists the recent data files from the start, not only after a save.
        MainWindow(m_ctx.windows).showRecentFiles(s.vantorCfg);
    }

    UserChange::finishInterruptedRename(m_ctx);

    waitBar(2);
    settings.write(s.versionDat, paths.versionDat());
    if (userCfgChanged)
        settings.write(s.userCfg, paths.userCfg());
    waitBar(5);
    if (s.vantorCfg.TextprogrammSuchLaufwerk.isEmpty())
        s.vantorCfg.TextprogrammSuchLaufwerk = QStringLiteral("c:");
    settings.write(s.vantorCfg, paths.vantorCfg());
    // Every damaged settings file is told now, once, not only when the end would write it.
    for (const QString &read : {paths.mainCfg(), paths.userCfg(), paths.vantorCfg(), paths.versionDat()})
        settings.noteDamage(read);
    settings.report();
    // The last two steps of the wait box follow without a pause.
    const MainWindow main(m_ctx.windows);
    main.waitSquares(9);
    main.waitSquares(13);
}

void VantorStart::chooseUser()
{
    ProgramState &s = m_ctx.state;
    const auto names = userNames(s.userCfg);
    int count = 0;
    for (const QString *name : names)
        count += name->isEmpty() ? 0 : 1;
    if (count == 0) {
        s.userCfg.Benutzer1Name = QStringLiteral("Benutzer1");
        s.AktuellerBenutzer = s.userCfg.Benutzer1Name;
    } else if (count == 1 && !s.userCfg.Benutzer1Name.isEmpty()) {
        s.AktuellerBenutzer = s.userCfg.Benutzer1Name;
    } else if (count >= 2) {
        // The user window chooses `AktuellerBenutzer` and leads on to the welcome dialog.
        if (ManagedWindow *users = m_ctx.windows.load(WindowNames::BenutzerForm))
            users->showModal();
    }
}

bool VantorStart::offerRecovery()
{
    ProgramState &s = m_ctx.state;
    if (s.start.AbsturzHinweisErledigtFlag != 0)
        return false;
    const bool unclean = s.vantorCfg.SitzungLaeuftFlag == 1;
    // Only the user whose application the autosave holds is offered it; another user's autosave
    // waits for that user, so this run's autosave cannot write over it.
    if (unclean && !AutosaveFiles::holdOtherUsersAutosave(m_ctx)) {
        // No place is free for it: it waits where it is for its owner, and this run's own work
        // has no autosave until then.
        Prompt notice{QStringLiteral("Wichtiger Hinweis:"),
                      QStringLiteral("Gesicherte Daten von „%1“ warten auf die Antwort von „%1“ (%2). Für weitere "
                                     "gesicherte Daten von „%1“ ist kein Platz mehr frei; sie bleiben deshalb, wo "
                                     "sie sind, bis „%1“ das Programm startet.\r\n\r\nBis dahin werden Ihre "
                                     "Eingaben nicht automatisch gesichert: Bitte speichern Sie Ihre Bewerbung "
                                     "selbst.")
                          .arg(AutosaveFiles::owner(m_ctx), AutosaveFiles::describe(m_ctx.paths().sicherungKvs())),
                      Prompt::Buttons::Ok, Prompt::Icon::Exclamation};
        m_ctx.asker.ask(notice);
    }
    // Left by this user's own run: a set that names another user stays that user's, wherever
    // it waits.
    const bool ownLeft = unclean && QFileInfo(m_ctx.paths().sicherungKvs()).isFile()
        && AutosaveFiles::isCurrentUsers(m_ctx);
    // The users window's next dialog does not ask again what this start asks.
    s.start.recoveryOfferedAtStart = s.AktuellerBenutzer;
    const RecoveryOffer::Outcome outcome = RecoveryOffer::offer(m_ctx, ownLeft);
    if (outcome != RecoveryOffer::Outcome::Restored) {
        // What is left of an autosave is no work of this run's application: were this run's
        // autosave to fail, it must not be offered as this application's. One that still waits
        // for its answer stays.
        if (outcome == RecoveryOffer::Outcome::WaitsInPlace)
            return false;
        AutosaveFiles::drop(m_ctx);
        // After a clean end the file holds no running mark yet: the end of the start writes it.
        if (unclean) {
            s.vantorCfg.SitzungLaeuftFlag = 0;
            s.start.AbsturzHinweisErledigtFlag = 1;
        }
        return false;
    }
    s.start.VersionsHinweisAusFlag = 1;
    return true;
}

void VantorStart::oldVersionNotice()
{
    ProgramState &s = m_ctx.state;
    if (s.start.VersionsHinweisAusFlag == 1)
        return;
    QDateTime &last = s.vantorCfg.VersionsHinweisDatum;
    if (!last.isValid())
        last = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    if (monthsBetween(last.date(), m_env.today) < 2 || s.start.VersionsHinweisGeprueftFlag == 1)
        return;
    last = QDateTime(m_env.today, QTime(0, 0));
    s.start.VersionsHinweisGeprueftFlag = 1;
    const int age = m_env.programFileModified.isValid() ? monthsBetween(m_env.programFileModified.date(), m_env.today)
                                                        : 0;
    // The notice offers an update check, which needs an update server.
    if (age < 3 || !m_ctx.platform.settings.isEnabled(InstallationSettings::Key::UpdateServerAdresse))
        return;
    const Prompt::Answer answer = m_ctx.asker.ask(Prompt{
        QStringLiteral("Wichtiger Hinweis:"),
        u"Diese Version des KARVOLINDEXAMORA´s ist bereits " + ageText(age)
            + u"\r\nSoll jetzt geprüft werden, ob es eine neuere Version gibt?\r\n\r\nSie können diese "
              u"Überprüfung jederzeit unter OPTIONEN durchführen.",
        Prompt::Buttons::YesNo, Prompt::Icon::Question});
    if (answer == Prompt::Answer::Yes) {
        if (ManagedWindow *update = m_ctx.windows.load(WindowNames::VersionUpdateForm))
            update->showWindow();
    }
}

void VantorStart::showWelcome()
{
    ProgramState &s = m_ctx.state;
    const auto names = userNames(s.userCfg);
    int count = 0;
    for (const QString *name : names)
        count += name->isEmpty() ? 0 : 1;
    if (count != 1 || s.userCfg.Benutzer1Name.isEmpty() || !s.app.file.AktuelleDatenDateiName.isEmpty())
        return;
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("PictureWarten"), true);
    if (ManagedWindow *welcome = m_ctx.windows.load(WindowNames::NeuAlt))
        welcome->showWindow();
}

void VantorStart::startBlock()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    s.app.VantorTitel = main.caption();
    readConfiguration();

    // The user comes first, so that a restored autosave is this user's own.
    chooseUser();
    // The user's own settings, whichever window comes next.
    UserChange::readSettings(m_ctx);
    if (offerRecovery())
        return;

    oldVersionNotice();
    main.startTimerStartSchulversion(1);
    // The kind list shows again when the welcome dialog or a loaded application needs it.
    main.setVisible(QStringLiteral("BerufsartBox"), false);
    showWelcome();

    // The file named on the command line; the loader empties `Kommandozeile`.
    if (!s.Kommandozeile.isEmpty()) {
        DateiOeffnen::Oeffnen(m_ctx, {DateiOeffnen::Source::CommandLine});
    }

    main.JobboerseAktualisierungSub();
    if (s.language.englishCaptions())
        englishCaptions();
}

void VantorStart::englishCaptions()
{
    const ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    main.setCaption(u"Job Application Meridal " + s.ProgrammVersion.left(4));
    for (const char16_t *hidden : {u"LogoImage", u"btnTipps", u"btnJobsuche", u"btnSeparator10", u"AusgabeDritteSeiteButton"})
        main.setVisible(QString::fromUtf16(hidden), false);
    // Controls that the main window does not carry (yet) are left out.
    static const std::pair<const char16_t *, const char16_t *> captions[] = {
        {u"btnNotizen", u"Notices"}, {u"btnVerwaltung", u"Database"}, {u"btnOnlineBewerbung", u"Application by mail"},
        {u"btnJobsuche", u"Jobsearch"}, {u"Menuedatei", u"File"}, {u"MenueDateneingabe", u"Input data"},
        {u"menueTextausgabe", u"Output text"}, {u"MenueVerwaltung", u"Database"},
        {u"MenueOnlineBewerbung", u"Application by mail"}, {u"HauptmenueJobsuche", u"Jobsearch"},
        {u"menueExtras", u"Extras"}, {u"MenueOptionen", u"Options"}, {u"MenueHelp", u"Help"},
        {u"AssistentStatus_0", u"Personal data"}, {u"AssistentStatus_1", u"Letter"},
        {u"AssistentStatus_2", u"Skills"}, {u"AssistentStatus_3", u"Designsheet"},
        {u"AusgabeAdresseButton", u"Envelope"}, {u"AusgabeAnschreibenButton", u"Letter"},
        {u"AusgabeDeckblattButton", u"Designsheet"}, {u"AusgabeDritteSeiteButton", u"Persönl. Profil"},
        {u"AusgabeLebenslaufButton", u"Curriculum Vitae"}, {u"command1", u"Cancel"},
        {u"Command2", u"... send us your opinion"}, {u"Command3", u"... recommend the program"},
        {u"Command7", u"... tell us your problems"}, {u"Command8", u"... ask questions"},
        {u"EndeButton", u"END of program"}, {u"FeedbackAnzeigeCheck", u"Do not show this notice any longer"},
        {u"Label1_0", u"Important notice"}, {u"Label1_1", u" - You are not online"},
        {u"Label1_2", u"The automatical updatecheck didn't work"}, {u"Label1_3", u"Possible cause of error:"},
        {u"Label1_4", u" - Firewall blocks internet access"}, {u"Label1_5", u"Close"},
        {u"Label1_6", u"Remember later"}, {u"Label1_8", u"Possible proceeding"},
        {u"Label1_9", u"In the database are remindings for the ask-letter to the company you didn't react"},
        {u"Label1_10", u"Create letter now"}, {u"Label1_11", u"Notice for the ask-letter"},
        {u"Label1_12", u"Don't remember further"},
        {u"Label1_7", u" Notice: The translation of the applicationtext in the textoutput!"},
        {u"Label1_17", u"Translation German - English"}, {u"Label10_0", u"Search word"},
        {u"Label10_1", u"max. distance (km):"}, {u"Label10_2", u"Your ZIP"}, {u"Label17_0", u"CURRICULUM VITAE"},
        {u"Label17_1", u"Letter"}, {u"Label17_2", u"SKILLS"}, {u"Label18", u"Before finishing you may here ..."},
        {u"Label19_0", u"Translation"}, {u"Label19_1", u"German - English"}, {u"Label2", u"... please wait"},
        {u"Label5", u"Route and distance to the company"}, {u"Label7", u"Application Manager"},
        {u"Label8", u"I n f o r m a t i o n s"}, {u"OnlineButton", u"Application by mail"},
        {u"UebersetzungCommand_0", u"Start translation"}, {u"UebersetzungCommand_1", u"Close"},
        {u"UebersetzungCommand_2", u"Delete fields"}, {u"xpButton1", u"X"},
        {u"JobboerseCheck", u"Do not show    |"},
    };
    ManagedWindow *window = main.window();
    for (const auto &[control, caption] : captions) {
        const QString name = QString::fromUtf16(control);
        if (window && window->hasControl(name))
            main.set(name, ControlProperty::Text, QString::fromUtf16(caption));
    }
}

void VantorStart::endBlock()
{
    ProgramState &s = m_ctx.state;
    MainWindow(m_ctx.windows).setBusyPointer(false);
    s.start.StartBlockErledigtFlag = 1;
    // The names in use, "Benutzer1" of a first start too, go into the file's copy of them.
    UserSlots(s).mirrorToVantorCfg();
    if (s.start.AbsturzHinweisErledigtFlag == 0) {
        VantorCfg running = s.vantorCfg;
        running.SitzungLaeuftFlag = 1;
        SettingsWrites(m_ctx).write(running, m_ctx.paths().vantorCfg());
    }
    s.start.AbsturzHinweisErledigtFlag = 1;
    // A session that ends during the start keeps the mark of an autosave still waiting in
    // "Sicherung.kvs" for the end to write.
    if (!s.start.sessionEnding)
        s.vantorCfg.SitzungLaeuftFlag = 0;
}

} // namespace kd
