/*
 * Removes the program's autostart entry, once while the window is being built and again when
 * "cmdSave" is pressed with the option set. The static removeEntry() takes the same path from
 * code: it loads the window and presses that button, after which the window unloads itself.
 */
#include "frame/AutoRun.h"

#include "session/AppContext.h"

namespace kd {

AutoRun::AutoRun(AppContext &ctx)
    : PlainWindow(name(), QString(), {QStringLiteral("cmdSave"), QStringLiteral("OptionNichtAusfuehren")})
    , m_ctx(ctx)
{
    setControlProperty(QStringLiteral("cmdSave"), ControlProperty::Text, QStringLiteral("Speichern"));
    setControlProperty(QStringLiteral("OptionNichtAusfuehren"), ControlProperty::Text,
                       QStringLiteral("Programm nicht automatisch ausführen"));
    setControlProperty(QStringLiteral("OptionNichtAusfuehren"), ControlProperty::Value, true);
    if (m_ctx.platform.autostart)
        m_ctx.platform.autostart->removeEntry();
}

void AutoRun::pressed(const QString &control)
{
    if (control != u"cmdSave")
        return;
    // The platform may offer no autostart, so the pointer is tested before use.
    if (controlProperty(QStringLiteral("OptionNichtAusfuehren"), ControlProperty::Value).toBool() && m_ctx.platform.autostart)
        m_ctx.platform.autostart->removeEntry();
    m_ctx.windows.unload(name());
}

void AutoRun::removeEntry(AppContext &ctx)
{
    if (ManagedWindow *window = ctx.windows.load(name()))
        window->pressControl(QStringLiteral("cmdSave"));
}

} // namespace kd
