#pragma once

#include <string>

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

// The password check of an encrypted backup; the password itself is never stored.
bool backupPasswordMatches(const DeviceState& state, const std::string& password);
// Sets salt and hash for a new password (empty password: no encryption).
void setBackupPassword(DeviceState& state, const std::string& password);

} // namespace kz
