/*
 * Checks the path functions of std_path.h: slash handling, normalising, the test for protected
 * paths, splitting off the last name, existence, and functions that report fixed results. Most
 * cases are table rows, and each row goes to several functions so that their differences show side
 * by side. The functions that edit a path do so in place, so every call gets a fresh copy. Some
 * wide variants must match the narrow ones, while others are expected to fail or return nothing.
 */
#include "std_path.h"
#include "std_str.h"

#include <QtTest>

namespace {

// Converts by size, so the std::string holds exactly the bytes of the table row.
std::string s(const QByteArray& b)
{
    return b.toStdString();
}

} // namespace

class TestStdPath : public QObject {
    Q_OBJECT

private slots:
    void normalising_data();
    void normalising();
    void fullNormalising_data();
    void fullNormalising();
    void upFolderAndName_data();
    void upFolderAndName();
    void exists();
    void exeDir();
    void driveStubs();
};

void TestStdPath::normalising_data()
{
    // The three result columns belong to separate functions, each applied to the original path and
    // not to the result of the one before.
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("formatted");
    QTest::addColumn<QByteArray>("slashRemoved");
    QTest::addColumn<QByteArray>("slashAdded");
    QTest::newRow("backslashes") << QByteArray("\\tmp\\a\\") << QByteArray("/tmp/a/")
                                 << QByteArray("/tmp/a") << QByteArray("/tmp/a/");
    // Pairs of slashes are replaced in a single pass: of three, the first two become one and the
    // third stays, which leaves "//".
    QTest::newRow("three slashes") << QByteArray("/a///b") << QByteArray("/a//b")
                                   << QByteArray("/a//b") << QByteArray("/a//b/");
    // "/a///" is first reduced to "/a//". Removing takes one slash off, giving "/a/", while adding
    // finds a slash already there and changes nothing.
    QTest::newRow("three at end") << QByteArray("/a///") << QByteArray("/a//") << QByteArray("/a/")
                                  << QByteArray("/a//");
    // The root keeps its only slash when slashes are removed, since the path would otherwise
    // become empty.
    QTest::newRow("root") << QByteArray("/") << QByteArray("/") << QByteArray("/")
                          << QByteArray("/");
    // An empty path and a single letter get no slash added, so the result of adding does not have
    // to end in one.
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << QByteArray("") << QByteArray("");
    QTest::newRow("one letter") << QByteArray("a") << QByteArray("a") << QByteArray("a")
                                << QByteArray("a");
    // Dot parts are kept as text. Resolving them is not part of these functions.
    QTest::newRow("dots stay") << QByteArray("/a/./../b") << QByteArray("/a/./../b")
                               << QByteArray("/a/./../b") << QByteArray("/a/./../b/");
}

void TestStdPath::normalising()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, formatted);
    QFETCH(QByteArray, slashRemoved);
    QFETCH(QByteArray, slashAdded);
    std::string p = s(path);
    STD_PATH_FormatA(p);
    QCOMPARE(QByteArray::fromStdString(p), formatted);
    // The call above changed p, so it is set back to the original before the next function.
    p = s(path);
    STD_PATH_RemoveSlashA(p);
    QCOMPARE(QByteArray::fromStdString(p), slashRemoved);
    p = s(path);
    STD_PATH_AddSlashA(p);
    QCOMPARE(QByteArray::fromStdString(p), slashAdded);

    // Only the removing function is checked in its wide form; the result is converted back to
    // compare it with the same column.
    std::wstring w = STD_CA2W(s(path));
    STD_PATH_RemoveSlashW(w);
    QCOMPARE(QByteArray::fromStdString(STD_CW2A(w)), slashRemoved);
}

void TestStdPath::fullNormalising_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("normalised");
    // True for the root in any spelling and for a path with a "." or ".." part, wherever that part
    // stands.
    QTest::addColumn<bool>("protectedPath");
    QTest::newRow("root") << QByteArray("/") << QByteArray("/") << true;
    QTest::newRow("root runs") << QByteArray("////") << QByteArray("/") << true;
    QTest::newRow("root backslash") << QByteArray("\\\\") << QByteArray("/") << true;
    // The trailing slashes go, but the dot stays, so the normalised path is still protected.
    QTest::newRow("root dot") << QByteArray("/.///") << QByteArray("/.") << true;
    QTest::newRow("parent with runs")
        << QByteArray("/tmp/a/..///") << QByteArray("/tmp/a/..") << true;
    QTest::newRow("inner parent") << QByteArray("/tmp/../etc") << QByteArray("/tmp/../etc") << true;
    QTest::newRow("inner dot") << QByteArray("/tmp/./a") << QByteArray("/tmp/./a") << true;
    QTest::newRow("dot") << QByteArray(".") << QByteArray(".") << true;
    QTest::newRow("dotdot") << QByteArray("..") << QByteArray("..") << true;
    // Runs of any length here shrink to one slash, and the slash at the end goes as well, unlike
    // in STD_PATH_FormatA, which leaves "//" from three.
    QTest::newRow("plain") << QByteArray("/tmp//a///b/") << QByteArray("/tmp/a/b") << false;
    // Dots count only when they make up a whole part. "..a" and "b." are ordinary names.
    QTest::newRow("dots in a name")
        << QByteArray("/tmp/..a/b.") << QByteArray("/tmp/..a/b.") << false;
    // An empty path is not reported as protected, so a caller that needs a real path has to test
    // for empty itself.
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << false;
}

