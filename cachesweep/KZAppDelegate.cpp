/*
 * Starts the sweep at launch: initEnv calls deleteDir, which ends the process.
 */
#include "KZAppDelegate.h"

#include "CacheSweep.h"

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>

const char* const kVestrelAppName = "vestrelhelper";

void KZAppDelegate::applicationDidFinishLaunching()
{
    initEnv();
}

void KZAppDelegate::initEnv()
{
    deleteDir();
}

bool KZAppDelegate::checkVestrelAppisExist() const
{
    DIR* proc = opendir("/proc");
    if (!proc)
        return false;
    bool found = false;
    while (dirent* entry = readdir(proc)) {
        char* end = nullptr;
        std::strtol(entry->d_name, &end, 10);
        // Process folders have numeric names: "1234" is consumed whole, while "self" yields no
        // digits and is skipped.
        if (end == entry->d_name || *end != '\0')
            continue;
        std::ifstream comm(std::string("/proc/") + entry->d_name + "/comm");
        std::string name;
        // getline drops the trailing newline, so the names compare exactly.
        if (std::getline(comm, name) && name == kVestrelAppName) {
            found = true;
            break;
        }
    }
    closedir(proc);
    return found;
}
