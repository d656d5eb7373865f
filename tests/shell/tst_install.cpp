// The program folder that cmake --install lays out and the menu entry it
// writes; a staged install and the archive of the same folder; and the
// installed kadropro, started by a normal user from that folder, through an
// erase road, and again with the folder made read-only.

#include "OtherUser.h"
#include "TestFiles.h"
#include "TestHome.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace kztest;

namespace {

const QString kBuildDir = QStringLiteral(KZ_BUILD_DIR);
const int kIconSizes[] = { 16, 22, 24, 32, 48, 64, 128, 256, 512 };
// A road of the installed program ends well within this.
constexpr int kRoadMs = 300000;

struct Result {
    int nExit = -1;
    QByteArray obOut;
};

// Runs a program to its end; stdout and stderr together.
Result run(const QString& strProgram, const QStringList& obLArgs,
    const QProcessEnvironment& obEnv = QProcessEnvironment::systemEnvironment(),
    int nTimeoutMs = 120000)
{
    QProcess obProcess;
    obProcess.setProcessEnvironment(obEnv);
    obProcess.setProcessChannelMode(QProcess::MergedChannels);
    obProcess.start(strProgram, obLArgs);
    Result stResult;
    if (obProcess.waitForFinished(nTimeoutMs) && obProcess.exitStatus() == QProcess::NormalExit)
        stResult.nExit = obProcess.exitCode();
    stResult.obOut = obProcess.readAll();
    return stResult;
}

Result install(const QString& strPrefix, const QProcessEnvironment& obEnv)
{
    return run(
        QStringLiteral(KZ_CMAKE_COMMAND), { "--install", kBuildDir, "--prefix", strPrefix }, obEnv);
}

// The files below a folder, as paths relative to it.
QStringList filesBelow(const QString& strFolder)
{
    QStringList obLFiles;
    QDirIterator it(
        strFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        obLFiles << QDir(strFolder).relativeFilePath(it.next());
    obLFiles.sort();
    return obLFiles;
}

// The library search paths an ELF file carries (RPATH and RUNPATH).
QStringList searchPaths(const QString& strFile)
{
    const Result stResult = run(QStringLiteral("readelf"), { "-d", strFile });
    QStringList obLPaths;
    for (const QByteArray& obLine : stResult.obOut.split('\n')) {
        if (obLine.contains("(RPATH)") || obLine.contains("(RUNPATH)"))
            obLPaths << QString::fromUtf8(obLine.mid(obLine.indexOf('[') + 1)).section(']', 0, 0);
    }
    return obLPaths;
}

// The desktop entry's keys and values, as written.
QMap<QString, QString> desktopEntry(const QString& strPath)
{
    QMap<QString, QString> obMEntry;
    for (const QByteArray& obLine : readFile(strPath).split('\n')) {
        const int nAt = obLine.indexOf('=');
        if (nAt > 0 && !obLine.startsWith('#'))
            obMEntry[QString::fromUtf8(obLine.left(nAt))] = QString::fromUtf8(obLine.mid(nAt + 1));
    }
    return obMEntry;
}

bool chownBelow(const QString& strFolder, uid_t nUid)
{
    bool bOk = ::lchown(QFile::encodeName(strFolder).constData(), nUid, nUid) == 0;
    QDirIterator it(strFolder,
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        bOk = ::lchown(QFile::encodeName(it.next()).constData(), nUid, nUid) == 0 && bOk;
    return bOk;
}

// The text a box shows, without the break chances it gives a long path.
QString plain(QString strText)
{
    return strText.remove(QChar(0x200b));
}

} // namespace

class TstInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_obTemp;
    // A folder name with a blank, which the menu entry's command line quotes.
    QString m_strPrefix;
    QString m_strData;
    QString m_strHome;
    QString m_strRoot;
    QString m_strDriver;

    QString temp(const QString& strName) const { return m_obTemp.path() + "/" + strName; }
    // The environment of a command of the user who installs: nothing of the
    // real home.
    QProcessEnvironment installEnv(const QString& strData) const
    {
        QProcessEnvironment obEnv = QProcessEnvironment::systemEnvironment();
        obEnv.insert("HOME", temp("root-home"));
        obEnv.insert("XDG_DATA_HOME", strData);
        obEnv.remove("DESTDIR");
        return obEnv;
    }
    bool asUser(const QString& strProgram, const QStringList& obLArgs);
    // Starts the installed kadropro as the normal user with the road driver,
    // waits for its end; its report and its output.
    void runRoad(const QString& strRoads, const QString& strLogging, int& nExit,
        QStringList& obLReport, QByteArray& obOutput);

private slots:
    void initTestCase();
    void folder();
    void menuEntry();
    void stagedInstall();
    void archive();
    void installedRoad();
    void readOnlyFolder();
};

void TstInstall::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable("desktop-file-validate").isEmpty(),
        "desktop-file-validate missing: scripts/install-deps.sh installs desktop-file-utils");
    QVERIFY(m_obTemp.isValid());
    // The other user reaches the installed folder and its home through it.
    QVERIFY(QFile::setPermissions(
        m_obTemp.path(), QFile::permissions(m_obTemp.path()) | QFile::ExeGroup | QFile::ExeOther));
    m_strPrefix = temp("opt/kadro pro");
    m_strData = temp("data");
    const Result stInstall = install(m_strPrefix, installEnv(m_strData));
    QVERIFY2(stInstall.nExit == 0, stInstall.obOut.constData());
    QVERIFY(QDir().mkpath(temp("root-home")));
}

