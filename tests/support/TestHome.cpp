/*
 * Sets up a temporary home for tests and drives the vdevice program in it. Init points the
 * environment there, which the programs started later inherit, so it comes before the other
 * TestHome calls. Those go through runVdeviceIn, whose JSON output showDeviceIn parses for the
 * counting helpers.
 */
#include "TestHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

namespace kztest {

QString udidFor(const QString& strPrefix, const QString& strTag)
{
    QString strName = strPrefix + strTag;
    bool bChanged = false;
    for (QChar& c : strName) {
        const bool bKept = (c.unicode() < 128 && c.isLetterOrNumber()) || c == '-' || c == '_'
            || c == '.';
        if (!bKept) {
            c = '-';
            bChanged = true;
        }
    }
    // The hash is of the original tag, so "a b" and "a-b" differ: with prefix "dev-" the first
    // becomes "dev-a-b-" plus six hex digits, the second "dev-a-b". The cut to 64 keeps the end,
    // and with it the hash.
    if (bChanged)
        strName += '-'
            + QCryptographicHash::hash(strTag.toUtf8(), QCryptographicHash::Sha1).toHex().left(6);
    return strName.right(64);
}

int runVdeviceIn(const QString& strRoot, const QStringList& obLArgs, QByteArray* pOut)
{
    QProcess obProcess;
    obProcess.start(
        QStringLiteral(KZ_BIN_DIR "/vdevice"), QStringList { "--root", strRoot } + obLArgs);
    if (!obProcess.waitForFinished(120000))
        return -1;
    if (pOut)
        *pOut = obProcess.readAllStandardOutput();
    return obProcess.exitStatus() == QProcess::NormalExit ? obProcess.exitCode() : -1;
}

bool waitFor(const std::function<bool()>& fnDone, int nTimeoutMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!fnDone()) {
        if (obTimer.elapsed() > nTimeoutMs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

QJsonObject showDeviceIn(const QString& strRoot, const QString& strUdid, bool bBackup)
{
    QStringList obLArgs { "show", strUdid, "--json" };
    if (bBackup)
        obLArgs << "--backup";
    QByteArray obOut;
    if (runVdeviceIn(strRoot, obLArgs, &obOut) != 0)
        return {};
    return QJsonDocument::fromJson(obOut).object();
}

int kindCount(const QJsonObject& obKinds, const QString& strKind, const QString& strState)
{
    // A missing kind reads as an empty object, so it ends in -1 just as a missing state does;
    // kindTotals counts a missing state as 0.
    return obKinds.value(strKind).toObject().value(strState).toInt(-1);
}

QMap<QString, int> kindTotals(const QJsonObject& obShown)
{
    QMap<QString, int> obMTotals;
    const QJsonObject obKinds = obShown.value("kinds").toObject();
    for (auto it = obKinds.begin(); it != obKinds.end(); ++it) {
        const QJsonObject obKind = it.value().toObject();
        obMTotals[it.key()] = obKind.value("existing").toInt() + obKind.value("deleted").toInt();
    }
    return obMTotals;
}

bool TestHome::Init()
{
    if (!m_obHome.isValid())
        return false;
    qputenv("HOME", m_obHome.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_obHome.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_obHome.path() + "/.config").toUtf8());
    m_strRoot = m_obHome.path() + "/devices";
    qputenv("KZDRIVER_DEVICES_ROOT", m_strRoot.toUtf8());
    return QDir().mkpath(m_strRoot);
}

int TestHome::Vdevice(const QStringList& obLArgs, QByteArray* pOut) const
{
    return runVdeviceIn(m_strRoot, obLArgs, pOut);
}

bool TestHome::MakeDevice(
    const QString& strUdid, const QStringList& obLCreateArgs, const QStringList& obLSettings)
{
    // Staging lies in the same temporary home as the root, so the final rename moves the finished
    // device in as a whole. A watcher of the root never sees it half made or before its settings
    // are in place.
    const QString strStaging = m_obHome.path() + "/staging";
    QDir().mkpath(strStaging);
    if (runVdeviceIn(strStaging, QStringList { "create", strUdid } + obLCreateArgs) != 0)
        return false;
    if (runVdeviceIn(strStaging,
            QStringList { "set", strUdid, "plugged=0", "handshakems=0", "rebootseconds=1",
                "removaldelayms=100" }
                + obLSettings)
        != 0)
        return false;
    return QDir().rename(strStaging + "/" + strUdid, DeviceDir(strUdid));
}

} // namespace kztest
