/*
 * Exercises the STD_FILE_ and STD_PATH_ functions on real files in a temporary folder. Before each
 * test function and data row, init() builds the same small tree: a/sub/file, a/top and a file
 * named keep. Tests check the return value and then the disk, including neighbours of the target
 * that have to survive. Paths are put together as QString and converted by s() for the calls.
 */
#include "std_file.h"

#include "TestFiles.h"

#include <QtTest>
#include <unistd.h>

using kztest::readFile;
using kztest::writeFile;

namespace {

// QFileInfo::exists() follows links, so a link whose target is gone would look missing. The second
// test counts the link itself.
bool exists(const QString& path)
{
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

std::string s(const QString& q)
{
    return q.toStdString();
}

} // namespace

// Folder and file operations on a temporary folder.
class TestStdFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void deleteDir_data();
    void deleteDir();
    void deleteDirRefusesRootAndDots_data();
    void deleteDirRefusesRootAndDots();
    void deleteDirKeepsLinkTargets();
    void deleteDirShellCharacters();
    void deleteFileAndEmptyDir();
    void ensureDirExist();
    void copyFile();
    void copyDir();
    void copyDirFailureIsReported();
    void renameDir();
    void stubs();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_root;
};

void TestStdFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path();
    QVERIFY(QDir(m_root).mkpath("a/sub"));
    writeFile(m_root + "/a/sub/file", "x");
    writeFile(m_root + "/a/top", "y");
    writeFile(m_root + "/keep", "k");
}

// "%1" stands for the root folder, which is filled in later because QtTest collects the rows
// before init() has made the folder. The last column names the one entry that has to vanish; empty
// means that nothing may.
void TestStdFile::deleteDir_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("gone");
    QTest::newRow("tree") << "%1/a" << true << "a";
    QTest::newRow("trailing slash") << "%1/a/" << true << "a";
    QTest::newRow("doubled slashes") << "%1//a///" << true << "a";
    QTest::newRow("backslashes") << "%1\\a\\" << true << "a";
    QTest::newRow("a file") << "%1/keep" << true << "keep";
    // Deleting something that is not there counts as success, and so does an empty path.
    QTest::newRow("missing") << "%1/none" << true << "";
    QTest::newRow("empty") << "" << true << "";
}

void TestStdFile::deleteDir()
{
    QFETCH(QString, path);
    QFETCH(bool, result);
    QFETCH(QString, gone);
    // In the backslash row the root's own slashes are turned around too, so the whole path uses
    // one style. An empty path has no "%1" and is passed as it is.
    if (path.contains('\\'))
        path = path.arg(QString(m_root).replace('/', '\\'));
    else if (!path.isEmpty())
        path = path.arg(m_root);
    QCOMPARE(STD_FILE_DeleteDirA(s(path)), result);
    // For the gone value "a" this expects a to be missing and keep to be present, so a deletion
    // that goes too far fails as well.
    for (const QString& name : QStringList { "a", "keep" })
        QCOMPARE(exists(m_root + "/" + name), name != gone);
}

void TestStdFile::deleteDirRefusesRootAndDots_data()
{
    // Each of these names a folder holding the whole fixture; none may go.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::newRow("parent") << "%1/a/.." << false;
    QTest::newRow("parent with runs") << "%1/a/..///" << false;
    QTest::newRow("parent backslashes") << "%1/a\\..\\\\" << false;
    QTest::newRow("dot") << "%1/." << false;
    QTest::newRow("dot with runs") << "%1/.///" << false;
    // This path resolves to a plain subfolder, yet it is refused: ".." is not accepted in the
    // middle either.
    QTest::newRow("inner parent") << "%1/a/../a" << false;
    // The folder before ".." does not exist, so the path leads nowhere and gives the same success
    // as a missing one.
    QTest::newRow("missing behind parent") << "%1/none/../x" << true;
}

void TestStdFile::deleteDirRefusesRootAndDots()
{
    QFETCH(QString, path);
    QFETCH(bool, result);
    QCOMPARE(STD_FILE_DeleteDirA(s(path.arg(m_root))), result);
    QVERIFY(exists(m_root + "/a/sub/file"));
    QVERIFY(exists(m_root + "/keep"));
}

