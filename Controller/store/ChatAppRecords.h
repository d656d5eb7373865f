#pragma once

#include <QList>
#include <QString>
#include <QVector>
#include <QtAlgorithms>
#include <QtGlobal>

class IWechat;

// ---- WhatsApp (also the display form of Viber, LINE and Kik chats) ----

// One WhatsApp attachment: a list item, or embedded in its message.
struct OTHER_APP_ATTACHMENT {
    quint64 llId = 0;
    QString strExtra1;
    int nExtra1 = 0;
    bool bChecked = true;
    quint64 ullExtra1 = 0;
    QString strName;
    QString strExtra2;
    QString strPath;
    QString strExtra3;
    // Embedded: a date text; list item: the library's decimal seconds.
    QString strDate;
};

// One message of a conversation.
struct OTHER_APP_INFO {
    QString strDate;
    bool bDirection = false;
    int nExtra1 = 0;
    int nType = 0;
    QString strText;
    quint32 tmDate = 0;
    QString strMediaPath;
    bool bDeleted = false;
    bool bHasAttachment = false;
    OTHER_APP_ATTACHMENT stAttachment;
};

struct OTHER_APP_GROUP_INFO {
    QString strExtra1;
    QString strExtra2;
    QString strExtra3;
    QVector<QString> vecExtra;
};

// One conversation; nID is the library chat.
struct OTHER_APP {
    quint64 nID = 0;
    QString strName;
    QString strSecondName;
    bool bIsChecked = true;
    bool bExtra1 = false;
    QVector<OTHER_APP_INFO> vecMessage;
    QVector<OTHER_APP_GROUP_INFO> vecGroup;
};

// ---- Viber ----

struct VIBER_SMS_INFO {
    int nExtra1 = 0;
    int nExtra2 = 0;
    QString strDate;
    QString strExtra1;
    QString strExtra2;
    QString strDirection;
    QString strExtra3;
    QString strText;
    bool bDeleted = false;
    int nExtra3 = 0;
    QString strExtra4;
    quint32 tmDate = 0;
};

struct VIBER_SMS {
    quint64 llId = 0;
    bool bChecked = true;
    QString strAddress;
    quint64 ullExtra1 = 0;
    QString strTitle;
    QString strExtra1;
    QString strExtra2;
    QVector<VIBER_SMS_INFO> vecMessage;
};

// ---- LINE ----

struct LINE_SMS_INFO {
    QString strDate;
    int nDirection = 0;
    int nExtra1 = 0;
    int nType = 0;
    QString strText;
    QString strMediaPath;
    bool bDeleted = false;
    QString strExtra1;
    QString strExtra2;
    QString strExtra3;
    quint64 ullExtra1 = 0;
};

struct LINE_SMS {
    quint64 llId = 0;
    quint64 ullExtra1 = 0;
    QString strAddress;
    quint64 ullExtra2 = 0;
    bool bChecked = true;
    QString strTitle;
    QString strExtra1;
    QString strExtra2;
    QString strExtra3;
    quint64 ullExtra3 = 0;
    QString strExtra4;
    QString strExtra5;
    QVector<LINE_SMS_INFO> vecMessage;
};

// ---- Kik ----

struct KIK_ATTACHMENT {
    quint64 llId = 0;
    int nExtra1 = 0;
    int nExtra2 = 0;
    int nExtra3 = 0;
    QString strPath;
    QString strExtra1;
    QString strExtra2 = QStringLiteral("Camera");
    QString strExtra3;
    QString strDate;
    bool bChecked = true;
};

struct KIK_SMS_INFO {
    QString strDate;
    int nExtra1 = 0;
    int nExtra2 = 0;
    int nDirection = 0;
    QString strText;
    QString strMediaPath;
    bool bDeleted = false;
    KIK_ATTACHMENT stAttachment;
    QString strExtra1;
    quint64 ullExtra1 = 0;
    quint32 tmDate = 0;
};

struct KIK_SMS {
    quint64 llId = 0;
    quint64 ullExtra1 = 0;
    QString strAddress;
    quint64 ullExtra2 = 0;
    bool bChecked = true;
    QString strTitle;
    QString strExtra1;
    QString strExtra2;
    QString strExtra3;
    quint64 ullExtra3 = 0;
    QString strExtra4;
    QVector<KIK_SMS_INFO> vecMessage;
};

// ---- WeChat ----

// One part of a shared or app message.
struct WeChatSMSXml {
    QString strTitle;
    int nValue = 0;
    QString strDescription;
    QString strExtra1;
    QString strExtra2;
    QString strExtra3;
    QString strExtra4;
    QString strDetail;
};

// A WeChat message; freed through this base.
class WeChatSMSBase {
public:
    WeChatSMSBase() = default;
    virtual ~WeChatSMSBase() = default;
    WeChatSMSBase(const WeChatSMSBase&) = delete;
    WeChatSMSBase& operator=(const WeChatSMSBase&) = delete;

    IWechat* pMessage = nullptr;
    int nDirection = 0; // 1 received, 0 sent
    int nType = 0;
    int nMsgId = 0;
    bool bDeleted = false;
    bool bChecked = true;
    quint64 tmDate = 0;
    QString strDate;
    QString strTransferNote;
    QString strExtra1;
    quint64 ullExtra1 = 0;
    QString strExtra2;
    QString strExtra3;
    QString strEmojiPath;
    QString strEmojiUrl;
    QString strFileExt;
};

// The one message class that is built; owns its parts.
class WeChatSMSInfo : public WeChatSMSBase {
public:
    WeChatSMSInfo() = default;
    ~WeChatSMSInfo() override { qDeleteAll(vecXml); }

    QString strContent;
    QString strMediaPath;
    QString strThumbPath;
    QVector<WeChatSMSXml*> vecXml;
};

// One conversation, on the heap; owned with its messages by the store.
struct WeChatSession {
    quint64 llAccountId = 0;
    quint64 llId = 0;
    QString strUserName;
    int nExtra1 = 0;
    bool bChecked = true;
    QString strDisplayName;
    QString strFallbackName;
    QString strExtra1;
    QString strHeadImageUrl;
    QString strHeadImagePath;
    QVector<WeChatSMSBase*> vWeChatMsgs;
};

// One account; copies share the conversations.
struct WeChatAccount {
    quint64 llId = 0;
    QVector<WeChatSession*> vecSession;
};

// The attachment messages of one account (library pointers).
struct WeChatAttachmentAccount {
    quint64 llId = 0;
    int nAccountIndex = 0;
    QList<IWechat*> listAttachMessage;
};
