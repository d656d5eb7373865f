/*
 * Copies and zeroes files by the ranges that hold data, so that holes stay holes. forEachDataRange
 * finds the ranges and passes each to a callback; zeroFileData and copyFileData are both built on
 * it. A callback that returns false ends the walk, and its errno is what the caller sees.
 */
#include "FileCopy.h"

#include <Platform.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace kz {

namespace {

// The most bytes moved by one request, and the size of the buffers.
constexpr size_t kPiece = 1 << 20;

// Errors of copy_file_range that only say the file systems cannot do it.
bool refusedByTheFileSystems(int error)
{
    return error == EXDEV || error == ENOSYS || error == EINVAL || error == EPERM
        || error == EOPNOTSUPP;
}

} // namespace

bool forEachDataRange(int fd, const std::function<bool(long long offset, long long length)>& range)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && forEachDataRange(fd, st, range);
}

bool forEachDataRange(int fd, const struct stat& st,
    const std::function<bool(long long offset, long long length)>& range)
{
    // The size is taken once: bytes appended during the walk are not visited.
    const off_t size = st.st_size;
    // a file whose blocks cover its size has no hole worth looking for
    if ((long long)st.st_blocks * 512 >= (long long)size)
        return size == 0 || range(0, size);
    off_t pos = 0;
    while (pos < size) {
        off_t data = ::lseek(fd, pos, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // only a hole is left
        // SEEK_HOLE is not tried after a failed SEEK_DATA, so errno still tells why that one
        // failed when it is tested below.
        off_t hole = data < 0 ? size : ::lseek(fd, data, SEEK_HOLE);
        if (data < 0) {
            if (errno != EINVAL && errno != EOPNOTSUPP)
                return false;
            data = pos; // the file system cannot tell: all of it is data
        }
        // A failed search for the hole, or a file that has grown past the known size, makes the
        // range end at that size.
        if (hole < 0 || hole > size)
            hole = size;
        // Data found at or beyond the known size leaves nothing to visit.
        if (hole <= data)
            break;
        if (!range(data, hole - data))
            return false;
        pos = hole;
    }
    return true;
}

bool zeroRange(int fd, long long offset, long long length)
{
    static const std::vector<char> zeros(kPiece, '\0');
    for (long long done = 0; done < length;) {
        // A length of 2.5 MiB goes out as 1, 1 and 0.5 MiB.
        const size_t chunk = size_t(std::min<long long>(length - done, (long long)zeros.size()));
        if (!platform::writeAll(fd, zeros.data(), chunk, offset + done))
            return false;
        done += (long long)chunk;
    }
    return true;
}

bool zeroFileData(int fd)
{
    return forEachDataRange(
        fd, [fd](long long offset, long long length) { return zeroRange(fd, offset, length); });
}

bool copyFileData(int in, int out, const std::function<void(unsigned long long)>& progress,
    const struct stat* known)
{
    struct stat st;
    if (known)
        st = *known;
    else if (::fstat(in, &st) != 0)
        return false;
    // Kept between calls, one for each thread, so copying many small files does not allocate a
    // piece for each.
    thread_local std::vector<char> buffer(kPiece);
    bool kernelCopy = true;
    off_t reached = 0; // the end of what is done, holes included
    auto copyRange = [&](long long offset, long long length) {
        if (progress && offset > reached)
            progress((unsigned long long)(offset - reached)); // a hole skipped
        // copy_file_range moves both offsets forward itself; the read and write branch has to do
        // so by hand. Each range lands at its own offset in the output, which is what leaves the
        // gaps between ranges as holes.
        loff_t from = offset;
        loff_t to = offset;
        const loff_t end = offset + length;
        while (from < end) {
            const size_t want = size_t(std::min<loff_t>(end - from, loff_t(kPiece)));
            ssize_t n = -1;
            if (kernelCopy) {
                n = ::copy_file_range(in, &from, out, &to, want, 0);
                if (n < 0 && refusedByTheFileSystems(errno)) {
                    // A refusal has copied nothing, so the same piece is tried again by read and
                    // write. The choice then holds for the rest of the file.
                    kernelCopy = false;
                    continue;
                }
            } else {
                n = ssize_t(platform::readUpTo(in, buffer.data(), want, from));
                if (n > 0 && !platform::writeAll(out, buffer.data(), size_t(n), to))
                    return false;
                if (n > 0) {
                    from += n;
                    to += n;
                }
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            if (n == 0)
                break; // the file became shorter while it was copied
            if (progress)
                progress((unsigned long long)n);
        }
        reached = off_t(end);
        return true;
    };
    if (!forEachDataRange(in, st, copyRange))
        return false;
    // With 10 MiB holding data at 0..1 and 4..5 MiB, reached is 5 MiB here. Progress has heard 1,
    // 3 and 1 MiB in pieces, the last 5 MiB are reported as skipped, and ftruncate sets the full
    // size.
    if (st.st_size <= reached)
        return true;
    if (progress)
        progress((unsigned long long)(st.st_size - reached));
    // a hole at the end is the size alone
    return ::ftruncate(out, st.st_size) == 0;
}

} // namespace kz
