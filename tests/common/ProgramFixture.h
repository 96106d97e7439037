#pragma once

#include "FakePlatform.h"
#include "ManualTimers.h"
#include "QueuedAnswers.h"

#include "session/AppContext.h"
#include "session/PlainWindow.h"
#include "record/VantorCfg.h"
#include "frame/ui/Main1.h"
#include "frame/ui/Vantor.h"
#include "app/WindowSetup.h"
#include "record/Bewerbungsdaten.h"
#include "record/DataFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kd::test {

// The program's real windows over a temporary folder, with queued answers, fake platform
// services and timers on a manual clock.
struct ProgramFixture
{
    ProgramFixture()
        : platform(fakePlatform(dir.path()))
    {
        QDir().mkpath(paths().programmDatenOrdner() + u"temp");
        registerAllWindows(ctx);
    }
    ~ProgramFixture() { windows.unloadAll(); }
    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;

    const Paths &paths() const { return platform.paths; }
    Vantor *vantor() { return windows.find<Vantor>(QStringLiteral("Vantor")); }

    // The start as the program runs it, without the title animation.
    void start(const QString &commandLine = QString())
    {
        Main1::Options options;
        options.kommandozeile = commandLine;
        options.programPath = QStringLiteral("/opt/karvolin-dexamora/karvolin-dexamora");
        options.animate = false;
        if (auto *title = windows.load<Main1>(QStringLiteral("Main1")))
            title->start(options);
        Main1::showMainWindow(ctx);
    }

    VantorCfg vantorCfgOnDisk() const
    {
        VantorCfg cfg;
        cfg.read(paths().vantorCfg());
        return cfg;
    }

    static bool writeDataFile(const QString &path, const QString &vorname)
    {
        Bewerbungsdaten record;
        record.Vorname = vorname;
        return DataFileWriter::write(path, record, DataFileLayout::Data);
    }

    QTemporaryDir dir;
    ProgramState state;
    WindowRegistry windows;
    QueuedAsker asker;
    QueuedFileDialogs dialogs;
    PlatformServices platform;
    ManualTimerSource timers;
    int endProgramCalls = 0;
    AppContext ctx{state, windows, asker, dialogs, platform, [this] { ++endProgramCalls; }, &timers};
};

// The user window for the start: chooses a fixed user, as the user would in the dialog.
class ChoosingUserWindow : public PlainWindow
{
public:
    ChoosingUserWindow(ProgramState &state, QString user)
        : PlainWindow(QStringLiteral("BenutzerForm"), QStringLiteral("Benutzerverwaltung"), {})
        , m_state(state)
        , m_user(std::move(user))
    {
    }
    void showModal() override { m_state.AktuellerBenutzer = m_user; }

private:
    ProgramState &m_state;
    QString m_user;
};

} // namespace kd::test
