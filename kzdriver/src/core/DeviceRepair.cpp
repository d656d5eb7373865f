#include "DeviceRepair.h"

#include "ConfinedFolder.h"
#include "VirtualDevice.h"

#include <Platform.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace kz {

const char* const DeviceRepair::kStaging = ".restore.partial";
const char* const DeviceRepair::kOld = ".restore.old";
const char* const DeviceRepair::kJournal = ".restore.journal";
const char* const DeviceRepair::kKept = ".restore.kept";
const char* const DeviceRepair::kFill = "files/.fill";
const char* const DeviceRepair::kWorkLock = "device.work.lock";

namespace {

using Direction = DeviceRepair::Direction;

// The places of a user-data folder while a restore swaps it.
enum class Place { Live, Staged, Aside };

std::string at(Place place, const std::string& name)
{
    const char* const folders[] = { "", DeviceRepair::kStaging, DeviceRepair::kOld };
    return place == Place::Live ? name : std::string(folders[int(place)]) + "/" + name;
}

// Where the folder that belongs live is looked for, in turn. Forward: the
// staged copy is complete (the journal is written after the copy); back:
// the old folder goes back. Without a known word nothing staged is trusted
// (the copy may be unfinished): the live folder stays, else the old one
// comes back. No other entry is ever put live.
const std::vector<Place> kForwardOrder = { Place::Staged, Place::Live, Place::Aside };
const std::vector<Place> kBackOrder = { Place::Aside, Place::Live };
const std::vector<Place> kUnknownOrder = { Place::Live, Place::Aside };

// The known words of the journal; the wipe has no order (it swaps nothing).
const struct Word {
    Direction direction;
    const char* text;
    const std::vector<Place>* order;
} kWords[] = {
    { Direction::Forward, "forward\n", &kForwardOrder },
    { Direction::Back, "back\n", &kBackOrder },
    { Direction::Wipe, "wipe\n", nullptr },
};

// No known word is longer: a larger journal is garbage and is never read.
constexpr size_t kJournalMax = 16;
// The list of folders kept whole is read up to this size (a larger one is
// none of ours).
constexpr off_t kKeptMax = 16 << 20;

// The folders kept whole, as writeKept listed them: paths below a
// user-data folder, each ended by a NUL (a name may hold any other byte).
// Anything else listed is skipped; a list that is no regular file, or too
// large, lists nothing.
std::vector<std::string> readKept(const ConfinedFolder& device)
{
    std::vector<std::string> kept;
    struct stat st;
    std::string text;
    // the size is the opened file's, not another one's put in its place
    if (!device.entry(DeviceRepair::kKept, &st) || !S_ISREG(st.st_mode)
        || !device.read(DeviceRepair::kKept, &text, kKeptMax))
        return kept;
    const auto& folders = VirtualDevice::userDataFolders();
    size_t start = 0;
    for (size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
        const std::string rel = text.substr(start, end - start);
        const auto slash = rel.find('/');
        if (slash != std::string::npos && ConfinedFolder::acceptable(rel)
            && std::find(folders.begin(), folders.end(), rel.substr(0, slash)) != folders.end())
            kept.push_back(rel);
    }
    return kept;
}

// The journal's word; null for anything else (empty, garbage, too large,
// no regular file).
const Word* readJournal(const ConfinedFolder& device)
{
    const ConfinedFolder::Fd fd = device.openFile(DeviceRepair::kJournal, O_RDONLY | O_NONBLOCK);
    struct stat st;
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)
        || st.st_size > off_t(kJournalMax))
        return nullptr;
    char text[kJournalMax + 1];
    const long long n = platform::readUpTo(fd.get(), text, sizeof text, 0);
    for (const Word& word : kWords) {
        if (n > 0 && std::string(text, size_t(n)) == word.text)
            return &word;
    }
    return nullptr;
}

// The first step of a repair that failed, said as what could not be done
// and why (what the device folder's last failure was).
class Outcome {
public:
    Outcome(const ConfinedFolder& device, std::string* why)
        : m_device(device)
        , m_why(why)
    {
    }
    bool ok() const { return m_ok; }
    // Returns done; the first failure keeps its reason.
    bool check(bool done, const std::string& what)
    {
        if (!done && m_ok) {
            const std::string& reason = m_device.lastError();
            if (m_why)
                *m_why = "cannot " + what + (reason.empty() ? "" : " (" + reason + ")");
            m_ok = false;
        }
        return done;
    }

private:
    const ConfinedFolder& m_device;
    std::string* m_why;
    bool m_ok = true;
};

// Puts in each user-data folder's place the first real folder found in the
// places of order. The live entry it replaces goes to the place left over
// (cleared first), to be shredded with what else is left.
void finishSwaps(const ConfinedFolder& device, const std::vector<Place>& order, Outcome& outcome)
{
    for (const std::string& name : VirtualDevice::userDataFolders()) {
        struct stat st;
        // a link or file where a restore keeps a folder is no copy of one
        for (const Place place : { Place::Staged, Place::Aside }) {
            const std::string rel = at(place, name);
            if (device.entry(rel, &st) && !S_ISDIR(st.st_mode))
                outcome.check(device.shredTree(rel), "remove " + rel);
        }
        const Place* chosen = nullptr;
        for (const Place& place : order) {
            if (device.isFolder(at(place, name))) {
                chosen = &place;
                break;
            }
        }
        if (!chosen || *chosen == Place::Live)
            continue;
        const Place spare = *chosen == Place::Staged ? Place::Aside : Place::Staged;
        const std::string from = at(*chosen, name);
        const std::string to = at(spare, name);
        const std::string spareFolder
            = spare == Place::Staged ? DeviceRepair::kStaging : DeviceRepair::kOld;
        if (device.entry(name, &st)
            && !(outcome.check(device.shredTree(to), "remove " + to)
                && outcome.check(device.makeFolders(spareFolder), "make " + spareFolder)
                && outcome.check(device.rename(name, to), "move " + name + " to " + to)))
            continue;
        outcome.check(device.rename(from, name), "move " + from + " to " + name);
    }
}

} // namespace

