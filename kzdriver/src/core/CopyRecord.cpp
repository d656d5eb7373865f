/*
 * Pairs the stat identity of a source file with that of its copy, stores the pairs in a flat
 * binary file and tells whether files on disk still match them. Entries sit in one vector, and a
 * map from the copy's device and inode gives their positions in it; load and addSettled both fill
 * the two through add. A lookup finds a candidate by that key and then compares the whole
 * identity, so a reused inode is no match. addSettled belongs after the copies are written, as it
 * measures their change times against a fresh stamp.
 */
#include "CopyRecord.h"

#include "FileCopy.h"

#include <Platform.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

namespace kz {

const char* const CopyRecord::kFileName = "Identities.bin";

namespace {

// Holds two zero bytes, so it is compared with memcmp and written with an explicit length; string
// functions would stop at the first zero.
constexpr char kMagic[8] = { 'K', 'Z', 'I', 'D', 'S', '\0', '\0', '1' };
constexpr size_t kNumbers = 10; // two identities of five numbers
constexpr off_t kLargestRecord = off_t(1) << 30;
const char kStampName[] = ".identities.stamp";

long long nanoseconds(const struct timespec& t)
{
    return (long long)t.tv_sec * 1000000000ll + t.tv_nsec;
}

// Lowest byte first whatever the machine's own order: 0x0102 becomes 02 01 and six zero bytes.
// Reader::number undoes exactly this.
void putNumber(std::string& out, std::uint64_t value)
{
    char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    out.append(bytes, 8);
}

// Reads the file's numbers and paths from a cursor that never passes the end.
class Reader {
public:
    explicit Reader(const std::string& data)
        : m_data(data)
    {
    }
    bool number(std::uint64_t* value)
    {
        // m_pos never exceeds the size, so the subtraction cannot wrap, while m_pos plus a huge
        // count could.
        if (m_data.size() - m_pos < 8)
            return false;
        *value = 0;
        // Without the unsigned char cast a byte such as 0xff could be sign-extended and set all
        // the higher bits.
        for (int i = 0; i < 8; ++i)
            *value |= std::uint64_t((unsigned char)m_data[m_pos + size_t(i)]) << (8 * i);
        m_pos += 8;
        return true;
    }
    bool bytes(size_t count, std::string* out)
    {
        if (m_data.size() - m_pos < count)
            return false;
        out->assign(m_data, m_pos, count);
        m_pos += count;
        return true;
    }
    bool atEnd() const { return m_pos == m_data.size(); }

private:
    // Only a reference: the string must outlive the reader.
    const std::string& m_data;
    size_t m_pos = 0;
};

bool readWhole(const std::string& path, std::string* data)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO put at this path; the S_ISREG test then
    // turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    // The size is bounded before the buffer is allocated from it.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLargestRecord;
    if (ok) {
        data->resize(size_t(st.st_size));
        // A file that shrank since fstat gives fewer bytes than asked for and is refused.
        ok = platform::readUpTo(fd, &(*data)[0], data->size()) == (long long)data->size();
    }
    ::close(fd);
    return ok;
}

} // namespace

FileIdentity FileIdentity::of(const struct stat& st)
{
    FileIdentity id;
    id.device = (unsigned long long)st.st_dev;
    id.inode = (unsigned long long)st.st_ino;
    id.size = (unsigned long long)st.st_size;
    id.modifiedNs = nanoseconds(st.st_mtim);
    id.changedNs = nanoseconds(st.st_ctim);
    return id;
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    return device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

bool CopyRecord::load(const std::string& path)
{
    *this = CopyRecord();
    std::string data;
    if (!readWhole(path, &data))
        return false;
    Reader in(data);
    std::string magic;
    std::uint64_t count = 0;
    // Bounds the count by what the file could hold at 80 bytes per entry. Two entries make 8 + 8 +
    // 160 = 176 bytes, and 176 / 80 allows 2. The header is not deducted, so the reads below still
    // check for the end.
    if (!in.bytes(sizeof kMagic, &magic) || std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0
        || !in.number(&count) || count > data.size() / (8 * kNumbers))
        return false;
    // Filled apart from *this, so a failure halfway leaves the empty record set at the start.
    CopyRecord record;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t n[kNumbers];
        for (std::uint64_t& value : n) {
            if (!in.number(&value))
                return false;
        }
        Entry entry;
        FileIdentity* ids[] = { &entry.source, &entry.copy };
        // Side 0 takes n[0] to n[4] and side 1 takes n[5] to n[9], in the order save writes them.
        for (int side = 0; side < 2; ++side) {
            const std::uint64_t* v = n + side * 5;
            *ids[side] = { v[0], v[1], v[2], (long long)v[3], (long long)v[4] };
        }
        record.add(entry);
    }
    if (!in.atEnd())
        return false;
    *this = std::move(record);
    return true;
}

