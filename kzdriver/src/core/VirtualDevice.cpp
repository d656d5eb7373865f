#include "VirtualDevice.h"

#include <Platform.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <algorithm>
#include <cstdlib>

namespace kz {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string text(const QSettings& ini, const char* key, const std::string& fallback)
{
    return ini.value(QLatin1String(key), q(fallback)).toString().toStdString();
}

bool flag(const QSettings& ini, const char* key, bool fallback)
{
    const QString value = ini.value(QLatin1String(key)).toString().trimmed().toLower();
    if (value.isEmpty())
        return fallback;
    return value == "1" || value == "true" || value == "yes" || value == "on";
}

long long number(const QSettings& ini, const char* key, long long fallback)
{
    bool ok = false;
    const long long value = ini.value(QLatin1String(key)).toString().trimmed().toLongLong(&ok);
    return ok ? value : fallback;
}

DeviceState readIni(const std::string& file, const std::string& udid)
{
    QSettings ini(q(file), QSettings::IniFormat);
    ini.beginGroup("Device");
    DeviceState defaults;
    DeviceState s;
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
    s.capacity = (unsigned long long)number(ini, "Capacity", (long long)defaults.capacity);
    s.plugged = flag(ini, "Plugged", defaults.plugged);
    s.valid = flag(ini, "Valid", defaults.valid);
    s.scrubCore = flag(ini, "ScrubCore", defaults.scrubCore);
    s.setUp = flag(ini, "SetUp", defaults.setUp);
    s.handshakeMs = int(number(ini, "HandshakeMs", defaults.handshakeMs));
    s.rebootSeconds = int(number(ini, "RebootSeconds", defaults.rebootSeconds));
    s.removalDelayMs = int(number(ini, "RemovalDelayMs", defaults.removalDelayMs));
    s.autoUnlockSeconds = int(number(ini, "AutoUnlockSeconds", defaults.autoUnlockSeconds));
    s.fillLimit = (unsigned long long)number(ini, "FillLimit", (long long)defaults.fillLimit);
    s.stepMs = int(number(ini, "StepMs", defaults.stepMs));
    return s;
}

bool writeIni(const std::string& file, const DeviceState& s)
{
    const std::string tmp = file + ".new";
    {
        QSettings ini(q(tmp), QSettings::IniFormat);
        ini.clear();
        ini.beginGroup("Device");
        ini.setValue("UDID", q(s.udid));
        ini.setValue("Name", q(s.name));
        ini.setValue("ProductType", q(s.productType));
        ini.setValue("ProductVersion", q(s.productVersion));
        ini.setValue("SerialNumber", q(s.serialNumber));
        ini.setValue("PhoneNumber", q(s.phoneNumber));
        ini.setValue("ActivationState", q(s.activationState));
        ini.setValue("PasscodeSet", s.passcodeSet);
        ini.setValue("Locked", s.locked);
        ini.setValue("Trusted", s.trusted);
        ini.setValue("FindMyiPhone", s.findMyIPhone);
        ini.setValue("BackupEncrypted", s.backupEncrypted);
        ini.setValue("BackupPasswordSalt", q(s.backupPasswordSalt));
        ini.setValue("BackupPasswordHash", q(s.backupPasswordHash));
        ini.setValue("Capacity", QString::number(s.capacity));
        ini.setValue("Plugged", s.plugged);
        ini.setValue("Valid", s.valid);
        ini.setValue("ScrubCore", s.scrubCore);
        ini.setValue("SetUp", s.setUp);
        ini.setValue("HandshakeMs", s.handshakeMs);
        ini.setValue("RebootSeconds", s.rebootSeconds);
        ini.setValue("RemovalDelayMs", s.removalDelayMs);
        ini.setValue("AutoUnlockSeconds", s.autoUnlockSeconds);
        ini.setValue("FillLimit", QString::number(s.fillLimit));
        ini.setValue("StepMs", s.stepMs);
        ini.endGroup();
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    // rename() keeps readers from seeing a half-written file
    return std::rename(tmp.c_str(), file.c_str()) == 0;
}

} // namespace

VirtualDevice::VirtualDevice(std::string folder)
    : m_folder(std::move(folder))
{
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
    return QFileInfo::exists(q(stateFile()));
}

DeviceState VirtualDevice::readState() const
{
    return readIni(stateFile(), udid());
}

bool VirtualDevice::writeState(const DeviceState& state) const
{
    return updateState([&state](DeviceState& current) { current = state; });
}

bool VirtualDevice::updateState(const std::function<void(DeviceState&)>& change) const
{
    QLockFile lock(q(stateFile() + ".lock"));
    if (!lock.tryLock(5000))
        return false;
    DeviceState state = readIni(stateFile(), udid());
    change(state);
    return writeIni(stateFile(), state);
}

unsigned long long VirtualDevice::usedBytes() const
{
    unsigned long long total = 0;
    for (const std::string& name : userDataFolders()) {
        QDirIterator it(q(m_folder + "/" + name), QDir::Files | QDir::Hidden | QDir::System,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            total += (unsigned long long)it.fileInfo().size();
        }
    }
    return total;
}

unsigned long long VirtualDevice::freeBytes() const
{
    const unsigned long long capacity = readState().capacity;
    const unsigned long long used = usedBytes();
    return used >= capacity ? 0 : capacity - used;
}

std::string devicesRoot()
{
    const char* env = std::getenv("KZDRIVER_DEVICES_ROOT");
    if (env && *env)
        return env;
    return platform::userDataDir() + "/kzdriver/devices";
}

std::vector<VirtualDevice> listDevices(const std::string& root)
{
    std::vector<VirtualDevice> devices;
    const QDir dir(q(root));
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        VirtualDevice device(root + "/" + name.toStdString());
        if (device.exists())
            devices.push_back(device);
    }
    return devices;
}

} // namespace kz
