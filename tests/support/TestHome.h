#pragma once

// KZ_BIN_DIR names the build's program folder.

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace kztest {

// Runs vdevice on the devices below strRoot; its exit code, -1 when it did
// not end normally in time.
int runVdeviceIn(const QString& strRoot, const QStringList& obLArgs, QByteArray* pOut = nullptr);

// A device name for a test row: the prefix and the row's tag in the form a
// UDID takes (letters, digits, '-', '_' and '.'), other characters as '-',
// with a short hash of the tag when it had any, so rows stay apart.
QString udidFor(const QString& strPrefix, const QString& strTag);

// Waits, running the event loop, until fnDone holds or the time is up.
bool waitFor(const std::function<bool()>& fnDone, int nTimeoutMs = 30000);

// vdevice show --json of the device below strRoot (or of its backup); empty
// when vdevice fails.
QJsonObject showDeviceIn(const QString& strRoot, const QString& strUdid, bool bBackup = false);
// The count of one state ("existing", "deleted") of a kind in the "kinds"
// object of a show result; -1 without the kind.
int kindCount(const QJsonObject& obKinds, const QString& strKind, const QString& strState);
// existing + deleted of every kind of a show result.
QMap<QString, int> kindTotals(const QJsonObject& obShown);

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

    // vdevice show --json of the device (or of its backup).
    QJsonObject Show(const QString& strUdid, bool bBackup = false) const
    {
        return showDeviceIn(m_strRoot, strUdid, bBackup);
    }
    // Its "kinds" object: existing and deleted per kind.
    QJsonObject Kinds(const QString& strUdid, bool bBackup = false) const
    {
        return Show(strUdid, bBackup).value(QStringLiteral("kinds")).toObject();
    }
    static int Existing(const QJsonObject& obKinds, const QString& strKind)
    {
        return kindCount(obKinds, strKind, QStringLiteral("existing"));
    }
    static int Deleted(const QJsonObject& obKinds, const QString& strKind)
    {
        return kindCount(obKinds, strKind, QStringLiteral("deleted"));
    }

private:
    QTemporaryDir m_obHome;
    QString m_strRoot;
};

} // namespace kztest
