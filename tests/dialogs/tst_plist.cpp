/*
 * Checks the property list writer and reader, first apart and then together. The writer turns a
 * QVariant into a complete XML document that is compared byte for byte, the reader gets hand-made
 * documents, and the round trips send written bytes back through it. Testing both sides alone
 * matters because a mistake made the same way in both would cancel out in a round trip. Reading is
 * judged by the value, its type and the success flag. The tests that touch the disk work in a test
 * home that has to be set up before any path is asked for.
 */
#include "PListParser.h"
#include "PListSerializer.h"

#include <QBuffer>
#include <QFile>
#include <QTextCodec>
#include <QtTest>

#include "TestHome.h"

namespace {

const QByteArray kProlog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE plist PUBLIC '-//Apple//DTD PLIST 1.0//EN' "
                           "'http://www.apple.com/DTDs/PropertyList-1.0.dtd'>\n";
// Built from kProlog, which therefore has to be defined above it: constants in one source file are
// initialised from top to bottom.
const QByteArray kHead = kProlog + "<plist version=\"1.0\">\n";
// The closing tag is followed by an empty line, which is part of the exact bytes expected.
const QByteArray kTail = "</plist>\n\n";

// The buffer is handed over unopened, while other tests pass a file that is open already, so the
// reader has to accept both.
QVariant readBack(const QByteArray& bytes, bool* ok = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return PListParser::parsePList(&buffer, ok);
}

QByteArray document(const QByteArray& body)
{
    return kHead + body + kTail;
}

} // namespace

class TestPList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void writesExactBytes_data();
    void writesExactBytes();
    void writesEmptyRootForUncoveredValue();
    void roundTrips_data();
    void roundTrips();
    void writesUtf8WhateverTheLocale();
    void writesLanguageFileInPreferences();
    void reportsUnwritablePath();
    void readsDictionaryRules_data();
    void readsDictionaryRules();
    void readsBadInput_data();
    void readsBadInput();

private:
    kztest::TestHome m_home;
};

// Runs before each data row as well, also for tests that use no file.
void TestPList::init()
{
    QVERIFY(m_home.Init());
}

void TestPList::writesExactBytes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("body");

    QVariantMap language { { "currentLanguage", "English" } };
    QTest::newRow("language") << QVariant(language)
                              << QByteArray(" <dict>\n"
                                            "  <key>currentLanguage</key>\n"
                                            "  <string>English</string>\n"
                                            " </dict>\n");
    // Given in the order b, a. QVariantMap sorts by key, so the output does not depend on the
    // order of insertion.
    QVariantMap unordered { { "b", 2 }, { "a", 1 } };
    QTest::newRow("keys in order") << QVariant(unordered)
                                   << QByteArray(" <dict>\n"
                                                 "  <key>a</key>\n"
                                                 "  <integer>1</integer>\n"
                                                 "  <key>b</key>\n"
                                                 "  <integer>2</integer>\n"
                                                 " </dict>\n");
    QTest::newRow("empty map") << QVariant(QVariantMap()) << QByteArray(" <dict/>\n");
    QTest::newRow("true") << QVariant(true) << QByteArray(" <true/>\n");
    // The type of the value picks the tag, not its look: digits held in a string stay a string.
    QTest::newRow("string of digits")
        << QVariant(QStringLiteral("42")) << QByteArray(" <string>42</string>\n");
    QTest::newRow("64-bit integer")
        << QVariant(qlonglong(5)) << QByteArray(" <integer>5</integer>\n");
    // With the usual six significant digits this would be written as 1.23457e+06 and lose its end.
    QTest::newRow("double keeps its digits")
        << QVariant(1234567.891) << QByteArray(" <real>1234567.891</real>\n");
    // A date without a time is written as midnight UTC, with no shift by the local time zone.
    QTest::newRow("date") << QVariant(QDate(2026, 12, 26))
                          << QByteArray(" <date>2026-12-26T00:00:00Z</date>\n");
    // The offset of 3600 seconds is taken off: 10:30:05 at one hour ahead is 09:30:05 in UTC.
    QTest::newRow("date and time in UTC")
        << QVariant(QDateTime(QDate(2026, 12, 26), QTime(10, 30, 5), Qt::OffsetFromUTC, 3600))
        << QByteArray(" <date>2026-12-26T09:30:05Z</date>\n");
    // The length is given because the first byte is zero and would end a plain C string. The bytes
    // 00 ff split into the six-bit groups 0, 15 and 60, which are A, P and 8 in Base64, and one
    // "=" fills up the group of four.
    QTest::newRow("data") << QVariant(QByteArray("\x00\xff", 2))
                          << QByteArray(" <data>AP8=</data>\n");
    QTest::newRow("escaped text") << QVariant(QStringLiteral("a<b&c"))
                                  << QByteArray(" <string>a&lt;b&amp;c</string>\n");
    QVariantMap withList { { "list", QStringList { "x" } },
        { "n", QVariantList { false, QVariantList() } } };
    // Only the list of variants becomes an array; the string list leaves its key without a value
    // element. The row also fixes the indent, one blank more for each level, and the short form of
    // an empty array.
    QTest::newRow("string list has no element") << QVariant(withList)
                                                << QByteArray(" <dict>\n"
                                                              "  <key>list</key>\n"
                                                              "  <key>n</key>\n"
                                                              "  <array>\n"
                                                              "   <false/>\n"
                                                              "   <array/>\n"
                                                              "  </array>\n"
                                                              " </dict>\n");
}

