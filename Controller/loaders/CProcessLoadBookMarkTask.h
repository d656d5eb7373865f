#pragma once

#include "CProcessLoadTask.h"

// Safari bookmarks, deleted and existing, in the library's order.
class CProcessLoadBookMarkTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadBookMarkTask(ReportFn pfnCallback);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
