#pragma once

#include "management/ApplicationReport.h"
#include "management/ApplicationTable.h"
#include "management/VerwaltungCfg.h"
#include "record/AtomicFile.h"
#include "record/Bewerbungsdaten.h"
#include "session/ApplicationLog.h"
#include "session/WorkLedger.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kd {

struct AppContext;
class BackgroundWork;

// The one table of applications of the program with its two files: the rows live here while
// the table window `Verwaltung` is loaded (its load reads the user's files, its unload writes
// them) and for the moment a writer appends a row. A write that fails is reported and the rows
// stay in memory, so that the next write, or the next load of the window, still has them.
// The store is in the ledger of the user's work for the program's run: while loaded, its rows and
// settings are written or asked about by the paths that end work, go into the autosave, and are
// read again after a restore replaced their files; loaded or not, it takes back what an autosave
// held of them. A long table is written beside the window's thread after an edit.
class ApplicationTableStore : public QObject, public ApplicationLog, public WorkHolder
{
    Q_OBJECT

public:
    explicit ApplicationTableStore(AppContext &ctx, QObject *parent = nullptr);
    ~ApplicationTableStore() override;

    // Up to this many rows an edit writes the table at once; a longer table is written beside
    // the window's thread, one write at a time, the last one with every edit made meanwhile.
    static constexpr int RowsWrittenAtOnce = 10000;
    // The most rows read: beyond them, reading and showing the table would hold the window.
    static constexpr qsizetype MaxRows = 2'000'000;

    ApplicationTable &table() { return m_table; }
    const ApplicationTable &table() const { return m_table; }
    VerwaltungCfg &settings() { return m_cfg; }

    bool isLoaded() const { return m_loaded; }
    // The table file could not be read: the table shows no rows, takes no edits and never
    // replaces the file. tellRefused() says so, with the reason, to a user who tries an edit.
    bool isRefused() const { return m_loaded && m_keepFile; }
    void tellRefused() const;
    // Reads the settings file and the table file of the current user (three empty rows when
    // there is none). Keeps the rows in memory when they are already loaded for that user.
    void load();
    // Writes the table file where its rows are not in it yet (or it has none), and the settings
    // file where they changed, unless the table is loaded only for the reminder; then forgets
    // the rows. False (rows kept) when the table file was not written.
    bool unload();
    // Writes the table file now, in the normal form or with the header line, after a write that
    // runs beside the window's thread.
    bool writeTable(bool withHeader = false);
    // The rows changed (typed, added, deleted): the table is written, at once or beside the
    // window's thread.
    void rowsChanged();

    // How often the table file was written, on the window's thread and beside it.
    struct WriteCounts
    {
        int inWindowThread = 0;
        int inBackground = 0;
    };
    const WriteCounts &writeCounts() const { return m_writeCounts; }
    bool isWritingInBackground() const;

    // The box of the grid being edited: its text goes into the table before the table is written.
    std::function<void()> commitEditor;
    // The cell of the grid being edited and what its box holds, as the box would store it; the
    // autosave takes it without storing it.
    struct EditedCell
    {
        int row = 0;
        int column = 0; // of the model, 0-based
        QVariant value;
    };
    std::function<std::optional<EditedCell>()> editedCell;

    // The ledger's holder.
    QString workName() const override;
    void commitPending() override;
    bool isModified() const override;
    [[nodiscard]] FileWritten save() override;
    // The rows not in the table file yet, with the cell being edited as its box shows it, go
    // into the autosave; the recovery writes them into the table file of the user. The cost
    // settings typed go with them; the recovery gives them to the table, or to its next load.
    [[nodiscard]] FileWritten writeAutosave(AutosaveSet &set) override;
    void recover(const QString &folder) override;
    // The table is written where it can be; where it cannot, the user writes it again or
    // elsewhere, or goes on with it in the program only (asked as the end asks).
    bool settle(const QString &title) override;
    void discard() override;
    QStringList shownFiles() const override;
    void reload() override;


    // `ErinnerungsTageBox`: the days from an application to its follow-up date, as typed.
    QString reminderDaysText = QStringLiteral("20");
    // The page the printed list takes, as "Druck-Seite einrichten" last set it in this run.
    QPageLayout reportPage = ApplicationReport::defaultPage();
    std::optional<int> reminderDays() const;

    // The follow-up reminder: marks the due rows; when there are any, shows the main window's
    // notice until the window has once been seen with them. True when the window should show
    // its hint label.
    struct Reminder
    {
        int due = 0;
        bool showLabel = false;
    };
    Reminder Nachfrageerinnerung(bool windowVisible);
    qint16 NachfrageHinweisGezeigtFlag = 0; // -1 once due rows were shown in the open window

