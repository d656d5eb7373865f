#include "DataTestSupport.h"

#include "RawImage.h"

#include <QSet>
#include <QtTest>

using namespace kztest;

namespace {

const std::string kUdid = "names-1";

bool succeeded(const RecordingCallback& cb, size_t tasks)
{
    return cb.types() == std::vector<int>(tasks, CBT_SUCCESS);
}

} // namespace

// The names of erased files on a file system of their own. Linux wipes a
// removed entry's name in its folder's block, but a folder removed before
// that block is written back frees the block as it last reached the disk,
// with the names. After each erase road, driven as the window drives it, no
// block the file system marks free holds the name of an entry the road took
// from the device or its backup, while the name of a file removed the plain
// way is found there. The roads run one after the other on one device, as a
// user might; each works on whatever the device holds, so each can also run
// alone. They end without a fill, which overwrites free blocks and would
// hide what the check looks for.
class TestErasedNames : public QObject {
    Q_OBJECT

    RawImage m_image;
    Connection m_device;

    QStringList deviceFolders() const
    {
        return { QString::fromStdString(Environment::get().device(kUdid).folder()),
            QFileInfo(QString::fromStdString(Environment::get().backupDir(kUdid))).path() };
    }

    // The backup of the scan, on the disk as after the minutes of a scan;
    // returns the names the device and its cache hold then.
    QSet<QByteArray> backUpAsTheScan()
    {
        if (!backUp(m_device.core))
            return {};
        m_image.Sync();
        return entryNames(deviceFolders());
    }

    // The restore of the given type and the device's return after it.
    bool restore(int type)
    {
        RecordingCallback cb;
        runOnWorker(
            get(m_device.core, &IPhoneScrubCore::GetRestoreManager)->CreateRestoreTask(type, &cb));
        if (cb.types().empty() || cb.types().back() != CBT_RESTORE_DONE)
            return false;
        const Connection before = m_device;
        return Environment::get().connections().waitFor(
            [&before](const Connection& e) {
                return e.type == DCT_ARRIVED && e.device->GetDeviceUUID() == kUdid
                    && e.at > before.at;
            },
            30000, &m_device);
    }

    // What the road erased (the names held before and now held by no entry
    // of the file system) is in no free block.
    void checkFreeBlocks(const QSet<QByteArray>& before)
    {
        const QList<QByteArray> erased = m_image.Removed(before);
        QVERIFY2(erased.size() >= 5, erased.join(" | ").constData());
        QList<QByteArray> found;
        QVERIFY2(m_image.NamesInFreeBlocks(erased, &found), qPrintable(m_image.Error()));
        QVERIFY2(found.isEmpty(), found.join(" | ").constData());
    }

private slots:
    void initTestCase()
    {
        // home, devices root and temporary files all on the image
        const QString why = devicesOnImage(m_image, 128ll << 20);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        if (!m_image.IsMounted())
            QSKIP(qPrintable(m_image.Unavailable()));
        m_device = createDevice(kUdid, { "--preset", "small", "--photos=40" });
        QVERIFY(m_device.core);
        // no passcode: the device comes back from each restart unlocked
        Environment::get().device(kUdid).updateState(
            [](kz::DeviceState& s) { s.passcodeSet = false; });
        // the device's folders have long been on the disk
        m_image.Sync();
    }

    // Every kind's deleted records; the deleted photos by their items.
    void eraseDeletedFiles()
    {
        const QSet<QByteArray> before = backUpAsTheScan();
        QVERIFY(!before.isEmpty());
        IPrivacyDataManager* d = privacy(m_device.core);
        IPhotoManager* photos = get(d, &IPrivacyDataManager::GetPhotoManager);
        runOnWorker(photos->LoadPhotoData());
        std::vector<CScanFileInfo*> deletedPhotos;
        for (int i = 0; i < photos->GetCount(); ++i) {
            CScanFileInfo* photo = nullptr;
            if (photos->GetItem(&photo, i) == 0 && photo && photo->nDeleted)
                deletedPhotos.push_back(photo);
        }
        auto* accounts = get(d, &IPrivacyDataManager::GetWechatAccoutManager);
        runOnWorker(accounts->LoadWechatAccountData());
        RecordingCallback cb;
        std::vector<ITask*> tasks {
            get(d, &IPrivacyDataManager::GetSmsManager)->CreateEraseDeletedTask(&cb),
            get(d, &IPrivacyDataManager::GetContactManager)->CreateEraseDeletedTask(&cb),
            get(d, &IPrivacyDataManager::GetCallLogManager)->CreateEraseDeletedTask(&cb),
            get(d, &IPrivacyDataManager::GetNoteManager)->CreateEraseDeletedTask(&cb),
            get(d, &IPrivacyDataManager::GetSafariHistoryManager)->CreateEraseDeletedTask(&cb),
            get(d, &IPrivacyDataManager::GetCalendarManager)->CreateEraseDeletedTask(&cb),
            get(d, &IPrivacyDataManager::GetBookmarkManager)->CreateEraseDeletedTask(&cb),
            get(d, &IPrivacyDataManager::GetVoiceMemoManager)->CreateEraseDeletedTask(&cb),
            photos->CreateEraseSelectedTask(deletedPhotos, &cb),
            get(d, &IPrivacyDataManager::GetWhatsAppManager)->CreateEraseDeletedTask(&cb),
            get(d, &IPrivacyDataManager::GetViberManager)->CreateEraseDeletedTask({}, &cb),
            get(d, &IPrivacyDataManager::GetLineManager)->CreateEraseDeletedTask(&cb),
            get(d, &IPrivacyDataManager::GetKikManager)->CreateEraseDeletedTask(&cb)
        };
        for (int i = 0; i < accounts->GetCount(); ++i) {
            runOnWorker(accounts->GetItem(i)->LoadWechatSessionData());
            tasks.push_back(accounts->GetItem(i)->CreateEraseDeletedTask(&cb));
        }
        for (ITask* task : tasks)
            runOnWorker(task);
        QVERIFY(succeeded(cb, tasks.size()));
        QVERIFY(restore(KZ_RESTORE_AFTER_SELECTIVE_ERASE));
        checkFreeBlocks(before);
    }

