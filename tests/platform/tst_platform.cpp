/*
 * Runs the platform layer against the real system, with real child processes, signals, folders and
 * lock files, and uses Qt and POSIX calls beside it to set up and check. The slots do not build on
 * each other and make their files in temporary folders of their own. Environment variables belong
 * to the whole process, so the slots that redirect HOME, XDG_RUNTIME_DIR or TMPDIR put the saved
 * values back. Cases that need a process or folder of another user are skipped unless
 * canRunAsOtherUser() allows them.
 */
#include "Platform.h"

#include "OtherUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// QtTest runs the slots in the order declared here. A slot ending in _data is not a test itself;
// it fills the rows for the slot of the same name.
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
    void fileLockHolders();
    void fileLockDiesWithItsHolder();
    void fileLockRefusesWhatIsNoFile_data();
    void fileLockRefusesWhatIsNoFile();
    void privateRuntimeDir_data();
    void privateRuntimeDir();
    void makePathSaysWhy();
};

void TstPlatform::homeFromEnvironment()
{
    QByteArray saved = qgetenv("HOME");
    qputenv("HOME", "/tmp/some-home");
    QCOMPARE(QString::fromStdString(platform::homeDir()), QString("/tmp/some-home"));
    QCOMPARE(QString::fromStdString(platform::backupCacheDir()),
             QString("/tmp/some-home/Vestrel_backup_cache"));
    // An empty HOME must count as none, or the paths built on it would start at the root of the
    // file system.
    qputenv("HOME", "");
    QVERIFY(!platform::homeDir().empty());  // account record
    qputenv("HOME", saved);
}

// Application Support becomes .local/share and Preferences becomes .config, while Logs keeps its
// name below .local/share. The rows also cover a path with and without a leading slash, and a
// trailing slash that must survive.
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
    // With both variables unset the mapping has to use the standard places below HOME, which is
    // what the rows expect.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(QString::fromStdString(platform::libraryPath(relative.toStdString())), expected);
    qputenv("HOME", saved);
}

void TstPlatform::spawnStatus()
{
    int status = -1;
    int pid = 0;
    // The list holds only the arguments after the program name. The fourth parameter asks to wait
    // for the end, without which there would be no status to check.
    QCOMPARE(platform::spawnProcess("/bin/sh", {"-c", "exit 3"}, &pid, true, &status), 0);
    QVERIFY(pid > 0);
    // This is the raw status as waitpid() gives it, with the exit code in the second byte: 3 << 8
    // is 768.
    QCOMPARE(status, 3 << 8);
    // runProcess() returns the decoded exit code, so the 1 of /bin/false arrives without a shift.
    QCOMPARE(platform::runProcess("/bin/false", {}), 1);
    // An empty path and a program that does not exist give different negative results, so a caller
    // can tell them apart.
    QCOMPARE(platform::spawnProcess("", {}, nullptr, true, nullptr), -1);
    QCOMPARE(platform::spawnProcess("/no/such/program", {}, nullptr, true, nullptr), -2);
}

