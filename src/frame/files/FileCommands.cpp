#include "frame/files/FileCommands.h"
#include "frame/files/ApplicationWork.h"

#include "session/AppContext.h"
#include "record/DesignDatei.h"
#include "record/FileErrorText.h"
#include "session/DesignValues.h"
#include "session/OtherText.h"
#include "session/LedgerPaths.h"
#include "session/MainWindow.h"
#include "session/WindowNames.h"
#include "frame/panels/OutputSelector.h"
#include "record/TextKindMarkers.h"
#include "richtext/RichDocument.h"
#include "frame/files/DateiOeffnen.h"
#include "frame/files/DateiSpeichernUnter.h"
#include "frame/files/Neudatei.h"
#include "frame/files/RecentFiles.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace kd {

namespace {

const QString kOpenTitle = QStringLiteral("Andere Bewerbung öffnen");
const QString kNewTitle = QStringLiteral("Neue Bewerbung öffnen");
const QString kOpenThen = QStringLiteral("Danach können Sie eine andere Bewerbung öffnen.");
const QString kSaveCurrentTitle = QStringLiteral("Die aktuellen Daten speichern");

void setCurrentFile(ApplicationState &a, const QString &path)
{
    a.file.AktuelleDatenDatei = path;
    const qsizetype slash = path.lastIndexOf(u'/');
    a.file.AktuelleDatenDateiName = path.mid(slash + 1);
    a.file.AktuelleDatenDateiOrdner = slash < 0 ? QString() : path.left(slash);
}

// A failed save says why, and so does each side file that failed; nothing else of the writer's
// results is shown here.
void report(AppContext &ctx, const DateiSpeichernUnter::Result &result)
{
    if (const Prompt sideFiles = DateiSpeichernUnter::sideFileMessage(result, ctx.state.language); !sideFiles.text.isEmpty())
        ctx.asker.ask(sideFiles);
    if (result.ok() || result.outcome == DateiSpeichernUnter::Outcome::NothingWritten)
        return;
    ctx.asker.ask(DateiSpeichernUnter::failureMessage(result, ctx.state.language));
}

// The writer's request flag goes when no writer runs to clear it.
void clearSaveRequest(ProgramState &s)
{
    s.saveLoad.DateinameVorgebenFlag = 0;
}

DateiSpeichernUnter::Result directSave(AppContext &ctx, DateiSpeichernUnter::Kind kind = DateiSpeichernUnter::Kind::Normal)
{
    const DateiSpeichernUnter::Result result = DateiSpeichernUnter::speichern(ctx, {kind});
    report(ctx, result);
    return result;
}

void showProgress(AppContext &ctx)
{
    const MainWindow main(ctx.windows);
    main.set(QStringLiteral("ProgressBar"), ControlProperty::Value, 0);
    main.setVisible(QStringLiteral("ProgressBar"), true);
}

// The open dialog and the loader; false when the user cancelled.
bool openDialogStep(AppContext &ctx)
{
    FileDialogs::Request request;
    request.caption = QStringLiteral("Datei öffnen");
    request.folder = ctx.paths().datenOrdner();
    request.filter = FileCommands::dataFileFilter() + u"|alle (*.*)|*.*";
    const QString path = ctx.fileDialogs.openFile(request);
    if (path.isEmpty())
        return false;
    // The wizards close before another file is named current: what the letter wizard records
    // as it closes is the application it showed, under that application's own file.
    ApplicationWork::closeWriters(ctx);
    const ApplicationState::CurrentFile before = ctx.state.app.file;
    setCurrentFile(ctx.state.app, path);
    DateiOeffnen::Oeffnen(ctx, {DateiOeffnen::Source::CurrentFile, before});
    return true;
}

Prompt noticeOk(const QString &text)
{
    Prompt prompt;
    prompt.buttons = Prompt::Buttons::Ok;
    prompt.icon = Prompt::Icon::Information;
    prompt.text = text;
    return prompt;
}

OutputSelector::Entry entryOfKind(int kind)
{
    switch (kind) {
    case 1:
        return OutputSelector::Entry::Lebenslauf;
    case 2:
        return OutputSelector::Entry::Anschreiben;
    case 3:
        return OutputSelector::Entry::DritteSeite;
    default:
        return OutputSelector::Entry::Deckblatt;
    }
}

// The design values of a text without side file. The notice about an old text is the output
// window's, which shows it once it has read the text and found it old.
void oldFormat(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    s.app.handOver.AltesTextformatFlag = -1;
    s.benutzerCfg.FarbSchema = 0;
    s.app.handOver.TrennungsstilGespeichert = 0;
    s.app.handOver.FarbeintragTrennlinienAktuell = QStringLiteral("\\red253\\green255\\blue255 ;");
    s.app.handOver.FarbeintragSchattierungAktuell = s.FarbeintragGrau;
}

// Loads the data file of a text of a known kind and hands the text to the output window.
// `design` is the text's side file when it has one. Asks about unsaved changes before anything
// of the current application changes; false when the user cancelled.
bool openTextOfKind(AppContext &ctx, const QString &textPath, int kind, const std::optional<DesignDatei> &design,
                    bool oldDesignValues)
{
    ProgramState &s = ctx.state;
    ApplicationState &a = s.app;
    const QString dataFile = design ? design->AktuelleDatenDatei : a.file.AktuelleDatenDatei;
    if (dataFile.isEmpty() ? !FileCommands::closeOutputWindow(ctx) : !FileCommands::mayOpenAnother(ctx))
        return false;
    if (!dataFile.isEmpty())
        ApplicationWork::closeWriters(ctx);

    if (design)
        DesignValues::applyAll(*design, s);
    else if (oldDesignValues)
        oldFormat(ctx);
    else
        a.handOver.AltesTextformatFlag = -1;

    const MainWindow main(ctx.windows);
    setCurrentFile(a, a.file.AktuelleDatenDatei);
    main.setCaption(u"KARVOLINDEXAMORA Meridal - "
                    + (a.file.AktuelleDatenDateiName.isEmpty() ? QStringLiteral("Keine Daten geladen") : a.file.AktuelleDatenDateiName));
    if (!a.file.AktuelleDatenDatei.isEmpty())
        DateiOeffnen::Oeffnen(ctx);
    a.handOver.TextPfadUndName = textPath;
    const qsizetype slash = textPath.lastIndexOf(u'/');
    a.handOver.FruehererTextPfad = textPath.left(slash + 1);
    QString name = textPath.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    a.handOver.FruehererTextName = name;
    s.TextGeoeffnetFlag = -1;
    OutputSelector::select(ctx, entryOfKind(kind));
    return true;
}

std::optional<DesignDatei> readDesign(AppContext &ctx, const QString &textPath)
{
    return DesignValues::read(ctx.paths(), textPath, ctx.state);
}

} // namespace

