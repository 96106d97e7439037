#include "frame/UserChange.h"

#include "frame/FileCommands.h"
#include "frame/SettingsWrites.h"
#include "session/AppContext.h"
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

} // namespace kd::UserChange
