/*
 * Checks the string helpers of std_str.h and the version comparison of CVerSringCompare.h. Tables
 * hold raw bytes as QByteArray, because several cases contain zero bytes or text that is not
 * ASCII; s() and b() carry them to std::string and back without loss. Where a wide variant is
 * tested, the same row is converted with STD_CA2W, so those tests also rely on the conversion that
 * wideConversion() checks. Nothing here touches files or needs an application object.
 */
#include "CVerSringCompare.h"
#include "std_str.h"

#include <QtTest>
#include <cstdlib>

namespace {

// Passes the size along, so a zero byte inside the text does not end it: "a\0b" stays three bytes
// long.
std::string s(const QByteArray& b)
{
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The way back, again by size. Comparing as QByteArray also makes QCOMPARE print both texts when
// they differ.
QByteArray b(const std::string& v)
{
    return QByteArray(v.data(), static_cast<int>(v.size()));
}

// The comparison functions promise only less, equal or greater here, so their results are reduced
// to -1, 0 or 1 before they meet the table.
int sign(int v)
{
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

} // namespace

class TestStdStr : public QObject {
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void splitReplacesOldTokens();
    void format();
    void formatLongText();
    void caseMapping();
    void compareNoCase_data();
    void compareNoCase();
    void replaceAll_data();
    void replaceAll();
    void joinTrimAndLastChar();
    void midStr_data();
    void midStr();
    void urlDecoding_data();
    void urlDecoding();
    void numbers_data();
    void numbers();
    void mallocFill();
    void wideConversion();
    void versionCompare_data();
    void versionCompare();
};

void TestStdStr::split_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("delims");
    QTest::addColumn<QList<QByteArray>>("tokens");
    using L = QList<QByteArray>;
    QTest::newRow("command") << QByteArray("-deletefile|/tmp/x.ini") << QByteArray("|")
                             << L { "-deletefile", "/tmp/x.ini" };
    // Neighbouring delimiters are not merged. Each one ends a token, so two delimiters give three
    // tokens, the middle one empty.
    QTest::newRow("neighbours") << QByteArray("a||b") << QByteArray("|") << L { "a", "", "b" };
    QTest::newRow("leading") << QByteArray("|a") << QByteArray("|") << L { "", "a" };
    QTest::newRow("trailing") << QByteArray("a|") << QByteArray("|") << L { "a", "" };
    // A lone delimiter has an empty token on both sides.
    QTest::newRow("alone") << QByteArray("|") << QByteArray("|") << L { "", "" };
    QTest::newRow("none") << QByteArray("abc") << QByteArray("|") << L { "abc" };
    // Empty text gives one empty token and not an empty list, so the result has at least one
    // entry.
    QTest::newRow("empty text") << QByteArray("") << QByteArray("|") << L { "" };
    // With no delimiters nothing is cut, and the whole text is the only token.
    QTest::newRow("empty set") << QByteArray("a|b") << QByteArray("") << L { "a|b" };
    // The second argument is a set of single characters, not one long separator.
    QTest::newRow("set of two") << QByteArray("a|b;c") << QByteArray("|;") << L { "a", "b", "c" };
    // The set ends at its first zero byte, so the ";" behind it does not cut and "b;c" stays
    // whole. The size 3 is needed to get that zero into the row.
    QTest::newRow("set stops at NUL")
        << QByteArray("a|b;c") << QByteArray("|\0;", 3) << L { "a", "b;c" };
    QTest::newRow("ini key") << QByteArray("sec:key") << QByteArray(":") << L { "sec", "key" };
}

void TestStdStr::split()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, delims);
    QFETCH(QList<QByteArray>, tokens);
    std::vector<std::string> out;
    STD_SplitA(s(text), s(delims), out);
    QList<QByteArray> got;
    for (const auto& t : out)
        got << b(t);
    QCOMPARE(got, tokens);

    std::vector<std::wstring> wide;
    STD_SplitW(STD_CA2W(s(text)), STD_CA2W(s(delims)), wide);
    // For the wide form only the number of tokens is compared.
    QCOMPARE(int(wide.size()), tokens.size());
}

void TestStdStr::splitReplacesOldTokens()
{
    // Old entries must be gone afterwards. The output is replaced, unlike in a function that
    // appends to its list.
    std::vector<std::string> out { "old", "older" };
    STD_SplitA("x", "|", out);
    QCOMPARE(out, std::vector<std::string> { "x" });
}

