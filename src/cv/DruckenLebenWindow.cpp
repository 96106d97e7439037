#include "cv/DruckenLebenWindow.h"

#include "session/AppContext.h"

namespace kd {

namespace {

CvGeneratorWindow::Services services(AppContext &ctx, TextMeasurer &measurer, CvOutputWindow &output)
{
    CvGeneratorWindow::Services s(ctx.paths(), measurer, output);
    s.ask = ctx.asker.function();
    s.online = ctx.platform.onlineState.get();
    s.desktop = ctx.platform.desktop.get();
    return s;
}

} // namespace

DruckenLebenWindow::DruckenLebenWindow(AppContext &ctx, CvOutputWindow &output)
    : PlainWindow(name(), QString(),
                  {QStringLiteral("OK"), QStringLiteral("hilfebutton"), QStringLiteral("SpracheImage_0"),
                   QStringLiteral("SpracheImage_1"), QStringLiteral("SpracheImage_2")})
    , m_window(ctx.state, services(ctx, m_measurer, output))
{
    m_window.load();
}

void DruckenLebenWindow::pressed(const QString &control)
{
    if (control == u"OK")
        m_window.OK();
    else if (control == u"hilfebutton")
        m_window.hilfebuttonClick();
    else if (control.startsWith(u"SpracheImage_"))
        m_window.SpracheImageClick(control.mid(13).toInt());
}

} // namespace kd
