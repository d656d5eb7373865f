/*
 * Keeps a device's armed faults as text lines and hands them to running operations. Every change
 * goes through edit, which locks, reads the whole list, applies a callback and writes the list
 * back if the callback asks for it. list and hangArmed only read, and do not take the lock. parse
 * and format are the two directions of the line format, so a new option has to be added to both.
 */
#include "FaultControl.h"

#include "ConfinedFolder.h"
#include "VirtualDevice.h"

#include <Platform.h>

#include <QLockFile>
#include <QString>

#include <sstream>

namespace kz {
namespace FaultControl {

namespace {

// In the order of Fault::Action: parse casts the index to the enum and format indexes with it.
const char* const kActions[] = { "fail", "hang", "remove", "delay" };

// Accepts a value only when the whole text is a number.
bool toInt(const std::string& text, int* value)
{
    try {
        size_t used = 0;
        const long v = std::stol(text, &used);
        // stol stops at the first character it cannot use, so "12x" would otherwise pass as 12.
        if (used != text.size())
            return false;
        *value = int(v);
        return true;
    } catch (...) {
        // stol throws on text without a number, the empty value of "code=" included, and on one
        // too large for a long.
        return false;
    }
}

// The device's faults file, never read or written through a link.
std::vector<Fault> readAll(const VirtualDevice& device)
{
    std::vector<Fault> faults;
    std::string content;
    ConfinedFolder(device.folder()).read("faults", &content);
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        // Lines that parse refuses, comments among them, do not enter the list, so the next write
        // made through edit leaves them out of the file.
        if (auto fault = parse(line))
            faults.push_back(*fault);
    }
    return faults;
}

// Replaces the whole content; an empty list leaves an empty file.
bool writeAll(const VirtualDevice& device, const std::vector<Fault>& faults)
{
    std::string out;
    for (const Fault& fault : faults)
        out += format(fault) + '\n';
    return ConfinedFolder(device.folder()).write("faults", out);
}

// Runs a change of the fault list under the device's fault lock.
template <class Change> bool edit(const VirtualDevice& device, Change change)
{
    // The lock covers both the read and the write. Without it two processes could each read the
    // same list, and the later write would undo the earlier one or a one-shot fault could be taken
    // twice.
    QLockFile lock(QString::fromStdString(device.faultFile() + ".lock"));
    if (!lock.tryLock(5000))
        return false;
    std::vector<Fault> faults = readAll(device);
    // A callback returning false means nothing to write, which still counts as success: clearing
    // an operation that has no faults returns true.
    if (!change(faults))
        return true;
    return writeAll(device, faults);
}

} // namespace

// "backup fail code=7 at=50" gives operation backup, action Fail, code 7 and at 50, while ms and
// persist keep their defaults. An unknown action or option, or a number that does not parse,
// refuses the whole line.
std::optional<Fault> parse(const std::string& line)
{
    std::istringstream words(line);
    Fault fault;
    std::string action;
    // The extraction fails on fewer than two words, so the operation has at least one character
    // when its first one is looked at.
    if (!(words >> fault.operation >> action) || fault.operation[0] == '#')
        return std::nullopt;
    bool known = false;
    for (int i = 0; i < 4; ++i) {
        if (action == kActions[i]) {
            fault.action = Fault::Action(i);
            known = true;
        }
    }
    if (!known)
        return std::nullopt;
    std::string option;
    while (words >> option) {
        const auto eq = option.find('=');
        const std::string key = option.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : option.substr(eq + 1);
        if (key == "persist" && eq == std::string::npos)
            fault.persist = true;
        else if (key == "code" && toInt(value, &fault.code))
            continue;
        else if (key == "at" && toInt(value, &fault.at))
            continue;
        else if (key == "ms" && toInt(value, &fault.ms) && fault.ms >= 0)
            continue;
        else if (key != "persist")
            return std::nullopt;
    }
    return fault;
}

// Writes just the options that matter to the action, and parse fills in the defaults for the rest.
// A negative at is left out and comes back as -1, which take treats alike.
std::string format(const Fault& fault)
{
    std::ostringstream out;
    out << fault.operation << ' ' << kActions[fault.action];
    if (fault.action == Fault::Fail)
        out << " code=" << fault.code;
    if (fault.at >= 0)
        out << " at=" << fault.at;
    if (fault.action == Fault::Delay)
        out << " ms=" << fault.ms;
    if (fault.persist)
        out << " persist";
    return out.str();
}

std::vector<Fault> list(const VirtualDevice& device)
{
    return readAll(device);
}

bool add(const VirtualDevice& device, const Fault& fault)
{
    return edit(device, [&](std::vector<Fault>& faults) {
        faults.push_back(fault);
        return true;
    });
}

bool clear(const VirtualDevice& device, const std::string& operation)
{
    return edit(device, [&](std::vector<Fault>& faults) {
        std::vector<Fault> kept;
        for (const Fault& fault : faults) {
            // With an empty operation nothing is kept.
            if (!operation.empty() && fault.operation != operation)
                kept.push_back(fault);
        }
        const bool changed = kept.size() != faults.size();
        faults.swap(kept);
        return changed;
    });
}

std::optional<Fault> take(const VirtualDevice& device, const std::string& operation, int point)
{
    std::optional<Fault> found;
    // Checkpoints call this often, so a device without a faults file is spared the lock.
    if (!platform::pathExists(device.faultFile()))
        return found;
    edit(device, [&](std::vector<Fault>& faults) {
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            // A point that is jumped over still counts: at=50 does not fire at 49, but fires at 53
            // if that is the next point asked for. Among several matches the first in the file
            // wins.
            if (it->operation != operation || (it->at >= 0 && it->at > point))
                continue;
            // Copied before the erase below, which invalidates the iterator.
            found = *it;
            // a hang lasts until it is cleared
            if (it->persist || it->action == Fault::Hang)
                return false;
            faults.erase(it);
            return true;
        }
        return false;
    });
    return found;
}

bool hangArmed(const VirtualDevice& device, const std::string& operation)
{
    for (const Fault& fault : readAll(device)) {
        if (fault.operation == operation && fault.action == Fault::Hang)
            return true;
    }
    return false;
}

} // namespace FaultControl
} // namespace kz
