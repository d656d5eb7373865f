#pragma once

#include <QElapsedTimer>
#include <QSignalSpy>

// Waits until the spy has recorded at least nCount signals. The hub emits on
// the worker thread, so a signal may already be recorded before the wait
// starts; QSignalSpy::wait alone would then wait for a further one.
inline bool WaitForSignals(QSignalSpy& obSpy, int nCount, int nTimeoutMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    while (obSpy.count() < nCount && obTimer.elapsed() < nTimeoutMs)
        obSpy.wait(int(qMin<qint64>(100, nTimeoutMs - obTimer.elapsed())));
    return obSpy.count() >= nCount;
}
