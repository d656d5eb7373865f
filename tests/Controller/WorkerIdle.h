#pragma once

#include "TimerWait.h"

namespace kztest {

// Waits until the worker has no task queued or running and the GUI thread
// has handled what the tasks reported, including the tasks those reports
// posted in turn; false when the time is up first. A GUI timer still
// pending is not seen: a test shortens such a timer and waits past it.
bool waitWorkerIdle(int nTimeoutMs = 60000);

} // namespace kztest
