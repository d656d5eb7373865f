/*
 * Checks the patched INI loader, line filter and writer, and the CIniObj class, with real files in
 * a temporary folder. A loaded dictionary is flattened by entries() into a sorted map, or written
 * to memory by dump(), and compared as a whole. In the dictionary a section is a key without a
 * value and a setting is "section:key", both in lower case, while values keep their case. Failed
 * loads are judged by the null result and by the exact text on standard error, which StderrCapture
 * collects.
 */
#include "IniObj.h"
#include "iniparser_patch.h"

#include "TestFiles.h"

#include <QtTest>
#include <cstdio>
#include <unistd.h>

using kztest::writeFile;

namespace {

// Captures what a call writes to standard error.
class StderrCapture {
public:
    // Redirects the file descriptor, not the stream object, so that C code writing to stderr is
    // caught too. The target file can be closed at once because dup2 has made its own copy of the
    // descriptor.
    explicit StderrCapture(const QString& file)
        : m_file(file)
    {
        // Text still buffered from before must go to the real standard error, not into the
        // capture.
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        FILE* f = std::fopen(qPrintable(file), "w");
        dup2(fileno(f), STDERR_FILENO);
        std::fclose(f);
    }
    // Puts standard error back and returns what was written. It closes the saved descriptor, so it
    // is called once per object.
    QByteArray finish()
    {
        // Has to come before the descriptor is switched back, or buffered text would miss the
        // file.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        QFile f(m_file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private:
    QString m_file;
    int m_saved = -1;
};

QMap<QByteArray, QByteArray> entries(const dictionary* d)
{
    QMap<QByteArray, QByteArray> out;
    for (ssize_t i = 0; d && i < d->size; ++i) {
        if (d->key[i])
            out.insert(d->key[i], d->val[i] ? QByteArray(d->val[i]) : QByteArray("<none>"));
    }
    return out;
}

using Entries = QMap<QByteArray, QByteArray>;

QByteArray dump(const dictionary* d)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    iniparser_patch_dump_ini(d, out);
    // The buffer and its size are only final after the stream is closed. The buffer comes from
    // malloc, so it is released with free.
    std::fclose(out);
    QByteArray result(text, int(size));
    std::free(text);
    return result;
}

} // namespace

// The alias is needed: written out, the comma in the map type would split the macro's argument in
// two.
Q_DECLARE_METATYPE(Entries)

// The loader, the line filter, the writer and the INI object.
class TestIniparser : public QObject {
    Q_OBJECT

private slots:
    void init();
    void loads_data();
    void loads();
    void syntaxErrors_data();
    void syntaxErrors();
    void longLineIsOneSyntaxError();
    void lineOf1023CharactersLoads();
    void cannotOpen();
    void lineFilter_data();
    void lineFilter();
    void writer();
    void iniObjLoadAndLookup();
    void iniObjMissingFiles();
    void iniObjSetAndSave();

private:
    QString path(const QString& name) const { return m_dir->path() + "/" + name; }
    QScopedPointer<QTemporaryDir> m_dir;
};

