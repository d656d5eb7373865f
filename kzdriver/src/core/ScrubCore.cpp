/*
 * Answers calls about one device: facts read from its current state, and the managers and scanners
 * that work on it. The session is the shared link to the device, and most calls first ask it
 * whether the device is still attached. The two info getters fill one struct kept in the core,
 * while the manager and scanner getters go through two helpers that return -1 once the device is
 * gone and otherwise hand out an object made on the first request and reused later.
 */
#include "ScrubCore.h"

#include "ConnectTask.h"
#include "DeviceOperations.h"
#include "data/DataFactory.h"

#include <kzdriver/IOperationManagers.h>

#include <cstring>

namespace kz {

namespace {

// Cuts at 259 bytes and adds the terminator, so target needs room for 260: a 300-byte text fills
// indexes 0 to 258 and gets its zero at 259.
void copyText(char* target, const std::string& text)
{
    const size_t n = std::min(text.size(), size_t(259));
    std::memcpy(target, text.data(), n);
    target[n] = '\0';
}

} // namespace

ScrubCore::ScrubCore(SessionPtr session)
    : m_session(std::move(session))
{
    std::memset(&m_info, 0, sizeof m_info);
}

// Defaulted here and not in the header because the unique_ptr needs the complete DeviceOperations
// to delete it. The managers held as raw pointers are not deleted.
ScrubCore::~ScrubCore() = default;

ITask* ScrubCore::Connect(CCallBack* cb)
{
    // makeTask gives the task to the session, so the caller must not delete the returned pointer.
    return makeTask<ConnectTask>(m_session, cb);
}

// Both info getters hand out the same m_info, so a later call rewrites what an earlier pointer
// shows. On -1, *pp is left untouched.
int ScrubCore::fillInfo(IOS_DEVICE_INFO** pp)
{
    if (!pp || !m_session->attached())
        return -1;
    const VirtualDevice& device = m_session->device();
    const DeviceState s = device.readState();
    const unsigned long long used = device.usedBytes();
    // Taken after the device has been read, so the lock covers only the rewriting of m_info.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memset(&m_info, 0, sizeof m_info);
    copyText(m_info.szDeviceName, s.name);
    copyText(m_info.szProductType, s.productType);
    copyText(m_info.szProductVersion, s.productVersion);
    copyText(m_info.szSerialNumber, s.serialNumber);
    copyText(m_info.szDeviceId, s.udid);
    copyText(m_info.szPhoneNumber, s.phoneNumber);
    copyText(m_info.szActivationState, s.activationState);
    m_info.ullTotalSpace = s.capacity;
    // The subtraction is unsigned and would wrap when more is used than the capacity: capacity 100
    // with 120 used gives 0, with 30 used gives 70.
    m_info.ullFreeSpace = used >= s.capacity ? 0 : s.capacity - used;
    *pp = &m_info;
    return 0;
}

int ScrubCore::GetDeviceBaseInfo(IOS_DEVICE_INFO** pp)
{
    return fillInfo(pp);
}

int ScrubCore::GetDeviceDetailInfo(IOS_DEVICE_INFO** pp)
{
    return fillInfo(pp);
}

// False also means the device is gone, so it does not prove by itself that the device is unlocked.
bool ScrubCore::needInputPassword()
{
    if (!m_session->attached())
        return false;
    return m_session->device().readState().passcodeLocked();
}

bool ScrubCore::findMyiPhoneIsOpen()
{
    return m_session->attached() && m_session->device().readState().findMyIPhone;
}

// Turns false after a successful DecryptBackup, because the session remembers it; the device's own
// state still says encrypted.
bool ScrubCore::IsBackupEncrypted()
{
    return m_session->attached() && m_session->device().readState().backupEncrypted
        && !m_session->backupDecrypted();
}

// Returns 1 for success and 0 for every refusal, unlike the getters, where 0 is success. A backup
// that is not encrypted also gives 0.
int ScrubCore::DecryptBackup(std::string strPassword)
{
    if (!m_session->attached())
        return 0;
    // Keeps what precedes the first zero byte; without one, find gives npos and the whole text
    // stays.
    strPassword = strPassword.substr(0, strPassword.find('\0'));
    const DeviceState s = m_session->device().readState();
    if (!s.backupEncrypted || !backupPasswordMatches(s, strPassword))
        return 0;
    m_session->setBackupDecrypted();
    return 1;
}

DeviceOperations* ScrubCore::operations()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_operations)
        m_operations = std::make_unique<DeviceOperations>(m_session);
    return m_operations.get();
}

// One DeviceOperations serves all four manager interfaces; the assignment converts it to the one
// pp asks for. operations() locks m_mutex itself, so it must not be held here.
template <class T> int ScrubCore::handOperations(T** pp)
{
    if (!pp || !m_session->attached())
        return -1;
    *pp = operations();
    return 0;
}

// slot is the member that caches the object. make runs with m_mutex held, so it must not call back
// into a method that locks it.
template <class T, class Make> int ScrubCore::hand(T** pp, T*& slot, Make make)
{
    if (!pp || !m_session->attached())
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!slot)
        slot = make();
    *pp = slot;
    // When make gives null, the slot stays empty and the next call tries again.
    return slot ? 0 : -1;
}

int ScrubCore::GetBackupManager(IBackupManager** pp)
{
    return handOperations(pp);
}

int ScrubCore::GetRestoreManager(IRestoreManager** pp)
{
    return handOperations(pp);
}

int ScrubCore::GetFillManager(IFillManager** pp)
{
    return handOperations(pp);
}

int ScrubCore::GetEraseAllManager(IEraseAllManager** pp)
{
    return handOperations(pp);
}

int ScrubCore::GetAppManager(IAppManager** pp)
{
    return hand(pp, m_apps, [this] { return createAppManager(m_session); });
}

// The kind's value is the index into m_scanners, so each kind keeps its own scanner.
int ScrubCore::scanner(ScannerKind kind, IScanManager** pp)
{
    return hand(pp, m_scanners[int(kind)], [&] { return createScanManager(kind, m_session); });
}

int ScrubCore::GetCacheScanner(IScanManager** pp)
{
    return scanner(ScannerKind::Cache, pp);
}

int ScrubCore::GetLargeFileScanner(IScanManager** pp)
{
    return scanner(ScannerKind::LargeFile, pp);
}

int ScrubCore::GetUserStorageFilesScanner(IScanManager** pp)
{
    return scanner(ScannerKind::UserStorage, pp);
}

int ScrubCore::GetPhotoCachesScanner(IScanManager** pp)
{
    return scanner(ScannerKind::PhotoCaches, pp);
}

int ScrubCore::GetDownloadedTempFilesScanner(IScanManager** pp)
{
    return scanner(ScannerKind::DownloadedTemp, pp);
}

int ScrubCore::GetCrashLogsScanner(IScanManager** pp)
{
    return scanner(ScannerKind::CrashLogs, pp);
}

int ScrubCore::GetITunesCachesScanner(IScanManager** pp)
{
    return scanner(ScannerKind::ITunesCaches, pp);
}

int ScrubCore::GetPhotoExportScanner(IScanManager** pp)
{
    return scanner(ScannerKind::PhotoExport, pp);
}

int ScrubCore::GetPhotoCompressScanner(IScanManager** pp)
{
    return scanner(ScannerKind::PhotoCompress, pp);
}

int ScrubCore::GetPrivacyDataManager(IPrivacyDataManager** pp)
{
    return hand(pp, m_privacy, [this] { return createPrivacyDataManager(m_session); });
}

} // namespace kz
