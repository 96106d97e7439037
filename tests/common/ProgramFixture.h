#pragma once

#include "FakePlatform.h"
#include "FlowFixture.h"

#include "session/PlainWindow.h"
#include "session/WindowNames.h"
#include "record/VantorCfg.h"
#include "frame/main/ui/Main1.h"
#include "frame/main/ui/Vantor.h"
#include "app/WindowSetup.h"
#include "record/Bewerbungsdaten.h"
#include "record/DataFileWriter.h"

#include <QDir>
#include <QFile>

namespace kd::test {

// The fixture's options for the program's own windows, else as in the flow tests.
inline FlowFixture::Options programWindows()
{
    FlowFixture::Options options;
    options.registerWindows = &registerAllWindows;
    return options;
}

// The registered names that carry procedures and never show a window of their own: the file
// choosers that open Qt's dialogs and the four generators. Every other name is a window a test
// can show and measure; one that stops showing fails.
inline const QStringList &proceduresWithoutWindow()
{
    static const QStringList names{WindowNames::DateiOeffnen, WindowNames::DateiSpeichernUnter,
                                   WindowNames::AutoRun,      WindowNames::DruckenDeck,
                                   WindowNames::DruckenDritteSeite, WindowNames::DruckenLeben,
                                   WindowNames::DruckenSchreiben};
    return names;
}

// The program's real windows before the start: no user chosen, fake platform services and
// timers on a manual clock.
struct ProgramFixture : FlowFixture
{
    // `root`: the files of an earlier run, as for a program started again; empty: a first start.
    explicit ProgramFixture(const QString &root = QString())
        : ProgramFixture(programOptions(root))
    {
    }
    explicit ProgramFixture(const Options &options)
        : FlowFixture(options)
    {
        QDir().mkpath(paths().programmDatenOrdner() + u"temp");
    }

    static Options programOptions(const QString &root = QString())
    {
        Options options = programWindows();
        options.root = root;
        options.user.clear();
        options.language.clear();
        options.makeFolders = false;
        options.loadMain = false;
        options.fakeServices = true;
        options.manualTimers = true;
        return options;
    }

    Vantor *vantor() { return windows.find<Vantor>(WindowNames::Vantor); }

    // The start as the program runs it, without the title animation.
    void start(const QString &commandLine = QString())
    {
        Main1::Options options;
        options.kommandozeile = commandLine;
        options.programPath = QStringLiteral("/opt/karvolin-dexamora/karvolin-dexamora");
        options.animate = false;
        if (auto *title = windows.load<Main1>(WindowNames::Main1))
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
        return DataFileWriter::write(path, record, DataFileLayout::Data).has_value();
    }
};

} // namespace kd::test
