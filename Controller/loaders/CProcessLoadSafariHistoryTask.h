#pragma once

#include "CProcessLoadTask.h"

// Safari history in the library's order.
class CProcessLoadSafariHistoryTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadSafariHistoryTask(ReportFn pfnCallback);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
