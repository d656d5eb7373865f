#pragma once

// Links of every kind planted in a device folder, leading to files in a
// folder outside it, and the checksums that show whether any outside file
// went missing, changed or was added, or was copied somewhere.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace kztest {

class PlantedLinks {
public:
    // The outside folder is a temporary one on the device's file system
    // (hard links need that).
    explicit PlantedLinks(const QString& strDevice);

    // (Re)plants every link the device has lost (a restore, clean or
    // uninstall removes some): linked folders (files/Downloads, an app's
    // data/tmp, the camera roll's 100APPLE, a whole app), linked files (a
    // crash log, a user-storage file, a large file, notes.db), links where
    // the library writes (the filler, device.ini and faults written aside,
    // the restore's folders) and hard links outside to device files (a
    // user-storage file, calllog.db, photos.db, a voice memo, an app icon).
    // False, with the reason in Error(), when the fixture could not plant.
    bool Plant();
    const QString& Error() const { return m_strError; }

    QString Outside(const QString& strRel = QString()) const;
    // Checksums every outside file now.
    void Snapshot();
    // "missing x", "changed y", "new z" since the last Snapshot.
    QStringList Changes() const;
    // Files below strFolder that hold the bytes of an outside file.
    QStringList CopiesIn(const QString& strFolder) const;

    // A link at a path of the device to target, whatever was there.
    bool LinkAt(const QString& strRel, const QString& strTarget);

private:
    bool HardLink(const QString& strRel, const QString& strName);

    QString m_strDevice;
    QTemporaryDir m_obOutside;
    std::map<QString, QByteArray> m_mapBefore;
    QString m_strError;
};

// Path -> checksum of every file below a folder (links are not followed).
std::map<QString, QByteArray> checksums(const QString& strFolder);

} // namespace kztest
