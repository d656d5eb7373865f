// Teskavon: copies named folders of one tree into another and reports its
// progress on standard output, one line at a time:
//   TOTAL <bytes>
//   PROGRESS <bytes copied> <bytes>
// Usage: Teskavon [--throttle-ms <n>] [--need-space] [--keep-present]
//                 [--skip <path>]... [--previous <folder>] [--record <file>]
//                 <from> <to> <folder>...
// One walk lists what is to be copied and counts its bytes; with
// --need-space the copy does not start when the file system of <to> has
// fewer bytes free than that. With --keep-present a file that stands in
// <to> already (the caller put it there) is left as it is and not counted;
// a folder named by --skip (its path below <from>) is not copied at all.
// With --previous a file of which <folder> (an earlier copy of <from>)
// holds a copy that its record (kz::CopyRecord, <folder>/Identities.bin)
// tells is the same, source and copy unchanged, is not copied: its bytes
// count as done. With --record the identities of the files copied, of
// each source and of its copy, are written to <file>, those that are
// settled only. Holes are kept. Exit codes: 0 done, 2 usage, 3 read or write
// error, 4 no space left.
// Links below <from> are never followed (a linked folder is not copied), and
// every file is created new below <to>, never opened through an existing entry.
// The helper ends with the program that started it.

#include "core/CopyRecord.h"
#include "core/FileCopy.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Copy {
    unsigned long long total = 0;
    unsigned long long done = 0;
    int throttleMs = 0;
    bool keepPresent = false;
    std::set<fs::path> skip;
    // With a previous copy: its record, and the bytes of the files it
    // holds the same.
    kz::CopyRecord previous;
    unsigned long long kept = 0;
    std::chrono::steady_clock::time_point lastReport;

    // With a record: the stamp of <to>'s file system taken before the
    // walk, and what is known of each file copied.
    bool recording = false;
    unsigned long long stampDevice = 0;
    long long stampNs = 0;
    std::vector<kz::CopyRecord::Entry> copied;

    void report(bool force)
    {
        const auto now = std::chrono::steady_clock::now();
        if (!force && now - lastReport < std::chrono::milliseconds(50))
            return;
        lastReport = now;
        std::printf("PROGRESS %llu %llu\n", done, total);
        std::fflush(stdout);
    }
};

int failure(int error)
{
    return error == ENOSPC ? 4 : 3;
}

int copyFile(const fs::path& from, const fs::path& to, Copy& copy)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (in < 0)
        return 3;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        ::close(in);
        return failure(errno);
    }
    struct stat before, after, made;
    if (::fstat(in, &before) != 0) {
        ::close(in);
        ::close(out);
        return 3;
    }
    const bool copied = kz::copyFileData(
        in, out,
        [&](unsigned long long n) {
            copy.done += n;
            copy.report(false);
        },
        &before);
    int rc = copied ? 0 : failure(errno);
    // the source's identity counts when the copy holds it whole: unchanged
    // while it was read, and last changed before the stamp taken before
    // the walk, so a later change cannot carry the same change time
    if (rc == 0 && copy.recording && ::fstat(in, &after) == 0
        && ::fstat(out, &made) == 0) {
        const kz::FileIdentity source = kz::FileIdentity::of(before);
        if (source == kz::FileIdentity::of(after) && source.device == copy.stampDevice
            && source.changedNs < copy.stampNs)
            copy.copied.push_back({ source, kz::FileIdentity::of(made) });
    }
    ::close(in);
    if (::close(out) != 0 && rc == 0)
        rc = failure(errno);
    if (copy.throttleMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(copy.throttleMs));
    return rc;
}

// What the copy makes, in walk order: folders, and files with their bytes.
struct Entry {
    fs::path from;
    fs::path to;
    bool folder;
};

// True when the previous copy's file at path is the same as the source of st.
bool sameInPrevious(const fs::path& path, const struct stat& st, const Copy& copy)
{
    struct stat was;
    return copy.previous.size() != 0 && ::lstat(path.c_str(), &was) == 0 && S_ISREG(was.st_mode)
        && copy.previous.sameOnBothSides(was, st);
}

