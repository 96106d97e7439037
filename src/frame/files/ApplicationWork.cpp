#include "frame/files/ApplicationWork.h"

#include "frame/files/DateiSpeichernUnter.h"
#include "frame/files/FileCommands.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "record/NotesFile.h"
#include "session/AppContext.h"
#include "session/ApplicationNotes.h"
#include "session/MainWindow.h"
#include "session/ProgramFilled.h"
#include "session/WindowNames.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace kd::ApplicationWork {

namespace {

const QString kFileName = QStringLiteral("/Datei.txt");
const QString kNotes = QStringLiteral("/Notizen.rtf");

bool samePath(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

// The application's own file; empty while it has none (new, or the autosave recovered).
QString ownFile(const AppContext &ctx)
{
    const QString &path = ctx.state.app.file.AktuelleDatenDatei;
    return samePath(path, ctx.paths().sicherungKvs()) ? QString() : path;
}

// The name of the application's file in the autosave's side folder `folder`.
QString fileNamedIn(const QString &folder)
{
    const std::optional<QByteArray> bytes = AtomicFile::read(folder + kFileName, 64 * 1024);
    return bytes ? QString::fromUtf8(*bytes).trimmed() : QString();
}

class NotesWork;

class RecordWork : public WorkHolder, public ProgramFilledRecord
{
public:
    explicit RecordWork(AppContext &ctx) : m_ctx(ctx), m_stored(ctx.state.record) {}

    QString workName() const override { return QStringLiteral("die Bewerbungsdaten"); }
    // The notes are saved with the record: notes that are in no file yet make it unsaved.
    bool isModified() const override;
    bool settle(const QString &title) override { return FileCommands::saveQuestion(m_ctx, title, false); }
    FileWritten save() override
    {
        const QString path = ownFile(m_ctx);
        if (path.isEmpty() || DateiSpeichernUnter::needsFileName(m_ctx))
            return Unexpected<WriteError>{WriteError{WriteError::Code::NoName, path}};
        const FileWritten written = DataFileWriter::write(path, m_ctx.state.record, DataFileLayout::Data);
        if (written)
            stored();
        return written;
    }
    void discard() override { stored(); }
    // The record itself is "Sicherung.kvs" (DateiSpeichernUnter::writeAutosave); beside it the
    // name of its file, so that the recovered application is saved where it came from.
    FileWritten writeAutosave(AutosaveSet &set) override
    {
        const QString path = ownFile(m_ctx);
        if (path.isEmpty())
            return {};
        return AtomicFile::write(set.folder() + kFileName, path.toUtf8());
    }
    void recover(const QString &folder) override
    {
        const QString path = fileNamedIn(folder);
        if (path.isEmpty())
            return;
        ApplicationState &a = m_ctx.state.app;
        a.file.AktuelleDatenDatei = path;
        a.file.AktuelleDatenDateiName = QFileInfo(path).fileName();
        a.file.AktuelleDatenDateiOrdner = QFileInfo(path).absolutePath();
        const MainWindow main(m_ctx.windows);
        main.setCaption(main.captionBase(m_ctx.state) + u" - " + a.file.AktuelleDatenDateiName);
    }
    QStringList shownFiles() const override { return {ownFile(m_ctx)}; }
    // What the program filled in is as stored as the rest: the file would have got it the same.
    void filledByProgram(const std::function<void(Bewerbungsdaten &)> &fill) override
    {
        if (m_stored)
            fill(*m_stored);
    }
    // Before a restore: the wizards, and the output window, whose text the restore may replace
    // under it; it would show, and save again, the text as it was.
    void closeWriters() override
    {
        ApplicationWork::closeWriters(m_ctx);
        m_ctx.windows.unload(WindowNames::TextausgabeForm);
    }
    // A restore replaced the file: the wizards go first, then the record is read again as
    // restored.
    void reload() override
    {
        closeWriters();
        Bewerbungsdaten restored;
        if (!DataFileReader::readFile(ownFile(m_ctx), restored))
            return;
        m_ctx.state.record = restored;
        stored();
    }

    void stored();
    void recovered()
    {
        m_stored.reset();
        m_ctx.state.app.file.DatenGeaendertFlag = -1;
    }
    bool recordChanged() const { return !m_stored || *m_stored != m_ctx.state.record; }
    const std::optional<Bewerbungsdaten> &storedRecord() const { return m_stored; }

    NotesWork *notes = nullptr;

private:
    AppContext &m_ctx;
    // The record as its file holds it; none while it is in no file of the user's.
    std::optional<Bewerbungsdaten> m_stored;
};

// The notes as the application's notes file holds them are the stored ones: they are compared
// with the file when asked. Notes the program could not read (`notizenGeladen` false) are
// nobody's work: the file stays as it is.
class NotesWork : public WorkHolder
{
public:
    explicit NotesWork(AppContext &ctx) : m_ctx(ctx) {}

    QString workName() const override { return QStringLiteral("die Notizen zu dieser Bewerbung"); }
    bool isModified() const override
    {
        const ApplicationState &a = m_ctx.state.app;
        if (!a.notizenGeladen)
            return false;
        const QString file = ownFile(m_ctx);
        if (file.isEmpty())
            return a.NotizenText != m_withoutFile;
        return !ApplicationNotes::holds(m_ctx, file, a.NotizenText);
    }
    // Written to the application's notes file; where that fails the user says what becomes of
    // them. Without a file of their own the notes wait for the record's question, whose save
    // writes them.
    bool settle(const QString &title) override
    {
        Q_UNUSED(title);
        if (const QString file = ownFile(m_ctx); !file.isEmpty())
            (void)ApplicationNotes::settle(m_ctx, file, m_ctx.state.app.NotizenText);
        return true;
    }
    FileWritten save() override { return ApplicationNotes::write(m_ctx, ownFile(m_ctx), m_ctx.state.app.NotizenText); }
    FileWritten writeAutosave(AutosaveSet &set) override
    {
        const ApplicationState &a = m_ctx.state.app;
        if (!a.notizenGeladen)
            return {};
        return NotesFile::write(set.folder() + kNotes, a.NotizenText);
    }
    // Notes the autosave did not hold were notes the program could not read: the save leaves
    // their file alone.
    void recover(const QString &folder) override
    {
        const Expected<QString, ReadError> notes = NotesFile::read(folder + kNotes);
        m_ctx.state.app.NotizenText = notes ? *notes : QString();
        m_ctx.state.app.notizenGeladen = notes.has_value();
    }
    QStringList shownFiles() const override { return {ApplicationNotes::fileOf(m_ctx, ownFile(m_ctx))}; }
    void reload() override
    {
        ApplicationState &a = m_ctx.state.app;
        const Expected<QString, ReadError> notes = ApplicationNotes::read(m_ctx, ownFile(m_ctx));
        a.NotizenText = notes ? *notes : QString();
        a.notizenGeladen = notes || notes.error().code == ReadError::Code::Missing;
    }

    // The notes as they are count as stored: for an application without a file of its own
    // (new, or given up with "Nein") they are compared with these.
    void stored() { m_withoutFile = m_ctx.state.app.NotizenText; }

private:
    AppContext &m_ctx;
    QString m_withoutFile;
};

bool RecordWork::isModified() const
{
    return recordChanged() || (notes && notes->isModified());
}

void RecordWork::stored()
{
    m_stored = m_ctx.state.record;
    m_ctx.state.app.declinedRecord.reset();
    m_ctx.state.app.keptRecord.reset();
    if (notes)
        notes->stored();
    m_ctx.state.app.file.DatenGeaendertFlag = 0;
}

RecordWork *recordWork(const AppContext &ctx)
{
    return ctx.ledger.adopted<RecordWork>();
}

} // namespace

void join(AppContext &ctx)
{
    if (recordWork(ctx))
        return;
    RecordWork *record = ctx.ledger.adopt(std::make_unique<RecordWork>(ctx), true);
    record->notes = ctx.ledger.adopt(std::make_unique<NotesWork>(ctx));
}

const WorkHolder *record(const AppContext &ctx)
{
    return recordWork(ctx);
}

void stored(AppContext &ctx)
{
    if (RecordWork *work = recordWork(ctx)) {
        work->stored();
    } else {
        ctx.state.app.file.DatenGeaendertFlag = 0;
        ctx.state.app.declinedRecord.reset();
        ctx.state.app.keptRecord.reset();
    }
}

void recovered(AppContext &ctx)
{
    if (RecordWork *work = recordWork(ctx))
        work->recovered();
    else
        ctx.state.app.file.DatenGeaendertFlag = -1;
}

bool unsaved(AppContext &ctx)
{
    const RecordWork *work = recordWork(ctx);
    if (!work)
        return ctx.state.app.file.DatenGeaendertFlag == -1;
    const bool modified = work->isModified();
    ctx.state.app.file.DatenGeaendertFlag = modified ? -1 : 0;
    return modified;
}

void closeWriters(AppContext &ctx)
{
    ctx.windows.unload({WindowNames::Leben_Assi, WindowNames::Schreiben_Assi, WindowNames::DritteSeite, WindowNames::DECK});
}

void closeWritersHoldingRow(AppContext &ctx)
{
    ApplicationState &a = ctx.state.app;
    a.holdRow = true;
    a.heldRow.reset();
    closeWriters(ctx);
    a.holdRow = false;
}

void writeHeldRow(AppContext &ctx)
{
    std::optional<ApplicationLogEntry> row = std::exchange(ctx.state.app.heldRow, std::nullopt);
    if (row && ctx.applicationLog)
        ctx.applicationLog->BewerbungsZeileAnfuegen(*row);
}

void declined(AppContext &ctx)
{
    ApplicationState &a = ctx.state.app;
    const RecordWork *work = recordWork(ctx);
    std::optional<Bewerbungsdaten> kept = work ? work->storedRecord() : std::nullopt;
    stored(ctx);
    a.declinedRecord = ctx.state.record;
    a.keptRecord = std::move(kept);
    // A row held for the answer is the application as its file holds it, or none.
    if (a.heldRow && a.keptRecord) {
        ApplicationLogEntry entry = ApplicationLogEntry::fromLetter(ctx.state, *a.keptRecord);
        entry.dataFile = a.heldRow->dataFile;
        a.heldRow = entry;
    } else {
        a.heldRow.reset();
    }
}

QString sideFolder(const QString &autosave)
{
    return Paths::autosaveSide(autosave);
}

QString fileOfAutosave(const QString &autosave)
{
    return fileNamedIn(sideFolder(autosave));
}

} // namespace kd::ApplicationWork
