#pragma once

#include "core/DeviceSession.h"

#include <kzdriver/IOperationManagers.h>

#include <memory>
#include <mutex>
#include <vector>

namespace kz {

class BodyTask;

// The installed apps of a device (apps/<bundle id>/): scan with sizes and
// uninstall. A scan of a locked device asks the caller (20) until it is
// unlocked or the caller gives up.
class AppManager : public IAppManager {
public:
    explicit AppManager(SessionPtr session);

    ITask* CreateScanTask(CCallBack* cb) override;
    ITask* CreateUninstallTask(CCallBack* cb, CScanAppInfo* pApp) override;

    // The data kind kept by a chat app ("whatsapp" for WhatsApp), else "".
    static std::string chatKind(const std::string& bundleId);

private:
    // false: give up (the answer was -1 or 512, or the device went away).
    bool waitForUnlock(BodyTask& task, bool* cancelled);
    std::unique_ptr<CScanAppInfo> describe(const std::string& bundleId) const;
    CScanAppInfo* keep(std::unique_ptr<CScanAppInfo> app);
    // Puts the app's icon where the app list looks for it.
    void copyIcon(const std::string& bundleId, const std::string& name) const;

    SessionPtr m_session;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<CScanAppInfo>> m_records; // every record ever reported
};

} // namespace kz
