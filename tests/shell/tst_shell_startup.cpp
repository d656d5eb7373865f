// Start-up: the language preference, the translation catalogues and the
// skin's folders.

#include "ShellFixture.h"

#include "AppStartUp.h"
#include "CSkin.h"
#include "PList.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QtTest>

namespace {

// Global because main() prepares it before any test object exists and skinFolders() later asks it
// for the home folder.
ShellFixture g_obFixture;

QString prefPath()
{
    return PListSerializer::languagePListPath();
}

// An empty language leaves no preference file behind, which is how the tests ask for a start with
// nothing stored.
void writePreference(const QString& strLanguage)
{
    QFile::remove(prefPath());
    if (!strLanguage.isEmpty()) {
        QVariantMap obMap;
        obMap.insert("currentLanguage", strLanguage);
        QVERIFY(PListSerializer::WriteLanguageToPList(obMap));
        // The settings reader caches a file by path, size and modification
        // time; names of one length written within one millisecond would
        // read back the cached value. Give every write its own time.
        static int s_nWrites = 0;
        // The counter outlives the call, so the first write is stamped one second ahead of the
        // clock, the second two seconds, and so on. Two writes in the same instant therefore still
        // differ.
        QFile obFile(prefPath());
        // ReadWrite keeps the content just written; WriteOnly alone would truncate the file. The
        // time can only be set on an open file.
        QVERIFY(obFile.open(QIODevice::ReadWrite));
        QVERIFY(obFile.setFileTime(QDateTime::currentDateTime().addSecs(++s_nWrites),
            QFileDevice::FileModificationTime));
    }
}

} // namespace

// Qt Test runs the slots in the order declared here, each _data() slot feeding the test of the
// same name. The order matters for installsCatalogues(): it checks g_sAppLanguage without setting
// it, and in a full run finds the "Chinese" that withoutToolkitCatalogue() assigned.
class TstShellStartUp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void preferredName_data();
    void preferredName();
    void withoutToolkitCatalogue();
    void installsCatalogues();
    void keyTextsTranslated_data();
    void keyTextsTranslated();
    void skinFolders();
};

// The three files removed are the ones preferredName() copies in for its rows. QFile::copy()
// refuses to overwrite, so a copy left by an interrupted run would make a row fail, or let a row
// that expects no catalogue find one.
void TstShellStartUp::initTestCase()
{
    QVERIFY(ShellFixture::CopyBesideExecutable());
    QFile::remove(ShellFixture::BesideExecutable("German.qm"));
    QFile::remove(ShellFixture::BesideExecutable("language/German.qm"));
    QFile::remove(ShellFixture::BesideExecutable("language/French.qm"));
}

// An empty "stored" means no preference file. "catalogue" is a path relative to the executable's
// folder, present only while the row runs. "expectedStored" is what StoredLanguage() reports after
// the name was chosen.
void TstShellStartUp::preferredName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedStored");
    QTest::newRow("locale not in the table") << ""
                                             << "en_US"
                                             << ""
                                             << "English.qm"
                                             << "English";
    QTest::newRow("locale in the table, no catalogue") << ""
                                                       << "de_DE"
                                                       << ""
                                                       << "English.qm"
                                                       << "English";
    QTest::newRow("locale in the table with catalogue") << ""
                                                        << "de_DE"
                                                        << "language/German.qm"
                                                        << "German.qm"
                                                        << "German";
    // The German catalogue is in place here, so only the spelling of the locale can lead to
    // English.
    QTest::newRow("table compares case") << ""
                                         << "DE_de"
                                         << "language/German.qm"
                                         << "English.qm"
                                         << "English";
    // Without a German catalogue the locale alone would give English.qm, so French.qm shows that
    // the stored language was used.
    QTest::newRow("stored, catalogue in language folder") << "French"
                                                          << "de_DE"
                                                          << "language/French.qm"
                                                          << "French.qm"
                                                          << "French";
    // The catalogues are searched in the "language" folder, not beside the
    // executable: one lying only there does not count.
    QTest::newRow("stored, catalogue beside the executable only") << "German"
                                                                  << "de_DE"
                                                                  << "German.qm"
                                                                  << "English.qm"
                                                                  << "English";
    // No copy is needed: Chinese.qm is already in the language folder, where keyTextsTranslated()
    // loads it too.
    QTest::newRow("stored Chinese") << "Chinese"
                                    << "en_US"
                                    << ""
                                    << "Chinese.qm"
                                    << "Chinese";
}

void TstShellStartUp::preferredName()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, catalogue);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedStored);
    writePreference(stored);
    // Only the chosen file name is compared, so the content of English.qm serves under any
    // language's name.
    if (!catalogue.isEmpty())
        QVERIFY(QFile::copy(ShellFixture::BesideExecutable("language/English.qm"),
            ShellFixture::BesideExecutable(catalogue)));
    // Taken after writePreference() has moved the time ahead, so it is the value an untouched file
    // must still show at the end.
    const QDateTime obBefore = QFileInfo(prefPath()).lastModified();
    // The name is asked for first because choosing it can change the preference: with "German"
    // stored and no catalogue in the language folder, StoredLanguage() must report "English"
    // afterwards.
    QCOMPARE(AppStartUp::PreferredQmName(locale), expectedName);
    QCOMPARE(AppStartUp::StoredLanguage(), expectedStored);
    // Later rows count on the copy being gone, either to find no catalogue or to copy the same
    // name again.
    if (!catalogue.isEmpty())
        QFile::remove(ShellFixture::BesideExecutable(catalogue));
    // Holds for the French and Chinese rows: a stored language that stays valid must not be
    // written again. Rows that start without a file, or whose language is replaced, have no
    // earlier time worth comparing.
    if (!stored.isEmpty() && stored == expectedStored)
        QCOMPARE(QFileInfo(prefPath()).lastModified(), obBefore);
}

