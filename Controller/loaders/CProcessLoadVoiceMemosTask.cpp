/*
 * Fills the global voice memo list from the device library, copying each memo handed over by
 * ForEachItem into a VOICEMEMO record. Unlike the chat loaders it takes no ERASE_TYPE, so deleted
 * and existing memos share one list and bDeleted tells them apart.
 */
#include "CProcessLoadVoiceMemosTask.h"

#include <kzdriver/kzdriver.h>

#include "CGlobalData.h"
#include "CommonTools.h"

CProcessLoadVoiceMemosTask::CProcessLoadVoiceMemosTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadVoiceMemosTask")
{
}

void CProcessLoadVoiceMemosTask::ClearLists()
{
    CGlobalData::GetInstance()->m_obLVoiceMemo.clear();
}

CProcessLoadTask::LoadResult CProcessLoadVoiceMemosTask::Load(IPrivacyDataManager* pRoot)
{
    QList<VOICEMEMO>& obList = CGlobalData::GetInstance()->m_obLVoiceMemo;
    IVoiceMemoManager* pManager = nullptr;
    pRoot->GetVoiceMemoManager(&pManager);
    // The short circuit keeps the load from being called on a null manager. Either failure gives
    // LR_DONE and appends nothing.
    if (!pManager || !RunLoad(pManager->LoadVoiceMemoData()))
        return LR_DONE;
    return ForEachItem(pManager, false, [&obList](CVoiceMemo* pMemo) {
        VOICEMEMO stMemo;
        stMemo.strName = QString::fromStdString(pMemo->strName);
        stMemo.strExtra1 = CommonTools::fromStdTString(pMemo->strExtra1);
        stMemo.ullExtra1 = pMemo->ullExtra1;
        stMemo.ullExtra2 = pMemo->ullExtra2;
        // The library's flag is a number; any non-zero value counts as deleted.
        stMemo.bDeleted = pMemo->nDeleted != 0;
        obList.append(stMemo);
    });
}
