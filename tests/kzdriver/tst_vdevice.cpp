/*
 * Runs the built vdevice program as a child process on a throwaway root folder and checks the
 * result through the kz library, which reads the same device folder. Before each data row init()
 * rebuilds one device; the slot then starts the tool with the row's arguments and compares the
 * exit code, the parsed state or a snapshot of the disk. The snapshot starts one level above the
 * root, so a command that climbs out of the root shows up as well. The tool and the library share
 * nothing but those files, so every check reads them anew after a run.
 */
#include "KzTestSupport.h"

#include "core/FaultControl.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

using namespace kztest;

// The state-changing commands of the vdevice tool.
class TestVdevice : public QObject {
    Q_OBJECT

    QTemporaryDir m_outside; // holds the root and nothing else
    // Set by init(), not at construction. The tool gets it through --root and device() builds its
    // path from it, so both sides look at the same files.
    QString m_root;

    // Runs the tool and returns its exit code, or -1 when it crashed. The arguments go over as a
    // list with no shell between, so blanks, line breaks and empty strings reach the tool
    // unchanged. If out is given, its old content is replaced by the tool's standard output.
    int vdevice(const QStringList& args, QByteArray* out = nullptr)
    {
        QProcess process;
        process.start(
            QStringLiteral(KZ_BIN_DIR "/vdevice"), QStringList { "--root", m_root } + args);
        // Blocks for up to ten seconds, because the output and the exit code are complete only
        // once the process has ended.
        process.waitForFinished(10000);
        if (out)
            *out = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Made anew on each call from the current m_root. The folder name tool-1 is also the udid that
    // init() writes and the name the commands are given; the three must stay equal.
    kz::VirtualDevice device() const { return kz::VirtualDevice(m_root.toStdString() + "/tool-1"); }

    // Every entry below the folder that holds the root, with file contents.
    std::map<QString, QByteArray> everything() const
    {
        // Sorted by path, so two snapshots compare equal in whatever order the iterator finds the
        // entries.
        std::map<QString, QByteArray> entries;
        // Hidden entries count too, or a dot folder left by a refused command would go unseen.
        QDirIterator it(m_outside.path(),
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // A folder has no content to compare, so it gets a fixed marker; a new empty folder
            // still adds a key and makes the snapshots differ.
            entries[path] = it.fileInfo().isFile() ? readFile(path) : QByteArray("<folder>");
        }
        return entries;
    }

private slots:
    // Each test starts from one known device: plugged, trusted, unlocked, no faults.
    void init()
    {
        m_root = m_outside.path() + "/root";
        // m_outside lives as long as the test object, so what an earlier row left in the root has
        // to go first. Entries beside the root are not cleared here.
        QDir(m_root).removeRecursively();
        kz::DeviceState state;
        state.udid = "tool-1";
        state.name = "Tool Phone";
        state.plugged = true;
        state.trusted = true;
        state.locked = false;
        // A check that fails in init() keeps QtTest from running the slot, so no row works on a
        // half-made device.
        QVERIFY(QDir().mkpath(QString::fromStdString(device().folder())));
        QVERIFY(device().writeState(state));
    }

    // The before command is there when init() leaves the device in the wanted end state already:
    // plug needs an unplug first, as the device starts plugged. The word in check picks the branch
    // of stateCommands() that judges the row, so a new word needs a branch of its own.
    void stateCommands_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("check");
        QTest::newRow("unplug") << QStringList {} << QStringList { "unplug", "tool-1" }
                                << "!plugged";
        QTest::newRow("plug") << QStringList { "unplug", "tool-1" }
                              << QStringList { "plug", "tool-1" } << "plugged";
        QTest::newRow("lock") << QStringList {} << QStringList { "lock", "tool-1" } << "locked";
        QTest::newRow("unlock") << QStringList { "lock", "tool-1" }
                                << QStringList { "unlock", "tool-1" } << "!locked";
        QTest::newRow("untrust") << QStringList {} << QStringList { "untrust", "tool-1" }
                                 << "!trusted";
        QTest::newRow("trust") << QStringList { "untrust", "tool-1" }
                               << QStringList { "trust", "tool-1" } << "trusted";
        // Four settings in one call, with capacity in lower case where other rows write Capacity,
        // and with on as a spelling of true.
        QTest::newRow("set") << QStringList {}
                             << QStringList { "set", "tool-1", "FindMyiPhone=on",
                                    "ActivationState=Unactivated", "capacity=1000000",
                                    "RebootSeconds=400" }
                             << "set";
        // The blank inside the password shows that the value is taken whole and not cut to its
        // first word.
        QTest::newRow("password") << QStringList {}
                                  << QStringList { "set", "tool-1", "backup-password=a b" }
                                  << "password";
        // Setting a password turns encryption on, so it serves as the preparation; the flag alone
        // must then turn it off again.
        QTest::newRow("encrypted flag")
            << QStringList { "set", "tool-1", "backup-password=p" }
            << QStringList { "set", "tool-1", "BackupEncrypted=0" } << "!encrypted";
    }

