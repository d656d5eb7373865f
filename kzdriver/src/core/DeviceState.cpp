/*
 * Parses the numeric settings of a device's state and keeps its backup password as a salted hash.
 * One table gives each number's key, range and setter, and both the parser and the key list read
 * it, so a new setting needs only a new row. The password functions share one hash helper, which
 * keeps setting and checking in step.
 */
#include "DeviceState.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace kz {

namespace {

// One number of device.ini, its range and where it goes.
struct NumberKey {
    const char* key;
    long long min;
    long long max;
    void (*set)(DeviceState&, long long);
};

// The upper limits of the int fields fit an int, so the setters' casts lose nothing once the range
// check has passed.
const NumberKey kNumberKeys[] = {
    { "Capacity", 0, LLONG_MAX,
        [](DeviceState& s, long long v) { s.capacity = (unsigned long long)v; } },
    { "HandshakeMs", 0, 600000, [](DeviceState& s, long long v) { s.handshakeMs = int(v); } },
    { "RebootSeconds", 0, 86400, [](DeviceState& s, long long v) { s.rebootSeconds = int(v); } },
    { "RemovalDelayMs", 0, 600000, [](DeviceState& s, long long v) { s.removalDelayMs = int(v); } },
    { "AutoUnlockSeconds", -1, 86400,
        [](DeviceState& s, long long v) { s.autoUnlockSeconds = int(v); } },
    { "FillLimit", 0, LLONG_MAX,
        [](DeviceState& s, long long v) { s.fillLimit = (unsigned long long)v; } },
    { "StepMs", 0, 60000, [](DeviceState& s, long long v) { s.stepMs = int(v); } },
};

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), ::tolower);
    return text;
}

std::string hashPassword(const std::string& saltHex, const std::string& password)
{
    // The salt is hashed as the bytes its hex text stands for, ahead of the password; changing
    // either would make stored hashes stop matching.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::fromHex(QByteArray::fromStdString(saltHex)));
    hash.addData(password.data(), int(password.size()));
    return hash.result().toHex().toStdString();
}

} // namespace

bool setNumberSetting(DeviceState& state, const std::string& key, const std::string& text)
{
    const std::string wanted = lower(key);
    for (const NumberKey& number : kNumberKeys) {
        if (lower(number.key) != wanted)
            continue;
        // strtoll would read empty text as 0 and leave end at the terminator, so it would pass as
        // a valid zero.
        if (text.empty())
            return false;
        // strtoll does not clear errno on success, so an old ERANGE would refuse a good value.
        errno = 0;
        char* end = nullptr;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        // An overflow comes back as LLONG_MAX, which is within Capacity's range, so only ERANGE
        // tells it apart. Text left after the digits is refused: "500ms" stops at "m".
        if (errno == ERANGE || *end != '\0' || value < number.min || value > number.max)
            return false;
        number.set(state, value);
        return true;
    }
    return false;
}

const std::vector<std::string>& numberSettingKeys()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (const NumberKey& number : kNumberKeys)
            out.emplace_back(number.key);
        return out;
    }();
    return keys;
}

bool backupPasswordMatches(const DeviceState& state, const std::string& password)
{
    if (state.backupPasswordHash.empty())
        return false;
    // toHex writes lower-case digits and the comparison is exact, so a stored hash in upper case
    // never matches.
    return hashPassword(state.backupPasswordSalt, password) == state.backupPasswordHash;
}

void setBackupPassword(DeviceState& state, const std::string& password)
{
    if (password.empty()) {
        state.backupEncrypted = false;
        state.backupPasswordSalt.clear();
        state.backupPasswordHash.clear();
        return;
    }
    // 16 random bytes, stored as 32 hex digits; each new password gets a fresh salt.
    QByteArray salt(16, '\0');
    for (char& c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    state.backupEncrypted = true;
    state.backupPasswordSalt = salt.toHex().toStdString();
    // Reads the salt stored just above, so that assignment must come first.
    state.backupPasswordHash = hashPassword(state.backupPasswordSalt, password);
}

} // namespace kz
