/*
 * Answers whether a preview file exists by searching cached, sorted folder listings. A folder is
 * listed on its first query and kept for the object's lifetime, so later changes on disk go unseen
 * for entries of known type.
 */
#include "PreviewIndex.h"

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kz {

PreviewIndex::PreviewIndex(const std::string& root)
    : m_root(root)
{
}

bool PreviewIndex::exists(const std::string& rel)
{
    const auto slash = rel.rfind('/');
    // For "a/b/c.jpg" the slash is at 3, so the folder is "a/b" and the name "c.jpg"; without a
    // slash the folder is the root.
    const size_t dirSize = slash == std::string::npos ? 0 : slash;
    // previews come folder by folder: the last folder is looked up first
    if (!m_last || m_lastDir.compare(0, std::string::npos, rel, 0, dirSize) != 0) {
        m_lastDir.assign(rel, 0, dirSize);
        auto it = m_dirs.find(m_lastDir);
        if (it == m_dirs.end())
            it = m_dirs.emplace(m_lastDir, list(dirSize ? m_lastDir : ".")).first;
        // Pointers to unordered_map elements survive rehashing, so this stays valid as more
        // folders are added.
        m_last = &it->second;
    }
    const Folder& folder = *m_last;
    const std::string name = slash == std::string::npos ? rel : rel.substr(slash + 1);
    if (std::binary_search(folder.files.begin(), folder.files.end(), name))
        return true;
    // entries of unknown type are checked one by one
    return std::binary_search(folder.others.begin(), folder.others.end(), name)
        && m_root.isFile(rel);
}

PreviewIndex::Folder PreviewIndex::list(const std::string& dir) const
{
    Folder folder;
    const ConfinedFolder::Fd opened = m_root.openFolder(dir == "." ? std::string() : dir);
    // closedir closes the descriptor it was given, so it gets a duplicate and the one held by
    // opened is left alone.
    const int fd = opened.valid() ? ::dup(opened.get()) : -1;
    // The empty listing is cached too, so a folder that cannot be opened is not tried again.
    if (fd < 0)
        return folder;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return folder;
    }
    while (const dirent* e = ::readdir(d)) {
        if (e->d_type == DT_REG)
            folder.files.emplace_back(e->d_name);
        else if (e->d_type == DT_UNKNOWN)
            folder.others.emplace_back(e->d_name);
    }
    ::closedir(d);
    std::sort(folder.files.begin(), folder.files.end());
    std::sort(folder.others.begin(), folder.others.end());
    return folder;
}

} // namespace kz
