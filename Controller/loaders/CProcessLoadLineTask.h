#pragma once

#include "CProcessLoadChatTask.h"

// LINE conversations of one ERASE_TYPE, in the library's order.
class CProcessLoadLineTask final : public CProcessLoadChatTask {
public:
    CProcessLoadLineTask(ReportFn pfnCallback, ERASE_TYPE eType);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
