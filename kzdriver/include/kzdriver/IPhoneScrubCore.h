#pragma once

#include "kzdriver/DeviceInfo.h"

#include <string>

class CCallBack;
class ITask;
class IBackupManager;
class IRestoreManager;
class IFillManager;
class IEraseAllManager;
class IAppManager;
class IScanManager;
class IPrivacyDataManager;

// Everything the library offers for one device. Stays valid after the
// device is removed: queries then answer false, getters leave null and
// tasks end with their failure notification.
class IPhoneScrubCore {
public:
    // The handshake: exactly one of 14 (connected), 21 (trust needed), 15 (invalid).
    virtual ITask* Connect(CCallBack* cb) = 0;

    // Library-owned record, refreshed at every call; the detail query re-reads
    // the free space.
    virtual int GetDeviceBaseInfo(IOS_DEVICE_INFO** pp) = 0;
    virtual int GetDeviceDetailInfo(IOS_DEVICE_INFO** pp) = 0;

    virtual bool needInputPassword() = 0; // locked with a passcode
    virtual bool findMyiPhoneIsOpen() = 0;
    // True while backups are password-protected and no correct DecryptBackup
    // was given since the device arrived.
    virtual bool IsBackupEncrypted() = 0;
    // Non-zero for the right password (UTF-8, exact bytes).
    virtual int DecryptBackup(std::string strPassword) = 0;

    virtual int GetBackupManager(IBackupManager** pp) = 0;
    virtual int GetRestoreManager(IRestoreManager** pp) = 0;
    virtual int GetFillManager(IFillManager** pp) = 0;
    virtual int GetEraseAllManager(IEraseAllManager** pp) = 0;
    virtual int GetAppManager(IAppManager** pp) = 0;

    virtual int GetCacheScanner(IScanManager** pp) = 0; // temporary files
    virtual int GetLargeFileScanner(IScanManager** pp) = 0; // large files
    virtual int GetUserStorageFilesScanner(IScanManager** pp) = 0; // junk
    virtual int GetPhotoCachesScanner(IScanManager** pp) = 0;
    virtual int GetDownloadedTempFilesScanner(IScanManager** pp) = 0;
    virtual int GetCrashLogsScanner(IScanManager** pp) = 0;
    virtual int GetITunesCachesScanner(IScanManager** pp) = 0;
    virtual int GetPhotoExportScanner(IScanManager** pp) = 0; // camera roll to export
    virtual int GetPhotoCompressScanner(IScanManager** pp) = 0; // compressible photos

    virtual int GetPrivacyDataManager(IPrivacyDataManager** pp) = 0;

protected:
    virtual ~IPhoneScrubCore() = default;
};
