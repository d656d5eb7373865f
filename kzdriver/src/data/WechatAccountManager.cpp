/*
 * Lists the accounts in wechat.db in id order and keeps replaced loads.
 */
#include "WechatAccountManager.h"

namespace kz {

WechatAccountManager::WechatAccountManager(SessionPtr session)
    : ListManager(std::move(session), "wechat", "wechat.db")
{
}

void WechatAccountManager::read(SqliteDb& db, const std::string&, Gen& gen)
{
    auto st = db.prepare("SELECT id FROM account ORDER BY id");
    // The id is passed twice: the last one becomes the accountId of the new WechatAccount.
    while (st.step())
        gen.add(st.integer(0), session(), st.integer(0));
}

void WechatAccountManager::retired(std::unique_ptr<Gen> gen)
{
    m_retired.push_back(std::move(gen));
}

} // namespace kz
