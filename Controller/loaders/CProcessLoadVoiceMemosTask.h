#pragma once

#include "CProcessLoadTask.h"

// Voice memos, deleted and existing, in the library's order.
class CProcessLoadVoiceMemosTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadVoiceMemosTask(ReportFn pfnCallback);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
