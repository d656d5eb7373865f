/*
 * Cleans and takes apart paths, with "/" as the one separator. Templates hold the logic once for
 * narrow and wide strings, and small overloads pick the matching library function for each string
 * type. The slash, parent and name helpers format the path first, so their later steps look only
 * for "/". Drive queries return fixed empty results, and so the search for the largest drive
 * reports failure.
 */
#include "std_path.h"

#include "std_objc_native.h"
#include "std_str.h"

#include <unistd.h>

namespace {

void replaceAll(std::string& s, const std::string& a, const std::string& b)
{
    STD_ReplaceAllA(s, a, b);
}

void replaceAll(std::wstring& s, const std::wstring& a, const std::wstring& b)
{
    STD_ReplaceAllW(s, a, b);
}

bool getAllDrives(std::vector<std::string>& drives)
{
    return STD_PATH_GetAllDriverPathA(drives);
}

bool getAllDrives(std::vector<std::wstring>& drives)
{
    return STD_PATH_GetAllDriverPathW(drives);
}

int64_t driveSize(const std::string& drive)
{
    return STD_PATH_GetDriverByteSizeA(drive);
}

int64_t driveSize(const std::wstring& drive)
{
    return STD_PATH_GetDriverByteSizeW(drive);
}

// Replaced text is not looked at again in the same pass, so "a//b" becomes "a/b" but "a///b"
// becomes "a//b".
template <class S> void formatImpl(S& path)
{
    static const S separator(1, typename S::value_type('/'));
    static const S strRepeat = separator + separator;
    const S backslash(1, typename S::value_type('\\'));
    if (path.find(backslash) != S::npos)
        replaceAll(path, backslash, separator);
    // Runs after the backslash step so that mixed pairs such as "\/" collapse too.
    if (path.find(strRepeat) != S::npos)
        replaceAll(path, strRepeat, separator);
}

template <class S> void removeSlashImpl(S& path)
{
    if (path.empty())
        return;
    formatImpl(path);
    // The length test keeps the root "/" from becoming empty.
    if (path.size() >= 2 && path.back() == '/')
        path.pop_back();
}

template <class S> void addSlashImpl(S& path)
{
    if (path.empty())
        return;
    formatImpl(path);
    if (path.size() < 2 || path.back() == '/')
        return;
    path.push_back('/');
}

// "/a/b" gives "/a", and "/a" gives the empty string with true. Without any slash the result is
// false and upFolder keeps its value.
template <class S> bool upFolderImpl(S path, S& upFolder)
{
    formatImpl(path);
    const size_t slash = path.rfind('/');
    if (slash == S::npos)
        return false;
    upFolder = path.substr(0, slash);
    return true;
}

// "/a/b.txt" gives "b.txt"; a path without a slash or with a trailing one gives an empty name.
template <class S> S nameImpl(S path)
{
    formatImpl(path);
    const size_t slash = path.rfind('/');
    if (slash == S::npos)
        return S();
    return path.substr(slash + 1);
}

template <class S> bool maxFreeSpaceImpl(S& drive)
{
    std::vector<S> drives;
    if (!getAllDrives(drives) || drives.empty())
        return false;
    int64_t best = 0;
    // Points into `drives`, which must not change while this pointer is in use.
    const S* chosen = nullptr;
    for (const S& d : drives) {
        const int64_t size = driveSize(d);
        // The strict comparison keeps the first of equally large drives, and a drive of size 0 is
        // not chosen.
        if (size != 0 && size > best) {
            best = size;
            chosen = &d;
        }
    }
    if (!chosen)
        return false;
    drive = *chosen;
    return true;
}

} // namespace

const char* STD_PATH_GetDefaultSeparatorA()
{
    return "/";
}

const wchar_t* STD_PATH_GetDefaultSeparatorW()
{
    return L"/";
}

void STD_PATH_FormatA(std::string& path)
{
    formatImpl(path);
}

void STD_PATH_FormatW(std::wstring& path)
{
    formatImpl(path);
}

void STD_PATH_NormalizeA(std::string& path)
{
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\')
            c = '/';
        // Comparing with the last character written, not the last one read, swallows a whole run:
        // "a\//b" ends as "a/b".
        if (c == '/' && !out.empty() && out.back() == '/')
            continue;
        out.push_back(c);
    }
    if (out.size() >= 2 && out.back() == '/')
        out.pop_back();
    path = out;
}

bool STD_PATH_IsProtectedA(std::string path)
{
    // Normalising first lets spellings such as "//" and "\" be recognised as the root.
    STD_PATH_NormalizeA(path);
    if (path == "/")
        return true;
    std::vector<std::string> parts;
    STD_SplitA(path, "/", parts);
    for (const std::string& part : parts) {
        // Whole components are compared: "/a/../b" is protected, "/a/..b" is not.
        if (part == "." || part == "..")
            return true;
    }
    return false;
}

bool STD_PATH_ExistA(std::string path)
{
    STD_PATH_FormatA(path);
    return !path.empty() && access(path.c_str(), F_OK) == 0;
}

bool STD_PATH_ExistW(std::wstring)
{
    return false;
}

void STD_PATH_RemoveSlashA(std::string& path)
{
    removeSlashImpl(path);
}

void STD_PATH_RemoveSlashW(std::wstring& path)
{
    removeSlashImpl(path);
}

void STD_PATH_AddSlashA(std::string& path)
{
    addSlashImpl(path);
}

void STD_PATH_AddSlashW(std::wstring& path)
{
    addSlashImpl(path);
}

bool STD_PATH_GetUpFolderA(std::string path, std::string& upFolder)
{
    return upFolderImpl(std::move(path), upFolder);
}

bool STD_PATH_GetUpFolderW(std::wstring path, std::wstring& upFolder)
{
    return upFolderImpl(std::move(path), upFolder);
}

std::string STD_PATH_GetNameA(std::string path)
{
    return nameImpl(std::move(path));
}

std::wstring STD_PATH_GetNameW(std::wstring path)
{
    return nameImpl(std::move(path));
}

bool STD_PATH_GetAllDriverPathA(std::vector<std::string>&)
{
    return false;
}

bool STD_PATH_GetAllDriverPathW(std::vector<std::wstring>&)
{
    return false;
}

int64_t STD_PATH_GetDriverByteSizeA(std::string)
{
    return 0;
}

int64_t STD_PATH_GetDriverByteSizeW(std::wstring)
{
    return 0;
}

bool STD_PATH_GetMaximumFreeSpaceDiskA(std::string& drive)
{
    return maxFreeSpaceImpl(drive);
}

bool STD_PATH_GetMaximumFreeSpaceDiskW(std::wstring& drive)
{
    return maxFreeSpaceImpl(drive);
}

void STD_PATH_SplitA(const char*, char*, char*, char*, char*) { }

void STD_PATH_SplitW(const wchar_t*, wchar_t*, wchar_t*, wchar_t*, wchar_t*) { }

std::string STD_PATH_GetExeDirA()
{
    std::string path = STD_OBJC_GetCurrentAppPath();
    STD_PATH_FormatA(path);
    return path;
}

std::wstring STD_PATH_GetExeDirW()
{
    return std::wstring();
}
