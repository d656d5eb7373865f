#pragma once

#include <string>
#include <vector>

namespace kz {

// The identity and state of a virtual device, as kept in its device.ini
// ([Device] section; key names in the comments).
struct DeviceState {
    std::string udid; // UDID (also the folder name)
    std::string name; // Name
    std::string productType; // ProductType, e.g. "iPhone10,6"
    std::string productVersion; // ProductVersion, iOS version
    std::string serialNumber; // SerialNumber
    std::string phoneNumber; // PhoneNumber
    std::string activationState = "Activated"; // ActivationState
    bool passcodeSet = false; // PasscodeSet
    bool locked = false; // Locked (only meaningful with a passcode)
    bool trusted = true; // Trusted
    bool findMyIPhone = false; // FindMyiPhone
    bool backupEncrypted = false; // BackupEncrypted
    std::string backupPasswordSalt; // BackupPasswordSalt (hex)
    std::string backupPasswordHash; // BackupPasswordHash (hex SHA-256 of salt + password)
    unsigned long long capacity = 64ull << 30; // Capacity, bytes
    bool plugged = true; // Plugged
    bool valid = true; // Valid: false makes the handshake answer 15
    bool scrubCore = true; // ScrubCore: false leaves GetiOSScrubCoreDevice null
    bool setUp = true; // SetUp: false makes a backup fail with -38
    int handshakeMs = 500; // HandshakeMs, length of a trusted handshake
    int rebootSeconds = 10; // RebootSeconds, from the removal to the arrival
    int removalDelayMs = 2000; // RemovalDelayMs, from the 27 to the removal
    int autoUnlockSeconds = -1; // AutoUnlockSeconds after a reboot, -1 never
    unsigned long long fillLimit = 512ull
        << 20; // FillLimit: most bytes one fill pass writes, 0 = all
    int stepMs = 0; // StepMs: extra pause per progress step (slow progress)

    // The device asks for its passcode: locked counts only with a passcode.
    bool passcodeLocked() const { return passcodeSet && locked; }
};

// Sets a number of device.ini by its key (compared without case), from its
// text. False, leaving the state as it was, for a key that holds no number,
// a text that is no whole decimal number, or a value outside the key's range
// (HandshakeMs 0..600000, RebootSeconds 0..86400, RemovalDelayMs 0..600000,
// AutoUnlockSeconds -1..86400, StepMs 0..60000, Capacity and FillLimit 0 or
// more). device.ini reading and vdevice set both go through it.
bool setNumberSetting(DeviceState& state, const std::string& key, const std::string& text);
// The keys that setNumberSetting knows, as device.ini writes them.
const std::vector<std::string>& numberSettingKeys();

// The password check of an encrypted backup; the password itself is never stored.
bool backupPasswordMatches(const DeviceState& state, const std::string& password);
// Sets salt and hash for a new password (empty password: no encryption).
void setBackupPassword(DeviceState& state, const std::string& password);

} // namespace kz
