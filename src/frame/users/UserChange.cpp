#include "frame/users/UserChange.h"

#include "frame/files/AutosaveFiles.h"
#include "frame/files/ApplicationWork.h"
#include "frame/users/UserSlots.h"
#include "frame/files/SettingsWrites.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/LedgerPaths.h"
#include "session/WindowNames.h"

#include <algorithm>

namespace kd::UserChange {

namespace {

// Every window but the main window and the users window, which asked for the switch; the
// newest first. Before the start has ended no work is open, and the start's own windows stay.
bool closeWorkWindows(AppContext &ctx)
{
    if (ctx.state.start.StartBlockErledigtFlag != 1)
        return true;
    QStringList open = ctx.windows.loadedNames();
    std::reverse(open.begin(), open.end());
    for (const QString &name : std::as_const(open)) {
        if (name != WindowNames::Vantor && name != WindowNames::BenutzerForm && !ctx.windows.close(name))
            return false;
    }
    return true;
}

} // namespace

bool change(AppContext &ctx, const QString &to)
{
    ProgramState &s = ctx.state;
    if (to.isEmpty() || to == s.AktuellerBenutzer)
        return true;
    // The work of the user (the application, its notes, an output text, the table) is saved
    // under the user it belongs to, or asked about, before anything changes; then every window
    // that shows it goes, so that nothing writes into that user's files after the switch.
    if (!LedgerPaths::mayReplace(ctx, QStringLiteral("Benutzer wechseln"),
                                 QStringLiteral("Danach können Sie den Benutzer wechseln."))
        || !closeWorkWindows(ctx))
        return false;

    // The follow-up notice spoke of the old user's table.
    const MainWindow main(ctx.windows);
    if (const ManagedWindow *window = main.window(); window && window->hasControl(QStringLiteral("NachfragebriefHinweis")))
        main.setVisible(QStringLiteral("NachfragebriefHinweis"), false);
    if (!s.AktuellerBenutzer.isEmpty()) {
        SettingsWrites writes(ctx);
        writeSettings(ctx, writes);
        writes.write(s.letzteDateien, ctx.paths().letzteDateien(s.AktuellerBenutzer));
    }
    // The application stays with its user; the new user starts from the welcome dialog.
    if (s.benutzerCfgBenutzer == s.AktuellerBenutzer && !s.AktuellerBenutzer.isEmpty()) {
        s.record = Bewerbungsdaten{};
        s.app = ApplicationState{};
        s.beginApplication();
        s.saveLoad.GewaehlteDateiPfad.clear();
        ApplicationWork::stored(ctx);
        AutosaveFiles::drop(ctx);
        // The caption named the old user's file.
        main.setCaption(main.captionBase(s) + u' ' + s.ProgrammVersion.left(4));
    }

    s.AktuellerBenutzer = to;
    readSettings(ctx);
    s.letzteDateien = LetzteDateien{};
    (void)s.letzteDateien.read(ctx.paths().letzteDateien(to));
    return true;
}

void readSettings(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    if (s.benutzerCfgBenutzer != s.AktuellerBenutzer)
        s.benutzerCfg = BenutzerCfg{};
    (void)s.benutzerCfg.read(ctx.paths().benutzerCfgDatei(s.AktuellerBenutzer));
    s.benutzerCfgBenutzer = s.AktuellerBenutzer;
    // The user's damaged files are told now, at the start or the switch to the user, not only
    // when the end would write them.
    if (!s.AktuellerBenutzer.isEmpty()) {
        SettingsWrites settings(ctx);
        settings.noteDamage(ctx.paths().benutzerCfgDatei(s.AktuellerBenutzer));
        settings.noteDamage(ctx.paths().letzteDateien(s.AktuellerBenutzer));
        settings.noteDamage(ctx.paths().verwaltungCfgDatei(s.AktuellerBenutzer));
    }
}

void writeSettings(AppContext &ctx, SettingsWrites &writes)
{
    ProgramState &s = ctx.state;
    if (s.AktuellerBenutzer.isEmpty() || s.benutzerCfgBenutzer != s.AktuellerBenutzer)
        return;
    writes.write(s.benutzerCfg, ctx.paths().benutzerCfgDatei(s.AktuellerBenutzer));
}

UserRenamed renameUser(AppContext &ctx, int slot, const QString &from, const QString &to)
{
    ProgramState &s = ctx.state;
    UserSlots users(s);
    const bool moving = !from.isEmpty() && from != to;
    if (moving) {
        if (UserRenamed moved = UserSlots::moveUserFiles(ctx.paths(), from, to); !moved)
            return moved;
    }
    if (moving)
        AutosaveFiles::renameOwner(ctx, from, to);
    users.setName(slot, to);
    // The rename holds once the names on disk say so: until then it is undone, here or, after a
    // crash, at the next start.
    const FileWritten names = s.userCfg.write(ctx.paths().userCfg());
    if (!names && moving) {
        users.setName(slot, from);
        AutosaveFiles::renameOwner(ctx, to, from);
        UserSlots::undoMove(ctx.paths(), from, to);
        return Unexpected<RenameError>{RenameError{RenameError::Code::NamesUnwritten, from, to, {}, names.error()}};
    }
    if (moving) {
        UserSlots::endMove(ctx.paths());
        if (s.benutzerCfgBenutzer == from)
            s.benutzerCfgBenutzer = to;
        if (s.AktuellerBenutzer == from)
            s.AktuellerBenutzer = to;
    }
    writeUserNames(ctx);
    return {};
}

void finishInterruptedRename(AppContext &ctx)
{
    const std::optional<UserSlots::Move> done = UserSlots::finishInterruptedMove(ctx.paths(), UserSlots(ctx.state).names());
    if (done)
        AutosaveFiles::renameOwner(ctx, done->from, done->to);
}

bool mayDeleteUser(AppContext &ctx, const QString &user)
{
    const QStringList waiting = AutosaveFiles::setsOf(ctx, user);
    if (waiting.isEmpty())
        return true;
    QString sets;
    for (const QString &set : waiting)
        sets += u"\r\n- " + AutosaveFiles::describe(set);
    Prompt prompt{QStringLiteral("Benutzer löschen"),
                  QStringLiteral("Für den Benutzer „%1“ warten noch gesicherte Daten, die nach einem Absturz nicht "
                                 "wiederhergestellt wurden:\r\n%2\r\n\r\nSollen diese Daten mit dem Benutzer "
                                 "gelöscht werden?\r\n\r\nBei „Nein“ bleibt der Benutzer, und sie werden ihm beim "
                                 "nächsten Start angeboten.")
                      .arg(user, sets),
                  Prompt::Buttons::YesNo, Prompt::Icon::Question};
    // Nothing goes without a "Ja".
    prompt.closeLeavesUnanswered = true;
    if (ctx.asker.ask(prompt) != Prompt::Answer::Yes)
        return false;
    for (const QString &set : waiting)
        AutosaveFiles::remove(set);
    return true;
}

void writeUserNames(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    UserSlots(s).mirrorToVantorCfg();
    SettingsWrites writes(ctx);
    writes.write(s.userCfg, ctx.paths().userCfg());
    // "vantor.cfg" fills empty slots from its copy at the next start: a deleted user would come back.
    if (s.start.KonfigurationGeloeschtFlag == 0) {
        VantorCfg cfg = s.vantorCfg;
        // While the program runs, the file carries the running mark.
        if (s.start.StartBlockErledigtFlag == 1 && !s.start.endConfigurationWritten)
            cfg.SitzungLaeuftFlag = 1;
        writes.write(cfg, ctx.paths().vantorCfg());
    }
}

} // namespace kd::UserChange
