#pragma once

#include "core/ConfinedFolder.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace kz {

// Existence of preview files below a root, one directory listing per folder
// instead of a stat per file. Only regular files count, reached without
// links: a link is no preview, and no folder is entered through one.
class PreviewIndex {
public:
    explicit PreviewIndex(const std::string& root);
    PreviewIndex(const PreviewIndex&) = delete;
    PreviewIndex& operator=(const PreviewIndex&) = delete;

    // rel must be a safe relative path.
    bool exists(const std::string& rel);

private:
    // names sorted, looked up by halves: a listing of thousands of files is
    // read once and holds no node per name
    struct Folder {
        std::vector<std::string> files;
        std::vector<std::string> others;
    };

    Folder list(const std::string& dir) const;

    ConfinedFolder m_root;
    std::unordered_map<std::string, Folder> m_dirs;
    std::string m_lastDir;
    const Folder* m_last = nullptr;
};

} // namespace kz
