#include "CController.h"

// Posting operations of the one-click scans and clears and of the app-size
// scan. Until their tasks land these post nothing and report 0 tasks.

void CController::PostLoadAppSizeTask(const QStringList&) { }

int CController::PostOneKeyScanTask(int, void*)
{
    return 0;
}

int CController::PostOneKeyClearTask(int)
{
    return 0;
}
