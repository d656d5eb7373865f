#include "Platform.h"

#include "OtherUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class TstPlatform : public QObject {
    Q_OBJECT

private slots:
    void homeFromEnvironment();
    void libraryMapping_data();
    void libraryMapping();
    void spawnStatus();
    void findAndKillByExactName();
    void otherUsersProcessesAreLeftAlone();
    void copyAndRemoveTree();
};

void TstPlatform::homeFromEnvironment()
{
    QByteArray saved = qgetenv("HOME");
    qputenv("HOME", "/tmp/some-home");
    QCOMPARE(QString::fromStdString(platform::homeDir()), QString("/tmp/some-home"));
    QCOMPARE(QString::fromStdString(platform::backupCacheDir()),
             QString("/tmp/some-home/Vestrel_backup_cache"));
    qputenv("HOME", "");
    QVERIFY(!platform::homeDir().empty());  // account record
    qputenv("HOME", saved);
}

void TstPlatform::libraryMapping_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");
    QTest::newRow("support") << "/Library/Application Support/vestrel/backup/"
                             << "/h/.local/share/vestrel/backup/";
    QTest::newRow("prefs") << "Library/Preferences/com.Vestrel.Kadro.language.plist"
                           << "/h/.config/com.Vestrel.Kadro.language.plist";
    QTest::newRow("logs") << "/Library/Logs/DiagnosticReports"
                          << "/h/.local/share/Logs/DiagnosticReports";
}

void TstPlatform::libraryMapping()
{
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QByteArray saved = qgetenv("HOME");
    qputenv("HOME", "/h");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(QString::fromStdString(platform::libraryPath(relative.toStdString())), expected);
    qputenv("HOME", saved);
}

void TstPlatform::spawnStatus()
{
    int status = -1;
    int pid = 0;
    QCOMPARE(platform::spawnProcess("/bin/sh", {"-c", "exit 3"}, &pid, true, &status), 0);
    QVERIFY(pid > 0);
    QCOMPARE(status, 3 << 8);
    QCOMPARE(platform::runProcess("/bin/false", {}), 1);
    QCOMPARE(platform::spawnProcess("", {}, nullptr, true, nullptr), -1);
    QCOMPARE(platform::spawnProcess("/no/such/program", {}, nullptr, true, nullptr), -2);
}

void TstPlatform::findAndKillByExactName()
{
    QTemporaryDir dir;
    const QString prog = dir.filePath("kzsleeper");
    QVERIFY(QFile::copy("/bin/sleep", prog));
    int pid = 0;
    QCOMPARE(platform::spawnProcess(prog.toStdString(), {"30"}, &pid, false, nullptr), 0);
    QTRY_VERIFY(platform::processExists("kzsleeper"));
    QVERIFY(!platform::processExists("kzsleepe"));   // exact names only
    QVERIFY(!platform::processExists("KZSLEEPER"));
    auto pids = platform::findProcessesByName("kzsleeper");
    QCOMPARE(pids.size(), size_t(1));
    QCOMPARE(pids[0], pid);
    QCOMPARE(platform::killProcessesByName("kzsleeper"), 1);
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status));
}

void TstPlatform::otherUsersProcessesAreLeftAlone()
{
    if (!kztest::canRunAsOtherUser())
        QSKIP("starting a process of another user needs root");
    QTemporaryDir dir;
    const QString prog = dir.filePath("kzothers");
    QVERIFY(QFile::copy("/bin/sleep", prog));
    QProcess other;
    QVERIFY(kztest::startAsOtherUser(other, prog, { "30" }));
    const int pid = int(other.processId());
    // Seen when asked for every user's processes, not among the current user's.
    QTRY_VERIFY(platform::findProcessesByName("kzothers", false) == std::vector<int> { pid });
    QVERIFY(platform::findProcessesByName("kzothers", true).empty());
    QCOMPARE(platform::killProcessesByName("kzothers"), 0);
    QVERIFY(!other.waitForFinished(300));
    QCOMPARE(other.state(), QProcess::Running);
    other.kill();
    QVERIFY(other.waitForFinished(5000));
}

void TstPlatform::copyAndRemoveTree()
{
    QTemporaryDir dir;
    QDir d(dir.path());
    QVERIFY(d.mkpath("src/a/b"));
    QFile f(dir.filePath("src/a/b/file.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("hello");
    f.close();
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("src/link")));
    QFile outside(dir.filePath("outside"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();

    QVERIFY(platform::copyPath(dir.filePath("src").toStdString(), dir.filePath("dst").toStdString()));
    QFile copy(dir.filePath("dst/a/b/file.txt"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("hello"));
    QVERIFY(QFileInfo(dir.filePath("dst/link")).isSymLink());
    QVERIFY(!platform::copyPath(dir.filePath("src").toStdString(), dir.filePath("dst").toStdString()));

    QVERIFY(platform::removePath(dir.filePath("src").toStdString()));
    QVERIFY(!QFileInfo::exists(dir.filePath("src")));
    QVERIFY(QFileInfo::exists(dir.filePath("outside")));  // link target kept
}

QTEST_GUILESS_MAIN(TstPlatform)
#include "tst_platform.moc"
