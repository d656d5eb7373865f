/*
 * Sets and clears the shared loader flag; the cancel generation is not advanced here.
 */
#include "CProcessTask.h"

bool g_bLoaderCancel = false;

void CProcessTask::CancelTask()
{
    g_bLoaderCancel = true;
}

void CProcessTask::ClearLoaderCancel()
{
    g_bLoaderCancel = false;
}
