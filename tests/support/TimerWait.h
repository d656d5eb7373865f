#pragma once

namespace kztest {

// Waits until a GUI timer started before the call, with at most nMs to run,
// has fired: a mark timer started now, a little longer than that (a coarse
// timer may fire up to a twentieth late), fires after it, as Qt fires the
// timers that are due in the order they fall due. For a timer the code
// under test does not show, whose firing must change nothing.
void waitPast(int nMs);

} // namespace kztest
