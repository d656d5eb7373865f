#pragma once

#include "DeviceRecords.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// One tile of the thumbnail gallery. The page that fills the gallery owns it.
struct PHOTO_DATA {
    QString strPath;
    qint64 llSize = 0;
    QString strDate;
    PHOTO_INFO* pInfo = nullptr;
    bool bSelected = false;
    int nType = 0;
};

// A new tile of the record, showing the picture at strPath.
inline PHOTO_DATA* NewPhotoData(PHOTO_INFO& stInfo, const QString& strPath)
{
    auto* pData = new PHOTO_DATA;
    pData->strPath = strPath;
    pData->llSize = stInfo.llSize;
    pData->strDate = stInfo.strDate;
    pData->pInfo = &stInfo;
    pData->bSelected = stInfo.bChecked;
    pData->nType = stInfo.nType;
    return pData;
}

// New tiles of the list's records of that day, in list order; the picture
// is the record's own file, or its preview when bPreview is set.
inline QList<PHOTO_DATA*> NewPhotosOfDay(
    QList<PHOTO_INFO>& obList, const QString& strDay, bool bPreview)
{
    QList<PHOTO_DATA*> obLDay;
    for (PHOTO_INFO& stInfo : obList) {
        if (stInfo.strDate == strDay)
            obLDay.append(NewPhotoData(stInfo, bPreview ? stInfo.strThumbPath : stInfo.strPath));
    }
    return obLDay;
}
