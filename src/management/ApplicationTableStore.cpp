#include "management/ApplicationTableStore.h"

#include "management/ApplicationReport.h"
#include "management/ApplicationTableFile.h"
#include "management/FollowUpLetter.h"
#include "platform/BackgroundWork.h"
#include "platform/FileNames.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/FileErrorText.h"
#include "richtext/FontTextMeasurer.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ProgramFilled.h"
#include "session/UnsavedAtEnd.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopedValueRollback>

#include <algorithm>

namespace kd {

namespace {

const QString kTitle = QStringLiteral("Verwaltung Ihrer Bewerbungen");
// The rows beside the autosave, in the form of the table file.
const QString kAutosavedRows = QStringLiteral("/Verwaltung.dat");
// The cost settings beside the autosave, in the form of the settings file.
const QString kAutosavedSettings = QStringLiteral("/Verwaltung.cfg");

} // namespace

ApplicationTableStore::ApplicationTableStore(AppContext &ctx, QObject *parent)
    : QObject(parent)
    , m_ctx(ctx)
{
    // What the user types into the table is on disk at once.
    connect(&m_table, &ApplicationTable::cellEdited, this, [this] { rowsChanged(); });
    // Every other change of the rows (a row appended, a list's marks) is written at the latest
    // by the unload; reading a file and the reminder's marks are no change.
    const auto counted = [this] {
        if (!m_quiet)
            ++m_generation;
    };
    connect(&m_table, &QAbstractItemModel::dataChanged, this, counted);
    connect(&m_table, &QAbstractItemModel::rowsInserted, this, counted);
    connect(&m_table, &QAbstractItemModel::rowsRemoved, this, counted);
    connect(&m_table, &QAbstractItemModel::modelReset, this, counted);
    // In the ledger for the program's run, loaded or not: loaded, its rows and settings are
    // work; unloaded, it still takes back what an autosave held of them, before the window opens.
    m_membership = m_ctx.ledger.join(*this);
}

ApplicationTableStore::~ApplicationTableStore() = default;

QString ApplicationTableStore::datPath() const
{
    return m_ctx.paths().verwaltungDatDatei(m_ctx.state.AktuellerBenutzer);
}

QString ApplicationTableStore::cfgPath() const
{
    return m_ctx.paths().verwaltungCfgDatei(m_ctx.state.AktuellerBenutzer);
}

void ApplicationTableStore::load()
{
    ProgramState &s = m_ctx.state;
    m_table.setPupilMode(s.SchuelerversionFlag == 1);
    if (m_loaded && m_loadedPath == datPath())
        return;
    if (m_loaded)
        unload(); // rows another user left behind after a failed write

    m_cfg = VerwaltungCfg::readOverDefaults(cfgPath());
    m_cfgOnDisk = m_cfg;
    m_settingsSettled = false;
    if (s.menus.VerwaltungImHintergrundFlag != -1) {
        // The names the settings keep are no typing of the user's: the application stays as saved.
        const auto names = [vorname = m_cfg.Vorname, name = m_cfg.NName](Bewerbungsdaten &record) {
            if (record.Vorname.isEmpty())
                record.Vorname = vorname;
            if (record.NName.isEmpty())
                record.NName = name;
        };
        fillByProgram(m_ctx.ledger, s.record, names);
    }
    const qint16 days = s.vantorCfg.NachfrageErinnerungTage;
    reminderDaysText = days != 0 ? QString::number(days) : QStringLiteral("20");

    m_loadedPath = datPath();
    m_loadedUser = s.AktuellerBenutzer;
    readRows();
    m_loaded = true;
    // Settings the autosave brought back are newer than the file.
    if (m_recoveredSettings && m_recoveredUser == m_loadedUser)
        m_cfg = *m_recoveredSettings;
    m_recoveredSettings.reset();
}

void ApplicationTableStore::readRows()
{
    const QScopedValueRollback quiet(m_quiet, true);
    m_keepFile = false;
    m_table.setReadOnly(false);
    m_lastWriteFailed = false;
    m_writeAgain = false;
    m_writtenGeneration = m_generation;
    const QString &path = m_loadedPath;
    m_loadedWithoutFile = !QFileInfo::exists(path);
    if (!QFileInfo(path).isFile()) {
        m_table.setLines({});
        for (int i = 0; i < 3; ++i)
            m_table.appendEmptyRow();
        return;
    }
    Expected<ApplicationTable::Lines, QString> lines = readTableFile(path);
    if (lines) {
        m_table.setLines(std::move(*lines));
        return;
    }
    m_keepFile = true;
    m_refusedReason = lines.error();
    m_table.setLines({});
    m_table.setReadOnly(true);
    Prompt prompt;
    prompt.title = kTitle;
    prompt.text = refusedText();
    prompt.icon = Prompt::Icon::Exclamation;
    m_ctx.asker.ask(prompt);
}

Expected<ApplicationTable::Lines, QString> ApplicationTableStore::readTableFile(const QString &path)
{
    const FileBytes bytes = AtomicFile::read(path, ApplicationTableFile::MaxFileBytes);
    if (!bytes)
        return Unexpected<QString>{fileErrorText(bytes.error())};
    // Counted before the rows are made: a file of a few characters a line would hold the
    // window and fill the memory with rows.
    if (std::max(bytes->count('\n'), bytes->count('\r')) > MaxRows)
        return Unexpected<QString>{
            QStringLiteral("Die Liste hat mehr als %1 Zeilen.").arg(QLocale(QLocale::German).toString(MaxRows))};
    ApplicationTable::Lines lines = ApplicationTableFile::parseLines(*bytes);
    // Opened only when an edit can be written back: short lines grow to all their columns.
    if (ApplicationTableFile::writtenBytesAtMost(lines) > ApplicationTableFile::MaxFileBytes)
        return Unexpected<QString>{QStringLiteral("Die Liste ist zu groß: Gespeichert wäre sie größer als %1 MB.")
                                       .arg(ApplicationTableFile::MaxFileBytes / (1024 * 1024))};
    return lines;
}

QString ApplicationTableStore::refusedText() const
{
    return refusedText(m_loadedPath, m_refusedReason);
}

QString ApplicationTableStore::refusedText(const QString &path, const QString &reason)
{
    // The path stands once: in the reason where that names it.
    const QString where = reason.contains(path) ? QString() : QDir::toNativeSeparators(path) + u"\r\n";
    return u"Die Liste Ihrer Bewerbungen konnte nicht gelesen werden und wird nicht überschrieben:\r\n" + where + reason;
}

void ApplicationTableStore::tellRefused() const
{
    Prompt prompt;
    prompt.title = kTitle;
    prompt.text = refusedText() + u"\r\n\r\nDeshalb nimmt dieses Fenster keine Änderungen an der Liste an.";
    prompt.icon = Prompt::Icon::Exclamation;
    m_ctx.asker.ask(prompt);
}

bool ApplicationTableStore::unload()
{
    if (!m_loaded)
        return true;
    commitPending();
    // The rows are written when they changed since their last write, or when the table has no
    // file yet; the settings unless the window was loaded only for the reminder.
    const bool rowsUnwritten = m_generation != m_writtenGeneration || m_lastWriteFailed || m_loadedWithoutFile;
    const bool rowsWritten = !m_keepFile && (!rowsUnwritten || writeTable());
    const bool noSettingsFile = !m_settingsSettled && !QFileInfo::exists(m_ctx.paths().verwaltungCfgDatei(m_loadedUser));
    if (m_ctx.state.menus.VerwaltungImHintergrundFlag != -1 && (settingsChanged() || noSettingsFile)) {
        if (const FileWritten written = writeSettings(); !written) {
            Prompt prompt;
            prompt.title = kTitle;
            // The reason names the file.
            prompt.text = u"Die Einstellungen der Bewerbungsverwaltung (Namen, Finanzamt, Kosten) konnten nicht "
                          u"gespeichert werden:\r\n"
                + fileErrorText(written.error());
            prompt.icon = Prompt::Icon::Exclamation;
            m_ctx.asker.ask(prompt);
        }
    }
    // The rows stay, so that the next load of the window and the next write have them.
    if (!rowsWritten && m_loadedPath == datPath())
        return false;
    forgetRows();
    return true;
}

void ApplicationTableStore::forgetRows()
{
    finishBackgroundWrite();
    m_loaded = false;
    m_loadedPath.clear();
    m_lastWriteFailed = false;
    m_writtenGeneration = m_generation;
    const QScopedValueRollback quiet(m_quiet, true);
    m_table.setLines({});
}

bool ApplicationTableStore::writeTable(bool withHeader)
{
    if (!m_loaded || m_keepFile)
        return false;
    finishBackgroundWrite();
    const quint64 generation = m_generation;
    if (const Expected<void, NotWritten> written = write(m_loadedPath, withHeader); !written) {
        // Reported once per series of failures, not at every keystroke.
        if (!m_lastWriteFailed)
            report(m_loadedPath, reasonText(written.error()));
        m_lastWriteFailed = true;
        return false;
    }
    m_lastWriteFailed = false;
    m_loadedWithoutFile = false;
    m_writtenGeneration = generation;
    return true;
}

void ApplicationTableStore::rowsChanged()
{
    if (!m_loaded)
        return;
    if (m_table.rows() <= RowsWrittenAtOnce && !isWritingInBackground())
        writeTable();
    else
        writeInBackground();
}

bool ApplicationTableStore::isWritingInBackground() const
{
    return m_writer && m_writer->isRunning();
}

void ApplicationTableStore::writeInBackground()
{
    if (!m_loaded || m_keepFile)
        return;
    if (isWritingInBackground()) {
        m_writeAgain = true; // the next write takes this change along
        return;
    }
    m_writeAgain = false;
    if (m_loadedWithoutFile && QFileInfo::exists(m_loadedPath)) {
        writeTable(); // reports, on the window's thread, that the file appeared
        return;
    }
    if (!m_writer)
        m_writer = std::make_unique<BackgroundWork>();
    const QString path = m_loadedPath;
    const quint64 generation = m_generation;
    const ApplicationTable::Lines lines = m_table.lines(); // shared, not copied
    auto result = std::make_shared<Expected<void, NotWritten>>();
    ++m_writeCounts.inBackground;
    (void)m_writer->start([path, lines, result](const std::atomic_bool &, const BackgroundWork::Post &) {
        *result = writeLines(path, lines, false);
    },
                          [this, path, generation, result] { writtenInBackground(path, generation, *result); });
}

void ApplicationTableStore::writtenInBackground(const QString &path, quint64 generation,
                                                const Expected<void, NotWritten> &result)
{
    if (!m_loaded || path != m_loadedPath)
        return;
    if (result) {
        m_writtenGeneration = generation;
        m_lastWriteFailed = false;
        m_loadedWithoutFile = false;
    } else {
        if (!m_lastWriteFailed)
            report(m_loadedPath, reasonText(result.error()));
        m_lastWriteFailed = true;
    }
    if (m_writeAgain)
        writeInBackground();
}

void ApplicationTableStore::finishBackgroundWrite()
{
    // Waits for the worker; its result is not told, the write that follows overtakes it.
    if (isWritingInBackground())
        m_writer.reset();
    m_writeAgain = false;
}

Expected<void, ApplicationTableStore::NotWritten> ApplicationTableStore::write(const QString &path, bool withHeader)
{
    // A table that exists is never replaced by the rows of a load that found none (another
    // user's table, say, moved to this name meanwhile).
    if (path == m_loadedPath && m_loadedWithoutFile && QFileInfo::exists(path))
        return Unexpected<NotWritten>{{true, WriteError{WriteError::Code::Damaged, path, 0, 0}}};
    ++m_writeCounts.inWindowThread;
    return writeLines(path, m_table.lines(), withHeader);
}

Expected<void, ApplicationTableStore::NotWritten> ApplicationTableStore::writeLines(const QString &path,
                                                                                   const ApplicationTable::Lines &lines,
                                                                                   bool withHeader)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray bytes = ApplicationTableFile::formatLines(lines, withHeader);
    // A table the reader would refuse is not written: the file keeps the rows it could read.
    if (bytes.size() > ApplicationTableFile::MaxFileBytes)
        return Unexpected<NotWritten>{{false, WriteError{WriteError::Code::TooLarge, path, ApplicationTableFile::MaxFileBytes, 0}}};
    if (const FileWritten written = AtomicFile::write(path, bytes); !written)
        return Unexpected<NotWritten>{{false, written.error()}};
    return {};
}

