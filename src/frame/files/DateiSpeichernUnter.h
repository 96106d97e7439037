#pragma once

#include "session/FileDialogs.h"
#include "session/WindowNames.h"
#include "session/PlainWindow.h"
#include "record/AtomicFile.h"
#include "record/Prompt.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

struct AppContext;
class InterfaceLanguage;

// The hidden host of the writer `speichern`; never shown. Its name box `FileText` and folder
// list `Dir1` are plain values.
class DateiSpeichernUnter : public PlainWindow
{
public:
    static QString name() { return WindowNames::DateiSpeichernUnter; }

    explicit DateiSpeichernUnter(AppContext &ctx);

    enum class Outcome {
        Saved,          // the data file was written (side files may have failed, see sideFileErrors;
                        // failed notes leave the application marked unsaved)
        Autosaved,      // "Sicherung.kvs" was written
        NothingWritten, // a direct save without a current file name
        NeedsFileName,  // the current file is the autosave or a basic-data file: ask for a name
        Failed,         // the data file (or the autosave file) could not be written
    };
    // A file that goes with the data file (the notes, the basic data) and could not be written.
    struct SideFileError
    {
        enum class What { Notes, BasicData };
        What what = What::Notes;
        QString path;
        WriteError error;
    };
    struct Result
    {
        Outcome outcome = Outcome::NothingWritten;
        QString path;                     // the file the writer tried to write
        std::optional<WriteError> error;  // why it failed
        QList<SideFileError> sideFileErrors;

        bool ok() const { return outcome == Outcome::Saved || outcome == Outcome::Autosaved; }
    };

    enum class Kind {
        Normal,   // the current data file
        Direct,   // "Speichern": like Normal, but without a current file name nothing is written
        Autosave, // "Sicherung.kvs"
    };
    struct Request
    {
        Kind kind = Kind::Normal;
    };

    // The writer: writes what the request asks for (the current data file or the autosave),
    // clears the request flags and unloads this window again. It shows nothing; the callers
    // report a result that is not ok() (failureMessage).
    static Result speichern(AppContext &ctx, Request request);
    static Result speichern(AppContext &ctx) { return speichern(ctx, Request{}); }

    // A normal save to the current file would overwrite the autosave file, a basic-data file or
    // a data file loaded without its end, or there is no current file: the caller has to ask for
    // a file name first.
    static bool needsFileName(const AppContext &ctx);

    // The 30-second autosave: writes "Sicherung.kvs" only while the application has unsaved
    // changes and no save dialog, new-application dialog or exit dialog is open. Silent like the
    // writer: its timer tells a failure (autosaveFailureMessage).
    static bool autosaveDue(const AppContext &ctx);
    static Result Autosicherung(AppContext &ctx);
    // A tick without unsaved work (undone with Esc, saved): this run's autosave goes, so that a
    // killed program offers nothing the user took back.
    static void dropUndoneAutosave(AppContext &ctx);
    // Only the file "Sicherung.kvs" written from the record, and no window touched: for the end of
    // the desktop session, which may come while a dialog of one of those windows is open.
    [[nodiscard]] static FileWritten writeAutosave(AppContext &ctx);

    // The common save dialog; the autosave waits while it is open.
    static QString saveDialog(AppContext &ctx, const FileDialogs::Request &request);

    // The message a caller shows for a failed save, with its reason.
    static Prompt failureMessage(const Result &result, const InterfaceLanguage &language);
    // The message for a failed autosave: what is typed is not secured, and why.
    static Prompt autosaveFailureMessage(const Result &result, const InterfaceLanguage &language);
    // The message for the side files of a save that failed (each named with its reason); an
    // empty text when none did.
    static Prompt sideFileMessage(const Result &result, const InterfaceLanguage &language);
};

} // namespace kd
