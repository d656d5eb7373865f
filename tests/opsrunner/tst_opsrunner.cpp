/*
 * Lays out folder trees and an INI file in a fresh temporary folder, starts the built opsrunner on
 * them and judges it by exit code, output, running time and what is left on disk. The usual path
 * is makeTree() for the folders, writeFile() for a [DELETE_DIR] section that lists them as temp1,
 * temp2 and so on, run() for the program, and then checks on which trees and INI files still
 * exist. The command and the INI path travel in one argument, joined by a bar. As the program
 * really removes folders, the ones listed for it lie below m_root.
 */
#include "TestFiles.h"

#include <QtTest>

namespace {

// The starting values double as the failure result: run() hands them back untouched when the
// program does not start or end in time, and -1 matches no exit code the tests expect.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // Milliseconds from just before the start to the end, used to tell whether the pause per
    // listed index took place.
    qint64 ms = 0;
};

} // namespace

using kztest::writeFile;

// Drives the built opsrunner as its outside caller does.
class TestOpsrunner : public QObject {
    Q_OBJECT

private slots:
    void init();
    void badArguments_data();
    void badArguments();
    void nothingToRun_data();
    void nothingToRun();
    void deletionRun();
    void commandTokenInAnyCaseAndOnlyFirst();
    void iniPathKeepsItsCase();
    void counts_data();
    void counts();
    void guardedPaths();
    void unreadableIni();
    void syntaxErrorAndLongLine();

private:
    Run run(const QStringList& args);
    QString path(const QString& name) const { return m_root + "/" + name; }
    void makeTree(const QString& name);

    // Held by pointer so that init() can swap in another folder for each row; deleting the old
    // object also removes its folder.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_root;
};

void TestOpsrunner::init()
{
    // The new folder exists before reset() deletes the old one, so the two cannot share a path.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path();
    QVERIFY(QDir(m_root).mkpath("home"));
}

// Runs opsrunner with both HOME and the working folder inside the temporary folder, so that
// neither points at the tester's own files. init() must have set m_root before.
Run TestOpsrunner::run(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", path("home"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_root);
    // Start-up time is included, which matters for the upper limit of one second in
    // syntaxErrorAndLongLine().
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral(KZ_BIN_DIR "/opsrunner"), args);
    Run r;
    if (!p.waitForStarted() || !p.waitForFinished(60000))
        return r;
    r.ms = t.elapsed();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Puts a file two levels down, so a removal has to work through a tree that is not empty, and
// sub/file still being there shows that nothing inside was touched.
void TestOpsrunner::makeTree(const QString& name)
{
    QVERIFY(QDir(m_root).mkpath(name + "/sub"));
    writeFile(path(name + "/sub/file"), "x");
}

void TestOpsrunner::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no argument") << QStringList {};
    QTest::newRow("command alone") << QStringList { "-deletefile" };
    // Command and path come as two arguments here, not joined by a bar, so the second must not be
    // taken for the INI path.
    QTest::newRow("two arguments") << QStringList { "-deletefile", "%1/run.ini" };
}

void TestOpsrunner::badArguments()
{
    QFETCH(QStringList, args);
    makeTree("victim");
    // A valid list with a real folder lies ready, so a run that went ahead in spite of its
    // arguments would leave a trace.
    writeFile(path("run.ini"), "[DELETE_DIR]\nCounts=1\ntemp1=" + path("victim").toUtf8() + "\n");
    // The data function runs once, before init() has made this row's folder, so rows carry %1 and
    // the real path is filled in here.
    for (QString& a : args)
        a = a.arg(m_root);
    const Run r = run(args);
    QCOMPARE(r.exitCode, 106);
    QVERIFY(r.out.isEmpty() && r.err.isEmpty());
    QVERIFY(QFileInfo::exists(path("victim/sub/file")));
    QVERIFY(QFileInfo::exists(path("run.ini")));
}

// Unlike the rows of badArguments(), each of these has a bar in its argument. That form is
// accepted with exit code 0 even though no token in it is the command.
void TestOpsrunner::nothingToRun_data()
{
    QTest::addColumn<QString>("arg");
    QTest::newRow("two empty tokens") << "|";
    QTest::newRow("other command") << "-other|%1/run.ini";
    // Tokens are not trimmed, so the blank keeps this one from being the command.
    QTest::newRow("leading blank") << " -deletefile|%1/run.ini";
}