QString ApplicationTableStore::reasonText(const NotWritten &reason)
{
    if (reason.appeared)
        return QStringLiteral("Die Datei wurde erst nach dem Öffnen der Liste angelegt und wird nicht überschrieben.");
    if (reason.write.code == WriteError::Code::TooLarge)
        return QStringLiteral("Die Liste ist zu groß (mehr als %1 MB).").arg(reason.write.limit / (1024 * 1024));
    return fileErrorText(reason.write);
}

void ApplicationTableStore::keepBeforeEnd()
{
    commitPending();
    keepSettings(QStringLiteral("Beenden"));
    // Written elsewhere or given up: the rows go, and a later load reads the file as it is.
    if (!keepRows(QStringLiteral("Beenden")))
        forgetRows();
}

bool ApplicationTableStore::keepRows(const QString &title)
{
    if (!m_loaded || m_keepFile)
        return true;
    if (m_generation == m_writtenGeneration && !m_lastWriteFailed)
        return true;
    finishBackgroundWrite();
    const Expected<void, NotWritten> written = write(m_loadedPath, false);
    const quint64 generation = m_generation;
    if (written) {
        m_lastWriteFailed = m_loadedWithoutFile = false;
        m_writtenGeneration = generation;
        return true;
    }
    bool again = false;
    UnsavedAtEnd::Work work;
    work.title = title;
    work.failed = QStringLiteral("Die Liste Ihrer Bewerbungen konnte nicht gespeichert werden:");
    work.path = m_loadedPath;
    work.fileName = QFileInfo(m_loadedPath).fileName();
    work.filter = QStringLiteral("Bewerbungsliste (*.dat)|*.dat|alle (*.*)|*.*");
    const auto inWords = [](const Expected<void, NotWritten> &result) -> UnsavedAtEnd::Written {
        if (result)
            return {};
        return Unexpected<QString>{reasonText(result.error())};
    };
    work.writeAgain = [this, &again, inWords] {
        const Expected<void, NotWritten> result = write(m_loadedPath, false);
        again = result.has_value();
        return inWords(result);
    };
    work.writeTo = [this, inWords](const QString &path) { return inWords(write(path, false)); };
    UnsavedAtEnd::keep(m_ctx, work, reasonText(written.error()));
    // The user answered: nothing more is asked about these rows.
    m_lastWriteFailed = m_loadedWithoutFile = false;
    m_writtenGeneration = generation;
    return again;
}

