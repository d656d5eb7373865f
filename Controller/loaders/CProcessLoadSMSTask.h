#pragma once

#include <QString>

#include "CAddressBookManager.h"
#include "CProcessLoadTask.h"


// Message conversations, newest first, and the message-attachment category.
class CProcessLoadSMSTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadSMSTask(ReportFn pfnCallback);

    // One name per ","-separated address: the matched contact, else the
    // address itself; joined with ",".
    static QString MakeDisplayNames(
        const QString& strAddress, const CAddressBookManager::NumberIndex& obBook);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
    bool NeedsContacts() const override { return true; }
};
