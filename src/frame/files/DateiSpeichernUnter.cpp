#include "frame/files/DateiSpeichernUnter.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/ApplicationNotes.h"
#include "session/MainWindow.h"
#include "record/DataFileWriter.h"
#include "record/FileErrorText.h"
#include "frame/files/ApplicationWork.h"
#include "frame/files/AutosaveFiles.h"
#include "frame/files/RecentDataFiles.h"
#include "frame/files/Neudatei.h"

#include <QDir>
#include <QFileInfo>

namespace kd {

namespace {

bool samePath(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

// A side file that failed, named with the reason, in the interface's language.
QString sideFileText(const DateiSpeichernUnter::SideFileError &failed, bool english)
{
    using What = DateiSpeichernUnter::SideFileError::What;
    const QString what = failed.what == What::Notes ? (english ? QStringLiteral("Notes") : QStringLiteral("Notizen"))
                         : english                  ? QStringLiteral("Basic data")
                                                    : QStringLiteral("Grunddaten");
    const QString &path = failed.path;
    const QString error = english ? englishFileErrorText(failed.error) : fileErrorText(failed.error);
    const QString shown = QDir::toNativeSeparators(path);
    if (error.contains(shown) || error.contains(path))
        return what + u": " + error;
    if (english)
        return what + u" \"" + shown + u"\": " + error;
    return what + u" „" + shown + u"“: " + error;
}

} // namespace

DateiSpeichernUnter::DateiSpeichernUnter(AppContext &ctx)
    : PlainWindow(name(), QStringLiteral("Datei speichern"), {QStringLiteral("FileText"), QStringLiteral("Dir1")})
{
    ctx.state.language.SpracheEinstellenSub();
    setControlProperty(QStringLiteral("FileText"), ControlProperty::Text, QStringLiteral("*.kvf"));
    setControlProperty(QStringLiteral("Dir1"), ControlProperty::Text, ctx.state.saveLoad.LetzterDialogOrdner);
}

bool DateiSpeichernUnter::needsFileName(const AppContext &ctx)
{
    const ApplicationState &a = ctx.state.app;
    if (a.file.AktuelleDatenDatei.isEmpty())
        return true;
    if (samePath(a.file.AktuelleDatenDatei, ctx.paths().sicherungKvs()))
        return true;
    if (!a.file.incompleteFile.isEmpty() && samePath(a.file.AktuelleDatenDatei, a.file.incompleteFile))
        return true;
    return a.file.AktuelleDatenDatei.endsWith(u".kvg", Qt::CaseInsensitive)
        || a.file.AktuelleDatenDateiName.startsWith(u"Grunddaten");
}

bool DateiSpeichernUnter::autosaveDue(const AppContext &ctx)
{
    const ProgramState &s = ctx.state;
    if (s.SpeichernFormOffenFlag != 0 || s.NeuFormOffenFlag() != 0 || s.EndeDialogFlag() != 0)
        return false;
    // Any holder's unsaved work is due: the record's, the notes', a box's being typed into, an
    // output text's.
    return !ctx.ledger.modified().empty();
}

DateiSpeichernUnter::Result DateiSpeichernUnter::Autosicherung(AppContext &ctx)
{
    // The flag follows the record's comparison, which the autosave's own question does not make.
    (void)ApplicationWork::unsaved(ctx);
    if (!autosaveDue(ctx)) {
        dropUndoneAutosave(ctx);
        return {};
    }
    Result result = speichern(ctx, {Kind::Autosave});
    if (result.outcome != Outcome::Autosaved)
        return result;
    ctx.state.saveLoad.autosaveOfThisRun = true;
    // The user's settings that the record relies on (where the enclosures are listed) go with
    // the autosave: a restore after a killed program meets them as they were.
    const ProgramState &s = ctx.state;
    if (!s.AktuellerBenutzer.isEmpty() && s.benutzerCfgBenutzer == s.AktuellerBenutzer) {
        if (const FileWritten settings = s.benutzerCfg.write(ctx.paths().benutzerCfgDatei(s.AktuellerBenutzer)); !settings)
            qWarning("Sicherung: %s", qUtf8Printable(fileErrorText(settings.error())));
    }
    return result;
}

void DateiSpeichernUnter::dropUndoneAutosave(AppContext &ctx)
{
    // Only this run's own autosave: one of an earlier run waits for its offer to be answered.
    const ProgramState &s = ctx.state;
    if (!s.saveLoad.autosaveOfThisRun || s.SpeichernFormOffenFlag != 0 || s.NeuFormOffenFlag() != 0
        || s.EndeDialogFlag() != 0 || !ctx.ledger.modified().empty())
        return;
    AutosaveFiles::drop(ctx);
    ctx.state.saveLoad.autosaveOfThisRun = false;
}

FileWritten DateiSpeichernUnter::writeAutosave(AppContext &ctx)
{
    // The rest of the work goes beside the record: the notes, the file's name, an output text.
    // What is typed into the box with the focus goes into the set's record, not the program's.
    return AutosaveFiles::write(ctx, [&ctx](AutosaveSet &set) {
        const FileWritten work = ctx.ledger.writeAutosave(set);
        set.record().Dateikennung = kDateikennung.toString();
        return work;
    });
}

QString DateiSpeichernUnter::saveDialog(AppContext &ctx, const FileDialogs::Request &request)
{
    const qint16 before = ctx.state.SpeichernFormOffenFlag;
    ctx.state.SpeichernFormOffenFlag = 1;
    // A name without ".kvf" gets it, or the open dialog would not list the file.
    const QString path = ctx.fileDialogs.saveFileWithExtension(request);
    ctx.state.SpeichernFormOffenFlag = before;
    return path;
}

DateiSpeichernUnter::Result DateiSpeichernUnter::speichern(AppContext &ctx, Request request)
{
    ProgramState &s = ctx.state;
    ApplicationState &a = s.app;
    const MainWindow main(ctx.windows);
    ManagedWindow *host = ctx.windows.load(name());
    const bool autosave = request.kind == Kind::Autosave;
    // The box with the focus is part of what is saved; the autosave copies it (writeAutosave).
    if (!autosave)
        ctx.ledger.commitPending();

    if (s.saveLoad.NeueBewerbungNachSpeichernFlag == 1 && !autosave && s.NeuFormOffenFlag() == 1) {
        if (ManagedWindow *neu = ctx.windows.load(WindowNames::Neu))
            neu->showWindow();
    }

    Result result;
    bool notesLeft = false;
    if (autosave) {
        result.path = ctx.paths().sicherungKvs();
        const FileWritten written = writeAutosave(ctx);
        result.outcome = written ? Outcome::Autosaved : Outcome::Failed;
        if (!written)
            result.error = written.error();
    } else if (request.kind == Kind::Direct && a.file.AktuelleDatenDateiName.isEmpty()) {
        result.outcome = Outcome::NothingWritten;
    } else if (needsFileName(ctx)) {
        result.outcome = Outcome::NeedsFileName;
        result.path = a.file.AktuelleDatenDatei;
    } else {
        s.saveLoad.GewaehlteDateiPfad = a.file.AktuelleDatenDatei;
        if (s.saveLoad.DateinameVorgebenFlag == 1 && host)
            host->setControlProperty(QStringLiteral("FileText"), ControlProperty::Text, a.file.DateinameEingabe);
        result.path = a.file.AktuelleDatenDatei;
        s.record.Dateikennung = kDateikennung.toString();
        // The data file first: when it cannot be written nothing else may claim it was saved.
        if (const FileWritten written = DataFileWriter::write(result.path, s.record, DataFileLayout::Data); written) {
            result.outcome = Outcome::Saved;
            // The notes go with the file only when this application has notes of its own.
            if (a.notizenGeladen) {
                if (const FileWritten notesWritten = ApplicationNotes::write(ctx, result.path, a.NotizenText); !notesWritten) {
                    result.sideFileErrors << SideFileError{SideFileError::What::Notes, ApplicationNotes::fileOf(ctx, result.path),
                                                           notesWritten.error()};
                    notesLeft = true;
                }
            }
            RecentDataFiles::enter(s.vantorCfg, s.saveLoad.GewaehlteDateiPfad);
            main.showRecentFiles(s.vantorCfg);
        } else {
            result.outcome = Outcome::Failed;
            result.error = written.error();
        }
    }

    // The last data file, for the recent-files list of the welcome dialog.
    if (result.ok()) {
        if (!a.file.AktuelleDatenDatei.isEmpty()) {
            QString folder = a.file.AktuelleDatenDatei.left(a.file.AktuelleDatenDatei.lastIndexOf(u'/') + 1);
            if (folder.endsWith(u"//"))
                folder.chop(1);
            s.letzteDateien.LetzteDatenDateiPfad = folder;
        }
        if (!a.file.AktuelleDatenDateiName.isEmpty() && !a.file.AktuelleDatenDateiName.startsWith(u"Grunddaten"))
            s.letzteDateien.LetzteDatenDateiName = a.file.AktuelleDatenDateiName;
    }

    const bool saved = result.outcome == Outcome::Saved;
    if (saved) {
        const QString basicData = ctx.paths().grunddatenDatei(s.AktuellerBenutzer);
        if (const FileWritten written = DataFileWriter::write(basicData, s.record, DataFileLayout::BasicData); !written)
            result.sideFileErrors << SideFileError{SideFileError::What::BasicData, basicData, written.error()};
        main.setCaption(main.captionBase(s) + u" - " + a.file.AktuelleDatenDateiName);
        // Notes that are not on disk keep the application unsaved: nothing replaces them unasked.
        ApplicationWork::stored(ctx);
        if (notesLeft)
            a.file.DatenGeaendertFlag = -1;
    }

    if (!autosave && s.saveLoad.NeueBewerbungNachSpeichernFlag == 1) {
        s.saveLoad.NeueBewerbungNachSpeichernFlag = 0;
        // A new application starts only once the old one is safe on disk, its notes too.
        if (saved && a.file.DatenGeaendertFlag == 0) {
            a.file.DateinameEingabe = QStringLiteral("*.kvf");
            main.setCaption(main.captionBase(s));
            Neudatei(ctx);
            if (s.NeuFormOffenFlag() == 0) {
                if (ManagedWindow *neu = ctx.windows.load(WindowNames::Neu))
                    neu->showWindow();
            }
        }
    }

    // The end this save was for, asked before the exit dialog goes: its unload drops the end.
    const bool endAfterSave = !autosave && s.saveLoad.ProgrammEndeFlag == 1;
    // The exit dialog stays open when its save failed, so the user can choose again.
    if (autosave || saved)
        ctx.windows.unload(WindowNames::Ende);
    // The host is never shown, so it never holds the autosave back; it goes after every run.
    ctx.windows.unload(name());

    if (endAfterSave) {
        if (saved && a.file.DatenGeaendertFlag == 0) {
            ctx.windows.unload(WindowNames::Vantor);
            if (ctx.endProgram)
                ctx.endProgram();
            return result;
        }
        s.saveLoad.ProgrammEndeFlag = 0;
    }

    s.saveLoad.DateinameVorgebenFlag = 0;
    return result;
}

Prompt DateiSpeichernUnter::sideFileMessage(const Result &result, const InterfaceLanguage &language)
{
    Prompt prompt;
    if (result.sideFileErrors.isEmpty())
        return prompt;
    const bool english = language.englishCaptions();
    prompt.icon = Prompt::Icon::Exclamation;
    prompt.title = english ? QStringLiteral("Save error!") : QStringLiteral("Speicherfehler!");
    QStringList failed;
    for (const SideFileError &side : result.sideFileErrors)
        failed << sideFileText(side, english);
    prompt.text = english ? QString(u"The application data were saved:\r\n" + result.path
                                    + u"\r\n\r\nThese files that belong to it could not be saved:\r\n- ")
                          : QString(u"Die Bewerbungsdaten wurden gespeichert:\r\n" + result.path
                                    + u"\r\n\r\nDiese zugehörigen Dateien konnten nicht gespeichert werden:\r\n- ");
    prompt.text += failed.join(QStringLiteral("\r\n- "));
    return prompt;
}

Prompt DateiSpeichernUnter::failureMessage(const Result &result, const InterfaceLanguage &language)
{
    // Nothing written without a write error: the name is one the program keeps for itself.
    const bool english = language.englishCaptions();
    const QString reason = result.error ? (english ? englishFileErrorText(*result.error) : fileErrorText(*result.error))
        : result.outcome != Outcome::NeedsFileName ? QString()
        : english ? QStringLiteral("The program keeps this file name for itself.")
                  : QStringLiteral("Dieser Dateiname ist für das Programm reserviert.");
    // A reason that names the file says where as well: the path stands once.
    const QString what = reason.contains(result.path) ? reason
        : reason.isEmpty()                            ? result.path
                                                      : result.path + u"\r\n\r\n" + reason;
    Prompt prompt;
    prompt.icon = Prompt::Icon::Stop;
    prompt.buttons = Prompt::Buttons::Ok;
    if (english) {
        prompt.title = QStringLiteral("Save error!");
        prompt.text = u"The application data could not be saved:\r\n" + what
            + u"\r\n\r\nPlease choose another file name or folder.";
    } else {
        prompt.title = QStringLiteral("Speicherfehler!");
        prompt.text = u"Die Bewerbungsdaten konnten nicht gespeichert werden:\r\n" + what
            + u"\r\n\r\nBitte wählen Sie einen anderen Dateinamen oder Ordner.";
    }
    return prompt;
}

Prompt DateiSpeichernUnter::autosaveFailureMessage(const Result &result, const InterfaceLanguage &language)
{
    const bool english = language.englishCaptions();
    const QString reason = !result.error ? QDir::toNativeSeparators(result.path)
        : english                        ? englishFileErrorText(*result.error)
                                         : fileErrorText(*result.error);
    Prompt prompt;
    prompt.icon = Prompt::Icon::Exclamation;
    prompt.buttons = Prompt::Buttons::Ok;
    if (english) {
        prompt.title = QStringLiteral("Automatic backup");
        prompt.text = u"Your entries are not being backed up at the moment. The automatic backup could not be "
                      u"written:\r\n"
            + reason
            + u"\r\n\r\nIf the program ends unexpectedly now, what you changed since your last save is lost. "
              u"Please make sure the backup can be written (room on the disk, the right to write), or save your "
              u"application. The backup is tried again every 30 seconds.";
    } else {
        prompt.title = QStringLiteral("Automatische Sicherung");
        prompt.text = u"Ihre Eingaben werden zurzeit nicht gesichert. Die automatische Sicherung konnte nicht "
                      u"geschrieben werden:\r\n"
            + reason
            + u"\r\n\r\nEndet das Programm jetzt unerwartet, gehen Ihre Änderungen seit dem letzten Speichern "
              u"verloren. Bitte sorgen Sie dafür, dass die Sicherung geschrieben werden kann (Platz auf dem "
              u"Datenträger, Schreibrechte), oder speichern Sie Ihre Bewerbung. Die Sicherung wird alle 30 "
              u"Sekunden erneut versucht.";
    }
    return prompt;
}

} // namespace kd
