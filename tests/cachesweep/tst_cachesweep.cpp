/*
 * Tests cachesweep from two sides: as a separate process, judged by its exit code, its output line
 * and what is left on disk, and through helper functions called directly in the test process. Each
 * test works below m_root, a fresh temporary folder, and builds its own tree there. The process
 * tests hand a home folder to run(), which passes it to the child as HOME and returns a Result.
 * The free block test instead mounts a small file system image and puts the home folder on it, so
 * that it can search the raw blocks afterwards.
 */
#include "CacheSweep.h"
#include "KZAppDelegate.h"
#include "RawImage.h"
#include "TestFiles.h"

#include <QtTest>
#include <unistd.h>

using kztest::writeFile;

// Drives the built cachesweep with HOME in a temporary folder, and checks
// its helpers.
class TestCachesweep : public QObject {
    Q_OBJECT

private slots:
    void init();
    void sweepsTheCache_data();
    void sweepsTheCache();
    void noErasedNameInFreeBlocks();
    void helpers();
    void deleteFileLeavesLinksAndTop();
    void checkVestrelApp();

private:
    // An exitCode of -1 means the program did not start, did not finish in time or crashed, so
    // comparing with 0 covers all three.
    struct Result {
        int exitCode = -1;
        QByteArray out;
    };
    Result run(const QString& home);

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_root;
};

// Qt Test calls this before each test function and each data row, so no row sees another's files.
// Replacing the old QTemporaryDir deletes its folder.
void TestCachesweep::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path();
}

TestCachesweep::Result TestCachesweep::run(const QString& home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the child sees this HOME; the rest of its environment is inherited.
    env.insert("HOME", home);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_root);
    p.start(QStringLiteral(KZ_BIN_DIR "/cachesweep"), QStringList());
    Result r;
    // On a timeout the early return destroys p, which kills the program if it is still running.
    if (!p.waitForStarted() || !p.waitForFinished(30000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    return r;
}

void TestCachesweep::sweepsTheCache_data()
{
    QTest::addColumn<QString>("homeName");
    QTest::addColumn<bool>("cache");
    QTest::newRow("plain home") << "home" << true;
    // Spaces, quotes, a variable, backticks and a semicolon are all legal in a folder name. A
    // shell given this path unquoted would split or expand it and miss the cache.
    QTest::newRow("home with shell characters") << "ho me \"q\" $USER `id` ;x" << true;
    // Without a cache the line reports -1, yet the program itself must still exit with 0.
    QTest::newRow("no cache") << "home" << false;
}

// One line: the removal of the cache under a time-stamped name, and its
// result (-1 without a cache). Nothing beside the cache or behind its
// links is touched.
void TestCachesweep::sweepsTheCache()
{
    QFETCH(QString, homeName);
    QFETCH(bool, cache);
    const QString home = m_root + "/" + homeName;
    const QString strCache = home + "/Vestrel_backup_cache";
    // Its name begins with the cache's own name, so a removal that matched by prefix would take it
    // too and be noticed.
    QVERIFY(QDir(home).mkpath("Vestrel_backup_cache_other"));
    writeFile(home + "/neighbour", "n");
    writeFile(m_root + "/outside/kept", "k");
    if (cache) {
        writeFile(strCache + "/device/Snapshot/Manifest.db", "db");
        writeFile(strCache + "/device/Info.plist", "p");
        // The link leads out of the cache to a folder with a file in it; a removal that followed
        // links would delete outside/kept.
        QVERIFY(QFile::link(m_root + "/outside", strCache + "/device/link"));
    }

    const Result r = run(home);
    QCOMPARE(r.exitCode, 0);
    // The path is escaped because a home name such as the one with $USER holds characters that
    // mean something in a pattern. The 14 digits of the stamp are captured for the checks below.
    const QRegularExpression line("^cmd=========================rm -rf "
        + QRegularExpression::escape(strCache)
        + "(\\d{14})=======execValue====" + (cache ? "0" : "-1") + "\\n$");
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(r.out));
    QVERIFY2(m.hasMatch(), r.out.constData());
    const QDateTime stamp = QDateTime::fromString(m.captured(1), "yyyyMMddHHmmss");
    QVERIFY(stamp.isValid());
    // The stamp is read as local time and may differ from now by less than a minute in either
    // direction, which leaves room for a slow run.
    QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 60);

    QVERIFY(!QFileInfo::exists(strCache));
    // The cache is renamed before it is removed, so neither the old name nor the stamped one may
    // remain.
    QVERIFY(!QFileInfo::exists(strCache + m.captured(1)));
    QStringList left = QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.sort();
    // The sort is by character code, which puts the capital V before the small n.
    QCOMPARE(left, (QStringList { "Vestrel_backup_cache_other", "neighbour" }));
    QVERIFY(QFileInfo::exists(m_root + "/outside/kept"));
}

