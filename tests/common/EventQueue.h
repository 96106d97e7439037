#pragma once

namespace kd::test {

// Works off what the event loop holds now: queued calls and posted events, deferred deletes
// included, and what they post in turn. What a test checks as "nothing more came" after it
// cannot be waiting in the queue any more; timers are not waited for.
void workOffQueue();

} // namespace kd::test
