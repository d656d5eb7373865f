#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vdevice {

// What every command gets: the devices root and its own arguments.
struct Invocation {
    std::string root;
    std::vector<std::string> args; // after the command name
    bool machineReadable = false; // --machine
};

// A command returns the process exit code; it prints to stdout/stderr.
struct Command {
    std::string name;
    std::string usage; // one line, after "vdevice "
    std::function<int(const Invocation&)> run;
};

using CommandTable = std::vector<Command>;

// A UDID names a folder directly below the root: 1 to 64 letters, digits,
// '-', '_' and '.', the first a letter or digit (CoreCommands.cpp).
bool validUdid(const std::string& udid);

// Each source file of the tool registers its commands with one function.
void registerCoreCommands(CommandTable& table); // CoreCommands.cpp
void registerDataCommands(CommandTable& table); // DataCommands.cpp

} // namespace vdevice