// Runs before each test function and each data row, so no row sees the files of another. Replacing
// the pointer removes the previous folder.
void TestIniparser::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestIniparser::loads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Entries>("expected");
    QTest::newRow("empty file") << QByteArray() << Entries {};
    QTest::newRow("sections and keys")
        << QByteArray("[DELETE_DIR]\nCounts = 2\nTemp1=/Tmp/A\n")
        << Entries { { "delete_dir", "<none>" }, { "delete_dir:counts", "2" },
               { "delete_dir:temp1", "/Tmp/A" } };
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF[s]\nk=v\n") << Entries { { "s", "<none>" }, { "s:k", "v" } };
    // One byte is fewer than the three of a byte-order mark, so looking for the mark must cope
    // with a file this short.
    QTest::newRow("short file") << QByteArray("#") << Entries {};
    // Quotes protect both note characters and trailing spaces: "a ; b " keeps its last space,
    // while the unquoted v loses everything after it.
    QTest::newRow("comments and notes")
        << QByteArray("; note\n# note\n[s]\nk = v ; note\nq = \"a ; b \"\nr='x#y'\n")
        << Entries { { "s", "<none>" }, { "s:k", "v" }, { "s:q", "a ; b " }, { "s:r", "x#y" } };
    QTest::newRow("empty values") << QByteArray("[s]\na=\nb = ;x\nc = \"\"\nd=''\n")
                                  << Entries { { "s", "<none>" }, { "s:a", "" }, { "s:b", "" },
                                         { "s:c", "" }, { "s:d", "" } };
    // Without a section the name before the colon is empty, which gives ":k".
    QTest::newRow("keys before a section")
        << QByteArray("k=v\n[s]\n") << Entries { { ":k", "v" }, { "s", "<none>" } };
    // K and k become the same key, so the second line replaces the first value.
    QTest::newRow("later value wins")
        << QByteArray("[s]\nk=1\nK=2\n") << Entries { { "s", "<none>" }, { "s:k", "2" } };
    QTest::newRow("empty brackets keep the section")
        << QByteArray("[s]\n[]\nk=v\n") << Entries { { "s", "<none>" }, { "s:k", "v" } };
    // A backslash at the end of a line is an ordinary part of the value and does not join the next
    // line to it.
    QTest::newRow("no continuation") << QByteArray(
        "[s]\na=x\\\nb=y\n") << Entries { { "s", "<none>" }, { "s:a", "x\\" }, { "s:b", "y" } };
    QTest::newRow("crlf") << QByteArray("[S]\r\nK = v\r\n")
                          << Entries { { "s", "<none>" }, { "s:k", "v" } };
}

void TestIniparser::loads()
{
    QFETCH(QByteArray, text);
    QFETCH(Entries, expected);
    writeFile(path("f.ini"), text);
    dictionary* d = iniparser_patch_load(qPrintable(path("f.ini")));
    QVERIFY(d);
    QCOMPARE(entries(d), expected);
    iniparser_freedict(d);
}

void TestIniparser::syntaxErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("messages");
    QTest::newRow("no equals") << QByteArray("[s]\nnothing here\n")
                               << QByteArray("(2):\n-> nothing here\n");
    // A note after a section header is not accepted. The message quotes the line without its outer
    // white space.
    QTest::newRow("header with a note")
        << QByteArray("  [s] ; note  \n") << QByteArray("(1):\n-> [s] ; note\n");
    // Loading goes on after the first error, so both bad lines are reported before the load fails.
    // The "%" separates the messages for the test.
    QTest::newRow("leading equals")
        << QByteArray("[s]\n=v\nx\n") << QByteArray("(2):\n-> =v\n%(3):\n-> x\n");
}

void TestIniparser::syntaxErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, messages);
    writeFile(path("bad.ini"), text);
    StderrCapture capture(path("stderr"));
    dictionary* d = iniparser_patch_load(qPrintable(path("bad.ini")));
    const QByteArray err = capture.finish();
    QVERIFY(!d);
    QByteArray expected;
    // Each piece gets the same beginning and the file's path, which the data rows cannot know in
    // advance.
    for (const QByteArray& m : messages.split('%'))
        expected += "iniparser: syntax error in " + path("bad.ini").toUtf8() + " " + m;
    QCOMPARE(err, expected);
}

void TestIniparser::longLineIsOneSyntaxError()
{
    // A cut line could name a shorter folder: the whole line is refused.
    const QByteArray longValue = "/tmp/" + QByteArray(1500, 'x');
    // The third line has 6 + 5 + 1500 = 1511 characters. Its tail must not be read as a line of
    // its own, which would give a second message.
    writeFile(path("long.ini"), "[DELETE_DIR]\nCounts=1\ntemp1=" + longValue + "\nnext=1\n");
    StderrCapture capture(path("stderr"));
    dictionary* d = iniparser_patch_load(qPrintable(path("long.ini")));
    const QByteArray err = capture.finish();
    QVERIFY(!d);
    QCOMPARE(err,
        "iniparser: syntax error in " + path("long.ini").toUtf8()
            + " (3):\n-> line longer than 1023 characters\n");
}

