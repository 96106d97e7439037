#pragma once

#include "frame/windows/StandInWindows.h"

#include <QList>
#include <QString>

namespace kd {

struct AppContext;

// What the menu bar, the toolbar with its drop-down lists and the context menu `Mausmenue` of
// the main window offer, as data, and what each of their commands does. Every command is a
// dispatcher: it opens a window, selects an entry of the output selector or of the status panel,
// or runs a file command.
class MenuCommands
{
public:
    enum class Command {
        None,
        // File.
        NeueBewerbung, DatenOeffnen, DatenOeffnenToolbar, FruehererText, Speichern, SpeichernToolbar,
        SpeichernUnter, LetzteDatei1, LetzteDatei2, LetzteDatei3, LoeschenDaten, LoeschenTexte, DatenSichern,
        DatenWiederherstellen, ProgrammCdErstellen, AktuellLebenslauf, AktuellAnschreiben, AktuellDeckblatt, Ende,
        // Data entry.
        EingabeLebenslauf, EingabeAnschreiben, EingabeDritteSeite, EingabeDeckblatt, AssistentMenue,
        AssistentMaus, Dateneingabe,
        // Output.
        AusgabeLebenslauf, AusgabeAnschreiben, AusgabeDritteSeite, AusgabeDeckblatt, AusgabeKuvert,
        MausAusgabeLebenslauf, MausAusgabeAnschreiben, MausAusgabeDritteSeite, MausAusgabeDeckblatt,
        MausAusgabeKuvert, Dokumentwahl,
        // Applications, online, extras, options, help.
        Verwaltung, Nachfragebrief, KostenFinanzamt, KostenArbeitsagentur, OnlineBewerbung,
        OnlineBewerbungToolbar, InfoOnlineBewerbung, Jobsuche, JobsucheRechts, JobsucheRechtsAusblenden,
        TippsUnterlagen, TippsVorstellung, TippsZeugnis, Empfehlung, Notizen, Bewerbungsmappen, Fahrtroute,
        Gehaltsrechner, Uebersetzung, PdfKonvertierung, PdfTexteHinweis, Benutzerverwaltung, UpdateCheck,
        Einstellungen, Hilfe, HilfeCenter, Homepage, Kontakt, Info, Funktionsweise,
    };

    // A row of the menu bar or the context menu: a menu (with rows below it), an entry or a
    // separator. Rows come in display order; `parent` is the objectName of the menu they are in
    // (empty for the menu bar itself).
    struct MenuRow
    {
        enum class Kind { Menu, Entry, Separator };
        Kind kind = Kind::Entry;
        QString parent;
        QString name; // objectName
        QString caption;
        QString english; // caption when `EingabeSprache` is "EN"; empty: stays German
        Command command = Command::None;
        bool visible = true;
        bool germanOnly = false; // hidden when `EingabeSprache` is not "DE"
        QString icon;            // freedesktop icon name
    };
    static const QList<MenuRow> &menuBar();
    static const QList<MenuRow> &contextMenu(); // `Mausmenue`, parent "Mausmenue"

    // A button of the toolbar `Toolbar`, in order. Buttons without a key are separators or
    // spacers. A drop-down button carries its items.
    struct ToolItem
    {
        QString key; // objectName
        QString caption;
    };
    struct ToolRow
    {
        enum class Kind { Button, Separator, Spacer };
        Kind kind = Kind::Button;
        QString key;        // objectName; umlauts written ae, oe, ue
        QString commandKey; // the key its click dispatches on (a hidden twin has no name of its own)
        QString text;
        QString english;
        QString tooltip;
        bool visible = true;
        bool hiddenInEnglish = false;
        bool checkable = false;
        bool enabled = true;
        bool bold = false;
        QString icon;
        QList<ToolItem> items;
    };
    static const QList<ToolRow> &toolBar();

    // The command of a toolbar button's key or of a drop-down item's key; None for any other.
    static Command commandOfKey(const QString &key);

    // The named controls the menus, the toolbar and the output selector give the main window.
    static QList<ControlDescription> controls();

    // Runs a command. "Ende" closes the main window, which the window layer does.
    static void run(AppContext &ctx, Command command);

    // The online application with the wait panel around it (`MenueOnlineBewerbungSub`).
    static void MenueOnlineBewerbungSub(AppContext &ctx);
    // The work area's button "Online bewerben" (`OnlineButton`; `OnlineButtonXP` presses it).
    static void OnlineButtonClick(AppContext &ctx);
    // The guided mode over the wizards, from the menu or from the context menu.
    static void startGuidedMode(AppContext &ctx, bool fromMenu);
};

} // namespace kd
