#include "HelperCopyTask.h"

#include "BackupStore.h"
#include "CopyRecord.h"
#include "HelperProcess.h"

#include <chrono>
#include <cstdio>

namespace kz {

namespace {
constexpr auto kProgressEvery = std::chrono::milliseconds(400);
constexpr int kHelperNoSpace = 4;
} // namespace

int HelperCopyTask::copyWithHelper(const std::string& from, const std::string& to,
    const std::vector<std::string>& folders, CallBackType progressCode, int noSpaceCode,
    const CopyOptions& options)
{
    std::vector<std::string> args;
    if (options.needSpace)
        args.push_back("--need-space");
    if (options.keepPresent)
        args.push_back("--keep-present");
    if (!options.record.empty()) {
        args.push_back("--record");
        args.push_back(options.record);
    }
    const int stepMs = device().readState().stepMs;
    if (stepMs > 0) {
        args.push_back("--throttle-ms");
        args.push_back(std::to_string(stepMs));
    }
    args.push_back(from);
    args.push_back(to);
    args.insert(args.end(), folders.begin(), folders.end());

    HelperProcess helper;
    if (!helper.start(args))
        return KZE_INTERNAL;

    const unsigned long long before = options.doneBefore;
    int percent = 0;
    int reported = -1;
    auto last = std::chrono::steady_clock::now();
    while (!helper.finished()) {
        std::string line;
        if (helper.readLine(&line, 100)) {
            unsigned long long done = 0, total = 0;
            if (std::sscanf(line.c_str(), "PROGRESS %llu %llu", &done, &total) == 2
                && before + total > 0)
                percent = int(
                    std::min<unsigned long long>(99, (before + done) * 100 / (before + total)));
        }
        const auto now = std::chrono::steady_clock::now();
        if (percent == reported && now - last < kProgressEvery)
            continue;
        if (!attached()) {
            helper.kill();
            return KZE_DEVICE_ERROR;
        }
        reported = percent;
        last = now;
        if (notify(progressCode, (unsigned long long)percent) == CBR_CANCEL) {
            helper.kill();
            return KZE_STOPPED;
        }
        if (const int fault = checkpointCode(percent)) {
            helper.kill();
            return fault;
        }
    }
    const int rc = helper.wait();
    if (!attached())
        return KZE_DEVICE_ERROR;
    if (rc < 0)
        return KZE_STOPPED; // killed by name
    if (rc == kHelperNoSpace)
        return noSpaceCode;
    if (rc != 0)
        return KZE_INTERNAL;
    if (const int fault = checkpointCode(100))
        return fault;
    return 0;
}

std::vector<HelperCopyTask::SameFile> HelperCopyTask::sameFiles(const ConfinedFolder& device,
    const std::string& udid, const std::vector<ConfinedFolder::File>& backupFiles)
{
    std::vector<SameFile> same;
    CopyRecord record;
    if (!record.load(BackupStore::recordFile(udid)) || record.size() == 0)
        return same;
    for (const ConfinedFolder::File& copy : backupFiles) {
        const CopyRecord::Entry* entry = record.forCopy(copy.st);
        SameFile file;
        if (!entry || FileIdentity::of(copy.st) != entry->copy
            || !device.entry(copy.rel, &file.onDevice) || !S_ISREG(file.onDevice.st_mode)
            || FileIdentity::of(file.onDevice) != entry->source)
            continue;
        file.rel = copy.rel;
        file.inBackup = copy.st;
        same.push_back(file);
    }
    return same;
}

int HelperCopyTask::linkAll(const std::vector<SameFile>& files, CallBackType progressCode,
    const std::string& operation, const std::function<bool(const SameFile&)>& link,
    unsigned long long* bytes)
{
    auto last = std::chrono::steady_clock::now();
    int linked = 0;
    for (const SameFile& file : files) {
        const auto now = std::chrono::steady_clock::now();
        if (now - last >= kProgressEvery) {
            last = now;
            if (notify(progressCode, 0) == CBR_CANCEL)
                return KZE_STOPPED;
        }
        if (!link(file))
            continue;
        *bytes += file.bytes();
        if (const int fault = checkpointCode(operation, ++linked))
            return fault;
    }
    return 0;
}

} // namespace kz
