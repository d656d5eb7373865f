#include "PhotoManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unordered_map>
#include <unordered_set>

namespace kz {

namespace {

// Existence of preview files below a root, one directory listing per folder
// instead of a stat per file.
class PreviewIndex {
public:
    explicit PreviewIndex(const std::string& root)
        : m_rootFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~PreviewIndex()
    {
        if (m_rootFd >= 0)
            ::close(m_rootFd);
    }
    PreviewIndex(const PreviewIndex&) = delete;
    PreviewIndex& operator=(const PreviewIndex&) = delete;

    // rel must be a safe relative path.
    bool exists(const std::string& rel)
    {
        if (m_rootFd < 0)
            return false;
        const auto slash = rel.rfind('/');
        const size_t dirSize = slash == std::string::npos ? 0 : slash;
        // previews come folder by folder: the last folder is looked up first
        if (!m_last || m_lastDir.compare(0, std::string::npos, rel, 0, dirSize) != 0) {
            m_lastDir.assign(rel, 0, dirSize);
            auto it = m_dirs.find(m_lastDir);
            if (it == m_dirs.end())
                it = m_dirs.emplace(m_lastDir, list(dirSize ? m_lastDir : ".")).first;
            m_last = &it->second;
        }
        const Folder& folder = *m_last;
        const std::string name = slash == std::string::npos ? rel : rel.substr(slash + 1);
        if (folder.files.count(name))
            return true;
        // links and entries of unknown type are checked one by one
        struct stat info;
        return folder.others.count(name) && ::fstatat(m_rootFd, rel.c_str(), &info, 0) == 0
            && S_ISREG(info.st_mode);
    }

private:
    struct Folder {
        std::unordered_set<std::string> files;
        std::unordered_set<std::string> others;
    };

    Folder list(const std::string& dir) const
    {
        Folder folder;
        const int fd = ::openat(m_rootFd, dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return folder;
        DIR* d = ::fdopendir(fd);
        if (!d) {
            ::close(fd);
            return folder;
        }
        while (const dirent* e = ::readdir(d)) {
            if (e->d_type == DT_REG)
                folder.files.insert(e->d_name);
            else if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN)
                folder.others.insert(e->d_name);
        }
        ::closedir(d);
        return folder;
    }

    int m_rootFd;
    std::unordered_map<std::string, Folder> m_dirs;
    std::string m_lastDir;
    const Folder* m_last = nullptr;
};

} // namespace

PhotoManager::PhotoManager(SessionPtr session)
    : KindManager(std::move(session), "photos", "photos.db")
{
}

int PhotoManager::GetItem(CScanFileInfo** ppFile, int i)
{
    if (!ppFile)
        return -1;
    *ppFile = itemAt(i);
    return *ppFile ? 0 : -1;
}

void PhotoManager::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    auto st = db.prepare("SELECT id, path, name, kind, size, date, deleted, thumb_path FROM asset"
                         " ORDER BY date DESC, id DESC");
    PreviewIndex previews(root);
    int index = 0;
    while (st.step()) {
        CScanFileInfo* f = gen.add(st.integer(0));
        f->strPath = "/" + st.text(1);
        f->strName = st.text(2);
        f->nType = int(st.integer(3));
        f->llSize = st.integer(4);
        f->tmDate = st.integer(5);
        f->nDeleted = st.integer(6) ? 1 : 0;
        f->bChecked = true;
        f->nIndex = index++;
        const std::string thumb = st.text(7);
        if (isSafeRelative(thumb) && previews.exists(thumb))
            f->strThumbPath = local(root, thumb);
    }
}

ITask* PhotoManager::CreateEraseSelectedTask(std::vector<CScanFileInfo*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb, [rows](BackupEdit& e) {
        e.shredLater(e.texts("SELECT path FROM asset WHERE id IN (%IDS%)", rows));
        e.shredLater(
            e.texts("SELECT thumb_path FROM asset WHERE id IN (%IDS%) AND thumb_path<>path", rows));
        return e.run("DELETE FROM asset WHERE id IN (%IDS%)", rows);
    });
}

} // namespace kz
