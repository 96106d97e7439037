#pragma once

namespace kd {

struct AppContext;

// How the main window, its menus and the welcome dialog open the users, backup, restore,
// settings and deletion windows (all through the window registry).
namespace FrameDialogs {

enum class UsersOpener {
    StartUp,     // the start sequence: the question panel shows while user 1 has no name yet
    MainMenu,    // "Benutzerverwaltung"
    WelcomeLink, // the welcome dialog's user links
};
void openBenutzerForm(AppContext &ctx, UsersOpener opener);

enum class BackupKind {
    Data,    // "Bewerbungsdaten sichern", "Alle Bewerbungsdaten exportieren"
    Program, // "Programm-CD erstellen"
};
void openBackupForm(AppContext &ctx, BackupKind kind);
void openRecoveryForm(AppContext &ctx);
void openEinstellungen(AppContext &ctx);

enum class DeletionKind {
    DataFiles, // "Löschen der eingegebenen Bewerbungsdaten"
    Texts,     // "Löschen von erstellten Bewerbungstexten", toolbar
};
void openLoeschenVonDateien(AppContext &ctx, DeletionKind kind);

} // namespace FrameDialogs

} // namespace kd
