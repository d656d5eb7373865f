#pragma once

#include "CProcessLoadChatTask.h"

// WhatsApp conversations of one ERASE_TYPE, newest first, and every attachment.
class CProcessLoadWhatsAppTask final : public CProcessLoadChatTask {
public:
    CProcessLoadWhatsAppTask(ReportFn pfnCallback, ERASE_TYPE eType);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
