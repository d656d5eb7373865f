#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kz {

// A file as stat tells it: which file it is, and the marks a change of it
// leaves. A program can set a file's modification time back, never its
// change time (ctime): every write, truncation, rename, link, unlink and
// change of its times or mode stamps it anew.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    unsigned long long size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;

    static FileIdentity of(const struct stat& st);
    bool operator==(const FileIdentity& other) const;
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// What a copy of the user-data folders (a backup) knows of each file it
// holds: the source file's identity when it was read (the device's file)
// and the copy's own once written, copied from and to the same path. A
// file is the same on both sides while each still has its recorded
// identity: any later change of either, an erase's edit of the copy
// included, stamps a new change time, and a missing file is a removal.
// Only settled identities are recorded: each change time is older than a
// file-system stamp taken before the source was read (for the source) or
// after the copy was written (for the copy), so no later change can carry
// the same change time.
//
// The record holds numbers only, no names (an erase takes files from the
// backup, and the record must not keep their names): a file is found by
// the device and inode of either side, and a path is the same on both
// sides when the file at it on each side has its recorded identity (a file
// moved since has a new change time). On disk (CopyRecord::kFileName in
// the backup's folder): a header, the count, then ten 64-bit numbers per
// file. A file cut short or of another form is read as an empty record:
// nothing is then known to be the same. The restore that follows the
// erases shreds it.
class CopyRecord {
public:
    static const char* const kFileName; // "Identities.bin"

    struct Entry {
        FileIdentity source;
        FileIdentity copy;
    };

    bool load(const std::string& path);
    // Written aside and renamed into place (unsynced: a record lost with
    // the power only makes every file count as changed); one it replaces
    // is overwritten first.
    bool save(const std::string& path) const;

    void add(const Entry& entry);
    // Adds the entries whose copies are settled: last changed before a
    // stamp of folder's file system taken after the last of them (without
    // one, before the last of them), so no later change can hide.
    void addSettled(const std::vector<Entry>& entries, const std::string& folder);
    // The entry of the copy that is the file of copy, while that file has
    // the identity recorded for it; null otherwise.
    const Entry* unchangedCopy(const struct stat& copy) const;
    // That entry, while the file of source has the source's identity
    // recorded with it too: the same file on both sides.
    const Entry* sameOnBothSides(const struct stat& copy, const struct stat& source) const;
    size_t size() const { return m_entries.size(); }

    // The file system's stamp of the present moment: the change time of a
    // file made in folder now (and removed again), with that file system's
    // device number. False when no file can be made there.
    static bool stamp(const std::string& folder, unsigned long long* device, long long* ns);
    // A stamp of folder's file system later than every change time given
    // (waiting at most about two seconds for the file system's clock to
    // move past them); false when there is none.
    static bool stampAfter(const std::string& folder, long long latestNs, long long* ns);

private:
    using Key = std::pair<unsigned long long, unsigned long long>; // device, inode
    struct KeyHash {
        size_t operator()(const Key& key) const
        {
            return std::hash<unsigned long long>()(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
        }
    };

    std::vector<Entry> m_entries;
    std::unordered_map<Key, size_t, KeyHash> m_byCopy;
};

} // namespace kz
