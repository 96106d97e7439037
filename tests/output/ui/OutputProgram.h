#pragma once

#include "FakePlatform.h"
#include "QueuedAnswers.h"
#include "TestSupport.h"

#include "app/WindowSetup.h"
#include "frame/files/FileCommands.h"
#include "output/ui/TextausgabeForm.h"
#include "session/AppContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace kd::test {

// The program's windows as main registers them, over a temporary folder, with the main window
// loaded, queued answers and a desktop that records what it is given.
struct OutputProgram
{
    OutputProgram()
        : platform(fakePlatform(dir.path()))
    {
        QDir().mkpath(platform.paths.datenOrdner());
        QDir().mkpath(platform.paths.tempOrdner());
        state.AktuellerBenutzer = QStringLiteral("Anna");
        state.language.setEingabeSprache(QStringLiteral("DE"));
        // The program's start sets the day's date, which the documents print under their text.
        state.DatumText = QStringLiteral("14. Dezember 2026");
        registerAllWindows(ctx);
        vantor = windows.load(QStringLiteral("Vantor"));
    }
    ~OutputProgram() { windows.unloadAll(); }
    OutputProgram(const OutputProgram &) = delete;
    OutputProgram &operator=(const OutputProgram &) = delete;

    const Paths &paths() const { return platform.paths; }
    TextausgabeForm *output() const { return windows.find<TextausgabeForm>(TextausgabeForm::name()); }

    // Opens a data file through the program's open command.
    void open(const QString &path)
    {
        dialogs.paths << path;
        FileCommands::DatenOeffnenSub(ctx);
    }
    // Opens a copy of a data file from the data folder; false when the program did not open it.
    bool openCopy(const QString &file)
    {
        const QString copy = paths().datenOrdner() + QFileInfo(file).fileName();
        if (!QFile::copy(file, copy))
            return false;
        open(copy);
        return state.saveLoad.GewaehlteDateiPfad == copy;
    }
    // Saves the output window's text as PDF under `stem` into the folder KD_E2E_OUTPUT names (or
    // a folder of the test), replacing files left by an earlier run; returns the PDF's path.
    QString saveAsPdf(TextausgabeForm *w, const QString &stem)
    {
        QString folder = qEnvironmentVariable("KD_E2E_OUTPUT");
        if (folder.isEmpty())
            folder = dir.path() + QStringLiteral("/ausgabe");
        if (!folder.endsWith(u'/'))
            folder += u'/';
        w->setControlProperty(QStringLiteral("TextLadenSpeichernPfadBox"), ControlProperty::Text, folder);
        w->setControlProperty(QStringLiteral("TextLadenSpeichernNameBox"), ControlProperty::Text, stem);
        w->setControlProperty(QStringLiteral("PDFCheck"), ControlProperty::Value, true);
        asker.answers << Prompt::Answer::Yes << Prompt::Answer::Yes;
        w->pressControl(QStringLiteral("SpeichernButton"));
        return folder + stem + QStringLiteral(".pdf");
    }
    // The output selector's CV entry, as the user clicks it.
    void chooseCv()
    {
        vantor->pressControl(QStringLiteral("AusgabeLebenslaufButton"));
        settle();
    }
    // Lets queued unloads run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    ProgramState state;
    WindowRegistry windows;
    QueuedAsker asker;
    QueuedFileDialogs dialogs;
    PlatformServices platform;
    AppContext ctx{state, windows, asker, dialogs, platform};
    ManagedWindow *vantor = nullptr;
};

// The text of a PDF with its white space collapsed, through poppler's pdftotext.
inline QString pdfText(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QStringLiteral("<pdftotext missing: run scripts/install-deps>");
    QProcess process;
    process.start(tool, {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return QStringLiteral("<pdftotext did not finish>");
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Pages of a PDF, through poppler's pdfinfo; 0 when it cannot be read.
inline int pdfPages(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    QProcess process;
    process.start(tool, {pdf});
    if (tool.isEmpty() || !process.waitForFinished(30000))
        return 0;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        if (line.startsWith(u"Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return 0;
}

} // namespace kd::test
