/*
 * Turns the copy options into a command line, starts the helper process and follows its PROGRESS
 * lines until it ends. Between lines the loop looks at the device, the callback's answer and the
 * armed faults, and any of them can stop the copy early. Once the helper has finished, its exit
 * status is mapped to an error code.
 */
#include "HelperCopyTask.h"

#include "HelperProcess.h"

#include <chrono>
#include <cstdio>

namespace kz {

namespace {
// The helper's exit status for a full target disk.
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
    for (const std::string& folder : options.skip) {
        args.push_back("--skip");
        args.push_back(folder);
    }
    if (!options.previous.empty()) {
        args.push_back("--previous");
        args.push_back(options.previous);
    }
    if (!options.record.empty()) {
        args.push_back("--record");
        args.push_back(options.record);
    }
    const int stepMs = device().readState().stepMs;
    if (stepMs > 0) {
        args.push_back("--throttle-ms");
        args.push_back(std::to_string(stepMs));
    }
    // The source, the target and the folders follow the options, in this order.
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
        // The 100 ms limit keeps the checks below running while the helper prints nothing.
        if (helper.readLine(&line, 100)) {
            unsigned long long done = 0, total = 0;
            if (std::sscanf(line.c_str(), "PROGRESS %llu %llu", &done, &total) == 2
                && before + total > 0)
                percent = int(
                    std::min<unsigned long long>(99, (before + done) * 100 / (before + total)));
        }
        const auto now = std::chrono::steady_clock::now();
        // reported starts at -1, so the first pass notifies even at 0 percent.
        if (percent == reported && now - last < kProgressEvery)
            continue;
        if (!attached()) {
            // kill only sends the signal; on this and the other early returns, the destructor of
            // helper waits for the process to end.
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
    // Asked before the exit status is looked at, so a device that went away is reported as such
    // even if the helper failed too.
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

} // namespace kz
