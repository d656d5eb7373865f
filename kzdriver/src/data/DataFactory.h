#pragma once

// The seam between the device core and the data half: the core creates the
// data-side objects of a device through these functions, once per
// IPhoneScrubCore; the objects live until the process ends.

#include "core/DeviceSession.h"

class IPrivacyDataManager;
class IAppManager;
class IScanManager;

namespace kz {

enum class ScannerKind {
    Cache, // 0x2 temporary files
    LargeFile, // 0x8
    UserStorage, // 0x20
    PhotoCaches, // 0x40
    DownloadedTemp, // 0x80
    CrashLogs, // 0x100
    ITunesCaches, // 0x200
    PhotoExport, // 0x400
    PhotoCompress, // 0x800
};

IPrivacyDataManager* createPrivacyDataManager(const SessionPtr& session);
IAppManager* createAppManager(const SessionPtr& session);
IScanManager* createScanManager(ScannerKind kind, const SessionPtr& session);

} // namespace kz
