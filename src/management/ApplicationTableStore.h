#pragma once

#include "management/ApplicationReport.h"
#include "management/ApplicationTable.h"
#include "management/VerwaltungCfg.h"
#include "record/AtomicFile.h"
#include "session/ApplicationLog.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kd {

struct AppContext;

// The one table of applications of the program with its two files: the rows live here while
// the table window `Verwaltung` is loaded (its load reads the user's files, its unload writes
// them) and for the moment a writer appends a row. A write that fails is reported and the rows
// stay in memory, so that the next write, or the next load of the window, still has them.
class ApplicationTableStore : public QObject, public ApplicationLog
{
    Q_OBJECT

public:
    explicit ApplicationTableStore(AppContext &ctx, QObject *parent = nullptr);

    ApplicationTable &table() { return m_table; }
    const ApplicationTable &table() const { return m_table; }
    VerwaltungCfg &settings() { return m_cfg; }

    bool isLoaded() const { return m_loaded; }
    // Reads the settings file and the table file of the current user (three empty rows when
    // there is none). Keeps the rows in memory when they are already loaded for that user.
    void load();
    // Writes the table file, and the settings file unless the table is loaded only for the
    // reminder; then forgets the rows. False (rows kept) when the table file was not written.
    bool unload();
    // Writes the table file now, in the normal form or with the header line.
    bool save(bool withHeader = false);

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

    // Writes the follow-up letter of a row into the data folder; its path, or nothing when there
    // is no such row or the letter could not be written. The row is not touched.
    std::optional<QString> writeFollowUpLetter(int row) const;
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
    QString cfgPath() const;
    // Why the table was not written: a table turned up after a load that found none (it is
    // not written over), or the write's reason (TooLarge: more than the reader takes back).
    struct NotWritten
    {
        bool appeared = false;
        WriteError write;
    };
    Expected<void, NotWritten> write(const QString &path, bool withHeader) const;
    static QString reasonText(const NotWritten &reason);
    void report(const QString &path, const QString &reason) const;
    bool writeSettings();

    AppContext &m_ctx;
    ApplicationTable m_table;
    VerwaltungCfg m_cfg;
    bool m_loaded = false;
    QString m_loadedPath;
    QString m_loadedUser; // whose table and settings are loaded
    // The table file exists but could not be read: never replace it in this session.
    bool m_keepFile = false;
    // The load found no table file: one that turns up meanwhile is not written over.
    bool m_loadedWithoutFile = false;
    bool m_lastWriteFailed = false;
};

} // namespace kd
