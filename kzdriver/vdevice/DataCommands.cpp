/*
 * Two entries for a command table: one generates a new device's data in a folder under the
 * invocation's root, the other prints statistics of such a folder or of its backup.
 * registerDataCommands puts both in the table with their usage text, and the int each returns is
 * its exit code. Results go to stdout and complaints to stderr, so the output can be piped. Bad
 * arguments to create give 2, a failed generation or a missing device or backup gives 1.
 */
#include "CommandTable.h"

#include "core/BackupStore.h"
#include "core/VirtualDevice.h"
#include "data/DataGenerator.h"
#include "data/DataStats.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace vdevice {

namespace {

bool startsWith(const std::string& s, const char* prefix)
{
    // With a start position of 0, rfind can match only at the front, so the rest of the string is
    // not searched.
    return s.rfind(prefix, 0) == 0;
}

int create(const Invocation& inv)
{
    if (inv.args.empty()) {
        std::fprintf(stderr, "create: a UDID is needed\n");
        return 2;
    }
    const std::string udid = inv.args[0];
    // The UDID becomes a folder name below, so it is checked before a path is built from it.
    if (!validUdid(udid)) {
        std::fprintf(stderr, "create: invalid UDID %s\n", udid.c_str());
        return 2;
    }
    kz::DataGenerator::Options options;
    for (size_t i = 1; i < inv.args.size(); ++i) {
        const std::string& a = inv.args[i];
        // An option that stands last has no value to take; it falls through to the unknown
        // argument message and exit code 2.
        if (a == "--preset" && i + 1 < inv.args.size()) {
            if (!kz::DataGenerator::presetFromName(inv.args[++i], &options.preset)) {
                std::fprintf(stderr, "create: unknown preset %s\n", inv.args[i].c_str());
                return 2;
            }
        } else if (a == "--seed" && i + 1 < inv.args.size()) {
            options.seed = std::strtoull(inv.args[++i].c_str(), nullptr, 10);
        } else if (a == "--name" && i + 1 < inv.args.size()) {
            options.name = inv.args[++i];
        } else if (startsWith(a, "--") && a.find('=') != std::string::npos) {
            // --<kind>=<count>
            const auto eq = a.find('=');
            // For "--photos=12", eq is 8: substr(2, 6) gives "photos" and the number is read from
            // index 9, giving 12. A kind given twice keeps its last count.
            options.counts[a.substr(2, eq - 2)] = std::atoi(a.c_str() + eq + 1);
        } else {
            std::fprintf(stderr, "create: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    // image writing needs the application's plugin paths
    int argc = 1;
    // QCoreApplication keeps references to argc and argv, so these locals are declared before it
    // and outlive it.
    char name[] = "vdevice";
    char* argv[] = { name, nullptr };
    QCoreApplication app(argc, argv);
    std::string error;
    kz::DataGenerator generator(options);
    if (!generator.generate(inv.root + "/" + udid, &error)) {
        std::fprintf(stderr, "create: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", udid.c_str());
    return 0;
}

int show(const Invocation& inv)
{
    bool json = inv.machineReadable, backup = false;
    std::string udid;
    // A word that is no known option is taken as the UDID, and the last such word counts.
    for (const std::string& a : inv.args) {
        if (a == "--json")
            json = true;
        else if (a == "--backup")
            backup = true;
        else
            udid = a;
    }
    const kz::VirtualDevice device(inv.root + "/" + udid);
    if (!validUdid(udid) || !device.exists()) {
        std::fprintf(stderr, "show: no device %s\n", udid.c_str());
        return 1;
    }
    std::string root = device.folder();
    // The check above has already run, so the device folder must exist even when only its backup
    // is shown.
    if (backup) {
        if (!kz::BackupStore::hasBackup(udid)) {
            std::fprintf(stderr, "show: no backup of %s\n", udid.c_str());
            return 1;
        }
        root = kz::BackupStore::backupDir(udid);
    }
    const kz::DataStats stats(root);
    // The report is printed before unreadable databases are looked at, so what could be read still
    // comes out when the exit code is 3.
    std::fputs((json ? stats.toJson() : stats.toText()).c_str(), stdout);
    // a database that cannot be read is no empty kind: it is named, and the
    // command fails
    const std::vector<std::string> unreadable = stats.unreadable();
    for (const std::string& error : unreadable)
        std::fprintf(stderr, "show: cannot read %s\n", error.c_str());
    return unreadable.empty() ? 0 : 3;
}

} // namespace

void registerDataCommands(CommandTable& table)
{
    table.push_back({ "create",
        "create <UDID> [--preset demo|small|empty|large] [--seed <n>] [--name <name>] "
        "[--<kind>=<count>...]",
        create });
    table.push_back({ "show",
        "show <UDID> [--json] [--backup]   (exit 3: a database could not be read)", show });
}

} // namespace vdevice
