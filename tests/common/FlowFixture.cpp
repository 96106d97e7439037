/*
 * Builds the running program around one root folder and takes it down again. The constructor
 * settles the paths first, then makes the folders, sets user and language, registers the windows
 * and loads the main one last. The destructor unloads the windows and turns unknown names
 * collected meanwhile into a test failure.
 */
#include "FlowFixture.h"

#include "frame/files/ApplicationWork.h"

#include "FakePlatform.h"

#include "UnknownNamesLog.h"
#include "session/WindowNames.h"

#include <QDir>
#include <QTest>

namespace kd::test {

FlowFixture::FlowFixture(const Options &options)
{
    UnknownNamesLog::watch();
    UnknownNamesLog::take();
    root = options.root.isEmpty() ? dir.path() : options.root;
    if (options.fakeServices)
        platform = fakePlatform(root);
    else
        platform.paths = Paths::underRoot(root);
    // This replaces the paths set above, so it has to come before the folders are made from
    // paths().
    if (options.chooseFolders) {
        const FolderChoice chosen = FolderSetup(RootSystemFolders(root)).run();
        platform.paths = chosen.paths;
        platform.folderProblems = chosen.problems;
    }
    if (options.makeFolders) {
        for (const QString &folder : {paths().datenOrdner(), paths().dtOrdner(), paths().tempOrdner()})
            QDir().mkpath(folder);
    }
    if (options.manualTimers)
        ctx.timers = &timers;
    state.AktuellerBenutzer = options.user;
    if (!options.language.isEmpty())
        state.language.setEingabeSprache(options.language);
    if (options.registerWindows)
        options.registerWindows(ctx);
    else
        registerRecordingWindows(ctx, log);
    // The application's record and notes are the ledger's, as in the program.
    ApplicationWork::join(ctx);
    if (options.loadMain)
        windows.load(WindowNames::Vantor);
}

FlowFixture::~FlowFixture()
{
    // The closing handlers use the log and the state, so the windows go first.
    windows.unloadAll();
    // Taken after the unloading, so names that closing handlers reach count too; a test that has
    // already failed gets no second failure.
    const QStringList unknown = UnknownNamesLog::take();
    if (!unknown.isEmpty() && !QTest::currentTestFailed()) {
        const QByteArray text = "unknown names reached: " + unknown.join(u", ").toUtf8();
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    }
}

QVariant FlowFixture::control(const QString &window, const QString &control, ControlProperty property) const
{
    ManagedWindow *w = windows.find(window);
    // An unregistered window gives an invalid QVariant, which visible() reads as false.
    return w ? w->controlProperty(control, property) : QVariant();
}

void FlowFixture::setCurrentFile(const QString &path)
{
    state.app.file.AktuelleDatenDatei = path;
    // "/tmp/a/b.dat" gives the name "b.dat" and the folder "/tmp/a", without a closing slash.
    const qsizetype slash = path.lastIndexOf(u'/');
    state.app.file.AktuelleDatenDateiName = path.mid(slash + 1);
    state.app.file.AktuelleDatenDateiOrdner = path.left(slash);
}

} // namespace kd::test
