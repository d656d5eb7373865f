/*
 * Runs a background loop that, after a wait of up to a second, kills the first process found with
 * the iTunes executable path and calls the report function once until re-armed. closeThread wakes
 * the wait, so the destructor does not sit out the full second.
 */
#include "CheckItunesThread.h"

#include <Platform.h>

#include <csignal>
#include <unistd.h>

namespace {
int g_nCheckPass = 0;
}

CheckItunesThread::CheckItunesThread(ReportFn pfnCallback, QObject* pParent)
    : QThread(pParent)
    , m_pfnCallback(pfnCallback)
{
}

CheckItunesThread::~CheckItunesThread()
{
    closeThread(true);
    wait();
}

void CheckItunesThread::closeThread(bool bClose)
{
    {
        // Changed under the mutex so that the stop cannot fall between run's check and its wait,
        // where the wake would be lost.
        QMutexLocker obLock(&m_obSleepMutex);
        m_bRunning = !bClose;
    }
    m_obWake.wakeAll();
}

bool CheckItunesThread::CheckItunesSoftIsRunning()
{
    const std::string strWatched = platform::itunesExecutablePath();
    if (strWatched.empty())
        return false;
    bool bStopped = false;
    const std::vector<int> vRunning = platform::findProcessesByExecutable(strWatched);
    if (!vRunning.empty())
        bStopped = platform::killProcess(vRunning.front(), SIGKILL);
    if (bStopped && !m_bReported) {
        m_bReported = true;
        if (m_pfnCallback)
            m_pfnCallback();
    }
    return bStopped;
}

void CheckItunesThread::run()
{
    while (m_bRunning) {
        // Counts 0 to 18 go by; the twentieth pass sees 19, resets the counter and re-arms the
        // report.
        if (g_nCheckPass++ > 18) {
            g_nCheckPass = 0;
            m_bReported = false;
        }
        {
            QMutexLocker obLock(&m_obSleepMutex);
            if (m_bRunning)
                m_obWake.wait(&m_obSleepMutex, 1000);
        }
        if (!m_bRunning)
            break;
        CheckItunesSoftIsRunning();
    }
}
