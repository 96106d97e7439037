#include "FlowFixture.h"

#include <QDir>

namespace kd::test {

FlowFixture::FlowFixture()
{
    platform.paths = Paths::underRoot(dir.path());
    QDir().mkpath(paths().datenOrdner());
    QDir().mkpath(paths().dtOrdner());
    QDir().mkpath(paths().tempOrdner());
    state.AktuellerBenutzer = QStringLiteral("Anna");
    state.language.setEingabeSprache(QStringLiteral("DE"));
    registerRecordingWindows(ctx, log);
    windows.load(QStringLiteral("Vantor"));
}

FlowFixture::~FlowFixture()
{
    // The closing handlers use the log and the state, so the windows go first.
    windows.unloadAll();
}

QVariant FlowFixture::control(const QString &window, const QString &control, ControlProperty property)
{
    ManagedWindow *w = windows.find(window);
    return w ? w->controlProperty(control, property) : QVariant();
}

void FlowFixture::setCurrentFile(const QString &path)
{
    state.app.AktuelleDatenDatei = path;
    const qsizetype slash = path.lastIndexOf(u'/');
    state.app.AktuelleDatenDateiName = path.mid(slash + 1);
    state.app.AktuelleDatenDateiOrdner = path.left(slash);
}

} // namespace kd::test
