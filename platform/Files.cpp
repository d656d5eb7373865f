/*
 * File helpers over POSIX calls: read and write loops that cope with short transfers and
 * interrupts, path tests, and recursive copying and removal. A file's data is copied through
 * readUpTo and writeAll; folders go through forEachEntry, which calls copyPath or removePath again
 * for each entry. A symbolic link met on the way is copied or removed as a link, not followed. A
 * folder copy that fails midway leaves what it has already copied.
 */
#include "Platform.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool copyFileData(const std::string& from, const std::string& to, mode_t mode)
{
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    // O_EXCL refuses an existing target, so the unlink after a failure removes only a file created
    // here. The umask may still take bits off the mode.
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 07777);
    if (out < 0) {
        close(in);
        return false;
    }
    char buf[1 << 16];
    bool ok = true;
    for (;;) {
        const long long n = readUpTo(in, buf, sizeof buf);
        if (n < 0 || (n > 0 && !writeAll(out, buf, static_cast<size_t>(n)))) {
            ok = false;
            break;
        }
        // readUpTo comes back short only at the end of the file. A file of exactly 65536 bytes
        // needs a second round, which reads 0.
        if (n < static_cast<long long>(sizeof buf))
            break;
    }
    close(in);
    // Closing can report a write error that was held back until now, so it counts as a failed
    // copy.
    if (close(out) != 0)
        ok = false;
    if (!ok)
        unlink(to.c_str());
    return ok;
}

// Visits each entry of a folder but "." and ".."; false when the folder
// cannot be read or a visit failed. The walk stops at the first failure
// only when asked to.
bool forEachEntry(const std::string& dir, bool stopAtFailure,
    const std::function<bool(const std::string& name)>& visit)
{
    DIR* d = opendir(dir.c_str());
    if (!d)
        return false;
    bool ok = true;
    while (dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n == "." || n == "..")
            continue;
        if (!visit(n)) {
            ok = false;
            if (stopAtFailure)
                break;
        }
    }
    closedir(d);
    return ok;
}

}  // namespace

// Goes on until every byte is written, since one call may take only a part. A negative `at` writes
// at the descriptor's own position and moves it; otherwise pwrite leaves that position alone.
bool writeAll(int fd, const void* data, size_t size, long long at)
{
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = at < 0 ? write(fd, bytes + done, size - done)
                                 : pwrite(fd, bytes + done, size - done, off_t(at) + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // A write of nothing sets no errno and would keep the loop turning, so it is reported as
        // EIO.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Fewer than `size` bytes means the end was reached. An error gives -1 even when some bytes had
// already been read.
long long readUpTo(int fd, void* data, size_t size, long long at)
{
    char* bytes = static_cast<char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = at < 0 ? read(fd, bytes + done, size - done)
                                 : pread(fd, bytes + done, size - done, off_t(at) + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<long long>(done);
}

bool readAll(int fd, std::string* content)
{
    content->clear();
    struct stat st;
    // room for a regular file's bytes and one more, so that one read
    // finds the end; others grow as they come
    size_t room = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0
        ? static_cast<size_t>(st.st_size) + 1
        : 4096;
    size_t used = 0;
    for (;;) {
        // A regular file of 100 bytes gets 101 bytes of room and ends in one pass. A pipe with
        // 5000 bytes fills 4096, grows to 8192, reads the other 904 and is cut to 5000 below.
        content->resize(std::max(room, used * 2));
        const long long n = readUpTo(fd, &(*content)[used], content->size() - used);
        if (n < 0) {
            content->clear();
            return false;
        }
        used += static_cast<size_t>(n);
        if (used < content->size())
            break;
    }
    content->resize(used);
    return true;
}

bool pathExists(const std::string& path)
{
    struct stat st {};
    // lstat looks at the link itself, so a dangling link exists here, while isDirectory follows
    // links.
    return !path.empty() && lstat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool copyPath(const std::string& from, const std::string& to)
{
    struct stat st {};
    if (from.empty() || to.empty() || lstat(from.c_str(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        char buf[PATH_MAX + 1];
        ssize_t n = readlink(from.c_str(), buf, PATH_MAX);
        if (n < 0)
            return false;
        return symlink(std::string(buf, static_cast<size_t>(n)).c_str(), to.c_str()) == 0;
    }
    if (S_ISREG(st.st_mode))
        return copyFileData(from, to, st.st_mode);
    if (!S_ISDIR(st.st_mode))
        return false;
    // The owner's bits are added so that entries can be created in the copy of a read-only folder.
    // An existing target fails here, so folders are not merged.
    if (mkdir(to.c_str(), (st.st_mode & 07777) | S_IRWXU) != 0)
        return false;
    return forEachEntry(from, true,
        [&](const std::string& n) { return copyPath(from + "/" + n, to + "/" + n); });
}

bool removePath(const std::string& path)
{
    struct stat st {};
    if (path.empty() || lstat(path.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode))
        return unlink(path.c_str()) == 0;
    // everything that can go goes, even after a failure
    const bool ok = forEachEntry(
        path, false, [&](const std::string& n) { return removePath(path + "/" + n); });
    // rmdir stands first so that it is tried even when an entry failed.
    return rmdir(path.c_str()) == 0 && ok;
}

}  // namespace platform