void TstInstall::folder()
{
    const QStringList obLExpected
        = { "Chinese_URL.xml", "Teskavon", "cachesweep", "deviceType_config.xml", "kadropro",
              "kadropro.ini", "language.ini", "language/Chinese.qm", "language/English.qm",
              "language/qt_zh_CN.qm", "libkzdriver.so", "opsrunner", "url.xml", "vdevice" };
    QCOMPARE(filesBelow(m_strPrefix), obLExpected);
    // The shipped files are the build's, the settings file the default one.
    for (const char* pszName : { "Chinese_URL.xml", "deviceType_config.xml", "language.ini",
             "url.xml", "language/qt_zh_CN.qm" })
        QCOMPARE(readFile(m_strPrefix + "/" + pszName), readFile(kBuildDir + "/bin/" + pszName));
    QCOMPARE(readFile(m_strPrefix + "/kadropro.ini"),
        readFile(QStringLiteral(KZ_SOURCE_DIR "/dialogs/kadropro.ini")));
    // kadropro finds the device library beside itself; nothing points into
    // the build.
    QCOMPARE(searchPaths(m_strPrefix + "/kadropro"), QStringList { "$ORIGIN" });
    for (const char* pszName :
        { "opsrunner", "cachesweep", "vdevice", "Teskavon", "libkzdriver.so" })
        QCOMPARE(searchPaths(m_strPrefix + "/" + pszName), QStringList());

    // A settings file already in the folder is the deployer's: kept.
    const QByteArray obOwn = "[Feedback]\nSmtpHost=mail.example.org\n[Links]\nFAQ=https://x/\n";
    writeFile(m_strPrefix + "/kadropro.ini", obOwn);
    const Result stAgain = install(m_strPrefix, installEnv(m_strData));
    QVERIFY2(stAgain.nExit == 0, stAgain.obOut.constData());
    QCOMPARE(readFile(m_strPrefix + "/kadropro.ini"), obOwn);
}