void ApplicationTableStore::keepSettings(const QString &title)
{
    if (!m_loaded || m_ctx.state.menus.VerwaltungImHintergrundFlag == -1 || !settingsChanged())
        return;
    const FileWritten written = writeSettings();
    if (written)
        return;
    const QString path = m_ctx.paths().verwaltungCfgDatei(m_loadedUser);
    UnsavedAtEnd::Work work;
    work.title = title;
    work.failed = QStringLiteral("Die Einstellungen der Bewerbungsverwaltung (Namen, Finanzamt, Kosten) konnten nicht "
                                 "gespeichert werden:");
    work.path = path;
    work.fileName = QFileInfo(path).fileName();
    work.filter = QStringLiteral("Einstellungen (*.cfg)|*.cfg|alle (*.*)|*.*");
    const auto inWords = [](const FileWritten &result) -> UnsavedAtEnd::Written {
        if (result)
            return {};
        return Unexpected<QString>{fileErrorText(result.error())};
    };
    work.writeAgain = [this, inWords] { return inWords(writeSettings()); };
    work.writeTo = [this, inWords](const QString &elsewhere) { return inWords(settingsToWrite().write(elsewhere)); };
    UnsavedAtEnd::keep(m_ctx, work, fileErrorText(written.error()));
    // Written, elsewhere or given up: the unload has nothing more to write or to ask.
    m_cfgOnDisk = settingsToWrite();
    m_settingsSettled = true;
}

