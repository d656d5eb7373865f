/*
 * Polls CController for the lock state until a reading is 0 or a stop is requested. m_bStop
 * carries the stop from other threads into the run, which checks it before each query and during
 * the pause.
 */
#include "ThreadForLockState.h"

#include "CController.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

constexpr int kPollPeriodMs = 2000;
constexpr int kStopCheckMs = 50;

} // namespace

ThreadForLockState::ThreadForLockState(QObject* /*parent*/)
    : QThread(nullptr)
{
    // A direct connection sets the flag inside aboutToQuit itself, without waiting for an event
    // loop.
    if (QCoreApplication* pApp = QCoreApplication::instance())
        connect(pApp, &QCoreApplication::aboutToQuit, this, &ThreadForLockState::RequestStop,
            Qt::DirectConnection);
}

ThreadForLockState::~ThreadForLockState()
{
    qDebug() << "ThreadForLockState::~ThreadForLockState()";
    RequestStop();
    wait();
}

void ThreadForLockState::RequestStop()
{
    m_bStop = true;
}

bool ThreadForLockState::PauseUnlessStopped(int nMs)
{
    // Sleeps in 50 ms slices, up to 40 for a 2000 ms pause, so a stop is noticed within about one
    // slice.
    for (int nSlept = 0; nSlept < nMs && !m_bStop; nSlept += kStopCheckMs)
        msleep(kStopCheckMs);
    return !m_bStop;
}

void ThreadForLockState::run()
{
    sonLockState = -1;
    do {
        if (m_bStop)
            return;
        qDebug() << __FILE__ << __LINE__ << "run"
                 << "called"
                 << "before:sonLockState=" << sonLockState;
        sonLockState = CController::GetInstance()->TestDevLockState() ? 1 : 0;
        // The pause precedes the signal, so a reading is reported about 2 s after it was taken.
        if (!PauseUnlessStopped(kPollPeriodMs))
            return;
        qDebug() << __FILE__ << __LINE__ << "run"
                 << "called"
                 << "after:sonLockState=" << sonLockState;
        emit SignalLockState(sonLockState);
    } while (sonLockState != 0);
}
