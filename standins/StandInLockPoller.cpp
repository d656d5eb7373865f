#include "StandInLockPoller.h"

#include "CController.h"

StandInLockPoller::StandInLockPoller(QObject* parent)
    : QThread(parent)
{
}

StandInLockPoller::~StandInLockPoller()
{
    RequestStop();
    wait();
}

void StandInLockPoller::run()
{
    m_nState = -1;
    while (!m_bStop) {
        m_nState = CController::GetInstance()->TestDevLockState() ? 1 : 0;
        for (int i = 0; i < 20 && !m_bStop; ++i)
            msleep(100);
        if (m_bStop)
            break;
        emit SignalLockState(m_nState);
        if (m_nState == 0)
            break;
    }
}
