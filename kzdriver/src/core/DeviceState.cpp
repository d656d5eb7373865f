#include "DeviceState.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

namespace kz {

namespace {

std::string hashPassword(const std::string& saltHex, const std::string& password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::fromHex(QByteArray::fromStdString(saltHex)));
    hash.addData(password.data(), int(password.size()));
    return hash.result().toHex().toStdString();
}

} // namespace

bool backupPasswordMatches(const DeviceState& state, const std::string& password)
{
    if (state.backupPasswordHash.empty())
        return false;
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
    QByteArray salt(16, '\0');
    for (char& c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    state.backupEncrypted = true;
    state.backupPasswordSalt = salt.toHex().toStdString();
    state.backupPasswordHash = hashPassword(state.backupPasswordSalt, password);
}

} // namespace kz
