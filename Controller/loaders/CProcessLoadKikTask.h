#pragma once

#include "CProcessLoadChatTask.h"

// Kik conversations of one ERASE_TYPE, newest first, and every attachment.
class CProcessLoadKikTask final : public CProcessLoadChatTask {
public:
    CProcessLoadKikTask(ReportFn pfnCallback, ERASE_TYPE eType);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
