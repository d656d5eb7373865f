#pragma once

#include <QString>
#include <QtGlobal>

struct PHOTO_INFO;

// One tile of the thumbnail gallery. The page that fills the gallery owns it.
struct PHOTO_DATA {
    QString strPath;
    qint64 llSize = 0;
    QString strDate;
    PHOTO_INFO* pInfo = nullptr;
    bool bSelected = false;
    int nType = 0;
};
