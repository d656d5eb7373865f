#pragma once

#include <QLockFile>

#include <memory>
#include <string>

namespace kz {

class ConfinedFolder;

// What a run that ended in the middle of its work (a crash, a kill, the
// power) may leave in a device folder, and its repair when the device is
// opened next:
// - a restore swaps the user-data folders for the copy staged in
//   .restore.partial, moving the old ones into .restore.old; before the
//   first swap it writes .restore.journal ("forward"), and "back" before it
//   puts swapped folders back after a failure. Repair finishes the swaps
//   in the journal's direction, then shreds both folders;
// - without a journal, .restore.partial (an unfinished copy) and
//   .restore.old (data already replaced) are only shredded;
// - a fill's files/.fill (its filler) is removed.
// The restore and the fill hold the device's work lock while they run, so a
// repair never meets a swap or fill in progress, in this process or another.
class DeviceRepair {
public:
    static const char* const kStaging; // ".restore.partial"
    static const char* const kOld; // ".restore.old"
    static const char* const kJournal; // ".restore.journal"
    static const char* const kFill; // "files/.fill"

    enum class Direction { Forward, Back };

    // The work lock of a device folder, held while the object lives; a
    // lock left by a process that ended is taken over.
    class WorkLock {
    public:
        explicit WorkLock(const std::string& deviceFolder);
        bool locked() const { return m_locked; }

    private:
        std::unique_ptr<QLockFile> m_lock;
        bool m_locked = false;
    };

    // Repairs the device folder unless a run holds its work lock. True when
    // nothing is left to repair.
    static bool repair(const std::string& deviceFolder);
    // The same, by a run that holds the work lock itself.
    static bool repairHeld(const ConfinedFolder& device);

    // The journal of a restore's swaps, written and synced before they begin.
    static bool writeJournal(const ConfinedFolder& device, Direction direction);
    static bool removeJournal(const ConfinedFolder& device);

private:
    static bool finishSwaps(const ConfinedFolder& device, Direction direction);
};

} // namespace kz
