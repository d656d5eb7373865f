#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One attachment of a message.
struct STSmsMessageAttachmentInfo {
    QString strName;
    QString strPath;
};

// One message of a conversation.
struct SMS_MESSAGE {
    QString strText;
    bool bDirection = false;
    QString strDate;
    bool bDeleted = false;
    quint64 tmDate = 0;
    QList<STSmsMessageAttachmentInfo> listAttachment;
};

// One message conversation.
struct SMS_SESSION {
    quint64 llId = 0;
    QString strAddress;
    QString strName;
    QList<SMS_MESSAGE> listMessage;
    bool bChecked = true;
};

// One entry of the message-attachment category.
struct STSmsAccessoryInfo {
    quint64 llId = 0;
    QString strPath;
    QString strName;
    QString strDate;
    quint64 tmDate = 0;
    bool bChecked = true;
};

// One address-book contact; phone numbers without spaces and hyphens.
struct CONTACT_INFO {
    QString strName;
    QStringList listPhone;
    bool bDeleted = false;
    QString strCompany;
};

// One call-history entry.
struct CALL_LOG_SESSION {
    quint64 llId = 0;
    QString strNumber;
    QString strName;
    QString strDate;
    quint32 tmDate = 0;
    QString strDuration = QStringLiteral("0S");
    qint32 nType = 0;
    bool bDeleted = false;
    bool bChecked = true;
};
