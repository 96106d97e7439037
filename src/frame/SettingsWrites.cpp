#include "frame/SettingsWrites.h"

#include "session/AppContext.h"

namespace kd {

void SettingsWrites::report()
{
    if (m_failures.isEmpty())
        return;
    Prompt prompt;
    prompt.icon = Prompt::Icon::Exclamation;
    prompt.text = u"Die Einstellungen konnten nicht gespeichert werden:\n\n- " + m_failures.join(QStringLiteral("\n- "))
        + u"\n\nEs gelten die zuletzt gespeicherten Einstellungen.";
    m_failures.clear();
    m_ctx.asker.ask(prompt);
}

} // namespace kd
