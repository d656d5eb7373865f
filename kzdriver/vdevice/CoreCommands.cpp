/*
 * Implements the vdevice commands that list devices, change their state and manage their faults.
 * registerCoreCommands adds each name, usage line and function to the table. Every command but
 * list first calls findDevice, which checks the UDID in args[0]; state changes then go through
 * updateState with a function that edits the DeviceState. Exit codes are 0 for success, 1 when no
 * device is found or a change cannot be made, and 2 for a bad setting or fault.
 */
#include "CommandTable.h"

#include "core/FaultControl.h"
#include "core/VirtualDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace vdevice {

namespace {

// The device named by a UDID below the root.
bool findDevice(const Invocation& in, size_t index, kz::VirtualDevice* device)
{
    if (in.args.size() <= index) {
        std::fprintf(stderr, "vdevice: missing UDID\n");
        return false;
    }
    const std::string& udid = in.args[index];
    // Must come before the name is joined to the root: a '/' or a leading '.' is refused, so the
    // path stays directly below the root.
    if (!validUdid(udid)) {
        std::fprintf(stderr, "vdevice: bad UDID\n");
        return false;
    }
    *device = kz::VirtualDevice(in.root + "/" + udid);
    if (!device->exists()) {
        std::fprintf(stderr, "vdevice: no device %s\n", udid.c_str());
        return false;
    }
    return true;
}

// Accepts the words below in any case, so "On" is true. For other text it returns false and leaves
// *value as it was.
bool parseBool(const std::string& text, bool* value)
{
    std::string t = text;
    std::transform(t.begin(), t.end(), t.begin(), ::tolower);
    if (t == "1" || t == "true" || t == "yes" || t == "on")
        *value = true;
    else if (t == "0" || t == "false" || t == "no" || t == "off")
        *value = false;
    else
        return false;
    return true;
}

// One key of "set": device.ini names, compared without case.
bool applySetting(kz::DeviceState& s, std::string key, const std::string& value)
{
    std::transform(key.begin(), key.end(), key.begin(), ::tolower);
    // The key was lowered above, so names added to these maps must be in lower case. The maps
    // point into s and serve this one call.
    const std::map<std::string, std::string*> texts {
        { "name", &s.name },
        { "producttype", &s.productType },
        { "productversion", &s.productVersion },
        { "serialnumber", &s.serialNumber },
        { "phonenumber", &s.phoneNumber },
        { "activationstate", &s.activationState },
    };
    const std::map<std::string, bool*> flags {
        { "passcodeset", &s.passcodeSet },
        { "locked", &s.locked },
        { "trusted", &s.trusted },
        { "findmyiphone", &s.findMyIPhone },
        { "plugged", &s.plugged },
        { "valid", &s.valid },
        { "scrubcore", &s.scrubCore },
        { "setup", &s.setUp },
    };
    // Texts are taken as they stand, an empty one included.
    if (auto it = texts.find(key); it != texts.end()) {
        *it->second = value;
        return true;
    }
    if (auto it = flags.find(key); it != flags.end())
        return parseBool(value, it->second);
    // numbers within their ranges, as the library reads them
    for (const std::string& number : kz::numberSettingKeys()) {
        std::string name = number;
        std::transform(name.begin(), name.end(), name.begin(), ::tolower);
        if (name == key)
            return kz::setNumberSetting(s, key, value);
    }
    if (key == "backup-password" || key == "backuppassword") {
        kz::setBackupPassword(s, value);
        return true;
    }
    // The order of settings counts: backup-password=x followed by backupencrypted=off ends with
    // the password dropped, the reverse order with x set.
    if (key == "backupencrypted") {
        // Off drops the password with the flag; on keeps any password set.
        bool on = false;
        if (!parseBool(value, &on))
            return false;
        if (on)
            s.backupEncrypted = true;
        else
            kz::setBackupPassword(s, std::string());
        return true;
    }
    return false;
}

// The common body of the plug, lock and trust commands and their opposites. Arguments after the
// UDID are ignored.
int changeState(const Invocation& in, const std::function<void(kz::DeviceState&)>& change)
{
    kz::VirtualDevice device("");
    if (!findDevice(in, 0, &device))
        return 1;
    return device.updateState(change) ? 0 : 1;
}

// Works in two passes so that a bad setting changes nothing: the first tries all settings on a
// copy of the state, the second writes them. With name=A locked=maybe the command returns 2 and
// the name stays as it was.
int setCommand(const Invocation& in)
{
    kz::VirtualDevice device("");
    if (!findDevice(in, 0, &device))
        return 1;
    std::vector<std::pair<std::string, std::string>> settings;
    kz::DeviceState check = device.readState();
    for (size_t i = 1; i < in.args.size(); ++i) {
        const std::string& pair = in.args[i];
        // Splits at the first '=', so name=a=b sets the name to "a=b". Without a '=', key is the
        // whole argument, which the message below then shows.
        const auto eq = pair.find('=');
        const std::string key = pair.substr(0, eq);
        if (eq == std::string::npos || !applySetting(check, key, pair.substr(eq + 1))) {
            std::fprintf(stderr, "vdevice: bad setting %s\n", key.c_str());
            return 2;
        }
        settings.emplace_back(key, pair.substr(eq + 1));
    }
    // The settings are applied again to the state that updateState passes in. Writing check
    // instead could undo a change made since it was read.
    const bool written = device.updateState([&settings](kz::DeviceState& s) {
        for (const auto& setting : settings)
            applySetting(s, setting.first, setting.second);
    });
    return written ? 0 : 1;
}

int listCommand(const Invocation& in)
{
    for (const kz::VirtualDevice& device : kz::listDevices(in.root)) {
        const kz::DeviceState s = device.readState();
        if (in.machineReadable) {
            // One line per device with fields split by tabs; the flags print as 0 or 1. The locked
            // field comes from passcodeLocked(), not from the plain locked flag that "set" writes.
            std::printf("%s\t%s\t%s\tplugged=%d\tlocked=%d\ttrusted=%d\tfree=%llu\ttotal=%llu\n",
                s.udid.c_str(), s.name.c_str(), s.productType.c_str(), s.plugged,
                s.passcodeLocked(), s.trusted, device.freeBytes(), s.capacity);
        } else {
            std::printf("%s  %s (%s)  %s%s%s  %llu of %llu bytes free\n", s.udid.c_str(),
                s.name.c_str(), s.productType.c_str(), s.plugged ? "plugged" : "unplugged",
                s.passcodeLocked() ? ", locked" : "", s.trusted ? "" : ", untrusted",
                device.freeBytes(), s.capacity);
        }
    }
    return 0;
}

int faultCommand(const Invocation& in)
{
    kz::VirtualDevice device("");
    if (!findDevice(in, 0, &device))
        return 1;
    // "list" and "clear" are tested before the parse, so neither word can be used as the operation
    // of a new fault.
    if (in.args.size() >= 2 && in.args[1] == "list") {
        for (const kz::Fault& fault : kz::FaultControl::list(device))
            std::printf("%s\n", kz::FaultControl::format(fault).c_str());
        return 0;
    }
    // Without a third argument the operation passed is empty, the form of the command that names
    // no operation.
    if (in.args.size() >= 2 && in.args[1] == "clear")
        return kz::FaultControl::clear(device, in.args.size() > 2 ? in.args[2] : "") ? 0 : 1;
    // parse takes one line, so the arguments after the UDID are joined with single blanks: op,
    // fail and at=2 become "op fail at=2".
    std::string line;
    for (size_t i = 1; i < in.args.size(); ++i)
        line += (i > 1 ? " " : "") + in.args[i];
    const auto fault = kz::FaultControl::parse(line);
    if (!fault) {
        std::fprintf(stderr, "vdevice: bad fault \"%s\"\n", line.c_str());
        return 2;
    }
    return kz::FaultControl::add(device, *fault) ? 0 : 1;
}

} // namespace

