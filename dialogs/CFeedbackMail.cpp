/*
 * Composes one feedback submission and sends it over a single SMTP session. The constructor only
 * keeps its three inputs; Send() reads the settings, assembles both messages, then connects, logs
 * in and mails them. NewestCrashReport() just finds a path, which the caller passes in or leaves
 * empty.
 */
#include "CFeedbackMail.h"

#include "CAppSettings.h"
#include "Platform.h"
#include "SmtpMime.h"

#include <QDir>
#include <QFile>

namespace {

const QString kSubject = QStringLiteral("Vestrel Kadro for Mac Customer Feedback");

} // namespace

CFeedbackMail::CFeedbackMail(
    const QString& strUserAddress, const QString& strText, const QString& strCrashReport)
    : m_strUserAddress(strUserAddress)
    , m_strText(strText)
    , m_strCrashReport(strCrashReport)
{
}

QString CFeedbackMail::Body(const QString& strUserAddress, const QString& strText)
{
    const QString strBody = strText.isEmpty()
        ? QStringLiteral("Vestrel Kadro for Mac Customer Feedback return is Empty.")
        : strText;
    return strBody + QStringLiteral("\n Email:") + strUserAddress;
}

QString CFeedbackMail::CrashReportFolder()
{
    return QString::fromStdString(platform::libraryPath("Library/Logs/DiagnosticReports"));
}

QString CFeedbackMail::NewestCrashReport()
{
    // QDir::Time puts the latest change first, so the first entry is the newest. A folder that is
    // missing or holds no match gives an empty list and so an empty path.
    const QFileInfoList obLReports
        = QDir(CrashReportFolder())
              .entryInfoList({ QStringLiteral("*Vestrel Kadro_*.crash") },
                  QDir::Files | QDir::Readable, QDir::Time);
    return obLReports.isEmpty() ? QString() : obLReports.first().absoluteFilePath();
}

bool CFeedbackMail::Send()
{
    const QString strAccount = CAppSettings::FeedbackAccount();
    SmtpClient obClient(
        CAppSettings::SmtpHost(), CAppSettings::SmtpPort(), SmtpClient::TlsConnection);
    obClient.setUser(strAccount);
    obClient.setPassword(CAppSettings::FeedbackPassword());
    obClient.setCaFile(CAppSettings::SmtpCaFile());

    const EmailAddress obSender(
        strAccount, QStringLiteral("Kadro_forMac_V") + QLatin1String(CAppSettings::kAppVersion));
    MimeMessage obFeedback(true);
    obFeedback.setSender(obSender);
    obFeedback.addRecipient(
        EmailAddress(CAppSettings::SupportAddress(), QStringLiteral("vestrelKadroforMac")));
    obFeedback.setSubject(kSubject);
    MimeText obFeedbackText;
    obFeedbackText.setText(Body(m_strUserAddress, m_strText));
    obFeedback.addPart(&obFeedbackText);

    // Assembled even without a report; the path test after the login decides whether it is sent.
    MimeMessage obCrash(true);
    obCrash.setSender(obSender);
    obCrash.addRecipient(EmailAddress(strAccount, QStringLiteral("VestrelKadroforMac")));
    obCrash.setSubject(kSubject);
    MimeText obCrashText(QStringLiteral("ravelin for Mac"));
    obCrash.addPart(&obCrashText);
    QFile obReport(m_strCrashReport);
    MimeAttachment obAttachment(&obReport);
    obCrash.addPart(&obAttachment);

    // A failed connection skips the login. m_strError is set just before each return of false, so
    // ErrorString() has a meaning only after a failure.
    if (!obClient.connectToHost() || !obClient.login()) {
        m_strError = obClient.errorString();
        return false;
    }
    if (!m_strCrashReport.isEmpty())
        obClient.sendMail(obCrash);
    if (!obClient.sendMail(obFeedback)) {
        m_strError = obClient.errorString();
        return false;
    }
    obClient.quit();
    return true;
}