void TstInstall::menuEntry()
{
    const QString strEntry = m_strData + "/applications/kadropro.desktop";
    const Result stValid = run("desktop-file-validate", { strEntry });
    QVERIFY2(stValid.nExit == 0 && stValid.obOut.isEmpty(), stValid.obOut.constData());
    const QMap<QString, QString> obMEntry = desktopEntry(strEntry);
    // The path holds a blank: the command is quoted.
    QCOMPARE(obMEntry.value("Exec"), "\"" + m_strPrefix + "/kadropro\"");
    QCOMPARE(obMEntry.value("TryExec"), m_strPrefix + "/kadropro");
    QCOMPARE(obMEntry.value("Icon"), QString("kadropro"));
    for (int nSize : kIconSizes) {
        const QString strIcon
            = QStringLiteral("%1/icons/hicolor/%2x%2/apps/kadropro.png").arg(m_strData).arg(nSize);
        QCOMPARE(QImage(strIcon).size(), QSize(nSize, nSize));
    }
}

// A staged install (packaging) lays out the folder below DESTDIR and writes
// nothing into the user's folders; so does an install of the folder alone.
void TstInstall::stagedInstall()
{
    QProcessEnvironment obEnv = installEnv(temp("staged-data"));
    obEnv.insert("DESTDIR", temp("stage"));
    const Result stStaged = install("/opt/kadropro", obEnv);
    QVERIFY2(stStaged.nExit == 0, stStaged.obOut.constData());
    QVERIFY(QFile::exists(temp("stage/opt/kadropro/kadropro")));
    QVERIFY(QFile::exists(temp("stage/opt/kadropro/kadropro.ini")));
    QVERIFY(!QFile::exists(temp("staged-data")));

    const Result stAlone = run(KZ_CMAKE_COMMAND,
        { "--install", kBuildDir, "--prefix", temp("alone"), "--component", "bundle" },
        installEnv(temp("alone-data")));
    QVERIFY2(stAlone.nExit == 0, stAlone.obOut.constData());
    QCOMPARE(filesBelow(temp("alone")), filesBelow(m_strPrefix));
    QVERIFY(!QFile::exists(temp("alone-data")));
}

