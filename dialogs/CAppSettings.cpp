/*
 * Reads the program's settings from an ini file, by default the one beside the executable. Most
 * getters go through Value, which trims and applies a default, or through IntValue for numbers;
 * both rest on RawValue. No value is kept here, so a path given to SetFilePath counts from the
 * next read on.
 */
#include "CAppSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

QString& OverridePath()
{
    static QString s_strPath;
    return s_strPath;
}

QString RawValue(const QString& strKey)
{
    QSettings obSettings(CAppSettings::FilePath(), QSettings::IniFormat);
    // The codec has to be set before the first value is read, or non-ASCII text would be decoded
    // wrongly.
    obSettings.setIniCodec("UTF-8");
    return obSettings.value(strKey).toString();
}

// Accepts positive numbers only: "30" gives 30, while "0", "-5", "abc" and a missing key give
// nDefault.
int IntValue(const QString& strKey, int nDefault)
{
    bool bOk = false;
    const int nValue = CAppSettings::Value(strKey).toInt(&bOk);
    return bOk && nValue > 0 ? nValue : nDefault;
}

} // namespace

QString CAppSettings::FilePath()
{
    if (!OverridePath().isEmpty())
        return OverridePath();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kadropro.ini");
}

// An empty path brings back the default file.
void CAppSettings::SetFilePath(const QString& strPath)
{
    OverridePath() = strPath;
}

// A key that holds only blanks counts as missing.
QString CAppSettings::Value(const QString& strKey, const QString& strDefault)
{
    const QString strValue = RawValue(strKey).trimmed();
    return strValue.isEmpty() ? strDefault : strValue;
}

QString CAppSettings::SmtpHost()
{
    return Value(QStringLiteral("Feedback/SmtpHost"));
}

int CAppSettings::SmtpPort()
{
    return IntValue(QStringLiteral("Feedback/SmtpPort"), 25);
}

QString CAppSettings::FeedbackAccount()
{
    return Value(QStringLiteral("Feedback/Account"));
}

QString CAppSettings::FeedbackPassword()
{
    // Not trimmed: blanks may belong to the password.
    return RawValue(QStringLiteral("Feedback/Password"));
}

QString CAppSettings::SupportAddress()
{
    return Value(QStringLiteral("Feedback/SupportAddress"));
}

QString CAppSettings::SmtpCaFile()
{
    return Value(QStringLiteral("Feedback/CaFile"));
}

QString CAppSettings::UpdateBaseUrl()
{
    return Value(QStringLiteral("Update/BaseUrl"));
}

QString CAppSettings::FrenchDownloadUrl()
{
    return Value(QStringLiteral("Update/FrenchDownloadUrl"));
}

int CAppSettings::UpdateTimeoutMs()
{
    return IntValue(QStringLiteral("Update/TimeoutMs"), 15000);
}

QString CAppSettings::SupportPageUrl()
{
    return Value(QStringLiteral("About/SupportUrl"));
}

QString CAppSettings::HomePageUrl()
{
    return Value(QStringLiteral("About/HomeUrl"));
}

// strName is a key in the Links group; an unknown one gives an empty string.
QString CAppSettings::HelpLink(const QString& strName)
{
    return Value(QStringLiteral("Links/") + strName);
}
