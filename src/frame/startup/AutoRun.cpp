/*
 * Removes the autostart entry through a window that `removeEntry` loads and presses by code. The
 * constructor makes a first, silent attempt; the press makes the second, reports its failure and
 * unloads the window.
 */
#include "frame/startup/AutoRun.h"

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
    // "Speichern" removes the entry once more and reports a failure there.
    if (m_ctx.platform.autostart)
        (void)m_ctx.platform.autostart->removeEntry();
}

void AutoRun::pressed(const QString &control)
{
    if (control != u"cmdSave")
        return;
    // The tests stop at the first that fails: with the option cleared or no autostart service,
    // nothing is tried or reported, and the window still goes.
    if (controlProperty(QStringLiteral("OptionNichtAusfuehren"), ControlProperty::Value).toBool() && m_ctx.platform.autostart
        && !m_ctx.platform.autostart->removeEntry())
        reportRemovalFailed(m_ctx);
    // Stays last, because unloading ends this window.
    m_ctx.windows.unload(name());
}

void AutoRun::removeEntry(AppContext &ctx)
{
    if (ManagedWindow *window = ctx.windows.load(name()))
        window->pressControl(QStringLiteral("cmdSave"));
}

void AutoRun::reportRemovalFailed(AppContext &ctx)
{
    Prompt prompt;
    prompt.icon = Prompt::Icon::Exclamation;
    prompt.text = QStringLiteral("Der automatische Start der Update-Prüfung konnte nicht abgeschaltet werden.");
    ctx.asker.ask(prompt);
}

} // namespace kd