void TestIniparser::lineOf1023CharactersLoads()
{
    // "k=" takes 2 characters and the value 1021, so the line is exactly 1023 long; the line
    // ending does not count. The next key shows that reading resumes at the right place.
    const QByteArray value(1023 - 2, 'v');
    writeFile(path("edge.ini"), "[s]\nk=" + value + "\r\nn=1\n");
    dictionary* d = iniparser_patch_load(qPrintable(path("edge.ini")));
    QVERIFY(d);
    QCOMPARE(entries(d).value("s:k"), value);
    QCOMPARE(entries(d).value("s:n"), QByteArray("1"));
    iniparser_freedict(d);
}

void TestIniparser::cannotOpen()
{
    StderrCapture capture(path("stderr"));
    QVERIFY(!iniparser_patch_load(qPrintable(path("nodir/x.ini"))));
    QCOMPARE(capture.finish(), "iniparser: cannot open " + path("nodir/x.ini").toUtf8() + "\n");
}

void TestIniparser::lineFilter_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("trimmed");
    QTest::newRow("empty") << QByteArray("") << -2 << QByteArray("");
    QTest::newRow("white space") << QByteArray(" \t\r\n\v\f") << -2 << QByteArray("");
    QTest::newRow("comment") << QByteArray("  ; c") << -3 << QByteArray("; c");
    // The filter passes "#" lines on as content with result 0. Only ";" gives -3, and a blank line
    // gives -2.
    QTest::newRow("hash is a line") << QByteArray("# c\n") << 0 << QByteArray("# c");
    QTest::newRow("key") << QByteArray("\t k = v \n") << 0 << QByteArray("k = v");
}

void TestIniparser::lineFilter()
{
    QFETCH(QByteArray, line);
    QFETCH(int, result);
    QFETCH(QByteArray, trimmed);
    // The filter trims in place. Calling data() detaches this copy, so the fetched row stays
    // unchanged.
    QByteArray buffer = line;
    QCOMPARE(iniparser_patch_2017_10_13(buffer.data()), result);
    QCOMPARE(QByteArray(buffer.constData()), trimmed);
}

void TestIniparser::writer()
{
    writeFile(path("w.ini"),
        "top=1\n[Zeta]\nB=2\nA=1\n[alpha]\n[beta]\nx=\"a;b\"\n[a:b]\nk=v\n[betamax]\ny=1\n");
    dictionary* d = iniparser_patch_load(qPrintable(path("w.ini")));
    QVERIFY(d);
    const QByteArray text = dump(d);
    // Sections come out sorted by name, keys in file order, so b stays before a under [zeta].
    // [alpha] has no keys and is dropped. [betamax] stays separate although its name begins with
    // "beta".
    QCOMPARE(text,
        QByteArray("[]\ntop = 1\n\n[a]\nb = \n\n[beta]\nx = a;b\n\n[betamax]\ny = 1\n\n"
                   "[zeta]\nb = 2\na = 1\n\n"));
    iniparser_freedict(d);

    // "[a:b]" splits like a key; its own keys ("a:b:k") are left out.
    // Written again, the bare value is cut at ";".
    writeFile(path("again.ini"), text);
    d = iniparser_patch_load(qPrintable(path("again.ini")));
    QVERIFY(d);
    QCOMPARE(entries(d).value("beta:x"), QByteArray("a"));
    // The written "[]" header leaves the section name empty, so the key from the top of the file
    // survives the round trip.
    QCOMPARE(entries(d).value(":top"), QByteArray("1"));
    iniparser_freedict(d);

    dictionary* empty = dictionary_new(0);
    QCOMPARE(dump(empty), QByteArray());
    dictionary_del(empty);
    // A null dictionary must be accepted as well as an empty one.
    iniparser_patch_dump_ini(nullptr, stdout);
}