void TstPlatform::findAndKillByExactName()
{
    QTemporaryDir dir;
    const QString prog = dir.filePath("kzsleeper");
    // A copy of sleep under a name of its own keeps the search and the kill away from any other
    // sleep on the machine.
    QVERIFY(QFile::copy("/bin/sleep", prog));
    int pid = 0;
    QCOMPARE(platform::spawnProcess(prog.toStdString(), {"30"}, &pid, false, nullptr), 0);
    // The child may not carry its new name yet when spawnProcess() returns, so the check is
    // repeated until it holds or times out.
    QTRY_VERIFY(platform::processExists("kzsleeper"));
    QVERIFY(!platform::processExists("kzsleepe"));   // exact names only
    QVERIFY(!platform::processExists("KZSLEEPER"));
    auto pids = platform::findProcessesByName("kzsleeper");
    QCOMPARE(pids.size(), size_t(1));
    QCOMPARE(pids[0], pid);
    // The result is the number of processes that were signalled, here the single copy.
    QCOMPARE(platform::killProcessesByName("kzsleeper"), 1);
    int status = 0;
    // The child was started without waiting, so it is reaped here. The status also proves that a
    // signal ended it and not the end of its 30 seconds.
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
    // The second argument limits the search to the current user, so the same name must now give
    // nothing.
    QVERIFY(platform::findProcessesByName("kzothers", true).empty());
    // This runs as root, where the system would permit the kill, so the restraint has to come from
    // the function itself.
    QCOMPARE(platform::killProcessesByName("kzothers"), 0);
    // A signal may take a moment to show its effect, so the process gets 300 ms in which it could
    // end; false means that it is still running.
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
    // Points out of the tree, which tests two things: the copy must make a link and not a file,
    // and the removal must not reach through to the target.
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("src/link")));
    QFile outside(dir.filePath("outside"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();

    QVERIFY(platform::copyPath(dir.filePath("src").toStdString(), dir.filePath("dst").toStdString()));
    QFile copy(dir.filePath("dst/a/b/file.txt"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("hello"));
    QVERIFY(QFileInfo(dir.filePath("dst/link")).isSymLink());
    // dst exists by now, so a second copy has to be refused and not merged into it.
    QVERIFY(!platform::copyPath(dir.filePath("src").toStdString(), dir.filePath("dst").toStdString()));

    QVERIFY(platform::removePath(dir.filePath("src").toStdString()));
    QVERIFY(!QFileInfo::exists(dir.filePath("src")));
    QVERIFY(QFileInfo::exists(dir.filePath("outside")));  // link target kept
}

void TstPlatform::fileLockHolders()
{
    // Declared before the locks, so the folder is destroyed after them.
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.lock").toStdString();
    platform::FileLock first, second;
    QCOMPARE(first.tryLock(path), platform::FileLock::Taken);
    // The lock can be traced to its owner by path alone, without the object that holds it.
    QCOMPARE(platform::FileLock::holderOf(path), int(::getpid()));
    // a second holder in the same process is refused as another process would be
    QCOMPARE(second.tryLock(path), platform::FileLock::Held);
    // Releasing also deletes the lock file, so second has to make a new one when it takes the
    // lock.
    first.release();
    QVERIFY(!QFileInfo::exists(QString::fromStdString(path)));
    QCOMPARE(second.tryLock(path), platform::FileLock::Taken);
    // A move hands the lock over without dropping it: second ends up empty, and first is still
    // refused afterwards.
    platform::FileLock moved(std::move(second));
    QVERIFY(moved.locked() && !second.locked());
    QCOMPARE(first.tryLock(path), platform::FileLock::Held);
}

void TstPlatform::fileLockDiesWithItsHolder()
{
    // A holder that ends without releasing (here: _exit after starting a
    // program that outlives it) leaves nothing that holds the lock.
    QTemporaryDir dir;
    const std::string path = dir.filePath("held.lock").toStdString();
    // Carries the sleeper's process id from the holder back to the test, which could not learn it
    // otherwise.
    int report[2];
    QVERIFY(::pipe(report) == 0);
    const pid_t holder = ::fork();
    QVERIFY(holder >= 0);
    // From here on the child must leave through _exit(). Returning would run the remaining tests a
    // second time and remove the temporary folder under the parent.
    if (holder == 0) {
        platform::FileLock lock;
        // Stays 0 when the lock is not taken, and the parent then fails at its check for a
        // positive id and does not go on without a sleeper.
        int child = 0;
        if (lock.tryLock(path) == platform::FileLock::Taken)
            platform::spawnProcess("sleep", {"60"}, &child, false, nullptr);
        (void)!::write(report[1], &child, sizeof child);
        ::_exit(0);
    }
    ::close(report[1]);
    int sleeper = 0;
    // Blocks until the holder has tried the lock and started the sleeper, as it writes only after
    // both.
    QCOMPARE(::read(report[0], &sleeper, sizeof sleeper), ssize_t(sizeof sleeper));
    ::close(report[0]);
    QVERIFY(sleeper > 0);
    int status = 0;
    // The holder has to be gone before the lock is tried, or a refusal would be right.
    QCOMPARE(::waitpid(holder, &status, 0), holder);
    platform::FileLock next;
    // Tried while the sleeper is still alive, since a lock that had passed to it would show only
    // now. The result is compared after the sleeper is killed, because a failing comparison leaves
    // the function at once and would leave it running.
    const platform::FileLock::Result result = next.tryLock(path);
    ::kill(sleeper, SIGKILL);
    ::waitpid(sleeper, &status, 0);
    QCOMPARE(result, platform::FileLock::Taken);
}

// Each row names what stands at the lock's path and the errno value that tryLock() has to leave
// behind.
void TstPlatform::fileLockRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("folder") << "folder" << EISDIR;
    QTest::newRow("link") << "link" << ELOOP;
    // The file then has two names, so a lock taken on it would also touch the file under its other
    // name.
    QTest::newRow("hard link") << "hard link" << EMLINK;
    QTest::newRow("missing folder") << "missing" << ENOENT;
}

void TstPlatform::fileLockRefusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    QTemporaryDir dir;
    // For "missing" the folder gone is never made; in the other rows the parent exists and x.lock
    // itself is the obstacle.
    const QString path = dir.filePath(kind == "missing" ? "gone/x.lock" : "x.lock");
    QFile target(dir.filePath("target"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    // The content is read back at the end. Had the lock written or truncated through one of the
    // links, it would be gone.
    target.write("kept");
    target.close();
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "link")
        QVERIFY(QFile::link(target.fileName(), path));
    else if (kind == "hard link")
        QCOMPARE(::link(QFile::encodeName(target.fileName()), QFile::encodeName(path)), 0);
    platform::FileLock lock;
    std::string reason;
    const platform::FileLock::Result result = lock.tryLock(path.toStdString(), &reason);
    // Saved at once, because later calls, those inside the comparisons included, may overwrite
    // errno.
    const int reasonCode = errno;
    QCOMPARE(result, platform::FileLock::Failed);
    QCOMPARE(reasonCode, error);
    QCOMPARE(reason, std::string(std::strerror(error)));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("kept"));
}

