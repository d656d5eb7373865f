/*
 * Does file and folder work through C and POSIX calls, a platform helper for removing trees and
 * the programs cp and mv. Paths arrive by value, so normalising them never changes the caller's
 * string. Several functions judge success by whether the path exists afterwards rather than by a
 * call's return value; the copy and rename of folders need the program to succeed as well.
 */
#include "std_file.h"

#include "Platform.h"
#include "std_path.h"

#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a program to its end; true when it started and exited with 0.
bool runToSuccess(const std::string& program, const std::vector<std::string>& args, int* pid)
{
    int status = 0;
    if (platform::spawnProcess(program, args, pid, true, &status) != 0)
        return false;
    // The exit code has a meaning only after a normal exit; a child ended by a signal counts as
    // failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

FILE* STD_FILE_OpenA(std::string path, std::string mode)
{
    return std::fopen(path.c_str(), mode.c_str());
}

FILE* STD_FILE_OpenW(std::wstring, std::wstring)
{
    return nullptr;
}

bool STD_FILE_EnsureDirExistA(std::string path)
{
    STD_PATH_RemoveSlashA(path);
    if (path.empty())
        return false;
    if (STD_PATH_ExistA(path))
        return true;
    // Creates the parents from the top down: "/a/b/c" checks "/a", then "/a/b", and leaves the
    // full path to the last mkdir. Starting at 1 skips a leading "/", which would give an empty
    // prefix.
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] != '/')
            continue;
        const std::string prefix = path.substr(0, i);
        if (!STD_PATH_ExistA(prefix) && mkdir(prefix.c_str(), 0755) != 0)
            break;
    }
    // The return value is not needed: if another process creates the folder first, mkdir fails but
    // the check below still gives true.
    mkdir(path.c_str(), 0755);
    return STD_PATH_ExistA(path);
}

bool STD_FILE_EnsureDirExistW(std::wstring path)
{
    STD_PATH_RemoveSlashW(path);
    return false;
}

bool STD_FILE_DeleteFileA(std::string path)
{
    STD_PATH_FormatA(path);
    return std::remove(path.c_str()) == 0;
}

bool STD_FILE_DeleteFileW(std::wstring path)
{
    STD_PATH_FormatW(path);
    return false;
}

bool STD_FILE_DeleteDirA(std::string path)
{
    // One-pass normalising can leave "/.//" or "x/..//"; resolve every run
    // of "/" before deciding what may be removed.
    STD_PATH_NormalizeA(path);
    // A refused path is left alone, so one that exists makes the function return false.
    if (!path.empty() && !STD_PATH_IsProtectedA(path) && platform::pathExists(path))
        platform::removePath(path);
    return !STD_PATH_ExistA(path);
}

bool STD_FILE_DeleteDirW(std::wstring path)
{
    STD_PATH_RemoveSlashW(path);
    return false;
}

bool STD_FILE_DeleteEmptyDirA(std::string path)
{
    STD_PATH_FormatA(path);
    // A folder that is already absent counts as deleted.
    if (!STD_PATH_ExistA(path))
        return true;
    // rmdir refuses a folder with entries, so its contents stay and the check below gives false.
    rmdir(path.c_str());
    return !STD_PATH_ExistA(path);
}

bool STD_FILE_DeleteEmptyDirW(std::wstring path)
{
    STD_PATH_FormatW(path);
    return true;
}

bool STD_FILE_CopyFileA(std::string source, std::string destination, bool)
{
    STD_PATH_FormatA(source);
    STD_PATH_FormatA(destination);
    FILE* in = STD_FILE_OpenA(source, "r");
    // Opened only once the source is open, because mode "w" empties an existing file: a missing
    // source leaves the destination as it was.
    FILE* out = in ? STD_FILE_OpenA(destination, "w") : nullptr;
    // An empty source copies completely: nothing is short.
    bool result = in && out;
    if (in && out) {
        char buffer[4096];
        std::memset(buffer, 0, sizeof buffer);
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
            // A short write, for example on a full disk, ends the copy as failed; the part already
            // written stays in place.
            if (std::fwrite(buffer, 1, n, out) < n) {
                result = false;
                break;
            }
            std::memset(buffer, 0, sizeof buffer);
        }
    }
    if (in)
        std::fclose(in);
    if (out) {
        std::fflush(out);
        if (std::fclose(out) != 0)
            result = false;
    }
    return result;
}

bool STD_FILE_CopyFileW(std::wstring source, std::wstring destination, bool)
{
    STD_PATH_FormatW(source);
    STD_PATH_FormatW(destination);
    return false;
}

// When the destination is an existing folder, cp puts the source inside it: "/a/x" copied to "/b"
// becomes "/b/x". The "--" keeps a name that starts with "-" from being read as an option.
bool STD_FILE_CopyDirA(std::string source, std::string destination, int32_t* pid)
{
    STD_PATH_RemoveSlashA(source);
    STD_PATH_RemoveSlashA(destination);
    int child = 0;
    // A destination that existed before proves nothing: cp must succeed.
    const bool copied = runToSuccess("cp", { "-r", "--", source, destination }, &child);
    // The child has already ended by now, so the number stored here names a finished process.
    // Without a child, *pid keeps its old value and the function returns false.
    if (child > 0 && pid)
        *pid = child;
    if (pid && child < 1)
        return false;
    return copied && STD_PATH_ExistA(destination);
}

bool STD_FILE_CopyDirW(std::wstring source, std::wstring destination, int32_t*)
{
    STD_PATH_RemoveSlashW(source);
    STD_PATH_RemoveSlashW(destination);
    return false;
}

bool STD_FILE_RenameDirA(std::string source, std::string destination)
{
    STD_PATH_RemoveSlashA(source);
    STD_PATH_RemoveSlashA(destination);
    // Like cp, mv places the source inside a destination that is an existing folder. No process
    // number is wanted, hence the null.
    const bool moved = runToSuccess("mv", { "--", source, destination }, nullptr);
    return moved && STD_PATH_ExistA(destination);
}

bool STD_FILE_RenameDirW(std::wstring source, std::wstring destination)
{
    STD_PATH_RemoveSlashW(source);
    STD_PATH_RemoveSlashW(destination);
    return false;
}

bool STD_FILE_SHFileOperationA(int32_t, const char*, const char*)
{
    return false;
}

bool STD_FILE_SHFileOperationW(int32_t, const wchar_t*, const wchar_t*)
{
    return false;
}

// Returns the path unchanged and creates no file.
std::string STD_PATH_InitConfigFileA(std::string path)
{
    return path;
}

std::wstring STD_PATH_InitConfigFileW(std::wstring path)
{
    return path;
}
