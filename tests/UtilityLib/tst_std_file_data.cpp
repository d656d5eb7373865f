/*
 * Exercises the file functions of std_file.h against real files: whole-file reads and writes,
 * sizes, folder walks, SHA-1 digests and text templates. QtTest calls init() before each test and
 * each data row, so every run starts in a new temporary folder whose path is in m_root. Tests
 * create their input with writeFile(), pass paths through s(), and compare both the return value
 * and the output arguments, which are preset so that an unwanted write shows. The wide variants
 * that take a path are expected to give a fixed result even where the file or folder exists.
 */
#include "std_file.h"

#include "TestFiles.h"

#include <QtTest>
#include <cstdlib>

using kztest::writeFile;

namespace {

// Paths are built as QString and handed over as UTF-8 std::string, the form the narrow functions
// take.
std::string s(const QString& q)
{
    return q.toStdString();
}

// Keeps the order of the vector, so a caller that compares more than one entry sorts the result
// itself, as listing() does.
QStringList sorted(const std::vector<std::string>& list)
{
    QStringList out;
    for (const auto& e : list)
        out << QString::fromStdString(e);
    return out;
}

} // namespace

// Whole-file buffers, folder listings, digests and text templates.
class TestStdFileData : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readBuffer();
    void writeBuffer();
    void sizes();
    void refusesFilesOf2GiB();
    void listing();
    void listingEdges();
    void sha1_data();
    void sha1();
    void sha1Outputs();
    void fileSha1();
    void templates_data();
    void templates();
    void templateValuesFilledInLaterPasses();

private:
    // Owns the folder on disk: destroying the QTemporaryDir also removes what the test left in it.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_root;
};

void TestStdFileData::init()
{
    // Replacing the old object deletes the folder of the previous run, so no file survives from
    // one test or data row to the next.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The path has no slash at its end, which is why the tests append names with a leading slash
    // or backslash.
    m_root = m_dir->path();
}

void TestStdFileData::readBuffer()
{
    writeFile(m_root + "/five", "hello");
    int length = -1;
    // The backslash has to be turned into a slash, otherwise the name "\five" would not be found
    // on Linux.
    char* buffer = STD_FILE_ReadBufA(s(m_root + "\\five"), &length);
    QVERIFY(buffer);
    QCOMPARE(length, 5);
    // Six bytes are compared although length is 5: the buffer must hold a terminating zero that
    // the reported length leaves out.
    QCOMPARE(QByteArray(buffer, 6), QByteArray("hello\0", 6));
    // The caller owns the buffer and releases it with free(), not delete[].
    std::free(buffer);

    // A doubled slash is accepted, and the length pointer may be null. The text is then read up to
    // the terminating zero.
    buffer = STD_FILE_ReadBufA(s(m_root + "//five"), nullptr);
    QVERIFY(buffer);
    QCOMPARE(QByteArray(buffer), QByteArray("hello"));
    std::free(buffer);

    // The explicit size 5 keeps the bytes after the inner zero. Without it the array would end at
    // "ab" and the test would not show that reading is binary.
    writeFile(m_root + "/zeros", QByteArray("ab\0cd", 5));
    buffer = STD_FILE_ReadBufA(s(m_root + "/zeros"), &length);
    QCOMPARE(length, 5);
    QCOMPARE(QByteArray(buffer, length), QByteArray("ab\0cd", 5));
    std::free(buffer);

    writeFile(m_root + "/empty", "");
    // The preset -1 proves that a failed read leaves length alone. An empty file counts as a
    // failure too, so the caller cannot tell it from a missing one.
    length = -1;
    QVERIFY(!STD_FILE_ReadBufA(s(m_root + "/empty"), &length));
    QVERIFY(!STD_FILE_ReadBufA(s(m_root + "/missing"), &length));
    QCOMPARE(length, -1);
    QVERIFY(!STD_FILE_ReadBufImp(nullptr, &length));
    QVERIFY(!STD_FILE_ReadBufW(QString(m_root + "/five").toStdWString(), &length));
}

