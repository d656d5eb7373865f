// Teskavon: copies named folders of one tree into another and reports its
// progress on standard output, one line at a time:
//   TOTAL <bytes>
//   PROGRESS <bytes copied> <bytes>
// Usage: Teskavon [--throttle-ms <n>] [--need-space] <from> <to> <folder>...
// One walk lists what is to be copied and counts its bytes; with
// --need-space the copy does not start when the file system of <to> has
// fewer bytes free than that. Exit codes: 0 done, 2 usage, 3 read or write
// error, 4 no space left.
// Links below <from> are never followed (a linked folder is not copied), and
// every file is created new below <to>, never opened through an existing entry.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Copy {
    unsigned long long total = 0;
    unsigned long long done = 0;
    int throttleMs = 0;
    std::chrono::steady_clock::time_point lastReport;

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

// 0, or the exit code of a failed write.
int writeAll(int fd, const char* data, ssize_t size)
{
    ssize_t written = 0;
    while (written < size) {
        const ssize_t w = ::write(fd, data + written, size_t(size - written));
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0)
            return errno == ENOSPC ? 4 : 3;
        written += w;
    }
    return 0;
}

int copyFile(const fs::path& from, const fs::path& to, Copy& copy)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (in < 0)
        return 3;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        ::close(in);
        return errno == ENOSPC ? 4 : 3;
    }
    // in-kernel copies first; read/write where the file systems refuse them
    bool kernelCopy = true;
    static std::vector<char> buffer(1 << 20);
    int rc = 0;
    for (;;) {
        ssize_t n = -1;
        if (kernelCopy) {
            n = ::copy_file_range(in, nullptr, out, nullptr, buffer.size(), 0);
            if (n < 0
                && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EPERM
                    || errno == EOPNOTSUPP)) {
                kernelCopy = false;
                continue;
            }
        } else {
            n = ::read(in, buffer.data(), buffer.size());
            if (n > 0)
                rc = writeAll(out, buffer.data(), n);
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            rc = errno == ENOSPC ? 4 : 3;
        if (rc || n <= 0)
            break;
        copy.done += (unsigned long long)n;
        copy.report(false);
    }
    ::close(in);
    if (::close(out) != 0 && rc == 0)
        rc = errno == ENOSPC ? 4 : 3;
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

// Lists the tree below from (links are never followed) and adds its bytes.
int listTree(const fs::path& from, const fs::path& to, std::vector<Entry>& entries, Copy& copy)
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
            entries.push_back({ it->path(), target, true });
        } else if (it->is_regular_file()) {
            std::error_code sizeError;
            const auto size = it->file_size(sizeError);
            if (!sizeError)
                copy.total += size;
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
                return ec.value() == ENOSPC ? 4 : 3;
        } else if (int rc = copyFile(entry.from, entry.to, copy)) {
            return rc;
        }
    }
    return 0;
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
    Copy copy;
    bool needSpace = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--throttle-ms") == 0 && i + 1 < argc)
            copy.throttleMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--need-space") == 0)
            needSpace = true;
        else
            args.push_back(argv[i]);
    }
    if (args.size() < 3) {
        std::fprintf(
            stderr, "usage: Teskavon [--throttle-ms <n>] [--need-space] <from> <to> <folder>...\n");
        return 2;
    }
    const fs::path from = args[0];
    const fs::path to = args[1];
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
        if (int rc = listTree(from / args[i], to / args[i], entries, copy))
            return rc;
    }
    if (needSpace && bytesFree(to) < copy.total)
        return 4;
    std::printf("TOTAL %llu\n", copy.total);
    copy.report(true);
    if (int rc = copyEntries(entries, copy))
        return rc;
    copy.report(true);
    return 0;
}
