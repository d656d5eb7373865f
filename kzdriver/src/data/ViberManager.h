/*
 * Puts the Viber interface on top of ListManager: loading goes through loadTask, read supplies the
 * chats from the database, and the two erases hand back tasks for the caller.
 */
#pragma once

#include "ChatItems.h"
#include "KindManager.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

class ViberManager : public ListManager<IViberManager, IViberSmsThread, ViberThread> {
public:
    explicit ViberManager(SessionPtr session);

    ITask* LoadViberData(CCallBack* pProgress) override { return loadTask(pProgress); }
    ITask* CreateEraseSelectedTask(std::vector<IViberSmsThread*> v, CCallBack* cb) override;
    ITask* CreateEraseDeletedTask(std::vector<IViberSmsThread*> v, CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

} // namespace kz