DeviceRepair::WorkLock::WorkLock(const std::string& deviceFolder)
{
    const ConfinedFolder device(deviceFolder);
    const ConfinedFolder::Fd folder = device.openFolder("");
    if (!folder.valid()) {
        m_error = std::string("cannot open the device folder (") + std::strerror(errno) + ")";
        return;
    }
    using Lock = platform::FileLock;
    Lock::Result result = m_lock.tryLockAt(folder.get(), kWorkLock, &m_error);
    struct stat st;
    // no lock file of ours (a folder, a link, a file with other names): it
    // goes as itself, never followed, and the lock is taken again
    if (result == Lock::Failed && device.entry(kWorkLock, &st)
        && (!S_ISREG(st.st_mode) || st.st_nlink > 1) && device.remove(kWorkLock))
        result = m_lock.tryLockAt(folder.get(), kWorkLock, &m_error);
    if (result == Lock::Held)
        m_error = std::string("another run holds ") + kWorkLock;
    else if (result == Lock::Failed)
        m_error = std::string("cannot take ") + kWorkLock + " (" + m_error + ")";
    else
        m_error.clear();
}

bool DeviceRepair::writeJournal(const ConfinedFolder& device, Direction direction)
{
    for (const Word& word : kWords) {
        if (word.direction == direction)
            return device.write(kJournal, word.text);
    }
    return false;
}

bool DeviceRepair::removeJournal(const ConfinedFolder& device)
{
    return device.remove(kJournal) && device.shredTree(kKept);
}

bool DeviceRepair::writeKept(const ConfinedFolder& device, const std::vector<std::string>& folders)
{
    std::string text;
    for (const std::string& rel : folders)
        text += rel + '\0';
    return device.write(kKept, text);
}

bool DeviceRepair::restoreKept(const ConfinedFolder& device)
{
    // a folder kept whole holds the same files on both sides: wherever the
    // swaps left it, it belongs live; only a real folder is put there, and
    // never over an entry that stands there
    bool ok = true;
    for (const std::string& rel : readKept(device)) {
        struct stat st;
        if (device.entry(rel, &st) || !device.isFolder(ConfinedFolder::parentOf(rel)))
            continue;
        for (const Place place : { Place::Aside, Place::Staged }) {
            if (device.isFolder(at(place, rel))) {
                ok = device.rename(at(place, rel), rel) && ok;
                break;
            }
        }
    }
    return ok;
}

bool DeviceRepair::wipeFolder(const ConfinedFolder& device, const std::string& name)
{
    // a link in a folder's place goes as itself: the folder made anew is real
    return device.shredTree(name) && device.makeFolders(name);
}

bool DeviceRepair::repair(const std::string& deviceFolder, std::string* why)
{
    const ConfinedFolder device(deviceFolder);
    struct stat st;
    bool left = false;
    for (const char* rel : { kJournal, kKept, kStaging, kOld, kFill })
        left = left || device.entry(rel, &st);
    if (!left)
        return true;
    const WorkLock lock(deviceFolder);
    if (!lock.locked()) {
        if (why)
            *why = lock.error();
        return false; // a run works on the device now, or none can
    }
    return repairHeld(device, why);
}

bool DeviceRepair::repairHeld(const ConfinedFolder& device, std::string* why)
{
    Outcome outcome(device, why);
    struct stat st;
    // the restore's own folders: anything else in their place goes as itself
    for (const char* own : { kStaging, kOld }) {
        if (device.entry(own, &st) && !S_ISDIR(st.st_mode))
            outcome.check(device.shredTree(own), std::string("remove ") + own);
    }
    if (device.entry(kJournal, &st)) {
        const Word* word = readJournal(device);
        if (word && word->direction == Direction::Wipe) {
            for (const std::string& name : VirtualDevice::userDataFolders())
                outcome.check(wipeFolder(device, name), "wipe " + name);
        } else {
            finishSwaps(device, word ? *word->order : kUnknownOrder, outcome);
            outcome.check(restoreKept(device), "put back the folders kept whole");
        }
        // the journal goes only when every folder is where it belongs
        if (outcome.ok())
            outcome.check(removeJournal(device), std::string("remove ") + kJournal);
    } else {
        // an unfinished copy, or old data already replaced; a folder found
        // only aside (its only copy) comes back
        finishSwaps(device, kUnknownOrder, outcome);
        outcome.check(restoreKept(device), "put back the folders kept whole");
        outcome.check(device.shredTree(kKept), std::string("remove ") + kKept);
    }
    if (outcome.ok()) {
        outcome.check(device.shredTree(kStaging), std::string("shred ") + kStaging);
        outcome.check(device.shredTree(kOld), std::string("shred ") + kOld);
    }
    if (device.entry(kFill, &st))
        outcome.check(device.remove(kFill), std::string("remove ") + kFill);
    return outcome.ok();
}

} // namespace kz