// kind of the folder XDG_RUNTIME_DIR names ("none": unset), kind of the
// fallback folder found in TMPDIR ("none": missing), which is chosen.
void TstPlatform::privateRuntimeDir_data()
{
    // The runtime folder is used if it is a real folder, ours and closed to others; failing that,
    // the fallback is made or checked by the same standard. With both refused the result is empty.
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("runtime folder") << "own"
                                    << "none"
                                    << "runtime";
    QTest::newRow("no runtime folder") << "none"
                                       << "none"
                                       << "fallback";
    QTest::newRow("fallback made before") << "none"
                                          << "own"
                                          << "fallback";
    QTest::newRow("runtime a link to a folder of ours") << "link"
                                                        << "none"
                                                        << "fallback";
    QTest::newRow("runtime another user's") << "other"
                                            << "none"
                                            << "fallback";
    QTest::newRow("runtime open to others") << "open"
                                            << "none"
                                            << "fallback";
    QTest::newRow("runtime a file") << "file"
                                    << "none"
                                    << "fallback";
    QTest::newRow("fallback another user's") << "none"
                                             << "other"
                                             << "none";
    // Both are open to others, so the fallback is refused as well and is not simply tightened and
    // used.
    QTest::newRow("fallback open to others") << "open"
                                             << "open"
                                             << "none";
    QTest::newRow("fallback a link to a folder of ours") << "none"
                                                         << "link"
                                                         << "none";
}

