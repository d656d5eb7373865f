/*
 * Checks how a fault line is parsed and written back, and when a stored fault is handed out by
 * take(), kept or cleared. The parse test is driven by a table and touches no device. The other
 * two each make a device folder of their own under one temporary directory, add parsed lines to it
 * and then question it through the static FaultControl calls. The device's stored faults are the
 * only state those calls share, so their order within a test matters.
 */
#include "KzTestSupport.h"

#include "core/FaultControl.h"

#include <QtTest>

using namespace kztest;

// The fault lines of a device's faults file and when they fire.
class TestFaultControl : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The name serves as both folder name and udid. Each test passes a different one, so faults
    // added by one test cannot be seen by another.
    kz::VirtualDevice freshDevice(const char* name)
    {
        kz::VirtualDevice device(m_dir.path().toStdString() + "/" + name);
        kz::DeviceState state;
        state.udid = name;
        QDir().mkpath(QString::fromStdString(device.folder()));
        device.writeState(state);
        return device;
    }

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("formatted");
        // format() writes the default code out, so this text comes back longer than it went in.
        // Options left at their defaults, such as at and persist, are not written.
        QTest::newRow("fail defaults") << "backup fail" << true << "backup fail code=1022";
        QTest::newRow("negative code at")
            << "restore fail code=-40 at=50" << true << "restore fail code=-40 at=50";
        QTest::newRow("hang persist") << "fill hang persist" << true << "fill hang persist";
        QTest::newRow("delay") << "load:sms delay ms=300" << true << "load:sms delay ms=300";
        QTest::newRow("remove") << "scan:apps remove at=2" << true << "scan:apps remove at=2";
        QTest::newRow("unknown action") << "backup explode" << false << "";
        QTest::newRow("unknown option") << "backup fail when=now" << false << "";
        QTest::newRow("bad number") << "backup fail code=4x" << false << "";
        QTest::newRow("negative delay") << "fill delay ms=-5" << false << "";
        QTest::newRow("comment") << "# backup fail" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }

    void parse()
    {
        QFETCH(QString, line);
        QFETCH(bool, valid);
        QFETCH(QString, formatted);
        const auto fault = kz::FaultControl::parse(line.toStdString());
        // The result is dereferenced only when it holds a fault, so the formatted column is not
        // looked at for invalid rows.
        QCOMPARE(bool(fault), valid);
        if (fault)
            QCOMPARE(QString::fromStdString(kz::FaultControl::format(*fault)), formatted);
    }

    void oneShotFiresOnceAtItsPoint()
    {
        const kz::VirtualDevice device = freshDevice("oneshot");
        kz::FaultControl::add(device, *kz::FaultControl::parse("backup fail code=-36 at=50"));
        // The line waits for 50: asking at 49 gives nothing and does not use it up, and 60 still
        // fires although 50 itself was never asked for.
        QVERIFY(!kz::FaultControl::take(device, "backup", 49));
        QVERIFY(!kz::FaultControl::take(device, "restore", 80));
        const auto fault = kz::FaultControl::take(device, "backup", 60);
        QVERIFY(fault);
        QCOMPARE(fault->code, -36);
        QVERIFY(!kz::FaultControl::take(device, "backup", 100));
    }

    void persistentAndHangStayUntilCleared()
    {
        const kz::VirtualDevice device = freshDevice("persist");
        kz::FaultControl::add(device, *kz::FaultControl::parse("fill fail persist"));
        kz::FaultControl::add(device, *kz::FaultControl::parse("connect hang"));
        QVERIFY(kz::FaultControl::take(device, "fill", 0));
        QVERIFY(kz::FaultControl::take(device, "fill", 0));
        QVERIFY(kz::FaultControl::take(device, "connect", 0));
        // The hang has been taken once and is still armed without the word persist, unlike a plain
        // fail line.
        QVERIFY(kz::FaultControl::hangArmed(device, "connect"));
        kz::FaultControl::clear(device, "connect");
        QVERIFY(!kz::FaultControl::hangArmed(device, "connect"));
        QCOMPARE(kz::FaultControl::list(device).size(), size_t(1));
        kz::FaultControl::clear(device, "");
        QVERIFY(kz::FaultControl::list(device).empty());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included at the end
// of the same file.
QTEST_GUILESS_MAIN(TestFaultControl)
#include "tst_faultcontrol.moc"
