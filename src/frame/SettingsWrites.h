#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace kd {

struct AppContext;

// The configuration files written at start and at the end: a failed write leaves the old
// file whole; the failures of one step are reported together in one German message.
class SettingsWrites
{
public:
    explicit SettingsWrites(AppContext &ctx) : m_ctx(ctx) {}
    SettingsWrites(const SettingsWrites &) = delete;
    SettingsWrites &operator=(const SettingsWrites &) = delete;
    ~SettingsWrites() { report(); }

    template <class ConfigFileType>
    void write(const ConfigFileType &file, const QString &path)
    {
        QString error;
        if (!file.write(path, &error))
            m_failures << QStringLiteral("„%1“: %2").arg(QFileInfo(path).fileName(), error);
    }
    // Shows the failures so far (nothing when there were none) and forgets them.
    void report();

private:
    AppContext &m_ctx;
    QStringList m_failures;
};

} // namespace kd