void TstPlatform::privateRuntimeDir()
{
    QFETCH(QString, runtime);
    QFETCH(QString, fallback);
    QFETCH(QString, chosen);
    if ((runtime == "other" || fallback == "other") && !kztest::canRunAsOtherUser())
        QSKIP("a folder of another user needs root");
    QTemporaryDir dir;
    // Owned by us and closed to others, so it would pass if named directly. When a link to it is
    // refused, the link itself must be the reason.
    const QString ours = dir.filePath("ours");
    QVERIFY(QDir().mkpath(ours));
    QVERIFY(QFile::setPermissions(ours, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // a folder of the kind, made at path; its mode afterwards tells whether it was changed
    auto make = [&](const QString& kind, const QString& path) {
        // Only "open" gets a looser mode. "other" is private too, so its owner is the one thing
        // wrong with it.
        const bool privateMode = kind != "open";
        if (kind == "link")
            return QFile::link(ours, path);
        if (kind == "file") {
            QFile file(path);
            return file.open(QIODevice::WriteOnly);
        }
        // The umask affects the mode that mkpath() gives, so chmod() sets the exact one: 0700 or
        // 0755.
        return QDir().mkpath(path)
            && ::chmod(QFile::encodeName(path), privateMode ? 0700 : 0755) == 0
            && (kind != "other"
                || ::chown(QFile::encodeName(path), kztest::kOtherUid, kztest::kOtherUid) == 0);
    };
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const QString temp = dir.filePath("tmp");
    QVERIFY(QDir().mkpath(temp));
    // Moves the search for the fallback into the test's own folder, away from the machine's shared
    // one.
    qputenv("TMPDIR", QFile::encodeName(temp));
    const QString runtimePath = dir.filePath("runtime");
    // The effective user id is part of the name, so for user 1000 the fallback is called
    // vestrel-1000.
    const QString fallbackPath = temp + "/vestrel-" + QString::number(::geteuid());
    if (runtime == "none")
        qunsetenv("XDG_RUNTIME_DIR");
    else {
        QVERIFY(make(runtime, runtimePath));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath));
    }
    // When the fallback is "none" nothing is made, so privateRuntimeDir() has to create the folder
    // itself.
    if (fallback != "none")
        QVERIFY(make(fallback, fallbackPath));
    const QFileInfo before(fallbackPath);
    std::string refused;
    const QString found = QString::fromStdString(platform::privateRuntimeDir(&refused));
    // Put back before the first comparison, since a failing one leaves the function at once.
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("TMPDIR", savedTemp);

    const QString expected = chosen == "runtime" ? runtimePath
        : chosen == "fallback"                   ? fallbackPath
                                                 : QString();
    QCOMPARE(found, expected);
    // A reason is given whenever a folder was turned down, even if the fallback then served:
    // "link" with "none" finds the fallback and still reports. It stays empty when the first
    // choice was merely unset.
    QCOMPARE(refused.empty(), (runtime == "none" || runtime == "own") && chosen != "none");
    if (chosen == "fallback") {
        struct stat st;
        // lstat() does not follow links, so the test for a folder below cannot be met by a link to
        // one.
        QVERIFY(::lstat(QFile::encodeName(fallbackPath), &st) == 0);
        QVERIFY(S_ISDIR(st.st_mode));
        // Must be exactly 0700, whatever the umask, both for a folder made just now and for one
        // found.
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
        QCOMPARE(st.st_uid, ::geteuid());
    }
    if (fallback != "none") {
        // what was refused is left as it was found
        const QFileInfo after(fallbackPath);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.permissions(), before.permissions());
        QCOMPARE(after.ownerId(), before.ownerId());
    }
}

void TstPlatform::makePathSaysWhy()
{
    QTemporaryDir dir;
    // A plain file that stands where makePath() would need a folder.
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    std::string reason;
    // Neither a nor b exists yet, so missing parents are made along the way.
    QVERIFY(platform::makePath(dir.filePath("a/b").toStdString(), &reason));
    // The path leads through the plain file, so the reason must be the system's own text for
    // ENOTDIR.
    QVERIFY(!platform::makePath(dir.filePath("file/b").toStdString(), &reason));
    QCOMPARE(reason, std::string(std::strerror(ENOTDIR)));
    // An empty path is an error and not a success with nothing to do.
    QVERIFY(!platform::makePath(std::string(), &reason));
    QCOMPARE(reason, std::string(std::strerror(ENOENT)));
}

QTEST_GUILESS_MAIN(TstPlatform)
#include "tst_platform.moc"