    void stateCommands()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, args);
        QFETCH(QString, check);
        if (!before.isEmpty())
            QCOMPARE(vdevice(before), 0);
        // Read after the preparation and before the command under test, so the branches below can
        // prove that the command made the change.
        const kz::DeviceState start = device().readState();
        QCOMPARE(vdevice(args), 0);
        const kz::DeviceState s = device().readState();
        if (check == "plugged" || check == "!plugged") {
            // One pair of lines serves both directions. For "plugged" the start must be false and
            // the end true; for "!plugged" the first comparison expects true and the second false.
            QCOMPARE(start.plugged, check != "plugged");
            QCOMPARE(s.plugged, check == "plugged");
        } else if (check == "locked") {
            QVERIFY(!start.locked);
            // The lock command has to bring a passcode along; init() does not set one.
            QVERIFY(s.locked && s.passcodeSet);
        } else if (check == "!locked") {
            QVERIFY(start.locked);
            QVERIFY(!s.locked);
        } else if (check == "trusted" || check == "!trusted") {
            QCOMPARE(start.trusted, check != "trusted");
            QCOMPARE(s.trusted, check == "trusted");
        } else if (check == "set") {
            QVERIFY(s.findMyIPhone);
            QCOMPARE(s.activationState, std::string("Unactivated"));
            QCOMPARE(s.capacity, 1000000ull);
            QCOMPARE(s.rebootSeconds, 400);
            // The name was not among the settings, so it must come through the rewrite unchanged.
            QCOMPARE(s.name, std::string("Tool Phone"));
        } else if (check == "password") {
            QVERIFY(s.backupEncrypted);
            QVERIFY(kz::backupPasswordMatches(s, "a b"));
            // Searches the raw file, not the parsed state: the password must not stand there in
            // readable form.
            QVERIFY(!readFile(QString::fromStdString(device().stateFile())).contains("a b"));
        } else if (check == "!encrypted") {
            QVERIFY(start.backupEncrypted);
            QVERIFY(!s.backupEncrypted);
        }
    }

    // In these rows 1 means that no device could be found under the given or missing name, 2 that
    // the command, setting, fault or new name is itself refused, and 0 that help was asked for.
    void rejectsBadInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("unknown command") << QStringList { "explode" } << 2;
        QTest::newRow("missing udid") << QStringList { "lock" } << 1;
        QTest::newRow("path as udid") << QStringList { "lock", "../tool-1" } << 1;
        QTest::newRow("no such device") << QStringList { "lock", "nobody" } << 1;
        QTest::newRow("create empty udid") << QStringList { "create", "" } << 2;
        QTest::newRow("create path as udid") << QStringList { "create", "../made" } << 2;
        // This path leads out of the root and back to the real device, so it would work if the
        // udid were simply joined to the root. The refusal has to come from the form of the name.
        QTest::newRow("show path as udid") << QStringList { "show", "../root/tool-1" } << 1;
        QTest::newRow("unknown key") << QStringList { "set", "tool-1", "Colour=red" } << 2;
        QTest::newRow("bad flag") << QStringList { "set", "tool-1", "Trusted=perhaps" } << 2;
        // Three good settings come before the bad one. Nothing may be written until all have been
        // judged, or Locked=1 would already be in the file.
        QTest::newRow("good then bad setting")
            << QStringList { "set", "tool-1", "Locked=1", "PasscodeSet=1", "Name=x", "Valid=maybe" }
            << 2;
        QTest::newRow("bad fault") << QStringList { "fault", "tool-1", "backup", "boom" } << 2;
        QTest::newRow("fault path as udid")
            << QStringList { "fault", "../root/tool-1", "backup", "fail" } << 1;
        // options are never device names; help is only help
        QTest::newRow("create help") << QStringList { "create", "--help" } << 0;
        QTest::newRow("lock help") << QStringList { "lock", "-h" } << 0;
        QTest::newRow("create option as udid") << QStringList { "create", "-x" } << 2;
        QTest::newRow("create blank in udid") << QStringList { "create", "my phone" } << 2;
        QTest::newRow("create line break in udid") << QStringList { "create", "a\nb" } << 2;
        QTest::newRow("create hidden udid") << QStringList { "create", ".phone" } << 2;
        QTest::newRow("create long udid") << QStringList { "create", QString(65, 'a') } << 2;
    }

    // The documented forms: a maker's 25 or 40 character UDID and a name.
    void acceptsDeviceIds_data()
    {
        QTest::addColumn<QString>("udid");
        QTest::newRow("25 characters") << "00008030-001A2B3C4D5E6F70";
        QTest::newRow("40 hex digits") << QString(40, 'f');
        QTest::newRow("name") << "DEMO_Phone.2";
    }

    void acceptsDeviceIds()
    {
        QFETCH(QString, udid);
        QCOMPARE(vdevice({ "create", udid, "--preset", "empty" }), 0);
        // The path is put together here from the root and the id, so the tool must have used the
        // id unchanged as the folder name.
        QVERIFY(kz::VirtualDevice(m_root.toStdString() + "/" + udid.toStdString()).exists());
    }

    // set changes its keys and nothing else of device.ini: keys the library
    // does not know, comments and other sections stay as they were.
    void setKeepsWhatItDoesNotKnow()
    {
        const QString file = QString::fromStdString(device().stateFile());
        const QByteArray before = readFile(file);
        // replace() does nothing when its text is absent, so the line it relies on is confirmed
        // first.
        QVERIFY(before.contains("Name=Tool Phone\n"));
        // 1 << 20 is 1048576 bytes in a single line, which a reader with a fixed line buffer would
        // cut.
        const QByteArray blob(1 << 20, 'x');
        // A foreign section comes first, so the tool cannot take the top of the file for the
        // device's part.
        const QByteArray head = "; made by hand\n[Owner]\nNote=" + blob + "\n\n";
        // The unknown key follows straight after the library's own text. The second Name, under
        // [Later], must neither be changed by set nor be read as the device's name.
        const QByteArray tail = "Colour=red\n# end\n[Later]\nName=not the device's\n";
        QByteArray hand = head + before + tail;
        writeFile(file, hand);
        QCOMPARE(vdevice({ "set", "tool-1", "Name=Renamed", "Locked=1" }), 0);
        QByteArray expected = hand;
        expected.replace("Name=Tool Phone\n", "Name=Renamed\n");
        // The command says 1 and the file must say true: a flag is stored in one spelling, however
        // it was given.
        expected.replace("Locked=false\n", "Locked=true\n");
        QCOMPARE(readFile(file), expected);
        QCOMPARE(device().readState().name, std::string("Renamed"));
    }

    // A refused command changes nothing: not the device's state file (its
    // lock, trust, keys), not its faults, and makes no folder anywhere.
    void rejectsBadInput()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const std::map<QString, QByteArray> before = everything();
        QCOMPARE(vdevice(args), exitCode);
        // The help rows go through this check too, so create --help must not leave a device of
        // that name.
        QCOMPARE(everything(), before);
        QVERIFY(!device().readState().locked);
        QVERIFY(kz::FaultControl::list(device()).empty());
    }

    // Numbers outside their range (or no number at all) are refused alike
    // by vdevice set, which changes nothing, and by the library reading
    // device.ini, which keeps the default: a handshake cut to an int never
    // ended, a negative capacity became a huge one.
    void outOfRangeNumbers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // 99999999999 is above 2147483647, the largest 32-bit int, but fits in 64 bits. A wide
        // parse followed by a narrowing cast would let it through.
        QTest::newRow("handshake beyond an int") << "HandshakeMs"
                                                 << "99999999999";
        QTest::newRow("negative handshake") << "HandshakeMs"
                                            << "-1";
        QTest::newRow("negative capacity") << "Capacity"
                                           << "-5";
        QTest::newRow("capacity beyond 64 bits") << "Capacity"
                                                 << "99999999999999999999";
        QTest::newRow("negative reboot") << "RebootSeconds"
                                         << "-1";
        QTest::newRow("auto unlock below never") << "AutoUnlockSeconds"
                                                 << "-2";
        QTest::newRow("negative fill limit") << "FillLimit"
                                             << "-1";
        // A minute is 60000 milliseconds, so 60001 tests the first value past the upper edge.
        QTest::newRow("step beyond a minute") << "StepMs"
                                              << "60001";
        QTest::newRow("removal delay as text") << "RemovalDelayMs"
                                               << "soon";
    }
    // Works in two halves: the tool must refuse the value and leave the disk alone, then the same
    // value is written into the file by hand and the library must ignore it.
    void outOfRangeNumbers()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const std::map<QString, QByteArray> before = everything();
        QCOMPARE(vdevice({ "set", "tool-1", key + "=" + value }), 2);
        QCOMPARE(everything(), before);

        // init() sets none of the numbers compared below, so kept holds the defaults that the
        // library has to fall back on.
        const kz::DeviceState kept = device().readState();
        const QString ini = QString::fromStdString(device().stateFile());
        QStringList lines = QString::fromUtf8(readFile(ini)).split('\n');
        for (QString& line : lines) {
            // Matches the key in its exact case at the start of a line, so the rows must spell
            // keys as the library writes them; otherwise no line is replaced and the second half
            // tests nothing.
            if (line.startsWith(key + "="))
                line = key + "=" + value;
        }
        writeFile(ini, lines.join('\n').toUtf8());
        const kz::DeviceState s = device().readState();
        // All seven numbers are compared in each row, so a bad value may not disturb a
        // neighbouring field either.
        QCOMPARE(s.handshakeMs, kept.handshakeMs);
        QCOMPARE(s.capacity, kept.capacity);
        QCOMPARE(s.rebootSeconds, kept.rebootSeconds);
        QCOMPARE(s.removalDelayMs, kept.removalDelayMs);
        QCOMPARE(s.autoUnlockSeconds, kept.autoUnlockSeconds);
        QCOMPARE(s.fillLimit, kept.fillLimit);
        QCOMPARE(s.stepMs, kept.stepMs);
    }

    void faultsAndList()
    {
        // Needed only at the end, where the machine-readable list has to show this capacity as the
        // total.
        QCOMPARE(vdevice({ "set", "tool-1", "capacity=1000000" }), 0);
        QCOMPARE(vdevice({ "fault", "tool-1", "backup", "fail", "code=-40", "at=50" }), 0);
        QCOMPARE(vdevice({ "fault", "tool-1", "fill", "hang", "persist" }), 0);
        QByteArray out;
        QCOMPARE(vdevice({ "fault", "tool-1", "list" }, &out), 0);
        QCOMPARE(out, QByteArray("backup fail code=-40 at=50\nfill hang persist\n"));
        QCOMPARE(vdevice({ "fault", "tool-1", "clear", "fill" }), 0);
        // Two faults were set and one was cleared by name, so exactly one must be left.
        QCOMPARE(kz::FaultControl::list(device()).size(), size_t(1));

        QCOMPARE(vdevice({ "list", "--machine" }, &out), 0);
        // The udid and the name must come first and the total last on its line, divided by tabs.
        // The fields between are not pinned down here.
        QVERIFY(out.startsWith("tool-1\tTool Phone\t"));
        QVERIFY(out.contains("\ttotal=1000000\n"));
    }
};

// Sets up a QCoreApplication, so the test needs no display. The include below it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestVdevice)
#include "tst_vdevice.moc"
