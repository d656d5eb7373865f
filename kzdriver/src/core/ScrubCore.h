/*
 * Declares the object through which a caller queries one device and obtains its managers and
 * scanners. It holds the session, one info struct and a cache of the objects handed out. One mutex
 * guards the struct and the cache, while the session pointer is set at construction and read
 * without it.
 */
#pragma once

#include "DeviceSession.h"

#include <kzdriver/IPhoneScrubCore.h>

#include <memory>
#include <mutex>

namespace kz {

class DeviceOperations;
// Declared without its values, which is enough to pass it by value here; the source file needs the
// full definition.
enum class ScannerKind;

// The per-device interface of one arrival. Managers are made on first use
// and live as long as the core.
class ScrubCore : public IPhoneScrubCore {
public:
    explicit ScrubCore(SessionPtr session);
    ~ScrubCore() override;

    ITask* Connect(CCallBack* cb) override;
    int GetDeviceBaseInfo(IOS_DEVICE_INFO** pp) override;
    int GetDeviceDetailInfo(IOS_DEVICE_INFO** pp) override;
    bool needInputPassword() override;
    bool findMyiPhoneIsOpen() override;
    bool IsBackupEncrypted() override;
    int DecryptBackup(std::string strPassword) override;

    int GetBackupManager(IBackupManager** pp) override;
    int GetRestoreManager(IRestoreManager** pp) override;
    int GetFillManager(IFillManager** pp) override;
    int GetEraseAllManager(IEraseAllManager** pp) override;
    int GetAppManager(IAppManager** pp) override;

    int GetCacheScanner(IScanManager** pp) override;
    int GetLargeFileScanner(IScanManager** pp) override;
    int GetUserStorageFilesScanner(IScanManager** pp) override;
    int GetPhotoCachesScanner(IScanManager** pp) override;
    int GetDownloadedTempFilesScanner(IScanManager** pp) override;
    int GetCrashLogsScanner(IScanManager** pp) override;
    int GetITunesCachesScanner(IScanManager** pp) override;
    int GetPhotoExportScanner(IScanManager** pp) override;
    int GetPhotoCompressScanner(IScanManager** pp) override;

    int GetPrivacyDataManager(IPrivacyDataManager** pp) override;

private:
    int fillInfo(IOS_DEVICE_INFO** pp);
    // Locks m_mutex, which is not recursive: never call it with the lock held.
    DeviceOperations* operations();
    int scanner(ScannerKind kind, IScanManager** pp);
    // Hands out a made-on-first-use object, or leaves null once the device is gone.
    template <class T> int handOperations(T** pp);
    // The object stored in slot is returned again by later calls.
    template <class T, class Make> int hand(T** pp, T*& slot, Make make);

    SessionPtr m_session;
    std::mutex m_mutex;
    // Callers receive its address, so it must live as long as they read it.
    IOS_DEVICE_INFO m_info;
    std::unique_ptr<DeviceOperations> m_operations;
    IPrivacyDataManager* m_privacy = nullptr;
    IAppManager* m_apps = nullptr;
    // Indexed by ScannerKind, whose values must stay within 0 to 8; a new kind needs a larger
    // array.
    IScanManager* m_scanners[9] = {};
};

} // namespace kz
