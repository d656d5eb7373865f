#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One body part of a note; owned by the store's note list.
struct STNoteRecord {
    qint32 nType = 0; // 0 text, 1 attachment
    QString strContent;
};

// One note.
struct STNoteSession {
    quint64 llId = 0;
    QString strTitle;
    QString strContent;
    QString strDate;
    QString strTime;
    quint32 tmTime = 0;
    bool bDeleted = false;
    bool bChecked = true;
    QList<STNoteRecord*> listRecord;
};

// One entry of the note-attachment category.
struct STNoteAttachment {
    quint64 llId = 0;
    QString strPath;
    QString strName;
    bool bChecked = true;
    double dTime = 0.0;
};

// One Safari history entry.
struct STSafariHistoryData {
    quint64 llId = 0;
    QString strTitle;
    QString strUrl;
    bool bChecked = true;
    bool bDeleted = false;
};

// One Safari cookie.
struct STSafariCookieData {
    quint64 llId = 0;
    qint32 nSize = 0;
    QString strNamePart1;
    QString strNamePart2;
    QString strNamePart3;
    QString strCreated;
    QString strExpires;
    quint32 tmCreated = 0;
    bool bChecked = true;
};

// One cached entry of a Safari cache group.
struct STCacheData {
    qint32 nSize = 0;
    QString strName;
};

// One Safari cache group.
struct STSafariCacheSession {
    quint64 llId = 0;
    bool bChecked = true;
    qint32 nSize = 0;
    QString strName;
    QList<STCacheData> listCache;
};
