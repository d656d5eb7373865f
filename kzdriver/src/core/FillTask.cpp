#include "FillTask.h"

#include "ConfinedFolder.h"
#include "DeviceRepair.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

namespace kz {

namespace {
constexpr auto kProgressEvery = std::chrono::milliseconds(200);
constexpr auto kLockedEvery = std::chrono::milliseconds(1000);
constexpr size_t kChunk = 1 << 20;
constexpr int kCancelled = -1;
} // namespace

FillTask::FillTask(SessionPtr session, CCallBack* cb)
    : OperationTask(std::move(session), cb, "fill")
{
}

int FillTask::execute()
{
    std::lock_guard<std::recursive_mutex> lock(session()->operationMutex());
    if (!attached()) {
        notify(CBT_FAILED,
            static_cast<unsigned long long>(static_cast<long long>(KZE_DEVICE_ERROR)), 1);
        return -1;
    }
    const DeviceState state = device().readState();
    unsigned long long total = device().freeBytes();
    if (state.fillLimit > 0 && total > state.fillLimit)
        total = state.fillLimit;
    if (total == 0) {
        if (notify(CBT_PROGRESS, 0, 1) == CBR_CANCEL)
            return 0;
        notify(CBT_SUCCESS, 1, 1);
        return 0;
    }
    const int code = fill(total);
    if (code == kCancelled)
        return 0;
    if (code != 0) {
        // p1 the error code (negative, as a two's complement), p2 the bytes
        // the pass was to write
        notify(CBT_FAILED, static_cast<unsigned long long>(static_cast<long long>(code)), total);
        return -1;
    }
    notify(CBT_SUCCESS, total, total);
    return 0;
}

int FillTask::fill(unsigned long long total)
{
    // a locked device is filled once it is unlocked
    for (;;) {
        if (!device().readState().passcodeLocked())
            break;
        if (notify(CBT_PROGRESS, 0, total) == CBR_CANCEL)
            return kCancelled;
        if (!pause(int(kLockedEvery.count())))
            return KZE_DEVICE_ERROR;
    }
    if (const int fault = checkpointCode(0))
        return fault;
    // a crash leaves the filler; the next open removes it
    const DeviceRepair::WorkLock work(device().folder());
    if (!work.locked())
        return KZE_INTERNAL;
    const ConfinedFolder folder(device().folder());
    const int code = writeFiller(folder, total);
    folder.remove(DeviceRepair::kFill);
    return code;
}

int FillTask::writeFiller(const ConfinedFolder& folder, unsigned long long total)
{
    // the filler folder and file are our own: whatever stands at their
    // place (a link) is removed, never written through; a link on the way
    // to them (files/ itself) makes the fill fail
    struct stat st;
    if (folder.entry(DeviceRepair::kFill, &st) && !S_ISDIR(st.st_mode)
        && !folder.remove(DeviceRepair::kFill))
        return KZE_INTERNAL;
    if (!folder.makeFolders(DeviceRepair::kFill))
        return KZE_INTERNAL;
    ConfinedFolder::Fd filler
        = folder.createNew(std::string(DeviceRepair::kFill) + "/filler.bin", 0600);
    if (!filler.valid())
        return KZE_INTERNAL;
    const int fd = filler.get();
    std::vector<unsigned char> chunk(kChunk);
    unsigned long long seed = 0x9E3779B97F4A7C15ull;
    unsigned long long& written = m_written;
    written = 0;
    auto last = std::chrono::steady_clock::now();
    int reported = 0;
    int code = 0;
    while (written < total && code == 0) {
        for (unsigned char& byte : chunk) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            byte = (unsigned char)seed;
        }
        const size_t want = size_t(std::min<unsigned long long>(kChunk, total - written));
        const ssize_t n = ::write(fd, chunk.data(), want);
        if (n <= 0) {
            code = errno == ENOSPC ? KZE_PC_STORAGE_FULL : KZE_INTERNAL;
            break;
        }
        written += (unsigned long long)n;
        const auto now = std::chrono::steady_clock::now();
        const int percent = int(written * 100 / total);
        if (now - last < kProgressEvery && percent == reported && written < total)
            continue;
        last = now;
        reported = percent;
        if (notify(CBT_PROGRESS, written, total) == CBR_CANCEL)
            code = kCancelled;
        else
            code = checkpointCode(percent);
        if (code == 0)
            stepPause();
    }
    return code;
}

} // namespace kz
