/*
 * Runs the inherited ReadContacts unless m_bContactLoaded is already set, in which case it returns
 * LR_DONE without using pRoot.
 */
#include "CProcessLoadAddressBookTask.h"

#include "CGlobalData.h"

CProcessLoadAddressBookTask::CProcessLoadAddressBookTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadAddressBookTask")
{
}

CProcessLoadTask::LoadResult CProcessLoadAddressBookTask::Load(IPrivacyDataManager* pRoot)
{
    if (CGlobalData::GetInstance()->m_obAddressBookManager.m_bContactLoaded)
        return LR_DONE;
    return ReadContacts(pRoot);
}
