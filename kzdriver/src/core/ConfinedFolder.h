#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kz {

// A folder whose contents are not trusted (a device folder, whatever a
// user or another program put into it). Every path below it is reached one
// component at a time with O_NOFOLLOW from the folder's own descriptor, so
// a link anywhere below the folder is an entry of its own: it is listed as
// nothing, removed as itself and never leads out of the folder. The folder
// itself may be reached through links.
//
// Paths are relative to the folder ("files/Downloads/a.part"); "" is the
// folder itself; absolute paths and ".." components are refused. An object
// keeps the folder open and remembers the last folders it looked into, so
// a run of lookups in a few folders is cheap; use one object per thread.
// An operation that fails keeps its reason for lastError().
class ConfinedFolder {
public:
    // An open file descriptor, closed with its owner.
    class Fd {
    public:
        Fd() = default;
        explicit Fd(int fd)
            : m_fd(fd)
        {
        }
        ~Fd();
        Fd(Fd&& other) noexcept;
        Fd& operator=(Fd&& other) noexcept;
        Fd(const Fd&) = delete;
        Fd& operator=(const Fd&) = delete;

        int get() const { return m_fd; }
        bool valid() const { return m_fd >= 0; }

    private:
        int m_fd = -1;
    };

    // A regular file found by files(), or an entry found by entries().
    struct File {
        std::string rel;
        struct stat st;
    };

    explicit ConfinedFolder(std::string root);
    ConfinedFolder(const ConfinedFolder&) = delete;
    ConfinedFolder& operator=(const ConfinedFolder&) = delete;

    const std::string& root() const { return m_root; }
    // root + "/" + rel, for APIs that take a path (after a check).
    std::string path(const std::string& rel) const;
    // True for a path this class accepts (relative, no "..").
    static bool acceptable(const std::string& rel);
    // The folder that holds rel ("" for an entry of the root itself).
    static std::string parentOf(const std::string& rel);
    // True when a folder above rel is one of folders.
    static bool below(const std::set<std::string>& folders, const std::string& rel);
    // Why the last operation that failed did: what it did, the path and the
    // system's reason ("rename data to .restore.old/data: Permission
    // denied"); empty while none has failed.
    const std::string& lastError() const { return m_error; }

    // lstat of rel, reached without following any link; false when it is
    // missing or a folder on the way is a link or no folder.
    bool entry(const std::string& rel, struct stat* st) const;
    // A regular file or a folder (not a link to one), reached without links.
    bool isFile(const std::string& rel) const;
    bool isFolder(const std::string& rel) const;

    // rel opened as a folder (invalid when it is a link or no folder).
    Fd openFolder(const std::string& rel) const;
    // rel opened with flags (O_NOFOLLOW and O_CLOEXEC added): the last
    // component is not followed either.
    Fd openFile(const std::string& rel, int flags, mode_t mode = 0600) const;
    // A new file at rel, never an existing one opened: whatever entry is
    // there (a file, a link; not a folder) is removed first, then the file
    // is created with O_EXCL | O_NOFOLLOW.
    Fd createNew(const std::string& rel, mode_t mode = 0600) const;
    // Creates the missing folders of rel; false when one on the way is a
    // link or a file.
    bool makeFolders(const std::string& rel) const;

    // The regular files below a folder (at any depth), sorted by path.
    // Links and special files are skipped; linked folders are not entered.
    std::vector<File> files(const std::string& rel) const;
    // Every entry below a folder (at any depth), sorted by path: folders,
    // files, links and special files as themselves (linked folders are not
    // entered).
    std::vector<File> entries(const std::string& rel) const;
    // The folders directly below a folder (not links to folders), sorted.
    std::vector<std::string> folders(const std::string& rel) const;
    // Bytes of a regular file, or of every file that files() lists below a folder.
    unsigned long long bytes(const std::string& rel) const;

    // Overwrites a regular file with zeros, syncs and removes it. A file
    // with more than one link is only removed: writing it would change the
    // file under its other names. A link or special file is removed as
    // itself. True when the entry is gone (or was missing).
    bool shred(const std::string& rel) const;
    // shred() for every entry below a folder, then the folders. The files
    // whose names all lie below the folder are overwritten, then written
    // to the disk with one sync of the file system, then removed; a file
    // with a name outside the folder is only removed. The folders go level
    // by level, deepest first, each level once the file system has written
    // its emptied blocks back (a folder block freed before keeps the names
    // removed from it on the disk). zeroed, when given, hears the count of
    // files overwritten after each. An entry that is no folder is shredded
    // alone.
    bool shredTree(
        const std::string& rel, const std::function<void(size_t zeroed)>& zeroed = {}) const;
    // Removes an entry or a whole tree without overwriting (folders go as
    // in shredTree).
    bool remove(const std::string& rel) const;
    // renameat() of two entries below the folder.
    bool rename(const std::string& from, const std::string& to) const;
    // A second name to (whose folder exists) for the regular file from,
    // while from is still the file expected (its device and inode): a name
    // that turns out to lead elsewhere is taken away again.
    bool link(const std::string& from, const std::string& to, const struct stat& expected) const;
    // Writes whatever of the folder's file system is not on the disk yet.
    bool syncFileSystem() const;

    // The whole content of a regular file; false for a link or no file, or
    // for one larger than maxBytes when it was opened.
    bool read(
        const std::string& rel, std::string* content, unsigned long long maxBytes = ~0ull) const;
    // Replaces rel by a new file holding content (written aside and synced,
    // then renamed, then its folder synced).
    bool write(const std::string& rel, const std::string& content) const;
    // Copies a regular file, holes kept, to target, a path outside the
    // folder that must not exist yet (it is created with O_EXCL).
    bool copyOut(const std::string& rel, const std::string& target) const;
    // Before a file is edited in place: one with more than one link is
    // replaced by a copy of its own (holes kept), so the edit reaches only
    // this name.
    bool ownCopy(const std::string& rel) const;

private:
    // The folder holding rel's last component, and that component.
    Fd openParent(const std::string& rel, std::string* name) const;
    // The folder given by its first count components, from the root's
    // descriptor: kept open by this object (the root or a cached folder;
    // valid until the cache changes), -1 when it cannot be reached.
    int folderAt(const std::vector<std::string>& parts, size_t count) const;
    // The same folder as a descriptor of the caller's own.
    Fd walk(const std::vector<std::string>& parts, size_t count) const;
    int rootFd() const;
    bool removeTree(
        const std::string& rel, bool shredding, const std::function<void(size_t)>& zeroed) const;
    // Keeps the reason of a failure for lastError(); false, or no descriptor.
    bool failed(const char* what, const std::string& rel, int error) const;
    Fd failedFd(const char* what, const std::string& rel, int error) const;

    // The folders looked into last, kept open: the files of a scan or a
    // shred come folder by folder, or from a few folders in turn.
    struct Cached {
        std::string rel;
        size_t depth;
        Fd fd;
    };
    static constexpr size_t kCachedFolders = 8;

    std::string m_root;
    mutable Fd m_rootFd;
    mutable std::vector<Cached> m_cached;
    mutable std::string m_error;
};

} // namespace kz