void TestOpsrunner::nothingToRun()
{
    QFETCH(QString, arg);
    makeTree("victim");
    writeFile(path("run.ini"), "[DELETE_DIR]\nCounts=1\ntemp1=" + path("victim").toUtf8() + "\n");
    const Run r = run({ arg.arg(m_root) });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    QVERIFY(QFileInfo::exists(path("victim/sub/file")));
    // The INI file stays as well; it is removed only once the command has been recognised.
    QVERIFY(QFileInfo::exists(path("run.ini")));
}

void TestOpsrunner::deletionRun()
{
    // Names a shell would read, a link, backslashes and a missing key.
    const QString odd = "a \"b\" $HOME `id` ;c #d";
    makeTree(odd);
    makeTree("target");
    makeTree("plain");
    makeTree("keep");
    QVERIFY(QFile::link(path("target"), path("link")));
    // For /x/plain this gives \x\plain\, which must still lead to the folder plain.
    const QByteArray slashed = path("plain").replace('/', '\\').toUtf8() + "\\";
    writeFile(path("run.ini"),
        "[DELETE_DIR]\nCounts=4\ntemp1='" + path(odd).toUtf8() + "'\ntemp3=" + path("link").toUtf8()
            + "\ntemp4=" + slashed + "\n");

    const Run r = run({ "-deletefile|" + path("run.ini") });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err, QByteArray());
    // One pause per index, the missing temp2 included.
    QVERIFY2(r.ms >= 4000, qPrintable(QString::number(r.ms)));
    QVERIFY(!QFileInfo::exists(path(odd)));
    // Asks for the link itself, because exists() follows links and would speak of the target,
    // which has to stay.
    QVERIFY(!QFileInfo(path("link")).isSymLink());
    QVERIFY(QFileInfo::exists(path("target/sub/file")));
    QVERIFY(!QFileInfo::exists(path("plain")));
    QVERIFY(QFileInfo::exists(path("keep/sub/file")));
    QVERIFY(QFileInfo::exists(path("home")));
    QVERIFY(!QFileInfo::exists(path("run.ini")));
}

void TestOpsrunner::commandTokenInAnyCaseAndOnlyFirst()
{
    makeTree("first");
    makeTree("second");
    writeFile(path("one.ini"), "[DELETE_DIR]\nCounts=1\ntemp1=" + path("first").toUtf8() + "\n");
    writeFile(path("two.ini"), "[DELETE_DIR]\nCounts=1\ntemp1=" + path("second").toUtf8() + "\n");
    // Several rules in one run: the unknown token is passed over, the command counts in capitals,
    // the second command in the same argument is not carried out, and the extra argument does no
    // harm.
    const Run r = run(
        { "skip|-DELETEFILE|" + path("one.ini") + "|-deletefile|" + path("two.ini"), "ignored" });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(!QFileInfo::exists(path("first")));
    QVERIFY(!QFileInfo::exists(path("one.ini")));
    QVERIFY(QFileInfo::exists(path("second/sub/file")));
    QVERIFY(QFileInfo::exists(path("two.ini")));
}

void TestOpsrunner::iniPathKeepsItsCase()
{
    // The lower-cased twin of the INI path must be neither read nor removed.
    makeTree("Listed");
    makeTree("decoy");
    // Needs a file system that tells upper from lower case; elsewhere Cfg and cfg would be one
    // folder and the second INI file would overwrite the first.
    QVERIFY(QDir(m_root).mkpath("Cfg"));
    QVERIFY(QDir(m_root).mkpath("cfg"));
    writeFile(
        path("Cfg/Run.INI"), "[DELETE_DIR]\nCounts=1\ntemp1=" + path("Listed").toUtf8() + "\n");
    writeFile(
        path("cfg/run.ini"), "[DELETE_DIR]\nCounts=1\ntemp1=" + path("decoy").toUtf8() + "\n");
    const Run r = run({ "-deletefile|" + path("Cfg/Run.INI") });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(!QFileInfo::exists(path("Listed")));
    QVERIFY(!QFileInfo::exists(path("Cfg/Run.INI")));
    QVERIFY(QFileInfo::exists(path("decoy/sub/file")));
    QVERIFY(QFileInfo::exists(path("cfg/run.ini")));
}

