#pragma once

#include "CProcessLoadTask.h"

// Camera-roll photos and videos with a preview, newest first.
class CProcessLoadPhotoAndVideoTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadPhotoAndVideoTask(ReportFn pfnCallback);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
