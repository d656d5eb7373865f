/*
 * Ties the chat types to the generic list manager without naming an attachment type, so no
 * attachment list is offered; loading passes the caller's progress callback straight through.
 */
#pragma once

#include "ChatItems.h"
#include "KindManager.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

class LineManager : public ListManager<ILineManager, ILineSmsThread, LineThread> {
public:
    explicit LineManager(SessionPtr session);

    ITask* LoadLineData(CCallBack* pProgress) override { return loadTask(pProgress); }
    ITask* CreateEraseSelectedTask(std::vector<ILineSmsThread*> v, CCallBack* cb) override;
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

} // namespace kz