VerwaltungCfg ApplicationTableStore::settingsToWrite() const
{
    // The settings belong to the user whose table was loaded, also when the rows of a user who
    // changed meanwhile are put away; the names are the record's only while it is that user's.
    const ProgramState &s = m_ctx.state;
    VerwaltungCfg out = m_cfg;
    if (m_loadedUser == s.AktuellerBenutzer) {
        out.Vorname = s.record.Vorname;
        out.NName = s.record.NName;
    }
    return out;
}

bool ApplicationTableStore::settingsChanged() const
{
    return settingsToWrite() != m_cfgOnDisk;
}

bool ApplicationTableStore::settingsTyped() const
{
    // The names are the record's work: the settings take them over when they are written.
    VerwaltungCfg typed = m_cfg;
    typed.Vorname = m_cfgOnDisk.Vorname;
    typed.NName = m_cfgOnDisk.NName;
    return typed != m_cfgOnDisk;
}

FileWritten ApplicationTableStore::writeSettings()
{
    const VerwaltungCfg out = settingsToWrite();
    const FileWritten written = out.write(m_ctx.paths().verwaltungCfgDatei(m_loadedUser));
    if (written)
        m_cfgOnDisk = out;
    return written;
}

QString ApplicationTableStore::workName() const
{
    return QStringLiteral("die Liste Ihrer Bewerbungen");
}

