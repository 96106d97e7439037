#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// Every folder and file name of the program, built in one place. A value object: created once
// from the chosen folders (see FolderSetup) and passed around; tests create one over a
// temporary folder. Folders end with "/", file names are full paths.
class Paths
{
public:
    struct Roots
    {
        QString documents;   // the user's documents folder (`EigeneDateienPfad`)
        QString programData; // the chosen program-data folder (`ProgrammDatenOrdner`)
        QString config;      // the user's configuration folder (XDG), for settings and autostart
        QString dataHome;    // the user's XDG data folder, for the file-type registration
        QString runtime;     // the per-user runtime folder, for the instance lock; may be empty
        QStringList systemConfig; // installation-wide configuration folders, lowest priority last
    };

    // Temporary documents of the generators and the output window in `TempOrdner`.
    enum class TempDocument {
        LebenslaufTMP,
        SchreibenTMP,
        AnschreibenTMP,
        DritteSeiteTMP,
        DeckblattTMP,
        DeckblattTMP1,
        DeckblattTMP2,
        DeckblattTMP3,
        TXTLeben,
        TXTSchreiben,
        TXTDritteSeite,
    };

    Paths() = default;
    explicit Paths(const Roots &roots);
    // Everything below one folder: documents in <root>/Documents, program data in
    // <root>/data/Karvolindexamora (data home <root>/data), configuration in <root>/config,
    // the runtime folder <root>/runtime. For tests and tools.
    static Paths underRoot(const QString &root);

    static QString folderName() { return QStringLiteral("Karvolindexamora"); }

    // Folders.
    QString eigeneDateienPfad() const { return m_documents; } // without trailing "/"
    QString configHome() const { return m_config; }             // without trailing "/"
    QString dataHome() const { return m_dataHome; }             // without trailing "/"
    QString datenOrdner() const;
    QString programmDatenOrdner() const { return m_programData; }
    QString tempOrdner() const;
    QString dtOrdner() const;
    QString restoreWorkFolder() const;       // "KVtmp/" in the program-data folder
    QString backupWorkFolder() const;        // "SicherungTMPVerzeichnis/" in the data folder
    QString onlineZipFolder() const;         // "temp/Onlinebewerbung-GesamtZip/"

    // Files of the program-data folder.
    QString mainCfg() const;
    QString vantorCfg() const;
    QString userCfg() const;
    QString versionDat() const;
    QString updateTempFile() const;          // "temp/UpdateTemp.txt"
    QString sicherungKvs() const;            // the autosave file
    QString benutzerUmbenennung() const;     // the user rename under way (UserSlots::moveUserFiles)
    QString reportHtm() const;
    QString hauptseiteBewerbung() const;
    QString tempDocument(TempDocument document) const;
    // The four documents deleted at every exit.
    QStringList exitTempDocuments() const;

    // Files of the data folder.
    QString woerterbuch() const;
    QString pdfDownloadAdressen() const;
    QString musterNeu() const;

    // Per-user files; the name goes through userStem().
    QString benutzerCfgDatei(const QString &user) const;       // program data: <user>.cfg
    QString letzteDateien(const QString &user) const;          // data: LetzteDateien-<user>.dat
    QString grunddatenDatei(const QString &user) const;        // data: <user>.kvg
    QString verwaltungDatDatei(const QString &user) const;     // data: Verwaltung-<user>.dat
    QString verwaltungCfgDatei(const QString &user) const;     // data: Verwaltung-<user>.cfg
    QString onlinebewerbungCfgDatei(const QString &user) const;        // program data
    QString onlinebewerbungAnlagenCfgDatei(const QString &user) const; // program data
    QString kostenerstattungFinanzamt(const QString &user) const;      // data, blanks as "_"
    QString kostenerstattungArbeitsagentur(const QString &user) const; // data, blanks as "_"
    // program data: Sicherung-<user>.kvs, an autosave kept for its user until that user's next
    // start (or the switch to that user) offers it (another user's start, or the end of the
    // desktop session, left it unoffered). A user may have up to heldAutosaveCount of them:
    // number 2 and up are "Sicherung-<user>.kvs.<number>", so that none is written over.
    static constexpr int heldAutosaveCount = 3;
    // The places for one user's held autosaves: the heldAutosaveCount that the user fills, and
    // beyond them those for the autosaves of the user's killed runs that another user's start
    // holds for the user, where nobody can be asked which one goes.
    static constexpr int heldAutosavePlaces = 20;
    QString heldAutosave(const QString &user, int number = 1) const;
    // The folder beside the autosave or held autosave `autosave` that holds the rest of the
    // user's work with it.
    static QString autosaveSide(const QString &autosave) { return autosave + QStringLiteral(".dazu"); }
    // Follow-up letter for an employer: data: Bewerbungsnachfrage_<employer as a file-name stem>.rtf
    QString nachfragebrief(const QString &employer) const;

    // Side files in "dt/": the notes of a data file and the design settings of a saved text.
    // The stem is the file's name without its extension (a final "." and one to four letters or
    // digits); a name without one stays whole. Empty when the name leaves no stem.
    // The notes are keyed by the data file's whole path as well ("<stem>-<key>.rtf"), so that two
    // data files of one name in two folders keep notes of their own; alteNotizenDatei is the
    // name-only file of earlier versions, taken over on first use (NotesFile::adopt).
    QString notizenDatei(const QString &dataFilePath) const;
    QString alteNotizenDatei(const QString &dataFilePath) const;
    QString designDatei(const QString &textFilePath) const;

    // Settings files, highest priority first: the user's, then the installation's.
    QStringList settingsFiles() const;
    // The single-instance lock of a login name.
    QString instanceLockFile(const QString &loginName) const;

    // Every file that belongs to one user, under that user's name; renaming a user moves them.
    QStringList perUserFiles(const QString &user) const;

    // Why a user name cannot be a user's name. A name is the stem of that user's file names,
    // also on a memory stick a backup goes to, and it is stored in quotes in "user.cfg".
    enum class UserNameProblem {
        None,
        Empty,
        TooLong,       // more than maxUserNameLength characters
        Separator,     // "/" "\" or another character file systems refuse: ":" "*" "?" "<" ">" "|"
        DotDot,        // ".", or ".." anywhere
        Control,       // control characters, line breaks
        Quote,         // '"' or "'"
        Unstorable,    // a character outside Windows-1252: earlier versions, which read the names
                       // without character references, would not find the user's files
        Reserved,      // the stem of one of the program's own files
    };
    static constexpr int maxUserNameLength = 40;
    static UserNameProblem userNameProblem(const QString &name);
    static bool isUsableUserName(const QString &name) { return userNameProblem(name) == UserNameProblem::None; }

    // A name as it may stand in a file name, for names that came from older files without the
    // test above: "/" and control characters become "_", "." and ".." become "_", and names that
    // would fall on one of the program's own files get a trailing "_", and a name longer than
    // the file system allows in its files' names is cut and marked with part of its hash. A
    // usable name stays as it is.
    static QString userStem(const QString &name);

private:
    static QString safeComponent(const QString &name);
    static QString sideFileStem(const QString &path);

    QString m_documents;
    QString m_programData;
    QString m_config;
    QString m_dataHome;
    QString m_runtime;
    QStringList m_systemConfig;
};

} // namespace kd
