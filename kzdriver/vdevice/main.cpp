#include "CommandTable.h"

#include "core/VirtualDevice.h"

#include <cstdio>
#include <string>

namespace {

void printUsage(const vdevice::CommandTable& table)
{
    std::fprintf(stderr, "usage: vdevice [--root <folder>] <command> ... [--machine]\n");
    for (const vdevice::Command& command : table)
        std::fprintf(stderr, "  vdevice %s\n", command.usage.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    vdevice::CommandTable table;
    vdevice::registerCoreCommands(table);
    vdevice::registerDataCommands(table);

    vdevice::Invocation invocation;
    invocation.root = kz::devicesRoot();
    std::string name;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--root" && i + 1 < argc) {
            invocation.root = argv[++i];
        } else if (arg == "--machine") {
            invocation.machineReadable = true;
        } else {
            name = arg;
            ++i;
            break;
        }
    }
    for (; i < argc; ++i) {
        if (std::string(argv[i]) == "--machine")
            invocation.machineReadable = true;
        else
            invocation.args.push_back(argv[i]);
    }

    for (const vdevice::Command& command : table) {
        if (command.name == name)
            return command.run(invocation);
    }
    printUsage(table);
    return 2;
}
