#include "Platform.h"

#include <cerrno>
#include <cstdlib>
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

bool makePath(const std::string& path)
{
    if (path.empty())
        return false;
    std::string cur;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos)
            next = path.size();
        cur = path.substr(0, next);
        if (!cur.empty())
            mkdir(cur.c_str(), 0755);
        pos = next + 1;
    }
    return isDirectory(path);
}

}  // namespace platform