bool CopyRecord::save(const std::string& path) const
{
    std::string out(kMagic, sizeof kMagic);
    putNumber(out, m_entries.size());
    for (const Entry& entry : m_entries) {
        for (const FileIdentity* id : { &entry.source, &entry.copy }) {
            putNumber(out, id->device);
            putNumber(out, id->inode);
            putNumber(out, id->size);
            // Times are signed; the cast keeps their bits and load casts them back, so a time
            // before 1970 survives.
            putNumber(out, std::uint64_t(id->modifiedNs));
            putNumber(out, std::uint64_t(id->changedNs));
        }
    }
    const std::string aside = path + ".new";
    ::unlink(aside.c_str());
    // With O_EXCL the file is newly made here, so its contents are ours alone.
    const int fd
        = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = platform::writeAll(fd, out.data(), out.size());
    // Closes even after a failed write, and counts an error reported by close as a failed save.
    ok = ::close(fd) == 0 && ok;
    // what it replaces is overwritten, and on the disk, before its blocks
    // are freed: no trace of the files it told of is left
    const int old = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (old >= 0) {
        struct stat st;
        // A file with a second name is left as it is, because zeroing it would destroy the data
        // under that other name too.
        if (ok && ::fstat(old, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1)
            ok = zeroFileData(old) && ::fsync(old) == 0;
        ::close(old);
    }
    if (!ok || ::rename(aside.c_str(), path.c_str()) != 0) {
        ::unlink(aside.c_str());
        return false;
    }
    return true;
}

void CopyRecord::add(const Entry& entry)
{
    // one entry per copy: a later one replaces it
    const auto known = m_byCopy.find({ entry.copy.device, entry.copy.inode });
    // The key is the same, so the new entry takes the old one's place and the index stays right.
    if (known != m_byCopy.end()) {
        m_entries[known->second] = entry;
        return;
    }
    // The index holds positions, not pointers, since push_back may move the entries. Pointers
    // returned by the lookups hold only until the record next changes.
    m_byCopy[{ entry.copy.device, entry.copy.inode }] = m_entries.size();
    m_entries.push_back(entry);
}

void CopyRecord::addSettled(const std::vector<Entry>& entries, const std::string& folder)
{
    long long latest = 0;
    for (const Entry& entry : entries)
        latest = std::max(latest, entry.copy.changedNs);
    long long settled = 0;
    // A failed stampAfter may have left a too early stamp in settled, so it is set anew. With
    // copies changed at 100 and 104, a stamp of 108 admits both; without one the limit is 104 and
    // only the first is added.
    if (!stampAfter(folder, latest, &settled))
        settled = latest;
    for (const Entry& entry : entries) {
        if (entry.copy.changedNs < settled)
            add(entry);
    }
}

const CopyRecord::Entry* CopyRecord::unchangedCopy(const struct stat& copy) const
{
    const auto it
        = m_byCopy.find({ (unsigned long long)copy.st_dev, (unsigned long long)copy.st_ino });
    if (it == m_byCopy.end() || FileIdentity::of(copy) != m_entries[it->second].copy)
        return nullptr;
    return &m_entries[it->second];
}

const CopyRecord::Entry* CopyRecord::sameOnBothSides(
    const struct stat& copy, const struct stat& source) const
{
    const Entry* entry = unchangedCopy(copy);
    return entry && FileIdentity::of(source) == entry->source ? entry : nullptr;
}

bool CopyRecord::stamp(const std::string& folder, unsigned long long* device, long long* ns)
{
    // A leftover of this name is removed first, or O_EXCL would make the open fail.
    const std::string path = folder + "/" + kStampName;
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat st;
    // Read before the unlink below, which would itself change the file's ctime.
    const bool ok = ::fstat(fd, &st) == 0;
    ::close(fd);
    ::unlink(path.c_str());
    if (ok) {
        *device = (unsigned long long)st.st_dev;
        *ns = nanoseconds(st.st_ctim);
    }
    return ok;
}

bool CopyRecord::stampAfter(const std::string& folder, long long latestNs, long long* ns)
{
    // the file system's clock moves by its ticks (a few milliseconds)
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    unsigned long long device = 0;
    while (stamp(folder, &device, ns)) {
        if (*ns > latestNs)
            return true;
        // Ends the wait when latestNs lies far ahead of the file system's clock, as after that
        // clock was set back.
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

} // namespace kz