    // The application a row records, as its data file holds it, where the row names a data file
    // other than the open application's (whose record in memory holds its latest typing).
    // Nothing for a row of the open application, a row typed by hand, or a file that cannot be
    // read.
    std::optional<Bewerbungsdaten> applicationOf(int row) const;
    // Writes the follow-up letter of a row into the data folder, signed with the data of
    // `application`; its path, or nothing when there is no such row or the letter could not be
    // written. The row is not touched.
    std::optional<QString> writeFollowUpLetter(int row, const Bewerbungsdaten &application) const;
    // Marks a row's follow-up as done today and writes the table.
    void markFollowUpDone(int row);

    // Writes the HTML report of the table; its path, or why it could not be written.
    Expected<QString, WriteError> writeReport() const;

    bool BewerbungsZeileAnfuegen(const ApplicationLogEntry &entry) override;
    void keepBeforeEnd() override;

    std::function<QDate()> today = &QDate::currentDate;

    // The cost lists' choices and what was typed for the tax office; they hold for the program
    // run (the store lives as long as the program).
    qint16 FinanzamtZusammenfassungFlag = 0; // -1: the summary only
    qint16 ArbeitsagenturTeillisteFlag = 0;  // -1: only the rows not listed yet
    QString finanzamtEingabe;
    QString steuernummerEingabe;

private:
    QString datPath() const;
    // The cell being edited holds another text than the table.
    bool pendingEdit() const;
    QString cfgPath() const;
    // Why the table was not written: a table turned up after a load that found none (it is
    // not written over), or the write's reason (TooLarge: more than the reader takes back).
    struct NotWritten
    {
        bool appeared = false;
        WriteError write;
    };
    Expected<void, NotWritten> write(const QString &path, bool withHeader);
    static Expected<void, NotWritten> writeLines(const QString &path, const ApplicationTable::Lines &lines, bool withHeader);
    static QString reasonText(const NotWritten &reason);
    // `kept`: the rows stay in memory for the next write, and the message says so.
    void report(const QString &path, const QString &reason, bool kept = true) const;
    // The row appended to the table file of a user whose table is not the one loaded.
    bool appendToTableOf(const QString &user, const ApplicationLogEntry &entry);
    // Reads the table file of the loaded path into the rows.
    void readRows();
    // The rows of a table file, or why the table refuses it.
    static Expected<ApplicationTable::Lines, QString> readTableFile(const QString &path);
    // Why the table file was refused, with its path where the reason does not name it.
    QString refusedText() const;
    static QString refusedText(const QString &path, const QString &reason);
    void writeInBackground();
    void writtenInBackground(const QString &path, quint64 generation, const Expected<void, NotWritten> &result);
    // Waits for a write beside the window's thread; its result is overtaken by the next write.
    void finishBackgroundWrite();
    void forgetRows();
    // The settings as the unload writes them; whether they differ from the file's.
    VerwaltungCfg settingsToWrite() const;
    bool settingsChanged() const;
    FileWritten writeSettings();
    // Rows and settings that cannot be written for the path `title`: asked about (again,
    // another place, without). keepRows is false unless the rows are in their own file.
    bool keepRows(const QString &title);
    void keepSettings(const QString &title);
    // The settings differ from the file in what was typed for the cost lists (the names are
    // the record's).
    bool settingsTyped() const;
    void recoverSettings(const QString &folder);
    void recoverRows(const QString &folder);
    // Rows an autosave brought back for a table file that cannot be read (`refused`): written
    // to a new file beside it, and the user told where.
    void keepRecoveredRows(const QString &table, const QString &refused, const ApplicationTable::Lines &lines);

    AppContext &m_ctx;
    ApplicationTable m_table;
    VerwaltungCfg m_cfg;
    bool m_loaded = false;
    QString m_loadedPath;
    QString m_loadedUser; // whose table and settings are loaded
    // The table file exists but could not be read: never replace it in this session.
    bool m_keepFile = false;
    QString m_refusedReason;
    // The load found no table file: one that turns up meanwhile is not written over.
    bool m_loadedWithoutFile = false;
    bool m_lastWriteFailed = false;
    // Every change of the rows counts up; what the file holds is the count of the last write.
    quint64 m_generation = 0;
    quint64 m_writtenGeneration = 0;
    VerwaltungCfg m_cfgOnDisk; // as read or last written
    bool m_settingsSettled = false; // the end asked for them: the unload leaves them
    std::unique_ptr<BackgroundWork> m_writer;
    bool m_writeAgain = false;
    WriteCounts m_writeCounts;
    bool m_quiet = false; // the rows change, but not as the user's work
    // Settings a recovery brought back while the table was not loaded, for the next load of
    // that user's table.
    std::optional<VerwaltungCfg> m_recoveredSettings;
    QString m_recoveredUser;
    WorkLedger::Membership m_membership;
};

} // namespace kd
