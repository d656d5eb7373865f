#pragma once

// The native layer of the utility library: child processes, background
// work, the process table, the executable path, the system version and
// whole-item copies.

#include <string>

// Runs `command` as a command line under /bin/sh in a child process.
// 0 when started, -1 for a null command, -2 when no child could be created.
// With wait the raw wait status goes to *status (0 without waiting).
int STD_OBJC_System(const char* command, int* pid, bool wait, int* status);
// Starts the program at `path` with one argument, detached; always true.
bool STD_OBJC_CreateProcess(std::string path, std::string argument);
// Runs task(context) once on a background thread; returns at once.
void STD_OBJC_ExcuteAsyncTask(void (*task)(void*), void* context);
// Asks the process to terminate (SIGTERM) from a background thread.
void STD_OBJC_KillProcessByPid(int pid);
// True when a running process has exactly this short name.
bool STD_OBJC_ProcessExist(std::string name);
std::string STD_OBJC_GetCurrentAppPath();
// The system version followed by the system name ("," when it has none).
std::string GetOSXVersion();
// Replaces `destination` by a copy of `source` when `source` exists.
bool STD_OBJC_FILE_CopyFile(const char* source, const char* destination);