void TestStdStr::format()
{
    QCOMPARE(STD_FormatA("temp%d", 3), std::string("temp3"));
    QCOMPARE(STD_FormatA("%s:%s", "DELETE_DIR", "Counts"), std::string("DELETE_DIR:Counts"));
    QCOMPARE(STD_FormatA("%02x", 10), std::string("0a"));
    // A null format gives an empty string instead of being passed on to the formatting.
    QCOMPARE(STD_FormatA(nullptr), std::string());
    QCOMPARE(STD_FormatW(L"temp%d", 3), std::wstring(L"temp3"));
    QCOMPARE(STD_FormatW(nullptr), std::wstring());
}

void TestStdStr::formatLongText()
{
    // Longer than the old fixed 2,048-character buffer.
    const std::string longText(5000, 'x');
    const std::string out = STD_FormatA("<%s>", longText.c_str());
    // 5000 characters and the two brackets. A fixed buffer would cut the text, and the size check
    // would show it.
    QCOMPARE(out.size(), size_t(5002));
    QCOMPARE(out, "<" + longText + ">");
    const std::wstring wideLong(5000, L'y');
    // In a wide format %ls is the portable way to pass a wide string, since the meaning of %s
    // differs between platforms.
    QCOMPARE(STD_FormatW(L"%ls!", wideLong.c_str()), wideLong + L"!");
}

void TestStdStr::caseMapping()
{
    std::string token = "-DeleteFile";
    STD_ToLower(token);
    QCOMPARE(token, std::string("-deletefile"));
    // The first two bytes are one letter in UTF-8. Only the ASCII letter Z may change, because
    // altering single bytes above 0x7F would break the sequence.
    std::string umlaut = "\xC3\x84Z";
    STD_ToLower(umlaut);
    QCOMPARE(umlaut, std::string("\xC3\x84z"));
    // The same rule for wide text: the ASCII letters are raised, and the umlaut stays small.
    std::wstring wide = L"abc\x00E4";
    STD_ToUpper(wide);
    QCOMPARE(wide, std::wstring(L"ABC\x00E4"));
}

void TestStdStr::compareNoCase_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("same word") << QByteArray("deleteFile") << QByteArray("DELETEFILE") << 0;
    QTest::newRow("smaller") << QByteArray("abc") << QByteArray("abd") << -1;
    // When one text is the start of the other, the shorter one comes first.
    QTest::newRow("shorter") << QByteArray("ab") << QByteArray("abc") << -1;
    QTest::newRow("longer") << QByteArray("abc") << QByteArray("ab") << 1;
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << 0;
    // Both start with 0xC3, so the second byte decides: 0xA4 is above 0x84. In the wide form 0xE4
    // is above 0xC4, which gives the same sign.
    QTest::newRow("umlaut not folded") << QByteArray("\xC3\xA4") << QByteArray("\xC3\x84") << 1;
    // Shows which way the case is folded. "_" is 0x5F and lies between "Z" (0x5A) and "z" (0x7A),
    // so it sorts after letters only if they are compared in upper case.
    QTest::newRow("underscore after letters") << QByteArray("_") << QByteArray("z") << 1;
}

void TestStdStr::compareNoCase()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, expected);
    QCOMPARE(sign(STD_CompareNoCaseA(s(a), s(b))), expected);
    QCOMPARE(sign(STD_CompareNoCaseW(STD_CA2W(s(a)), STD_CA2W(s(b)))), expected);
}

void TestStdStr::replaceAll_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("search");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("backslashes") << QByteArray("a\\b\\c") << QByteArray("\\") << QByteArray("/")
                                 << QByteArray("a/b/c");
    // The search goes on behind the replacement, so the slash just written does not pair up with
    // the third one. Two slashes remain.
    QTest::newRow("three slashes")
        << QByteArray("a///b") << QByteArray("//") << QByteArray("/") << QByteArray("a//b");
    QTest::newRow("itself") << QByteArray("aXa") << QByteArray("a") << QByteArray("a")
                            << QByteArray("aXa");
    // The replacement contains the search text. Searching it again would never come to an end.
    QTest::newRow("not searched again")
        << QByteArray("aXa") << QByteArray("a") << QByteArray("aa") << QByteArray("aaXaa");
    // Removing the inner "ab" brings a new one together from the outer letters. It stays, since
    // the text is passed over only once.
    QTest::newRow("to empty") << QByteArray("aabb") << QByteArray("ab") << QByteArray("")
                              << QByteArray("ab");
    // An empty search text would match at every position, so the text is left as it is.
    QTest::newRow("empty search") << QByteArray("abc") << QByteArray("") << QByteArray("x")
                                  << QByteArray("abc");
}