bool FileCommands::closeOutputWindow(AppContext &ctx)
{
    return ctx.windows.close(WindowNames::TextausgabeForm);
}

bool FileCommands::mayReplaceApplication(AppContext &ctx, const QString &title, const QString &then,
                                         const WorkHolder *leaveOut)
{
    return LedgerPaths::mayReplace(ctx, title, then, leaveOut) && closeOutputWindow(ctx);
}

bool FileCommands::mayOpenAnother(AppContext &ctx)
{
    return mayReplaceApplication(ctx, kOpenTitle, kOpenThen);
}

QString FileCommands::defaultFileName(const Bewerbungsdaten &record)
{
    // What was typed becomes a plain name: a "/" in it would steer the dialog into a folder.
    const QString &named = !record.Firmenname.isEmpty() ? record.Firmenname : record.Vorname;
    const QString stem = FileNames::stem(named);
    return stem.isEmpty() ? QStringLiteral("Bewerbungsdaten") : u"Bewerbungsdaten " + stem;
}

bool FileCommands::notYetNamed(const AppContext &ctx)
{
    const QString &name = ctx.state.app.file.AktuelleDatenDateiName;
    return name.isEmpty() || name.startsWith(u"Grunddaten") || DateiSpeichernUnter::needsFileName(ctx);
}

void FileCommands::writeLetzteDateien(AppContext &ctx)
{
    if (const FileWritten written = ctx.state.letzteDateien.write(ctx.paths().letzteDateien(ctx.state.AktuellerBenutzer));
        !written)
        qWarning("LetzteDateien: %s", qUtf8Printable(fileErrorText(written.error())));
}

