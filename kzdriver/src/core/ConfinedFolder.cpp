#include "ConfinedFolder.h"

#include "FileCopy.h"

#include <Platform.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

namespace kz {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The components of a relative path; false for an absolute path or "..".
bool split(const std::string& rel, std::vector<std::string>* parts)
{
    if (!rel.empty() && rel[0] == '/')
        return false;
    size_t start = 0;
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string::npos)
            end = rel.size();
        const std::string part = rel.substr(start, end - start);
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
            parts->push_back(part);
        start = end + 1;
    }
    return true;
}

std::string joined(const std::vector<std::string>& parts, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i)
        out += (i ? "/" : "") + parts[i];
    return out;
}

// Names of a folder's entries (read before anything is changed in it).
std::vector<std::string> entryNames(int dirFd)
{
    std::vector<std::string> names;
    const int fd = ::dup(dirFd);
    if (fd < 0)
        return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    return names;
}

// Opens an entry of a folder for its overwrite when it is still the file
// listed, with the names it had then (invalid otherwise).
ConfinedFolder::Fd openToZero(int dirFd, const std::string& name, const struct stat& st)
{
    // O_NONBLOCK: an entry swapped for a FIFO meanwhile never blocks us
    ConfinedFolder::Fd fd(
        ::openat(dirFd, name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat now;
    if (fd.valid()
        && !(::fstat(fd.get(), &now) == 0 && S_ISREG(now.st_mode) && now.st_ino == st.st_ino
            && now.st_dev == st.st_dev && now.st_nlink == st.st_nlink)) {
        errno = ESTALE; // no longer the file listed
        return ConfinedFolder::Fd();
    }
    return fd;
}

// Overwrites (when it is the file's only name), syncs and unlinks one entry
// of a folder.
bool shredAt(int dirFd, const std::string& name, const struct stat& st)
{
    if (S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_size > 0) {
        const ConfinedFolder::Fd fd = openToZero(dirFd, name, st);
        if (!fd.valid() || !zeroFileData(fd.get()) || ::fsync(fd.get()) != 0)
            return false;
    }
    return ::unlinkat(dirFd, name.c_str(), 0) == 0 || errno == ENOENT;
}

// Before a folder emptied here is removed, the file system writes its blocks
// back: Linux wipes a removed entry's name in the folder's block, but a block
// freed before it is written keeps on the disk the names it last had there.
// A sync of the folder alone is not enough: ext4 writes its blocks into the
// journal only, and drops their write in place when they are freed; the sync
// of the whole file system writes them where they are. Its result tells of
// other files of the file system too, so it is not taken for ours.
void writeBack(int folderFd)
{
    ::syncfs(folderFd);
}

// An entry below a tree being removed.
struct TreeEntry {
    std::string rel; // below the tree's folder
    struct stat st;
    size_t depth; // its components
};

// Every entry below a folder, each folder's own entries together; links
// and special files are listed as themselves, folders that are links are
// not entered.
void listTree(int dirFd, const std::string& prefix, size_t depth, std::vector<TreeEntry>* out)
{
    const size_t first = out->size();
    for (const std::string& name : entryNames(dirFd)) {
        struct stat st;
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            out->push_back({ prefix.empty() ? name : prefix + "/" + name, st, depth });
    }
    for (size_t i = first, end = out->size(); i < end; ++i) {
        if (!S_ISDIR((*out)[i].st.st_mode))
            continue;
        const std::string rel = (*out)[i].rel;
        const int child = ::openat(dirFd, rel.substr(rel.rfind('/') + 1).c_str(), kFolderFlags);
        if (child < 0)
            continue;
        listTree(child, rel, depth + 1, out);
        ::close(child);
    }
}

// The folders of a tree's entries, reached in turn from the tree's own
// descriptor one component at a time without following links; the last
// one stays open, as entries come folder by folder.
class TreeCursor {
public:
    explicit TreeCursor(int treeFd)
        : m_tree(treeFd)
    {
    }
    // The folder holding rel's last component, named in *name; -1 when it
    // cannot be reached.
    int parentOf(const std::string& rel, std::string* name)
    {
        const auto slash = rel.rfind('/');
        *name = slash == std::string::npos ? rel : rel.substr(slash + 1);
        if (slash == std::string::npos)
            return m_tree;
        const std::string parent = rel.substr(0, slash);
        if (parent != m_rel || !m_fd.valid()) {
            m_rel = parent;
            std::vector<std::string> parts;
            m_fd = ConfinedFolder::Fd(
                split(parent, &parts) ? ::fcntl(m_tree, F_DUPFD_CLOEXEC, 0) : -1);
            for (size_t i = 0; m_fd.valid() && i < parts.size(); ++i)
                m_fd = ConfinedFolder::Fd(::openat(m_fd.get(), parts[i].c_str(), kFolderFlags));
        }
        return m_fd.get();
    }

private:
    int m_tree;
    std::string m_rel;
    ConfinedFolder::Fd m_fd;
};

// The first entry of a tree that could not be removed, and why.
struct TreeFailure {
    std::string rel; // below the tree's folder
    int error = 0;
    // Returns done; the first failure keeps its entry and errno.
    bool check(bool done, const std::string& entry)
    {
        if (!done && error == 0) {
            rel = entry;
            error = errno ? errno : EIO;
        }
        return done;
    }
};

// Removes every entry below a folder. Shredding, every file whose names
// all lie in the tree is overwritten first, and only once all are, the
// file system writes the zeros to the disk at once, before any name goes
// (a file removed while its zeros wait in memory keeps its data on the
// disk); a file with a name outside the tree is only unlinked. Then the
// files go, then the folders level by level, deepest first, each level
// once the file system has written back the blocks emptied so far. A file
// that could not be overwritten stays, and with it the folders above it.
bool clearTree(int treeFd, bool shredding, const std::function<void(size_t)>& zeroed,
    TreeFailure* failure)
{
    std::vector<TreeEntry> entries;
    listTree(treeFd, std::string(), 1, &entries);
    TreeCursor cursor(treeFd);
    std::string name;
    bool ok = true;
    std::vector<bool> unzeroed(entries.size(), false);
    if (shredding) {
        // names of each file with several inside the tree
        std::map<std::pair<dev_t, ino_t>, nlink_t> inside;
        for (const TreeEntry& e : entries) {
            if (S_ISREG(e.st.st_mode) && e.st.st_nlink > 1)
                ++inside[{ e.st.st_dev, e.st.st_ino }];
        }
        size_t count = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            const TreeEntry& e = entries[i];
            if (!S_ISREG(e.st.st_mode) || e.st.st_size == 0)
                continue;
            if (e.st.st_nlink > 1) {
                auto it = inside.find({ e.st.st_dev, e.st.st_ino });
                if (it == inside.end() || it->second != e.st.st_nlink)
                    continue; // a name outside the tree: never written
                inside.erase(it); // one overwrite through any of its names
            }
            const int dir = cursor.parentOf(e.rel, &name);
            const ConfinedFolder::Fd fd
                = dir < 0 ? ConfinedFolder::Fd() : openToZero(dir, name, e.st);
            if (!failure->check(fd.valid() && zeroFileData(fd.get()), e.rel)) {
                // kept with its name, so that nothing unwritten is freed
                // and a later shred can still reach it
                unzeroed[i] = true;
                ok = false;
            }
            ++count;
            if (zeroed)
                zeroed(count);
        }
        if (count > 0)
            writeBack(treeFd);
    }
    size_t deepest = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TreeEntry& e = entries[i];
        deepest = std::max(deepest, e.depth);
        if (S_ISDIR(e.st.st_mode) || unzeroed[i])
            continue;
        const int dir = cursor.parentOf(e.rel, &name);
        ok = failure->check(
                 dir >= 0 && (::unlinkat(dir, name.c_str(), 0) == 0 || errno == ENOENT), e.rel)
            && ok;
    }
    for (size_t depth = deepest; depth > 0; --depth) {
        bool any = false;
        for (const TreeEntry& e : entries) {
            if (e.depth != depth || !S_ISDIR(e.st.st_mode))
                continue;
            if (!any)
                writeBack(treeFd);
            any = true;
            const int dir = cursor.parentOf(e.rel, &name);
            ok = failure->check(dir >= 0
                         && (::unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT),
                     e.rel)
                && ok;
        }
    }
    return ok;
}

} // namespace

