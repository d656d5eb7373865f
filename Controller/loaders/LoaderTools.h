#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <string>

#include "CalendarRecords.h"
#include "ChatAppRecords.h"
#include "CtrlDefines.h"
#include "MessageRecords.h"

// Orders of the loaded lists, newest first. Strict: equal keys compare
// false both ways and keep no defined order among themselves.
bool CompareMSGInByDate(const SMS_MESSAGE& stFirst, const SMS_MESSAGE& stSecond);
bool CompareMSGOutByDate(const SMS_SESSION& stFirst, const SMS_SESSION& stSecond);
bool CompareWhatsAppInByDate(const OTHER_APP_INFO& stFirst, const OTHER_APP_INFO& stSecond);
bool CompareWhatsAppOutByDate(const OTHER_APP& stFirst, const OTHER_APP& stSecond);
bool CompareViberInByDate(const VIBER_SMS_INFO& stFirst, const VIBER_SMS_INFO& stSecond);
bool CompareViberOutByDate(const VIBER_SMS& stFirst, const VIBER_SMS& stSecond);
bool CompareKikInByDate(const KIK_SMS_INFO& stFirst, const KIK_SMS_INFO& stSecond);
bool CompareKikOutByDate(const KIK_SMS& stFirst, const KIK_SMS& stSecond);
// Events with a start time first, newest start first; then by end time.
bool CompareCalendarByDate(const CALENDAR& stFirst, const CALENDAR& stSecond);
void SortCalendarByDate(QList<CALENDAR>* pList);

// Where a record of the key goes in a list kept newest first by an unsigned
// 32-bit key: binary search, a record whose key equals the one the search
// lands on goes in front of it.
template <class T, class Key> int NewestFirstPosition(const QList<T>& obList, quint32 nKey, Key key)
{
    // The libraries hand most lists out newest first already: a record older
    // than the last one goes at the end, where the search would put it too.
    if (!obList.isEmpty() && key(obList.last()) > nKey)
        return obList.size();
    int nLo = 0;
    int nHi = obList.size();
    while (nLo != nHi) {
        const int nMid = (nLo + nHi) / 2;
        const quint32 nMidKey = key(obList.at(nMid));
        if (nMidKey > nKey) {
            nLo = nMid + 1;
        } else if (nMidKey < nKey) {
            nHi = nMid;
        } else {
            nLo = nMid;
            break;
        }
    }
    return nLo;
}

// Binary insertion, newest first by an unsigned 32-bit key (see above).
template <class T, class Key> void InsertNewestFirst(QList<T>& obList, const T& stRecord, Key key)
{
    obList.insert(NewestFirstPosition(obList, key(stRecord), key), stRecord);
}

// Runs fnMakePart(nFirst, nLast) over [0, nCount) in parts of at least
// nPerPart items, on up to four threads (this one among them), and returns
// when all parts are done. For loaders that make their records apart from
// the library's items once its load has run (the items are then only read).
void MakeInParts(
    int nCount, int nPerPart, const std::function<void(int nFirst, int nLast)>& fnMakePart);

// A chat time text (decimal seconds since 2001, possibly with a fraction)
// as whole seconds; 0 when it is no number.
quint32 ChatTimeSeconds(const std::string& strTime);

// A chat time text as the date "MM/dd/yyyy HH:mm:ss".
QString ChatDateText(const std::string& strTime);

// The text without its U+FFFC (object replacement) characters.
QString WithoutObjectReplacement(const QString& strText);

// The chat fields that Viber, LINE and Kik conversations copy alike.
template <class Thread, class Chat> void CopyCommonChatFields(const Thread& stThread, Chat& stChat)
{
    stChat.llId = reinterpret_cast<quint64>(&stThread);
    stChat.ullExtra1 = stThread.ullExtra1;
    stChat.strAddress = QString::fromStdString(stThread.strAddress);
    stChat.strTitle = QString::fromStdString(stThread.strTitle);
    stChat.strExtra1 = QString::fromStdString(stThread.strExtra1);
    stChat.strExtra2 = QString::fromStdString(stThread.strExtra2);
}

// The chat fields that LINE and Kik conversations copy alike.
template <class Thread, class Chat> void CopyChatFields(const Thread& stThread, Chat& stChat)
{
    CopyCommonChatFields(stThread, stChat);
    stChat.ullExtra2 = stThread.ullExtra2;
    stChat.strExtra3 = QString::fromStdString(stThread.strExtra3);
    stChat.ullExtra3 = stThread.ullExtra3;
}

// The message fields that Viber and Kik messages copy alike (their time is
// decimal seconds since 2001).
template <class Sms, class Message> void CopyChatMessageFields(const Sms& stSms, Message& stMessage)
{
    stMessage.strDate = ChatDateText(stSms.strTime);
    stMessage.tmDate = ChatTimeSeconds(stSms.strTime);
    stMessage.nExtra1 = stSms.nExtra1;
    stMessage.nExtra2 = stSms.nExtra2;
    stMessage.strExtra1 = QString::fromStdString(stSms.strExtra1);
    stMessage.strText = QString::fromStdString(stSms.strText);
    stMessage.bDeleted = stSms.nDeleted != 0;
}

// A chat load keeps the records of its ERASE_TYPE: the deleted ones for
// ET_DELETED, the existing ones otherwise.
inline bool MatchesEraseType(int nDeleted, ERASE_TYPE eType)
{
    return eType == ET_DELETED ? nDeleted != 0 : nDeleted == 0;
}
