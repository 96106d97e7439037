/*
 * Sets up the third-page generator's hidden window: the base class gets its name, controls and
 * unload list, the generator its state, measurer and output, and loading comes last, when both are
 * built.
 */
#include "profile/DruckenDritteSeiteWindow.h"

#include "session/AppContext.h"
#include "session/UnloadLists.h"

namespace kd {

DruckenDritteSeiteWindow::DruckenDritteSeiteWindow(AppContext &ctx, DocumentOutputWindow &output)
    : GeneratorWindow(ctx, {WindowNames::DruckenDritteSeite,
                            {QStringLiteral("OK"), QStringLiteral("ProgressBar1"), QStringLiteral("DateinameBox"),
                             QStringLiteral("DateiPfadBox")},
                            QStringLiteral("AusgabeDritteSeiteButton"), UnloadLists::druckenDritteSeiteLaden(), false, true})
    , m_window(ctx.state, services<ThirdPageGeneratorWindow::Services>(m_measurer, output))
{
    load(m_window);
}

} // namespace kd
