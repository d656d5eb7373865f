/*
 * Forwards the library's process, system and copy helpers to the platform layer, turning its
 * results into the codes and strings callers expect. Killing a process and running a caller's task
 * are handed to background work, so whatever a task's context points to must outlive the call. No
 * state is kept between calls here.
 */
#include "std_objc_native.h"

#include "Platform.h"

#include <unistd.h>

int STD_OBJC_System(const char* command, int* pid, bool wait, int* status)
{
    if (!command)
        return -1;
    // Running the caller's command line is this function's job.
    return platform::spawnProcess("/bin/sh", { "-c", command }, pid, wait, status) == 0 ? 0 : -2;
}

bool STD_OBJC_CreateProcess(std::string path, std::string argument)
{
    platform::startDetached(path, { argument });
    return true;
}

void STD_OBJC_ExcuteAsyncTask(void (*task)(void*), void* context)
{
    platform::runInBackground([task, context] {
        if (task)
            task(context);
    });
}

void STD_OBJC_KillProcessByPid(int pid)
{
    platform::runInBackground([pid] {
        for (int attempt = 0; attempt < 3; ++attempt) {
            int status = 0;
            // Only a failed start is retried, up to three attempts in all; the exit status of kill
            // is not consulted.
            if (platform::spawnProcess("kill", { std::to_string(pid) }, nullptr, true, &status)
                == 0)
                break;
        }
    });
}

bool STD_OBJC_ProcessExist(std::string name)
{
    return platform::processExists(name);
}

std::string STD_OBJC_GetCurrentAppPath()
{
    return platform::applicationPath();
}

std::string GetOSXVersion()
{
    const std::string name = platform::osName();
    return platform::osVersion() + (name.empty() ? std::string(",") : name);
}

bool STD_OBJC_FILE_CopyFile(const char* source, const char* destination)
{
    if (!source || !destination || access(source, F_OK) != 0)
        return false;
    // Removal comes after the source check, so a missing source leaves the old destination in
    // place.
    platform::removePath(destination);
    return platform::copyPath(source, destination);
}
