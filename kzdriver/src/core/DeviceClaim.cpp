#include "DeviceClaim.h"

#include "ConfinedFolder.h"
#include "VirtualDevice.h"

#include <kzdriver/KzTypes.h>

#include <sys/stat.h>

#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>

namespace kz {

const char* const DeviceClaim::kDeviceLock = "device.claim.lock";

namespace {

const char* const kCacheLockSuffix = ".claim.lock";

// The claims of this process, one per device folder and backup cache. A
// claim whose last holder lets it go stays listed until its locks are
// released, so a new claim never meets this process's own dying locks.
struct Registry {
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, std::weak_ptr<DeviceClaim>> claims;
};

Registry& registry()
{
    // never destroyed: sessions and scheduled restarts let their claims go
    // while the process ends
    static Registry* const claims = new Registry;
    return *claims;
}

// An entry where the lock file belongs that is no lock file of ours.
bool foreignEntry(const ConfinedFolder& folder, const std::string& name)
{
    struct stat st;
    return folder.entry(name, &st) && (!S_ISREG(st.st_mode) || st.st_nlink != 1);
}

} // namespace

DeviceClaim::DeviceClaim(std::string key)
    : m_key(std::move(key))
{
}

DeviceClaim::~DeviceClaim()
{
    if (!m_registered)
        return; // never handed out: its locks go with it
    Registry& claims = registry();
    std::lock_guard<std::mutex> lock(claims.mutex);
    m_deviceLock.release();
    m_cacheLock.release();
    claims.claims.erase(m_key);
    claims.released.notify_all();
}

DeviceClaim::Ptr DeviceClaim::take(const VirtualDevice& device, std::string* reason, int* code)
{
    const std::string cacheName = device.udid() + kCacheLockSuffix;
    const std::string cacheFolder = platform::backupCacheDir();
    const std::string key = device.folder() + '\n' + cacheFolder + "/" + cacheName;
    Registry& claims = registry();
    std::unique_lock<std::mutex> lock(claims.mutex);
    for (;;) {
        const auto it = claims.claims.find(key);
        if (it == claims.claims.end())
            break;
        if (Ptr held = it->second.lock())
            return held;
        claims.released.wait(lock);
    }
    *code = KZE_INTERNAL;
    if (!platform::makePath(cacheFolder)) {
        // as the backup tells a cache it cannot make
        *reason = cacheFolder + ": the folder cannot be made";
        *code = KZE_PC_STORAGE_FULL;
        return nullptr;
    }
    Ptr claim(new DeviceClaim(key));
    if (!lockIn(ConfinedFolder(device.folder()), kDeviceLock, &claim->m_deviceLock, reason, code)
        || !lockIn(ConfinedFolder(cacheFolder), cacheName, &claim->m_cacheLock, reason, code))
        return nullptr;
    claim->m_registered = true;
    claims.claims[key] = claim;
    return claim;
}

bool DeviceClaim::lockIn(const ConfinedFolder& folder, const std::string& name,
    platform::FileLock* lock, std::string* reason, int* code)
{
    const std::string path = folder.path(name);
    std::string error;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ConfinedFolder::Fd dir = folder.openFolder("");
        if (!dir.valid()) {
            error = "the folder cannot be opened";
            break;
        }
        switch (lock->tryLockAt(dir.get(), name, &error)) {
        case platform::FileLock::Taken:
            return true;
        case platform::FileLock::Held: {
            const int holder = platform::FileLock::holderOf(path);
            *reason = path + " is held by "
                + (holder > 0 ? "process " + std::to_string(holder) : "another program");
            return false;
        }
        case platform::FileLock::Failed:
            break;
        }
        const int failure = errno;
        if (failure == ENOSPC || failure == EDQUOT)
            *code = KZE_PC_STORAGE_FULL;
        if (attempt > 0 || !foreignEntry(folder, name))
            break;
        // what a user or another program put there goes as itself
        if (!folder.remove(name)) {
            error += " (and it cannot be removed)";
            break;
        }
    }
    *reason = path + ": " + error;
    return false;
}

} // namespace kz
