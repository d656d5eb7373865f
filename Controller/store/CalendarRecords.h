/*
 * Plain value records for calendar events, bookmarks and voice memos; they hold no raw pointers,
 * so the store can empty their lists with clear().
 */
#pragma once

#include <QString>
#include <QtGlobal>

// One calendar event.
struct CALENDAR {
    quint64 llId = 0;
    QString strExtra1;
    qint32 nExtra1 = 0;
    QString strExtra2;
    // Stays "unknown" until a date text is set; tmEnd is 0 until then as well.
    QString strEnd = QStringLiteral("unknown");
    QString strLocation;
    QString strStart = QStringLiteral("unknown");
    qint64 tmStart = 0;
    qint64 tmEnd = 0;
    QString strExtra3;
    QString strTitle;
    bool bExtra1 = false;
    bool bDeleted = false;
    bool bChecked = true;
};

// One Safari bookmark.
struct BOOKMARK {
    QString strTitle;
    QString strUrl;
    bool bDeleted = false;
    bool bChecked = true;
};

// One voice memo.
struct VOICEMEMO {
    QString strName;
    QString strExtra1;
    quint64 ullExtra1 = 0;
    quint64 ullExtra2 = 0;
    bool bDeleted = false;
    bool bChecked = true;
};
