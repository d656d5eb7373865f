/*
 * Checks the process functions of std_ps.h and std_objc_native.h with real child processes:
 * starting, waiting, stopping and finding them, plus sleeping, background tasks and folder
 * copying. Whether a process has ended is read from /proc, so the tests need Linux. Processes that
 * are looked up by name run from a renamed copy of sleep, which keeps other programs on the
 * machine out of the match. Children started without waiting are reaped with waitpid() or by
 * QProcess. The last test pins functions whose results do not depend on their input here.
 */
#include "std_objc_native.h"
#include "std_ps.h"

#include "TestFiles.h"

#include <QtTest>
#include <atomic>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using kztest::writeFile;

namespace {

// Reads the state letter from the process's stat line. A file that cannot be opened means that the
// process is gone.
bool alive(int pid)
{
    // A zombie counts as ended.
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state follows the command name, which stands in parentheses and may itself contain one.
    // Searching from the end is therefore needed: in "42 (a) b) Z 1" the last ")" plus 2 lands on
    // Z.
    return !line.mid(line.lastIndexOf(')') + 2, 1).startsWith('Z');
}

// Polls every 20 ms up to the limit. The final look at the process decides, so one that ends right
// at the limit still counts as ended.
bool waitUntilEnded(int pid, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (alive(pid) && t.elapsed() < ms)
        QThread::msleep(20);
    return !alive(pid);
}

// A copy of sleep under a name of its own (so nothing else matches it),
// started for 30 s.
bool startNamedSleep(const QString& program, QProcess& process)
{
    // QFile::copy() does not overwrite, so the name must be new in its folder. It also carries
    // over the permissions, which keeps the copy executable.
    if (!QFile::copy("/bin/sleep", program))
        return false;
    process.start(program, { "30" });
    return process.waitForStarted();
}

// Atomic because the task may run on another thread than the test that reads it.
std::atomic<int> g_taskRuns { 0 };

void countTask(void* context)
{
    // Adds the number behind context, so that number must stay valid until the task has run.
    g_taskRuns += *static_cast<int*>(context);
}

} // namespace

// Process functions: command lines, stopping processes, the process table.
class TestStdPs : public QObject {
    Q_OBJECT

private slots:
    void systemRunsCommandLine();
    void createProcess();
    void killProcesses_data();
    void killProcesses();
    void killAllWithShellCharacters();
    void processExist();
    void sleepPauses();
    void asyncTask();
    void copyFileReplaces();
    void appPathAndVersion();
    void fixedResults();
};

void TestStdPs::systemRunsCommandLine()
{
    int pid = -1;
    int status = -1;
    // A null command returns -1 and leaves both outputs alone.
    QCOMPARE(STD_OBJC_System(nullptr, &pid, true, &status), -1);
    QCOMPARE(pid, -1);
    QCOMPARE(status, -1);

    QCOMPARE(STD_OBJC_System("exit 3", &pid, true, &status), 0);
    QVERIFY(pid > 0);
    // The status is the raw wait status with the exit code in its second byte: 3 << 8 is 768.
    // Callers have to decode it.
    QCOMPARE(status, 3 << 8);

    status = -1;
    // With exec the shell becomes the sleep itself, so pid names the process to stop and not a
    // shell in front of it.
    QCOMPARE(STD_OBJC_System("exec sleep 5", &pid, false, &status), 0);
    QCOMPARE(status, 0);
    QVERIFY(alive(pid));
    ::kill(pid, SIGKILL);
    // Collects the killed child, which would otherwise remain a zombie until the test program
    // ends.
    waitpid(pid, nullptr, 0);
}

