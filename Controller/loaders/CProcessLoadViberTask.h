#pragma once

#include "CProcessLoadChatTask.h"

// Viber conversations of one ERASE_TYPE, newest first.
class CProcessLoadViberTask final : public CProcessLoadChatTask {
public:
    CProcessLoadViberTask(ReportFn pfnCallback, ERASE_TYPE eType);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