FileCommands::SaveStep FileCommands::saveDialogStep(AppContext &ctx, const QString &title, const QString &proposedName)
{
    ProgramState &s = ctx.state;
    ApplicationState &a = s.app;
    FileDialogs::Request request;
    request.caption = title;
    request.folder = ctx.paths().datenOrdner();
    request.filter = dataFileFilter();
    // The record's own name: a name the dialog took for another application would propose
    // that application's file to this one.
    request.fileName = !proposedName.isEmpty() ? proposedName : defaultFileName(s.record);
    if (proposedName.isEmpty())
        proposeOwnFile(ctx, request);
    QString path = DateiSpeichernUnter::saveDialog(ctx, request);
    if (path.isEmpty()) {
        clearSaveRequest(s);
        s.saveLoad.NeueBewerbungNachSpeichernFlag = 0;
        return SaveStep::Cancelled;
    }
    // The sample application is never written over: a save under its name goes to the name
    // the program shows for it, so the file on disk and the name shown are the same.
    const QFileInfo chosen(path);
    if (chosen.fileName().compare(u"muster.kvf", Qt::CaseInsensitive) == 0)
        path = chosen.path() + u"/muster_neu.kvf";
    setCurrentFile(a, path);
    const DateiSpeichernUnter::Result result = directSave(ctx);
    const bool whole = result.outcome == DateiSpeichernUnter::Outcome::Saved && a.file.DatenGeaendertFlag == 0;
    return whole ? SaveStep::Saved : SaveStep::Failed;
}

void FileCommands::proposeOwnFile(const AppContext &ctx, FileDialogs::Request &request)
{
    const ApplicationState::CurrentFile &file = ctx.state.app.file;
    if (notYetNamed(ctx) || file.AktuelleDatenDateiOrdner.isEmpty()) {
        // Another application's file of the same name (a second letter to one employer) is
        // never proposed: Enter would replace it. The name gets a number instead.
        const QDir folder(request.folder);
        QString stem = request.fileName;
        if (stem.endsWith(u".kvf", Qt::CaseInsensitive))
            stem.chop(4);
        const auto taken = [&folder](const QString &name) {
            const QFileInfo info(folder.filePath(name + u".kvf"));
            return info.exists() || info.isSymLink();
        };
        if (!stem.isEmpty() && !request.folder.isEmpty())
            request.fileName = FileNames::numbered(stem, taken);
        return;
    }
    request.folder = file.AktuelleDatenDateiOrdner;
    request.fileName = file.AktuelleDatenDateiName;
}

bool FileCommands::saveQuestion(AppContext &ctx, const QString &title, bool closeOpenWindow)
{
    ProgramState &s = ctx.state;
    ctx.ledger.commitPending();
    if (!ApplicationWork::unsaved(ctx))
        return true;
    Prompt prompt;
    prompt.title = title;
    prompt.text = QStringLiteral("      Wollen Sie die aktuelle Datei speichern?");
    prompt.buttons = Prompt::Buttons::YesNoCancel;
    prompt.icon = Prompt::Icon::Question;
    switch (ctx.asker.ask(prompt)) {
    case Prompt::Answer::No:
        ApplicationWork::declined(ctx);
        return true;
    case Prompt::Answer::Yes:
        break;
    default:
        return false;
    }
    if (closeOpenWindow)
        ctx.windows.unload(DateiOeffnen::name());
    s.saveLoad.DateinameVorgebenFlag = 1;
    if (notYetNamed(ctx))
        saveDialogStep(ctx, kSaveCurrentTitle);
    else
        directSave(ctx, DateiSpeichernUnter::Kind::Direct);
    // Only data that are safe on disk may be replaced.
    return s.app.file.DatenGeaendertFlag == 0;
}