void TestStdFileData::writeBuffer()
{
    QVERIFY(STD_FILE_WriteBufA(s(m_root + "\\out"), "data", 4));
    QFile f(m_root + "/out");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("data"));
    f.close();
    // Writing zero bytes succeeds and still truncates: the four bytes written above are gone and
    // the size is 0.
    QVERIFY(STD_FILE_WriteBufA(s(m_root + "/out"), "data", 0));
    QCOMPARE(QFileInfo(m_root + "/out").size(), qint64(0));
    // A missing parent folder makes the write fail; it is not created on the way, as the exists()
    // check below confirms.
    QVERIFY(!STD_FILE_WriteBufA(s(m_root + "/nodir/out"), "data", 4));
    // A full disk is reported, not taken for success.
    QVERIFY(!STD_FILE_WriteBufA("/dev/full", "data", 4));
    QVERIFY(!QFileInfo::exists(m_root + "/nodir"));
    QVERIFY(!STD_FILE_WriteBufW(QString(m_root + "/w").toStdWString(), "x", 1));
}

void TestStdFileData::sizes()
{
    writeFile(m_root + "/five", "hello");
    QCOMPARE(STD_FILE_GetFileSizeA(s(m_root + "/five")), 5);
    QCOMPARE(STD_FILE_CalcSizeA(s(m_root + "/five")), 5);
    // The size functions take the path literally.
    QCOMPARE(STD_FILE_GetFileSizeA(s(m_root + "\\five")), 0);
    // A size of 0 is also the answer for a missing file, so 0 alone does not prove that a file
    // exists and is empty.
    QCOMPARE(STD_FILE_CalcSizeA(s(m_root + "/missing")), 0);
    QCOMPARE(STD_FILE_GetFileSizeW(QString(m_root + "/five").toStdWString()), 0);
}

void TestStdFileData::refusesFilesOf2GiB()
{
    // Sparse files: no data is written.
    QFile big(m_root + "/big");
    QVERIFY(big.open(QIODevice::WriteOnly));
    // 1 << 31 is 2147483648, one more than an int can hold. The qint64 cast is needed because the
    // shift would overflow in int.
    QVERIFY(big.resize(qint64(1) << 31));
    big.close();
    QCOMPARE(STD_FILE_GetFileSizeA(s(big.fileName())), 0);
    QCOMPARE(STD_FILE_CalcSizeA(s(big.fileName())), 0);
    int length = -1;
    QVERIFY(!STD_FILE_ReadBufA(s(big.fileName()), &length));
    QCOMPARE(length, -1);
    void* digest = nullptr;
    int digestLength = -1;
    // The digest function refuses the same size, so no path through the file functions tested here
    // handles such a file in part.
    QVERIFY(!STD_FILE_CalcFileSha1A(s(big.fileName()), digest, digestLength));

    QFile largest(m_root + "/largest");
    QVERIFY(largest.open(QIODevice::WriteOnly));
    // The other side of the limit: 2147483647 bytes is the largest size an int can return, and it
    // must still be reported.
    QVERIFY(largest.resize((qint64(1) << 31) - 1));
    largest.close();
    QCOMPARE(STD_FILE_GetFileSizeA(s(largest.fileName())), 0x7FFFFFFF);
}

void TestStdFileData::listing()
{
    // The three files hold 3, 2 and 7 bytes, 12 in all. One is hidden and one lies a level deeper,
    // so each walk below has its own expected sum.
    const QString d = m_root + "/d";
    QVERIFY(QDir(d).mkpath("s"));
    writeFile(d + "/a", "123");
    writeFile(d + "/.h", "12");
    writeFile(d + "/s/b", "1234567");

    std::vector<std::string> files;
    std::vector<std::string> folders;
    // Starts at 100 to show that sizes are added to the caller's value: 100 + 12 gives 112.
    int64_t total = 100;
    // The folder is passed with a slash at its end, yet the entries must come back with single
    // slashes, as in d + "/s".
    QVERIFY(STD_FILE_GetDirInfoA(s(d + "/"), files, folders, total, true));
    QCOMPARE(sorted(folders), QStringList { d + "/s" });
    QStringList f = sorted(files);
    // Folder entries arrive in no fixed order, so they are sorted before the comparison.
    f.sort();
    QCOMPARE(f, (QStringList { d + "/.h", d + "/a", d + "/s/b" }));
    QCOMPARE(total, int64_t(112));

    files.clear();
    folders.clear();
    total = 0;
    // Without recursion only "a" and ".h" are counted, 3 + 2 = 5 bytes. The subfolder is still
    // listed, but its content is not.
    QVERIFY(STD_FILE_GetDirInfoA(s(d), files, folders, total, false));
    QCOMPARE(int(files.size()), 2);
    QCOMPARE(total, int64_t(5));
    // A second walk appends again.
    QVERIFY(STD_FILE_GetDirInfoA(s(d), files, folders, total, false));
    QCOMPARE(int(files.size()), 4);
    QCOMPARE(int(folders.size()), 2);

    QCOMPARE(STD_FILE_GetDirSizeA(s(d)), int64_t(12));
    std::vector<std::string> all { "kept" };
    // This listing recurses and appends as well: "kept" plus three files makes four entries.
    QVERIFY(STD_FILE_GetDirFileListA(s(d), all));
    QCOMPARE(int(all.size()), 4);
    QCOMPARE(all.front(), std::string("kept"));
}

