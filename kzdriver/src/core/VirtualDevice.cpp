/*
 * Keeps a device's state as text in device.ini and turns it into a DeviceState and back. Reads go
 * through one process-wide cache keyed by folder, which parses again only when the file's stat
 * data differ. Writes take a lock file, read the text past the cache, apply the change and merge
 * the result into the old text, so lines the library does not know survive. Listing and byte
 * counting walk the same list of user-data folders, so they agree on what counts as user data.
 */
#include "VirtualDevice.h"

#include "ConfinedFolder.h"

#include <Platform.h>

#include <QDir>
#include <QLockFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>

namespace kz {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The [Device] section of device.ini: one "Key=value" per line, UTF-8,
// values unquoted. Written and read by this file only, so no escaping.
using Section = std::map<std::string, std::string>;

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Only the first '=' splits a line: "Name = a=b" gives the key "Name" and the value "a=b". A
// repeated key keeps its last value, also across several [Device] sections, and mergedIni relies
// on that. Lines in other sections, or without '=', are dropped.
Section readSection(const std::string& content)
{
    Section section;
    std::istringstream in(content);
    std::string line;
    bool inDevice = false;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            inDevice = line == "[Device]";
            continue;
        }
        const auto eq = line.find('=');
        if (inDevice && eq != std::string::npos)
            section[trimmed(line.substr(0, eq))] = trimmed(line.substr(eq + 1));
    }
    return section;
}

std::string text(const Section& ini, const char* key, const std::string& fallback)
{
    const auto it = ini.find(key);
    return it == ini.end() ? fallback : it->second;
}

// An empty value counts as missing and gives the fallback. Other text outside the list below is
// false, so "Locked=maybe" reads as false even where the default is true.
bool flag(const Section& ini, const char* key, bool fallback)
{
    std::string value = text(ini, key, "");
    std::transform(value.begin(), value.end(), value.begin(), ::tolower);
    if (value.empty())
        return fallback;
    return value == "1" || value == "true" || value == "yes" || value == "on";
}

// One value of the section; a line break in a value would start a new key.
std::string value(const std::string& text)
{
    std::string clean = text;
    std::replace(clean.begin(), clean.end(), '\n', ' ');
    std::replace(clean.begin(), clean.end(), '\r', ' ');
    return clean;
}

// Pass a std::string, not a literal, to the overload above: a char pointer converts to bool before
// it converts to std::string, so value("abc") would land here and give "true".
std::string value(bool flag)
{
    return flag ? "true" : "false";
}

template <class Number> std::string number(Number n)
{
    return std::to_string(n);
}

DeviceState stateFrom(const std::string& content, const std::string& udid)
{
    const Section ini = readSection(content);
    DeviceState defaults;
    DeviceState s;
    // The folder name stands in only when the key is absent; a UDID line in the file wins, even an
    // empty one.
    s.udid = text(ini, "UDID", udid);
    s.name = text(ini, "Name", defaults.name);
    s.productType = text(ini, "ProductType", defaults.productType);
    s.productVersion = text(ini, "ProductVersion", defaults.productVersion);
    s.serialNumber = text(ini, "SerialNumber", defaults.serialNumber);
    s.phoneNumber = text(ini, "PhoneNumber", defaults.phoneNumber);
    s.activationState = text(ini, "ActivationState", defaults.activationState);
    s.passcodeSet = flag(ini, "PasscodeSet", defaults.passcodeSet);
    s.locked = flag(ini, "Locked", defaults.locked);
    s.trusted = flag(ini, "Trusted", defaults.trusted);
    s.findMyIPhone = flag(ini, "FindMyiPhone", defaults.findMyIPhone);
    s.backupEncrypted = flag(ini, "BackupEncrypted", defaults.backupEncrypted);
    s.backupPasswordSalt = text(ini, "BackupPasswordSalt", "");
    s.backupPasswordHash = text(ini, "BackupPasswordHash", "");
    s.plugged = flag(ini, "Plugged", defaults.plugged);
    s.valid = flag(ini, "Valid", defaults.valid);
    s.scrubCore = flag(ini, "ScrubCore", defaults.scrubCore);
    s.setUp = flag(ini, "SetUp", defaults.setUp);
    // a number that is none, or out of its range, keeps the default
    for (const std::string& key : numberSettingKeys()) {
        const auto it = ini.find(key);
        if (it != ini.end())
            setNumberSetting(s, key, it->second);
    }
    return s;
}

// device.ini of a device folder: a regular file, never read through a link.
std::string iniContent(const std::string& folder)
{
    std::string content;
    ConfinedFolder(folder).read("device.ini", &content);
    return content;
}

