#pragma once

#include "record/Expected.h"

#include <QString>

#include <functional>

namespace kd {

struct AppContext;

// What the user typed that the program could not write as it ends (the notes, the table of
// applications): the user chooses to try again, to write it to another place, or to end without
// it. Nothing of it goes without that answer.
namespace UnsavedAtEnd {

// Written, or why not in the words of the message.
using Written = Expected<void, QString>;

struct Work
{
    QString failed; // "Die Notizen zu dieser Bewerbung konnten nicht gespeichert werden:"
    QString path;   // where it belongs
    QString fileName; // proposed for another place
    QString filter;   // of the save dialog, "Notizen (*.rtf)|*.rtf"
    // The path the work could not be written for: "Beenden", or another that replaces the work
    // ("Benutzer wechseln"), which the user goes on with instead of ending.
    QString title = QStringLiteral("Beenden");
    // Writes it where it belongs, or at `path`.
    std::function<Written()> writeAgain;
    std::function<Written(const QString &path)> writeTo;
};

// Asks, with `reason` as the first write's reason, until the work is written (true) or the user
// ends, or goes on, without it (false).
bool keep(AppContext &ctx, const Work &work, QString reason);
// keep() for the notes of data file `dataFile`, whose write failed for `reason`. True when they
// are in their own file now, false when written to another place or left.
bool keepNotes(AppContext &ctx, const QString &dataFile, const QString &notes, const QString &reason);

} // namespace UnsavedAtEnd

} // namespace kd
