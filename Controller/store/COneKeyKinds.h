#pragma once

#include <QList>

#include "DeviceRecords.h"

class IPhoneScrubCore;
class IScanManager;

// What belongs to each single one-click kind (ONE_KEY_TASK_FLAG): its
// scanner on the device and its result list in the store.
class COneKeyKinds {
public:
    // The kind's file scanner, or null (apps, groups and unknown kinds).
    static IScanManager* Scanner(IPhoneScrubCore* pCore, int nKind);
    // The kind's list of files, or null for photo export, apps and the rest.
    static QList<ScanResultInfo>* FileList(int nKind);
    // Number of records in the kind's list; 0 for a kind without one.
    static int ListCount(int nKind);
    // Empties the kind's list, whatever its record type.
    static void ClearList(int nKind);
    // Takes the record of that path off the kind's list (photo export
    // included); its size in *pllSize. False when the list holds none.
    static bool TakeFile(int nKind, const QString& strPath, qint64* pllSize = nullptr);
};
