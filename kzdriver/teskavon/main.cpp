// Teskavon: copies named folders of one tree into another and reports its
// progress on standard output, one line at a time:
//   TOTAL <bytes>
//   PROGRESS <bytes copied> <bytes>
// Usage: Teskavon [--throttle-ms <n>] <from> <to> <folder>...
// Exit codes: 0 done, 2 usage, 3 read or write error, 4 no space left.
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

int copyTree(const fs::path& from, const fs::path& to, Copy& copy)
{
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec)
        return ec.value() == ENOSPC ? 4 : 3;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        // lexical: the iterator's paths all start with from
        const fs::path target = to / it->path().lexically_relative(from);
        if (it->is_symlink())
            continue; // never followed
        if (it->is_directory()) {
            fs::create_directories(target, ec);
            if (ec)
                return ec.value() == ENOSPC ? 4 : 3;
        } else if (it->is_regular_file()) {
            if (int rc = copyFile(it->path(), target, copy))
                return rc;
        }
    }
    return ec ? 3 : 0;
}

unsigned long long treeSize(const fs::path& root)
{
    unsigned long long total = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_symlink() && it->is_regular_file())
            total += it->file_size(ec);
    }
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    Copy copy;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--throttle-ms") == 0 && i + 1 < argc)
            copy.throttleMs = std::atoi(argv[++i]);
        else
            args.push_back(argv[i]);
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: Teskavon [--throttle-ms <n>] <from> <to> <folder>...\n");
        return 2;
    }
    const fs::path from = args[0];
    const fs::path to = args[1];
    for (size_t i = 2; i < args.size(); ++i) {
        if (args[i].empty() || args[i].find('/') != std::string::npos || args[i] == "..") {
            std::fprintf(stderr, "Teskavon: bad folder name\n");
            return 2;
        }
        std::error_code ec;
        if (fs::is_directory(fs::symlink_status(from / args[i], ec)))
            copy.total += treeSize(from / args[i]);
    }
    std::printf("TOTAL %llu\n", copy.total);
    copy.report(true);
    for (size_t i = 2; i < args.size(); ++i) {
        std::error_code ec;
        // a folder that is a link is copied as an empty folder
        if (!fs::is_directory(fs::symlink_status(from / args[i], ec))) {
            fs::create_directories(to / args[i], ec);
            continue;
        }
        if (int rc = copyTree(from / args[i], to / args[i], copy))
            return rc;
    }
    copy.report(true);
    return 0;
}