void TestStdFile::deleteDirKeepsLinkTargets()
{
    QVERIFY(QDir(m_root).mkpath("target/inner"));
    writeFile(m_root + "/target/inner/data", "d");
    QVERIFY(QFile::link(m_root + "/target", m_root + "/a/link-to-dir"));
    QVERIFY(QFile::link(m_root + "/target", m_root + "/top-link"));

    // Deleting a link removes the link alone. The same holds for a link met inside a tree, as the
    // next deletion shows.
    QVERIFY(STD_FILE_DeleteDirA(s(m_root + "/top-link")));
    QVERIFY(!exists(m_root + "/top-link"));
    QVERIFY(STD_FILE_DeleteDirA(s(m_root + "/a")));
    QVERIFY(!exists(m_root + "/a"));
    QCOMPARE(readFile(m_root + "/target/inner/data"), QByteArray("d"));
}

void TestStdFile::deleteDirShellCharacters()
{
    // Names that a shell would split, expand or take as an option or a command. Each must reach
    // the file system unchanged.
    const QStringList names { "q\"uote", "dollar$HOME", "back`tick`", "two words", "-leading",
        "semi;colon", "star*" };
    for (const QString& n : names) {
        QVERIFY(QDir(m_root).mkpath(n + "/inner"));
        writeFile(m_root + "/" + n + "/inner/f", "f");
    }
    // If "two words" were split at the space, these two folders could be deleted in its place.
    QVERIFY(QDir(m_root).mkpath("two"));
    QVERIFY(QDir(m_root).mkpath("words"));
    for (const QString& n : names) {
        QVERIFY2(STD_FILE_DeleteDirA(s(m_root + "/" + n)), qPrintable(n));
        QVERIFY(!exists(m_root + "/" + n));
    }
    QVERIFY(exists(m_root + "/two"));
    QVERIFY(exists(m_root + "/words"));
    QVERIFY(exists(m_root + "/a/top"));
}

void TestStdFile::deleteFileAndEmptyDir()
{
    QVERIFY(QDir(m_root).mkpath("empty"));
    // The file function also removes an empty folder, but refuses one with content.
    QVERIFY(STD_FILE_DeleteFileA(s(m_root + "//empty")));
    QVERIFY(!exists(m_root + "/empty"));
    QVERIFY(!STD_FILE_DeleteFileA(s(m_root + "/a")));
    QVERIFY(exists(m_root + "/a/top"));
    QVERIFY(STD_FILE_DeleteFileA(s(m_root + "\\keep")));
    // The file is already gone, and here that is a failure, unlike with STD_FILE_DeleteDirA() and
    // STD_FILE_DeleteEmptyDirA().
    QVERIFY(!STD_FILE_DeleteFileA(s(m_root + "/keep")));

    QVERIFY(!STD_FILE_DeleteEmptyDirA(s(m_root + "/a/sub")));
    QVERIFY(exists(m_root + "/a/sub/file"));
    QVERIFY(QDir(m_root).mkpath("empty2"));
    QVERIFY(STD_FILE_DeleteEmptyDirA(s(m_root + "/empty2")));
    QVERIFY(STD_FILE_DeleteEmptyDirA(s(m_root + "/never")));
}

void TestStdFile::ensureDirExist()
{
    QVERIFY(STD_FILE_EnsureDirExistA(s(m_root + "/x/y/z/")));
    QVERIFY(QFileInfo(m_root + "/x/y/z").isDir());
    // An existing plain file passes as well: the path is only required to exist. Nothing can be
    // created below it, though, so the longer path fails.
    QVERIFY(STD_FILE_EnsureDirExistA(s(m_root + "/keep")));
    QVERIFY(!STD_FILE_EnsureDirExistA(""));
    QVERIFY(!STD_FILE_EnsureDirExistA(s(m_root + "/keep/sub")));
    QVERIFY(!exists(m_root + "/keep/sub"));
}