void TestStdStr::replaceAll()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, search);
    QFETCH(QByteArray, replacement);
    QFETCH(QByteArray, expected);
    std::string t = s(text);
    // Works in place, which is why the row is copied first.
    STD_ReplaceAllA(t, s(search), s(replacement));
    QCOMPARE(b(t), expected);
    std::wstring w = STD_CA2W(s(text));
    STD_ReplaceAllW(w, STD_CA2W(s(search)), STD_CA2W(s(replacement)));
    QCOMPARE(b(STD_CW2A(w)), expected);
}

void TestStdStr::joinTrimAndLastChar()
{
    QCOMPARE(STD_FormatVectorA({ "a", "b", "c" }, ", "), std::string("a, b, c"));
    QCOMPARE(STD_FormatVectorA({}, ","), std::string());
    // The separator goes between entries even when the last one is empty, so the result may end
    // with it.
    QCOMPARE(STD_FormatVectorA({ "a", "" }, ";"), std::string("a;"));
    QCOMPARE(STD_FormatVectorW({ L"a", L"b" }, L"-"), std::wstring(L"a-b"));

    std::string t = "  a b  ";
    STD_TrimA(t);
    QCOMPARE(t, std::string("a b"));
    t = "   ";
    STD_TrimA(t);
    QCOMPARE(t, std::string());
    // Only blanks are trimmed. The tab at the start stays and also shields whatever follows it.
    t = "\ta ";
    STD_TrimA(t);
    QCOMPARE(t, std::string("\ta"));

    std::string p = "/";
    // Takes off at most one character and accepts an empty string, as the repeated call shows.
    // From "a//" one slash therefore remains.
    STD_RemoveLastCharIfExistA(p, '/');
    QCOMPARE(p, std::string());
    STD_RemoveLastCharIfExistA(p, '/');
    QCOMPARE(p, std::string());
    p = "a//";
    STD_RemoveLastCharIfExistA(p, '/');
    QCOMPARE(p, std::string("a/"));
    p = "ab";
    STD_RemoveLastCharIfExistA(p, '/');
    QCOMPARE(p, std::string("ab"));

    // An empty string does get the character, unlike with STD_PATH_AddSlashA, which leaves an
    // empty path empty.
    p.clear();
    STD_EnsureLastCharExistA(p, '/');
    QCOMPARE(p, std::string("/"));
    p = "a";
    STD_EnsureLastCharExistA(p, '/');
    // The second call must change nothing, so callers need not check first.
    STD_EnsureLastCharExistA(p, '/');
    QCOMPARE(p, std::string("a/"));
    std::wstring w = L"a";
    STD_EnsureLastCharExistW(w, ';');
    QCOMPARE(w, std::wstring(L"a;"));
    STD_RemoveLastCharIfExistW(w, ';');
    QCOMPARE(w, std::wstring(L"a"));
}

void TestStdStr::midStr_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("trimmed") << QByteArray("x[ value ]y") << QByteArray("[") << QByteArray("]") << 0
                             << QByteArray("value");
    // The start marker is searched from position 2 on, but "[" stands at 1, so it is not found and
    // the result is empty.
    QTest::newRow("start after marker")
        << QByteArray("x[ value ]y") << QByteArray("[") << QByteArray("]") << 2 << QByteArray();
    // Positions outside the text give an empty result; they are not moved to the nearest valid
    // one.
    QTest::newRow("negative start")
        << QByteArray("x[v]") << QByteArray("[") << QByteArray("]") << -1 << QByteArray();
    QTest::newRow("start beyond end")
        << QByteArray("x[v]") << QByteArray("[") << QByteArray("]") << 99 << QByteArray();
    // Without an end marker nothing is returned, not even the rest of the text.
    QTest::newRow("no end marker")
        << QByteArray("k=v") << QByteArray("=") << QByteArray(";") << 0 << QByteArray();
    QTest::newRow("nothing between")
        << QByteArray("k=;") << QByteArray("=") << QByteArray(";") << 0 << QByteArray();
    // Trimming leaves nothing over, so this result looks the same as one where a marker was not
    // found.
    QTest::newRow("only blanks") << QByteArray("k=  ;") << QByteArray("=") << QByteArray(";") << 0
                                 << QByteArray();
    // The search for the end starts behind the first marker. Otherwise the same "|" would match
    // twice and give an empty text.
    QTest::newRow("same markers") << QByteArray("|a|b|") << QByteArray("|") << QByteArray("|") << 0
                                  << QByteArray("a");
    QTest::newRow("empty marker") << QByteArray("|a|") << QByteArray("") << QByteArray("|") << 0
                                  << QByteArray();
}

