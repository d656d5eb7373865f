/*
 * Runs a local event loop until a precise mark timer times out.
 */
#include "TimerWait.h"

#include <QSignalSpy>
#include <QTimer>

namespace kztest {

void waitPast(int nMs)
{
    QTimer obMark;
    obMark.setSingleShot(true);
    obMark.setTimerType(Qt::PreciseTimer);
    QSignalSpy obFired(&obMark, &QTimer::timeout);
    // For 1000 ms the mark runs 1051; the 1 keeps it longer when nMs / 20 is zero.
    obMark.start(nMs + nMs / 20 + 1);
    obFired.wait(2 * nMs + 60000);
}

} // namespace kztest
