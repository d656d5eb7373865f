#include "KzTestSupport.h"
#include "TestHome.h"

#include "core/FaultControl.h"
#include "core/VirtualDevice.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

using namespace kztest;

namespace {

const QStringList kLeftovers { ".restore.partial", ".restore.old", ".restore.journal",
    "files/.fill", "device.work.lock" };

} // namespace

// A run killed in the middle of a restore's folder swaps or of a fill
// leaves a device that the next open repairs: the swaps are finished (or
// rolled back, as the journal says), what is left is shredded, a filler is
// removed.
class TestCrashRepair : public QObject {
    Q_OBJECT

    QTemporaryDir m_otherRoot; // the killed run's devices root

    static QString folder(const std::string& udid)
    {
        return QString::fromStdString(Environment::get().device(udid).folder());
    }

    // Takes the device away from this process's watcher (unplugged, moved to
    // the other root, plugged there) or brings it back for a new arrival.
    void moveTo(const std::string& udid, const QString& root, Connection* arrival)
    {
        const QString from = QFileInfo(folder(udid)).exists()
            ? folder(udid)
            : m_otherRoot.path() + "/" + QString::fromStdString(udid);
        kz::VirtualDevice(from.toStdString()).updateState([](kz::DeviceState& s) {
            s.plugged = false;
        });
        if (arrival->device)
            QVERIFY(Environment::get().connections().waitForRemoval(arrival->device, 10000));
        const QString to = root + "/" + QString::fromStdString(udid);
        QVERIFY(QDir().rename(from, to));
        const size_t since = Environment::get().connections().events().size();
        kz::VirtualDevice(to.toStdString()).updateState([](kz::DeviceState& s) {
            s.plugged = true;
        });
        if (root != Environment::get().root())
            return;
        QVERIFY(waitFor(
            [&] {
                const auto events = Environment::get().connections().events();
                for (size_t i = since; i < events.size(); ++i) {
                    if (events[i].type == DCT_ARRIVED
                        && events[i].device->GetDeviceUUID() == udid) {
                        *arrival = events[i];
                        return true;
                    }
                }
                return false;
            },
            10000));
    }

    // Starts the run in the other root and kills it once held() is true.
    void killWhen(const std::string& udid, const char* work, const std::function<bool()>& held)
    {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KZDRIVER_DEVICES_ROOT", m_otherRoot.path());
        run.setProcessEnvironment(env);
        run.start(QStringLiteral(KZ_CRASHRUN), { QString::fromStdString(udid), work });
        QVERIFY(run.waitForReadyRead(30000));
        QCOMPARE(run.readLine().trimmed(), QByteArray("running"));
        QVERIFY(waitFor(held, 30000));
        run.kill(); // SIGKILL: nothing of the run's own clean-up happens
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitStatus(), QProcess::CrashExit);
    }

    // The armed hang goes with the fault file (its lock may be the killed
    // run's, half written).
    static void disarm(const kz::VirtualDevice& device)
    {
        const QString faults = QString::fromStdString(device.faultFile());
        QVERIFY(QFile::remove(faults));
        QFile::remove(faults + ".lock");
    }

    void expectNoLeftovers(const std::string& udid)
    {
        for (const QString& rel : kLeftovers) {
            const QFileInfo left(folder(udid) + "/" + rel);
            QVERIFY2(!left.exists() && !left.isSymLink(), qPrintable(rel));
        }
    }

