#pragma once

#include <QKeySequence>
#include <QList>

namespace kd {

// The keys of a standard command as the desktop binds them; where the platform binds none (a
// session without a desktop's theme), the keys the common Linux desktops use.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key);

} // namespace kd
