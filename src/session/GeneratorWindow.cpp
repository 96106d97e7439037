#include "session/GeneratorWindow.h"

#include "session/AppContext.h"
#include "session/GeneratorWindowCore.h"
#include "session/MainWindow.h"
#include "session/WindowNames.h"

namespace kd {

GeneratorWindow::GeneratorWindow(AppContext &ctx, Kind kind)
    : PlainWindow(kind.name, QString(), kind.controls)
    , m_ctx(ctx)
    , m_kind(std::move(kind))
{
}

void GeneratorWindow::loadWindows()
{
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(m_kind.closesOnLoad);
}

void GeneratorWindow::closing()
{
    core().unload();
    const MainWindow main(m_ctx.windows);
    if (m_kind.showsLanguagePanel)
        main.setVisible(QStringLiteral("SprachePicture"), true);
    m_ctx.windows.unload(WindowNames::RechtschreibpruefungForm);
    main.set(m_kind.outputButton, ControlProperty::Value, false);
}

void GeneratorWindow::showWindow()
{
    hideWindow();
    core().activate();
}

} // namespace kd
