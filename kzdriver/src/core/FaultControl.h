#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kz {

class VirtualDevice;

// Faults armed from outside (vdevice fault) in the device's "faults" file,
// one per line:
//   <operation> <action> [code=<n>] [at=<n>] [ms=<n>] [persist]
// operation: connect backup backup:update restore restore:link restore:swap restore:keep
//            restore:shred fill
//            stage1..stage4 erase:<kind> load:<kind> scan:<kind> clean:<kind> export:<kind>
//            apply:<kind> uninstall
// action:    fail (end with code, default 1022), hang (no further notification
//            until the fault is cleared or the device unplugged), remove (unplug
//            the device), delay (sleep ms once at the point)
// at:        percent for backup/restore/fill, item index for lists, the folder
//            about to be swapped in for restore:swap, the count of files kept
//            (linked) for restore:link, of files and folders moved for
//            backup:update, of old files overwritten for restore:shred, 1 for
//            restore:keep (after the swaps); -1 (default) = the first checkpoint.
// A fault without persist fires once and is removed from the file.
struct Fault {
    enum Action { Fail, Hang, Remove, Delay };
    std::string operation;
    Action action = Fail;
    int code = 1022;
    int at = -1;
    int ms = 0;
    bool persist = false;
};

namespace FaultControl {

std::optional<Fault> parse(const std::string& line);
std::string format(const Fault& fault);

std::vector<Fault> list(const VirtualDevice& device);
bool add(const VirtualDevice& device, const Fault& fault);
// Removes the faults of one operation ("" = all).
bool clear(const VirtualDevice& device, const std::string& operation);
// The first fault of this operation whose point is reached (at <= point or
// at == -1); one-shot faults are removed when they are returned.
std::optional<Fault> take(const VirtualDevice& device, const std::string& operation, int point);
// True while a hang fault of this operation is armed.
bool hangArmed(const VirtualDevice& device, const std::string& operation);

} // namespace FaultControl
} // namespace kz
