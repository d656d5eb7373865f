#include "Platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string envOr(const char* name, const std::string& fallback)
{
    const char* v = std::getenv(name);
    if (v && *v)
        return v;
    return fallback;
}

std::string stripLeading(std::string s, const std::string& prefix)
{
    if (s.compare(0, prefix.size(), prefix) == 0)
        s.erase(0, prefix.size());
    return s;
}

// Why a folder is no private folder of this user's, empty when it is one.
std::string notPrivate(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return path + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode))
        return path + ": not a folder";
    if (st.st_uid != ::geteuid())
        return path + ": owned by user " + std::to_string(st.st_uid);
    if (st.st_mode & (S_IRWXG | S_IRWXO))
        return path + ": open to other users";
    return std::string();
}

}  // namespace

std::string homeDir()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid())) {
        if (pw->pw_dir)
            return pw->pw_dir;
    }
    return std::string();
}

std::string userDataDir()
{
    return envOr("XDG_DATA_HOME", homeDir() + "/.local/share");
}

std::string userConfigDir()
{
    return envOr("XDG_CONFIG_HOME", homeDir() + "/.config");
}

std::string libraryPath(const std::string& relative)
{
    std::string rel = relative;
    while (!rel.empty() && rel[0] == '/')
        rel.erase(0, 1);
    rel = stripLeading(rel, "Library/");
    const std::string support = "Application Support";
    const std::string prefs = "Preferences";
    if (rel.compare(0, support.size(), support) == 0)
        return userDataDir() + rel.substr(support.size());
    if (rel.compare(0, prefs.size(), prefs) == 0)
        return userConfigDir() + rel.substr(prefs.size());
    return userDataDir() + "/" + rel;
}

std::string backupCacheDir()
{
    return homeDir() + "/Vestrel_backup_cache";
}

bool makePath(const std::string& path, std::string* error)
{
    // the first folder that cannot be made says why the path cannot be
    int failure = path.empty() ? ENOENT : 0;
    std::string cur;
    size_t pos = 0;
    while (!path.empty() && pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos)
            next = path.size();
        cur = path.substr(0, next);
        if (!cur.empty() && mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST && !failure)
            failure = errno;
        pos = next + 1;
    }
    if (!path.empty() && isDirectory(path))
        return true;
    if (error)
        *error = std::strerror(failure ? failure : ENOTDIR);
    return false;
}

std::string privateRuntimeDir(std::string* refused)
{
    std::string reasons;
    const std::string runtime = envOr("XDG_RUNTIME_DIR", std::string());
    if (!runtime.empty()) {
        const std::string why
            = runtime[0] == '/' ? notPrivate(runtime) : runtime + ": not absolute";
        if (why.empty())
            return runtime;
        reasons = why;
    }
    std::string temp = envOr("TMPDIR", "/tmp");
    if (temp[0] != '/')
        temp = "/tmp";
    const std::string own = temp + "/vestrel-" + std::to_string(::geteuid());
    std::string why;
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        why = own + ": " + std::strerror(errno);
    else
        why = notPrivate(own);
    if (why.empty()) {
        if (refused)
            *refused = reasons;
        return own;
    }
    if (refused)
        *refused = reasons.empty() ? why : reasons + "; " + why;
    return std::string();
}

}  // namespace platform