void TestPList::writesExactBytes()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, body);
    QCOMPARE(PListSerializer::toPList(value), document(body));
}

void TestPList::writesEmptyRootForUncoveredValue()
{
    // With nothing to write inside it, the root collapses to a single tag, but it keeps its
    // version and the empty line at the end.
    const QByteArray expected = kProlog + "<plist version=\"1.0\"/>\n\n";
    QCOMPARE(PListSerializer::toPList(QVariant()), expected);
    // A hash is not accepted in place of a map, although it holds the same kind of entries.
    QCOMPARE(PListSerializer::toPList(QVariantHash { { "a", 1 } }), expected);
}

// The expected value is listed apart from the written one because the format has fewer types than
// QVariant, so some values come back in another type.
void TestPList::roundTrips_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("string") << QVariant("English") << QVariant("English");
    QTest::newRow("empty string") << QVariant(QString()) << QVariant(QString(""));
    // An XML parser turns a bare "\r\n" into "\n", so this row passes only if the writer encodes
    // the carriage return.
    QTest::newRow("markup and line ends")
        << QVariant("<a> & \"b\"\r\n\tc") << QVariant("<a> & \"b\"\r\n\tc");
    QTest::newRow("non-latin text")
        << QVariant(QStringLiteral("中文 é ß")) << QVariant(QStringLiteral("中文 é ß"));
    QTest::newRow("int") << QVariant(-7) << QVariant(qlonglong(-7));
    // Comes back as a signed 64-bit integer. The value is above 2147483647, so a reader limited to
    // 32-bit integers would fail here.
    QTest::newRow("uint") << QVariant(4000000000u) << QVariant(qlonglong(4000000000LL));
    QTest::newRow("qlonglong") << QVariant(qlonglong(1) << 40) << QVariant(qlonglong(1) << 40);
    QTest::newRow("qlonglong min") << QVariant(std::numeric_limits<qlonglong>::min())
                                   << QVariant(std::numeric_limits<qlonglong>::min());
    // 18446744073709551615 does not fit a signed 64-bit integer, so the unsigned type is expected
    // for it, while smaller numbers come back signed.
    QTest::newRow("qulonglong max") << QVariant(std::numeric_limits<qulonglong>::max())
                                    << QVariant(std::numeric_limits<qulonglong>::max());
    QTest::newRow("double") << QVariant(0.1) << QVariant(0.1);
    QTest::newRow("double many digits")
        << QVariant(3.141592653589793) << QVariant(3.141592653589793);
    QTest::newRow("tiny double") << QVariant(1.5e-300) << QVariant(1.5e-300);
    // 0.5 is exact in binary, so widening the float to a double changes nothing and the two
    // compare equal.
    QTest::newRow("float") << QVariant(0.5f) << QVariant(0.5);
    QTest::newRow("true") << QVariant(true) << QVariant(true);
    QTest::newRow("false") << QVariant(false) << QVariant(false);
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01zz\xff", 5))
                           << QVariant(QByteArray("\x00\x01zz\xff", 5));
    QTest::newRow("date at midnight UTC") << QVariant(
        QDate(2001, 1, 1)) << QVariant(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
    // The same instant is expected back, but expressed in UTC. The time has no milliseconds, as
    // the written form ends with the seconds.
    const QDateTime local(QDate(2026, 6, 1), QTime(12, 0, 1), Qt::LocalTime);
    QTest::newRow("local date and time") << QVariant(local) << QVariant(local.toUTC());
    QVariantMap nested { { "list", QVariantList { 1, "two", QVariantMap { { "k", 2.5 } } } },
        { "e", QVariantMap() } };
    // Differs from the map above in the 1, which returns as a 64-bit integer inside the list just
    // as it does at the top level.
    QVariantMap nestedBack {
        { "list", QVariantList { qlonglong(1), "two", QVariantMap { { "k", 2.5 } } } },
        { "e", QVariantMap() }
    };
    QTest::newRow("nested") << QVariant(nested) << QVariant(nestedBack);
}