void TestStdPs::createProcess()
{
    QTemporaryDir dir;
    const QString marker = dir.path() + "/marker";
    int pid = 0;
    // The marker appears only after 0.2 s, so finding it right after the call proves that the call
    // waited.
    QVERIFY(ps_createProcess(("sleep 0.2; touch '" + marker + "'").toStdString(), &pid, true));
    QVERIFY(pid > 0);
    QVERIFY(QFileInfo::exists(marker));

    const QString launched = dir.path() + "/launched";
    QVERIFY(STD_OBJC_CreateProcess("/bin/touch", launched.toStdString()));
    // This call does not promise that the program has finished, so the check is repeated until the
    // file appears.
    QTRY_VERIFY(QFileInfo::exists(launched));

    QElapsedTimer t;
    t.start();
    QVERIFY(ps_createProcess("exec sleep 5", &pid, false));
    // Far less than the 5 s of the child, so the call must have returned without waiting.
    QVERIFY(t.elapsed() < 2000);
    QVERIFY(alive(pid));
    ::kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void TestStdPs::killProcesses_data()
{
    QTest::addColumn<bool>("objc");
    QTest::addColumn<int>("signal");
    QTest::newRow("ps_killProcess") << false << int(SIGKILL);
    // The two functions differ in force: SIGKILL cannot be caught, while SIGTERM lets a process
    // clean up or ignore it.
    QTest::newRow("STD_OBJC_KillProcessByPid") << true << int(SIGTERM);
}

void TestStdPs::killProcesses()
{
    QFETCH(bool, objc);
    QFETCH(int, signal);
    int victim = 0;
    QVERIFY(ps_createProcess("exec sleep 30", &victim, false));
    if (objc)
        STD_OBJC_KillProcessByPid(victim);
    else
        QVERIFY(ps_killProcess(victim));
    // The ended child stays a zombie until waitpid() below, which alive() treats as ended. Its
    // status is therefore still there to be read.
    QVERIFY(waitUntilEnded(victim));
    int status = 0;
    waitpid(victim, &status, 0);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), signal);
}

void TestStdPs::killAllWithShellCharacters()
{
    QTemporaryDir dir;
    QProcess victim;
    QVERIFY(startNamedSleep(dir.path() + "/kzvictim", victim));
    QVERIFY(!ps_killAllProcess(nullptr));
    QVERIFY(!ps_killAllProcess(""));
    // Interpreted by a shell, this would also stop the victim.
    QVERIFY(ps_killAllProcess("nomatch; pkill kzvictim"));
    // "-9" must be taken as a process name, not as an option. The result is true without a match,
    // so true does not mean that something was stopped.
    QVERIFY(ps_killAllProcess("-9"));
    // A false result is wanted here: the victim must outlive the two calls before.
    QVERIFY(!victim.waitForFinished(300));
    QVERIFY(ps_killAllProcess("kzvictim"));
    QVERIFY(victim.waitForFinished(5000));
}

void TestStdPs::processExist()
{
    QTemporaryDir dir;
    QProcess probe;
    QVERIFY(startNamedSleep(dir.path() + "/kzProbeName", probe));
    QVERIFY(ps_ExistProcess("kzProbeName"));
    QVERIFY(STD_OBJC_ProcessExist("kzProbeName"));
    // Names are compared with their case.
    QVERIFY(!ps_ExistProcess("kzprobename"));
    QVERIFY(!ps_ExistProcess(nullptr));
    QVERIFY(!ps_ExistProcess(""));
    probe.kill();
    // Waiting also reaps the process, so its name has left the table before the next lookup.
    probe.waitForFinished();
    QVERIFY(!ps_ExistProcess("kzProbeName"));

    // Longer than the table's short names: never found.
    QProcess longProbe;
    // Linux keeps 15 characters of a name in its process table, and this one has 19, so the full
    // name matches no entry.
    QVERIFY(startNamedSleep(dir.path() + "/kzaveryverylongname", longProbe));
    QVERIFY(!STD_OBJC_ProcessExist("kzaveryverylongname"));
    longProbe.kill();
    longProbe.waitForFinished();
}

