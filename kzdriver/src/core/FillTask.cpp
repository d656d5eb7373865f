#include "FillTask.h"

#include "ConfinedFolder.h"
#include "DeviceRepair.h"

#include <Platform.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kz {

namespace {
constexpr auto kProgressEvery = std::chrono::milliseconds(200);
constexpr auto kLockedEvery = std::chrono::milliseconds(1000);
constexpr size_t kChunk = 1 << 20;
// bytes written whose writeback is not yet waited for
constexpr unsigned long long kWriteBehind = 32ull << 20;
constexpr int kCancelled = -1;

// The filler's bytes: eight xorshift64 streams interleaved word by word,
// independent steps the processor runs side by side. No word is zero and
// no block is like another, so a disk or file system that compresses or
// deduplicates stores every byte written.
class Pattern {
public:
    static constexpr size_t kLanes = 8;

    Pattern()
    {
        std::uint64_t seed = 0x9E3779B97F4A7C15ull;
        for (std::uint64_t& lane : m_lanes) {
            // splitmix64: well spread, never zero starting states
            std::uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            lane = (z ^ (z >> 31)) | 1;
        }
    }

    // words.size() is a multiple of kLanes.
    void next(std::vector<std::uint64_t>& words)
    {
        for (size_t i = 0; i < words.size(); i += kLanes) {
            for (size_t l = 0; l < kLanes; ++l) {
                std::uint64_t x = m_lanes[l];
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
                m_lanes[l] = x;
                words[i + l] = x;
            }
        }
    }

private:
    std::uint64_t m_lanes[kLanes];
};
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
        return failed(work.error());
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
        return failed(folder.lastError());
    if (!folder.makeFolders(DeviceRepair::kFill))
        return failed(folder.lastError());
    ConfinedFolder::Fd filler
        = folder.createNew(std::string(DeviceRepair::kFill) + "/filler.bin", 0600);
    if (!filler.valid())
        return failed(folder.lastError());
    const int fd = filler.get();
    std::vector<std::uint64_t> chunk(kChunk / sizeof(std::uint64_t));
    Pattern pattern;
    unsigned long long& written = m_written;
    written = 0;
    unsigned long long waited = 0;
    auto last = std::chrono::steady_clock::now();
    int reported = 0;
    int code = 0;
    while (written < total && code == 0) {
        pattern.next(chunk);
        const size_t want = size_t(std::min<unsigned long long>(kChunk, total - written));
        if (!platform::writeAll(fd, chunk.data(), want)) {
            code = errno == ENOSPC
                ? KZE_PC_STORAGE_FULL
                : failed(std::string("write the filler: ") + std::strerror(errno));
            break;
        }
        const size_t n = want;
        // the disk writes while the next chunks are made: each chunk's
        // writeback starts at once and the one kWriteBehind back is waited
        // for and dropped from memory, so the pass ends soon after its last
        // write and holds little memory, however large it is
        ::sync_file_range(fd, off_t(written), off_t(n), SYNC_FILE_RANGE_WRITE);
        written += (unsigned long long)n;
        for (; written - waited > kWriteBehind; waited += kChunk) {
            ::sync_file_range(fd, off_t(waited), off_t(kChunk),
                SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
            ::posix_fadvise(fd, off_t(waited), off_t(kChunk), POSIX_FADV_DONTNEED);
        }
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
    // the pass is done when all its bytes are on the disk (a filler removed
    // while its pages wait in memory overwrites nothing)
    if (code == 0 && ::fdatasync(fd) != 0)
        code = errno == ENOSPC ? KZE_PC_STORAGE_FULL
                               : failed(std::string("sync the filler: ") + std::strerror(errno));
    return code;
}

} // namespace kz
