#pragma once

#include "record/BenutzerCfg.h"
#include "record/LetzteDateien.h"
#include "record/MainCfg.h"
#include "record/UserCfg.h"
#include "record/VantorCfg.h"
#include "record/VersionDat.h"
#include "record/Bewerbungsdaten.h"
#include "session/ApplicationLog.h"
#include "session/HintLine.h"
#include "session/InterfaceLanguage.h"
#include "session/OutputState.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kd {

class WindowRegistry;

// Everything that belongs to the one application that is open besides its record: the current
// data file, the hand-over to the output window, the documents' design and the translation
// caches. Starting a new application assigns a fresh value, so nothing can be forgotten.
// Flags hold -1 or 1 for yes and 0 for no, as each comment says.
struct ApplicationState
{
    // The current data file.
    struct CurrentFile
    {
        QString AktuelleDatenDatei;       // full path
        QString AktuelleDatenDateiName;   // file name
        QString AktuelleDatenDateiOrdner; // folder
        QString DateinameEingabe;         // name box of the file windows: "*.kvf" after a load, "" after a reset
        qint16 DatenGeaendertFlag = 0;    // -1 while the record holds unsaved changes
        // A data file loaded without its end (cut off): it is kept as it is, and a save of the
        // application asks for a name while it is the current file.
        QString incompleteFile;

        bool operator==(const CurrentFile &) const = default;
    } file;

    // Company data typed in the online application.
    struct OnlineCompany
    {
        QString OnlineFirma;
        QString OnlineFirmaAbteilung;
        QString OnlineFirmaAnrede;
        QString OnlineFirmaStrasse;
        QString OnlineFirmaOrt;
        QString OnlineFirmaMail;

        bool operator==(const OnlineCompany &) const = default;
    } online;

    qint16 StandardtextprogrammGeoeffnetFlag = 0;

    // English output: German copies of the CV dates and the generators' translation caches.
    struct TranslationCaches
    {
        std::array<QString, 134> DatumsSicherungDeutsch;
        std::array<QString, 99> UebersetzungLebenslauf;
        std::array<QString, 99> UebersetzungLebenslaufQuelle; // the German text each CV entry was made from
        std::array<QString, 30> UebersetzungSchreiben;
        std::array<QString, 30> UebersetzungSchreibenQuelle; // the German text each letter entry was made from
        std::array<QString, 60> UebersetzungDritteSeite;
        std::array<QString, 60> UebersetzungDritteSeiteQuelle; // the German text each third-page entry was made from

        bool operator==(const TranslationCaches &) const = default;
    } translations;
    // The documents' language and what their English runs translate.
    struct OutputLanguage
    {
        qint16 DatumEnglischKonvertiertFlag = 0;
        qint16 SprachwechselLaeuftFlag = 0;
        qint16 SchreibenEnglischGewaehltFlag = 0;
        qint16 BerufsbezeichnungenUebersetzenFlag = 0;
        qint16 TaetigkeitenNichtUebersetzenFlag = 0;
        qint16 StaerkenZuerstFlag = 0;
        QString AusgabeSprache; // language of the documents: "" German, "EN" English
        qint16 AmerikanischFlag = 0;

        bool operator==(const OutputLanguage &) const = default;
    } outputLanguage;
    qint16 OnlineStatusFlag = 0; // -1 while an internet connection was reported
    qint16 TextlaengeAnschreiben = 0;

    // Output window: hand-over and design.
    struct OutputHandOver
    {
        qint16 HintergrundBildID = 0;
        QString HintergrundBildPfad;
        qint16 DesignGeaendertFlag = 0;
        qint16 AusgabeLebenslaufAktiv = 0;
        qint16 AusgabeAnschreibenAktiv = 0;
        qint16 AusgabeDritteSeiteAktiv = 0;
        qint16 AusgabeDeckblattAktiv = 0;
        qint16 AusgabeTextArt = 0; // 0 none, 1 CV, 2 letter, 3 third page, 4 cover sheet
        qint16 RechtschreibpruefungAktivFlag = 0;
        qint16 Design3LinienGezeichnetFlag = 0;
        qint16 TextausgabeNebenFlag = 0;
        QString TextNameLebenslauf;
        QString TextPfadLebenslauf;
        QString TextNameAnschreiben;
        QString TextPfadAnschreiben;
        QString TextNameDritteSeite;
        QString TextPfadDritteSeite;
        QString TextNameDeckblatt;
        QString TextPfadDeckblatt;
        qint16 LebenslaufDatenGeaendertFlag = 0;
        qint16 AnschreibenDatenGeaendertFlag = 0;
        qint16 DritteSeiteDatenGeaendertFlag = 0;
        qint16 DeckblattDatenGeaendertFlag = 0;
        qint16 TrennungsstilGespeichert = 0;
        qint16 AltesTextformatFlag = 0;
        QString TextPfadUndName;
        // A text of no document kind that the output window shows, as its save question names
        // it ("den Nachfrage-Brief"); empty: "den Text".
        QString AusgabeTextBezeichnung;
        QString FruehererTextName;
        QString FruehererTextPfad;
        QString FarbeintragTrennlinienAktuell;
        QString FarbeintragSchattierungAktuell;
        // The design numbers a saved text was made with, from its design side file.
        qint16 DesignNummerLebenslauf = 0;
        qint16 DesignNummerAnschreiben = 0;
        qint16 DesignNummerDritteSeite = 0;
        qint16 DesignNummerDeckblatt = 0;
        // Which document was generated last (1); no decision reads them.
        qint16 LebenslaufZuletztErstelltFlag = 0;
        qint16 AnschreibenZuletztErstelltFlag = 0;
        qint16 DritteSeiteZuletztErstelltFlag = 0;
        qint16 DeckblattZuletztErstelltFlag = 0;

