#include "frame/ending/VantorClose.h"
#include "frame/users/UserChange.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "frame/files/ApplicationWork.h"
#include "frame/ending/AutosaveFiles.h"
#include "frame/files/DateiSpeichernUnter.h"
#include "frame/files/FileCommands.h"
#include "frame/ending/SettingsWrites.h"
#include "record/FileErrorText.h"
#include "record/NotesFile.h"
#include "session/UnsavedAtEnd.h"

#include <QFile>
#include <QFileInfo>

namespace kd::VantorClose {

namespace {

// While a download or a send runs the program stays open: ending it would cut the work off
// under the window that waits for it.
bool refusedWhileBusy(AppContext &ctx)
{
    if (!ctx.ledger.isRunning())
        return false;
    Prompt prompt;
    // A download counts by its guard; a send or its packing is a holder of the ledger.
    prompt.text = ctx.ledger.longWork.isRunning()
        ? QStringLiteral("Bitte warten Sie, bis der Download abgeschlossen ist. Danach können Sie das Programm beenden.")
        : QStringLiteral("Bitte warten Sie, bis der Versand abgeschlossen ist. Danach können Sie das Programm beenden.");
    prompt.icon = Prompt::Icon::Information;
    ctx.asker.ask(prompt);
    return true;
}

// The notes of the application saved for the end: written to their file first, or, where that
// fails, kept as the user says (again, another place, without them); the save then leaves them.
void keepNotes(AppContext &ctx)
{
    ApplicationState &a = ctx.state.app;
    const QString path = ctx.paths().notizenDatei(a.file.AktuelleDatenDatei);
    if (!a.notizenGeladen || path.isEmpty())
        return;
    const FileWritten written = NotesFile::write(path, a.NotizenText);
    if (written)
        return;
    UnsavedAtEnd::keepNotes(ctx, a.file.AktuelleDatenDatei, a.NotizenText, fileErrorText(written.error()));
    a.notizenGeladen = false;
}

} // namespace

Outcome closeRequest(AppContext &ctx, bool ending)
{
    if (!ending && refusedWhileBusy(ctx))
        return Outcome::Busy;
    ProgramState &s = ctx.state;
    const Paths &paths = ctx.paths();
    // Every work but the record is settled first (the output window's text is asked about, the
    // notes written); cancelling there keeps the program. The record has the exit dialog.
    if (!ending && !ctx.ledger.settle(QStringLiteral("Beenden"), ApplicationWork::record(ctx)))
        return Outcome::Cancelled;
    // What was typed into the table and cannot be written is not dropped unasked.
    if (!ending) {
        ctx.windows.unload(WindowNames::NotizenForm);
        if (ctx.applicationLog)
            ctx.applicationLog->keepBeforeEnd();
    }
    ctx.windows.unload(UnloadLists::vantorSchliessen());
    SettingsWrites settings(ctx);
    UserChange::writeSettings(ctx, settings);
    QFile::remove(paths.updateTempFile());
    s.saveLoad.ProgrammEndeFlag = 1;

    Outcome outcome = Outcome::Ended;
    if (!ending && s.app.file.DatenGeaendertFlag == -1 && s.start.UpdateLaeuftFlag == 0) {
        if (ManagedWindow *ende = ctx.windows.load(WindowNames::Ende))
            ende->showWindow();
        return Outcome::ExitDialog;
    }
    if (!ending && s.start.BeendenOhneFeedbackFlag == 0 && s.start.UpdateLaeuftFlag == 0 && s.vantorCfg.EndeFeedbackAusFlag == 0
        && s.start.EndeFeedbackGezeigtFlag == 0) {
        MainWindow(ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), true);
        s.start.EndeFeedbackGezeigtFlag = -1;
        s.saveLoad.ProgrammEndeFlag = 0;
        outcome = Outcome::FeedbackPanel;
    }

    if (s.start.KonfigurationGeloeschtFlag == 0) {
        // The running mark is cleared only when the program really ends.
        VantorCfg cfg = s.vantorCfg;
        if (outcome == Outcome::Ended) {
            s.vantorCfg.SitzungLaeuftFlag = 0;
            s.vantorCfg.spare = {};
            cfg = s.vantorCfg;
        } else {
            cfg.SitzungLaeuftFlag = 1;
        }
        settings.write(cfg, paths.vantorCfg());
        s.mainCfg.EingabeSprache = s.language.EingabeSprache();
        s.mainCfg.ProgrammVersion = s.ProgrammVersion;
        settings.write(s.mainCfg, paths.mainCfg());
    }
    s.start.KonfigurationGeloeschtFlag = 0;
    settings.write(s.userCfg, paths.userCfg());
    for (const QString &document : paths.exitTempDocuments())
        QFile::remove(document);
    if (outcome == Outcome::Ended)
        s.start.endConfigurationWritten = true;
    return outcome;
}