private slots:
    void initTestCase() { Environment::get(); }

    // Killed before swap i (1..3): i folders hold the restored copy, the rest
    // the old data; the next open finishes the swaps, so the device holds
    // the erased backup whole and nothing of the old data is left.
    void killedBetweenSwaps_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 1; i <= 3; ++i)
            QTest::newRow(qPrintable(QString("before swap %1").arg(i))) << i;
    }
    void killedBetweenSwaps()
    {
        QFETCH(int, index);
        const std::string udid = "crash-swap-" + std::to_string(index);
        Environment& env = Environment::get();
        Connection arrival = env.attach(udid);
        QVERIFY(backUp(arrival.core));
        const QString backup = QString::fromStdString(env.backupDir(udid));
        writeFile(backup + "/data/sms.db", "message: (erased)");
        QVERIFY(QFile::remove(backup + "/media/Attachments/sms/a1.png"));
        const auto erased = userDataSnapshot(backup);

        moveTo(udid, m_otherRoot.path(), &arrival);
        const kz::VirtualDevice away(m_otherRoot.path().toStdString() + "/" + udid);
        QVERIFY(kz::FaultControl::add(
            away, *kz::FaultControl::parse("restore:swap hang at=" + std::to_string(index))));
        const QString device = QString::fromStdString(away.folder());
        const QStringList folders { "data", "media", "apps", "files" };
        killWhen(udid, "restore", [&] {
            // folders before the index are swapped, the one at it still staged
            for (int i = 0; i < index; ++i) {
                if (QFileInfo::exists(device + "/.restore.partial/" + folders[i]))
                    return false;
            }
            return QFileInfo::exists(device + "/.restore.partial/" + folders[index]);
        });
        QVERIFY(QFileInfo::exists(device + "/.restore.journal"));
        disarm(away);

        moveTo(udid, env.root(), &arrival);
        QCOMPARE(userDataSnapshot(folder(udid)), erased);
        expectNoLeftovers(udid);
        // the repaired device works on: a new backup holds the erased data
        QVERIFY(backUp(arrival.core));
        QCOMPARE(userDataSnapshot(backup), erased);
    }

    // Killed during the fill: the next open removes the filler, and the
    // device holds its data as before.
    void killedDuringTheFill()
    {
        const std::string udid = "crash-fill";
        Environment& env = Environment::get();
        Connection arrival = env.attach(udid);
        const auto before = userDataSnapshot(folder(udid));
        moveTo(udid, m_otherRoot.path(), &arrival);
        const kz::VirtualDevice away(m_otherRoot.path().toStdString() + "/" + udid);
        QVERIFY(kz::FaultControl::add(away, *kz::FaultControl::parse("fill hang at=50")));
        const QString filler = QString::fromStdString(away.folder()) + "/files/.fill/filler.bin";
        killWhen(udid, "fill", [&] { return QFileInfo(filler).size() > 0; });
        disarm(away);

        moveTo(udid, env.root(), &arrival);
        expectNoLeftovers(udid);
        QCOMPARE(userDataSnapshot(folder(udid)), before);
    }

    // States a killed run can leave that no fault holds still: rolling swaps
    // back after a failure (journal "back"), and a copy never finished (no
    // journal). The device ends with its old data in both.
    void handMadeStates_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::newRow("rolling back") << "back\n";
        QTest::newRow("copy unfinished") << QString();
    }
    void handMadeStates()
    {
        QFETCH(QString, journal);
        const std::string udid = journal.isEmpty() ? "crash-copy" : "crash-back";
        Environment& env = Environment::get();
        Connection arrival = env.attach(udid);
        const QString device = folder(udid);
        const auto before = userDataSnapshot(device);
        moveTo(udid, m_otherRoot.path(), &arrival);
        const QString away = m_otherRoot.path() + "/" + QString::fromStdString(udid);
        // "data" swapped and "media" half way: the restored copy stands in
        // for data, the old media folder is aside and its copy still staged
        writeFile(away + "/.restore.partial/media/new.jpg", "restored media");
        writeFile(away + "/.restore.partial/apps/x/app.ini", "restored app");
        if (!journal.isEmpty()) {
            QVERIFY(QDir().mkpath(away + "/.restore.old"));
            QVERIFY(QDir().rename(away + "/data", away + "/.restore.old/data"));
            writeFile(away + "/data/sms.db", "restored sms");
            QVERIFY(QDir().rename(away + "/media", away + "/.restore.old/media"));
            writeFile(away + "/.restore.journal", journal.toUtf8());
        }
        moveTo(udid, env.root(), &arrival);
        QCOMPARE(userDataSnapshot(device), before);
        expectNoLeftovers(udid);
    }
};

QTEST_GUILESS_MAIN(TestCrashRepair)
#include "tst_crashrepair.moc"
