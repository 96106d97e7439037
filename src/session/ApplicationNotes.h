#pragma once

#include "record/AtomicFile.h"

#include <QString>

namespace kd {

struct AppContext;

// The notes of an application, in their own file beside its data file. Every read and write of
// that file goes through here: the program knows what the file holds without reading it at each
// question, and a write that fails is settled with the user in one way, whether the notes
// window closes or a path ends the application.
namespace ApplicationNotes {

// The notes file of the data file `dataFile`; empty while the application has no file of its
// own (a new one, or the autosave brought back).
QString fileOf(const AppContext &ctx, const QString &dataFile);
// The notes of `dataFile`, an earlier name's notes file taken over first; Missing for none.
[[nodiscard]] Expected<QString, ReadError> read(AppContext &ctx, const QString &dataFile);
[[nodiscard]] FileWritten write(AppContext &ctx, const QString &dataFile, const QString &text);
// The notes file of `dataFile` holds `text`; a file that is missing or cannot be read holds
// none. Read again only when it changed since the program last read or wrote it.
bool holds(AppContext &ctx, const QString &dataFile, const QString &text);
// Writes `text` as the notes of `dataFile`; where that fails the user says what becomes of them
// (UnsavedAtEnd::keepNotes). Notes written elsewhere or given up are no longer the current
// application's: its save leaves their file alone. True when the notes are in their file.
bool settle(AppContext &ctx, const QString &dataFile, const QString &text);
// Why the notes could not be written, in the words of a message.
QString errorText(const WriteError &error);

} // namespace ApplicationNotes

} // namespace kd