void ApplicationTableStore::commitPending()
{
    if (m_loaded && commitEditor)
        commitEditor();
}

bool ApplicationTableStore::isModified() const
{
    if (!m_loaded)
        return false;
    const bool rows = !m_keepFile && (m_generation != m_writtenGeneration || m_lastWriteFailed || pendingEdit());
    return rows || (m_ctx.state.menus.VerwaltungImHintergrundFlag != -1 && settingsTyped());
}

FileWritten ApplicationTableStore::save()
{
    if (!m_loaded)
        return {};
    commitPending();
    FileWritten result;
    if (!m_keepFile && (m_generation != m_writtenGeneration || m_lastWriteFailed)) {
        finishBackgroundWrite();
        const quint64 generation = m_generation;
        if (const Expected<void, NotWritten> written = write(m_loadedPath, false); !written) {
            m_lastWriteFailed = true;
            result = Unexpected<WriteError>{written.error().write};
        } else {
            m_lastWriteFailed = m_loadedWithoutFile = false;
            m_writtenGeneration = generation;
        }
    }
    if (m_ctx.state.menus.VerwaltungImHintergrundFlag != -1 && settingsChanged()) {
        if (const FileWritten written = writeSettings(); !written && result)
            result = written;
    }
    return result;
}

bool ApplicationTableStore::pendingEdit() const
{
    const std::optional<EditedCell> cell = editedCell ? editedCell() : std::nullopt;
    return cell && m_table.data(m_table.index(cell->row, cell->column), Qt::EditRole) != cell->value;
}