// The states read last, by device folder. device.ini is only ever replaced
// whole (written aside and renamed) or edited by hand, so a state read from
// a file of the same identity, size and times is the state still: the
// steps of a long scan and the watcher's polls read it without parsing.
class StateCache {
public:
    DeviceState read(const std::string& folder, const std::string& udid)
    {
        // O_NONBLOCK keeps the open from hanging when device.ini is a named pipe; the S_ISREG test
        // then turns it away. The stat is taken on the open descriptor, so it describes the very
        // file that is read below, even if the name is replaced meanwhile.
        const ConfinedFolder::Fd fd
            = ConfinedFolder(folder).openFile("device.ini", O_RDONLY | O_NONBLOCK);
        struct stat st;
        // Without a regular file the state is all defaults plus the udid. It is not cached, so a
        // file that appears later is picked up by the next read.
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return stateFrom(std::string(), udid);
        {
            // The mutex covers the lookup and the store but not the reading and parsing between
            // them. Two threads that miss together both parse, and the later store wins, which
            // costs time but keeps slow disk reads from blocking other devices.
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_states.find(folder);
            if (it != m_states.end() && same(it->second.st, st))
                return it->second.state;
        }
        std::string content;
        platform::readAll(fd.get(), &content);
        const DeviceState state = stateFrom(content, udid);
        std::lock_guard<std::mutex> lock(m_mutex);
        // The stat was taken before the content. If the file is edited in place between the two,
        // the entry carries the older times, fails same() on the next read and is parsed again.
        m_states[folder] = { st, state };
        return state;
    }

private:
    // The inode tells a renamed-in replacement from the old file. The change time catches an edit
    // that kept the size and had its modification time set back.
    static bool same(const struct stat& a, const struct stat& b)
    {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
            && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
            && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
    }

    struct Entry {
        struct stat st;
        DeviceState state;
    };
    std::mutex m_mutex;
    std::map<std::string, Entry> m_states;
};

// Built on first use, which C++ makes thread-safe, and shared by every VirtualDevice, so
// short-lived copies of a device still profit from earlier reads.
StateCache& stateCache()
{
    static StateCache cache;
    return cache;
}

// The state's keys in the order a new device.ini lists them.
std::vector<std::pair<std::string, std::string>> stateLines(const DeviceState& s)
{
    return {
        { "UDID", value(s.udid) },
        { "Name", value(s.name) },
        { "ProductType", value(s.productType) },
        { "ProductVersion", value(s.productVersion) },
        { "SerialNumber", value(s.serialNumber) },
        { "PhoneNumber", value(s.phoneNumber) },
        { "ActivationState", value(s.activationState) },
        { "PasscodeSet", value(s.passcodeSet) },
        { "Locked", value(s.locked) },
        { "Trusted", value(s.trusted) },
        { "FindMyiPhone", value(s.findMyIPhone) },
        { "BackupEncrypted", value(s.backupEncrypted) },
        { "BackupPasswordSalt", value(s.backupPasswordSalt) },
        { "BackupPasswordHash", value(s.backupPasswordHash) },
        { "Capacity", number(s.capacity) },
        { "Plugged", value(s.plugged) },
        { "Valid", value(s.valid) },
        { "ScrubCore", value(s.scrubCore) },
        { "SetUp", value(s.setUp) },
        { "HandshakeMs", number(s.handshakeMs) },
        { "RebootSeconds", number(s.rebootSeconds) },
        { "RemovalDelayMs", number(s.removalDelayMs) },
        { "AutoUnlockSeconds", number(s.autoUnlockSeconds) },
        { "FillLimit", number(s.fillLimit) },
        { "StepMs", number(s.stepMs) },
    };
}

// The old content with the state's keys set: every other line (keys the
// library does not know, comments, other sections) stays as it was; a known
// key is written once, at its first place in [Device], or at the section's
// end when it was missing.
std::string mergedIni(const std::string& old, const DeviceState& s)
{
    const auto lines = stateLines(s);
    std::map<std::string, size_t> index;
    for (size_t i = 0; i < lines.size(); ++i)
        index[lines[i].first] = i;
    std::vector<bool> written(lines.size(), false);
    // Gives the keys not written so far and marks them, so a second call yields nothing. After the
    // first [Device] section ends every key counts as written, and known keys in a second [Device]
    // section are dropped instead of overriding the first.
    auto rest = [&] {
        std::string out;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!written[i])
                out += lines[i].first + "=" + lines[i].second + "\n";
            written[i] = true;
        }
        return out;
    };
    std::string out;
    bool inDevice = false;
    bool sawDevice = false;
    size_t start = 0;
    while (start < old.size()) {
        size_t end = old.find('\n', start);
        // A last line without a line break is copied without one. Text that ends in a line break
        // leaves start at old.size(), so no empty line is added at each save.
        const bool lastLine = end == std::string::npos;
        if (lastLine)
            end = old.size();
        const std::string raw = old.substr(start, end - start);
        start = end + 1;
        const std::string line = trimmed(raw);
        if (!line.empty() && line[0] == '[') {
            // A new header closes the section before it, so the missing keys must go out before
            // the header does; after it they would belong to the other section.
            if (inDevice)
                out += rest();
            inDevice = line == "[Device]";
            sawDevice = sawDevice || inDevice;
        } else if (inDevice && !line.empty() && line[0] != ';' && line[0] != '#') {
            const auto eq = line.find('=');
            const auto known
                = eq == std::string::npos ? index.end() : index.find(trimmed(line.substr(0, eq)));
            // For "[Device]", "Name=A", "Name=B" and a new name C, the first Name line becomes
            // "Name=C" and the second is left out. Unknown keys fall through and are copied raw,
            // spacing included.
            if (known != index.end()) {
                if (!written[known->second])
                    out += known->first + "=" + lines[known->second].second + "\n";
                written[known->second] = true; // a later copy would outrank this one
                continue;
            }
        }
        out += raw + (lastLine ? "" : "\n");
    }
    // The old text ended inside [Device]. If its last line was copied without a line break, one is
    // added first, or the first missing key would be glued to that line.
    if (inDevice) {
        if (!out.empty() && out.back() != '\n')
            out += "\n";
        out += rest();
    }
    // Covers an empty or missing file too. The section goes in front, because keys appended at the
    // end could fall into whatever section comes last.
    if (!sawDevice)
        out = "[Device]\n" + rest() + out;
    return out;
}

} // namespace