void TestOpsrunner::counts_data()
{
    QTest::addColumn<QByteArray>("counts");
    QTest::addColumn<bool>("removed");
    // In base 16 this is 1, so one entry is handled. A decimal reading would stop at the x and
    // give 0.
    QTest::newRow("hexadecimal") << QByteArray("0x1") << true;
    QTest::newRow("zero") << QByteArray("0") << false;
    QTest::newRow("negative") << QByteArray("-3") << false;
    QTest::newRow("letters") << QByteArray("abc") << false;
    // For an empty value counts() leaves the COUNTS line out altogether.
    QTest::newRow("missing") << QByteArray() << false;
}

void TestOpsrunner::counts()
{
    QFETCH(QByteArray, counts);
    QFETCH(bool, removed);
    makeTree("victim");
    // Section and keys are written in the opposite case to the other tests, so the row that
    // removes its folder also shows that the lookup ignores case.
    QByteArray ini = "[delete_dir]\n";
    if (!counts.isEmpty())
        ini += "COUNTS=" + counts + "\n";
    ini += "TEMP1=" + path("victim").toUtf8() + "\n";
    writeFile(path("run.ini"), ini);
    const Run r = run({ "-deletefile|" + path("run.ini") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(!QFileInfo::exists(path("victim")), removed);
    // Holds in every row: the INI file goes even when no folder does.
    QVERIFY(!QFileInfo::exists(path("run.ini")));
}

void TestOpsrunner::guardedPaths()
{
    // Half-normalised paths of the parent and the current folder; the
    // first two name the folder that holds everything here.
    makeTree("box/inner");
    const QByteArray box = path("box").toUtf8();
    // With backslashes taken as slashes and the trailing ones cut, the entries end in a double
    // dot, a single dot and a double dot. Resolved, each means box itself, so obeying one would
    // take the whole tree.
    writeFile(path("run.ini"),
        "[DELETE_DIR]\nCounts=3\ntemp1=" + box + "/inner/..///\ntemp2=" + box
            + "/.///\ntemp3=" + box + "/inner\\..\\\\\n");
    const Run r = run({ "-deletefile|" + path("run.ini") });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(QFileInfo::exists(path("box/inner/sub/file")));
    QVERIFY(!QFileInfo::exists(path("run.ini")));
}

void TestOpsrunner::unreadableIni()
{
    // The file cannot be created because its folder is missing. That is reported on standard
    // error, yet the exit code stays 0 and the folder is not made.
    Run r = run({ "-deletefile|" + path("nodir/run.ini") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, "iniparser: cannot open " + path("nodir/run.ini").toUtf8() + "\n");
    QVERIFY(!QFileInfo::exists(path("nodir")));

    // Nothing after the bar still counts as a path, an empty one, so the message ends right after
    // its blank.
    r = run({ "-deletefile|" });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QByteArray("iniparser: cannot open \n"));

    // A missing INI file in an existing folder is created empty and removed.
    r = run({ "-deletefile|" + path("new.ini") });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    QVERIFY(!QFileInfo::exists(path("new.ini")));
}

void TestOpsrunner::syntaxErrorAndLongLine()
{
    // A folder path longer than a line may be, whose cut would name "deep".
    const QString deep = "deep/" + QVector<QString>(6, QString(200, 'v')).toList().join('/');
    makeTree("victim");
    // The relative part alone is 5 + 6 * 200 + 5 = 1210 characters, well over the 1023 a line may
    // have, while each folder name stays within the usual limit of 255.
    makeTree(deep);
    const QByteArray ini = path("run.ini").toUtf8();
    writeFile(ini,
        "[DELETE_DIR]\nCounts=2\ntemp1=" + path("victim").toUtf8()
            + "\ntemp2=" + path(deep).toUtf8() + "\nbroken line\n");
    const Run r = run({ "-deletefile|" + path("run.ini") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err,
        "iniparser: syntax error in " + ini
            + " (4):\n-> line longer than 1023 characters\n"
              "iniparser: syntax error in "
            + ini + " (5):\n-> broken line\n");
    // Less than a second means that no index was worked on: one bad line voids the whole list, the
    // valid temp1 included.
    QVERIFY(r.ms < 1000);
    QVERIFY(QFileInfo::exists(path("victim/sub/file")));
    QVERIFY(QFileInfo::exists(path(deep + "/sub/file")));
    QVERIFY(!QFileInfo::exists(path("run.ini")));
}

QTEST_GUILESS_MAIN(TestOpsrunner)
#include "tst_opsrunner.moc"