void TestStdFile::copyFile()
{
    // Multiplying by 7 runs through all 256 byte values before repeating, zero included, so a copy
    // that stops at a zero byte or changes line endings is noticed.
    QByteArray data(10000, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    writeFile(m_root + "/big", data);
    QVERIFY(STD_FILE_CopyFileA(s(m_root + "/big"), s(m_root + "//copy"), false));
    QCOMPARE(readFile(m_root + "/copy"), data);

    // The source has to be opened before the destination is emptied, or keep would lose its
    // content to a failed copy.
    QVERIFY(!STD_FILE_CopyFileA(s(m_root + "/none"), s(m_root + "/keep"), true));
    QCOMPARE(readFile(m_root + "/keep"), QByteArray("k"));
    QVERIFY(!STD_FILE_CopyFileA(s(m_root + "/big"), s(m_root + "/nodir/copy"), false));
    // This Linux device can be opened but reports a full disk on writing, so write errors must
    // reach the result.
    QVERIFY(!STD_FILE_CopyFileA(s(m_root + "/big"), "/dev/full", false));

    writeFile(m_root + "/empty", "");
    // Copying an empty file succeeds and replaces the old content with nothing.
    QVERIFY(STD_FILE_CopyFileA(s(m_root + "/empty"), s(m_root + "/keep"), false));
    QCOMPARE(readFile(m_root + "/keep"), QByteArray());
}

void TestStdFile::copyDir()
{
    QVERIFY(QDir(m_root).mkpath("b"));
    int32_t pid = 0;
    // The destination exists, so the folder is copied into it as b/a. In the second call c does
    // not exist and becomes the copy itself. The process id is optional: null is accepted.
    QVERIFY(STD_FILE_CopyDirA(s(m_root + "/a/"), s(m_root + "/b"), &pid));
    QVERIFY(pid > 0);
    QCOMPARE(readFile(m_root + "/b/a/sub/file"), QByteArray("x"));
    QVERIFY(STD_FILE_CopyDirA(s(m_root + "/a"), s(m_root + "/c"), nullptr));
    QCOMPARE(readFile(m_root + "/c/top"), QByteArray("y"));
}

void TestStdFile::copyDirFailureIsReported()
{
    // The destination existed before: only cp's own result may count.
    QVERIFY(QDir(m_root).mkpath("b"));
    QVERIFY(!STD_FILE_CopyDirA(s(m_root + "/none"), s(m_root + "/b"), nullptr));
    // Renaming must report a missing source as well, even though the destination folder is there
    // afterwards.
    QVERIFY(!STD_FILE_RenameDirA(s(m_root + "/none"), s(m_root + "/b")));
    QVERIFY(exists(m_root + "/b"));
}

void TestStdFile::renameDir()
{
    // With a free destination name the folder takes that name; with an existing folder, as below,
    // it moves inside and keeps its own name.
    QVERIFY(STD_FILE_RenameDirA(s(m_root + "/a/"), s(m_root + "/moved")));
    QVERIFY(!exists(m_root + "/a"));
    QCOMPARE(readFile(m_root + "/moved/sub/file"), QByteArray("x"));
    QVERIFY(QDir(m_root).mkpath("into"));
    QVERIFY(STD_FILE_RenameDirA(s(m_root + "/moved"), s(m_root + "/into")));
    QCOMPARE(readFile(m_root + "/into/moved/top"), QByteArray("y"));
}

void TestStdFile::stubs()
{
    // The wide-character file functions do nothing and return failure or null, and the two path
    // functions return their input unchanged, with slashes and backslashes as they were.
    QVERIFY(!STD_FILE_SHFileOperationA(1, "/a", "/b"));
    QVERIFY(!STD_FILE_SHFileOperationW(0, nullptr, nullptr));
    QCOMPARE(STD_PATH_InitConfigFileA("a\\b//"), std::string("a\\b//"));
    QCOMPARE(STD_PATH_InitConfigFileW(L"a\\b/"), std::wstring(L"a\\b/"));
    const std::wstring wroot = QString(m_root + "/a").toStdWString();
    QVERIFY(!STD_FILE_OpenW(wroot, L"r"));
    QVERIFY(!STD_FILE_DeleteDirW(wroot));
    QVERIFY(!STD_FILE_DeleteFileW(wroot));
    // The exception: it returns success although the folder is not empty. The check on a/top below
    // shows that nothing was removed.
    QVERIFY(STD_FILE_DeleteEmptyDirW(wroot));
    QVERIFY(!STD_FILE_EnsureDirExistW(wroot));
    QVERIFY(!STD_FILE_CopyFileW(wroot, wroot + L"2", false));
    QVERIFY(!STD_FILE_CopyDirW(wroot, wroot + L"2", nullptr));
    QVERIFY(!STD_FILE_RenameDirW(wroot, wroot + L"2"));
    QVERIFY(exists(m_root + "/a/top"));
    FILE* f = STD_FILE_OpenA(s(m_root + "/keep"), "r");
    QVERIFY(f);
    std::fclose(f);
    QVERIFY(!STD_FILE_OpenA(s(m_root + "//none"), "r"));
}

QTEST_GUILESS_MAIN(TestStdFile)
#include "tst_std_file.moc"
