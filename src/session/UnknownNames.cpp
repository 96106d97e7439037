/*
 * Builds the entries for unknown controls and windows and logs both through one warning category.
 */
#include "session/UnknownNames.h"

#include <QDebug>
#include <QLoggingCategory>

namespace kd::UnknownNames {

namespace {

Q_LOGGING_CATEGORY(unknownNames, categoryName, QtWarningMsg)

void note(const QString &entry)
{
    // noquote() drops the quotation marks QDebug puts around strings: unknown name: Main1.OK
    qCWarning(unknownNames).noquote() << QStringLiteral("unknown name:") << entry;
}

} // namespace

void noteControl(const QString &window, const QString &control)
{
    note(window + u'.' + control);
}

void noteWindow(const QString &name)
{
    note(QStringLiteral("window ") + name);
}

} // namespace kd::UnknownNames
