/*
 * Ties ProgramModule's general path lookup and loading to the mail module's own file name, entry
 * type and entry function.
 */
#include "platform/MailModule.h"

namespace kd::MailModule {

QString pathFor(const QString &programFile)
{
    return ProgramModule::pathFor(programFile, FileName);
}

Expected<const Entry *, LoadError> load(const QString &path)
{
    return ProgramModule::loadEntry<Entry, Version>(path, FileName, EntryName);
}

} // namespace kd::MailModule
