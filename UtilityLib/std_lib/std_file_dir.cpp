/*
 * Walks a directory tree and gathers the full paths of files and folders along with a byte total.
 * The other narrow functions wrap that one walk, which appends to the caller's lists and total
 * without clearing them, so recursive calls share one result. The wide variants read nothing and
 * return fixed values.
 */
#include "std_file.h"

#include "std_path.h"
#include "std_str.h"

#include <dirent.h>
#include <sys/stat.h>

bool STD_FILE_GetDirInfoA(std::string path, std::vector<std::string>& files,
    std::vector<std::string>& folders, int64_t& totalSize, bool recursive)
{
    if (!STD_PATH_ExistA(path))
        return false;
    STD_PATH_RemoveSlashA(path);
    DIR* dir = opendir(path.c_str());
    if (!dir)
        return false;
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        // These two entries name the folder itself and its parent; following them would recurse
        // without end.
        if (std::string(name) == "." || std::string(name) == "..")
            continue;
        const std::string full
            = STD_FormatA("%s%s%s", path.c_str(), STD_PATH_GetDefaultSeparatorA(), name);
        // A link to a folder is not of type DT_DIR, so it is listed as a file and not entered,
        // which keeps link cycles out of the walk.
        if (entry->d_type == DT_DIR) {
            folders.push_back(full);
            if (recursive)
                STD_FILE_GetDirInfoA(full, files, folders, totalSize, true);
            continue;
        }
        files.push_back(full);
        struct stat st { };
        // lstat measures a link itself, not its target.
        if (lstat(full.c_str(), &st) == 0)
            totalSize += st.st_size;
    }
    closedir(dir);
    return true;
}

bool STD_FILE_GetDirInfoW(
    std::wstring, std::vector<std::wstring>&, std::vector<std::wstring>&, int64_t&, bool)
{
    return false;
}

int64_t STD_FILE_GetDirSizeA(std::string path)
{
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int64_t total = 0;
    STD_FILE_GetDirInfoA(path, files, folders, total, true);
    return total;
}

int64_t STD_FILE_GetDirSizeW(std::wstring)
{
    return 0;
}

bool STD_FILE_GetDirFileListA(std::string path, std::vector<std::string>& files)
{
    std::vector<std::string> folders;
    int64_t total = 0;
    return STD_FILE_GetDirInfoA(path, files, folders, total, true);
}

bool STD_FILE_GetDirFileListW(std::wstring, std::vector<std::wstring>&)
{
    return false;
}

bool STD_FILE_IsDirEmptyA(std::string path)
{
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int64_t total = 0;
    // One level is enough: a single entry of either kind already decides the answer.
    STD_FILE_GetDirInfoA(path, files, folders, total, false);
    return files.empty() && folders.empty();
}

bool STD_FILE_IsDirEmptyW(std::wstring)
{
    return true;
}
