#include "cv/DruckenLebenWindow.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"

namespace kd {

CvGeneratorWindow::Services DruckenLebenWindow::services(AppContext &ctx, DocumentOutputWindow &output,
                                                         ThirdPageWriter *thirdPage)
{
    CvGeneratorWindow::Services s(ctx.paths(), m_measurer, output);
    s.thirdPage = thirdPage;
    s.ask = ctx.asker.function();
    s.online = ctx.platform.onlineState.get();
    s.translation = ctx.platform.translation.get();
    s.desktop = ctx.platform.desktop.get();
    return s;
}

DruckenLebenWindow::DruckenLebenWindow(AppContext &ctx, DocumentOutputWindow &output, ThirdPageWriter *thirdPage)
    : GeneratorWindow(ctx, {WindowNames::DruckenLeben,
                            {QStringLiteral("OK"), QStringLiteral("ProgressBar1"), QStringLiteral("hilfebutton"),
                             QStringLiteral("SpracheImage_0"), QStringLiteral("SpracheImage_1"),
                             QStringLiteral("SpracheImage_2")},
                            QStringLiteral("AusgabeLebenslaufButton"), UnloadLists::druckenLebenLaden(), true})
    , m_window(ctx.state, services(ctx, output, thirdPage))
{
    m_window.load();
    loadWindows();
}

void DruckenLebenWindow::closing()
{
    GeneratorWindow::closing();
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("PictureWarten"), false);
}

bool DruckenLebenWindow::OK(QString *error)
{
    // The English CV numbers its sections when the CV was chosen in the main window's output
    // selector.
    m_window.generatorState().AusgabeLebenslaufButton =
        MainWindow(m_ctx.windows).get(QStringLiteral("AusgabeLebenslaufButton"), ControlProperty::Value).toBool();
    return m_window.OK(error);
}

void DruckenLebenWindow::pressed(const QString &control)
{
    if (control == u"OK")
        OK(nullptr);
    else if (control == u"hilfebutton")
        m_window.hilfebuttonClick();
    else if (control.startsWith(u"SpracheImage_"))
        m_window.SpracheImageClick(control.mid(13).toInt());
}

} // namespace kd
