/*
 * Entry point of the command line tool: it builds the command table, sorts the arguments into an
 * Invocation, runs the command whose name matches and returns its result as the exit code.
 */
#include "CommandTable.h"

#include "core/VirtualDevice.h"

#include <cstdio>
#include <string>

namespace {

void printUsage(const vdevice::CommandTable& table, FILE* out)
{
    std::fprintf(out, "usage: vdevice [--root <folder>] <command> ... [--machine]\n");
    for (const vdevice::Command& command : table)
        std::fprintf(out, "  vdevice %s\n", command.usage.c_str());
    std::fprintf(out,
        "A UDID is 1 to 64 letters, digits, '-', '_' and '.', beginning with a letter or digit.\n");
}

} // namespace

int main(int argc, char** argv)
{
    vdevice::CommandTable table;
    vdevice::registerCoreCommands(table);
    vdevice::registerDataCommands(table);

    // help anywhere is only help: an option never names a device
    for (int a = 1; a < argc; ++a) {
        if (std::string(argv[a]) == "--help" || std::string(argv[a]) == "-h") {
            printUsage(table, stdout);
            return 0;
        }
    }

    vdevice::Invocation invocation;
    invocation.root = kz::devicesRoot();
    std::string name;
    int i = 1;
    // The first word that is no option names the command, and i is left just behind it. A "--root"
    // without a value is taken as that name.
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
        // "show X --machine" passes on only X and sets the flag; a "--root" this late goes to the
        // command as an argument.
        if (std::string(argv[i]) == "--machine")
            invocation.machineReadable = true;
        else
            invocation.args.push_back(argv[i]);
    }

    for (const vdevice::Command& command : table) {
        if (command.name == name)
            return command.run(invocation);
    }
    // Reached without a command or with an unknown one.
    printUsage(table, stderr);
    return 2;
}
