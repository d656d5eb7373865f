#include "DeviceRepair.h"

#include "ConfinedFolder.h"
#include "VirtualDevice.h"

#include <Platform.h>

#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace kz {

const char* const DeviceRepair::kStaging = ".restore.partial";
const char* const DeviceRepair::kOld = ".restore.old";
const char* const DeviceRepair::kJournal = ".restore.journal";
const char* const DeviceRepair::kFill = "files/.fill";

namespace {

const char* const kForward = "forward\n";
const char* const kBack = "back\n";

} // namespace

DeviceRepair::WorkLock::WorkLock(const std::string& deviceFolder)
    : m_lock(
        std::make_unique<QLockFile>(QString::fromStdString(deviceFolder + "/device.work.lock")))
{
    // stale only when its process has ended, never by age: a restore of a
    // large device runs for long
    m_lock->setStaleLockTime(0);
    m_locked = m_lock->tryLock(0);
    if (m_locked)
        return;
    // left by a run that ended while taking it (no owner in it), or before
    // the system started (its process id may belong to another now)
    qint64 pid = 0;
    QString host, application;
    const QFileInfo file(QString::fromStdString(deviceFolder + "/device.work.lock"));
    const bool ownerless = !m_lock->getLockInfo(&pid, &host, &application)
        && file.lastModified().secsTo(QDateTime::currentDateTime()) >= 2;
    const long long boot = platform::bootTime();
    const bool beforeBoot = boot > 0 && file.lastModified().toSecsSinceEpoch() < boot;
    if (file.exists() && (ownerless || beforeBoot) && m_lock->removeStaleLockFile())
        m_locked = m_lock->tryLock(0);
}

bool DeviceRepair::writeJournal(const ConfinedFolder& device, Direction direction)
{
    const std::string text = direction == Direction::Forward ? kForward : kBack;
    if (!device.write(kJournal, text))
        return false;
    const ConfinedFolder::Fd journal = device.openFile(kJournal, O_RDONLY);
    const ConfinedFolder::Fd folder = device.openFolder("");
    return journal.valid() && folder.valid() && ::fsync(journal.get()) == 0
        && ::fsync(folder.get()) == 0;
}

bool DeviceRepair::removeJournal(const ConfinedFolder& device)
{
    return device.remove(kJournal);
}

bool DeviceRepair::finishSwaps(const ConfinedFolder& device, Direction direction)
{
    const std::string staging = std::string(kStaging) + "/";
    const std::string old = std::string(kOld) + "/";
    bool ok = true;
    for (const std::string& name : VirtualDevice::userDataFolders()) {
        struct stat st;
        const bool live = device.entry(name, &st);
        const bool staged = device.entry(staging + name, &st);
        const bool aside = device.entry(old + name, &st);
        // forward moves live -> old, then staged -> live; back moves
        // live -> staging, then old -> live. A folder found in all three
        // places fits neither: it is left as it is, with the journal.
        const std::string& from = direction == Direction::Forward ? staging : old;
        const std::string& to = direction == Direction::Forward ? old : staging;
        const bool waiting = direction == Direction::Forward ? staged : aside;
        const bool taken = direction == Direction::Forward ? aside : staged;
        if (!waiting)
            continue; // done, or never moved
        if (live && taken) {
            ok = false;
            continue;
        }
        if (live && !device.rename(name, to + name)) {
            ok = false;
            continue;
        }
        if (!device.rename(from + name, name))
            ok = false;
    }
    return ok;
}

bool DeviceRepair::repair(const std::string& deviceFolder)
{
    const WorkLock lock(deviceFolder);
    if (!lock.locked())
        return false; // a run works on the device now
    return repairHeld(ConfinedFolder(deviceFolder));
}

bool DeviceRepair::repairHeld(const ConfinedFolder& device)
{
    bool ok = true;
    std::string journal;
    if (device.read(kJournal, &journal)) {
        const Direction direction = journal == kBack ? Direction::Back : Direction::Forward;
        // the journal goes only when every folder is where it belongs
        ok = finishSwaps(device, direction) && removeJournal(device);
    }
    if (ok) {
        ok = device.shredTree(kStaging) && ok;
        ok = device.shredTree(kOld) && ok;
    }
    struct stat st;
    if (device.entry(kFill, &st))
        ok = device.remove(kFill) && ok;
    return ok;
}

} // namespace kz