        bool operator==(const OutputHandOver &) const = default;
    } handOver;
    qint16 StellenprofilOffenFlag = 0; // -1 while the letter wizard's job-profile panel is in use
    qint16 LebenAssiAktiviertFlag = 0;
    OutputState output; // the output window's text and saved marks

    qint16 AssistentLaufFlag = 0;
    qint16 RTFOeffnenInfoFlag = 0;
    qint16 EingabeFormLaedtFlag = 0;
    QString VantorTitel;

    // Working state of other windows that belongs to the one application.
    std::array<qint16, 4> generatorDesignPanelState{}; // CV, letter, third page, cover sheet
    std::array<qint16, 4> documentSavedThisRun{};      // the output window's marks per document
    qint16 spellCheckNoticeShown = 0;
    std::array<QString, 2> letterJobDescriptionTexts;  // the letter generator's working texts
    qint16 standardTextProgramConfirmed = 0;
    qint16 welcomeDialogHeight = 0;

    // The notes of this application (RTF), and whether they are known: false while its notes file
    // could not be read, so that no save replaces notes the program never showed. A save writes
    // the notes file anew from these notes, so that it never keeps another application's.
    QString NotizenText;
    bool notizenGeladen = true;
    // What a notes file held when the program last read or wrote it, and the file's size and
    // time then (ApplicationNotes): a file unchanged since is not read again.
    struct NotesSeen
    {
        QString file;
        QString text;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const NotesSeen &) const = default;
    } notesSeen;

    // The cover letter's last important job, its slot and the last employer, kept between the
    // letter generator's runs.
    QString LetzteWichtigeTaetigkeit;
    qint16 LetzteWichtigeTaetigkeitNr = 0;
    QString LetzterArbeitgeber;

    // Which application this is: a number of its own for each one begun or loaded in this run
    // (ProgramState::beginApplication), so that texts and windows know whose work they hold.
    quint32 serial = 0;

    // The record as it was when the user gave its changes up with "Nein": while it is still
    // that, no table row is written from it, only from `keptRecord`, the record as its file
    // holds it (none for an application without one). A load, a save or a new application
    // forgets both.
    std::optional<Bewerbungsdaten> declinedRecord;
    std::optional<Bewerbungsdaten> keptRecord;
    bool recordDeclined(const Bewerbungsdaten &record) const { return declinedRecord && *declinedRecord == record; }
    // While a path that closes the wizards before it asks about the application runs, the row
    // the letter wizard records as it closes waits here for the answer.
    bool holdRow = false;
    std::optional<ApplicationLogEntry> heldRow;

    bool operator==(const ApplicationState &) const = default;
};

// The program's state that the windows share, created once by main and passed to every window;
// tests create a fresh one. The configuration files' structs hold the values they carry between
// runs.
struct ProgramState
{
    // The windows whose being loaded the "open" flags below report; AppContext sets it. Without
    // it no window counts as open.
    const WindowRegistry *windows = nullptr;

    Bewerbungsdaten record;
    ApplicationState app;
    // Another application is current now (begun, loaded, or none after a user switch): it gets
    // a number of its own, and what the output window remembered of the one before (the files
    // it wrote, the texts saved or opened) goes.
    void beginApplication();
    quint32 applicationsBegun = 0;

    InterfaceLanguage language; // `EingabeSprache`
    HintLine hintLine{&language}; // the main window's info line
    QString AktuellerBenutzer;
    QString Kommandozeile;
    QString DatumText;
    QString ProgrammVersion = QStringLiteral("2012/4.3"); // year, "/", version number

