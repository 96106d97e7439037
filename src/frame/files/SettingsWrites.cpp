/*
 * Gathers the troubles of several configuration files and tells them in one message. Each write
 * ends in failed() or succeeded(); the first fills the lists of this object, which report(), also
 * run by the destructor, shows and empties. What was already told is kept in m_ctx.state.start, so
 * it outlasts this object and keeps a later one from repeating it.
 */
#include "frame/files/SettingsWrites.h"

#include "record/ConfigFile.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"

namespace kd {

namespace {

QString entry(const QString &path, const QString &why)
{
    return QStringLiteral("„%1“: %2").arg(QFileInfo(path).fileName(), why);
}

} // namespace

void SettingsWrites::failed(const QString &path, const WriteError &error)
{
    // Damage is asked about first, so a damaged file is listed as damaged and not also as a failed
    // save.
    if (!configFileDamage(path).isEmpty()) {
        noteDamage(path);
        return;
    }
    const QString failure = entry(path, fileErrorText(error));
    QStringList &told = m_ctx.state.start.failedSettingsTold;
    // The compared text includes the reason, so the same file failing for another reason is told
    // as well.
    if (told.contains(failure))
        return;
    told << failure;
    m_failures << failure;
}

void SettingsWrites::succeeded(const QString &path)
{
    // A file written again may fail anew later: that is told again.
    const QString named = entry(path, QString());
    // With an empty reason, entry() yields just the quoted file name, colon and space. Every
    // failure told for that name starts so, and all are forgotten whatever their reason.
    m_ctx.state.start.failedSettingsTold.removeIf([&named](const QString &told) { return told.startsWith(named); });
}

void SettingsWrites::noteDamage(const QString &path)
{
    const QString damage = configFileDamage(path);
    QStringList &told = m_ctx.state.start.damagedSettingsTold;
    if (damage.isEmpty() || told.contains(path))
        return;
    told << path;
    m_damaged << entry(path, damage);
}

void SettingsWrites::report()
{
    QStringList parts;
    if (!m_damaged.isEmpty()) {
        // The program started from the defaults where such a file stands.
        parts << u"Diese Einstellungsdateien sind beschädigt und werden nicht überschrieben:\n\n- "
                + m_damaged.join(QStringLiteral("\n- ")) + u"\n\nStatt ihrer gelten die Standardeinstellungen.";
    }
    if (!m_failures.isEmpty()) {
        parts << u"Die Einstellungen konnten nicht gespeichert werden:\n\n- " + m_failures.join(QStringLiteral("\n- "))
                + u"\n\nDie Dateien behalten die zuletzt gespeicherten Einstellungen.";
    }
    // The text is already in parts. Emptying the lists before the message opens keeps a report()
    // that runs meanwhile, or the destructor, from showing it again.
    m_failures.clear();
    m_damaged.clear();
    if (parts.isEmpty())
        return;
    Prompt prompt;
    prompt.icon = Prompt::Icon::Exclamation;
    prompt.text = parts.join(QStringLiteral("\n\n"));
    m_ctx.asker.ask(prompt);
}

} // namespace kd
