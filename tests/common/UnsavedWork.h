#pragma once

#include "FlowFixture.h"

namespace kd::test {

// The application as Anna left it, not saved: a record named `name` and its notes (none for an
// empty name).
inline void unsavedWork(FlowFixture &f, const QString &name)
{
    f.state.record.NName = name;
    f.state.app.NotizenText = name.isEmpty() ? QString() : QStringLiteral("Notizen zu ") + name;
}

} // namespace kd::test
