#include "ShellSettings.h"

#include <QCoreApplication>
#include <QSettings>

QString ShellSettings::FilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/links.ini");
}

QString ShellSettings::Value(const QString& strKey)
{
    QSettings obSettings(FilePath(), QSettings::IniFormat);
    return obSettings.value(strKey).toString().trimmed();
}