    // Every conversation of the messages, notes and WhatsApp, and every
    // second photo, ticked.
    void erasePrivateData()
    {
        const QSet<QByteArray> before = backUpAsTheScan();
        QVERIFY(!before.isEmpty());
        IPrivacyDataManager* d = privacy(m_device.core);
        ISmsManager* sms = get(d, &IPrivacyDataManager::GetSmsManager);
        INoteManager* notes = get(d, &IPrivacyDataManager::GetNoteManager);
        IWhatsAppManager* whatsapp = get(d, &IPrivacyDataManager::GetWhatsAppManager);
        IPhotoManager* photos = get(d, &IPrivacyDataManager::GetPhotoManager);
        for (ITask* load : { sms->LoadSmsData(), notes->LoadNoteData(),
                 whatsapp->LoadWhatsAppData(), photos->LoadPhotoData() })
            runOnWorker(load);
        std::vector<ISmsThread*> chats;
        for (int i = 0; i < sms->GetCount(); ++i)
            chats.push_back(sms->GetItem(i));
        std::vector<CMemo*> memos;
        for (int i = 0; i < notes->GetCount(); ++i)
            memos.push_back(notes->GetItem(i));
        std::vector<IWhatsAppSmsThread*> whatsappChats;
        for (int i = 0; i < whatsapp->GetCount(); ++i)
            whatsappChats.push_back(whatsapp->GetItem(i));
        std::vector<CScanFileInfo*> ticked;
        for (int i = 0; i < photos->GetCount(); i += 2) {
            CScanFileInfo* photo = nullptr;
            if (photos->GetItem(&photo, i) == 0 && photo)
                ticked.push_back(photo);
        }
        RecordingCallback cb;
        const std::vector<ITask*> tasks { sms->CreateEraseSelectedTask(chats, &cb),
            notes->CreateEraseSelectedTask(memos, &cb),
            whatsapp->CreateEraseSelectedTask(whatsappChats, &cb),
            photos->CreateEraseSelectedTask(ticked, &cb) };
        for (ITask* task : tasks)
            runOnWorker(task);
        QVERIFY(succeeded(cb, tasks.size()));
        QVERIFY(restore(KZ_RESTORE_AFTER_SELECTIVE_ERASE));
        checkFreeBlocks(before);
    }

    // The four stages, then the wipe of the device.
    void eraseAllData()
    {
        const QSet<QByteArray> before = backUpAsTheScan();
        QVERIFY(!before.isEmpty());
        IEraseAllManager* eraseAll = get(m_device.core, &IPhoneScrubCore::GetEraseAllManager);
        RecordingCallback cb;
        for (ITask* task : { eraseAll->CreateStage1Task(&cb), eraseAll->CreateStage2Task(&cb),
                 eraseAll->CreateStage3Task(&cb), eraseAll->CreateStage4Task(&cb) })
            runOnWorker(task);
        QCOMPARE(cb.types(),
            std::vector<int>(
                { CBT_STAGE1_DONE, CBT_STAGE2_DONE, CBT_STAGE3_DONE, CBT_STAGE4_DONE }));
        QVERIFY(restore(KZ_RESTORE_AFTER_ERASE_ALL));
        checkFreeBlocks(before);
    }
};

QTEST_GUILESS_MAIN(TestErasedNames)
#include "tst_erasednames.moc"
