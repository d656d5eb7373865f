#include "KzTestSupport.h"

#include "core/FaultControl.h"

#include <QProcess>
#include <QtTest>

using namespace kztest;

// The state-changing commands of the vdevice tool.
class TestVdevice : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;

    int vdevice(const QStringList& args, QByteArray* out = nullptr)
    {
        QProcess process;
        process.start(
            QStringLiteral(KZ_BIN_DIR "/vdevice"), QStringList { "--root", m_root.path() } + args);
        process.waitForFinished(10000);
        if (out)
            *out = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    kz::VirtualDevice device() const
    {
        return kz::VirtualDevice(m_root.path().toStdString() + "/tool-1");
    }

private slots:
    void initTestCase()
    {
        kz::DeviceState state;
        state.udid = "tool-1";
        state.name = "Tool Phone";
        QDir().mkpath(QString::fromStdString(device().folder()));
        device().writeState(state);
    }

    void stateCommands_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("check");
        QTest::newRow("unplug") << QStringList { "unplug", "tool-1" } << "!plugged";
        QTest::newRow("plug") << QStringList { "plug", "tool-1" } << "plugged";
        QTest::newRow("lock") << QStringList { "lock", "tool-1" } << "locked";
        QTest::newRow("unlock") << QStringList { "unlock", "tool-1" } << "!locked";
        QTest::newRow("untrust") << QStringList { "untrust", "tool-1" } << "!trusted";
        QTest::newRow("trust") << QStringList { "trust", "tool-1" } << "trusted";
        QTest::newRow("set") << QStringList { "set", "tool-1", "FindMyiPhone=on",
            "ActivationState=Unactivated", "capacity=1000000", "RebootSeconds=400" }
                             << "set";
        QTest::newRow("password") << QStringList { "set", "tool-1", "backup-password=a b" }
                                  << "password";
    }

    void stateCommands()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, check);
        QCOMPARE(vdevice(args), 0);
        const kz::DeviceState s = device().readState();
        if (check == "plugged" || check == "!plugged")
            QCOMPARE(s.plugged, check == "plugged");
        else if (check == "locked")
            QVERIFY(s.locked && s.passcodeSet);
        else if (check == "!locked")
            QVERIFY(!s.locked);
        else if (check == "trusted" || check == "!trusted")
            QCOMPARE(s.trusted, check == "trusted");
        else if (check == "set") {
            QVERIFY(s.findMyIPhone);
            QCOMPARE(s.activationState, std::string("Unactivated"));
            QCOMPARE(s.capacity, 1000000ull);
            QCOMPARE(s.rebootSeconds, 400);
            QCOMPARE(s.name, std::string("Tool Phone"));
        } else if (check == "password") {
            QVERIFY(s.backupEncrypted);
            QVERIFY(kz::backupPasswordMatches(s, "a b"));
            QVERIFY(!readFile(QString::fromStdString(device().stateFile())).contains("a b"));
        }
    }

    void rejectsBadInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("unknown command") << QStringList { "explode" } << 2;
        QTest::newRow("missing udid") << QStringList { "lock" } << 1;
        QTest::newRow("path as udid") << QStringList { "lock", "../tool-1" } << 1;
        QTest::newRow("no such device") << QStringList { "lock", "nobody" } << 1;
        QTest::newRow("create empty udid") << QStringList { "create", "" } << 2;
        QTest::newRow("show path as udid")
            << QStringList { "show", "../" + QFileInfo(m_root.path()).fileName() + "/tool-1" } << 1;
        QTest::newRow("unknown key") << QStringList { "set", "tool-1", "Colour=red" } << 2;
        QTest::newRow("bad flag") << QStringList { "set", "tool-1", "Trusted=perhaps" } << 2;
        QTest::newRow("bad fault") << QStringList { "fault", "tool-1", "backup", "boom" } << 2;
    }

    void rejectsBadInput()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const kz::DeviceState before = device().readState();
        QCOMPARE(vdevice(args), exitCode);
        QCOMPARE(device().readState().trusted, before.trusted);
    }

    void faultsAndList()
    {
        QCOMPARE(vdevice({ "fault", "tool-1", "backup", "fail", "code=-40", "at=50" }), 0);
        QCOMPARE(vdevice({ "fault", "tool-1", "fill", "hang", "persist" }), 0);
        QByteArray out;
        QCOMPARE(vdevice({ "fault", "tool-1", "list" }, &out), 0);
        QCOMPARE(out, QByteArray("backup fail code=-40 at=50\nfill hang persist\n"));
        QCOMPARE(vdevice({ "fault", "tool-1", "clear", "fill" }), 0);
        QCOMPARE(kz::FaultControl::list(device()).size(), size_t(1));

        QCOMPARE(vdevice({ "list", "--machine" }, &out), 0);
        QVERIFY(out.startsWith("tool-1\tTool Phone\t"));
        QVERIFY(out.contains("\ttotal=1000000\n"));
    }
};

QTEST_GUILESS_MAIN(TestVdevice)
#include "tst_vdevice.moc"