void TestStdPath::fullNormalising()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, normalised);
    QFETCH(bool, protectedPath);
    std::string p = s(path);
    STD_PATH_NormalizeA(p);
    QCOMPARE(QByteArray::fromStdString(p), normalised);
    // Gets the path as written, not the normalised p, so the check must recognise forms such as
    // "////" without help from the caller.
    QCOMPARE(STD_PATH_IsProtectedA(s(path)), protectedPath);
}

void TestStdPath::upFolderAndName_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("hasUp");
    QTest::addColumn<QByteArray>("up");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("full") << QByteArray("/tmp/a.txt") << true << QByteArray("/tmp")
                          << QByteArray("a.txt");
    // The part above "/a" is an empty string but the result is true. Only the return value tells
    // this from a path with no slash.
    QTest::newRow("leading slash") << QByteArray("/a") << true << QByteArray("") << QByteArray("a");
    // Without a slash there is no upper folder: the output keeps its old value, and the name is
    // empty rather than "a".
    QTest::newRow("bare name") << QByteArray("a") << false << QByteArray("untouched")
                               << QByteArray("");
    // The text after the last slash is empty, so the name is empty and the upper part is the same
    // folder without its slash.
    QTest::newRow("trailing slash")
        << QByteArray("/tmp/a/") << true << QByteArray("/tmp/a") << QByteArray("");
    QTest::newRow("backslashes") << QByteArray("c\\d\\e") << true << QByteArray("c/d")
                                 << QByteArray("e");
}

void TestStdPath::upFolderAndName()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, hasUp);
    QFETCH(QByteArray, up);
    QFETCH(QByteArray, name);
    // The preset text shows whether a failing call writes to its output.
    std::string out = "untouched";
    QCOMPARE(STD_PATH_GetUpFolderA(s(path), out), hasUp);
    QCOMPARE(QByteArray::fromStdString(out), up);
    QCOMPARE(QByteArray::fromStdString(STD_PATH_GetNameA(s(path))), name);
    std::wstring wout = L"untouched";
    QCOMPARE(STD_PATH_GetUpFolderW(STD_CA2W(s(path)), wout), hasUp);
    QCOMPARE(QByteArray::fromStdString(STD_CW2A(wout)), up);
    QCOMPARE(QByteArray::fromStdString(STD_CW2A(STD_PATH_GetNameW(STD_CA2W(s(path))))), name);
}

void TestStdPath::exists()
{
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    QVERIFY(!STD_PATH_ExistA(""));
    QVERIFY(STD_PATH_ExistA(d));
    // Extra slashes at the end do not hide an existing folder.
    QVERIFY(STD_PATH_ExistA(d + "//"));
    QVERIFY(!STD_PATH_ExistA(d + "/missing"));
    // A link whose target is missing counts as absent.
    QVERIFY(QFile::link(dir.path() + "/gone", dir.path() + "/dangling"));
    QVERIFY(!STD_PATH_ExistA(d + "/dangling"));
    // The wide form says no even for a folder that the narrow form has just found.
    QVERIFY(!STD_PATH_ExistW(STD_CA2W(d)));
}

void TestStdPath::exeDir()
{
    const std::string exe = STD_PATH_GetExeDirA();
    // The result is the full path of the program, including its file name, not just the folder.
    QCOMPARE(QString::fromStdString(exe), QCoreApplication::applicationFilePath());
    // Ties the test to the name of its binary: building it under another name makes this check
    // fail.
    QVERIFY(QString::fromStdString(exe).endsWith("/tst_std_path"));
    QVERIFY(STD_PATH_GetExeDirW().empty());
}

void TestStdPath::driveStubs()
{
    std::vector<std::string> drives { "x" };
    // The call reports failure and neither clears nor extends the list, so "x" is still its only
    // entry.
    QVERIFY(!STD_PATH_GetAllDriverPathA(drives));
    QCOMPARE(drives.size(), size_t(1));
    QCOMPARE(STD_PATH_GetDriverByteSizeA("/"), int64_t(0));
    std::string best = "unchanged";
    QVERIFY(!STD_PATH_GetMaximumFreeSpaceDiskA(best));
    QCOMPARE(best, std::string("unchanged"));
    std::wstring wbest = L"unchanged";
    QVERIFY(!STD_PATH_GetMaximumFreeSpaceDiskW(wbest));
    // Each buffer starts with its own letter. Joined afterwards they must still read "dfne", which
    // shows that the split writes to none of them.
    char drive[4] = "d", folder[4] = "f", name[4] = "n", ext[4] = "e";
    STD_PATH_SplitA("/a/b.c", drive, folder, name, ext);
    QCOMPARE(QString::fromLatin1(drive) + folder + name + ext, QString("dfne"));
    QCOMPARE(std::string(STD_PATH_GetDefaultSeparatorA()), std::string("/"));
}

// The QCoreApplication made here is what exeDir() relies on for applicationFilePath().
QTEST_GUILESS_MAIN(TestStdPath)
#include "tst_std_path.moc"