void TestStdFileData::listingEdges()
{
    const QString d = m_root + "/e";
    QVERIFY(QDir(d).mkpath("real/deep"));
    writeFile(d + "/real/deep/x", "xxxx");
    // A link given as the starting folder is followed, and the results keep the path through the
    // link, not that of its target.
    QVERIFY(QFile::link(d + "/real", d + "/link"));
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int64_t total = 0;
    QVERIFY(STD_FILE_GetDirInfoA(s(d + "/link"), files, folders, total, false));
    QCOMPARE(sorted(folders), QStringList { d + "/link/deep" });

    // Inside the tree a link to a folder is a file entry, never followed.
    files.clear();
    folders.clear();
    total = 0;
    QVERIFY(STD_FILE_GetDirInfoA(s(d), files, folders, total, true));
    QVERIFY(sorted(files).contains(d + "/link"));
    QVERIFY(!sorted(files).contains(d + "/link/deep/x"));
    // The link counts with the length of its target text, not with the size of what it points to:
    // 4 bytes for x plus that length.
    QCOMPARE(total, int64_t(4 + QFileInfo(d + "/link").symLinkTarget().size()));

    QVERIFY(!STD_FILE_GetDirInfoA(s(d + "/real/deep/x"), files, folders, total, true));
    QVERIFY(!STD_FILE_GetDirInfoA(s(d + "/missing"), files, folders, total, true));
    QCOMPARE(STD_FILE_GetDirSizeA(s(d + "/missing")), int64_t(0));

    QVERIFY(QDir(d).mkpath("hidden"));
    // A hidden file of zero bytes is enough to make a folder not empty.
    writeFile(d + "/hidden/.only", "");
    QVERIFY(!STD_FILE_IsDirEmptyA(s(d + "/hidden")));
    QVERIFY(QDir(d).mkpath("void"));
    QVERIFY(STD_FILE_IsDirEmptyA(s(d + "/void")));
    // A missing folder counts as empty, so a true result does not prove that the folder exists.
    QVERIFY(STD_FILE_IsDirEmptyA(s(d + "/missing")));
    QVERIFY(STD_FILE_IsDirEmptyW(QString(d).toStdWString()));
    QCOMPARE(STD_FILE_GetDirSizeW(QString(d).toStdWString()), int64_t(0));
}

