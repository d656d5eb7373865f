#pragma once

#include "CProcessLoadTask.h"

// Safari cookies, newest first by creation.
class CProcessLoadSafariCookieTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadSafariCookieTask(ReportFn pfnCallback);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
