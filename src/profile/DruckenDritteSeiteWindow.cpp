#include "profile/DruckenDritteSeiteWindow.h"

#include "session/AppContext.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"

namespace kd {

ThirdPageGeneratorWindow::Services DruckenDritteSeiteWindow::services(AppContext &ctx, DocumentOutputWindow &output)
{
    ThirdPageGeneratorWindow::Services s(ctx.paths(), m_measurer, output);
    s.ask = ctx.asker.function();
    return s;
}

DruckenDritteSeiteWindow::DruckenDritteSeiteWindow(AppContext &ctx, DocumentOutputWindow &output)
    : GeneratorWindow(ctx, {WindowNames::DruckenDritteSeite,
                            {QStringLiteral("OK"), QStringLiteral("ProgressBar1"), QStringLiteral("DateinameBox"),
                             QStringLiteral("DateiPfadBox")},
                            QStringLiteral("AusgabeDritteSeiteButton"), UnloadLists::druckenDritteSeiteLaden(), false})
    , m_window(ctx.state, services(ctx, output))
{
    m_window.load();
    // Building the English CV or page loads the window without closing anything.
    if (ctx.state.app.outputLanguage.AusgabeSprache != u"EN")
        loadWindows();
}

QString DruckenDritteSeiteWindow::name()
{
    return WindowNames::DruckenDritteSeite;
}

bool DruckenDritteSeiteWindow::OK(QString *error)
{
    return m_window.OK(error);
}

void DruckenDritteSeiteWindow::pressed(const QString &control)
{
    if (control == u"OK")
        OK(nullptr);
}

} // namespace kd
