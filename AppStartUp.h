#pragma once

#include <QString>

class QApplication;
class QTranslator;

// One row of the locale table: locale name and language name.
struct LocaleLanguage {
    const char* pszLocale;
    const char* pszLanguage;
};

extern const LocaleLanguage g_LocaleLanguageTable[9];

// What runs before the main window exists: translations, the skin and the
// user's folders.
class AppStartUp {
public:
    // The "language" folder beside the executable.
    static QString LanguageFolder();
    // Installs the toolkit's and the program's Chinese catalogues when the
    // toolkit catalogue exists, after recording the preferred language.
    static void DefaultQmFile(QTranslator* pTranslator, QApplication* pApplication);
    // The preferred catalogue name ("German.qm") from the preference file or
    // the locale; records it in the preference file when it had none or
    // when no such catalogue is in the "language" folder.
    static QString PreferredQmName(const QString& strLocaleName);
    // The language the preference file names, empty when none.
    static QString StoredLanguage();
    // Font, image root, backup and temporary folders; creates the folders.
    static void SetUpSkin();
    // Keeps the debug stream ("default" category) off the terminal unless
    // the user asks for it: QT_LOGGING_RULES and QT_LOGGING_CONF override
    // this rule, and a qtlogging.ini of the user or the system replaces it.
    static void QuietDiagnostics();
};
