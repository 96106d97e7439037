#pragma once

#include "record/AtomicFile.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace kd {

struct AppContext;

// The configuration files written at start and at the end: a failed write leaves the old
// file whole; the failures of one step are reported together in one German message. A failure
// is told once until the file is written again (the end that writes twice, over the feedback
// panel or the exit dialog, tells a full disk once). A damaged file is never written over: its
// damage is told once a run, however often it is written.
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
        if (const FileWritten written = file.write(path); !written)
            failed(path, written.error());
        else
            succeeded(path);
    }
    // Notes a damaged file that was read (not written), so that its damage is told as well.
    void noteDamage(const QString &path);
    // Shows the failures so far (nothing when there were none) and forgets them.
    void report();

private:
    void failed(const QString &path, const WriteError &error);
    void succeeded(const QString &path);

    AppContext &m_ctx;
    QStringList m_failures;
    QStringList m_damaged;
};

} // namespace kd
