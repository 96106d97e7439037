#pragma once

#include <QString>

#include <functional>

namespace kd {

struct AppContext;

// What the user typed that the program could not write as it ends (the notes, the table of
// applications): the user chooses to try again, to write it to another place, or to end without
// it. Nothing of it goes without that answer.
namespace UnsavedAtEnd {

struct Work
{
    QString failed; // "Die Notizen zu dieser Bewerbung konnten nicht gespeichert werden:"
    QString path;   // where it belongs
    QString fileName; // proposed for another place
    QString filter;   // of the save dialog, "Notizen (*.rtf)|*.rtf"
    // Writes it where it belongs, or at `path`; false with the reason in German.
    std::function<bool(QString *error)> writeAgain;
    std::function<bool(const QString &path, QString *error)> writeTo;
};

// Asks, with `error` as the first write's reason, until the work is written (true) or the user
// ends without it (false).
bool keep(AppContext &ctx, const Work &work, QString error);
// keep() for the notes of data file `dataFile`, whose write failed with `error`. True when they
// are in their own file now, false when written to another place or left.
bool keepNotes(AppContext &ctx, const QString &dataFile, const QString &notes, const QString &error);

} // namespace UnsavedAtEnd

} // namespace kd
