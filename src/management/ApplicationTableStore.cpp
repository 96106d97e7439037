#include "management/ApplicationTableStore.h"

#include "management/ApplicationReport.h"
#include "management/ApplicationTableFile.h"
#include "management/FollowUpLetter.h"
#include "record/AtomicFile.h"
#include "richtext/FontTextMeasurer.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"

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
        QString error;
        if (const std::optional<QByteArray> bytes = AtomicFile::read(path, ApplicationTableFile::MaxFileBytes, &error)) {
            m_table.setAllCells(ApplicationTableFile::parse(*bytes));
        } else {
            m_keepFile = true;
            m_table.setAllCells({});
            Prompt prompt;
            prompt.title = kTitle;
            prompt.text = u"Die Liste Ihrer Bewerbungen konnte nicht gelesen werden und wird nicht überschrieben:\r\n"
                + QDir::toNativeSeparators(path) + u"\r\n" + error;
            prompt.icon = Prompt::Icon::Exclamation;
            m_ctx.asker.ask(prompt);
        }
    } else {
        m_table.setAllCells({});
        for (int i = 0; i < 3; ++i)
            m_table.appendEmptyRow();
    }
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
    const QString path = m_loadedPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    const QByteArray bytes = ApplicationTableFile::format(m_table.allCells(), withHeader);
    // A table the reader would refuse is not written: the file keeps the rows it could read.
    const bool fits = bytes.size() <= ApplicationTableFile::MaxFileBytes;
    if (!fits)
        error = QStringLiteral("Die Liste ist zu groß (mehr als %1 MB).").arg(ApplicationTableFile::MaxFileBytes / (1024 * 1024));
    if (!fits || !AtomicFile::write(path, bytes, &error)) {
        // Reported once per series of failures, not at every keystroke.
        if (!m_lastWriteFailed)
            report(path, error);
        m_lastWriteFailed = true;
        return false;
    }
    m_lastWriteFailed = false;
    return true;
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
    QString error;
    if (!out.write(path, &error)) {
        report(path, error);
        return false;
    }
    return true;
}

void ApplicationTableStore::report(const QString &path, const QString &error) const
{
    Prompt prompt;
    prompt.title = kTitle;
    prompt.text = u"Die Liste Ihrer Bewerbungen konnte nicht gespeichert werden:\r\n" + QDir::toNativeSeparators(path)
        + u"\r\n" + error
        + u"\r\n\r\nDie Einträge seit dem letzten Speichern sind nur im Programm und gehen beim Beenden verloren; "
          u"beim nächsten Schließen der Verwaltung wird das Speichern wiederholt.";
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

std::optional<QString> ApplicationTableStore::writeFollowUpLetter(int row, QString *error) const
{
    if (row < 0 || row >= m_table.rows())
        return std::nullopt;
    const FollowUpLetter::Input input = FollowUpLetter::input(m_table.cells(row), m_ctx.state);
    const QString path = m_ctx.paths().nachfragebrief(input.employer);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const FontTextMeasurer measurer(QStringLiteral("arial"));
    if (!FollowUpLetter::write(path, input, measurer, error))
        return std::nullopt;
    return path;
}

void ApplicationTableStore::markFollowUpDone(int row)
{
    // As an edit of the cell: the row's reminder mark goes, and the table is written.
    m_table.setData(m_table.cellIndex(row, Spalte::SpalteNachfrageErledigt), ApplicationTable::dateText(today()));
}

std::optional<QString> ApplicationTableStore::writeReport(QString *error) const
{
    const QString path = m_ctx.paths().reportHtm();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!AtomicFile::write(path, ApplicationReport::html(m_table, reportPage).toUtf8(), error))
        return std::nullopt;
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
