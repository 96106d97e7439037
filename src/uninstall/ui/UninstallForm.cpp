#include "uninstall/ui/UninstallForm.h"

#include "session/AppContext.h"
#include "session/ui/Twips.h"
#include "uninstall/Uninstaller.h"

#include <QTimer>

namespace kd {

UninstallForm::UninstallForm(AppContext &ctx, const QString &prefix)
    : AppWindow(ctx, name(), QStringLiteral("Karvolindexamora entfernen"), Frame{false, true})
    , m_prefix(prefix)
{
    resize(Twips::toPixels(3960), Twips::toPixels(2490));
}

void UninstallForm::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(0, this, &UninstallForm::removeInstallation);
}

void UninstallForm::removeInstallation()
{
    Uninstaller::Result result;
    QString error;
    if (!Uninstaller::run(m_prefix, &result, &error)) {
        if (error.isEmpty())
            error = u"Diese Dateien konnten nicht entfernt werden:\r\n" + result.failed.join(QStringLiteral("\r\n"));
        message(error, Prompt::Icon::Stop);
    }
    Q_EMIT finished();
}

} // namespace kd