void TestIniparser::iniObjLoadAndLookup()
{
    writeFile(path("o.ini"),
        "[Delete_Dir]\ncOUNTS=0x1A\nletters=abc\noct=010\nTemp1=/Keep/Case\n"
        "[Other:Key]\n");
    CIniObj ini;
    QVERIFY(ini.load((m_dir->path() + "//o.ini").toStdString()));
    // Numbers follow C notation: 0x1A is 26 and 010 is octal 8. Text that is no number gives 0,
    // not the default, which is kept for missing keys.
    QCOMPARE(ini.getIni_int("DELETE_DIR", "Counts", 7), 26);
    QCOMPARE(ini.getIni_int("DELETE_DIR", "letters", 7), 0);
    QCOMPARE(ini.getIni_int("DELETE_DIR", "oct", 7), 8);
    QCOMPARE(ini.getIni_int("DELETE_DIR", "missing", 7), 7);
    QCOMPARE(ini.getIni_int("", "Counts", 7), 7);
    QCOMPARE(ini.getIni_string("delete_dir", "TEMP1", "d"), std::string("/Keep/Case"));
    QCOMPARE(ini.getIni_string("", "temp1", "d"), std::string("d"));
    // A section header with ":" has no value: the default.
    QCOMPARE(ini.getIni_string("Other", "Key", "d"), std::string("d"));
    QCOMPARE(ini.getIni_int("other", "key", 9), 9);

    // On failure the output string stays as it was. A null key asks for the section itself ("s"),
    // while an empty key still adds the colon ("s:").
    std::string key = "untouched";
    QVERIFY(!ini.formatIniKey(nullptr, "k", key));
    QVERIFY(!ini.formatIniKey("", "k", key));
    QCOMPARE(key, std::string("untouched"));
    QVERIFY(ini.formatIniKey("s", nullptr, key));
    QCOMPARE(key, std::string("s"));
    QVERIFY(ini.formatIniKey("s", "", key));
    QCOMPARE(key, std::string("s:"));

    // After unloading, lookups fall back to the default and setting a value fails, instead of
    // touching a freed dictionary.
    ini.unload();
    QCOMPARE(ini.getIni_int("DELETE_DIR", "Counts", 7), 7);
    QVERIFY(!ini.setIni_string("s", "k", "v"));
}

void TestIniparser::iniObjMissingFiles()
{
    CIniObj ini;
    // A missing file is created when its folder exists. A missing folder is not created, and the
    // load fails.
    QVERIFY(ini.load(path("new.ini").toStdString()));
    QVERIFY(QFileInfo(path("new.ini")).isFile());
    QCOMPARE(ini.getIni_int("DELETE_DIR", "Counts", 0), 0);

    CIniObj none;
    StderrCapture capture(path("stderr"));
    QVERIFY(!none.load(path("nodir/x.ini").toStdString()));
    // The text does not matter here; the call puts standard error back.
    capture.finish();
    QVERIFY(!QFileInfo::exists(path("nodir")));
    QCOMPARE(none.getIni_string("s", "k", "d"), std::string("d"));
}

void TestIniparser::iniObjSetAndSave()
{
    writeFile(path("s.ini"), "[old]\nk=v\n");
    {
        // The inner scope ends the object before the file is read back.
        CIniObj ini;
        QVERIFY(ini.load(path("s.ini").toStdString()));
        QVERIFY(ini.setIni_string("New", "Name", "Value"));
        QVERIFY(ini.setIni_int("old", "K", -5));
        QVERIFY(!ini.setIni_string("", "k", "v"));
        QCOMPARE(ini.getIni_int("OLD", "k", 0), -5);
        ini.save();
    }
    QFile f(path("s.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // "k" was replaced, not added a second time, although it was set as "K". The new section sorts
    // before the old one.
    QCOMPARE(f.readAll(), QByteArray("[new]\nname = Value\n\n[old]\nk = -5\n\n"));
}

QTEST_GUILESS_MAIN(TestIniparser)
#include "tst_iniparser.moc"
