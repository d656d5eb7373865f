#include "DataTestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace kztest {

int runVdevice(const QStringList& args, QByteArray* out)
{
    QProcess process;
    process.start(QStringLiteral(KZ_BIN_DIR "/vdevice"),
        QStringList { "--root", Environment::get().root() } + args);
    if (!process.waitForFinished(120000))
        return -1;
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

Connection createDevice(const std::string& udid, const QStringList& createArgs)
{
    Connection arrival;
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

bool backUp(IPhoneScrubCore* core)
{
    RecordingCallback cb;
    runOnWorker(manager(core, &IPhoneScrubCore::GetBackupManager)->CreateBackupTask(&cb));
    const std::vector<int> types = cb.types();
    return !types.empty() && types.back() == CBT_BACKUP_DONE;
}

QJsonObject show(const std::string& udid, bool backup)
{
    QStringList args { "show", QString::fromStdString(udid), "--json" };
    if (backup)
        args << "--backup";
    QByteArray out;
    if (runVdevice(args, &out) != 0)
        return {};
    return QJsonDocument::fromJson(out).object();
}

int total(const QJsonObject& shown, const char* kind)
{
    const QJsonObject k = shown.value("kinds").toObject().value(kind).toObject();
    return k.value("existing").toInt() + k.value("deleted").toInt();
}

IPrivacyDataManager* privacy(IPhoneScrubCore* core)
{
    return manager(core, &IPhoneScrubCore::GetPrivacyDataManager);
}

} // namespace kztest
