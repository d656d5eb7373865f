/*
 * Wraps the reset of CGlobalData's device data lists in a process task, so building it empties
 * nothing yet.
 */
#include "CResetStoreTask.h"

#include "CGlobalData.h"
#include "CProcessTask.h"

namespace {

class CProcessResetStoreTask : public CProcessTask {
public:
    void ProcessTask() override { CGlobalData::GetInstance()->ResetDeviceDataLists(); }
};

} // namespace

CResetStoreTask::CResetStoreTask()
{
    SetTaskKind(TK_STORE_RESET);
    m_pProcessTask = new CProcessResetStoreTask;
}
