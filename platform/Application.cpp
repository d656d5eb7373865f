#include "Platform.h"

#include <climits>
#include <fstream>
#include <limits>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {

std::string applicationPath()
{
    char buf[PATH_MAX + 1];
    ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0)
        return std::string();
    return std::string(buf, static_cast<size_t>(n));
}

std::string applicationDir()
{
    std::string p = applicationPath();
    size_t slash = p.rfind('/');
    if (slash == std::string::npos)
        return std::string();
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

long long bootTime()
{
    std::ifstream stat("/proc/stat");
    std::string key;
    long long value = 0;
    while (stat >> key) {
        if (key == "btime" && stat >> value)
            return value;
        stat.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

} // namespace platform
