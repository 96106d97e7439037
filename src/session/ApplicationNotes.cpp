/*
 * Reads, writes and compares an application's notes file, and remembers in the program state what
 * the file last held. That memory, notesSeen, covers one file at a time: its name, text, size and
 * modification time. read(), write() and holds() refresh it, and holds() answers from it as long
 * as name, size and time still match the disk. settle() builds on write() and turns to the user
 * when the write fails.
 */
#include "session/ApplicationNotes.h"

#include "record/FileErrorText.h"
#include "record/NotesFile.h"
#include "session/AppContext.h"
#include "session/UnsavedAtEnd.h"

#include <QDir>
#include <QFileInfo>

namespace kd::ApplicationNotes {

namespace {

// The program has just read or written `text` in `file`.
void seen(AppContext &ctx, const QString &file, const QString &text)
{
    const QFileInfo info(file);
    // The size -1 marks a missing file, which keeps it distinct from an empty one with size 0.
    ctx.state.app.notesSeen = {file, text, info.exists() ? info.size() : -1, info.lastModified()};
}

} // namespace

QString fileOf(const AppContext &ctx, const QString &dataFile)
{
    // Both paths are cleaned, so another spelling of the autosave's path is still recognised.
    if (dataFile.isEmpty() || QDir::cleanPath(dataFile) == QDir::cleanPath(ctx.paths().sicherungKvs()))
        return {};
    return ctx.paths().notizenDatei(dataFile);
}

Expected<QString, ReadError> read(AppContext &ctx, const QString &dataFile)
{
    const QString file = fileOf(ctx, dataFile);
    if (file.isEmpty())
        return Unexpected<ReadError>{ReadError{ReadError::Code::Missing, file}};
    NotesFile::adopt(ctx.paths().alteNotizenDatei(dataFile), file);
    Expected<QString, ReadError> notes = NotesFile::read(file);
    if (notes)
        seen(ctx, file, *notes);
    else if (notes.error().code == ReadError::Code::Missing)
        seen(ctx, file, QString());
    return notes;
}

FileWritten write(AppContext &ctx, const QString &dataFile, const QString &text)
{
    const QString file = fileOf(ctx, dataFile);
    if (file.isEmpty())
        return Unexpected<WriteError>{WriteError{WriteError::Code::NoName, file}};
    FileWritten written = NotesFile::write(file, text);
    if (written)
        seen(ctx, file, text);
    return written;
}

bool holds(AppContext &ctx, const QString &dataFile, const QString &text)
{
    const QString file = fileOf(ctx, dataFile);
    if (file.isEmpty())
        return false;
    // This is a reference into the state that seen() overwrites below, so it must not be used
    // after that call.
    const ApplicationState::NotesSeen &last = ctx.state.app.notesSeen;
    const QFileInfo info(file);
    const bool unchanged = last.file == file && last.size == (info.exists() ? info.size() : -1)
        && last.modified == info.lastModified();
    if (unchanged)
        return last.text == text;
    // A file that cannot be read now (its folder gone, a file in its place) holds no notes. A
    // question only reads: an earlier name's file is taken over where the notes are opened.
    const Expected<QString, ReadError> notes = NotesFile::read(file);
    if (notes || notes.error().code == ReadError::Code::Missing)
        seen(ctx, file, notes.value_or(QString()));
    // An unreadable file matches only an empty text.
    return notes ? *notes == text : text.isEmpty();
}

bool settle(AppContext &ctx, const QString &dataFile, const QString &text)
{
    const FileWritten written = write(ctx, dataFile, text);
    if (written)
        return true;
    if (UnsavedAtEnd::keepNotes(ctx, dataFile, text, errorText(written.error())))
        return true;
    // Clears the flag only if this data file is still the current one; otherwise the flag belongs
    // to another application.
    if (ctx.state.app.file.AktuelleDatenDatei == dataFile)
        ctx.state.app.notizenGeladen = false;
    return false;
}

QString errorText(const WriteError &error)
{
    if (error.code == WriteError::Code::TooLarge)
        return QStringLiteral("Die Notizen sind zu lang (mehr als %1) und werden nicht gespeichert. "
                              "Bitte kürzen Sie sie.")
            .arg(sizeText(error.limit));
    return fileErrorText(error);
}

} // namespace kd::ApplicationNotes
