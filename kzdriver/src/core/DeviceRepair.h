#pragma once

#include <Platform.h>

#include <string>
#include <vector>

namespace kz {

class ConfinedFolder;

// What a run that ended in the middle of its work (a crash, a kill, the
// power) may leave in a device folder, and its repair when the device is
// opened next:
// - a restore swaps the user-data folders for the copy staged in
//   .restore.partial, moving the old ones into .restore.old; before the
//   first swap it writes .restore.kept (the folders it keeps whole, which
//   it moves from the old folders into the new ones after the swaps) and
//   .restore.journal ("forward"), and "back" before it puts swapped
//   folders back after a failure. Repair finishes the swaps in the
//   journal's direction, puts each folder kept whole back live from
//   wherever it is, then shreds both folders;
// - the wipe of Erase All Data writes "wipe" before it shreds the first
//   folder; repair finishes the wipe, so the device ends empty as asked;
// - without a journal, or with one that holds no known word, nothing
//   staged is installed (the copy may be unfinished): each folder that is
//   live stays, one that is only aside comes back, the rest is shredded;
// - a fill's files/.fill (its filler) is removed.
// Only a real folder is ever put in a user-data folder's place: a link or
// any other entry in the restore's places goes as itself, never followed.
// The restore and the fill hold the device's work lock while they run, so a
// repair never meets a swap or fill in progress, in this process or another.
class DeviceRepair {
public:
    static const char* const kStaging; // ".restore.partial"
    static const char* const kOld; // ".restore.old"
    static const char* const kJournal; // ".restore.journal"
    static const char* const kKept; // ".restore.kept"
    static const char* const kFill; // "files/.fill"
    static const char* const kWorkLock; // "device.work.lock"

    // The known words of the journal.
    enum class Direction { Forward, Back, Wipe };

    // The work lock of a device folder, held while the object lives. The
    // system gives it up when its holder ends, however it ends; anything
    // but a lock file in its place (a folder, a link) is removed as itself
    // and the lock taken again.
    class WorkLock {
    public:
        explicit WorkLock(const std::string& deviceFolder);
        bool locked() const { return m_lock.locked(); }
        // Why the lock is not held (another run has it, or the reason).
        const std::string& error() const { return m_error; }

    private:
        platform::FileLock m_lock;
        std::string m_error;
    };

    // Repairs the device folder unless a run holds its work lock; with
    // nothing left to repair the lock is not even taken. True when nothing
    // is left to repair; else why (when given) says what blocks.
    static bool repair(const std::string& deviceFolder, std::string* why = nullptr);
    // The same, by a run that holds the work lock itself.
    static bool repairHeld(const ConfinedFolder& device, std::string* why = nullptr);

    // The journal of a restore's swaps or of a wipe, written and synced
    // before they begin.
    static bool writeJournal(const ConfinedFolder& device, Direction direction);
    // The journal goes, and with it the list of folders kept whole.
    static bool removeJournal(const ConfinedFolder& device);

    // The folders of a restore kept whole (their files are the same in the
    // backup), written and synced before the journal: paths below the
    // user-data folders, each put back live after the swaps from the old
    // folders (or the staged ones) where it then is.
    static bool writeKept(const ConfinedFolder& device, const std::vector<std::string>& folders);
    // Puts each folder kept whole that is not live back in its place, from
    // .restore.old or .restore.partial; false when one cannot go back.
    static bool restoreKept(const ConfinedFolder& device);

    // One step of a wipe: the user-data folder shredded and made anew, empty.
    static bool wipeFolder(const ConfinedFolder& device, const std::string& name);
};

} // namespace kz
