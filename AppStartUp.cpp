/*
 * Picks the interface language, gives gSkin its font and folders, and filters debug output. The
 * language comes from the preference store first, then from the locale table, and it has to match
 * a .qm file in the language folder. DefaultQmFile builds on PreferredQmName, while SetUpSkin and
 * QuietDiagnostics each stand alone.
 */
#include "AppStartUp.h"

#include "CSkin.h"
#include "PList.h"

#include <Platform.h>

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTranslator>

const LocaleLanguage g_LocaleLanguageTable[9] = {
    { "en_GB", "English" },
    { "zh_CN", "Chinese" },
    { "es_ES", "Spanish" },
    { "it_IT", "Italian" },
    { "fr_FR", "French" },
    { "ja_JP", "Japanese" },
    { "pt_PT", "Portuguese" },
    { "nl_NL", "Dutch" },
    { "de_DE", "German" },
};

QString AppStartUp::LanguageFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/language");
}

QString AppStartUp::StoredLanguage()
{
    return LanguagePreference::Stored();
}

// Without a stored language, the locale must equal a table row exactly: "de_DE" gives "German",
// which is stored and becomes "German.qm", while "de_AT" matches no row and gives "English.qm".
QString AppStartUp::PreferredQmName(const QString& strLocaleName)
{
    QString strName;
    const QString strStored = StoredLanguage();
    if (!strStored.isEmpty()) {
        strName = strStored + ".qm";
    } else {
        QString strLanguage = QStringLiteral("English");
        for (const LocaleLanguage& stRow : g_LocaleLanguageTable) {
            if (strLocaleName == QLatin1String(stRow.pszLocale)) {
                strLanguage = QString::fromLatin1(stRow.pszLanguage);
                break;
            }
        }
        strName = strLanguage + ".qm";
        LanguagePreference::Store(strLanguage);
    }
    // The catalogues live in the "language" folder beside the executable.
    const QStringList obLFiles
        = QDir(LanguageFolder()).entryList({ QStringLiteral("*.qm") }, QDir::Files);
    // This also tests a stored language, so a preference whose catalogue has gone is overwritten
    // with English. The match is case-sensitive: "german.qm" does not count as "German.qm".
    if (!obLFiles.contains(strName, Qt::CaseSensitive)) {
        strName = QStringLiteral("English.qm");
        LanguagePreference::Store(QStringLiteral("English"));
    }
    return strName;
}

void AppStartUp::DefaultQmFile(QTranslator* pTranslator, QApplication* pApplication)
{
    if (!pApplication)
        return;
    const QString strToolkit = LanguageFolder() + QStringLiteral("/qt_zh_CN.qm");
    qDebug() << "DefaultQmFile" << strToolkit;
    // Leaving here, or on a null application, skips the recording of the preferred language too.
    if (!QFileInfo::exists(strToolkit))
        return;
    QTranslator* pToolkit = new QTranslator();
    pToolkit->load(strToolkit);
    pApplication->installTranslator(pToolkit);
    // Called for its effect on the stored preference; the returned name is not used.
    PreferredQmName(QLocale::system().name());
    if (pTranslator) {
        pTranslator->load(LanguageFolder() + QStringLiteral("/Chinese.qm"));
        pApplication->installTranslator(pTranslator);
    }
    g_sAppLanguage = QStringLiteral("Chinese");
}

void AppStartUp::SetUpSkin()
{
    platform::makeLibraryFolders();
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    const QString strVestrel
        = QString::fromStdString(platform::libraryPath("Library/Application Support/vestrel"));
    gSkin.SetBackupPath(strVestrel + QStringLiteral("/backup/"));
    gSkin.SetTempFilePath(strVestrel + QStringLiteral("/temp/"));
}

void AppStartUp::QuietDiagnostics()
{
    // Rules set here rank below the environment's but above the files'.
    const QString strFile = QStringLiteral("qtlogging.ini");
    // The rule would outrank a qtlogging.ini, so finding one in either place means setting no rule
    // at all.
    if (!QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "QtProject/" + strFile)
             .isEmpty()
        || QFileInfo::exists(QLibraryInfo::location(QLibraryInfo::DataPath) + "/" + strFile))
        return;
    // Only debug messages of the default category stop; warnings and other categories still come
    // through.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}