void endProgram(AppContext &ctx)
{
    ctx.windows.unloadAll();
    if (ctx.endProgram)
        ctx.endProgram();
}

bool beginSessionEnd(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    if (s.start.sessionEnding || s.start.endConfigurationWritten)
        return false;
    s.start.sessionEnding = true;
    // Only files are written here: a window unloaded now could take an open dialog with it.
    // Whatever work is not in its file (the box with the focus too) goes into the autosave.
    if (ctx.windows.isLoaded(WindowNames::Vantor) && !ctx.ledger.modified().empty()) {
        const FileWritten autosave = DateiSpeichernUnter::writeAutosave(ctx);
        const FileWritten owned = autosave ? AutosaveFiles::setOwner(ctx, s.AktuellerBenutzer) : autosave;
        if (!owned) {
            qWarning("Sitzungsende: %s", qUtf8Printable(fileErrorText(owned.error())));
        } else if (const AutosaveFiles::Moved held = AutosaveFiles::holdCurrentAutosave(ctx); !held) {
            qWarning("Sitzungsende: %s", qUtf8Printable(AutosaveFiles::errorText(held.error())));
        }
    }
    return true;
}

void sessionEnd(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    beginSessionEnd(ctx);
    if (s.start.endConfigurationWritten)
        return;
    // A main window built while the title shows has read no settings yet: none are written.
    if (ctx.windows.isLoaded(WindowNames::Vantor) && s.start.settingsRead)
        closeRequest(ctx, true);
    s.start.endConfigurationWritten = true;
    endProgram(ctx);
}

void endeLoad(AppContext &ctx)
{
    ctx.state.language.SpracheEinstellenSub();
    MainWindow(ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    ctx.windows.unload(UnloadLists::endeLaden());
}

bool endeJa(AppContext &ctx)
{
    if (refusedWhileBusy(ctx))
        return false;
    ProgramState &s = ctx.state;
    ApplicationState &a = s.app;
    s.saveLoad.ProgrammEndeFlag = 1;
    // The user chooses where, with the name the program proposes, also for an application
    // that has its file; the dialog asks before it replaces one.
    FileDialogs::Request request;
    request.caption = QStringLiteral("Speichern unter");
    request.folder = ctx.paths().datenOrdner();
    request.fileName = FileCommands::defaultFileName(s.record);
    request.filter = QStringLiteral("Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*");
    const QString path = DateiSpeichernUnter::saveDialog(ctx, request);
    if (path.isEmpty()) {
        s.saveLoad.ProgrammEndeFlag = 0;
        ctx.windows.unload(WindowNames::Ende);
        return false;
    }

    const QFileInfo info(path);
    a.file.AktuelleDatenDatei = path;
    a.file.AktuelleDatenDateiName = info.fileName();
    a.file.AktuelleDatenDateiOrdner = info.absolutePath();
    keepNotes(ctx);

    const DateiSpeichernUnter::Result result = DateiSpeichernUnter::speichern(ctx);
    if (const Prompt sideFiles = DateiSpeichernUnter::sideFileMessage(result, s.language); !sideFiles.text.isEmpty())
        ctx.asker.ask(sideFiles);
    if (result.ok()) {
        // The last-file pair names the file only once it was written.
        s.letzteDateien.LetzteDatenDateiName = info.fileName();
        s.letzteDateien.LetzteDatenDateiPfad = info.absolutePath() + u'/';
        if (!s.AktuellerBenutzer.isEmpty())
            SettingsWrites(ctx).write(s.letzteDateien, ctx.paths().letzteDateien(s.AktuellerBenutzer));
        return !ctx.windows.isLoaded(WindowNames::Vantor);
    }
    // The exit dialog stays open, so the user can choose another file or keep working.
    s.saveLoad.ProgrammEndeFlag = 0;
    ctx.asker.ask(DateiSpeichernUnter::failureMessage(result, s.language));
    return false;
}

Outcome endeNein(AppContext &ctx)
{
    ctx.state.app.file.DatenGeaendertFlag = 0;
    return closeRequest(ctx);
}

void endeAbbrechen(AppContext &ctx)
{
    ctx.state.saveLoad.ProgrammEndeFlag = 0;
    ctx.windows.unload(WindowNames::Ende);
}

} // namespace kd::VantorClose