bool validUdid(const std::string& udid)
{
    // 1 to 64 letters, digits, '-', '_' and '.', beginning with a letter or a
    // digit: never an option, a hidden name, or one with blanks or line breaks
    if (udid.empty() || udid.size() > 64 || !std::isalnum((unsigned char)udid[0]))
        return false;
    return std::all_of(udid.begin(), udid.end(), [](char c) {
        return std::isalnum((unsigned char)c) || c == '-' || c == '_' || c == '.';
    });
}

void registerCoreCommands(CommandTable& table)
{
    table.push_back({ "list", "list", listCommand });
    table.push_back({ "plug", "plug <UDID>", [](const Invocation& in) {
                         return changeState(in, [](kz::DeviceState& s) { s.plugged = true; });
                     } });
    table.push_back({ "unplug", "unplug <UDID>", [](const Invocation& in) {
                         return changeState(in, [](kz::DeviceState& s) { s.plugged = false; });
                     } });
    table.push_back(
        { "lock", "lock <UDID>   (sets a passcode when there is none)", [](const Invocation& in) {
             // Sets both flags, so a device that had no passcode gets one here.
             return changeState(in, [](kz::DeviceState& s) {
                 s.passcodeSet = true;
                 s.locked = true;
             });
         } });
    table.push_back({ "unlock", "unlock <UDID>", [](const Invocation& in) {
                         // Clears locked only: a passcode set by "lock" remains after "unlock".
                         return changeState(in, [](kz::DeviceState& s) { s.locked = false; });
                     } });
    table.push_back({ "trust", "trust <UDID>", [](const Invocation& in) {
                         return changeState(in, [](kz::DeviceState& s) { s.trusted = true; });
                     } });
    table.push_back({ "untrust", "untrust <UDID>", [](const Invocation& in) {
                         return changeState(in, [](kz::DeviceState& s) { s.trusted = false; });
                     } });
    table.push_back({ "set", "set <UDID> <Key>=<value>...  (device.ini keys, backup-password=<p>)",
        setCommand });
    table.push_back({ "fault",
        "fault <UDID> <operation> <fail|hang|remove|delay> [code=<n>] [at=<n>] "
        "[ms=<n>] [persist] | fault <UDID> clear [<operation>] | fault <UDID> list",
        faultCommand });
}

} // namespace vdevice