void FileCommands::neueBewerbung(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    // The rest of the work first; the record has the question below, in the input language.
    if (!mayReplaceApplication(ctx, kNewTitle, QStringLiteral("Danach können Sie eine neue Bewerbung beginnen."),
                               ApplicationWork::record(ctx)))
        return;
    // What the wizards write as they close belongs to this application and its save; the
    // letter wizard's row is entered once the answer below did not give the application up.
    ApplicationWork::closeWritersHoldingRow(ctx);
    const auto heldRow = qScopeGuard([&ctx] { ApplicationWork::writeHeldRow(ctx); });
    if (ApplicationWork::unsaved(ctx)) {
        Prompt prompt;
        prompt.title = kNewTitle;
        prompt.text = s.language.message(LanguageText::EnglischFrageSpeichern,
                                         QStringLiteral("      Wollen Sie die aktuelle Datei speichern?"));
        prompt.buttons = Prompt::Buttons::YesNoCancel;
        prompt.icon = Prompt::Icon::Question;
        const Prompt::Answer answer = ctx.asker.ask(prompt);
        if (answer == Prompt::Answer::Yes) {
            const qint16 modus = s.wizards.AssistentModusFlag;
            const qint16 bereit = s.DatensatzBereitFlag;
            s.wizards.AssistentModusFlag = -1;
            s.DatensatzBereitFlag = 0;
            s.saveLoad.NeueBewerbungNachSpeichernFlag = 1;
            // The row goes in before the save, whose end begins the new application.
            ApplicationWork::writeHeldRow(ctx);
            // The writer starts the new application once the old one is saved; a cancelled
            // or failed save keeps the old one as it is.
            if (saveDialogStep(ctx, QString()) != SaveStep::Saved) {
                s.wizards.AssistentModusFlag = modus;
                s.DatensatzBereitFlag = bereit;
                s.saveLoad.NeueBewerbungNachSpeichernFlag = 0;
            }
            return;
        }
        if (answer != Prompt::Answer::No)
            return;
        ApplicationWork::declined(ctx);
    }
    // Before the new application replaces the old one's state.
    ApplicationWork::writeHeldRow(ctx);
    s.wizards.AssistentModusFlag = -1;
    MainWindow(ctx.windows).setBusyPointer(true);
    s.DatensatzBereitFlag = 0;
    Neudatei(ctx);
    // No save follows, so no later save may start another new application.
    s.saveLoad.NeueBewerbungNachSpeichernFlag = 0;
}

void FileCommands::DatenOeffnenSub(AppContext &ctx, Variant variant)
{
    const bool menu = variant == Variant::Menu;
    if (menu)
        ctx.windows.unload(DateiOeffnen::name());
    if (!mayReplaceApplication(ctx, menu ? kOpenTitle : kNewTitle, kOpenThen))
        return;
    openDialogStep(ctx);
    if (!menu)
        writeLetzteDateien(ctx);
}

void FileCommands::speichern(AppContext &ctx, Variant variant)
{
    ProgramState &s = ctx.state;
    const ApplicationState &a = s.app;
    if (variant == Variant::Menu)
        ctx.windows.unload(DateiOeffnen::name());
    s.saveLoad.DateinameVorgebenFlag = 1;

    // A save always saves or asks where: a name without a folder has nowhere to go but the dialog.
    bool saved = false;
    if (notYetNamed(ctx) || a.file.AktuelleDatenDateiOrdner.isEmpty())
        saved = saveDialogStep(ctx, QString()) == SaveStep::Saved;
    else
        saved = directSave(ctx, DateiSpeichernUnter::Kind::Direct).outcome == DateiSpeichernUnter::Outcome::Saved;
    if (variant == Variant::Toolbar)
        writeLetzteDateien(ctx);
    if (saved)
        showProgress(ctx);
}

void FileCommands::speichernUnter(AppContext &ctx)
{
    const bool saved = saveDialogStep(ctx, QStringLiteral("Datei speichern"), ctx.state.app.file.AktuelleDatenDateiName)
        == SaveStep::Saved;
    writeLetzteDateien(ctx);
    if (saved)
        showProgress(ctx);
}

