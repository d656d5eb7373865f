#include "WorkerIdle.h"

#include "CController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace kztest {

bool waitWorkerIdle(int nTimeoutMs)
{
    CController* pController = CController::GetInstance();
    QElapsedTimer obTimer;
    obTimer.start();
    for (;;) {
        if (pController->GetActiveTaskKinds() == 0) {
            // A task's reports are posted before the worker counts it done.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (pController->GetActiveTaskKinds() == 0)
                return true;
        }
        if (obTimer.elapsed() > nTimeoutMs)
            return false;
        QTest::qWait(20);
    }
}

void waitPast(int nMs)
{
    QTest::qWait(nMs);
    QCoreApplication::processEvents();
}

} // namespace kztest
