#include "management/ApplicationTableStore.h"

#include "management/ApplicationReport.h"
#include "management/ApplicationTableFile.h"
#include "management/FollowUpLetter.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "richtext/FontTextMeasurer.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnsavedAtEnd.h"

#include <QDir>
#include <QFileInfo>

namespace kd {

namespace {

const QString kTitle = QStringLiteral("Verwaltung Ihrer Bewerbungen");

} // namespace

ApplicationTableStore::ApplicationTableStore(AppContext &ctx, QObject *parent)
    : QObject(parent)
    , m_ctx(ctx)
{
    // What the user types into the table is on disk at once.
    connect(&m_table, &ApplicationTable::cellEdited, this, [this] {
        if (m_loaded)
            save();
    });
}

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
    if (s.menus.VerwaltungImHintergrundFlag != -1) {
        if (s.record.Vorname.isEmpty())
            s.record.Vorname = m_cfg.Vorname;
        if (s.record.NName.isEmpty())
            s.record.NName = m_cfg.NName;
    }
    const qint16 days = s.vantorCfg.NachfrageErinnerungTage;
    reminderDaysText = days != 0 ? QString::number(days) : QStringLiteral("20");

    m_keepFile = false;
    m_lastWriteFailed = false;
    const QString path = datPath();
    if (QFileInfo(path).isFile()) {
        if (const FileBytes bytes = AtomicFile::read(path, ApplicationTableFile::MaxFileBytes)) {
            m_table.setAllCells(ApplicationTableFile::parse(*bytes));
        } else {
            m_keepFile = true;
            m_table.setAllCells({});
            Prompt prompt;
            prompt.title = kTitle;
            prompt.text = u"Die Liste Ihrer Bewerbungen konnte nicht gelesen werden und wird nicht überschrieben:\r\n"
                + QDir::toNativeSeparators(path) + u"\r\n" + fileErrorText(bytes.error());
            prompt.icon = Prompt::Icon::Exclamation;
            m_ctx.asker.ask(prompt);
        }
    } else {
        m_table.setAllCells({});
        for (int i = 0; i < 3; ++i)
            m_table.appendEmptyRow();
    }
    m_loadedWithoutFile = !QFileInfo::exists(path);
    m_loaded = true;
    m_loadedPath = path;
    m_loadedUser = s.AktuellerBenutzer;
}

bool ApplicationTableStore::unload()
{
    if (!m_loaded)
        return true;
    if (!save()) {
        // The rows stay, so that the next load of the window and the next write have them.
        if (m_loadedPath == datPath())
            return false;
    }
    if (m_ctx.state.menus.VerwaltungImHintergrundFlag != -1)
        writeSettings();
    m_loaded = false;
    m_loadedPath.clear();
    m_table.setAllCells({});
    return true;
}

bool ApplicationTableStore::save(bool withHeader)
{
    if (!m_loaded || m_keepFile)
        return false;
    if (const Expected<void, NotWritten> written = write(m_loadedPath, withHeader); !written) {
        // Reported once per series of failures, not at every keystroke.
        if (!m_lastWriteFailed)
            report(m_loadedPath, reasonText(written.error()));
        m_lastWriteFailed = true;
        return false;
    }
    m_lastWriteFailed = false;
    m_loadedWithoutFile = false;
    return true;
}

Expected<void, ApplicationTableStore::NotWritten> ApplicationTableStore::write(const QString &path, bool withHeader) const
{
    // A table that exists is never replaced by the rows of a load that found none (another
    // user's table, say, moved to this name meanwhile).
    if (path == m_loadedPath && m_loadedWithoutFile && QFileInfo::exists(path))
        return Unexpected<NotWritten>{{true, WriteError{}}};
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray bytes = ApplicationTableFile::format(m_table.allCells(), withHeader);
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
    if (!m_loaded || m_keepFile || !m_lastWriteFailed)
        return;
    const Expected<void, NotWritten> written = write(m_loadedPath, false);
    if (written) {
        m_lastWriteFailed = m_loadedWithoutFile = false;
        return;
    }
    bool again = false;
    UnsavedAtEnd::Work work;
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
    m_lastWriteFailed = m_loadedWithoutFile = false;
    if (again)
        return;
    // Written elsewhere or given up: the rows go, and a later load reads the file as it is.
    m_loaded = false;
    m_loadedPath.clear();
    m_table.setAllCells({});
}

bool ApplicationTableStore::writeSettings()
{
    // The settings belong to the user whose table was loaded, also when the rows of a user who
    // changed meanwhile are put away; the names are the record's only while it is that user's.
    const ProgramState &s = m_ctx.state;
    VerwaltungCfg out = m_cfg;
    if (m_loadedUser == s.AktuellerBenutzer) {
        out.Vorname = s.record.Vorname;
        out.NName = s.record.NName;
    }
    const QString path = m_ctx.paths().verwaltungCfgDatei(m_loadedUser);
    if (const FileWritten written = out.write(path); !written) {
        report(path, fileErrorText(written.error()));
        return false;
    }
    return true;
}

void ApplicationTableStore::report(const QString &path, const QString &reason) const
{
    Prompt prompt;
    prompt.title = kTitle;
    prompt.text = u"Die Liste Ihrer Bewerbungen konnte nicht gespeichert werden:\r\n" + QDir::toNativeSeparators(path)
        + u"\r\n" + reason
        + u"\r\n\r\nDie Einträge seit dem letzten Speichern sind nur im Programm; beim nächsten Schließen der "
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
    result.due = m_table.Nachfrageerinnerung(today());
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

std::optional<QString> ApplicationTableStore::writeFollowUpLetter(int row) const
{
    if (row < 0 || row >= m_table.rows())
        return std::nullopt;
    const FollowUpLetter::Input input = FollowUpLetter::input(m_table.cells(row), m_ctx.state);
    const QString path = m_ctx.paths().nachfragebrief(input.employer);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const FontTextMeasurer measurer(QStringLiteral("arial"));
    if (!FollowUpLetter::write(path, input, measurer))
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
    const bool wasLoaded = m_loaded;
    load();
    m_table.BewerbungsZeileAnfuegen(entry, today(), reminderDays());
    // Loaded for this row only: written and forgotten again, as the window's unload would.
    return wasLoaded ? save() : unload();
}

} // namespace kd
