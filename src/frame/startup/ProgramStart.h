#pragma once

#include "platform/FolderSetup.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kd {

struct AppContext;
struct ProgramState;

// What the start window `Main1` does besides showing its title: the values of "main.cfg", the
// interface language, the version values, the command line and the data-file type. The folders
// are chosen before (FolderSetup) and the single instance is checked before anything is written.
namespace ProgramStart {

// The start window's load: the interface language, and the windows it replaces unloaded.
void load(AppContext &ctx);

// The command line as one text: the arguments after the program's name, joined by blanks,
// the file they name made absolute against `workingFolder`, the folder the program started in.
QString kommandozeile(const QStringList &arguments, const QString &workingFolder);

// Reads "main.cfg", sets `EingabeSprache` ("DE" when empty), the version values, `DatumText`,
// `Kommandozeile` and the documents' language, and creates the data folder. Removes what
// killed writes of an earlier run left in the program's folders.
void prepare(AppContext &ctx, const QString &kommandozeile, const QDate &today);

// The message for the folders the start could not make or write into: which folder, why, and
// what cannot be kept there; empty when there is nothing to tell.
QString folderProblemsText(const QList<FolderProblem> &problems);
// Tells the user the folders' problems (PlatformServices::folderProblems), once.
void tellFolderProblems(AppContext &ctx);

// When no file was named on the command line, registers the data-file type for `programPath`
// (only files that are missing or changed are written). Runs once the main window is shown.
void registerFileTypes(AppContext &ctx, const QString &kommandozeile, const QString &programPath);

// The title lines of the start window: the product name split at its hyphen, the second line
// followed by the version year; "Job Application" / "to success" in English.
QString titleLine1(const ProgramState &state);
QString titleLine2(const ProgramState &state);
// "4.3": the version number from the sixth character of `ProgrammVersion`.
QString versionNumber(const ProgramState &state);
// The main window's caption after the start window: "KARVOLINDEXAMORA Meridal 2012".
QString mainCaption(const ProgramState &state);

} // namespace ProgramStart

} // namespace kd
