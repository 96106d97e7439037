/*
 * Puts the CV generator behind the window registry's interface: the constructor wires the
 * measurer, output window, third-page writer and platform services into an inner generator window,
 * and control presses and the final run are forwarded to it. `OK` first refreshes the
 * output-selector flag from the main window, so the inner run sees the current choice.
 */
#include "cv/DruckenLebenWindow.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"

namespace kd {

CvGeneratorWindow::Services DruckenLebenWindow::cvServices(AppContext &ctx, DocumentOutputWindow &output,
                                                           ThirdPageWriter *thirdPage)
{
    // This runs while m_window is being initialised, so m_measurer must stay declared before
    // m_window in the class.
    auto s = services<CvGeneratorWindow::Services>(m_measurer, output);
    s.thirdPage = thirdPage;
    s.online = ctx.platform.onlineState.get();
    s.desktop = ctx.platform.desktop.get();
    return s;
}

DruckenLebenWindow::DruckenLebenWindow(AppContext &ctx, DocumentOutputWindow &output, ThirdPageWriter *thirdPage)
    : GeneratorWindow(ctx, {WindowNames::DruckenLeben,
                            {QStringLiteral("OK"), QStringLiteral("ProgressBar1"), QStringLiteral("hilfebutton"),
                             QStringLiteral("SpracheImage_0"), QStringLiteral("SpracheImage_1"),
                             QStringLiteral("SpracheImage_2")},
                            QStringLiteral("AusgabeLebenslaufButton"), UnloadLists::druckenLebenLaden(), true})
    , m_window(ctx.state, cvServices(ctx, output, thirdPage))
{
    load(m_window);
}

void DruckenLebenWindow::closing()
{
    GeneratorWindow::closing();
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("PictureWarten"), false);
}

GeneratorDone DruckenLebenWindow::OK()
{
    // The English CV numbers its sections when the CV was chosen in the main window's output
    // selector.
    m_window.generatorState().AusgabeLebenslaufButton =
        MainWindow(m_ctx.windows).get(QStringLiteral("AusgabeLebenslaufButton"), ControlProperty::Value).toBool();
    return m_window.OK();
}

void DruckenLebenWindow::pressed(const QString &control)
{
    // The prefix `SpracheImage_` is 13 characters long, so `SpracheImage_2` passes on 2. Other
    // controls go to the base class.
    if (control == u"hilfebutton")
        m_window.hilfebuttonClick();
    else if (control.startsWith(u"SpracheImage_"))
        m_window.SpracheImageClick(control.mid(13).toInt());
    else
        GeneratorWindow::pressed(control);
}

} // namespace kd
