/*
 * Asks Qt for a standard command's keys and fills in fixed ones for three commands when Qt has
 * none; other commands then get an empty list.
 */
#include "session/ui/StandardKeys.h"

namespace kd {

QList<QKeySequence> standardKeys(QKeySequence::StandardKey key)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!keys.isEmpty())
        return keys;
    switch (key) {
    case QKeySequence::SaveAs:
        return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
    case QKeySequence::Quit:
        return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
    case QKeySequence::Replace:
        return {QKeySequence(Qt::CTRL | Qt::Key_H)};
    default:
        return keys;
    }
}

} // namespace kd