ConfinedFolder::Fd::~Fd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

ConfinedFolder::Fd::Fd(Fd&& other) noexcept
    : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

ConfinedFolder::Fd& ConfinedFolder::Fd::operator=(Fd&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

ConfinedFolder::ConfinedFolder(std::string root)
    : m_root(std::move(root))
{
    while (m_root.size() > 1 && m_root.back() == '/')
        m_root.pop_back();
}

std::string ConfinedFolder::path(const std::string& rel) const
{
    return rel.empty() ? m_root : m_root + "/" + rel;
}

bool ConfinedFolder::acceptable(const std::string& rel)
{
    std::vector<std::string> parts;
    return split(rel, &parts);
}

std::string ConfinedFolder::parentOf(const std::string& rel)
{
    const auto slash = rel.rfind('/');
    return slash == std::string::npos ? std::string() : rel.substr(0, slash);
}

bool ConfinedFolder::below(const std::set<std::string>& folders, const std::string& rel)
{
    for (std::string up = parentOf(rel); !up.empty(); up = parentOf(up)) {
        if (folders.count(up))
            return true;
    }
    return false;
}

bool ConfinedFolder::failed(const char* what, const std::string& rel, int error) const
{
    m_error = std::string(what) + " " + (rel.empty() ? "." : rel) + ": "
        + std::strerror(error ? error : EIO);
    errno = error;
    return false;
}

ConfinedFolder::Fd ConfinedFolder::failedFd(
    const char* what, const std::string& rel, int error) const
{
    failed(what, rel, error);
    return Fd();
}

int ConfinedFolder::rootFd() const
{
    if (!m_rootFd.valid())
        m_rootFd = Fd(::open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return m_rootFd.get();
}

int ConfinedFolder::folderAt(const std::vector<std::string>& parts, size_t count) const
{
    const int root = rootFd();
    if (root < 0 || count == 0)
        return root;
    const std::string rel = joined(parts, count);
    // the walk starts from the deepest folder on the way that is open already
    size_t from = 0;
    int start = root;
    for (const Cached& cached : m_cached) {
        if (cached.rel == rel)
            return cached.fd.get();
        if (cached.depth > from && cached.depth < count
            && rel.compare(0, cached.rel.size(), cached.rel) == 0
            && rel[cached.rel.size()] == '/') {
            from = cached.depth;
            start = cached.fd.get();
        }
    }
    Fd current(::openat(start, parts[from].c_str(), kFolderFlags));
    for (size_t i = from + 1; i < count && current.valid(); ++i)
        current = Fd(::openat(current.get(), parts[i].c_str(), kFolderFlags));
    if (!current.valid())
        return -1;
    if (m_cached.size() >= kCachedFolders)
        m_cached.erase(m_cached.begin());
    m_cached.push_back({ rel, count, std::move(current) });
    return m_cached.back().fd.get();
}

ConfinedFolder::Fd ConfinedFolder::walk(const std::vector<std::string>& parts, size_t count) const
{
    const int folder = folderAt(parts, count);
    return folder < 0 ? Fd() : Fd(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
}

ConfinedFolder::Fd ConfinedFolder::openParent(const std::string& rel, std::string* name) const
{
    std::vector<std::string> parts;
    if (!split(rel, &parts) || parts.empty()) {
        errno = EINVAL;
        return Fd();
    }
    *name = parts.back();
    return walk(parts, parts.size() - 1);
}

ConfinedFolder::Fd ConfinedFolder::openFolder(const std::string& rel) const
{
    std::vector<std::string> parts;
    if (!split(rel, &parts))
        return failedFd("open folder", rel, EINVAL);
    Fd folder = walk(parts, parts.size());
    return folder.valid() ? std::move(folder) : failedFd("open folder", rel, errno);
}

bool ConfinedFolder::entry(const std::string& rel, struct stat* st) const
{
    // a file of a folder looked into before (a scan's next file): its name
    // alone is looked up there
    const auto slash = rel.rfind('/');
    if (slash != std::string::npos && slash + 1 < rel.size()) {
        const char* name = rel.c_str() + slash + 1;
        if (std::strcmp(name, "..") != 0 && std::strcmp(name, ".") != 0) {
            for (auto it = m_cached.rbegin(); it != m_cached.rend(); ++it) {
                if (it->rel.size() == slash && rel.compare(0, slash, it->rel) == 0)
                    return ::fstatat(it->fd.get(), name, st, AT_SYMLINK_NOFOLLOW) == 0;
            }
        }
    }
    std::vector<std::string> parts;
    if (!split(rel, &parts))
        return false;
    if (parts.empty())
        return rootFd() >= 0 && ::fstat(rootFd(), st) == 0;
    const int parent = folderAt(parts, parts.size() - 1);
    return parent >= 0 && ::fstatat(parent, parts.back().c_str(), st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool ConfinedFolder::isFile(const std::string& rel) const
{
    struct stat st;
    return entry(rel, &st) && S_ISREG(st.st_mode);
}

bool ConfinedFolder::isFolder(const std::string& rel) const
{
    struct stat st;
    return entry(rel, &st) && S_ISDIR(st.st_mode);
}

ConfinedFolder::Fd ConfinedFolder::openFile(const std::string& rel, int flags, mode_t mode) const
{
    std::string name;
    const Fd parent = openParent(rel, &name);
    if (!parent.valid())
        return failedFd("open", rel, errno);
    Fd fd(::openat(parent.get(), name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode));
    return fd.valid() ? std::move(fd) : failedFd("open", rel, errno);
}

ConfinedFolder::Fd ConfinedFolder::createNew(const std::string& rel, mode_t mode) const
{
    std::string name;
    const Fd parent = openParent(rel, &name);
    if (!parent.valid())
        return failedFd("create", rel, errno);
    struct stat st;
    if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode))
            return failedFd("create", rel, EISDIR);
        if (::unlinkat(parent.get(), name.c_str(), 0) != 0)
            return failedFd("create", rel, errno);
    }
    Fd fd(::openat(
        parent.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    return fd.valid() ? std::move(fd) : failedFd("create", rel, errno);
}

bool ConfinedFolder::makeFolders(const std::string& rel) const
{
    std::vector<std::string> parts;
    if (!split(rel, &parts))
        return failed("make folders", rel, EINVAL);
    if (rootFd() < 0)
        return failed("make folders", rel, errno);
    m_cached.clear();
    Fd current(::fcntl(rootFd(), F_DUPFD_CLOEXEC, 0));
    for (const std::string& part : parts) {
        if (!current.valid())
            return failed("make folders", rel, errno);
        Fd next(::openat(current.get(), part.c_str(), kFolderFlags));
        if (!next.valid() && errno == ENOENT && ::mkdirat(current.get(), part.c_str(), 0755) == 0)
            next = Fd(::openat(current.get(), part.c_str(), kFolderFlags));
        if (!next.valid())
            return failed("make folders", rel, errno);
        current = std::move(next);
    }
    return current.valid() || failed("make folders", rel, errno);
}

std::vector<ConfinedFolder::File> ConfinedFolder::files(const std::string& rel) const
{
    std::vector<File> out = entries(rel);
    out.erase(std::remove_if(out.begin(), out.end(),
                  [](const File& file) { return !S_ISREG(file.st.st_mode); }),
        out.end());
    return out;
}

std::vector<ConfinedFolder::File> ConfinedFolder::entries(const std::string& rel) const
{
    std::vector<File> out;
    std::vector<std::string> parts;
    if (!split(rel, &parts))
        return out;
    const Fd folder = walk(parts, parts.size());
    if (!folder.valid())
        return out;
    std::vector<TreeEntry> below;
    listTree(folder.get(), joined(parts, parts.size()), 1, &below);
    out.reserve(below.size());
    for (TreeEntry& entry : below)
        out.push_back({ std::move(entry.rel), entry.st });
    std::sort(out.begin(), out.end(), [](const File& a, const File& b) { return a.rel < b.rel; });
    return out;
}

std::vector<std::string> ConfinedFolder::folders(const std::string& rel) const
{
    std::vector<std::string> out;
    const Fd folder = openFolder(rel);
    if (!folder.valid())
        return out;
    for (const std::string& name : entryNames(folder.get())) {
        struct stat st;
        if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(st.st_mode))
            out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

unsigned long long ConfinedFolder::bytes(const std::string& rel) const
{
    struct stat st;
    if (!entry(rel, &st))
        return 0;
    if (S_ISREG(st.st_mode))
        return (unsigned long long)st.st_size;
    unsigned long long total = 0;
    if (S_ISDIR(st.st_mode)) {
        for (const File& file : files(rel))
            total += (unsigned long long)file.st.st_size;
    }
    return total;
}

bool ConfinedFolder::shred(const std::string& rel) const
{
    std::string name;
    const Fd parent = openParent(rel, &name);
    if (!parent.valid()) // a missing folder holds nothing to shred
        return errno == ENOENT || failed("shred", rel, errno);
    struct stat st;
    if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || failed("shred", rel, errno);
    if (S_ISDIR(st.st_mode))
        return failed("shred", rel, EISDIR);
    return shredAt(parent.get(), name, st) || failed("shred", rel, errno);
}

bool ConfinedFolder::shredTree(
    const std::string& rel, const std::function<void(size_t)>& zeroed) const
{
    return removeTree(rel, true, zeroed);
}

bool ConfinedFolder::remove(const std::string& rel) const
{
    return removeTree(rel, false, {});
}

bool ConfinedFolder::removeTree(
    const std::string& rel, bool shredding, const std::function<void(size_t)>& zeroed) const
{
    const char* what = shredding ? "shred" : "remove";
    std::string name;
    const Fd parent = openParent(rel, &name);
    if (!parent.valid())
        return errno == ENOENT || failed(what, rel, errno);
    m_cached.clear();
    struct stat st;
    if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || failed(what, rel, errno);
    if (!S_ISDIR(st.st_mode)) {
        const bool gone = shredding ? shredAt(parent.get(), name, st)
                                    : ::unlinkat(parent.get(), name.c_str(), 0) == 0 || errno == ENOENT;
        return gone || failed(what, rel, errno);
    }
    const Fd folder(::openat(parent.get(), name.c_str(), kFolderFlags));
    if (!folder.valid())
        return failed(what, rel, errno);
    TreeFailure failure;
    const bool ok = clearTree(folder.get(), shredding, zeroed, &failure);
    writeBack(folder.get());
    if (!ok)
        return failed(what, rel.empty() ? failure.rel : rel + "/" + failure.rel, failure.error);
    return ::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT
        || failed(what, rel, errno);
}

bool ConfinedFolder::link(
    const std::string& from, const std::string& to, const struct stat& expected) const
{
    std::string fromName, toName;
    const Fd fromParent = openParent(from, &fromName);
    const Fd toParent = openParent(to, &toName);
    if (!fromParent.valid() || !toParent.valid()
        || ::linkat(fromParent.get(), fromName.c_str(), toParent.get(), toName.c_str(), 0) != 0)
        return failed("link", from + " to " + to, errno);
    // the entry linked is the file expected, not one put in its place meanwhile
    struct stat st;
    if (::fstatat(toParent.get(), toName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(st.st_mode) && st.st_ino == expected.st_ino && st.st_dev == expected.st_dev)
        return true;
    ::unlinkat(toParent.get(), toName.c_str(), 0);
    return failed("link", from + " to " + to, ESTALE); // another file put there meanwhile
}

bool ConfinedFolder::syncFileSystem() const
{
    return (rootFd() >= 0 && ::syncfs(rootFd()) == 0) || failed("sync", "", errno);
}

bool ConfinedFolder::rename(const std::string& from, const std::string& to) const
{
    std::string fromName, toName;
    const Fd fromParent = openParent(from, &fromName);
    const Fd toParent = openParent(to, &toName);
    m_cached.clear();
    return (fromParent.valid() && toParent.valid()
               && ::renameat(fromParent.get(), fromName.c_str(), toParent.get(), toName.c_str())
                   == 0)
        || failed("rename", from + " to " + to, errno);
}

bool ConfinedFolder::read(
    const std::string& rel, std::string* content, unsigned long long maxBytes) const
{
    const Fd fd = openFile(rel, O_RDONLY | O_NONBLOCK);
    struct stat st;
    if (!fd.valid())
        return false;
    if (::fstat(fd.get(), &st) != 0)
        return failed("read", rel, errno);
    if (!S_ISREG(st.st_mode))
        return failed("read", rel, EINVAL); // no regular file
    if ((unsigned long long)st.st_size > maxBytes)
        return failed("read", rel, EFBIG);
    return platform::readAll(fd.get(), content) || failed("read", rel, errno);
}

bool ConfinedFolder::write(const std::string& rel, const std::string& content) const
{
    const std::string aside = rel + ".new";
    Fd fd = createNew(aside);
    if (!fd.valid())
        return false;
    // the new bytes reach the disk before the name does, then the name:
    // after a crash rel holds the old content or the new, never an empty file
    const bool ok = (platform::writeAll(fd.get(), content.data(), content.size())
                        && ::fsync(fd.get()) == 0)
        || failed("write", aside, errno);
    fd = Fd();
    if (!ok || !rename(aside, rel)) {
        remove(aside);
        return false;
    }
    std::string name;
    const Fd parent = openParent(rel, &name);
    return (parent.valid() && ::fsync(parent.get()) == 0) || failed("sync the folder of", rel, errno);
}

bool ConfinedFolder::copyOut(const std::string& rel, const std::string& target) const
{
    const Fd in = openFile(rel, O_RDONLY | O_NONBLOCK);
    struct stat st;
    if (!in.valid())
        return false;
    if (::fstat(in.get(), &st) != 0)
        return failed("copy", rel, errno);
    if (!S_ISREG(st.st_mode))
        return failed("copy", rel, EINVAL);
    const Fd out(
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!out.valid())
        return failed("copy", rel + " to " + target, errno);
    if (!copyFileData(in.get(), out.get())) {
        const int error = errno;
        ::unlink(target.c_str());
        return failed("copy", rel + " to " + target, error);
    }
    return true;
}

bool ConfinedFolder::ownCopy(const std::string& rel) const
{
    struct stat st;
    if (!entry(rel, &st))
        return failed("copy", rel, errno);
    if (!S_ISREG(st.st_mode))
        return failed("copy", rel, EINVAL);
    if (st.st_nlink <= 1)
        return true;
    const std::string aside = rel + ".own";
    bool ok = false;
    {
        const Fd in = openFile(rel, O_RDONLY | O_NONBLOCK);
        Fd out = createNew(aside, st.st_mode & 0777);
        ok = in.valid() && out.valid()
            && ((copyFileData(in.get(), out.get()) && ::fsync(out.get()) == 0)
                || failed("copy", rel + " to " + aside, errno));
    }
    if (!ok || !rename(aside, rel)) {
        remove(aside);
        return false;
    }
    return true;
}

} // namespace kz
