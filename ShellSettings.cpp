/*
 * Asks CAppSettings first on each call and opens the ini file beside the program only when that
 * answer is empty; nothing is cached here.
 */
#include "ShellSettings.h"

#include "CAppSettings.h"

#include <QCoreApplication>
#include <QSettings>

QString ShellSettings::LinksFilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/links.ini");
}

QString ShellSettings::Value(const QString& strKey)
{
    const QString strValue = CAppSettings::Value(strKey);
    if (!strValue.isEmpty())
        return strValue;
    // Only this fallback is trimmed; a value from CAppSettings is returned as it comes.
    QSettings obSettings(LinksFilePath(), QSettings::IniFormat);
    return obSettings.value(strKey).toString().trimmed();
}
