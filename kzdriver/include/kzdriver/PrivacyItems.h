#pragma once

// Items of the data kinds. Every item is owned by the library and stays at
// its address until the next load of its kind; its address is the caller's
// identifier of the item. Strings are UTF-8, times are seconds since
// 2001-01-01 00:00:00 UTC, deleted flags are 0 or 1.

#include <string>
#include <vector>

// ---- messages -----------------------------------------------------------------

struct CAttachmentPart {
    std::string strPath; // local file
    std::string strFileName;
};

struct SMSAttachment {
    std::string strName;
    unsigned long long ullTime = 0;
    std::vector<CAttachmentPart> vecParts;
};

class ISmsMessage {
public:
    virtual std::string GetText() = 0; // U+FFFC marks an attachment
    virtual long long GetDate() = 0;
    virtual int GetDirection() = 0; // non-zero: sent by the owner
    virtual int IsDeleted() = 0;

    std::vector<SMSAttachment*> vecAttachments;

protected:
    virtual ~ISmsMessage() = default;
};

class ISmsThread {
public:
    virtual std::string GetAddress() = 0; // addresses joined by ","
    virtual int GetCount() = 0;
    virtual ISmsMessage* GetItem(int i) = 0;

protected:
    virtual ~ISmsThread() = default;
};

// ---- contacts and call history ------------------------------------------------

struct CContactPhone {
    std::string strNumber;
};

struct CContact {
    std::string strFirstName;
    std::string strLastName;
    std::string strCompany;
    std::vector<CContactPhone> vecPhones;
    int nDeleted = 0;
};

struct CCalllog {
    std::string strNumber;
    unsigned int nDate = 0;
    int nDuration = 0; // seconds
    int nCallType = 0; // 0 in, 1/9 out, 17 FaceTime out, 64 FaceTime missed, 65 missed
    int nDeleted = 0;
};

// ---- notes ----------------------------------------------------------------------

struct NoteAttachment {
    std::string strPath; // local picture file
    std::string strAltPath;
    std::string strFileName;
    double dTime = 0;
};

struct CMemo {
    std::string strTitle;
    std::string strText; // the j-th U+FFFC stands for vecAttachments[j]
    unsigned int nTime1 = 0;
    unsigned int nTime2 = 0;
    int nDeleted = 0;
    std::vector<NoteAttachment*> vecAttachments;
};

// ---- Safari ------------------------------------------------------------------------

struct CSarfarHistory {
    std::string strTitle;
    std::string strUrl;
    int nDeleted = 0;
};

struct CCookieContent {
    int nSize = 0;
    double dCreated = 0;
    double dExpires = 0;
    std::string strDomain;
    std::string strName;
    std::string strPath;
};

struct CCacheEntry {
    int nSize = 0;
    std::wstring strText; // the cached address, 32-bit code points
};

struct CacheGroupsModel {
    int nSize = 0;
    std::string strName;
    std::vector<CCacheEntry> vecEntries;
};

struct CBookmark {
    std::string strTitle;
    std::string strUrl;
    int nDeleted = 0;
};

// ---- calendar and voice memos ---------------------------------------------------------

struct CCalendar {
    std::string strExtra1;
    int nExtra1 = 0;
    std::string strExtra2;
    unsigned long long ullEndTime = 0; // read as signed; <= 0 means none
    std::string strLocation;
    unsigned long long ullStartTime = 0;
    std::string strExtra3;
    std::string strTitle;
    int nFlag = 0;
    int nDeleted = 0;
};

struct CVoiceMemo {
    std::string strName; // unique
    std::string strExtra1; // local audio file
    unsigned long long ullExtra1 = 0; // duration in seconds
    unsigned long long ullExtra2 = 0; // bytes
    int nDeleted = 0;
};

// ---- WhatsApp ----------------------------------------------------------------------------

struct CWhatsAppAttachment {
    std::string strExtra1;
    int nType = 0; // media type, >= 1 for a real attachment
    unsigned long long ullSize = 0; // bytes, non-zero for a real attachment
    std::string strName;
    std::string strExtra2;
    std::string strPath; // local file
    std::string strExtra3;
    std::string strTime; // whole decimal seconds since 2001
};