void TestStdFileData::sha1_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("abc") << QByteArray("abc")
                         << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
    QTest::newRow("empty") << QByteArray("")
                           << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // The 56 characters plus the padding byte and the 8-byte length need 65 bytes, one more than a
    // 64-byte block, so a second block is required.
    QTest::newRow("two blocks") << QByteArray(
        "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // A million bytes are exactly 15625 blocks of 64, so the padding falls into a block of its
    // own.
    QTest::newRow("million a") << QByteArray(1000000, 'a')
                               << QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

void TestStdFileData::sha1()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, digest);
    QCOMPARE(QByteArray::fromStdString(
                 STD_FILE_CalcSha1A(data.constData(), data.size(), nullptr, nullptr)),
        digest);
    QCOMPARE(QByteArray::fromStdString(STD_FILE_CalcStringSha1A(data.toStdString())), digest);
    QCOMPARE(QString::fromStdWString(
                 STD_FILE_CalcSha1W(data.constData(), data.size(), nullptr, nullptr)),
        QString::fromLatin1(digest));
    // Compares with Qt's own SHA-1 as well, which does not depend on the digests typed into the
    // table.
    QCOMPARE(QByteArray::fromStdString(
                 STD_FILE_CalcSha1A(data.constData(), data.size(), nullptr, nullptr)),
        QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

void TestStdFileData::sha1Outputs()
{
    int length = -1;
    // With no place for the raw digest, the length is not written either.
    STD_FILE_CalcSha1A("x", 1, nullptr, &length);
    QCOMPARE(length, -1);
    void* raw = nullptr;
    const std::string text = STD_FILE_CalcSha1A("x", 1, &raw, &length);
    QCOMPARE(length, 20);
    QCOMPARE(
        QByteArray(static_cast<const char*>(raw), 20).toHex(), QByteArray::fromStdString(text));
    // The raw digest is 20 bytes owned by the caller and released with delete[] as unsigned char,
    // unlike the read buffers, which need free().
    delete[] static_cast<unsigned char*>(raw);

    // The two parts are joined with "-" before hashing, and the dash stays when the first part is
    // empty.
    QCOMPARE(STD_FILE_CalcDomainPathSha1A("D", "P"), STD_FILE_CalcStringSha1A("D-P"));
    QCOMPARE(STD_FILE_CalcDomainPathSha1A("", "P"), STD_FILE_CalcStringSha1A("-P"));
}

void TestStdFileData::fileSha1()
{
    writeFile(m_root + "/f", "abc");
    void* raw = nullptr;
    int length = 0;
    QVERIFY(STD_FILE_CalcFileSha1A(s(m_root + "\\f"), raw, length));
    QCOMPARE(length, 20);
    QCOMPARE(QByteArray(static_cast<const char*>(raw), 20).toHex(),
        QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d"));
    delete[] static_cast<unsigned char*>(raw);

    writeFile(m_root + "/empty", "");
    raw = nullptr;
    length = -1;
    // An empty file has no digest here, although STD_FILE_CalcSha1A accepts empty data. Both
    // outputs stay as they were.
    QVERIFY(!STD_FILE_CalcFileSha1A(s(m_root + "/empty"), raw, length));
    QVERIFY(!raw);
    QCOMPARE(length, -1);
    QVERIFY(!STD_FILE_CalcFileSha1W(QString(m_root + "/f").toStdWString(), raw, length));
}

void TestStdFileData::templates_data()
{
    QTest::addColumn<QByteArray>("text");
    // The number of values to fill in. Placeholders with a higher number stay in the text.
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("two values") << QByteArray("Hi $$1, $$1 and $$2") << 2
                                << QByteArray("Hi A, A and B");
    QTest::newRow("one value") << QByteArray("Hi $$1, $$1 and $$2") << 1
                               << QByteArray("Hi A, A and $$2");
    QTest::newRow("no values") << QByteArray("Hi $$1") << 0 << QByteArray("Hi $$1");
    // $$1 does not eat the start of $$10 or $$12.
    QTest::newRow("two digits") << QByteArray("$$1|$$10|$$11|$$12") << 11
                                << QByteArray("A|J|K|$$12");
    // The file has six bytes, but the text ends at the zero, so the "b" after it is lost.
    QTest::newRow("cut at zero") << QByteArray("a$$1\0b", 6) << 1 << QByteArray("aA");
}

void TestStdFileData::templates()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);
    QVERIFY(QDir(m_root).mkpath("a"));
    writeFile(m_root + "/a/t.txt", text);
    // Every row passes eleven values, the largest count in the table, so count alone decides how
    // many are used.
    const std::string out = STD_FILE_LoadTextTempleteA(
        s(m_root + "/a/"), "t.txt", count, "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K");
    QCOMPARE(QByteArray::fromStdString(out), expected);
}

void TestStdFileData::templateValuesFilledInLaterPasses()
{
    writeFile(m_root + "/t", "$$1 $$2");
    // Values go in one number after the other over the whole text. The first pass turns "$$1 $$2"
    // into "$$2 $$2", and the second replaces both with Z.
    QCOMPARE(STD_FILE_LoadTextTempleteA(s(m_root), "t", 2, "$$2", "Z"), std::string("Z Z"));
    writeFile(m_root + "/empty", "");
    QCOMPARE(STD_FILE_LoadTextTempleteA(s(m_root), "empty", 1, "A"), std::string());
    QCOMPARE(STD_FILE_LoadTextTempleteA(s(m_root), "missing", 1, "A"), std::string());
    // Only the folder and file name are wide; the value stays narrow. The result is empty although
    // the file "t" exists.
    QCOMPARE(
        STD_FILE_LoadTextTempleteW(QString(m_root).toStdWString(), L"t", 1, "A"), std::string());
}

// Provides main() with a QCoreApplication and no GUI. The include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestStdFileData)
#include "tst_std_file_data.moc"