void FileCommands::letzteDatei(AppContext &ctx, int index)
{
    const VantorCfg &cfg = ctx.state.vantorCfg;
    const QString path = index == 1 ? cfg.LetzteDatei1 : index == 2 ? cfg.LetzteDatei2 : index == 3 ? cfg.LetzteDatei3
                                                                                                   : QString();
    if (path.isEmpty() || !mayOpenAnother(ctx))
        return;
    ApplicationWork::closeWriters(ctx);
    const ApplicationState::CurrentFile before = ctx.state.app.file;
    ctx.state.app.file.AktuelleDatenDatei = path;
    DateiOeffnen::Oeffnen(ctx, {DateiOeffnen::Source::RecentEntry, before});
}

void FileCommands::MenueDruckenvorhandenSub(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    s.app.handOver.AltesTextformatFlag = 0;
    FileDialogs::Request request;
    request.caption = QStringLiteral("Früheren Bewerbungstext öffnen");
    request.folder = ctx.paths().datenOrdner();
    request.filter = textFileFilter();
    const QString path = ctx.fileDialogs.openFile(request);
    if (path.isEmpty())
        return;

    const Expected<int, ReadError> recognised = TextKindMarkers::recogniseFile(path, RichDocument::MaxFileBytes);
    if (!recognised) {
        Prompt refusal = noticeOk(unreadableFileText(recognised.error()));
        refusal.icon = Prompt::Icon::Exclamation;
        ctx.asker.ask(refusal);
        return;
    }
    int kind = *recognised;
    const std::optional<DesignDatei> design = readDesign(ctx, path);
    if (design && TextKindMarkers::kindOfWord(design->kindWord) != 0)
        kind = TextKindMarkers::kindOfWord(design->kindWord);

    if (kind != 0) {
        openTextOfKind(ctx, path, kind, design, true);
        return;
    }
    if (ctx.letterOutput && isRtfFile(path)) {
        // An RTF text of no document (a cost list, a follow-up letter) is shown as it is, once
        // the output window's text was asked about.
        if (closeOutputWindow(ctx))
            showOtherText(ctx, path, QFileInfo(path).absolutePath() + u'/');
        return;
    }
    s.app.handOver.TextPfadUndName = path;
    if (!design)
        oldFormat(ctx);
    // Only a document goes to the word processor; a program or script is never started.
    if (!DesktopPolicy::isOpenableDocument(path)) {
        ctx.asker.ask(noticeOk(QStringLiteral("Die gewählte Datei ist kein Textdokument und wird nicht geöffnet.")));
        return;
    }
    ctx.asker.ask(noticeOk(QStringLiteral("Der gewählte Datei-Typ wird mit Ihrem Standard-Textprogramm geöffnet,\r\n"
                                          "da der KARVOLINDEXAMORA nur RTF-Formate verarbeiten kann.")));
    if (ctx.platform.desktop && !ctx.platform.desktop->openDocument(path))
        ctx.asker.ask(noticeOk(QStringLiteral("Das Standard-Textprogramm konnte „%1“ nicht öffnen.").arg(QFileInfo(path).fileName())));
}

void FileCommands::letzterText(AppContext &ctx, int textArt)
{
    const LetzteDateien &list = ctx.state.letzteDateien;
    const QString folders[] = {list.LetzterLebenslaufPfad, list.LetztesSchreibenPfad, list.LetzteDritteSeitePfad,
                               list.LetztesDeckblattPfad};
    const QString names[] = {list.LetzterLebenslaufName, list.LetztesSchreibenName, list.LetzteDritteSeiteName,
                             list.LetztesDeckblattName};
    if (textArt < 1 || textArt > 4 || names[textArt - 1].isEmpty())
        return;
    ctx.state.FruehererTextGeoeffnetFlag = -1;
    ctx.state.app.handOver.AltesTextformatFlag = 0;
    // The text is opened where it was saved, as its preview shows it.
    QString folder = folders[textArt - 1];
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    const QString path = folder + names[textArt - 1] + u".rtf";
    if (folder.isEmpty() || !QFileInfo(path).isFile()) {
        ctx.asker.ask(noticeOk(RecentFiles::missingFileMessage(folder.isEmpty() ? QString() : path)));
        MenueDruckenvorhandenSub(ctx);
        return;
    }
    ctx.state.app.handOver.AusgabeTextArt = qint16(textArt);
    openTextOfKind(ctx, path, textArt, readDesign(ctx, path), false);
}

} // namespace kd