void TestStdPs::sleepPauses()
{
    QElapsedTimer t;
    t.start();
    ps_sleep(1000);
    QVERIFY(t.elapsed() >= 1000);
    QVERIFY(t.elapsed() < 3000);
    t.restart();
    ps_sleep(0);
    // Zero and negative times must return at once instead of turning into a long wait.
    ps_sleep(-5);
    QVERIFY(t.elapsed() < 500);
}

void TestStdPs::asyncTask()
{
    int amount = 5;
    g_taskRuns = 0;
    // The address of a local is passed, so the test must not return before the task has run. The
    // repeated check below waits for that.
    STD_OBJC_ExcuteAsyncTask(countTask, &amount);
    // A null task is accepted and must not add to the count, which stays at 5.
    STD_OBJC_ExcuteAsyncTask(nullptr, nullptr);
    QTRY_COMPARE(g_taskRuns.load(), 5);
}

void TestStdPs::copyFileReplaces()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QVERIFY(QDir(d).mkpath("src/inner"));
    writeFile(d + "/src/inner/f", "new");
    QVERIFY(QDir(d).mkpath("dst/old"));
    writeFile(d + "/dst/old/f", "old");

    // A missing source must be noticed before the destination is touched, so the old file is still
    // there.
    QVERIFY(!STD_OBJC_FILE_CopyFile(qPrintable(d + "/missing"), qPrintable(d + "/dst")));
    QVERIFY(QFileInfo::exists(d + "/dst/old/f"));
    // The destination is replaced and not merged: dst/old disappears, and the content of src lands
    // directly in dst, not in dst/src.
    QVERIFY(STD_OBJC_FILE_CopyFile(qPrintable(d + "/src"), qPrintable(d + "/dst")));
    QVERIFY(!QFileInfo::exists(d + "/dst/old"));
    QFile f(d + "/dst/inner/f");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new"));
    QVERIFY(!STD_OBJC_FILE_CopyFile(nullptr, qPrintable(d + "/dst")));
}

void TestStdPs::appPathAndVersion()
{
    QCOMPARE(QString::fromStdString(STD_OBJC_GetCurrentAppPath()),
        QCoreApplication::applicationFilePath());
    const QString version = QString::fromStdString(GetOSXVersion());
    QVERIFY(version.endsWith("Linux"));
    // "Linux" alone has five characters, so some text has to stand before it.
    QVERIFY(version.size() > 5);
}

void TestStdPs::fixedResults()
{
    std::vector<int> ids { 1, 2 };
    // Reports success but empties the list, so callers cannot take true to mean that there are
    // entries.
    QVERIFY(ps_getAllProcessID(ids));
    QVERIFY(ids.empty());
    std::string name = "kept";
    QVERIFY(!ps_getProcessNameByID(1, name));
    QCOMPARE(name, std::string("kept"));
    QVERIFY(!ps_loadLibrary("libc.so.6"));
    // The cast picks the overload that takes a handle; the next line uses the one that takes a
    // library name.
    QVERIFY(!ps_getProcAddress(static_cast<void*>(nullptr), "f"));
    QVERIFY(!ps_getProcAddress("libc.so.6", 16));
    std::string value = "kept";
    QVERIFY(!ps_getEnv("PATH", value));
    QCOMPARE(value, std::string("kept"));
    const QByteArray path = qgetenv("PATH");
    // The call must fail without changing the environment, so PATH is read before and after it.
    QVERIFY(!ps_addEnv("PATH", "/x"));
    QCOMPARE(qgetenv("PATH"), path);
    std::vector<std::string> a { "a" }, b { "b" };
    QVERIFY(!ps_killProcessWhenPathInFolder(a, b));
    QCOMPARE(a.size() + b.size(), size_t(2));
    // True even for a program that does not exist: the result does not tell whether the program
    // could be started.
    QVERIFY(STD_OBJC_CreateProcess("/nonexistent/program", ""));
}

QTEST_GUILESS_MAIN(TestStdPs)
#include "tst_std_ps.moc"
