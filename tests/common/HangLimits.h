#pragma once
// Every test's waits catch hangs only, never slowness: a wait that a loaded machine can outlast
// would make the suite's answer depend on the load. Included before every test source (see
// tests/CMakeLists.txt), so that Qt's QTRY macros and a wait written with a shorter limit all
// allow at least the hang limit. Speed is measured in the benchmarks.
#include <QtTest/qtestcase.h>
#include <QtCore/qtestsupport_core.h>

#include <algorithm>

namespace kd::test {
// Ten times the slowest single step a test waits for (an application's table written beside the
// window's thread, about 6 s with every core busy).
inline constexpr int HangLimitMs = 60000;

constexpr int hangLimit(int expectedMs)
{
    return std::max(expectedMs, HangLimitMs);
}

// QTest::qWaitFor with the hang limit: waits until the predicate holds.
template<typename Predicate>
[[nodiscard]] bool waitFor(Predicate predicate, int limitMs = HangLimitMs)
{
    return QTest::qWaitFor(predicate, hangLimit(limitMs));
}
} // namespace kd::test

// Every QTRY macro waits through QTRY_IMPL. Qt's own doubles a failed wait to tell how long it
// would have needed; past the hang limit that only delays the failure.
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                                                       \
    const int qt_test_step = 50;                                                                                       \
    const int qt_test_timeoutValue = ::kd::test::hangLimit(timeout);                                                       \
    {                                                                                                                  \
        QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step)                                                       \
    }
