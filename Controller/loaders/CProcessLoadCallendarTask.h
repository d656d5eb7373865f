#pragma once

#include "CProcessLoadTask.h"

// Calendar events, deleted and existing, by start time.
class CProcessLoadCallendarTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadCallendarTask(ReportFn pfnCallback);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