    MainCfg mainCfg;
    VantorCfg vantorCfg; // also the recent data files `LetzteDatei1` .. `LetzteDatei3`
    UserCfg userCfg;
    BenutzerCfg benutzerCfg;
    QString benutzerCfgBenutzer; // the user whose settings `benutzerCfg` holds ("" none read yet)
    VersionDat versionDat;
    LetzteDateien letzteDateien;

    // The five fixed colour-table entries of the documents' colour schemes.
    QString FarbeintragGrau;
    QString FarbeintragBlau;
    QString FarbeintragGruen;
    QString FarbeintragRot;
    QString FarbeintragGelb;
    // The entries in the order of `FarbSchema` (0 grey .. 4 yellow).
    QStringList schemeEntries() const
    {
        return {FarbeintragGrau, FarbeintragBlau, FarbeintragGruen, FarbeintragRot, FarbeintragGelb};
    }

    // Save and load requests, set by the callers of the writer and the loader and cleared by
    // them, and what the file dialogs keep.
    struct SaveLoad
    {
        qint16 DateinameVorgebenFlag = 0;
        qint16 NeueBewerbungNachSpeichernFlag = 0;
        qint16 ProgrammEndeFlag = 0;
        qint16 MusterbewerbungLadenFlag = 0;
        QString GewaehlteDateiPfad;
        QString LetzterDialogOrdner;
        bool autosaveOfThisRun = false;   // "Sicherung.kvs" is this run's own autosave
    } saveLoad;
    qint16 TextGeoeffnetFlag = 0;        // -1 while the output window shows a text opened from disk
    qint16 FruehererTextGeoeffnetFlag = 0;

    // Windows that hold back the autosave while they are open. The save dialog is no window of
    // the registry, so it keeps a flag of its own.
    qint16 SpeichernFormOffenFlag = 0; // 1 while a save dialog is open (DateiSpeichernUnter::saveDialog)
    qint16 NeuFormOffenFlag() const;   // 1 while `Neu` is loaded
    qint16 EndeDialogFlag() const;     // 1 while `Ende` is loaded

    qint16 DatensatzBereitFlag = 0; // 1 once a record is ready for entry
    qint16 DateiOeffnenFlag = 0;    // 1 right after a data file was loaded
    qint16 SchuelerversionFlag = 0; // pupil mode
    qint16 PraktikumFlag = 0;       // pupils' internship
    // The wizards' navigation, their options and their notices given once a run.
    struct Wizards
    {
        qint16 AssistentModusFlag = 0;  // -1 while the guided mode chains the wizards
        qint16 AssistentWechselFlag = 0;
        qint16 AssistentStartFlag = 0;  // 1 once the guided mode was started from the popup menu
        qint16 ListenAnsichtFlag = 0;   // -1 while the CV wizard's jobs page shows its list view
        // The CV wizard's text options; they keep their values until the program ends.
        qint16 OhneFettschriftFlag = 0; // -1: titles not bold
        qint16 KurztextFlag = 0;        // -1: compact layout
        qint16 DritteSeiteHinweisGezeigtFlag = 0; // -1 once the third page's notice was shown this run
        // The step each wizard shows, as last switched to by the status panel (-1 none); the
        // wizards' `weiter` and `Zurueck` move on from it.
        qint16 LebenslaufSchritt = -1;
        qint16 AnschreibenSchritt = -1;
        qint16 DritteSeiteSchritt = -1;
        // The CV wizard's basic data check (1 once done), once per run.
        qint16 GrunddatenGeprueftFlag = 0;
        // The street spelling offer of the CV and letter wizards: 1 once asked this run.
        qint16 StrasseHinweisGezeigtFlag = 0;
        // The first names the CV wizard told this run that they do not become the user's name.
        QStringList VornameAbgelehntGezeigt = {};
        // The letter wizard: -1 once its question about missing CV data was answered No (not asked
        // again while the program runs). Where the enclosures are listed is a per-user setting
        // (`benutzerCfg.AnlagenAufDeckblattFlag`).
        qint16 FehlendeLebenslaufDatenHinweisFlag = 0;
        qint16 EignungHinweisGezeigtFlag = 0; // -1 once the letter wizard asked for the self-rating
    } wizards;

    // The cover letter's line writer indentation; the CV's final run empties it.
    QString EinzugLeerzeichen;

