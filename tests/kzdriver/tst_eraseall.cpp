/*
 * Runs single erase stages against a device's backup folder and checks which files go, which stay
 * and which codes the callback records. Each data row has a device id of its own, so a stage is
 * tested alone, with no earlier stage run on that backup. The success rows make a backup first,
 * because a stage without one reports a failure. The failure rows use stage 2, once with no backup
 * and once with an injected fault.
 */
#include "KzTestSupport.h"

#include "core/FaultControl.h"

#include <QtTest>

using namespace kztest;

// The four Erase All stages on the backup, each with its one completion code.
class TestEraseAll : public QObject {
    Q_OBJECT

    using Create = ITask* (IEraseAllManager::*)(CCallBack*);

    // Turns a stage number from 1 to 4 into a zero-based index, so 3 picks stages[2], which is
    // CreateStage3Task. Callers must stay within that range, as another number would index outside
    // the array.
    static Create stage(int n)
    {
        const Create stages[]
            = { &IEraseAllManager::CreateStage1Task, &IEraseAllManager::CreateStage2Task,
                  &IEraseAllManager::CreateStage3Task, &IEraseAllManager::CreateStage4Task };
        return stages[n - 1];
    }

    static void runStage(IPhoneScrubCore* core, int n, RecordingCallback* cb)
    {
        IEraseAllManager* eraseAll = manager(core, &IPhoneScrubCore::GetEraseAllManager);
        // The inner parentheses are required: a function call binds tighter than ->*, so the
        // member pointer has to be joined to its object before the call.
        runOnWorker((eraseAll->*stage(n))(cb));
    }

private slots:
    void initTestCase() { Environment::get(); }

    void stages_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("done");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("1 personal")
            << 1 << int(CBT_STAGE1_DONE)
            << QStringList { "data/sms.db", "data/contacts.db", "media/Attachments/sms/a1.png" }
            << QStringList { "media/DCIM/100APPLE/IMG_0001.JPG", "apps/com.example.chat/app/bin" };
        QTest::newRow("2 media") << 2 << int(CBT_STAGE2_DONE)
                                 << QStringList { "media/DCIM/100APPLE/IMG_0001.JPG" }
                                 << QStringList { "data/sms.db", "files/CrashReporter/app.ips" };
        // Within one app, stage 3 takes the temporary file but leaves the app's binary, which goes
        // in stage 4.
        QTest::newRow("3 apps") << 3 << int(CBT_STAGE3_DONE)
                                << QStringList { "apps/com.example.chat/data/tmp/cache.tmp" }
                                << QStringList { "apps/com.example.chat/app/bin", "data/sms.db" };
        // Stage 4 has to remove all of these by itself, including data/sms.db, which stage 1 also
        // deletes, since no other stage has run on this backup. With nothing listed as kept, the
        // second loop in stages() does no work.
        QTest::newRow("4 rest") << 4 << int(CBT_STAGE4_DONE)
                                << QStringList { "apps/com.example.chat/app/bin",
                                       "files/CrashReporter/app.ips", "data/sms.db" }
                                << QStringList {};
    }

    void stages()
    {
        QFETCH(int, stage);
        QFETCH(int, done);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, kept);
        Environment& env = Environment::get();
        const std::string udid = "stage-" + std::to_string(stage);
        Connection arrival = env.attach(udid);
        QVERIFY(backUp(arrival.core));
        // Taken after the backup and before the stage, so the comparison at the end covers only
        // what the stage itself might change on the device.
        const auto device = userDataSnapshot(QString::fromStdString(env.device(udid).folder()));
        RecordingCallback cb;
        runStage(arrival.core, stage, &cb);
        // The whole list is compared, so an extra notification before or after the completion code
        // fails the test too.
        QCOMPARE(cb.types(), std::vector<int>({ done }));
        const QString backup = QString::fromStdString(env.backupDir(udid));
        for (const QString& path : gone)
            QVERIFY2(!QFile::exists(backup + "/" + path), qPrintable(path));
        for (const QString& path : kept)
            QVERIFY2(QFile::exists(backup + "/" + path), qPrintable(path));
        // the device itself changes only at the restore
        QCOMPARE(userDataSnapshot(QString::fromStdString(env.device(udid).folder())), device);
    }

    void failures_data()
    {
        QTest::addColumn<bool>("withBackup");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        QTest::newRow("no backup") << false << "" << int(KZE_INTERNAL);
        QTest::newRow("fault") << true << "stage2 fail code=-40" << -40;
    }

    void failures()
    {
        QFETCH(bool, withBackup);
        QFETCH(QString, fault);
        QFETCH(int, code);
        Environment& env = Environment::get();
        // The row name becomes part of the id, for example "stagefail-fault", which keeps the row
        // without a backup on a device that has not been backed up here.
        const std::string udid = std::string("stagefail-") + QTest::currentDataTag();
        Connection arrival = env.attach(udid);
        if (withBackup)
            QVERIFY(backUp(arrival.core));
        // The fault is added after the backup, so the backup runs without it. The parse result is
        // dereferenced directly, so a row's text must be valid fault syntax. In the row "stage2
        // fail code=-40" the -40 is expected back as the note's code.
        if (!fault.isEmpty())
            kz::FaultControl::add(env.device(udid), *kz::FaultControl::parse(fault.toStdString()));
        RecordingCallback cb;
        runStage(arrival.core, 2, &cb);
        QCOMPARE(cb.types(), std::vector<int>({ CBT_STAGE_FAILED }));
        QCOMPARE(cb.notes()[0].code(), code);
    }
};

QTEST_GUILESS_MAIN(TestEraseAll)
#include "tst_eraseall.moc"
