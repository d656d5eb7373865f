/*
 * Gathers four manager interfaces in one object, so a caller that sees only one of them still
 * reaches tasks made on the same session. The object holds no state of its own besides that
 * session.
 */
#pragma once

#include "DeviceSession.h"

#include <kzdriver/IOperationManagers.h>

namespace kz {

// The backup, restore, fill and Erase All managers of a device.
class DeviceOperations : public IBackupManager,
                         public IRestoreManager,
                         public IFillManager,
                         public IEraseAllManager {
public:
    explicit DeviceOperations(SessionPtr session);
    ~DeviceOperations() override = default;

    ITask* CreateBackupTask(CCallBack* cb) override;
    ITask* CreateRestoreTask(int nRestoreType, CCallBack* cb) override;
    ITask* CreateFillTask(CCallBack* cb) override;
    ITask* CreateStage1Task(CCallBack* cb) override;
    ITask* CreateStage2Task(CCallBack* cb) override;
    ITask* CreateStage3Task(CCallBack* cb) override;
    ITask* CreateStage4Task(CCallBack* cb) override;

private:
    // Shared ownership: the session stays alive at least as long as this object.
    SessionPtr m_session;
};

} // namespace kz
