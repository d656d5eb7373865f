/*
 * Starts, stops and looks up processes. Commands go to a shell through the native layer, while
 * kills run the system's kill programs with argument lists. Library loading, environment access
 * and process listing return fixed results here, and functions built on them end early.
 */
#include "std_ps.h"

#include "Platform.h"
#include "std_objc_native.h"
#include "std_str.h"

#include <cerrno>
#include <chrono>
#include <sys/wait.h>
#include <thread>

bool ps_createProcess(std::string command, int* pid, bool wait)
{
    int child = 0;
    // Started without waiting so that the child's id reaches *pid before the wait below. An id of
    // 0 or less is refused because waitpid would take it as a group of children.
    if (STD_OBJC_System(command.c_str(), &child, false, nullptr) != 0 || child <= 0)
        return false;
    if (pid)
        *pid = child;
    if (wait) {
        // A signal can interrupt waitpid; only then is the wait repeated, while other errors end
        // it.
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
    }
    return true;
}

bool ps_killProcess(int pid)
{
    // The kill program with an argument list: nothing reaches a shell.
    platform::spawnProcess("kill", { "-9", std::to_string(pid) }, nullptr, false, nullptr);
    return true;
}

bool ps_killAllProcess(const char* name)
{
    // pkill takes the name as a pattern, and an empty pattern could match every process.
    if (!name || !*name)
        return false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        int status = 0;
        // "--" ends option parsing, so a name starting with "-" stays a pattern. A retry follows
        // only a failed start.
        if (platform::spawnProcess("pkill", { "--", name }, nullptr, true, &status) == 0)
            break;
    }
    return true;
}

bool ps_ExistProcess(const char* name)
{
    if (!name || !*name)
        return false;
    return STD_OBJC_ProcessExist(name);
}

void ps_sleep(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool ps_getAllProcessID(std::vector<int>& ids)
{
    ids.clear();
    return true;
}

bool ps_getProcessNameByID(int, std::string&)
{
    return false;
}

void* ps_loadLibrary(const char*)
{
    return nullptr;
}

void* ps_getProcAddress(void*, const char*)
{
    return nullptr;
}

void* ps_getProcAddress(const char* library, int offset)
{
    void* handle = ps_loadLibrary(library);
    if (!handle)
        return nullptr;
    return static_cast<char*>(handle) + offset;
}

bool ps_getEnv(std::string, std::string&)
{
    return false;
}

bool ps_addEnv(std::string name, std::string value)
{
    std::string current;
    if (!ps_getEnv(name, current))
        return false;
    STD_EnsureLastCharExistA(current, ';');
    current += value;
    return false;
}

bool ps_killProcessWhenPathInFolder(std::vector<std::string>&, std::vector<std::string>&)
{
    return false;
}
