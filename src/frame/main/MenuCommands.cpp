/*
 * Describes the main window's menu bar, context menu and tool bar as tables and carries out the
 * commands they trigger. Small builder functions make the rows, which are created on first use and
 * kept unchanged afterwards. Menu rows carry their command directly, while tool buttons and their
 * drop-down items carry a key that is looked up to get one. Both ways end in one switch that opens
 * windows, presses controls of the main window or calls the file and output code. The same tables
 * also yield the list of control names, so a row's name and its starting visibility are defined in
 * one place.
 */
#include "frame/main/MenuCommands.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "frame/files/FileCommands.h"
#include "frame/startup/HelpPage.h"
#include "frame/panels/LetterActions.h"
#include "session/MainWindow.h"
#include "frame/panels/OutputSelector.h"
#include "record/FileErrorText.h"
#include "record/LetterChecks.h"

#include <QHash>

namespace kd {

namespace {

using C = MenuCommands::Command;
using Row = MenuCommands::MenuRow;
using K = Row::Kind;

// Reads up to the terminating zero, so the literals need no length. The u"" literals keep umlauts
// intact whatever the narrow character set is.
QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The common base of the menu builders. It leaves command, icon, visible and germanOnly at the
// defaults of MenuRow; the callers change what they need.
Row row(K kind, const char16_t *parent, const char16_t *name, const char16_t *caption = u"",
        const char16_t *english = u"")
{
    Row r;
    r.kind = kind;
    r.parent = s(parent);
    r.name = s(name);
    r.caption = s(caption);
    r.english = s(english);
    return r;
}

// A submenu row. Its name is what other rows give as their parent; an empty parent puts the row at
// the top level of the bar.
Row menu(const char16_t *parent, const char16_t *name, const char16_t *caption, const char16_t *english = u"")
{
    return row(K::Menu, parent, name, caption, english);
}

// The english caption comes last, after the icon, so an entry with a translation but no icon has
// to pass u"" for the icon, as MenueJobsuche does.
Row entry(const char16_t *parent, const char16_t *name, const char16_t *caption, C command,
          const char16_t *icon = u"", const char16_t *english = u"")
{
    Row r = row(K::Entry, parent, name, caption, english);
    r.command = command;
    r.icon = s(icon);
    return r;
}

// Usually nameless, and controls() leaves nameless rows out. A separator that code has to find
// later needs a name, as "trenn10" has.
Row separator(const char16_t *parent, const char16_t *name = u"")
{
    return row(K::Separator, parent, name);
}

// Works on a copy and returns it, so it can be wrapped around a builder call inside the table. The
// row stays in the table and in controls(), only marked as not visible.
Row hidden(Row r)
{
    r.visible = false;
    return r;
}

// Marks just the row it wraps. For the menu MenueTipps the flag sits on the submenu row, and the
// entries below it are not marked themselves.
Row germanOnly(Row r)
{
    r.germanOnly = true;
    return r;
}

// Returns a flat list in which the tree is expressed by parent names. A submenu row stands before
// the rows that name it as parent, which has to hold for new rows if a reader creates the menus in
// one pass.
QList<Row> buildMenuBar()
{
    // Each name is used twice: as the name of a top-level menu and as the parent of its rows.
    // Sharing the constant keeps the two from drifting apart.
    const char16_t *datei = u"MenueDatei";
    const char16_t *eingabe = u"MenueDateneingabe";
    const char16_t *ausgabe = u"MenueTextausgabe";
    const char16_t *verwaltung = u"MenueBewerbungsverwaltung";
    const char16_t *extras = u"MenueExtras";
    const char16_t *optionen = u"MenueOptionen";
    const char16_t *hilfe = u"MenueHilfe";
    // One command may appear under several names: DatenSichern is reached through
    // MenueDatenExportieren, MenueVerwaltungSichern and MenueOptionenSichern. The names have to
    // differ because controls() lists them side by side. The three SpeicherDatei rows start hidden
    // and without a caption, and their commands carry the number of the file.
    return {
        menu(u"", datei, u" &Datei  ", u"&File"),
        entry(datei, u"MenueNeueBewerbung", u"Neue Bewerbung", C::NeueBewerbung, u"document-new"),
        entry(datei, u"MenueDatenOeffnen", u"Bewerbungsdaten öffnen", C::DatenOeffnen, u"document-open"),
        entry(datei, u"MenueDruckenvorhanden", u"Früheren Bewerbungstext öffnen", C::FruehererText,
              u"document-open-recent"),
        separator(datei),
        entry(datei, u"MenueSpeichern", u"Bewerbungsdaten speichern", C::Speichern, u"document-save"),
        entry(datei, u"MenueSpeichernUnter", u"Bewerbungsdaten speichern unter", C::SpeichernUnter,
              u"document-save-as"),
        menu(datei, u"MenueBewerbungenLoeschen", u"Bewerbungen löschen"),
        entry(u"MenueBewerbungenLoeschen", u"MenueLoeschenDaten", u"Löschen der eingegebenen Bewerbungsdaten",
              C::LoeschenDaten, u"edit-delete"),
        entry(u"MenueBewerbungenLoeschen", u"MenueLoeschenTexte", u"Löschen von erstellten Bewerbungstexten",
              C::LoeschenTexte, u"edit-delete"),
        separator(datei),
        menu(datei, u"MenueDatensicherung", u"Datensicherung/Datenwiederherstellung"),
        entry(u"MenueDatensicherung", u"MenueDatenExportieren", u"Alle Bewerbungsdaten exportieren", C::DatenSichern),
        entry(u"MenueDatensicherung", u"MenueDatenWiederherstellen", u"Gesicherte Bewerbungsdaten wiederherstellen",
              C::DatenWiederherstellen),
        separator(datei),
        menu(datei, u"MenueTextausgabeAktuell", u"Textausgabe aktuell"),
        entry(u"MenueTextausgabeAktuell", u"MenueAktuellLebenslauf", u"Lebenslauf", C::AktuellLebenslauf),
        entry(u"MenueTextausgabeAktuell", u"MenueAktuellAnschreiben", u"Anschreiben", C::AktuellAnschreiben),
        entry(u"MenueTextausgabeAktuell", u"MenueAktuellDeckblatt", u"Deckblatt", C::AktuellDeckblatt),
        separator(datei),
        separator(datei),
        entry(datei, u"MenueEnde", u"Ende", C::Ende, u"application-exit"),
        hidden(separator(datei, u"trenn10")),
        hidden(entry(datei, u"SpeicherDatei1", u"", C::LetzteDatei1)),
        hidden(entry(datei, u"SpeicherDatei2", u"", C::LetzteDatei2)),
        hidden(entry(datei, u"SpeicherDatei3", u"", C::LetzteDatei3)),

        menu(u"", eingabe, u" Daten&eingabe", u"&Input data"),
        entry(eingabe, u"MenueEingabeLebenslauf", u" Lebenslauf", C::EingabeLebenslauf, u"document-edit"),
        entry(eingabe, u"MenueEingabeAnschreiben", u" Anschreiben", C::EingabeAnschreiben, u"document-edit"),
        entry(eingabe, u"MenueEingabeDritteSeite", u" Persönliches Profil", C::EingabeDritteSeite, u"document-edit"),
        entry(eingabe, u"MenueEingabeDeckblatt", u" Deckblatt", C::EingabeDeckblatt, u"document-edit"),
        separator(eingabe),
        entry(eingabe, u"MenueAssistent", u" Assistent", C::AssistentMenue),

        menu(u"", ausgabe, u" &Textausgabe ", u"O&utput text"),
        entry(ausgabe, u"MenueAusgabeLebenslauf", u" Lebenslauf", C::AusgabeLebenslauf, u"document-print"),
        entry(ausgabe, u"MenueAusgabeAnschreiben", u" Anschreiben", C::AusgabeAnschreiben, u"document-print"),
        entry(ausgabe, u"MenueAusgabeDritteSeite", u" Persönliches Profil ", C::AusgabeDritteSeite, u"document-print"),
        entry(ausgabe, u"MenueAusgabeDeckblatt", u" Deckblatt", C::AusgabeDeckblatt, u"document-print"),
        entry(ausgabe, u"MenueAusgabeKuvert", u"Kuvert-Beschriftung", C::AusgabeKuvert),

        menu(u"", verwaltung, u"&Bewerbungsverwaltung", u"&Database"),
        entry(verwaltung, u"MenueDatenbank", u"Datenbank der Bewerbungen", C::Verwaltung, u"x-office-address-book"),
        separator(verwaltung),
        entry(verwaltung, u"MenueNachfragebrief", u"Nachfrage-Brief an Arbeitgeber", C::Nachfragebrief),
        entry(verwaltung, u"MenueKostenFinanzamt", u"Kostenerstattung Finanzamt", C::KostenFinanzamt),
        entry(verwaltung, u"MenueKostenArbeitsagentur", u"Kostenerstattung Arbeitsagentur", C::KostenArbeitsagentur),
        separator(verwaltung),
        menu(verwaltung, u"MenueVerwaltungSicherung", u"Datensicherung/Datenwiederherstellung"),
        entry(u"MenueVerwaltungSicherung", u"MenueVerwaltungSichern", u"Bewerbungsdaten sichern", C::DatenSichern),
        entry(u"MenueVerwaltungSicherung", u"MenueVerwaltungWiederherstellen", u"Bewerbungsdaten wiederherstellen",
              C::DatenWiederherstellen),

        menu(u"", u"MenueOnline", u"&Online-Bewerbung"),
        entry(u"MenueOnline", u"MenueOnlineBewerbung", u"Online-Bewerbung", C::OnlineBewerbung, u"mail-send",
              u"Application by mail"),
        entry(u"MenueOnline", u"MenueInfoOnlineBewerbung", u"Informationen", C::InfoOnlineBewerbung),

        entry(u"", u"MenueJobsuche", u"&Job-Suche", C::Jobsuche, u"", u"&Jobsearch"),

        menu(u"", extras, u" E&xtras ", u"E&xtras"),
        hidden(entry(extras, u"MenueKostenerstattung", u"Kostenerstattung", C::None)),
        germanOnly(menu(extras, u"MenueTipps", u"Tipps")),
        entry(u"MenueTipps", u"MenueTippsUnterlagen", u"Bewerbungsunterlagen", C::TippsUnterlagen),
        entry(u"MenueTipps", u"MenueTippsVorstellung", u"Vorstellungsgespräch", C::TippsVorstellung),
        entry(u"MenueTipps", u"MenueTippsZeugnis", u"Arbeitszeugnis", C::TippsZeugnis),
        germanOnly(entry(extras, u"MenueEmpfehlung", u"Empfehlung an Freunde", C::Empfehlung)),
        entry(extras, u"MenueNotizen", u"Eigene Notizen", C::Notizen, u"accessories-text-editor"),
        entry(extras, u"MenueBewerbungsmappen", u"Bewerbungsmappen", C::Bewerbungsmappen),
        separator(extras),
        entry(extras, u"MenueFahrtroute", u"Fahrtroute", C::Fahrtroute),
        entry(extras, u"MenueGehaltsrechner", u"Gehaltsrechner", C::Gehaltsrechner),
        entry(extras, u"MenueUebersetzung", u"Übersetzung DE-EN", C::Uebersetzung),
        separator(extras),
        entry(extras, u"MenuePdfKonvertierung", u"PDF-Konvertierung", C::PdfKonvertierung),

        menu(u"", optionen, u" O&ptionen ", u"O&ptions"),
        hidden(entry(optionen, u"MenueWahlTextprogramm", u"Wahl Textprogramm", C::None)),
        hidden(entry(optionen, u"MenueSucheTextprogramm", u"Suche Textprogramm", C::None)),
        separator(optionen),
        entry(optionen, u"MenueBenutzerverwaltung", u"Benutzerverwaltung", C::Benutzerverwaltung, u"system-users"),
        hidden(entry(optionen, u"MenueSprachen", u"Sprachen", C::None)),
        entry(optionen, u"MenueUpdateCheck", u"&Update-Check", C::UpdateCheck),
        separator(optionen),
        entry(optionen, u"MenueProgrammCd", u"Programm-CD erstellen", C::ProgrammCdErstellen),
        entry(optionen, u"MenueOptionenSichern", u"Bewerbungsdaten sichern", C::DatenSichern),
        entry(optionen, u"MenueOptionenWiederherstellen", u"Bewerbungsdaten wiederherstellen", C::DatenWiederherstellen),
        separator(optionen),
        entry(optionen, u"MenueEinstellungen", u"Einstellungen", C::Einstellungen, u"preferences-system"),

        menu(u"", hilfe, u"  &Hilfe  ", u"&Help"),
        entry(hilfe, u"MenueHilfeBedienung", u"Hilfe zur Bedienung der Software", C::Hilfe, u"help-browser"),
        entry(hilfe, u"MenueHilfeCenter", u"Hilfe bei Problemen (Online-Hilfe-Center)", C::HilfeCenter),
        separator(hilfe),
        entry(hilfe, u"MenueHomepage", u"Homepage", C::Homepage),
        germanOnly(entry(hilfe, u"MenueKontakt", u"Kontakt", C::Kontakt)),
        separator(hilfe),
        entry(hilfe, u"MenueInfo", u"Info", C::Info, u"help-about"),
    };
}

// All rows hang below "Mausmenue", which has no row of its own here. Data entry uses the same
// commands as the menu bar, while text output has separate MausAusgabe commands because run()
// takes partly different steps for them.
QList<Row> buildContextMenu()
{
    const char16_t *m = u"Mausmenue";
    return {
        entry(m, u"AssistentMausMenue", u"Assistent starten", C::AssistentMaus),
        separator(m),
        entry(m, u"EingabeLebenslaufMausMenue", u"Dateneingabe Lebenslauf", C::EingabeLebenslauf),
        entry(m, u"EingabeAnschreibenMausMenue", u"Dateneingabe Anschreiben", C::EingabeAnschreiben),
        entry(m, u"EingabeDritteSeiteMausMenue", u"Dateneingabe persönliches Profil", C::EingabeDritteSeite),
        entry(m, u"EingabeDeckblattMausMenue", u"Dateneingabe Deckblatt", C::EingabeDeckblatt),
        entry(m, u"DateneingabeMausMenue", u"Dateneingabe", C::Dateneingabe),
        separator(m),
        entry(m, u"AusgabeLebenslaufMausMenue", u"Textausgabe Lebenslauf", C::MausAusgabeLebenslauf),
        entry(m, u"AusgabeAnschreibenMausMenue", u"Textausgabe Anschreiben", C::MausAusgabeAnschreiben),
        entry(m, u"AusgabeDritteSeiteMausMenue", u"Textausgabe persönliches Profil", C::MausAusgabeDritteSeite),
        entry(m, u"AusgabeDeckblattMausMenue", u"Textausgabe Deckblatt", C::MausAusgabeDeckblatt),
        entry(m, u"AusgabeKuvertMausMenue", u"Textausgabe Kuvert-Beschriftung", C::MausAusgabeKuvert),
        entry(m, u"TextausgabeMausMenue", u"Textausgabe", C::Dokumentwahl),
        separator(m),
        hidden(entry(m, u"WahlTextprogrammMausMenue", u"Wahl Textprogramm", C::None)),
    };
}

using T = MenuCommands::ToolRow;

// The key serves as the control's name and as the command key. They are separate fields so that a
// button can give up its name and still keep its command, as the hidden btnFunktion does below.
T button(const char16_t *key, const char16_t *text, const char16_t *tooltip, const char16_t *icon,
         QList<MenuCommands::ToolItem> items = {})
{
    T r;
    r.kind = T::Kind::Button;
    r.key = s(key);
    r.commandKey = r.key;
    r.text = s(text);
    r.tooltip = s(tooltip);
    r.icon = s(icon);
    r.items = std::move(items);
    return r;
}

// For separators and spacers. They get no key, so controls() passes over them unless the caller
// sets one.
T bar(T::Kind kind, bool visible = true)
{
    T r;
    r.kind = kind;
    r.visible = visible;
    return r;
}

// The caption comes first to read like the other builders, while ToolItem starts with the key, so
// the two are swapped here.
MenuCommands::ToolItem item(const char16_t *caption, const char16_t *key)
{
    return {s(key), s(caption)};
}

// Buttons that need more than the builder's arguments are prepared as variables first; the list at
// the end then fixes the order of the bar.
QList<T> buildToolBar()
{
    // Both are copied into the list several times, which works because they have no key that would
    // have to be unique.
    const T sep = bar(T::Kind::Separator);
    const T spacer = bar(T::Kind::Spacer);
    const char16_t *funktionTip = u"Hier werden die wichtigsten Funktionsweisen des Karvolindexamoras erklärt";

    T output = button(u"btnOutput", u"", u"Textausgabe", u"document-print");
    output.checkable = true;
    // Starts disabled. showOutputPanel() enables it when called with enableOutputButton set.
    output.enabled = false;
    T notizen = button(u"btnNotizen", u"Notizen", u"Ihre Notizen zu dieser Bewerbung", u"accessories-text-editor");
    notizen.english = s(u"Notices");
    T verwaltung = button(u"btnVerwaltung", u"Bewerbungsliste", u"Verwaltung Ihrer Bewerbungen", u"x-office-address-book");
    verwaltung.english = s(u"Database");
    verwaltung.checkable = true;
    T pdf = button(u"btnPDF", u"PDF", u"Dokumente in PDF erstellen", u"x-office-document",
                   {item(u"PDF für Bewerbungstexte", u"popPDFTexte"),
                    item(u"PDF für Anlagen zur Bewerbung", u"popPDFAnlagen")});
    // btnPDF has no entry in commandOfKey(), so the button itself maps to None and only its two
    // drop-down items lead to commands.
    pdf.checkable = true;
    T online = button(u"btnOnlineBewerbung", u"Onlinebewerbung", u"Bewerbung per Mail verschicken", u"mail-send",
                      {item(u"Online-Bewerbung starten", u"btnpopOnlineBewerbung"),
                       item(u"Informationen zur Onlinebewerbung", u"btnpopInfoOnlineBewerbung")});
    online.english = s(u"Application by mail");
    T jobsuche = button(u"btnJobsuche", u"Jobsuche", u"Stellensuche über verschiedene Jobbörsen", u"system-search",
                        {item(u"Alle Jobbörsen anzeigen", u"popJobsuche"),
                         item(u"Aktuelle Jobangebote rechts einblenden", u"popJobSucheRechts"),
                         item(u"Aktuelle Jobangebote rechts dauerhaft ausblenden", u"popJobSucheRechtsAusblenden")});
    jobsuche.english = s(u"Jobsearch");
    jobsuche.hiddenInEnglish = true;
    T separator10 = bar(T::Kind::Separator, false);
    // Invisible at the start but given a key, so that controls() lists it and it can be found by
    // name.
    separator10.key = s(u"btnSeparator10");
    separator10.hiddenInEnglish = true;
    T tipps = button(u"btnTipps", u"Tipps", u"Bewerbungstipps", u"dialog-information",
                     {item(u"Bewerbungsunterlagen", u"btnpopBewerbungsunterlagen"),
                      item(u"Vorstellungsgespräch", u"btnpopVorstellungsgespraech"),
                      item(u"Arbeitszeugnis", u"btnpopArbeitszeugnis")});
    tipps.hiddenInEnglish = true;
    T berufstyp = button(u"btnBerufstyp", u"Berufstyp:                              ", u"", u"");
    // Built invisible but with its key kept, so controls() still lists it as a tool button that is
    // not visible.
    berufstyp.visible = false;
    // Button 25 carries the same key as the visible button 29 and is never shown; it has no
    // name of its own, so the name finds the visible one.
    T funktionHidden = button(u"btnFunktion", u"Funktionsweise", funktionTip, u"help-about");
    funktionHidden.key.clear();
    funktionHidden.visible = false;
    T help = button(u"btnHelp", u"", u"Bedienungsanleitung und Problemlösungen", u"help-browser",
                    {item(u"Hilfe zur Bedienung", u"btnpopHelp"), item(u"Hilfe bei Problemen", u"btnpopHelpHomepage")});
    help.bold = true;

    return {
        button(u"btnNew", u"", u"Neue Bewerbung", u"document-new"),
        sep,
        button(u"btnOpen", u"", u"Frühere Daten oder Texte öffnen", u"document-open",
               {item(u"Bewerbungsdaten öffnen", u"btnpopBewerbungsdaten"),
                item(u"Frühere Bewerbungstexte öffnen", u"btnpopBewerbungstext")}),
        button(u"btnSave", u"", u"Bewerbungsdaten speichern", u"document-save"),
        button(u"btnLoeschen", u"", u"Bewerbungen löschen", u"edit-delete",
               {item(u"Löschen von früheren Bewerbungsdaten", u"btnpopLoeschen1"),
                item(u"Löschen von vorhandenen Bewerbungstexten", u"btnpopLoeschen2")}),
        sep,
        button(u"btnInput", u"", u"Daten eingeben", u"document-edit"),
        output,
        sep,
        notizen,
        sep,
        verwaltung,
        sep,
        spacer,
        pdf,
        spacer,
        sep,
        online,
        sep,
        jobsuche,
        separator10,
        tipps,
        berufstyp,
        sep,
        funktionHidden,
        bar(T::Kind::Separator, false),
        help,
        sep,
        button(u"btnFunktion", u"Funktionsweise", funktionTip, u"help-about"),
    };
}

// Does nothing when the window cannot be loaded; callers get no sign of that.
void showWindow(AppContext &ctx, const QString &name)
{
    if (ManagedWindow *window = ctx.windows.load(name))
        window->showWindow();
}

// Shows a window and chooses one of its options.
void showWithOption(AppContext &ctx, const QString &name, const QString &option)
{
    // The window is shown before the option is pressed, so the press acts on a window that is
    // already up.
    if (ManagedWindow *window = ctx.windows.load(name)) {
        window->showWindow();
        window->pressControl(option);
    }
}

// The flag is cleared and the NeuAlt window unloaded before the new window appears, so neither
// carries over into it.
void showVerwaltung(AppContext &ctx)
{
    ctx.state.menus.VerwaltungImHintergrundFlag = 0;
    ctx.windows.unload(WindowNames::NeuAlt);
    showWindow(ctx, WindowNames::Verwaltung);
}

// Opens the administration window and presses one of its buttons. For the cost letters it sets
// VerwaltungKostenAufrufFlag before the window is shown, so it is readable from the first moment,
// and leaves NeuAlt loaded; otherwise NeuAlt is unloaded as in showVerwaltung().
void verwaltungPress(AppContext &ctx, const QString &button, bool costs)
{
    ctx.state.menus.VerwaltungImHintergrundFlag = 0;
    if (costs)
        ctx.state.menus.VerwaltungKostenAufrufFlag = -1;
    else
        ctx.windows.unload(WindowNames::NeuAlt);
    showWindow(ctx, WindowNames::Verwaltung);
    // The window is looked up again after showing, and the button is pressed only if it is found,
    // which covers a window that failed to load.
    if (ManagedWindow *window = ctx.windows.find(WindowNames::Verwaltung))
        window->pressControl(button);
}

// The index selects one of the AssistentStatus controls and comes from run() as 0 to 3. The
// picture AssistentPicture_0 is made visible before the press.
void dataEntry(AppContext &ctx, int index)
{
    const MainWindow main(ctx.windows);
    main.setVisible(QStringLiteral("AssistentPicture_0"), true);
    main.press(QStringLiteral("AssistentStatus_%1").arg(index));
}

// Some commands show the panel without touching btnOutput; with false the button keeps whatever
// state it has, it is not disabled.
void showOutputPanel(const MainWindow &main, bool enableOutputButton)
{
    main.setVisible(QStringLiteral("Textausgabe"), true);
    if (enableOutputButton)
        main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
}

// The check runs first and gets the asker's function for its questions; its result is handed to
// LetterActions::run, which acts on it.
void letterOutput(AppContext &ctx)
{
    LetterActions::run(ctx, LetterChecks::AnschreibenAusgabeSub(
                                LetterChecks::Input::fromRecord(ctx.state.record, ctx.state.TextGeoeffnetFlag),
                                ctx.asker.function()));
}

// A plain notice: the answer from the asker is ignored.
void say(AppContext &ctx, const QString &text)
{
    Prompt prompt;
    prompt.icon = Prompt::Icon::Exclamation;
    prompt.text = text;
    ctx.asker.ask(prompt);
}

// An empty address or a platform without a desktop ends quietly. Only a desktop that was asked and
// failed leads to the message, which names the address so that the user can type it in.
void openWebPage(AppContext &ctx, InstallationSettings::Key key)
{
    const QString address = ctx.platform.settings.value(key);
    if (!address.isEmpty() && ctx.platform.desktop && !ctx.platform.desktop->openWebAddress(address))
        say(ctx, QStringLiteral("Die Internetseite „%1“ konnte nicht im Browser geöffnet werden.").arg(address));
}

} // namespace

// Built on the first call and then shared by reference for the rest of the run. The rows are
// const, so visible and similar fields describe the starting state and not what the window shows
// later.
const QList<MenuCommands::MenuRow> &MenuCommands::menuBar()
{
    static const QList<MenuRow> rows = buildMenuBar();
    return rows;
}

const QList<MenuCommands::MenuRow> &MenuCommands::contextMenu()
{
    static const QList<MenuRow> rows = buildContextMenu();
    return rows;
}

// Like the menus, one shared constant table. The items of a button travel inside its row.
const QList<MenuCommands::ToolRow> &MenuCommands::toolBar()
{
    static const QList<ToolRow> rows = buildToolBar();
    return rows;
}

// Takes keys of buttons and of drop-down items alike. An unknown key gives None, which run()
// ignores, so a new button stays without effect until its key is entered here as well.
MenuCommands::Command MenuCommands::commandOfKey(const QString &key)
{
    // Some toolbar keys lead to commands of their own, such as DatenOeffnenToolbar and
    // SpeichernToolbar, so that run() can pass the Toolbar variant to the file code. The drop-down
    // item btnpopBewerbungsdaten uses the menu's command DatenOeffnen.
    static const QHash<QString, Command> keys = {
        {s(u"btnNew"), C::NeueBewerbung},
        {s(u"btnOpen"), C::DatenOeffnenToolbar},
        {s(u"btnSave"), C::SpeichernToolbar},
        {s(u"btnLoeschen"), C::LoeschenDaten},
        {s(u"btnInput"), C::Dateneingabe},
        {s(u"btnOutput"), C::Dokumentwahl},
        {s(u"btnOnlineBewerbung"), C::OnlineBewerbungToolbar},
        {s(u"btnJobsuche"), C::Jobsuche},
        {s(u"btnTipps"), C::TippsUnterlagen},
        {s(u"btnVerwaltung"), C::Verwaltung},
        {s(u"btnNotizen"), C::Notizen},
        {s(u"btnHelp"), C::Hilfe},
        {s(u"btnFunktion"), C::Funktionsweise},
        {s(u"btnpopBewerbungsdaten"), C::DatenOeffnen},
        {s(u"btnpopBewerbungstext"), C::FruehererText},
        {s(u"btnpopLoeschen1"), C::LoeschenDaten},
        {s(u"btnpopLoeschen2"), C::LoeschenTexte},
        {s(u"btnpopHelp"), C::Hilfe},
        {s(u"btnpopHelpHomepage"), C::HilfeCenter},
        {s(u"btnpopOnlineBewerbung"), C::OnlineBewerbung},
        {s(u"btnpopInfoOnlineBewerbung"), C::InfoOnlineBewerbung},
        {s(u"btnpopBewerbungsunterlagen"), C::TippsUnterlagen},
        {s(u"btnpopVorstellungsgespraech"), C::TippsVorstellung},
        {s(u"btnpopArbeitszeugnis"), C::TippsZeugnis},
        {s(u"popPDFTexte"), C::PdfTexteHinweis},
        {s(u"popPDFAnlagen"), C::PdfKonvertierung},
        {s(u"popJobsuche"), C::Jobsuche},
        {s(u"popJobSucheRechts"), C::JobsucheRechts},
        {s(u"popJobSucheRechtsAusblenden"), C::JobsucheRechtsAusblenden},
    };
    return keys.value(key, C::None);
}

// Flattens the three tables into one list of name, kind and starting visibility, then adds the
// output panel and its buttons, which are in none of the tables.
QList<ControlDescription> MenuCommands::controls()
{
    QList<ControlDescription> list;
    // Goes through pointers, because an initializer list of the QLists themselves would hold
    // copies.
    for (const QList<MenuRow> *rows : {&menuBar(), &contextMenu()}) {
        for (const MenuRow &row : *rows) {
            if (row.name.isEmpty())
                continue;
            // Submenus and entries are both reported as MenuEntry; only separators get a kind of
            // their own.
            const ControlKind kind = row.kind == MenuRow::Kind::Separator ? ControlKind::MenuSeparator
                                                                           : ControlKind::MenuEntry;
            list.append({row.name, kind, row.visible});
        }
    }
    for (const ToolRow &row : toolBar()) {
        // Drops the plain separators and spacers, and also the hidden second btnFunktion, so that
        // name appears once and means the visible button.
        if (row.key.isEmpty())
            continue;
        list.append({row.key, row.kind == ToolRow::Kind::Button ? ControlKind::ToolButton : ControlKind::MenuSeparator,
                     row.visible});
        // Drop-down items have no visibility of their own in the table and are reported as
        // visible, even below a button that is not.
        for (const ToolItem &item : row.items)
            list.append({item.key, ControlKind::MenuEntry, true});
    }
    // The output panel starts hidden; showOutputPanel() makes it visible.
    list.append({QStringLiteral("Textausgabe"), ControlKind::Picture, false});
    for (OutputSelector::Entry entry : OutputSelector::entries())
        list.append({OutputSelector::control(entry), ControlKind::Button, true});
    return list;
}

// Shows the waiting picture around the opening of the window. It is hidden again even if the
// window could not be loaded, as showWindow() simply returns in that case.
void MenuCommands::MenueOnlineBewerbungSub(AppContext &ctx)
{
    const MainWindow main(ctx.windows);
    main.waitSquares(7);
    main.setVisible(QStringLiteral("PictureWarten"), true);
    showWindow(ctx, WindowNames::OnlineBewerbung);
    main.setVisible(QStringLiteral("PictureWarten"), false);
}

// Unlike MenueOnlineBewerbungSub() it does not put up the waiting picture, only takes it away
// afterwards. The button gets its normal background back before the window opens.
void MenuCommands::OnlineButtonClick(AppContext &ctx)
{
    const MainWindow main(ctx.windows);
    main.set(QStringLiteral("OnlineButton"), ControlProperty::BackColor, QStringLiteral("ButtonFace"));
    showWindow(ctx, WindowNames::OnlineBewerbung);
    main.setVisible(QStringLiteral("PictureWarten"), false);
}

// Does nothing when the main window offers no procedures. fromMenu is passed on unchanged, and
// run() sets it to true for the menu bar and to false for the context menu.
void MenuCommands::startGuidedMode(AppContext &ctx, bool fromMenu)
{
    if (VantorProcedures *vantor = MainWindow(ctx.windows).procedures())
        vantor->startGuidedMode(fromMenu);
}

// The single place where commands take effect. There is no default branch: a Command value without
// a case falls through the switch and does nothing. Several cases compute an index from the enum
// value, so the order of Command matters there.
void MenuCommands::run(AppContext &ctx, Command command)
{
    ProgramState &st = ctx.state;
    const MainWindow main(ctx.windows);
    using E = OutputSelector::Entry;
    using V = FileCommands::Variant;
    switch (command) {
    // Several hidden menu rows carry None, so choosing one would have no effect.
    case C::None:
    case C::Ende: // the window layer closes the main window
        break;
    case C::NeueBewerbung:
        FileCommands::neueBewerbung(ctx);
        break;
    case C::DatenOeffnen:
        FileCommands::DatenOeffnenSub(ctx, V::Menu);
        break;
    case C::DatenOeffnenToolbar:
        FileCommands::DatenOeffnenSub(ctx, V::Toolbar);
        break;
    case C::FruehererText:
        FileCommands::MenueDruckenvorhandenSub(ctx);
        break;
    case C::Speichern:
        FileCommands::speichern(ctx, V::Menu);
        break;
    case C::SpeichernToolbar:
        FileCommands::speichern(ctx, V::Toolbar);
        break;
    case C::SpeichernUnter:
        FileCommands::speichernUnter(ctx);
        break;
    case C::LetzteDatei1:
    case C::LetzteDatei2:
    case C::LetzteDatei3:
        // Turns the command into a file number from 1 to 3: LetzteDatei2 gives 1 + 1 = 2. The
        // three enum values must stay consecutive and in this order.
        FileCommands::letzteDatei(ctx, 1 + int(command) - int(C::LetzteDatei1));
        break;
    case C::LoeschenDaten:
        showWithOption(ctx, WindowNames::LoeschenVonDateienForm, QStringLiteral("Option1"));
        break;
    case C::LoeschenTexte:
        showWithOption(ctx, WindowNames::LoeschenVonDateienForm, QStringLiteral("Option2"));
        break;
    case C::DatenSichern:
        showWithOption(ctx, WindowNames::BackupForm, QStringLiteral("DatenOption"));
        break;
    case C::ProgrammCdErstellen:
        if (ManagedWindow *backup = ctx.windows.load(WindowNames::BackupForm)) {
            backup->showWindow();
            // DatenOption is switched off before SoftwareOption is pressed, so the press does not
            // meet both options switched on. DatenSichern opens the same window but presses
            // DatenOption.
            backup->setControlProperty(QStringLiteral("DatenOption"), ControlProperty::Value, false);
            backup->pressControl(QStringLiteral("SoftwareOption"));
        }
        break;
    case C::DatenWiederherstellen:
        showWindow(ctx, WindowNames::RecoveryForm);
        break;
    // The three Aktuell commands go straight to their output window or, for the letter, to its
    // check. They leave the output panel and its selection alone.
    case C::AktuellLebenslauf:
        showWindow(ctx, WindowNames::DruckenLeben);
        break;
    case C::AktuellAnschreiben:
        letterOutput(ctx);
        break;
    case C::AktuellDeckblatt:
        showWindow(ctx, WindowNames::DruckenDeck);
        break;
    case C::EingabeLebenslauf:
    case C::EingabeAnschreiben:
    case C::EingabeDritteSeite:
    case C::EingabeDeckblatt:
        // Gives 0 for EingabeLebenslauf up to 3 for EingabeDeckblatt, which becomes the number in
        // AssistentStatus_0 to AssistentStatus_3. This needs the four enum values to be
        // consecutive.
        dataEntry(ctx, int(command) - int(C::EingabeLebenslauf));
        break;
    case C::AssistentMenue:
        startGuidedMode(ctx, true);
        break;
    case C::AssistentMaus:
        startGuidedMode(ctx, false);
        break;
    case C::Dateneingabe:
        showWindow(ctx, WindowNames::Profi);
        break;
    // The order is the pattern for the output cases: unload the entry window, show the panel and
    // enable its button, hide the assistant's picture, and select the document last, when the
    // panel is already up.
    case C::AusgabeLebenslauf:
    case C::MausAusgabeLebenslauf:
        ctx.windows.unload(WindowNames::Leben_Assi);
        showOutputPanel(main, true);
        main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
        OutputSelector::select(ctx, E::Lebenslauf);
        break;
    case C::AusgabeAnschreiben:
        ctx.windows.unload(WindowNames::Leben_Assi);
        showOutputPanel(main, true);
        main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
        OutputSelector::select(ctx, E::Anschreiben);
        break;
    // Differs from the menu bar's command in the window it unloads, Schreiben_Assi instead of
    // Leben_Assi, and it leaves AssistentLebenPicture as it is.
    case C::MausAusgabeAnschreiben:
        ctx.windows.unload(WindowNames::Schreiben_Assi);
        showOutputPanel(main, true);
        OutputSelector::select(ctx, E::Anschreiben);
        break;
    // Here the selection comes before the panel is shown, and btnOutput is not enabled. The
    // context menu's command below does it the other way round and first unloads the DritteSeite
    // window.
    case C::AusgabeDritteSeite:
        OutputSelector::select(ctx, E::DritteSeite);
        showOutputPanel(main, false);
        break;
    case C::MausAusgabeDritteSeite:
        ctx.windows.unload(WindowNames::DritteSeite);
        showOutputPanel(main, true);
        OutputSelector::select(ctx, E::DritteSeite);
        break;
    case C::AusgabeDeckblatt:
    case C::MausAusgabeDeckblatt:
        showOutputPanel(main, true);
        // Only the context menu's command hides the picture; from the menu bar it keeps its state.
        if (command == C::MausAusgabeDeckblatt)
            main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
        OutputSelector::select(ctx, E::Deckblatt);
        break;
    // Selects the envelope without showing the output panel, unlike the context menu's command
    // that follows.
    case C::AusgabeKuvert:
        OutputSelector::select(ctx, E::Adresse);
        break;
    case C::MausAusgabeKuvert:
        showOutputPanel(main, false);
        // The highlight is taken off only after a selection that succeeded, so a refused one
        // leaves the highlighting as it was.
        if (OutputSelector::select(ctx, E::Adresse))
            OutputSelector::highlightNone(ctx);
        break;
    case C::Dokumentwahl:
        showWindow(ctx, WindowNames::DruckenForm);
        break;
    case C::Verwaltung:
        showVerwaltung(ctx);
        break;
    case C::Nachfragebrief:
        verwaltungPress(ctx, QStringLiteral("ArbeitgeberCommand"), false);
        break;
    case C::KostenFinanzamt:
        verwaltungPress(ctx, QStringLiteral("FinanzamtCommand"), true);
        break;
    case C::KostenArbeitsagentur:
        verwaltungPress(ctx, QStringLiteral("ArbeitsamtDatenbankCommand"), true);
        break;
    case C::OnlineBewerbung:
        MenueOnlineBewerbungSub(ctx);
        break;
    // The toolbar button first unloads Leben_Assi and then follows the same path as the menu
    // entry.
    case C::OnlineBewerbungToolbar:
        ctx.windows.unload(WindowNames::Leben_Assi);
        MenueOnlineBewerbungSub(ctx);
        break;
    case C::InfoOnlineBewerbung:
        showWindow(ctx, WindowNames::InfoOnlineBewerbung);
        break;
    case C::Jobsuche:
        showWindow(ctx, WindowNames::Jobboerse);
        break;
    case C::JobsucheRechts:
        // Has to be cleared first: the panel's refresh returns at once while the flag is -1, and
        // no offers would be loaded.
        st.benutzerCfg.JobboerseAusgeblendetFlag = 0;
        // Shown before the refresh, which hides it again where the installation has no feed.
        main.setVisible(QStringLiteral("JobPicture"), true);
        main.JobboerseAktualisierungSub();
        break;
    case C::JobsucheRechtsAusblenden:
        // Hiding alone would not last, because the next refresh with a usable query shows the
        // panel again. The flag stops that until JobsucheRechts clears it.
        st.benutzerCfg.JobboerseAusgeblendetFlag = -1;
        main.setVisible(QStringLiteral("JobPicture"), false);
        break;
    case C::TippsUnterlagen:
        showWithOption(ctx, WindowNames::TIPS, QStringLiteral("UnterlagenOption"));
        break;
    case C::TippsVorstellung:
        showWithOption(ctx, WindowNames::TIPS, QStringLiteral("VorstellungOption"));
        break;
    case C::TippsZeugnis:
        showWithOption(ctx, WindowNames::TIPS, QStringLiteral("Zeugnisoption"));
        break;
    case C::Empfehlung:
        showWindow(ctx, WindowNames::Empfehlung);
        break;
    case C::Notizen:
        showWindow(ctx, WindowNames::NotizenForm);
        break;
    case C::Bewerbungsmappen:
        showWindow(ctx, WindowNames::Bewerbungsmappen);
        break;
    case C::Fahrtroute:
        showWindow(ctx, WindowNames::MapsForm);
        break;
    // The salary calculator and the translation have no window name here; the command presses the
    // main window's own button, so both ways behave alike.
    case C::Gehaltsrechner:
        main.press(QStringLiteral("GehaltsrechnerCommand"));
        break;
    case C::Uebersetzung:
        main.press(QStringLiteral("UebersetzungCommand"));
        break;
    case C::PdfKonvertierung:
        showWindow(ctx, WindowNames::PDF_Form);
        break;
    // The braces are needed: without them the later case labels would jump over the initialisation
    // of prompt, which C++ does not allow.
    case C::PdfTexteHinweis: {
        Prompt prompt;
        prompt.buttons = Prompt::Buttons::Ok;
        prompt.text = QStringLiteral("Hinweis: \r\nDie Texte können in der Textausgabe automatisch als PDF ausgegeben "
                                     "werden!\r\nDiese Vorgehensweise ist einfacher und wird empfohlen");
        ctx.asker.ask(prompt);
        break;
    }
    case C::Benutzerverwaltung:
        // Set before the window is loaded, so the window can already read it while it is being set
        // up.
        st.menus.BenutzerverwaltungAusMenueFlag = -1;
        if (ManagedWindow *users = ctx.windows.load(WindowNames::BenutzerForm)) {
            // Done between loading and showing, so the picture is not seen when the window
            // appears.
            users->setControlProperty(QStringLiteral("Picture1"), ControlProperty::Visible, false);
            users->showWindow();
        }
        break;
    case C::UpdateCheck:
        showWindow(ctx, WindowNames::VersionUpdateForm);
        break;
    case C::Einstellungen:
        showWindow(ctx, WindowNames::Einstellungen);
        break;
    case C::Hilfe:
        // Success passes without a word. On failure, written is set if the help page could not be
        // written, and the message gives that file error; if it is empty, the message says that
        // the browser did not start.
        if (const Expected<void, HelpPage::NotShown> shown = HelpPage::open(ctx); !shown) {
            const std::optional<WriteError> &written = shown.error().written;
            say(ctx, QStringLiteral("Die Hilfe konnte nicht geöffnet werden (%1).")
                         .arg(written ? fileErrorText(*written) : QStringLiteral("der Browser konnte nicht gestartet werden")));
        }
        break;
    // Both web pages come from the installation's settings. Without an address there, the menu
    // entry does nothing and gives no message.
    case C::HilfeCenter:
        openWebPage(ctx, InstallationSettings::Key::HilfeCenterAdresse);
        break;
    case C::Homepage:
        openWebPage(ctx, InstallationSettings::Key::HomepageAdresse);
        break;
    case C::Kontakt:
        showWindow(ctx, WindowNames::Feedback);
        break;
    case C::Info:
        showWindow(ctx, WindowNames::Info);
        break;
    case C::Funktionsweise:
        showWindow(ctx, WindowNames::FunktionForm);
        break;
    }
}

} // namespace kd