void TestStdStr::midStr()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    QFETCH(int, pos);
    QFETCH(QByteArray, expected);
    QCOMPARE(b(STD_GetMidStrA(s(source), s(start), s(end), pos)), expected);
    QCOMPARE(
        b(STD_CW2A(STD_GetMidStrW(STD_CA2W(s(source)), STD_CA2W(s(start)), STD_CA2W(s(end)), pos))),
        expected);
}

void TestStdStr::urlDecoding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("blank") << QByteArray("a%20b") << QByteArray("a b");
    // Only percent escapes are decoded. The plus sign is not turned into a blank, as form data
    // would need.
    QTest::newRow("plus stays") << QByteArray("a+b") << QByteArray("a+b");
    QTest::newRow("two escapes") << QByteArray("%41%62") << QByteArray("Ab");
    QTest::newRow("lower hex") << QByteArray("%4a") << QByteArray("J");
    QTest::newRow("upper hex") << QByteArray("%4A") << QByteArray("J");
    QTest::newRow("percent") << QByteArray("100%25") << QByteArray("100%");
    // "%25" becomes "%", and the "41" after it is copied as it is. A second pass would wrongly
    // turn it into "A".
    QTest::newRow("decoded once") << QByteArray("%2541") << QByteArray("%41");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("utf8 kept") << QByteArray("\xC3\xA4") << QByteArray("\xC3\xA4");
    QTest::newRow("utf8 escaped") << QByteArray("%C3%A4") << QByteArray("\xC3\xA4");
    // An escaped zero becomes a real zero byte inside the result, so the result has to be used
    // with its size and not as a C string.
    QTest::newRow("nul") << QByteArray("a%00b") << QByteArray("a\0b", 3);
    // Escapes cut by the end of the text are copied, never read past it.
    QTest::newRow("percent at end") << QByteArray("ab%") << QByteArray("ab%");
    QTest::newRow("one digit at end") << QByteArray("ab%4") << QByteArray("ab%4");
    // A percent sign without two hex digits behind it is kept as plain text.
    QTest::newRow("not hex") << QByteArray("%zz") << QByteArray("%zz");
}

void TestStdStr::urlDecoding()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    // A copy without spare capacity, so reading past its end would show.
    std::string exact(text.constData(), static_cast<size_t>(text.size()));
    exact.shrink_to_fit();
    QCOMPARE(b(STD_UrlDecodingA(exact)), expected);
}

void TestStdStr::numbers_data()
{
    QTest::addColumn<QByteArray>("text");
    // Independent of the value column: it is true only for text made of digits, with no sign,
    // point or blank, while the number is read as far as it goes.
    QTest::addColumn<bool>("isNum");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << QByteArray("0") << true << 0;
    QTest::newRow("007") << QByteArray("007") << true << 7;
    QTest::newRow("123") << QByteArray("123") << true << 123;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("-1") << QByteArray("-1") << false << -1;
    QTest::newRow("+1") << QByteArray("+1") << false << 1;
    QTest::newRow("1.5") << QByteArray("1.5") << false << 1;
    // Blanks in front are skipped when reading the value, yet the text does not count as a number.
    QTest::newRow("blank before") << QByteArray("  42") << false << 42;
    QTest::newRow("blank after") << QByteArray("1 ") << false << 1;
    QTest::newRow("x42") << QByteArray("x42") << false << 0;
    QTest::newRow("12abc") << QByteArray("12abc") << false << 12;
    // Read as decimal, so reading stops at the x and gives 0.
    QTest::newRow("hex") << QByteArray("0x1A") << false << 0;
    // Being all digits does not mean that the value fits. It is held at INT_MAX, so a caller
    // cannot tell this from a real 2147483647.
    QTest::newRow("too large") << QByteArray("99999999999") << true << INT_MAX;
}

