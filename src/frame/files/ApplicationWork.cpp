#include "frame/files/ApplicationWork.h"

#include "frame/files/DateiSpeichernUnter.h"
#include "frame/files/FileCommands.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "record/NotesFile.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/WindowNames.h"

#include <QDir>
#include <QFileInfo>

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

class RecordWork : public WorkHolder
{
public:
    explicit RecordWork(AppContext &ctx) : m_ctx(ctx) {}

    QString workName() const override { return QStringLiteral("die Bewerbungsdaten"); }
    bool isModified() const override { return m_ctx.state.app.file.DatenGeaendertFlag == -1; }
    bool settle(const QString &title) override { return FileCommands::saveQuestion(m_ctx, title, false); }
    FileWritten save() override
    {
        const QString path = ownFile(m_ctx);
        if (path.isEmpty() || DateiSpeichernUnter::needsFileName(m_ctx))
            return Unexpected<WriteError>{WriteError{WriteError::Code::NoName, path}};
        const FileWritten written = DataFileWriter::write(path, m_ctx.state.record, DataFileLayout::Data);
        if (written)
            m_ctx.state.app.file.DatenGeaendertFlag = 0;
        return written;
    }
    void discard() override { m_ctx.state.app.file.DatenGeaendertFlag = 0; }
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
        const std::optional<QByteArray> bytes = AtomicFile::read(folder + kFileName, 64 * 1024);
        if (!bytes)
            return;
        const QString path = QString::fromUtf8(*bytes).trimmed();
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
    // A restore replaced the file: the wizards that show the record go first (they write into
    // it as they close), then the record is read again as restored.
    void reload() override
    {
        m_ctx.windows.unload({WindowNames::Leben_Assi, WindowNames::Schreiben_Assi, WindowNames::DritteSeite,
                              WindowNames::DECK});
        Bewerbungsdaten restored;
        if (!DataFileReader::readFile(ownFile(m_ctx), restored))
            return;
        m_ctx.state.record = restored;
        m_ctx.state.app.file.DatenGeaendertFlag = 0;
    }

private:
    AppContext &m_ctx;
};

class NotesWork : public WorkHolder
{
public:
    explicit NotesWork(AppContext &ctx) : m_ctx(ctx) {}

    QString workName() const override { return QStringLiteral("die Notizen zu dieser Bewerbung"); }
    // The notes are saved with the record: unsaved notes mark the record unsaved.
    FileWritten writeAutosave(AutosaveSet &set) override
    {
        const ApplicationState &a = m_ctx.state.app;
        if (!a.notizenGeladen)
            return {};
        return NotesFile::write(set.folder() + kNotes, a.NotizenText);
    }
    void recover(const QString &folder) override
    {
        const Expected<QString, ReadError> notes = NotesFile::read(folder + kNotes);
        if (!notes)
            return;
        m_ctx.state.app.NotizenText = *notes;
        m_ctx.state.app.notizenGeladen = true;
    }
    QStringList shownFiles() const override
    {
        const QString file = ownFile(m_ctx);
        return {file.isEmpty() ? QString() : m_ctx.paths().notizenDatei(file)};
    }
    void reload() override
    {
        ApplicationState &a = m_ctx.state.app;
        const Expected<QString, ReadError> notes = NotesFile::read(m_ctx.paths().notizenDatei(ownFile(m_ctx)));
        a.NotizenText = notes ? *notes : QString();
        a.notizenGeladen = notes.has_value();
    }

private:
    AppContext &m_ctx;
};

} // namespace

const WorkHolder *record(const AppContext &ctx);

void join(AppContext &ctx)
{
    if (record(ctx))
        return;
    ctx.ledger.adopt(std::make_unique<RecordWork>(ctx));
    ctx.ledger.adopt(std::make_unique<NotesWork>(ctx));
}

const WorkHolder *record(const AppContext &ctx)
{
    for (const WorkHolder *holder : ctx.ledger.holders())
        if (dynamic_cast<const RecordWork *>(holder))
            return holder;
    return nullptr;
}

QString sideFolder(const QString &autosave)
{
    return autosave + QStringLiteral(".dazu");
}

} // namespace kd::ApplicationWork