    // The wizards: loaded (1) or not (0), as the window registry tells.
    qint16 LebenAssiOffenFlag() const;
    qint16 SchreibenAssiOffenFlag() const;
    qint16 DritteSeiteAssiOffenFlag() const;
    // The welcome dialog's marks: they outlive its unload, so they are kept here.
    qint16 NeuAltGeladenFlag = 0;  // 1 once the welcome dialog was loaded in this run
    qint16 NeuAltSichtbarFlag = 0; // -1 from the welcome dialog's activation until its unload

    // Menus and toolbar: how a window was called.
    struct MenuCalls
    {
        qint16 BenutzerverwaltungAusMenueFlag = 0; // -1: the user management was opened from the menu
        qint16 VerwaltungImHintergrundFlag = 0;
        qint16 VerwaltungKostenAufrufFlag = 0;
    } menus;

    // The system's kind, fixed for this platform: no Windows family, themed look, styled menus.
    struct SystemKind
    {
        qint16 WindowsXPFlag = 0;
        qint16 WindowsVistaFlag = 0;
        qint16 Windows7Flag = 0;
        qint16 XPStyleFlag = -1;
        qint16 OhneMenuedesignFlag = 0;
        qint16 Windows9xFlag = 0; // never set here: no Windows 9x
    } systemKind;

    // Start and end of the program.
    QString ProgrammJahrgang = QStringLiteral("0017"); // release number
    struct StartAndEnd
    {
        qint16 StartBlockErledigtFlag = 0;      // 1 once the main window's start block reached its end
        qint16 AbsturzHinweisErledigtFlag = 0;  // 1 once the crash notice was answered No or the start ended
        qint16 VersionsHinweisGeprueftFlag = 0; // 1 once this run looked at the program file's age
        qint16 VersionsHinweisAusFlag = 0;      // 1: no old-version notice in this run
        qint16 UpdateLaeuftFlag = 0;            // -1 once an update was started: the close asks nothing
        qint16 BeendenOhneFeedbackFlag = 0;     // -1: close without the feedback panel
        qint16 EndeFeedbackGezeigtFlag = 0;     // -1 once the feedback panel was shown in this run
        qint16 FeedbackVomEndeFlag = 0;         // -1 when feedback or recommendation came from the panel
        qint16 FeedbackVerschicktFlag = 0;      // -1 once a feedback mail was sent in this run
        bool endConfigurationWritten = false;   // the close request wrote the end's configuration
        bool settingsRead = false;              // the start read the settings files: the end may write them
        bool sessionEnding = false;             // the desktop session ends: nothing is asked any more
        QString recoveryOfferedAtStart;         // the user the start offered the autosave to, till the
                                                // users window's next dialog passes it by
        bool updateCheckMessageShown = false;   // the welcome dialog's first-switch message, once a run
        QStringList damagedSettingsTold;        // settings files whose damage was told: once a run
        // Settings files whose failed write was told ("file: reason"), until one is written again.
        QStringList failedSettingsTold;
        // -1 once the settings window deleted "main.cfg" and "vantor.cfg": the shutdown then does
        // not write them again.
        qint16 KonfigurationGeloeschtFlag = 0;
    } start;
    qint16 NavigatorSchliessenFlag = 0;     // 1 once an entry of the loaded-data navigator was clicked
    qint16 OnlineButtonHervorhebenFlag = 0; // 1 while the online button keeps its highlight
    qint16 BlindbewerbungFlag = 0;        // -1: unsolicited application
    // 1 once the cover letter's knowledge entries showed computer skills; back to 0 only when
    // they are all empty.
    qint16 EDVKenntnisseErkanntFlag = 0;
    // The online application's kept values, while the program runs (the employer's are in `app`).
    struct OnlineKept
    {
        QString OnlineVorname;
        QString OnlineName;
        QString OnlineStrasse;
        QString OnlinePLZ;
        QString OnlineOrt;
        QString OnlineTelefon;
        QString OnlineMail;
        QString OnlineSMTPServer;
        QString OnlineSMTPBenutzer;
        QString OnlineBetreff;
        QString OnlineMailtext;
        qint16 MailtextManuellFlag = 0; // -1: the kept mail text was edited by hand
        QString OnlineAnlagenOrdner;
        qint16 TestmailFlag = 0; // 1 while the send started last is a test mail to the applicant
        // Whose values these are: another user's window starts from that user's own file.
        QString user;
    } online;
    // The signature picture (the record's `UnterschriftPfadUndName`): -1 once one was inserted in
    // the output window; and -1 while the letter's signature option is on. Both -1: the letter
    // carries the picture under its greeting.
    qint16 UnterschriftVorhandenFlag = 0;
    qint16 UnterschriftAnschreibenAktivFlag = 0;
};

} // namespace kd
