#pragma once

#include <QString>

namespace kd {

struct AppContext;
class SettingsWrites;

// The change from one of the five users to another. Each user has their own settings file,
// recent-files list and basic data; nothing of one user may end up in another's files.
namespace UserChange {

// Makes `to` the current user: the output window's and the application's unsaved changes are
// asked about first (and saved under the old user), the old user's settings and recent files
// are written, the open application is closed, and the new user's settings and recent files are
// read. False when the user cancelled a question or a save failed: then nothing changed.
bool change(AppContext &ctx, const QString &to);

// Reads the current user's settings file into the program state. When the state held another
// user's settings (or none yet), it starts from the defaults, so a missing file gives defaults.
void readSettings(AppContext &ctx);

// Writes the current user's settings file, but only when the state holds that user's settings.
void writeSettings(AppContext &ctx, SettingsWrites &writes);

} // namespace UserChange

} // namespace kd
