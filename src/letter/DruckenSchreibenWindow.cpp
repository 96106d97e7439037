#include "letter/DruckenSchreibenWindow.h"

#include "session/AppContext.h"
#include "session/WindowNames.h"

namespace kd {

LetterGeneratorWindow::Services DruckenSchreibenWindow::services(AppContext &ctx, DocumentOutputWindow &output)
{
    LetterGeneratorWindow::Services s(ctx.paths(), m_measurer, output);
    s.ask = ctx.asker.function();
    return s;
}

DruckenSchreibenWindow::DruckenSchreibenWindow(AppContext &ctx, DocumentOutputWindow &output)
    : PlainWindow(WindowNames::DruckenSchreiben, QString(),
                  {QStringLiteral("OK"), QStringLiteral("ProgressBar1")})
    , m_window(ctx.state, services(ctx, output))
{
    m_window.load();
}

void DruckenSchreibenWindow::closing()
{
    m_window.unload();
}

void DruckenSchreibenWindow::showWindow()
{
    PlainWindow::showWindow();
    m_window.activate();
}

bool DruckenSchreibenWindow::OK(QString *error)
{
    return m_window.OK(error);
}

void DruckenSchreibenWindow::pressed(const QString &control)
{
    if (control == u"OK")
        OK(nullptr);
}

} // namespace kd