// With the toolkit's Chinese catalogue out of reach, DefaultQmFile() must load nothing into the
// translator, record no preference and leave the current language alone.
void TstShellStartUp::withoutToolkitCatalogue()
{
    const QString strToolkit = ShellFixture::BesideExecutable("language/qt_zh_CN.qm");
    QVERIFY(QFile::rename(strToolkit, strToolkit + ".off"));
    writePreference(QString());
    g_sAppLanguage = QStringLiteral("Chinese");
    QTranslator obTranslator;
    AppStartUp::DefaultQmFile(&obTranslator, qApp);
    // Put back before the checks, since a failing check leaves the function at once and
    // installsCatalogues() would then run without the file.
    QVERIFY(QFile::rename(strToolkit + ".off", strToolkit));
    QVERIFY(obTranslator.isEmpty());
    QVERIFY(!QFile::exists(prefPath()));
    QCOMPARE(g_sAppLanguage, QStringLiteral("Chinese"));
    // translate() returns the source text when no installed translator knows it, so the raw key
    // shows that no program catalogue is active.
    QCOMPARE(qApp->translate("MainView", "Vestrel KadroPro_win_wuol"),
        QStringLiteral("Vestrel KadroPro_win_wuol"));
}

void TstShellStartUp::installsCatalogues()
{
    writePreference(QString());
    QTranslator obTranslator;
    AppStartUp::DefaultQmFile(&obTranslator, qApp);
    QVERIFY(!obTranslator.isEmpty());
    QCOMPARE(g_sAppLanguage, QStringLiteral("Chinese"));
    // The preference is recorded; the texts are the program's catalogue.
    QVERIFY(!AppStartUp::StoredLanguage().isEmpty());
    QCOMPARE(qApp->translate("MainView", "Vestrel KadroPro_win_wuol"),
        QStringLiteral("Vestrel Kadro Pro"));
    QCOMPARE(qApp->translate("MainView", "Erase All Data"), QStringLiteral("Erase All Data"));
    // The translator is local to this test, so it is taken off the application before it goes out
    // of scope.
    QApplication::removeTranslator(&obTranslator);
}

// Six rows for each of two catalogues, twelve in all; the file name in the row's title keeps them
// apart, as in "Chinese.qm About". Both catalogues must give the same product name.
void TstShellStartUp::keyTextsTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    for (const char* pszQm : { "Chinese.qm", "English.qm" }) {
        const QString strQm = QLatin1String(pszQm);
        QTest::addRow("%s window title", pszQm) << strQm << "MainView"
                                                << "Vestrel KadroPro_win_wuol"
                                                << "Vestrel Kadro Pro";
        QTest::addRow("%s product name", pszQm) << strQm << "MainView"
                                                << "Vestrel Kadro_Mac_wuol"
                                                << "Vestrel Kadro Pro";
        QTest::addRow("%s message box title", pszQm) << strQm << "KZMessageBox"
                                                     << "Vestrel Kadro_Mac_wuol"
                                                     << "Vestrel Kadro Pro";
        QTest::addRow("%s dialog title", pszQm) << strQm << "KZStyleWidgetTitle"
                                                << "Vestrel Kadro_Mac_wuol"
                                                << "Vestrel Kadro Pro";
        QTest::addRow("%s About", pszQm) << strQm << "CAbout"
                                         << "Vestrel Kadro_Mac_wuol"
                                         << "Vestrel Kadro Pro";
        // An empty result is how QTranslator reports a text it does not hold.
        QTest::addRow("%s other text untranslated", pszQm)
            << strQm << "DevConnectView"
            << "Connecting the device, please wait for a moment..."
            << "";
    }
}

// Asks the translator directly instead of the application, which would hide a missing entry by
// returning the source text.
void TstShellStartUp::keyTextsTranslated()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTranslator obTranslator;
    QVERIFY(obTranslator.load(ShellFixture::BesideExecutable("language/" + catalogue)));
    QCOMPARE(obTranslator.translate(context.toUtf8(), source.toUtf8()), expected);
}

// SetUpSkin() must come first: the paths are read from gSkin afterwards, and the backup and temp
// folders must by then exist on disk. The image path lies in the Qt resources, so no folder is
// looked for.
void TstShellStartUp::skinFolders()
{
    AppStartUp::SetUpSkin();
    const QString strData = g_obFixture.Home() + "/.local/share/vestrel/";
    QCOMPARE(gSkin.GetBackupPath(), strData + "backup/");
    QCOMPARE(gSkin.GetTempFilePath(), strData + "temp/");
    QCOMPARE(gSkin.GetImagePath(), QStringLiteral(":/Resources/"));
    QVERIFY(QFileInfo(strData + "backup").isDir());
    QVERIFY(QFileInfo(strData + "temp").isDir());
}

// The fixture is set up before QApplication is constructed, and a failure there ends with status 1
// before any test runs. Otherwise the exit status is qExec()'s, zero when every test passed.
int main(int argc, char* argv[])
{
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstShellStartUp obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_shell_startup.moc"