void TestStdStr::numbers()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isNum);
    QFETCH(int, value);
    QCOMPARE(STD_IsNumA(s(text)), isNum);
    QCOMPARE(STD_IsNumW(STD_CA2W(s(text))), isNum);
    QCOMPARE(STD_GetNumA(s(text)), value);
    QCOMPARE(STD_GetNumW(STD_CA2W(s(text))), value);
}

void TestStdStr::mallocFill()
{
    // The second argument fills every byte of the block, so four bytes of 0xFF are expected, and
    // the block is released with free().
    auto* block = static_cast<unsigned char*>(STD_Malloc(4, 0xFF));
    QVERIFY(block);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(block[i], static_cast<unsigned char>(0xFF));
    std::free(block);
    // A negative size must be refused. Converted to an unsigned size it would ask for an enormous
    // block.
    QVERIFY(!STD_Malloc(-1, 0));
}

void TestStdStr::wideConversion()
{
    // Characters of one, two, three and four bytes, ten bytes in all.
    const std::string utf8 = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::wstring wide = STD_CA2W(utf8);
    // The last character fits into one element only where wchar_t has 32 bits, as on Linux. The
    // wide text then has four elements.
    QCOMPARE(wide, std::wstring(L"a\x00E4\x20AC\x1F600"));
    QCOMPARE(STD_CW2A(wide), utf8);
    // A cut sequence becomes U+FFFD, nothing is read past the end.
    QCOMPARE(STD_CA2W("a\xC3"), std::wstring(L"a\xFFFD"));
    // Narrow text is UTF-8 already, so this conversion has to return it unchanged.
    QCOMPARE(STD_Utf8ToStringA(utf8), utf8);
    QCOMPARE(STD_ToUtf8A(""), std::string());
    QCOMPARE(STD_ToUtf8W(STD_Utf8ToStringW(utf8)), utf8);
}

void TestStdStr::versionCompare_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("patch") << QByteArray("1.2.3") << QByteArray("1.2.4") << -1;
    // Fields are compared as numbers: 10 is above 9, though as text "1.10" would come first.
    QTest::newRow("numeric order") << QByteArray("1.10") << QByteArray("1.9") << 1;
    QTest::newRow("major") << QByteArray("2") << QByteArray("1.9.9.9") << 1;
    // Fields that are left out count as 0.
    QTest::newRow("missing fields") << QByteArray("1.2") << QByteArray("1.2.0.0") << 0;
    // Four fields are compared, so versions that differ only from the fifth on are equal.
    QTest::newRow("fifth ignored") << QByteArray("1.2.3.4.5") << QByteArray("1.2.3.4.9") << 0;
    // Each field is kept in eight bits: 256 becomes 0, -1 becomes 255, and 300 becomes 300 - 256 =
    // 44. Versions with larger fields can therefore compare as equal or in the wrong order.
    QTest::newRow("256 wraps") << QByteArray("1.256") << QByteArray("1.0") << 0;
    QTest::newRow("-1 is 255") << QByteArray("1.-1") << QByteArray("1.255") << 0;
    QTest::newRow("300 is 44") << QByteArray("1.300") << QByteArray("1.44") << 0;
    // A field that does not begin with a number counts as 0, so "ver1.2" is read as 0.2.
    QTest::newRow("text field") << QByteArray("ver1.2") << QByteArray("0.2") << 0;
    QTest::newRow("leading blank") << QByteArray(" 1.2") << QByteArray("1.2") << 0;
    QTest::newRow("empty") << QByteArray("") << QByteArray("0") << 0;
    // The result is the difference of the first unequal fields, here 5 - 0, and not just a sign.
    // Callers should test it against 0 and not against 1 or -1.
    QTest::newRow("five") << QByteArray("5") << QByteArray("") << 5;
}

void TestStdStr::versionCompare()
{
    QFETCH(QByteArray, a);
    // Hides the helper b() inside this function, so that helper cannot be called here.
    QFETCH(QByteArray, b);
    QFETCH(int, expected);
    QCOMPARE(STD_CompareVerionA(s(a), s(b)), expected);
    const CVerSringCompare v(s(a));
    // Valid positions are 0 to 3; others give 0. Position 4 does so even in the row with five
    // fields, whose last field is 5.
    QCOMPARE(v.getIndex(-1), uint8_t(0));
    QCOMPARE(v.getIndex(4), uint8_t(0));
    QCOMPARE(v.getIndex(100), uint8_t(0));
}

// Runs without any application object, which is enough because the tests work on strings and
// memory alone.
QTEST_APPLESS_MAIN(TestStdStr)
#include "tst_std_str.moc"