struct CWhatsAppSms {
    std::string strTime; // decimal seconds since 2001
    int nDirection = 0;
    int nExtra1 = 0;
    int nMsgType = 0;
    std::string strText;
    unsigned int nTime = 0;
    std::string strMediaPath;
    int nDeleted = 0;
    CWhatsAppAttachment* pAttachment = nullptr;
};

class IWhatsAppSmsThread {
public:
    virtual int GetCount() = 0;
    virtual CWhatsAppSms* GetItem(int i) = 0;

    std::string strName;
    std::string strSecondName;
    int nFlags = 0;

protected:
    virtual ~IWhatsAppSmsThread() = default;
};

// ---- Viber, LINE, Kik ----------------------------------------------------------------------

// Chat fields shared by Viber, LINE and Kik.
class IChatThreadBase {
public:
    virtual int GetCount() = 0;

    unsigned long long ullExtra1 = 0;
    std::string strAddress;
    unsigned long long ullExtra2 = 0;
    std::string strTitle;
    std::string strExtra1;
    std::string strExtra2;
    std::string strExtra3;
    std::string strExtra4;
    unsigned long long ullExtra3 = 0;

protected:
    virtual ~IChatThreadBase() = default;
};

struct CViberSms {
    int nExtra1 = 0;
    int nExtra2 = 0;
    std::string strTime; // decimal seconds since 2001
    std::string strExtra1;
    std::string strExtra2;
    std::string strDirection; // "received" or "sent"
    std::string strExtra3;
    std::string strText;
    int nDeleted = 0;
    int nExtra3 = 0;
    std::string strExtra4;
};

class IViberSmsThread : public IChatThreadBase {
public:
    virtual CViberSms* GetItem(int i) = 0;
};

struct CLineSms {
    unsigned long long ullTime = 0;
    int nDirection = 0; // 0 sent
    int nExtra1 = 0;
    int nType = 0; // 1 image, 2 video, 3 voice, 13 card, 0 text
    std::string strText;
    std::string strMediaPath;
    int nDeleted = 0;
};

class ILineSmsThread : public IChatThreadBase {
public:
    virtual CLineSms* GetItem(int i) = 0;
};

struct CKikAttachment {
    int nExtra1 = 0;
    int nExtra2 = 0;
    int nExtra3 = 0;
    std::string strPath; // local file
    std::string strExtra1;
    std::string strExtra2; // source name, e.g. "Camera"
    std::string strExtra3;
};

struct CKikSms {
    std::string strTime; // decimal seconds since 2001
    int nExtra1 = 0;
    int nExtra2 = 0;
    int nDirection = 0; // 2 sent
    std::string strText;
    unsigned long long ullExtra1 = 0;
    std::string strMediaPath;
    int nDeleted = 0;
    CKikAttachment* pAttachment = nullptr;
    std::string strExtra1;
};

class IKikSmsThread : public IChatThreadBase {
public:
    virtual CKikSms* GetItem(int i) = 0;
};

// ---- WeChat ------------------------------------------------------------------------------------

struct CWechatXmlItem {
    std::string strTitle;
    int nValue = 0;
    std::string strDescription;
    std::string strExtra4;
    std::string strDetail;
};

class IWechat {
public:
    int nDirection = 0; // 1 received, 0 sent
    int nMsgType = 0;
    int nDeleted = 0;
    int nSelected = 1; // written by the caller; reset to 1 at every load
    unsigned long long ullTime = 0;
    std::string message; // text or file name
    std::string strMediaPath;
    std::string strThumbPath;
    std::string strTransferNote;
    std::string strExtra2;
    std::string strExtra3;
    std::string strEmojiPath;
    std::string strEmojiUrl;
    std::string strFileExt;
    std::vector<CWechatXmlItem> vecXmlItems;

protected:
    virtual ~IWechat() = default;
};

class IWechatThread {
public:
    virtual int GetCount() = 0;
    virtual IWechat* GetItem(int i) = 0;

    std::string strUserName; // unique per account
    int nType = 0;
    std::string strDisplayName;
    std::string strAltName;
    std::string strExtra1;
    std::string strHeadImageUrl;
    std::string strHeadImagePath;

protected:
    virtual ~IWechatThread() = default;
};
