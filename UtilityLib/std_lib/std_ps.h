#pragma once

// Process functions of the utility library.

#include <string>
#include <vector>

// Runs `command` as a command line in a child shell; true when started.
// The child's id goes to *pid; with wait the call returns after its end.
bool ps_createProcess(std::string command, int* pid, bool wait);
// Sends SIGKILL to `pid` through the kill program, without waiting.
bool ps_killProcess(int pid);
// Stops every process pkill matches with `name`; false only for no name.
bool ps_killAllProcess(const char* name);
bool ps_ExistProcess(const char* name);
void ps_sleep(int milliseconds);

// Entries without a body on this platform; their results are fixed.
bool ps_getAllProcessID(std::vector<int>& ids);
bool ps_getProcessNameByID(int pid, std::string& name);
void* ps_loadLibrary(const char* path);
void* ps_getProcAddress(void* library, const char* symbol);
void* ps_getProcAddress(const char* library, int offset);
bool ps_getEnv(std::string name, std::string& value);
bool ps_addEnv(std::string name, std::string value);
bool ps_killProcessWhenPathInFolder(
    std::vector<std::string>& folders, std::vector<std::string>& names);
