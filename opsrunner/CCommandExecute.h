#pragma once

#include <string>

// Runs one command of opsrunner's command line.
class CCommandExecute {
public:
    CCommandExecute();
    ~CCommandExecute();

    // Runs `deleteFile` when `command` is "deleteFile" (any case); always 0.
    int exeCommand(const char* command, std::string argument);
    // Removes every folder the INI file lists, then the INI file; always 0.
    int deleteFile(std::string iniPath);
};
