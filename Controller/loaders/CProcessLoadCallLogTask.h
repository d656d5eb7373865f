#pragma once

#include <QString>

#include "CProcessLoadTask.h"

// Call history, newest first, named from the address book.
class CProcessLoadCallLogTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadCallLogTask(ReportFn pfnCallback);

    // "hh:mm:ss", hours not cut at two digits.
    static QString FormatDuration(int nSeconds);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
    bool NeedsContacts() const override { return true; }
};
