#pragma once

#include "CProcessLoadTask.h"

// Reads the address book once per analysis; reports also when the
// contacts of this analysis were already read.
class CProcessLoadAddressBookTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadAddressBookTask(ReportFn pfnCallback);

protected:
    void ClearLists() override { }
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
