#include "frame/UserChange.h"

#include "frame/AutosaveFiles.h"
#include "frame/FileCommands.h"
#include "frame/UserSlots.h"
#include "frame/SettingsWrites.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/WindowNames.h"

namespace kd::UserChange {

bool change(AppContext &ctx, const QString &to)
{
    ProgramState &s = ctx.state;
    if (to.isEmpty() || to == s.AktuellerBenutzer)
        return true;
    if (!ctx.windows.close(WindowNames::TextausgabeForm))
        return false;
    // The open application is saved under the user it belongs to, before anything changes.
    if (!FileCommands::saveQuestion(ctx, QStringLiteral("Benutzer wechseln"), false))
        return false;

    if (!s.AktuellerBenutzer.isEmpty()) {
        SettingsWrites writes(ctx);
        writeSettings(ctx, writes);
        writes.write(s.letzteDateien, ctx.paths().letzteDateien(s.AktuellerBenutzer));
    }
    // The application stays with its user; the new user starts from the welcome dialog.
    if (s.benutzerCfgBenutzer == s.AktuellerBenutzer && !s.AktuellerBenutzer.isEmpty()) {
        s.record = Bewerbungsdaten{};
        s.app = ApplicationState{};
        // The caption named the old user's file.
        const MainWindow main(ctx.windows);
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
}

void writeSettings(AppContext &ctx, SettingsWrites &writes)
{
    ProgramState &s = ctx.state;
    if (s.AktuellerBenutzer.isEmpty() || s.benutzerCfgBenutzer != s.AktuellerBenutzer)
        return;
    writes.write(s.benutzerCfg, ctx.paths().benutzerCfgDatei(s.AktuellerBenutzer));
}

bool renameUser(AppContext &ctx, int slot, const QString &from, const QString &to, QString *error)
{
    ProgramState &s = ctx.state;
    if (!from.isEmpty() && from != to) {
        if (!UserSlots::moveUserFiles(ctx.paths(), from, to, error))
            return false;
        AutosaveFiles::renameOwner(ctx, from, to);
        if (s.benutzerCfgBenutzer == from)
            s.benutzerCfgBenutzer = to;
        if (s.AktuellerBenutzer == from)
            s.AktuellerBenutzer = to;
    }
    UserSlots(s).setName(slot, to);
    writeUserNames(ctx);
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
