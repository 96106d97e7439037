#pragma once

#include "session/PlainWindow.h"
#include "session/WindowNames.h"
#include "record/DataFileReader.h"
#include "session/ProgramState.h"

#include <optional>

namespace kd {

struct AppContext;

// The hidden host of the loader `Oeffnen`; never shown. Creating it closes the windows of
// UnloadLists::dateiOeffnenLaden(); its name box `FileText` always holds "*.kvf" and its common
// dialog `CommonDialog1` is FileDialogs::openFile.
class DateiOeffnen : public PlainWindow
{
public:
    static QString name() { return WindowNames::DateiOeffnen; }

    explicit DateiOeffnen(AppContext &ctx);
    void closing() override;

    struct Result
    {
        bool loaded = false; // the record now holds a file (after a second chance, too)
        DataFileKind kind = DataFileKind::NotADataFile;
        QString path;        // the file read last
    };

    // Which file the loader reads.
    enum class Source {
        CurrentFile, // `AktuelleDatenDatei` as the caller set it (or the autosave of a broken session)
        CommandLine, // the file named on the command line, `Kommandozeile`
        BasicData,   // the current user's basic-data file
        RecentEntry, // a recent-files entry of the file menu, in `AktuelleDatenDatei`
    };
    struct Request
    {
        Source source = Source::CurrentFile;
        // The application's file before the caller named the one to load; a load that loads
        // nothing leaves this one current. Empty: the current file as the loader finds it.
        std::optional<ApplicationState::CurrentFile> fileBefore = std::nullopt;
    };

    // The loader: reads the requested file into a clean record and brings the program into the
    // state of a loaded application. A file that is no data file leaves the record as it was,
    // says so and offers the open dialog once more.
    static Result Oeffnen(AppContext &ctx, Request request);
    static Result Oeffnen(AppContext &ctx) { return Oeffnen(ctx, Request{}); }

private:
    AppContext &m_ctx;
};

} // namespace kd