FileWritten ApplicationTableStore::writeAutosave(AutosaveSet &set)
{
    if (!m_loaded)
        return {};
    // The cost settings typed (rates, tax office, numbers) as the unload would write them.
    if (m_ctx.state.menus.VerwaltungImHintergrundFlag != -1 && settingsTyped()) {
        if (const FileWritten written = settingsToWrite().write(set.folder() + kAutosavedSettings); !written)
            return written;
    }
    if (m_keepFile)
        return {};
    const std::optional<EditedCell> cell = editedCell ? editedCell() : std::nullopt;
    const bool unwritten = m_generation != m_writtenGeneration || m_lastWriteFailed;
    if (!cell && !unwritten)
        return {};
    ApplicationTable::Lines lines = m_table.lines();
    if (cell) {
        // The box's text as the table would take it, in a copy: the grid goes on editing.
        ApplicationTable edited;
        edited.setPupilMode(m_table.pupilMode());
        edited.setLines(std::move(lines));
        edited.setData(edited.index(cell->row, cell->column), cell->value);
        lines = edited.lines();
    }
    if (const Expected<void, NotWritten> written = writeLines(set.folder() + kAutosavedRows, lines, false); !written)
        return Unexpected<WriteError>{written.error().write};
    return {};
}

void ApplicationTableStore::recover(const QString &folder)
{
    recoverSettings(folder);
    recoverRows(folder);
}

void ApplicationTableStore::recoverSettings(const QString &folder)
{
    const QString path = folder + kAutosavedSettings;
    if (!QFileInfo::exists(path))
        return;
    const VerwaltungCfg recovered = VerwaltungCfg::readOverDefaults(path);
    if (m_loaded && m_loadedUser == m_ctx.state.AktuellerBenutzer) {
        // Unsaved, as they were when the autosave took them.
        m_cfg = recovered;
        return;
    }
    // The window reads them when it opens, over the file.
    m_recoveredSettings = recovered;
    m_recoveredUser = m_ctx.state.AktuellerBenutzer;
}

void ApplicationTableStore::recoverRows(const QString &folder)
{
    const FileBytes bytes = AtomicFile::read(folder + kAutosavedRows, ApplicationTableFile::MaxFileBytes);
    if (!bytes)
        return;
    ApplicationTable::Lines lines = ApplicationTableFile::parseLines(*bytes);
    const QString path = datPath();
    const bool shown = m_loaded && m_loadedPath == path;
    // A table file that cannot be read takes no rows and is not written over: shown, the rows
    // would never reach a file, and written, they would replace the user's list.
    QString refused = shown && m_keepFile ? m_refusedReason : QString();
    if (!shown && QFileInfo::exists(path)) {
        if (const Expected<ApplicationTable::Lines, QString> read = readTableFile(path); !read)
            refused = read.error();
    }
    if (!refused.isEmpty()) {
        keepRecoveredRows(path, refused, lines);
        return;
    }
    if (shown) {
        m_table.setLines(std::move(lines));
        rowsChanged();
        return;
    }
    if (const Expected<void, NotWritten> written = writeLines(path, lines, false); !written)
        report(path, reasonText(written.error()));
}

void ApplicationTableStore::keepRecoveredRows(const QString &table, const QString &refused,
                                              const ApplicationTable::Lines &lines)
{
    // A file of their own beside the list, never one that is there already.
    const QFileInfo info(table);
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName() + u" (wiederhergestellt";
    QString own = stem + u").dat";
    for (int n = 2; QFileInfo::exists(own) || QFileInfo(own).isSymLink(); ++n)
        own = stem + QStringLiteral(" %1).dat").arg(n);
    Prompt prompt;
    prompt.title = kTitle;
    prompt.icon = Prompt::Icon::Exclamation;
    prompt.text = refusedText(table, refused) + u"\r\n\r\n";
    if (const Expected<void, NotWritten> written = writeLines(own, lines, false); written)
        prompt.text += u"Die wiederhergestellten Einträge der Liste wurden deshalb in einer eigenen Datei gespeichert:\r\n"
            + QDir::toNativeSeparators(own);
    else
        prompt.text += u"Die wiederhergestellten Einträge der Liste konnten auch nicht in einer eigenen Datei gespeichert "
                       u"werden:\r\n"
            + QDir::toNativeSeparators(own) + u"\r\n" + reasonText(written.error());
    m_ctx.asker.ask(prompt);
}

