/*
 * Value records for the device details and the one-click results. CGlobalData's InfoTransfer
 * methods copy the file, app and photo records from and to the library's, and COneKeyKinds finds
 * the list in ScanResultset that belongs to a kind.
 */
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The connected device's details.
struct DEVICE_DETAIL_INFO {
    QString strDeviceName;
    quint64 ullFreeSpace = 0;
    quint64 ullTotalSpace = 0;
    QString strModelName;
    QString strProductType;
    QString strDeviceId;
    QString strActivationState;
};

// One file found by a one-click scan.
struct ScanResultInfo {
    QString strName;
    QString strPath;
    qint64 tmDate = 0;
    qint64 llSize = 0;
    // Starts unchecked, whereas PHOTO_INFO starts checked; the conversion from a library record
    // overwrites both.
    bool bChecked = false;
    bool bExtra1 = false;
    bool bExtra2 = false;
    qint32 nExtra1 = 0;
    qint32 nIndex = 0;
    QString strExtra;
    quint64 ullExtra = 0;
    QString strThumbPath;
    qint32 nType = 0;
    qint32 nExtra2 = 0;
    qint32 nRowId = 0;
    bool bHidden = false;
};

// One installed app found by the one-click app scan.
struct AppResultInfo {
    QString strAppId;
    QString strName;
    QString strVersion;
    quint64 ullExtra1 = 0;
    quint64 ullExtra2 = 0;
    // Sum of llAppSize and llDataSize as converted, with negative sizes taken as 0. Code that
    // changes either part must update it too.
    qint64 llTotalSize = 0;
    qint64 llDataSize = 0;
    qint64 llAppSize = 0;
    bool bChecked = false;
};

// One photo, video or attachment file.
struct PHOTO_INFO {
    // For a converted library file this is its index widened to 64 bits; the way back uses the low
    // 32 bits.
    quint64 llId = 0;
    QString strPath;
    QString strName;
    qint64 llSize = 0;
    bool bDeleted = false;
    bool bChecked = true;
    qint64 tmDate = 0;
    quint32 nSortTime = 0;
    QString strDate = QString("");
    QString strThumbPath;
    qint32 nType = 0;
    QString strSuffix = QString("");
    bool bPlaced = false;
};

// The ten one-click result lists.
struct ScanResultset {
    QList<ScanResultInfo> m_obLUserStorageFiles;
    QList<ScanResultInfo> m_obLPhotoCaches;
    QList<ScanResultInfo> m_obLDownloadedTempFiles;
    QList<ScanResultInfo> m_obLCrashLogs;
    QList<ScanResultInfo> m_obLITunesCaches;
    // Holds PHOTO_INFO, so code that works on ScanResultInfo lists needs a separate branch for it.
    QList<PHOTO_INFO> m_obLExportPhotos;
    QList<ScanResultInfo> m_obLCompressPhotos;
    QList<ScanResultInfo> m_obLCacheFiles;
    QList<ScanResultInfo> m_obLLargeFiles;
    QList<AppResultInfo> m_obLApps;
};
