/*
 * Calls Run on the attached operation, or does nothing without one.
 */
#include "CProcessUniversalTask.h"

#include <kzdriver/kzdriver.h>

void CProcessUniversalTask::ProcessTask()
{
    if (m_pITask)
        m_pITask->Run();
}