// Lists the tree below from (links are never followed) and adds its bytes;
// previous: the same folder of the previous copy, if any.
int listTree(const fs::path& top, const fs::path& from, const fs::path& to,
    const fs::path& previous, std::vector<Entry>& entries, Copy& copy)
{
    entries.push_back({ from, to, true });
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        // lexical: the iterator's paths all start with from
        const fs::path target = to / it->path().lexically_relative(from);
        if (it->is_symlink())
            continue;
        if (it->is_directory()) {
            if (copy.skip.count(it->path().lexically_relative(top))) {
                it.disable_recursion_pending();
                continue;
            }
            entries.push_back({ it->path(), target, true });
        } else if (it->is_regular_file()) {
            struct stat present;
            if (copy.keepPresent && ::lstat(target.c_str(), &present) == 0)
                continue;
            struct stat st;
            if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                continue;
            copy.total += (unsigned long long)st.st_size;
            if (!previous.empty()
                && sameInPrevious(previous / it->path().lexically_relative(from), st, copy)) {
                copy.kept += (unsigned long long)st.st_size;
                continue;
            }
            entries.push_back({ it->path(), target, false });
        }
    }
    return ec ? 3 : 0;
}

int copyEntries(const std::vector<Entry>& entries, Copy& copy)
{
    for (const Entry& entry : entries) {
        if (entry.folder) {
            std::error_code ec;
            fs::create_directories(entry.to, ec);
            if (ec)
                return failure(ec.value());
        } else if (int rc = copyFile(entry.from, entry.to, copy)) {
            return rc;
        }
    }
    return 0;
}

// The record of the files copied, of the copies settled only: each copy's
// change time is older than a stamp taken after the last was written.
int writeRecord(const fs::path& to, const std::string& file, const Copy& copy)
{
    kz::CopyRecord record;
    record.addSettled(copy.copied, to);
    return record.save(file) ? 0 : failure(errno);
}

// Bytes free for an unprivileged writer on the file system that holds path,
// or its nearest existing parent.
unsigned long long bytesFree(fs::path path)
{
    struct statvfs st;
    while (::statvfs(path.c_str(), &st) != 0) {
        if (!path.has_relative_path())
            return 0;
        path = path.parent_path();
    }
    return (unsigned long long)st.f_bavail * st.f_frsize;
}

} // namespace

int main(int argc, char** argv)
{
    // a helper left running by a program killed meanwhile would go on
    // writing into folders the next run repairs or reuses
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Copy copy;
    bool needSpace = false;
    std::string recordFile;
    fs::path previous;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--throttle-ms") == 0 && i + 1 < argc)
            copy.throttleMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--need-space") == 0)
            needSpace = true;
        else if (std::strcmp(argv[i], "--keep-present") == 0)
            copy.keepPresent = true;
        else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc)
            recordFile = argv[++i];
        else if (std::strcmp(argv[i], "--previous") == 0 && i + 1 < argc)
            previous = argv[++i];
        else if (std::strcmp(argv[i], "--skip") == 0 && i + 1 < argc)
            copy.skip.insert(fs::path(argv[++i]));
        else
            args.push_back(argv[i]);
    }
    if (args.size() < 3) {
        std::fprintf(stderr,
            "usage: Teskavon [--throttle-ms <n>] [--need-space] [--keep-present] [--skip <path>]..."
            " [--previous <folder>] [--record <file>] <from> <to> <folder>...\n");
        return 2;
    }
    const fs::path from = args[0];
    const fs::path to = args[1];
    if (!recordFile.empty()) {
        std::error_code ec;
        fs::create_directories(to, ec);
        if (ec)
            return failure(ec.value());
        copy.recording = kz::CopyRecord::stamp(to, &copy.stampDevice, &copy.stampNs);
    }
    if (!previous.empty())
        copy.previous.load(previous / kz::CopyRecord::kFileName);
    std::vector<Entry> entries;
    for (size_t i = 2; i < args.size(); ++i) {
        if (args[i].empty() || args[i].find('/') != std::string::npos || args[i] == "..") {
            std::fprintf(stderr, "Teskavon: bad folder name\n");
            return 2;
        }
        std::error_code ec;
        // a folder the source lacks, or that is a link, is made empty
        if (!fs::is_directory(fs::symlink_status(from / args[i], ec))) {
            entries.push_back({ from / args[i], to / args[i], true });
            continue;
        }
        const fs::path before = previous.empty() ? previous : previous / args[i];
        if (int rc = listTree(from, from / args[i], to / args[i], before, entries, copy))
            return rc;
    }
    if (needSpace && bytesFree(to) < copy.total - copy.kept)
        return 4;
    copy.done = copy.kept;
    std::printf("TOTAL %llu\n", copy.total);
    copy.report(true);
    if (int rc = copyEntries(entries, copy))
        return rc;
    if (!recordFile.empty()) {
        if (int rc = writeRecord(to, recordFile, copy))
            return rc;
    }
    copy.report(true);
    return 0;
}
