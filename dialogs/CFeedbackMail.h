#pragma once

#include <QString>

// One feedback submission: the feedback mail to the support address and,
// when a crash report is given, first a mail with it attached to the
// feedback account (its result is not looked at). Server, account, password,
// support address and certificate authorities come from CAppSettings; the
// session is upgraded with STARTTLS before the login.
class CFeedbackMail {
public:
    CFeedbackMail(
        const QString& strUserAddress, const QString& strText, const QString& strCrashReport);

    // The mail body: the text (or the fixed "empty" text), then "\n Email:"
    // and the address.
    static QString Body(const QString& strUserAddress, const QString& strText);
    // The newest "*Vestrel Kadro_*.crash" of the diagnostic reports folder,
    // or an empty path.
    static QString NewestCrashReport();
    static QString CrashReportFolder();

    // Blocks until the exchange has ended; true when the feedback mail was
    // accepted. Meant for a worker thread.
    bool Send();
    QString ErrorString() const { return m_strError; }

private:
    QString m_strUserAddress;
    QString m_strText;
    QString m_strCrashReport;
    QString m_strError;
};
