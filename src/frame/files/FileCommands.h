#pragma once

#include "session/FileDialogs.h"

#include <QString>

namespace kd {

struct AppContext;
struct Bewerbungsdaten;
class WorkHolder;

// The file commands of the main window: new application, open, save, save as, the recent data
// files and opening an earlier application text. They choose files through the common dialog,
// set the current-file state and the request flags, and call the loader, the writer or the reset.
// Every command that replaces the application in memory asks first whether to save unsaved
// changes; cancelling that question, or the save dialog it leads to, ends the command.
namespace FileCommands {

enum class Variant { Menu, Toolbar };

void neueBewerbung(AppContext &ctx);
void DatenOeffnenSub(AppContext &ctx, Variant variant = Variant::Menu);
void speichern(AppContext &ctx, Variant variant);
void speichernUnter(AppContext &ctx);
// `SpeicherDatei1` .. `SpeicherDatei3`; `index` 1 to 3.
void letzteDatei(AppContext &ctx, int index);
// Opens an earlier application text: recognises its kind, reads its design side file, loads
// its data file and hands the text to the output window. A text of no known kind goes to the
// desktop's word processor when it is a document.
void MenueDruckenvorhandenSub(AppContext &ctx);
// Reopens a recent text of the per-user list (`textArt` 1 CV .. 4 cover sheet) from the
// folder it was saved in.
void letzterText(AppContext &ctx, int textArt);

enum class SaveStep { Cancelled, Saved, Failed };
// The common save dialog, then the writer on the chosen file; Saved once the application is
// on disk whole, its notes included.
SaveStep saveDialogStep(AppContext &ctx, const QString &title, const QString &proposedName = {});
// An application with a file of its own is saved there: the save dialog proposes that file.
// One without proposes its own name, numbered where a file of that name is in the folder.
void proposeOwnFile(const AppContext &ctx, FileDialogs::Request &request);
// Asks whether to save unsaved changes and saves on Yes; true when the command may go on
// (no unsaved changes remain or the user chose not to keep them).
bool saveQuestion(AppContext &ctx, const QString &title, bool closeOpenWindow);

// Closes the output window through its save question; false when the user kept it open,
// which ends the command that wanted to replace the application.
bool closeOutputWindow(AppContext &ctx);

// Before another application replaces the one in memory: nothing runs that the change would
// cut off (the wait is asked for with `then`, what the user can do afterwards), every holder's
// work is saved or asked about under `title` (`leaveOut` has the caller's own question) and the
// output window is closed. False keeps everything as it is.
bool mayReplaceApplication(AppContext &ctx, const QString &title, const QString &then,
                           const WorkHolder *leaveOut = nullptr);
// mayReplaceApplication() with the title of the commands that open another application.
bool mayOpenAnother(AppContext &ctx);

// "Bewerbungsdaten " + company, else + first name (each made a plain name by FileNames::stem),
// else "Bewerbungsdaten".
QString defaultFileName(const Bewerbungsdaten &record);
// The current file has no name of its own yet (none, or the basic data's "Grunddaten ...").
bool notYetNamed(const AppContext &ctx);
// The per-user recent list "LetzteDateien-<user>.dat", written from the current values.
void writeLetzteDateien(AppContext &ctx);
// The data-file filter of the dialogs.
inline QString dataFileFilter() { return QStringLiteral("Karvolindexamora (*.kvf)|*.kvf"); }
inline QString textFileFilter()
{
    return QStringLiteral("Textdateien (*.doc;*.rtf;*.wps;*.odt)|*.doc;*.rtf;*.wps;*.odt|alle (*.*)|*.*");
}

} // namespace FileCommands

} // namespace kd
