/*
 * A lock between processes, made of an flock on a named file that holds the owner's process id as
 * text. tryLock opens the folder and leaves the work to tryLockAt, which returns at once with
 * Taken, Held or Failed. release, also run by the destructor and by move assignment, removes the
 * file and closes the descriptors. Because the file goes away on release, a lock counts only while
 * its name still leads to the locked file.
 */
#include "Platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A holder that removes its file on release lets a waiter lock a file that
// no longer has a name; such a lock is given up and the name tried again.
constexpr int kAttempts = 8;

std::string reasonOf(int error)
{
    return std::strerror(error);
}

// Device and inode together identify a file; a name that is gone counts as a different file.
bool sameFile(int fd, int dirFd, const std::string& name)
{
    struct stat held, named;
    return ::fstat(fd, &held) == 0
        && ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

FileLock::~FileLock()
{
    release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_fd(other.m_fd)
    , m_dirFd(other.m_dirFd)
    , m_name(std::move(other.m_name))
{
    // The source is emptied so that its destructor does not release the lock that was just handed
    // over.
    other.m_fd = -1;
    other.m_dirFd = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        release();
        m_fd = other.m_fd;
        m_dirFd = other.m_dirFd;
        m_name = std::move(other.m_name);
        other.m_fd = -1;
        other.m_dirFd = -1;
    }
    return *this;
}

FileLock::Result FileLock::tryLock(const std::string& path, std::string* error)
{
    std::string folder = ".";
    std::string name = path;
    const auto slash = path.rfind('/');
    if (slash != std::string::npos) {
        // "/a.lock" splits into "/" and "a.lock", "run/a.lock" into "run" and "a.lock"; without a
        // slash the current folder is used.
        folder = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        if (error)
            *error = reasonOf(errno);
        return Failed;
    }
    // tryLockAt duplicates the descriptor it needs, so this one can be closed right after.
    const Result result = tryLockAt(dirFd, name, error);
    ::close(dirFd);
    return result;
}

FileLock::Result FileLock::tryLockAt(int dirFd, const std::string& name, std::string* error)
{
    // A lock already held is given up first, so the object holds none after Held or Failed.
    release();
    auto fail = [error](int code) {
        if (error)
            *error = reasonOf(code);
        errno = code;
        return Failed;
    };
    if (name.empty() || name.find('/') != std::string::npos)
        return fail(EINVAL);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // O_NONBLOCK: a FIFO put in the lock's place never holds us up
        const int fd = ::openat(
            dirFd, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
        if (fd < 0)
            return fail(errno);
        // a file with other names is no lock of ours: writing the holder's
        // id would change it under those names
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
            const int code = S_ISDIR(st.st_mode) ? EISDIR : S_ISREG(st.st_mode) ? EMLINK : EINVAL;
            ::close(fd);
            return fail(code);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            ::close(fd);
            // Another holder is an expected outcome, so `error` stays untouched.
            if (code == EWOULDBLOCK)
                return Held;
            return fail(code);
        }
        // The holder may have removed the file between the open and the flock. Without this check,
        // another process could lock a new file of the same name and both would believe they own
        // the lock.
        if (!sameFile(fd, dirFd, name)) {
            ::close(fd);
            continue;
        }
        const std::string pid = std::to_string(::getpid()) + "\n";
        // Emptied first, or "99" written over "12345" would leave the old tail behind. A short
        // write sets no errno, hence EIO as the fallback.
        if (::ftruncate(fd, 0) != 0
            || ::pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size())) {
            const int code = errno ? errno : EIO;
            ::close(fd);
            return fail(code);
        }
        // With its own descriptor of the folder, release finds the file even after the working
        // directory changes. If the duplication fails, the lock still holds but its file is not
        // removed.
        m_dirFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
        m_fd = fd;
        m_name = name;
        return Taken;
    }
    return fail(EAGAIN);
}

// Can be called repeatedly: the descriptors are set to -1, so a second call closes nothing.
void FileLock::release()
{
    if (m_fd >= 0) {
        // removed while still held, so no other holder's file is removed
        if (m_dirFd >= 0 && sameFile(m_fd, m_dirFd, m_name))
            ::unlinkat(m_dirFd, m_name.c_str(), 0);
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_dirFd >= 0) {
        ::close(m_dirFd);
        m_dirFd = -1;
    }
    m_name.clear();
}

// Only reads the number and does not test the lock, so the id may belong to a process that ended
// without releasing. A missing, empty or non-numeric file gives 0.
int FileLock::holderOf(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return 0;
    char text[32] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    return n > 0 ? std::atoi(text) : 0;
}

} // namespace platform
