#include "frame/ending/VantorClose.h"
#include "frame/users/UserChange.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "frame/files/ApplicationWork.h"
#include "frame/files/AutosaveFiles.h"
#include "frame/files/DateiSpeichernUnter.h"
#include "frame/files/FileCommands.h"
#include "frame/files/SettingsWrites.h"
#include "record/FileErrorText.h"
#include "session/LedgerPaths.h"

#include <QFile>
#include <QFileInfo>

namespace kd::VantorClose {

namespace {

const QString kEndTitle = QStringLiteral("Beenden");
const QString kAfterwards = QStringLiteral("Danach können Sie das Programm beenden.");

// The notes of the application saved for the end, through the ledger: written to their file
// first, or, where that fails, kept as the user says (again, another place, without them); the
// save then leaves them.
void keepNotes(AppContext &ctx)
{
    (void)ctx.ledger.settle(kEndTitle, ApplicationWork::record(ctx));
}

// The exit dialog asks about the application; the windows stay open behind it, so that
// "Abbrechen" goes back to them as they were.
Outcome exitDialog(AppContext &ctx)
{
    if (ManagedWindow *ende = ctx.windows.load(WindowNames::Ende))
        ende->showWindow();
    return Outcome::ExitDialog;
}

} // namespace

Outcome closeRequest(AppContext &ctx, bool ending)
{
    if (!ending && LedgerPaths::refusedWhileRunning(ctx, kAfterwards))
        return Outcome::Busy;
    ProgramState &s = ctx.state;
    const Paths &paths = ctx.paths();
    // Every work but the record is settled first (the output window's text is asked about, the
    // notes written); cancelling there keeps the program. The record has the exit dialog.
    if (!ending && !ctx.ledger.settle(kEndTitle, ApplicationWork::record(ctx)))
        return Outcome::Cancelled;
    // A started update hands over only after the application is saved or given up, like
    // every end: what was typed while it downloaded is the user's work too.
    const bool asks = !ending;
    SettingsWrites settings(ctx);
    if (asks && ApplicationWork::unsaved(ctx)) {
        UserChange::writeSettings(ctx, settings);
        QFile::remove(paths.updateTempFile());
        s.saveLoad.ProgrammEndeFlag = 1;
        return exitDialog(ctx);
    }
    // What was typed into the table and cannot be written is not dropped unasked.
    if (!ending) {
        ctx.windows.unload(WindowNames::NotizenForm);
        if (ctx.applicationLog)
            ctx.applicationLog->keepBeforeEnd();
    }
    // The letter wizard's row waits while the windows close: a window that writes into the
    // record as it closes brings the exit dialog after all, and its "Nein" gives the row up too.
    s.app.holdRow = asks;
    ctx.windows.unload(UnloadLists::vantorSchliessen());
    s.app.holdRow = false;
    UserChange::writeSettings(ctx, settings);
    QFile::remove(paths.updateTempFile());
    s.saveLoad.ProgrammEndeFlag = 1;

    Outcome outcome = Outcome::Ended;
    // An autosave that this end could not put aside waits where this run's would be written:
    // the running mark stays set, so that the next start offers it.
    // So does another user's set that no place could take (AutosaveFiles::holdOtherUsersAutosave):
    // only its owner's start, which the mark makes offer it, may decide about it.
    const bool autosaveWaits = (s.start.sessionEnding && s.vantorCfg.SitzungLaeuftFlag == 1)
        || !AutosaveFiles::holdOtherUsersAutosave(ctx);
    // A window that wrote into the record as it closed made it unsaved after all: the row
    // waits for the exit dialog's answer (endeUnload).
    if (asks && ApplicationWork::unsaved(ctx))
        return exitDialog(ctx);
    ApplicationWork::writeHeldRow(ctx);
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
        }
        if (outcome != Outcome::Ended || autosaveWaits)
            cfg.SitzungLaeuftFlag = 1;
        settings.write(cfg, paths.vantorCfg());
        s.mainCfg.EingabeSprache = s.language.EingabeSprache();
        s.mainCfg.ProgrammVersion = s.ProgrammVersion;
        settings.write(s.mainCfg, paths.mainCfg());
    } else if (outcome == Outcome::Ended && !autosaveWaits) {
        // After a factory reset the file held only the running mark of this run.
        QFile::remove(paths.vantorCfg());
    }
    // After a factory reset the files stay deleted until the program has ended: the feedback
    // panel's end would otherwise write the old settings back.
    if (outcome == Outcome::Ended)
        s.start.KonfigurationGeloeschtFlag = 0;
    settings.write(s.userCfg, paths.userCfg());
    for (const QString &document : paths.exitTempDocuments())
        QFile::remove(document);
    if (outcome == Outcome::Ended)
        s.start.endConfigurationWritten = true;
    return outcome;
}

bool endForUpdate(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    if (!ctx.windows.isLoaded(WindowNames::Vantor) || !s.start.settingsRead || s.start.sessionEnding)
        return false;
    if (!LedgerPaths::mayReplace(ctx, QStringLiteral("Update"),
                                 QStringLiteral("Danach kann das Update installiert werden.")))
        return false;
    const qint16 running = s.start.UpdateLaeuftFlag;
    s.start.UpdateLaeuftFlag = -1;
    if (closeRequest(ctx) != Outcome::Ended) {
        s.start.UpdateLaeuftFlag = running;
        return false;
    }
    endProgram(ctx);
    return true;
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
        if (const FileWritten autosave = DateiSpeichernUnter::writeAutosave(ctx); !autosave) {
            qWarning("Sitzungsende: %s", qUtf8Printable(fileErrorText(autosave.error())));
        } else if (const AutosaveFiles::Moved held = AutosaveFiles::holdCurrentAutosave(ctx); !held) {
            // Nobody can be asked now which set to keep: this one waits where it is, and the
            // running mark stays set (closeRequest), so that the next start offers it.
            qWarning("Sitzungsende: %s", qUtf8Printable(AutosaveFiles::errorText(held.error())));
            s.vantorCfg.SitzungLaeuftFlag = 1;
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

void endeUnload(AppContext &ctx)
{
    ctx.state.saveLoad.ProgrammEndeFlag = 0;
    // Answered: "Ja" saved the application the row was made from, "Nein" left the row of the
    // application as its file holds it, "Abbrechen" keeps the work.
    ApplicationWork::writeHeldRow(ctx);
}

bool endeJa(AppContext &ctx)
{
    if (LedgerPaths::refusedWhileRunning(ctx, kAfterwards))
        return false;
    ProgramState &s = ctx.state;
    ApplicationState &a = s.app;
    s.saveLoad.ProgrammEndeFlag = 1;
    // The user chooses where; an application that has its file is proposed that file, so that
    // the file opened next time holds what was saved now. The dialog asks before it replaces one.
    FileDialogs::Request request;
    request.caption = QStringLiteral("Speichern unter");
    request.folder = ctx.paths().datenOrdner();
    request.fileName = FileCommands::defaultFileName(s.record);
    request.filter = QStringLiteral("Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*");
    FileCommands::proposeOwnFile(ctx, request);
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
    ApplicationWork::declined(ctx);
    return closeRequest(ctx);
}

void endeAbbrechen(AppContext &ctx)
{
    ctx.state.saveLoad.ProgrammEndeFlag = 0;
    ctx.windows.unload(WindowNames::Ende);
}

} // namespace kd::VantorClose