// On a file system of its own: a file an erase removed from the cache before
// the exit leaves its name in no free block once cachesweep has removed the
// folder that held it (the folder goes after its emptied blocks have reached
// the disk).
void TestCachesweep::noErasedNameInFreeBlocks()
{
    kztest::RawImage image;
    // 16 << 20 is 16 MiB. If images can't be used here the test is skipped with the reason; other
    // mount errors fail it.
    if (!image.Mount(16 << 20)) {
        if (!image.Unavailable().isEmpty())
            QSKIP(qPrintable(image.Unavailable()));
        QFAIL(qPrintable(image.Error()));
    }
    const QString home = image.MountPoint() + "/home";
    const QString camera = home + "/Vestrel_backup_cache/DEVICE/backup/media/DCIM/100APPLE";
    writeFile(camera + "/IMG_0001.JPG", "kept");
    writeFile(camera + "/IMG_0002-erased.JPG", "erased");
    // Puts both names on the disk before one file is removed. Without it the erased name might
    // never have been written, and the search would find nothing whatever cachesweep did.
    image.Sync();
    QVERIFY(QFile::remove(camera + "/IMG_0002-erased.JPG"));

    QCOMPARE(run(home).exitCode, 0);
    QVERIFY(!QFileInfo::exists(home + "/Vestrel_backup_cache"));
    QList<QByteArray> found;
    // The return value tells only whether the search itself worked; the names it found come back
    // in the list, which is compared separately so that a failure shows them.
    QVERIFY2(image.NamesInFreeBlocks({ "IMG_0002-erased.JPG" }, &found), qPrintable(image.Error()));
    QCOMPARE(found, QList<QByteArray>());
}

void TestCachesweep::helpers()
{
    // Changes HOME for the test process itself and is not undone; run() is unaffected, as it sets
    // its own for the child.
    qputenv("HOME", m_root.toUtf8());
    QCOMPARE(QString::fromStdString(backup_cache_path()), m_root + "/Vestrel_backup_cache");
    QCOMPARE(int(time_stamp().size()), 14);

    writeFile(m_root + "/file", "f");
    QVERIFY(QFile::link(m_root + "/file", m_root + "/link"));
    QVERIFY(QFile::link(m_root, m_root + "/dirlink"));
    QVERIFY(is_file(qPrintable(m_root + "/file")));
    // Neither helper follows links: a link to a file is no file, and a link to a folder is no
    // folder.
    QVERIFY(!is_file(qPrintable(m_root + "/link")));
    QVERIFY(is_dir(qPrintable(m_root)));
    QVERIFY(!is_dir(qPrintable(m_root + "/dirlink")));
    QVERIFY(!is_dir(qPrintable(m_root + "/missing")));
    QVERIFY(is_special_dir("."));
    QVERIFY(is_special_dir(".."));
    QVERIFY(!is_special_dir("..."));

    std::string out;
    QCOMPARE(QByteArray(get_file_path("/a", "b", out)), QByteArray("/a/b"));
    // A slash is added only where the folder does not already end in one.
    QCOMPARE(QByteArray(get_file_path("/a/", "b", out)), QByteArray("/a/b"));
    // Longer than the usual Linux path limit of 4096, so a result cut to a fixed buffer of that
    // size would show.
    const std::string longName(5000, 'n');
    QCOMPARE(std::string(get_file_path("/a", longName.c_str(), out)), "/a/" + longName);
    QCOMPARE(test(), -1);
    // Has to return: if it ended the process, the remaining tests would not run.
    closeProgram();
}

void TestCachesweep::deleteFileLeavesLinksAndTop()
{
    const QString top = m_root + "/top";
    QVERIFY(QDir(top).mkpath("sub/deeper"));
    writeFile(top + "/a", "a");
    writeFile(top + "/sub/deeper/b", "b");
    QVERIFY(QDir(m_root).mkpath("target"));
    writeFile(m_root + "/target/t", "t");
    QVERIFY(QFile::link(m_root + "/target", top + "/link"));

    // Empties the tree, nested folders included, but leaves the top folder and the link in it.
    // remove_tree below then takes those two as well, still without touching the link's target.
    delete_file(qPrintable(top));
    QVERIFY(QFileInfo(top).isDir());
    QCOMPARE(QDir(top).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        QStringList { "link" });
    QVERIFY(QFileInfo::exists(m_root + "/target/t"));

    remove_tree(top.toStdString());
    QVERIFY(!QFileInfo::exists(top));
    QVERIFY(QFileInfo::exists(m_root + "/target/t"));
}

void TestCachesweep::checkVestrelApp()
{
    KZAppDelegate delegate;
    // Holds only if no program of that name is already running on the machine.
    QVERIFY(!delegate.checkVestrelAppisExist());
    const QString program = m_root + "/" + kVestrelAppName;
    // The copy keeps its execute permission, so sleep runs under the name being looked for. Its 30
    // seconds limit how long it could outlive a broken run.
    QVERIFY(QFile::copy("/bin/sleep", program));
    QProcess app;
    app.start(program, { "30" });
    QVERIFY(app.waitForStarted());
    QVERIFY(delegate.checkVestrelAppisExist());
    app.kill();
    app.waitForFinished();
}

// Creates a QCoreApplication without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestCachesweep)
#include "tst_cachesweep.moc"