// The archive holds the same folder, under one top folder, and its kadropro
// runs from wherever it is unpacked with the library beside it.
void TstInstall::archive()
{
    const Result stPack = run(KZ_CPACK_COMMAND,
        { "-G", "TGZ", "--config", kBuildDir + "/CPackConfig.cmake", "-B", temp("package") },
        installEnv(temp("package-data")));
    QVERIFY2(stPack.nExit == 0, stPack.obOut.constData());
    const QStringList obLArchives = QDir(temp("package")).entryList({ "*.tar.gz" }, QDir::Files);
    QCOMPARE(obLArchives.size(), 1);
    QVERIFY(QDir().mkpath(temp("unpacked")));
    const Result stUnpack
        = run("tar", { "-xzf", temp("package/") + obLArchives.first(), "-C", temp("unpacked") });
    QVERIFY2(stUnpack.nExit == 0, stUnpack.obOut.constData());
    const QStringList obLTop
        = QDir(temp("unpacked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(obLTop.size(), 1);
    const QString strUnpacked = temp("unpacked/") + obLTop.first();
    QStringList obLInstalled = filesBelow(m_strPrefix);
    QCOMPARE(filesBelow(strUnpacked), obLInstalled);
    QCOMPARE(readFile(strUnpacked + "/kadropro.ini"),
        readFile(QStringLiteral(KZ_SOURCE_DIR "/dialogs/kadropro.ini")));
    QCOMPARE(searchPaths(strUnpacked + "/kadropro"), QStringList { "$ORIGIN" });
    QVERIFY(!QFile::exists(temp("package-data")));
}

bool TstInstall::asUser(const QString& strProgram, const QStringList& obLArgs)
{
    QProcess obProcess;
    if (!startAsOtherUser(obProcess, strProgram, obLArgs))
        return false;
    return obProcess.waitForFinished(120000) && obProcess.exitStatus() == QProcess::NormalExit
        && obProcess.exitCode() == 0;
}

void TstInstall::runRoad(const QString& strRoads, const QString& strLogging, int& nExit,
    QStringList& obLReport, QByteArray& obOutput)
{
    const QString strReport = m_strHome + "/road.txt";
    QFile::remove(strReport);
    QProcessEnvironment obEnv = QProcessEnvironment::systemEnvironment();
    obEnv.remove("QT_LOGGING_RULES");
    obEnv.remove("QT_LOGGING_CONF");
    if (!strLogging.isEmpty())
        obEnv.insert("QT_LOGGING_RULES", strLogging);
    obEnv.insert("HOME", m_strHome);
    obEnv.insert("XDG_DATA_HOME", m_strHome + "/.local/share");
    obEnv.insert("XDG_CONFIG_HOME", m_strHome + "/.config");
    obEnv.insert("XDG_CACHE_HOME", m_strHome + "/.cache");
    obEnv.insert("XDG_RUNTIME_DIR", m_strHome + "/run");
    obEnv.insert("KZDRIVER_DEVICES_ROOT", m_strRoot);
    obEnv.insert("QT_QPA_PLATFORM", "offscreen");
    obEnv.insert("LD_PRELOAD", m_strDriver);
    obEnv.insert("KZ_ROAD", strRoads);
    obEnv.insert("KZ_ROAD_REPORT", strReport);
    QProcess obProgram;
    obProgram.setProcessEnvironment(obEnv);
    obProgram.setProcessChannelMode(QProcess::MergedChannels);
    QVERIFY(startAsOtherUser(obProgram, m_strPrefix + "/kadropro", {}));
    QVERIFY(obProgram.waitForFinished(kRoadMs));
    nExit = obProgram.exitStatus() == QProcess::NormalExit ? obProgram.exitCode() : -1;
    obOutput = obProgram.readAll();
    obLReport = QString::fromUtf8(readFile(strReport)).split('\n', Qt::SkipEmptyParts);
}

// As a user's own install: the folder and the home are the user's. The
// level set in the menu, a 1-Click clean and an erase of the whole device at
// that level land in the folder; the exit's cachesweep, started from there,
// removes the backup cache; the terminal shows no diagnostics.
void TstInstall::installedRoad()
{
    if (!canRunAsOtherUser())
        QSKIP("starting a program as another user needs root");
    m_strHome = temp("home");
    m_strRoot = m_strHome + "/devices";
    QVERIFY(QDir().mkpath(m_strRoot));
    QVERIFY(QDir().mkpath(m_strHome + "/run"));
    QVERIFY(QFile::setPermissions(
        m_strHome + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(chownBelow(m_strHome, kOtherUid));
    QVERIFY(chownBelow(m_strPrefix, kOtherUid));
    // The driver where that user can read it.
    QVERIFY(QDir().mkpath(temp("driver")));
    m_strDriver = temp("driver/") + QFileInfo(KZ_ROAD_DRIVER).fileName();
    QVERIFY(QFile::copy(KZ_ROAD_DRIVER, m_strDriver));
    QVERIFY(QFile::setPermissions(m_strDriver, QFile::permissions(m_strDriver) | QFile::ReadOther));

    const QString strUdid = QStringLiteral("INSTALL-ROAD");
    QVERIFY(asUser(
        m_strPrefix + "/vdevice", { "--root", m_strRoot, "create", strUdid, "--preset", "small" }));
    QVERIFY(asUser(m_strPrefix + "/vdevice",
        { "--root", m_strRoot, "set", strUdid, "rebootseconds=1", "handshakems=300" }));

    int nExit = -1;
    QStringList obLReport;
    QByteArray obOutput;
    runRoad("level,junk,eraseall,quit", QString(), nExit, obLReport, obOutput);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(nExit == 0, qPrintable(obLReport.join('\n') + '\n' + obOutput));
    QCOMPARE(obLReport.join('\n'),
        QStringList({ "level saved", "junk cleaned|Congratulations! Cleanup completed.",
                        "note|Next Process: Restart Device", "note|Next Process: Finish",
                        "erased|All the data has been erased.",
                        "quit|Are you sure you want to exit the program?" })
            .join('\n'));
    QVERIFY2(!obOutput.contains("g_sAppLanguage") && !obOutput.contains("Level file"),
        obOutput.constData());

    QCOMPARE(readFile(m_strPrefix + "/Level"), QByteArray("2"));
    QCOMPARE(QFileInfo(m_strPrefix + "/Level").ownerId(), kOtherUid);
    for (const char* pszFile : { "clean.ini", "config.ini" })
        QVERIFY2(QFile::exists(m_strPrefix + "/" + pszFile), pszFile);
    QSettings obRecords(m_strPrefix + "/CleanSizeConfig.ini", QSettings::IniFormat);
    QVERIFY(obRecords.value(strUdid + "/AllCleanSize").toLongLong() > 0);
    const QMap<QString, int> obMTotals = kindTotals(showDeviceIn(m_strRoot, strUdid));
    QVERIFY(!obMTotals.isEmpty());
    for (auto it = obMTotals.begin(); it != obMTotals.end(); ++it)
        QVERIFY2(it.value() == 0, qPrintable(it.key()));
    QVERIFY(waitFor([this] { return !QFile::exists(m_strHome + "/Vestrel_backup_cache"); }));
}

// Installed by someone else, the folder cannot be written: choosing a level
// says so and leaves the level as it was, and a clean says once that it was
// not recorded. Asked for, the debug stream is there.
void TstInstall::readOnlyFolder()
{
    if (m_strDriver.isEmpty())
        QSKIP("needs the installed road");
    const QString strUdid = QStringLiteral("INSTALL-READONLY");
    QVERIFY(asUser(m_strPrefix + "/vdevice", { "--root", m_strRoot, "unplug", "INSTALL-ROAD" }));
    QVERIFY(asUser(
        m_strPrefix + "/vdevice", { "--root", m_strRoot, "create", strUdid, "--preset", "small" }));
    QVERIFY(QFile::remove(m_strPrefix + "/Level"));
    const QByteArray obPrefix = QFile::encodeName(m_strPrefix);
    QCOMPARE(::chmod(obPrefix.constData(), 0555), 0);

    int nExit = -1;
    QStringList obLReport;
    QByteArray obOutput;
    runRoad("level,junk,quit", "default.debug=true", nExit, obLReport, obOutput);
    QCOMPARE(::chmod(obPrefix.constData(), 0755), 0);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(nExit == 0, qPrintable(obLReport.join('\n') + '\n' + obOutput));
    QVERIFY2(obLReport.size() == 4, qPrintable(obLReport.join('\n')));
    QCOMPARE(plain(obLReport.at(0)),
        "level refused|The security level could not be saved, so it stays as it was.<br><br>Kadro "
        "Pro cannot write \""
            + m_strPrefix.toHtmlEscaped()
            + "/Level\": Permission denied. Make its folder writable for you, or install Kadro Pro "
              "in a folder of your own.");
    QCOMPARE(plain(obLReport.at(1)),
        "box|This cleanup could not be recorded, so the 1-Click page goes on showing the cleanup "
        "recorded before it.<br><br>Kadro Pro cannot write \""
            + m_strPrefix.toHtmlEscaped()
            + "/CleanSizeConfig.ini\". Make its folder writable for you, or install Kadro Pro in a "
              "folder of your own.");
    QCOMPARE(obLReport.at(2), QString("junk cleaned|Congratulations! Cleanup completed."));
    QVERIFY(obLReport.at(3).startsWith("quit|"));
    QVERIFY(!QFile::exists(m_strPrefix + "/Level"));
    QSettings obRecords(m_strPrefix + "/CleanSizeConfig.ini", QSettings::IniFormat);
    QVERIFY(!obRecords.childGroups().contains(strUdid));
    QVERIFY2(obOutput.contains("Level file:"), obOutput.constData());
}

QTEST_GUILESS_MAIN(TstInstall)
#include "tst_install.moc"
