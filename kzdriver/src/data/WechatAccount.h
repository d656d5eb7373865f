#pragma once

#include "ChatItems.h"
#include "KindManager.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

// One WeChat account: its chats (loaded by LoadWechatSessionData) and the
// erases of its messages.
class WechatAccount : public ListManager<IWechatAccount, IWechatThread, WechatThread> {
public:
    WechatAccount(SessionPtr session, long long accountId);

    long long accountId() const { return m_accountId; }

    ITask* LoadWechatSessionData(CCallBack* pProgress) override { return loadTask(pProgress); }
    ITask* CreateEraseSelectedTask(std::vector<IWechatThread*> v, CCallBack* cb) override;
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;
    ITask* CreateEraseAttachmentTask(std::vector<IWechat*> v, CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;

private:
    long long m_accountId;
};

} // namespace kz
