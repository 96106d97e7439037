/*
 * Opens the users, backup, recovery, settings and deletion windows by loading each from the
 * registry in the context by name and then showing it. When the load gives null, nothing is shown
 * or pressed. Where a window offers two choices, the caller's enum decides which option is pressed
 * once it is shown.
 */
#include "frame/windows/FrameDialogs.h"
#include "session/WindowNames.h"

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
    ManagedWindow *window = ctx.windows.load(WindowNames::BenutzerForm);
    if (!window)
        return;
    // Set between loading and showing, so the panel never flashes up; for StartUp it stays as
    // loading left it.
    if (opener != UsersOpener::StartUp)
        window->setControlProperty(QStringLiteral("Picture1"), ControlProperty::Visible, false);
    window->showWindow();
}

void openBackupForm(AppContext &ctx, BackupKind kind)
{
    if (ManagedWindow *window = loadShown(ctx, WindowNames::BackupForm))
        window->pressControl(kind == BackupKind::Data ? QStringLiteral("DatenOption") : QStringLiteral("SoftwareOption"));
}

void openRecoveryForm(AppContext &ctx)
{
    loadShown(ctx, WindowNames::RecoveryForm);
}

void openEinstellungen(AppContext &ctx)
{
    loadShown(ctx, WindowNames::Einstellungen);
}

void openLoeschenVonDateien(AppContext &ctx, DeletionKind kind)
{
    if (ManagedWindow *window = loadShown(ctx, WindowNames::LoeschenVonDateienForm))
        window->pressControl(kind == DeletionKind::DataFiles ? QStringLiteral("Option1") : QStringLiteral("Option2"));
}

} // namespace kd::FrameDialogs