VirtualDevice::VirtualDevice(std::string folder)
    : m_folder(std::move(folder))
{
    // udid() takes what follows the last slash, so "/root/abc/" has to become "/root/abc" to give
    // "abc" and not an empty name. A lone "/" is kept.
    while (m_folder.size() > 1 && m_folder.back() == '/')
        m_folder.pop_back();
}

std::string VirtualDevice::udid() const
{
    const auto slash = m_folder.rfind('/');
    return slash == std::string::npos ? m_folder : m_folder.substr(slash + 1);
}

std::string VirtualDevice::stateFile() const
{
    return m_folder + "/device.ini";
}

std::string VirtualDevice::faultFile() const
{
    return m_folder + "/faults";
}

std::string VirtualDevice::dataDir() const
{
    return m_folder + "/data";
}

std::string VirtualDevice::mediaDir() const
{
    return m_folder + "/media";
}

std::string VirtualDevice::appsDir() const
{
    return m_folder + "/apps";
}

std::string VirtualDevice::filesDir() const
{
    return m_folder + "/files";
}

const std::vector<std::string>& VirtualDevice::userDataFolders()
{
    static const std::vector<std::string> folders { "data", "media", "apps", "files" };
    return folders;
}

bool VirtualDevice::exists() const
{
    return ConfinedFolder(m_folder).isFile("device.ini");
}

DeviceState VirtualDevice::readState() const
{
    return stateCache().read(m_folder, udid());
}

// Sets every known key from the given state, so changes another process made since the caller read
// it are overwritten. To change single fields use updateState, which starts from the current file.
bool VirtualDevice::writeState(const DeviceState& state) const
{
    return updateState([&state](DeviceState& current) { current = state; });
}

bool VirtualDevice::updateState(const std::function<void(DeviceState&)>& change) const
{
    // Waits up to five seconds, then gives up with the file untouched. The lock is held until the
    // function returns, so change must not update the same device again: that call would wait for
    // a lock its own caller holds.
    QLockFile lock(q(stateFile() + ".lock"));
    if (!lock.tryLock(5000))
        return false;
    // Read directly and not through the cache, since the merge needs the raw text and the state
    // must be parsed from that same text.
    const std::string old = iniContent(m_folder);
    DeviceState state = stateFrom(old, udid());
    change(state);
    // written aside and renamed: readers never see a half-written file
    return ConfinedFolder(m_folder).write("device.ini", mergedIni(old, state));
}

unsigned long long VirtualDevice::usedBytes() const
{
    return userDataBytes(m_folder);
}

unsigned long long VirtualDevice::freeBytes() const
{
    const unsigned long long capacity = readState().capacity;
    const unsigned long long used = usedBytes();
    // The values are unsigned, so a plain subtraction would wrap: capacity 100 with 130 used gives
    // 0 here, not a huge number.
    return used >= capacity ? 0 : capacity - used;
}

std::string devicesRoot()
{
    const char* env = std::getenv("KZDRIVER_DEVICES_ROOT");
    if (env && *env)
        return env;
    return platform::userDataDir() + "/kzdriver/devices";
}

std::vector<ConfinedFolder::File> userDataEntries(const std::string& root)
{
    const ConfinedFolder folder(root);
    std::vector<ConfinedFolder::File> out;
    for (const std::string& name : VirtualDevice::userDataFolders()) {
        std::vector<ConfinedFolder::File> below = folder.entries(name);
        // The entries are moved, as below is dropped right after; the result keeps the order of
        // userDataFolders().
        out.insert(out.end(), std::make_move_iterator(below.begin()),
            std::make_move_iterator(below.end()));
    }
    return out;
}

unsigned long long userDataBytes(const std::string& root)
{
    const ConfinedFolder folder(root);
    unsigned long long total = 0;
    for (const std::string& name : VirtualDevice::userDataFolders()) {
        if (folder.isFolder(name))
            total += folder.bytes(name);
    }
    return total;
}

std::vector<VirtualDevice> listDevices(const std::string& root)
{
    std::vector<VirtualDevice> devices;
    const QDir dir(q(root));
    // Without QDir::Hidden, folders whose names start with a dot are left out. A root that does
    // not exist gives an empty list.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        VirtualDevice device(root + "/" + name.toStdString());
        if (device.exists())
            devices.push_back(device);
    }
    return devices;
}

} // namespace kz
