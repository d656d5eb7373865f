#include "WorkerIdle.h"

#include "CController.h"

#include <QCoreApplication>
#include <QTest>

namespace kztest {

bool waitWorkerIdle(int nTimeoutMs)
{
    CController* pController = CController::GetInstance();
    return QTest::qWaitFor(
        [pController] {
            if (pController->GetActiveTaskKinds() != 0)
                return false;
            // A task's reports are posted before the worker counts it done.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            return pController->GetActiveTaskKinds() == 0;
        },
        nTimeoutMs);
}

} // namespace kztest