void TestPList::roundTrips()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    bool ok = false;
    const QVariant back = readBack(PListSerializer::toPList(value), &ok);
    QVERIFY(ok);
    // QVariant compares numbers by value, so an int -7 would equal a 64-bit -7. The type is
    // therefore checked on its own.
    QCOMPARE(back.userType(), expected.userType());
    QCOMPARE(back, expected);
}

void TestPList::writesUtf8WhateverTheLocale()
{
    QTextCodec* previous = QTextCodec::codecForLocale();
    // Latin-1 would write the first letter as the single byte e9 and has no code for the second,
    // so output that followed the locale could not match.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const QByteArray bytes = PListSerializer::toPList(QVariant(QStringLiteral("é中")));
    // Restored before the check, since a failing QVERIFY leaves the function at once and the codec
    // would stay changed for the tests after it.
    QTextCodec::setCodecForLocale(previous);
    QVERIFY(bytes.contains("<string>\xc3\xa9\xe4\xb8\xad</string>"));
}

void TestPList::writesLanguageFileInPreferences()
{
    const QString path = PListSerializer::languagePListPath();
    QCOMPARE(path, m_home.Home() + "/.config/com.Vestrel.Kadro.language.plist");
    // Also shows that the first write below has to create the file.
    QVERIFY(!QFile::exists(path));

    QVERIFY(
        PListSerializer::WriteLanguageToPList(QVariantMap { { "currentLanguage", "English" } }));
    // The second map replaces the file. French is one letter shorter than English, so writing over
    // the old bytes without cutting the file would leave a rest that breaks the XML.
    QVERIFY(PListSerializer::WriteLanguageToPList(QVariantMap { { "currentLanguage", "French" } }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(
        PListParser::parsePList(&file), QVariant(QVariantMap { { "currentLanguage", "French" } }));
}

void TestPList::reportsUnwritablePath()
{
    QFile blocker(m_home.Home() + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("kept");
    blocker.close();
    // The parent of this path is a file, so no folder can be made there and the write must report
    // failure.
    QVERIFY(!PListSerializer::writePList(blocker.fileName() + "/x.plist", QVariant(true)));
    // Here the target itself is a folder.
    QVERIFY(!PListSerializer::writePList(m_home.Home(), QVariant(true)));
    // The failed attempt must not have damaged the file that was in the way.
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    QCOMPARE(blocker.readAll(), QByteArray("kept"));
}

void TestPList::readsDictionaryRules_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("two values after one key keep the second")
        << QByteArray("<dict><key>a</key><string>1</string><string>2</string></dict>")
        << QVariant(QVariantMap { { "a", "2" } });
    QTest::newRow("value before the first key is dropped")
        << QByteArray("<dict><string>lost</string><key>a</key><true/></dict>")
        << QVariant(QVariantMap { { "a", true } });
    // A second key simply takes the place of the first one, so "a" does not appear in the map at
    // all, not even with an empty value.
    QTest::newRow("key without value")
        << QByteArray("<dict><key>a</key><key>b</key><false/></dict>")
        << QVariant(QVariantMap { { "b", false } });
    // The blanks around 12 do not spoil the number.
    QTest::newRow("comments and blanks between elements")
        << QByteArray("<!-- c --><dict>\n <!-- c --> <key>a</key>\n <integer> 12 </integer></dict>")
        << QVariant(QVariantMap { { "a", qlonglong(12) } });
    // The text is not cut to 1: what is not a whole number as it stands becomes 0, and the
    // document still counts as parsed.
    QTest::newRow("integer that is not a number")
        << QByteArray("<integer>1.5</integer>") << QVariant(qlonglong(0));
    QTest::newRow("real that is not a number") << QByteArray("<real>x</real>") << QVariant(0.0);
    // The unknown element keeps its place as an invalid value, so the positions of the entries
    // after it would not shift.
    QTest::newRow("unknown tag in an array")
        << QByteArray("<array><string>a</string><float>1</float></array>")
        << QVariant(QVariantList { "a", QVariant() });
    QTest::newRow("tag names are case-sensitive") << QByteArray("<String>a</String>") << QVariant();
    // Read as midnight in local time, unlike the dates the writer produces, which carry a Z and
    // are read as UTC.
    QTest::newRow("date without time") << QByteArray("<date>2020-02-29</date>")
                                       << QVariant(QDateTime(QDate(2020, 2, 29), QTime(0, 0)));
    QTest::newRow("empty root") << QByteArray() << QVariant();
}

void TestPList::readsDictionaryRules()
{
    QFETCH(QByteArray, body);
    QFETCH(QVariant, expected);
    bool ok = false;
    const QVariant value = readBack(document(body), &ok);
    // The flag tells whether the XML could be parsed. Odd content in a well-formed document does
    // not clear it.
    QVERIFY(ok);
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

void TestPList::readsBadInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QVariant>("expected");

    // Input that cannot be parsed gives an empty map and not an invalid value, so callers that
    // expect a dictionary can go on. An empty root, in contrast, is parsed and gives an invalid
    // value.
    QTest::newRow("not XML") << QByteArray("currentLanguage=English\n") << false
                             << QVariant(QVariantMap());
    QTest::newRow("empty file") << QByteArray() << false << QVariant(QVariantMap());
    // The key read before the break is dropped too: there are no partial results.
    QTest::newRow("unclosed element")
        << QByteArray(kHead + " <dict><key>a</key>") << false << QVariant(QVariantMap());
    QTest::newRow("wrong version still parses")
        << QByteArray("<plist version=\"2.0\"><dict><key>a</key><string>b</string></dict></plist>")
        << true << QVariant(QVariantMap { { "a", "b" } });
    QTest::newRow("no version") << QByteArray("<plist><string>b</string></plist>") << true
                                << QVariant("b");
}

void TestPList::readsBadInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, parsed);
    QFETCH(QVariant, expected);
    // Starts as the opposite of the expected flag, so the comparison fails if the reader does not
    // set it.
    bool ok = !parsed;
    const QVariant value = readBack(bytes, &ok);
    QCOMPARE(ok, parsed);
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

// No widgets are used, so the application object without a GUI is enough and the tests need no
// display.
QTEST_GUILESS_MAIN(TestPList)
#include "tst_plist.moc"
