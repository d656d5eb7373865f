/*
 * Drives the vdevice tool over the devices root of the shared environment, so the data tests can
 * create devices, read their contents as JSON and compare item counts.
 */
#include "DataTestSupport.h"

#include <QFile>

namespace kztest {

int runVdevice(const QStringList& args, QByteArray* out)
{
    return runVdeviceIn(Environment::get().root(), args, out);
}

Connection createDevice(const std::string& udid, const QStringList& createArgs)
{
    Connection arrival;
    // A failed create returns an empty connection at once instead of waiting 30 seconds; callers
    // check its core.
    if (runVdevice(QStringList { "create", QString::fromStdString(udid) } + createArgs) != 0)
        return arrival;
    // quick handshakes and restarts for the tests
    Environment::get().device(udid).updateState([](kz::DeviceState& s) {
        s.handshakeMs = 50;
        s.removalDelayMs = 200;
        s.rebootSeconds = 1;
    });
    Environment::get().connections().waitForArrival(udid, 30000, &arrival);
    return arrival;
}

QJsonObject show(const std::string& udid, bool backup)
{
    return showDeviceIn(Environment::get().root(), QString::fromStdString(udid), backup);
}

int total(const QJsonObject& shown, const char* kind)
{
    // A missing kind reads as an empty object and counts 0; 5 existing and 2 deleted give 7.
    const QJsonObject k = shown.value("kinds").toObject().value(kind).toObject();
    return k.value("existing").toInt() + k.value("deleted").toInt();
}

IPrivacyDataManager* privacy(IPhoneScrubCore* core)
{
    return manager(core, &IPhoneScrubCore::GetPrivacyDataManager);
}

} // namespace kztest
