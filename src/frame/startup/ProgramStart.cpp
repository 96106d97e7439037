#include "frame/startup/ProgramStart.h"

#include "frame/maintenance/BackupFiles.h"

#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"
#include "session/UnloadLists.h"

#include <QDir>
#include <QLocale>

#include <cerrno>

namespace kd::ProgramStart {

namespace {

QString folderReason(const FolderProblem &problem)
{
    switch (problem.code) {
    case FolderProblem::Code::NotAFolder:
        return QStringLiteral("An seiner Stelle steht eine Datei");
    case FolderProblem::Code::NotOwned:
        return QStringLiteral("Der Ordner gehört einem anderen Benutzer");
    case FolderProblem::Code::NotMade:
        if (problem.systemError == ENOTDIR)
            return QStringLiteral("Der Ordner kann nicht angelegt werden: auf dem Weg dorthin steht eine Datei");
        return u"Der Ordner kann nicht angelegt werden: " + systemErrorText(problem.systemError);
    case FolderProblem::Code::Unreachable:
        return u"Der Ordner ist nicht zugänglich: " + systemErrorText(problem.systemError);
    case FolderProblem::Code::Unwritable:
        break;
    }
    return systemErrorText(problem.systemError);
}

QString whatIsNotKept(FolderProblem::Folder folder)
{
    switch (folder) {
    case FolderProblem::Folder::ProgramData:
        return QStringLiteral("Einstellungen, Benutzer und die Sicherung Ihrer Eingaben");
    case FolderProblem::Folder::Temp:
        return QStringLiteral("die Texte für Vorschau, Ausgabe und Druck");
    case FolderProblem::Folder::Dt:
        return QStringLiteral("Notizen zu Ihren Bewerbungen und die Gestaltung gespeicherter Texte");
    case FolderProblem::Folder::Data:
        break;
    }
    return QStringLiteral("Ihre Bewerbungen und die Liste Ihrer Bewerbungen");
}

} // namespace

QString folderProblemsText(const QList<FolderProblem> &problems)
{
    if (problems.isEmpty())
        return {};
    QStringList entries;
    for (const FolderProblem &problem : problems) {
        entries << QStringLiteral("„%1“: %2.\nDort können %3 nicht gespeichert werden.")
                       .arg(QDir::toNativeSeparators(problem.path), folderReason(problem), whatIsNotKept(problem.folder));
    }
    return u"Der KARVOLINDEXAMORA kann in diesen Ordnern nicht speichern:\n\n- " + entries.join(QStringLiteral("\n\n- "))
        + u"\n\nDas Programm arbeitet mit diesen Ordnern weiter und speichert nichts an einem anderen Ort. "
          u"Bitte geben Sie die Ordner frei (Schreibrechte, Schreibschutz des Datenträgers) und starten Sie "
          u"das Programm neu.";
}

void tellFolderProblems(AppContext &ctx)
{
    const QString text = folderProblemsText(ctx.platform.folderProblems);
    ctx.platform.folderProblems.clear();
    if (!text.isEmpty())
        ctx.asker.ask(Prompt{QStringLiteral("Hinweis"), text, Prompt::Buttons::Ok, Prompt::Icon::Exclamation});
}

void load(AppContext &ctx)
{
    ctx.state.language.SpracheEinstellenSub();
    ctx.windows.unload(UnloadLists::main1Laden());
}

QString kommandozeile(const QStringList &arguments, const QString &workingFolder)
{
    const QString line = arguments.mid(1).join(u' ');
    // A name typed in a terminal is relative to the folder it was typed in; the program keeps
    // it in the recent list and the settings, and opens it later from wherever it starts.
    return line.isEmpty() ? line : QDir::cleanPath(QDir(workingFolder).absoluteFilePath(line));
}

void prepare(AppContext &ctx, const QString &commandLine, const QDate &today)
{
    ProgramState &s = ctx.state;
    // The documents are German whatever the desktop's language: "14. Dezember 2026".
    s.DatumText = QLocale(QLocale::German, QLocale::Germany).toString(today, QStringLiteral("dd. MMMM yyyy"));
    s.Kommandozeile = commandLine;

    // A missing or short file leaves the values as they were.
    s.mainCfg.read(ctx.paths().mainCfg());
    s.language.setEingabeSprache(s.mainCfg.EingabeSprache.isEmpty() ? QStringLiteral("DE") : s.mainCfg.EingabeSprache);
    s.language.SpracheEinstellenSub();
    s.ProgrammJahrgang = QStringLiteral("0017");
    s.ProgrammVersion = QStringLiteral("2012/4.3");
    if (s.language.EingabeSprache() == u"EN")
        s.app.outputLanguage.AusgabeSprache = QStringLiteral("EN");
    QDir().mkpath(ctx.paths().datenOrdner());
    // What writes killed in an earlier run left behind goes: hidden copies of the user's files,
    // as large as they are, would stay unseen for good.
    AtomicFile::removeStaleTemporariesIn(ctx.paths().programmDatenOrdner(), AtomicFile::Subfolders::Included);
    AtomicFile::removeStaleTemporariesIn(ctx.paths().datenOrdner(), AtomicFile::Subfolders::Included);
    BackupFiles::settleUnfinished(ctx.paths());
}

void registerFileTypes(AppContext &ctx, const QString &kommandozeile, const QString &programPath)
{
    // A start for one data file leaves the desktop's file types alone.
    // Without the registration only the desktop's double click on a data file is missing; the
    // start goes on without a message.
    if (kommandozeile.isEmpty() && ctx.platform.fileTypeRegistration
        && !ctx.platform.fileTypeRegistration->registerDataFileType(programPath))
        qWarning("Die Dateitypen konnten nicht eingetragen werden.");
}

QString titleLine1(const ProgramState &state)
{
    return state.language.englishCaptions() ? QStringLiteral("Job Application") : QStringLiteral("KARVOLIN");
}

QString titleLine2(const ProgramState &state)
{
    return state.language.englishCaptions() ? QStringLiteral("to success")
                                            : QStringLiteral("DEXAMORA  ") + state.ProgrammVersion.left(4);
}

QString versionNumber(const ProgramState &state)
{
    return state.ProgrammVersion.mid(5, 3);
}

QString mainCaption(const ProgramState &state)
{
    return QStringLiteral("KARVOLINDEXAMORA Meridal ") + state.ProgrammVersion.left(4);
}

} // namespace kd::ProgramStart
