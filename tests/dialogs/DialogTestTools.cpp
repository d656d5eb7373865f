/*
 * Gives the dialog tests a fresh settings file that holds just the values they name, and an
 * English catalogue whose translator the caller must keep alive.
 */
#include "DialogTestTools.h"

#include "CAppSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTranslator>

void UseSettings(const QString& strPath, const QMap<QString, QVariant>& obMValues)
{
    QFile::remove(strPath);
    {
        // Has its own block so that its destructor writes the values out before the path is handed
        // on.
        QSettings obSettings(strPath, QSettings::IniFormat);
        for (auto it = obMValues.constBegin(); it != obMValues.constEnd(); ++it)
            obSettings.setValue(it.key(), it.value());
    }
    CAppSettings::SetFilePath(strPath);
}

bool InstallEnglishCatalogue(QTranslator& obTranslator)
{
    return obTranslator.load(QStringLiteral(KZ_BIN_DIR "/language/English.qm"))
        && QCoreApplication::installTranslator(&obTranslator);
}