bool ApplicationTableStore::settle(const QString &title)
{
    commitPending();
    if (save())
        return true;
    // Not written: nothing goes unasked. The user writes it again, elsewhere, or goes on with
    // the rows and settings in the program only; the path goes on either way.
    keepSettings(title);
    (void)keepRows(title);
    return true;
}

void ApplicationTableStore::discard()
{
    // What the window shows becomes what the files hold.
    reload();
}

QStringList ApplicationTableStore::shownFiles() const
{
    if (!m_loaded)
        return {};
    return {QDir::cleanPath(m_loadedPath), QDir::cleanPath(m_ctx.paths().verwaltungCfgDatei(m_loadedUser))};
}

void ApplicationTableStore::reload()
{
    if (!m_loaded)
        return;
    // A write of the rows shown so far ends before the file is read; nothing of them is
    // written after it.
    finishBackgroundWrite();
    const QString cfg = m_ctx.paths().verwaltungCfgDatei(m_loadedUser);
    m_cfg = VerwaltungCfg::readOverDefaults(cfg);
    m_cfgOnDisk = m_cfg;
    m_settingsSettled = false;
    readRows();
}

void ApplicationTableStore::report(const QString &path, const QString &reason, bool kept) const
{
    Prompt prompt;
    prompt.title = kTitle;
    prompt.text = u"Die Liste Ihrer Bewerbungen konnte nicht gespeichert werden:\r\n" + QDir::toNativeSeparators(path)
        + u"\r\n" + reason;
    if (kept)
        prompt.text += u"\r\n\r\nDie Einträge seit dem letzten Speichern sind nur im Programm; beim nächsten Schließen der "
                       u"Verwaltung und beim Beenden wird das Speichern wiederholt.";
    prompt.icon = Prompt::Icon::Exclamation;
    m_ctx.asker.ask(prompt);
}

std::optional<int> ApplicationTableStore::reminderDays() const
{
    bool ok = false;
    const int days = reminderDaysText.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return days;
}

ApplicationTableStore::Reminder ApplicationTableStore::Nachfrageerinnerung(bool windowVisible)
{
    Reminder result;
    {
        const QScopedValueRollback quiet(m_quiet, true);
        result.due = m_table.Nachfrageerinnerung(today());
    }
    if (result.due == 0)
        return result;
    if (NachfrageHinweisGezeigtFlag == 0) {
        MainWindow(m_ctx.windows).setVisible(QStringLiteral("NachfragebriefHinweis"), true);
        if (windowVisible)
            NachfrageHinweisGezeigtFlag = -1;
    }
    result.showLabel = NachfrageHinweisGezeigtFlag == -1;
    return result;
}

std::optional<Bewerbungsdaten> ApplicationTableStore::applicationOf(int row) const
{
    if (row < 0 || row >= m_table.rows())
        return std::nullopt;
    const QString file = m_table.text(row, Spalte::Datendatei);
    if (file.isEmpty() || QDir::cleanPath(file) == ApplicationLogEntry::dataFileOf(m_ctx.state))
        return std::nullopt;
    Bewerbungsdaten application;
    const Expected<DataFileKind, ReadError> read = DataFileReader::readFile(file, application);
    if (!read || *read == DataFileKind::NotADataFile)
        return std::nullopt;
    return application;
}

