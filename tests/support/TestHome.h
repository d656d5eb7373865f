#pragma once

// Header only, so that a test including a fixture built on it needs no
// library of its own. KZ_BIN_DIR names the build's program folder.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace kztest {

// Runs vdevice on the devices below strRoot; its exit code, -1 when it did
// not end normally in time.
int runVdeviceIn(const QString& strRoot, const QStringList& obLArgs, QByteArray* pOut = nullptr);

// Waits, running the event loop, until fnDone holds or the time is up.
bool waitFor(const std::function<bool()>& fnDone, int nTimeoutMs = 30000);

// A temporary home: HOME, the XDG data and config folders and the devices
// root (devices/ inside it) point into it, with virtual devices made there
// by vdevice.
class TestHome {
public:
    // Sets the environment. Call before anything reads it.
    bool Init();
    QString Home() const { return m_obHome.path(); }
    QString Root() const { return m_strRoot; }
    QString DeviceDir(const QString& strUdid) const { return m_strRoot + "/" + strUdid; }

    int Vdevice(const QStringList& obLArgs, QByteArray* pOut = nullptr) const;
    // Makes the device beside the watched root (vdevice create with the
    // extra arguments), unplugged with a quick handshake and reboot plus the
    // given settings, then moves it in, so it arrives only when plugged.
    bool MakeDevice(const QString& strUdid, const QStringList& obLCreateArgs = {},
        const QStringList& obLSettings = {});

private:
    QTemporaryDir m_obHome;
    QString m_strRoot;
};

inline int runVdeviceIn(const QString& strRoot, const QStringList& obLArgs, QByteArray* pOut)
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

inline bool waitFor(const std::function<bool()>& fnDone, int nTimeoutMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    while (!fnDone()) {
        if (obTimer.elapsed() > nTimeoutMs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

inline bool TestHome::Init()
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

inline int TestHome::Vdevice(const QStringList& obLArgs, QByteArray* pOut) const
{
    return runVdeviceIn(m_strRoot, obLArgs, pOut);
}

inline bool TestHome::MakeDevice(
    const QString& strUdid, const QStringList& obLCreateArgs, const QStringList& obLSettings)
{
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
