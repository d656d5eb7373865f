/*
 * Finds the running program's path and folder through /proc/self/exe, and the system's name and
 * release through uname; a failure gives an empty string.
 */
#include "Platform.h"

#include <climits>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {

std::string applicationPath()
{
    char buf[PATH_MAX + 1];
    ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0)
        return std::string();
    // readlink writes no terminating zero, so the length comes from n.
    return std::string(buf, static_cast<size_t>(n));
}

std::string applicationDir()
{
    std::string p = applicationPath();
    size_t slash = p.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    // "/opt/x/app" gives "/opt/x", but "/app" must give "/".
    return slash == 0 ? std::string("/") : p.substr(0, slash);
}

std::string osVersion()
{
    utsname u {};
    if (uname(&u) != 0)
        return std::string();
    return u.release;
}

std::string osName()
{
    utsname u {};
    if (uname(&u) != 0)
        return std::string();
    return u.sysname;
}

} // namespace platform
