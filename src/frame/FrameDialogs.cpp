#include "frame/FrameDialogs.h"

#include "session/AppContext.h"

namespace kd::FrameDialogs {

namespace {

ManagedWindow *loadShown(AppContext &ctx, const QString &name)
{
    ManagedWindow *window = ctx.windows.load(name);
    if (window)
        window->showWindow();
    return window;
}

} // namespace

void openBenutzerForm(AppContext &ctx, UsersOpener opener)
{
    ManagedWindow *window = ctx.windows.load(QStringLiteral("BenutzerForm"));
    if (!window)
        return;
    if (opener != UsersOpener::StartUp)
        window->setControlProperty(QStringLiteral("Picture1"), ControlProperty::Visible, false);
    window->showWindow();
}

void openBackupForm(AppContext &ctx, BackupKind kind)
{
    if (ManagedWindow *window = loadShown(ctx, QStringLiteral("BackupForm")))
        window->pressControl(kind == BackupKind::Data ? QStringLiteral("DatenOption") : QStringLiteral("SoftwareOption"));
}

void openRecoveryForm(AppContext &ctx)
{
    loadShown(ctx, QStringLiteral("RecoveryForm"));
}

void openEinstellungen(AppContext &ctx)
{
    loadShown(ctx, QStringLiteral("Einstellungen"));
}

void openLoeschenVonDateien(AppContext &ctx, DeletionKind kind)
{
    if (ManagedWindow *window = loadShown(ctx, QStringLiteral("LoeschenVonDateienForm")))
        window->pressControl(kind == DeletionKind::DataFiles ? QStringLiteral("Option1") : QStringLiteral("Option2"));
}

} // namespace kd::FrameDialogs
