#pragma once

#include "KindManager.h"
#include "WechatAccount.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

// The WeChat accounts of the device. Accounts of earlier loads stay alive
// (their tasks may still run); only the last load is listed.
class WechatAccountManager
    : public ListManager<IWechatAccountManager, IWechatAccount, WechatAccount> {
public:
    explicit WechatAccountManager(SessionPtr session);

    ITask* LoadWechatAccountData(CCallBack* pProgress) override { return loadTask(pProgress); }

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
    void retired(std::unique_ptr<Gen> gen) override;

private:
    // the loads before the last one, with their accounts
    std::vector<std::unique_ptr<Gen>> m_retired;
};

} // namespace kz