std::optional<QString> ApplicationTableStore::writeFollowUpLetter(int row, const Bewerbungsdaten &application) const
{
    if (row < 0 || row >= m_table.rows())
        return std::nullopt;
    const FollowUpLetter::Input input = FollowUpLetter::input(m_table.cells(row), application, m_ctx.state);
    const FontTextMeasurer measurer(QStringLiteral("arial"));
    const QByteArray letter = FollowUpLetter::file(input, measurer);
    // A letter of that name that holds another (to the same employer for another application,
    // or one the user changed and saved) is not written over: this one takes a free name.
    const QString path = FileNames::numbered(m_ctx.paths().nachfragebrief(input.employer), [&letter](const QString &name) {
        return QFileInfo(name).isFile() && AtomicFile::read(name, 4 * letter.size() + 65536).value_or(QByteArray()) != letter;
    });
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!AtomicFile::write(path, letter))
        return std::nullopt;
    return path;
}

void ApplicationTableStore::markFollowUpDone(int row)
{
    // As an edit of the cell: the row's reminder mark goes, and the table is written.
    m_table.setData(m_table.cellIndex(row, Spalte::SpalteNachfrageErledigt), ApplicationTable::dateText(today()));
}

Expected<QString, WriteError> ApplicationTableStore::writeReport() const
{
    const QString path = m_ctx.paths().reportHtm();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const FileWritten written = AtomicFile::write(path, ApplicationReport::html(m_table, reportPage).toUtf8()); !written)
        return Unexpected<WriteError>{written.error()};
    return path;
}

bool ApplicationTableStore::BewerbungsZeileAnfuegen(const ApplicationLogEntry &entry)
{
    // The row of a user who is not the current one any more (a send that ended after a switch)
    // goes into that user's file; the current user's table and settings stay untouched.
    const QString &user = entry.user;
    if (!user.isEmpty() && user != m_ctx.state.AktuellerBenutzer && !(m_loaded && m_loadedUser == user))
        return appendToTableOf(user, entry);
    const bool wasLoaded = m_loaded;
    load();
    // A refused table takes no row: it would stay in memory, never reach the file and go with
    // the program. The user learns which application is missing from the list, and why.
    if (m_keepFile) {
        Prompt prompt;
        prompt.title = kTitle;
        prompt.text = QStringLiteral("Die Bewerbung als „%1“ bei „%2“ wurde nicht in die Liste Ihrer Bewerbungen "
                                     "eingetragen.\r\n\r\n")
                          .arg(entry.jobTitle, entry.employer)
            + refusedText() + u"\r\n\r\nBitte tragen Sie die Bewerbung ein, sobald die Liste wieder gelesen werden kann.";
        prompt.icon = Prompt::Icon::Exclamation;
        m_ctx.asker.ask(prompt);
        if (!wasLoaded)
            (void)unload();
        return false;
    }
    m_table.BewerbungsZeileAnfuegen(entry, today(), reminderDays());
    // Loaded for this row only: written and forgotten again, as the window's unload would.
    return wasLoaded ? writeTable() : unload();
}

bool ApplicationTableStore::appendToTableOf(const QString &user, const ApplicationLogEntry &entry)
{
    const QString path = m_ctx.paths().verwaltungDatDatei(user);
    ApplicationTable table;
    if (QFileInfo(path).isFile()) {
        const FileBytes bytes = AtomicFile::read(path, ApplicationTableFile::MaxFileBytes);
        // A table that cannot be read is not written over.
        if (!bytes) {
            report(path, fileErrorText(bytes.error()), false);
            return false;
        }
        table.setLines(ApplicationTableFile::parseLines(*bytes));
    } else {
        for (int i = 0; i < 3; ++i)
            table.appendEmptyRow();
    }
    const qint16 days = m_ctx.state.vantorCfg.NachfrageErinnerungTage;
    table.BewerbungsZeileAnfuegen(entry, today(), days != 0 ? days : 20);
    if (const Expected<void, NotWritten> written = writeLines(path, table.lines(), false); !written) {
        report(path, reasonText(written.error()), false);
        return false;
    }
    return true;
}

} // namespace kd
