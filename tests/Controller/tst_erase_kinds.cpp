// The erase of every kind, posted through the controller against a virtual
// device, in both ERASE_TYPEs: back up, read the items, post the erases,
// restore, and compare vdevice show before and after.

#include <QSet>
#include <QtTest>

#include <kzdriver/kzdriver.h>

#include <functional>

#include "CController.h"
#include "CGlobalData.h"
#include "CTaskCallback.h"
#include "CtrlEraseCallbacks.h"
#include "DeviceRoadFixture.h"
#include "WorkerIdle.h"

namespace {

using IdList = CController::IdList;

// Expected change of one kind of vdevice show: existing, deleted.
using Deltas = QMap<QString, QPair<int, int>>;

// A loader may hand back no task; that counts as nothing to run, and the item counts read
// afterwards show what was loaded.
void run(ITask* pTask)
{
    if (pTask)
        pTask->Run();
}

// The identifiers posted to the controller are the addresses of the library's own objects, so they
// mean something only while the data root that owns those objects is alive.
unsigned long long idOf(const void* pItem)
{
    return static_cast<unsigned long long>(reinterpret_cast<quintptr>(pItem));
}

// Counts a chat's messages into the kind's deltas, existing or deleted.
template <class Chat, class IsDeleted>
void countChat(Chat* pChat, const QString& strKind, Deltas& mapDeltas, IsDeleted isDeleted)
{
    // The first access through operator[] creates the pair as 0, 0. A chat of 5 messages with 2
    // deleted adds 3 to first and 2 to second, and several chats of a kind add up.
    for (int i = 0; i < pChat->GetCount(); ++i) {
        if (isDeleted(pChat->GetItem(i)))
            ++mapDeltas[strKind].second;
        else
            ++mapDeltas[strKind].first;
    }
}

void countOne(const QString& strKind, bool bDeleted, Deltas& mapDeltas)
{
    if (bDeleted)
        ++mapDeltas[strKind].second;
    else
        ++mapDeltas[strKind].first;
}

// SMS messages tell their state through a method, the other apps' messages through a field.
// Overload resolution prefers this plain function for ISmsMessage pointers and takes the template
// below for the rest.
bool isDeleted(ISmsMessage* pMessage)
{
    return pMessage->IsDeleted() != 0;
}
template <class Message> bool isDeleted(Message* pMessage)
{
    return pMessage->nDeleted != 0;
}

// Attachments a message refers to.
void addRefs(QSet<const void*>& obRefs, ISmsMessage* pMessage)
{
    for (SMSAttachment* pAttachment : pMessage->vecAttachments)
        obRefs.insert(pAttachment);
}
// For messages with a single attachment pointer; null means no attachment and is left out, so it
// can't be counted as a reference.
template <class Message> void addRefs(QSet<const void*>& obRefs, Message* pMessage)
{
    if (pMessage->pAttachment)
        obRefs.insert(pMessage->pAttachment);
}

// The attachments of the messages that keep(chat, message) accepts.
template <class Manager, class Keep> QSet<const void*> attachmentRefs(Manager* pManager, Keep keep)
{
    QSet<const void*> obRefs;
    for (int i = 0; i < pManager->GetCount(); ++i) {
        auto* pChat = pManager->GetItem(i);
        for (int j = 0; j < pChat->GetCount(); ++j) {
            // Collecting into a set counts an attachment once even if several accepted messages
            // point to it, as the device would lose it only once.
            if (keep(pChat, pChat->GetItem(j)))
                addRefs(obRefs, pChat->GetItem(j));
        }
    }
    return obRefs;
}

// With bExistingOnly the deleted notes are passed over; pSkipped leaves out one more note, and
// null leaves out none.
QSet<const void*> noteAttachmentRefs(
    INoteManager* pNotes, const CMemo* pSkipped, bool bExistingOnly)
{
    QSet<const void*> obRefs;
    for (int i = 0; i < pNotes->GetCount(); ++i) {
        const CMemo* pNote = pNotes->GetItem(i);
        if (pNote == pSkipped || (bExistingOnly && pNote->nDeleted))
            continue;
        for (NoteAttachment* pAttachment : pNote->vecAttachments)
            obRefs.insert(pAttachment);
    }
    return obRefs;
}

template <class Attachment> QSet<const void*> toSet(const std::vector<Attachment*>& vList)
{
    // Typed pointers become untyped ones so that lists of different attachment classes can be
    // intersected with one mixed set of references.
    QSet<const void*> obSet;
    for (Attachment* pAttachment : vList)
        obSet.insert(pAttachment);
    return obSet;
}

// The first attachment of the list that does not go with an erased record.
template <class Attachment>
IdList pickAttachment(const std::vector<Attachment*>& vList, const QSet<const void*>& obGone)
{
    for (Attachment* pAttachment : vList) {
        if (pAttachment && !obGone.contains(pAttachment))
            return { idOf(pAttachment) };
    }
    // An empty list means that no attachment is free to pick. Callers must check for it, since
    // posting it would select nothing.
    return {};
}

// The erase signals, each with the code of its first report.
const QList<QPair<QString, void (CTaskCallback::*)(int, int)>>& eraseSignals()
{
    // Built once and used in three ways: to connect the recorders, to work out how many reports to
    // wait for, and to name the kinds in the checks. A new erase signal belongs here, and tests
    // that do not post it must then list it as silent.
    static const QList<QPair<QString, void (CTaskCallback::*)(int, int)>> s_obLSignals {
        { "sms", &CTaskCallback::signalEraseSMSData },
        { "calllog", &CTaskCallback::signalEraseCallLogData },
        { "notes", &CTaskCallback::signalEraseNoteData },
        { "sms-attachments", &CTaskCallback::signalEraseSMSAttachmentData },
        { "note-attachments", &CTaskCallback::signalEraseNoteAttachmentData },
        { "safari-history", &CTaskCallback::signalEraseSafariHistoryData },
        { "cookies", &CTaskCallback::signalEraseSafariCookieData },
        { "cache", &CTaskCallback::signalEraseSafariCacheData },
        { "photos", &CTaskCallback::signalErasePhotoAndVideoData },
        { "whatsapp", &CTaskCallback::signalEraseWhatsAppData },
        { "whatsapp-attachments", &CTaskCallback::signalEraseWhatsAppAttachmentData },
        { "wechat", &CTaskCallback::signalEraseWeChatData },
        { "wechat-attachments", &CTaskCallback::signalEraseWeChatAttachmentData },
        { "viber", &CTaskCallback::signalEraseViberData },
        { "line", &CTaskCallback::signalEraseLineData },
        { "kik", &CTaskCallback::signalEraseKikData },
        { "kik-attachments", &CTaskCallback::signalEraseKikAttachmentData },
        { "contacts", &CTaskCallback::signalEraseContactData },
        { "calendar", &CTaskCallback::signalEraseCalendarData },
        { "bookmarks", &CTaskCallback::signalEraseBookMarkData },
        { "voicememos", &CTaskCallback::signalEraseVoiceMemoData },
    };
    return s_obLSignals;
}

} // namespace

// A device test runs Prepare, works out the expected change from the library's records, and hands
// its posts to EraseAndCheck. Prepare sets m_obBefore and m_pRoot and empties m_mapReports, so it
// must come before Get and before the first post. Each such test uses its own device, because a
// restore changes the contents.
class TstEraseKinds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void postsNothingWithoutDevice();
    void eraseDeletedEveryKind();
    void eraseSelectedEveryKind();
    void eraseTickedRecordsOfTheStore();
    void weChatReportsTheFirstFailedAccount();

private:
    // Backs the device up and reads its data root; false skips the test.
    bool Prepare(const QString& strUdid);
    // Posts the erases, waits for the reports (all but the kinds in
    // obLSilent), restores, and compares the device with the expectation.
    void EraseAndCheck(const QString& strUdid, const std::function<void()>& postAll,
        const QStringList& obLSilent, const Deltas& mapDeltas, const QStringList& obLAllDeleted);
    QMap<QString, int> WaitForReports(const QStringList& obLSilent);
    // The library's getters fill an out parameter. This turns them into a return value, with the
    // manager type deduced from the getter; null means there is no data root or the getter set
    // nothing.
    template <class Manager> Manager* Get(int (IPrivacyDataManager::*pGetter)(Manager**)) const
    {
        Manager* pManager = nullptr;
        if (m_pRoot)
            (m_pRoot->*pGetter)(&pManager);
        return pManager;
    }
    // The WeChat accounts, loaded, with their chats.
    QList<IWechatAccount*> WeChatAccounts() const;

    DeviceRoadFixture m_obRoad;
    QMap<QString, QList<int>> m_mapReports; // erase signal -> codes
    // What the device held before the backup; expected counts are worked out from it.
    QJsonObject m_obBefore;
    IPrivacyDataManager* m_pRoot = nullptr;
};

void TstEraseKinds::initTestCase()
{
    QVERIFY(m_obRoad.Init());
    for (const auto& stSignal : eraseSignals()) {
        const QString strName = stSignal.first;
        // The name is captured by value because the loop variable ends with its iteration. With
        // this as the context object, Qt delivers a signal raised on another thread through the
        // event loop, so the map is written on the test's thread and the waits have to keep that
        // loop running.
        connect(CTaskCallback::GetInstance(), stSignal.second, this,
            [this, strName](int nCode, int) { m_mapReports[strName].append(nCode); });
    }
}

// Runs after every test function, failed ones included, so the next test starts with no device
// connected.
void TstEraseKinds::cleanup()
{
    QVERIFY(m_obRoad.UnplugAll());
}

// Has to stay ahead of the device tests: m_mapReports is emptied only in Prepare, so reports left
// by an earlier test would break the last check.
void TstEraseKinds::postsNothingWithoutDevice()
{
    CController* pController = CController::GetInstance();
    QVERIFY(!pController->GetFirstScrubCore());
    QVERIFY(!pController->PostEraseSMSDataTask(ET_EXISTING, { 1, 2 }));
    QVERIFY(!pController->PostEraseContactDataTask());
    // A value other than 0, so that a refused post which resets or sets the counter would show up.
    CCtrlEraseWeChatDataCallback::setTaskNumber(5);
    QVERIFY(!pController->PostEraseWeChatDataTask(ET_EXISTING, { { 7, { 1 } } }));
    QCOMPARE(CCtrlEraseWeChatDataCallback::taskNumber(), 5); // untouched
    QCOMPARE(pController->GetActiveTaskKinds(), 0);
    // A null return alone does not prove that nothing was queued. Once the worker is idle, a task
    // posted by mistake would have had its chance to run.
    QVERIFY(kztest::waitWorkerIdle());
    QVERIFY(m_mapReports.isEmpty());
}

// The steps depend on each other: the counts are taken with the device connected and before
// anything is erased, and the data root is fetched after a backup that ended well. A false result
// leaves m_pRoot as it was, so callers must stop there.
bool TstEraseKinds::Prepare(const QString& strUdid)
{
    m_mapReports.clear();
    if (!m_obRoad.CreateDevice(strUdid) || !m_obRoad.PlugAndConnect(strUdid))
        return false;
    m_obBefore = m_obRoad.Kinds(strUdid);
    // Without counts the later loop over the kinds would compare nothing and pass.
    if (m_obBefore.isEmpty())
        return false;
    int nCode = 0;
    if (m_obRoad.Backup(&nCode) != CBT_BACKUP_DONE) {
        qWarning("backup ended with code %d", nCode);
        return false;
    }
    m_pRoot = m_obRoad.PrivacyRoot();
    return true;
}

// Returns the first code of each kind that reported. When the worker does not become idle the map
// is empty, which the caller then sees as missing reports.
QMap<QString, int> TstEraseKinds::WaitForReports(const QStringList& obLSilent)
{
    QElapsedTimer obTimer;
    obTimer.start();
    // The table has 21 signals: with one silent kind the loop waits for 20 kinds, with 19 silent
    // kinds for 2.
    const int nExpected = eraseSignals().size() - obLSilent.size();
    // Counts kinds, not reports, so a kind that reports twice does not end the wait early. After
    // 120 seconds the loop gives up and the caller names the kinds that are missing.
    while (m_mapReports.size() < nExpected && obTimer.elapsed() < 120000)
        QTest::qWait(50);
    // The last expected kind may be followed by a surplus report. Letting the worker finish first
    // gives the caller's check for exactly one report something to catch.
    if (!kztest::waitWorkerIdle())
        return {};
    QMap<QString, int> mapFirst;
    // first() is valid here because an entry comes into being only when a code is appended to it.
    for (auto it = m_mapReports.cbegin(); it != m_mapReports.cend(); ++it)
        mapFirst.insert(it.key(), it.value().first());
    return mapFirst;
}

// Callers make this their last step: a failed check inside returns from this function only, and
// code after the call would still run.
void TstEraseKinds::EraseAndCheck(const QString& strUdid, const std::function<void()>& postAll,
    const QStringList& obLSilent, const Deltas& mapDeltas, const QStringList& obLAllDeleted)
{
    postAll();
    const QMap<QString, int> mapFirst = WaitForReports(obLSilent);
    for (const auto& stSignal : eraseSignals()) {
        const QString& strName = stSignal.first;
        // A silent kind must not report at all. It is skipped after that, as it has no code to
        // check.
        if (obLSilent.contains(strName)) {
            QVERIFY2(!mapFirst.contains(strName), qPrintable(strName));
            continue;
        }
        // Three separate checks tell the failures apart: no report, a report with another code, or
        // more than one report.
        QVERIFY2(mapFirst.contains(strName), qPrintable("no report of " + strName));
        QVERIFY2(mapFirst.value(strName) == CBT_SUCCESS, qPrintable(strName));
        QVERIFY2(m_mapReports.value(strName).size() == 1, qPrintable(strName));
    }

    // Erases edit the backup only: the device changes at the restore.
    QCOMPARE(m_obRoad.Kinds(strUdid), m_obBefore);
    QCOMPARE(m_obRoad.Restore(RT_AFTER_SELECTIVE_ERASE), int(CBT_RESTORE_DONE));
    const QJsonObject obAfter = m_obRoad.Kinds(strUdid);
    // Goes through every kind of the first snapshot, not just those with a delta. value() gives 0,
    // 0 for a kind without one, so an erase that touches a neighbouring kind fails here too.
    for (const QString& strKind : m_obBefore.keys()) {
        int nExisting = DeviceRoadFixture::Existing(m_obBefore, strKind);
        int nDeleted = DeviceRoadFixture::Deleted(m_obBefore, strKind);
        nExisting -= mapDeltas.value(strKind).first;
        // A kind in obLAllDeleted must end with no deleted records, whatever its delta says. With
        // 12 existing, 3 deleted and a delta of 5 and 2, the result is 7 and 1, or 7 and 0 if the
        // kind is listed.
        nDeleted = obLAllDeleted.contains(strKind) ? 0 : nDeleted - mapDeltas.value(strKind).second;
        QVERIFY2(DeviceRoadFixture::Existing(obAfter, strKind) == nExisting,
            qPrintable(QString("%1: %2 existing, expected %3")
                           .arg(strKind)
                           .arg(DeviceRoadFixture::Existing(obAfter, strKind))
                           .arg(nExisting)));
        QVERIFY2(DeviceRoadFixture::Deleted(obAfter, strKind) == nDeleted,
            qPrintable(QString("%1: %2 deleted, expected %3")
                           .arg(strKind)
                           .arg(DeviceRoadFixture::Deleted(obAfter, strKind))
                           .arg(nDeleted)));
    }
    QVERIFY(m_obRoad.WaitForReturn());
}

QList<IWechatAccount*> TstEraseKinds::WeChatAccounts() const
{
    QList<IWechatAccount*> obLAccounts;
    IWechatAccountManager* pManager = Get(&IPrivacyDataManager::GetWechatAccoutManager);
    // An empty list is enough of an answer: the callers require at least two accounts and fail on
    // it.
    if (!pManager)
        return obLAccounts;
    // Loading has two levels, first the accounts and then the chats of each account. A count is
    // read only after the load that fills it.
    run(pManager->LoadWechatAccountData());
    for (int i = 0; i < pManager->GetCount(); ++i) {
        IWechatAccount* pAccount = pManager->GetItem(i);
        run(pAccount->LoadWechatSessionData());
        obLAccounts.append(pAccount);
    }
    return obLAccounts;
}

// Deleted records are not counted one by one: the kinds are named as ending with none. The deltas
// hold only attachments, which vdevice show counts as existing even when they belong to a deleted
// record.
void TstEraseKinds::eraseDeletedEveryKind()
{
    const QString strUdid = "ERASE-DEL";
    QVERIFY(Prepare(strUdid));
    auto* pSms = Get(&IPrivacyDataManager::GetSmsManager);
    auto* pNotes = Get(&IPrivacyDataManager::GetNoteManager);
    auto* pPhotos = Get(&IPrivacyDataManager::GetPhotoManager);
    auto* pWhatsApp = Get(&IPrivacyDataManager::GetWhatsAppManager);
    auto* pKik = Get(&IPrivacyDataManager::GetKikManager);
    QVERIFY(pSms && pNotes && pPhotos && pWhatsApp && pKik);

    // The attachments of the deleted records go with them; those of
    // existing records stay.
    run(pSms->LoadSmsData());
    run(pNotes->LoadNoteData());
    run(pWhatsApp->LoadWhatsAppData());
    run(pKik->LoadKikData());
    // The chat is not needed to decide; the message's type selects the matching isDeleted
    // overload.
    auto deleted = [](auto*, auto* pMessage) { return isDeleted(pMessage); };
    Deltas mapDeltas;
    // Intersecting with the manager's list leaves out references to attachments the library does
    // not list. If deleted messages refer to 4 attachments and 3 of them are listed, 3 are
    // expected to go.
    mapDeltas["sms-attachments"].first
        = (attachmentRefs(pSms, deleted) & toSet(*pSms->GetAttachmentList())).size();
    // Takes the references of all notes minus those of existing notes. An attachment that both a
    // deleted and an existing note refer to is therefore expected to stay.
    mapDeltas["note-attachments"].first
        = (noteAttachmentRefs(pNotes, nullptr, false) - noteAttachmentRefs(pNotes, nullptr, true))
              .size();
    mapDeltas["whatsapp-attachments"].first
        = (attachmentRefs(pWhatsApp, deleted) & toSet(*pWhatsApp->GetAttachmentList())).size();
    mapDeltas["kik-attachments"].first
        = (attachmentRefs(pKik, deleted) & toSet(*pKik->GetAttachmentList())).size();
    int nGoingAttachments = 0;
    for (const auto& stKind : mapDeltas)
        nGoingAttachments += stKind.first;
    // If the device had no attachments on deleted records, the attachment checks would pass
    // without testing anything.
    QVERIFY(nGoingAttachments > 0);
    // Photos go by identifier: the deleted ones.
    IdList vDeletedPhotos;
    run(pPhotos->LoadPhotoData());
    for (int i = 0; i < pPhotos->GetCount(); ++i) {
        // GetItem returns its result through the pointer, so it is set to null for each round; an
        // item that is not filled in is then skipped instead of repeating the previous one.
        CScanFileInfo* pFile = nullptr;
        pPhotos->GetItem(&pFile, i);
        if (pFile && pFile->nDeleted)
            vDeletedPhotos.push_back(idOf(pFile));
    }
    // WeChat posts one task per account that lists chats.
    CController::AccountIdMap mapWeChat;
    for (IWechatAccount* pAccount : WeChatAccounts()) {
        // The map entry is created by the first chat, so an account without chats gets none and
        // the map's size equals the number of tasks to expect.
        for (int i = 0; i < pAccount->GetCount(); ++i)
            mapWeChat[idOf(pAccount)].push_back(idOf(pAccount->GetItem(i)));
    }
    QVERIFY(mapWeChat.size() >= 2);
    // Taken before the unknown account goes in. With 3 accounts that have chats the map grows to 4
    // entries while the expected number of tasks stays 3.
    const int nWeChatTasks = mapWeChat.size();
    // An account the library does not know makes a task without operation;
    // it must not hold the WeChat report back.
    mapWeChat[0] = { 1 };

    CController* pController = CController::GetInstance();
    // Captures by reference and runs later inside EraseAndCheck, so the maps and lists must
    // outlive that call. A failed QCOMPARE in here leaves only the lambda: the posts after it are
    // not made and show up as missing reports.
    auto postAll = [&] {
        pController->PostEraseSMSDataTask(ET_DELETED, { 1 }); // ids are not read
        pController->PostEraseSMSAttachmentTask(ET_DELETED, {}); // the same erase again
        pController->PostEraseCallLogDataTask(ET_DELETED, {});
        pController->PostEraseNoteDataTask(ET_DELETED, {});
        pController->PostEraseNoteAttachmentTask(ET_DELETED, {});
        pController->PostEraseSafariHistoryDataTask(ET_DELETED, {});
        pController->PostEraseSafariCookieDataTask(ET_DELETED, {});
        pController->PostEraseSafariCacheDataTask(ET_DELETED, {});
        pController->PostErasePhotoAndVideoDataTask(ET_DELETED, vDeletedPhotos);
        pController->PostEraseWhatsAppDataTask(ET_DELETED, {});
        pController->PostEraseWhatsAppAttachmentDataTask(ET_DELETED, {});
        pController->PostEraseWeChatDataTask(ET_DELETED, mapWeChat);
        QCOMPARE(CCtrlEraseWeChatDataCallback::taskNumber(), nWeChatTasks);
        pController->PostEraseWeChatAttachmentDataTask(ET_DELETED, mapWeChat);
        // No task is expected even though the map lists accounts and chats, which is why this kind
        // is passed as silent below.
        QCOMPARE(CCtrlEraseWeChatAttachmentDataCallback::taskNumber(), 0);
        pController->PostEraseViberDataTask(ET_DELETED, {}); // every chat
        pController->PostEraseLineDataTask(ET_DELETED, {});
        pController->PostEraseKikDataTask(ET_DELETED, {});
        pController->PostEraseKikAttachmentDataTask(ET_DELETED, {});
        pController->PostEraseContactDataTask();
        pController->PostEraseCallendarDataTask(ET_DELETED, {});
        pController->PostEraseBookMarkDataTask();
        pController->PostEraseVoiceMemosDataTask();
    };
    // WeChat attachments have no erase of deleted records: no report.
    EraseAndCheck(strUdid, postAll, { "wechat-attachments" }, mapDeltas,
        { "sms-messages", "contacts", "calllog", "notes", "calendar", "safari-history", "bookmarks",
            "voicememos", "photos", "videos", "whatsapp", "viber", "line", "kik", "wechat" });
}

// Several accounts make several tasks but one report. This checks that the report waits for all of
// them and carries the first failure, even when later tasks succeed.
void TstEraseKinds::weChatReportsTheFirstFailedAccount()
{
    const QString strUdid = "ERASE-WECHAT";
    QVERIFY(Prepare(strUdid));
    CController::AccountIdMap mapWeChat;
    for (IWechatAccount* pAccount : WeChatAccounts()) {
        for (int i = 0; i < pAccount->GetCount(); ++i)
            mapWeChat[idOf(pAccount)].push_back(idOf(pAccount->GetItem(i)));
    }
    // With a single account there would be no later success that could hide the failure.
    QVERIFY(mapWeChat.size() >= 2);
    CController* pController = CController::GetInstance();
    // Only an account the library does not know: no task reports.
    QVERIFY(!pController->PostEraseWeChatDataTask(ET_EXISTING, { { 0, { 1 } } }));
    // Attachments of deleted records have no erase.
    QVERIFY(!pController->PostEraseWeChatAttachmentDataTask(ET_DELETED, mapWeChat));
    // The first account's erase fails, the later ones end well.
    QCOMPARE(m_obRoad.Vdevice({ "fault", strUdid, "erase:wechat", "fail", "code=-40" }), 0);
    // Created after the refused posts, so the count covers the real run alone.
    QSignalSpy obWeChat(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseWeChatData);
    QVERIFY(pController->PostEraseWeChatDataTask(ET_EXISTING, mapWeChat));
    QTRY_COMPARE_WITH_TIMEOUT(obWeChat.count(), 1, 30000);
    // The report may not be the last one: once the worker is idle, a second report per account
    // would be visible in the count checked next.
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(obWeChat.count(), 1);
    QCOMPARE(obWeChat.at(0).at(0).toInt(), int(CBT_FAILED));
    QCOMPARE(obWeChat.at(0).at(1).toInt(), -40);
    // A later run without failures reports success.
    obWeChat.clear();
    // Posts the same map again without clearing the fault, which the first account's erase has
    // used up. It also shows that the failure kept from the previous run does not leak into this
    // one.
    QVERIFY(pController->PostEraseWeChatDataTask(ET_EXISTING, mapWeChat));
    QTRY_COMPARE_WITH_TIMEOUT(obWeChat.count(), 1, 30000);
    QCOMPARE(obWeChat.at(0).at(0).toInt(), int(CBT_SUCCESS));
}

// Item 0 of a kind is erased where possible, and its effect is added to mapDeltas while it is
// picked. Attachments need more care, since they can go with their record or by their own erase
// and must be counted once.
void TstEraseKinds::eraseSelectedEveryKind()
{
    const QString strUdid = "ERASE-SEL";
    QVERIFY(Prepare(strUdid));
    auto* pSms = Get(&IPrivacyDataManager::GetSmsManager);
    auto* pCalls = Get(&IPrivacyDataManager::GetCallLogManager);
    auto* pNotes = Get(&IPrivacyDataManager::GetNoteManager);
    auto* pHistory = Get(&IPrivacyDataManager::GetSafariHistoryManager);
    auto* pCookies = Get(&IPrivacyDataManager::GetSafariCookieManager);
    auto* pCache = Get(&IPrivacyDataManager::GetSafariCacheManager);
    auto* pPhotos = Get(&IPrivacyDataManager::GetPhotoManager);
    auto* pWhatsApp = Get(&IPrivacyDataManager::GetWhatsAppManager);
    auto* pViber = Get(&IPrivacyDataManager::GetViberManager);
    auto* pLine = Get(&IPrivacyDataManager::GetLineManager);
    auto* pKik = Get(&IPrivacyDataManager::GetKikManager);
    auto* pCalendar = Get(&IPrivacyDataManager::GetCalendarManager);
    QVERIFY(pSms && pCalls && pNotes && pHistory && pCookies && pCache && pPhotos && pWhatsApp
        && pViber && pLine && pKik && pCalendar);
    // All the load calls in the list are evaluated before the first task runs; the tasks then run
    // one after another. No list may be read before this loop has ended.
    for (ITask* pLoad : { pSms->LoadSmsData(), pCalls->LoadCallLogData(), pNotes->LoadNoteData(),
             pHistory->LoadSafariHistoryData(), pCookies->LoadSafariCookieData(),
             pCache->LoadSafariCacheData(), pPhotos->LoadPhotoData(), pWhatsApp->LoadWhatsAppData(),
             pViber->LoadViberData(), pLine->LoadLineData(), pKik->LoadKikData(),
             pCalendar->LoadCalendarData() })
        run(pLoad);

    // One record of each kind. A chat or note takes its attachments with it;
    // the attachment erases take one of another record.
    Deltas mapDeltas;
    IdList vSms, vCalls, vNotes, vHistory, vCookies, vCache, vPhotos, vWhatsApp, vViber, vLine,
        vKik, vCalendar;
    // Holds attachments of all four kinds that go with the chosen chats and note. It is used
    // twice: to keep them out of the separate picks and to add them to the expected losses.
    QSet<const void*> obGone;
    ISmsThread* pSmsChat = pSms->GetItem(0);
    vSms.push_back(idOf(pSmsChat));
    // The whole chat is erased, including its deleted messages, so both numbers of the delta can
    // grow.
    countChat(pSmsChat, "sms-messages", mapDeltas, [](ISmsMessage* p) { return p->IsDeleted(); });
    for (int j = 0; j < pSmsChat->GetCount(); ++j) {
        for (SMSAttachment* pAttachment : pSmsChat->GetItem(j)->vecAttachments)
            obGone.insert(pAttachment);
    }
    CMemo* pNote = pNotes->GetItem(0);
    vNotes.push_back(idOf(pNote));
    countOne("notes", pNote->nDeleted, mapDeltas);
    for (NoteAttachment* pAttachment : pNote->vecAttachments)
        obGone.insert(pAttachment);
    IWhatsAppSmsThread* pWhatsAppChat = pWhatsApp->GetItem(0);
    vWhatsApp.push_back(idOf(pWhatsAppChat));
    countChat(pWhatsAppChat, "whatsapp", mapDeltas, [](CWhatsAppSms* p) { return p->nDeleted; });
    // Messages without an attachment put a null into the set here; it is taken out once all chats
    // have been read.
    for (int j = 0; j < pWhatsAppChat->GetCount(); ++j)
        obGone.insert(pWhatsAppChat->GetItem(j)->pAttachment);
    IKikSmsThread* pKikChat = pKik->GetItem(0);
    vKik.push_back(idOf(pKikChat));
    countChat(pKikChat, "kik", mapDeltas, [](CKikSms* p) { return p->nDeleted; });
    for (int j = 0; j < pKikChat->GetCount(); ++j)
        obGone.insert(pKikChat->GetItem(j)->pAttachment);
    // Null is no attachment. Left in, it could match a null entry of a manager's list and raise
    // the expected loss by one.
    obGone.remove(nullptr);
    vCalls.push_back(idOf(pCalls->GetItem(0)));
    countOne("calllog", pCalls->GetItem(0)->nDeleted, mapDeltas);
    vHistory.push_back(idOf(pHistory->GetItem(0)));
    countOne("safari-history", pHistory->GetItem(0)->nDeleted, mapDeltas);
    vCookies.push_back(idOf(pCookies->GetItem(0)));
    // Counted as existing without asking the record, as for the cache entry below.
    countOne("cookies", false, mapDeltas);
    vCache.push_back(idOf(pCache->GetItem(0)));
    countOne("cache", false, mapDeltas);
    vCalendar.push_back(idOf(pCalendar->GetItem(0)));
    countOne("calendar", pCalendar->GetItem(0)->nDeleted, mapDeltas);
    CScanFileInfo* pPhoto = nullptr;
    pPhotos->GetItem(&pPhoto, 0);
    QVERIFY(pPhoto);
    vPhotos.push_back(idOf(pPhoto));
    // One erase and one signal serve both, but the device counts videos apart from photos, so the
    // record's type decides which kind must shrink.
    countOne(pPhoto->nType == 1 ? "videos" : "photos", pPhoto->nDeleted, mapDeltas);
    vViber.push_back(idOf(pViber->GetItem(0)));
    countChat(pViber->GetItem(0), "viber", mapDeltas, [](CViberSms* p) { return p->nDeleted; });
    vLine.push_back(idOf(pLine->GetItem(0)));
    countChat(pLine->GetItem(0), "line", mapDeltas, [](CLineSms* p) { return p->nDeleted; });

    // Attachments: those of the erased records go too, and one more each.
    const IdList vSmsAttachment = pickAttachment(*pSms->GetAttachmentList(), obGone);
    const IdList vNoteAttachment = pickAttachment(*pNotes->GetAttachmentList(), obGone);
    const IdList vWhatsAppAttachment = pickAttachment(*pWhatsApp->GetAttachmentList(), obGone);
    const IdList vKikAttachment = pickAttachment(*pKik->GetAttachmentList(), obGone);
    QVERIFY(!vSmsAttachment.empty() && !vNoteAttachment.empty() && !vWhatsAppAttachment.empty()
        && !vKikAttachment.empty());
    const QList<QPair<QString, QSet<const void*>>> obLAttachmentKinds {
        { "sms-attachments", toSet(*pSms->GetAttachmentList()) },
        { "note-attachments", toSet(*pNotes->GetAttachmentList()) },
        { "whatsapp-attachments", toSet(*pWhatsApp->GetAttachmentList()) },
        { "kik-attachments", toSet(*pKik->GetAttachmentList()) }
    };
    // One for the separate pick, plus those that go with the erased records. If 2 of the listed
    // SMS attachments are in obGone, the loss is 3; the intersection sorts the mixed set by kind.
    for (const auto& stKind : obLAttachmentKinds)
        mapDeltas[stKind.first].first += 1 + int((stKind.second & obGone).size());
    // WeChat: the first chat of the first account (every message is
    // selected after a load), and one picture of another account.
    const QList<IWechatAccount*> obLAccounts = WeChatAccounts();
    QVERIFY(obLAccounts.size() >= 2 && obLAccounts.at(0)->GetCount() > 0);
    IWechatThread* pWeChat = obLAccounts.at(0)->GetItem(0);
    // The chat's messages are counted in full, both existing and deleted, as the whole chat is
    // erased.
    countChat(pWeChat, "wechat", mapDeltas, [](IWechat* p) { return p->nDeleted; });
    CController::AccountIdMap mapWeChat { { idOf(obLAccounts.at(0)), { idOf(pWeChat) } },
        { idOf(obLAccounts.at(1)), {} } }; // no chats listed: no task
    CController::AccountIdMap mapWeChatAttachment;
    // The break below leaves the inner loop only; the test for an empty map ends the outer one, so
    // exactly one picture is taken.
    for (int i = 0; i < obLAccounts.at(1)->GetCount() && mapWeChatAttachment.isEmpty(); ++i) {
        IWechatThread* pChat = obLAccounts.at(1)->GetItem(i);
        for (int j = 0; j < pChat->GetCount(); ++j) {
            // Deleted pictures are passed over because the erase is posted for existing records.
            // Taking the picture from the second account keeps it apart from the chat of the first
            // one, so no message is counted twice.
            if (pChat->GetItem(j)->nMsgType == 3 && !pChat->GetItem(j)->nDeleted) {
                mapWeChatAttachment[idOf(obLAccounts.at(1))] = { idOf(pChat->GetItem(j)) };
                countOne("wechat", false, mapDeltas); // the picture message goes with its file
                break;
            }
        }
    }
    QVERIFY(!mapWeChatAttachment.isEmpty());

    CController* pController = CController::GetInstance();
    auto postAll = [&] {
        pController->PostEraseSMSDataTask(ET_EXISTING, vSms);
        pController->PostEraseSMSAttachmentTask(ET_EXISTING, vSmsAttachment);
        pController->PostEraseCallLogDataTask(ET_EXISTING, vCalls);
        pController->PostEraseNoteDataTask(ET_EXISTING, vNotes);
        pController->PostEraseNoteAttachmentTask(ET_EXISTING, vNoteAttachment);
        pController->PostEraseSafariHistoryDataTask(ET_EXISTING, vHistory);
        pController->PostEraseSafariCookieDataTask(ET_EXISTING, vCookies);
        pController->PostEraseSafariCacheDataTask(ET_EXISTING, vCache);
        pController->PostErasePhotoAndVideoDataTask(ET_EXISTING, vPhotos);
        pController->PostEraseWhatsAppDataTask(ET_EXISTING, vWhatsApp);
        pController->PostEraseWhatsAppAttachmentDataTask(ET_EXISTING, vWhatsAppAttachment);
        pController->PostEraseWeChatDataTask(ET_EXISTING, mapWeChat);
        // Two accounts are in the map, but the one with an empty list makes no task.
        QCOMPARE(CCtrlEraseWeChatDataCallback::taskNumber(), 1);
        pController->PostEraseWeChatAttachmentDataTask(ET_EXISTING, mapWeChatAttachment);
        pController->PostEraseViberDataTask(ET_EXISTING, vViber);
        pController->PostEraseLineDataTask(ET_EXISTING, vLine);
        pController->PostEraseKikDataTask(ET_EXISTING, vKik);
        pController->PostEraseKikAttachmentDataTask(ET_EXISTING, vKikAttachment);
        // This erase and those of bookmarks and voice memos take no identifiers. No record is
        // picked for them; their kinds are named below as ending with no deleted records.
        pController->PostEraseContactDataTask();
        pController->PostEraseCallendarDataTask(ET_EXISTING, vCalendar);
        pController->PostEraseBookMarkDataTask();
        pController->PostEraseVoiceMemosDataTask();
    };
    // Contacts, bookmarks and voice memos only erase their deleted records.
    EraseAndCheck(strUdid, postAll, {}, mapDeltas, { "contacts", "bookmarks", "voicememos" });
}

// The road of the erase pages: load into the store, tick records there,
// post the ticked records' identifiers.
void TstEraseKinds::eraseTickedRecordsOfTheStore()
{
    const QString strUdid = "ERASE-ROAD";
    QVERIFY(Prepare(strUdid));
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    // The spies come before the posts, so a load that ends quickly is still counted.
    QSignalSpy obSmsLoaded(pHub, &CTaskCallback::signalLoadSMSData);
    QSignalSpy obCallsLoaded(pHub, &CTaskCallback::signalLoadCallLogData);
    CController* pController = CController::GetInstance();
    pController->PostLoadSMSDataTask();
    pController->PostLoadCallLogDataTask();
    // Both loads must have ended before the store is read. Each is expected to signal once, so the
    // sum is 2 whichever ends first.
    QTRY_COMPARE_WITH_TIMEOUT(obSmsLoaded.count() + obCallsLoaded.count(), 2, 60000);

    CGlobalData* pStore = CGlobalData::GetInstance();
    // The two calls ticked below have to exist, or the expected change would be smaller than
    // intended.
    QVERIFY(pStore->m_obLCallLogSession.size() >= 2);
    Deltas mapDeltas;
    // One conversation without attachments and the first two calls.
    bool bPicked = false;
    // Goes on after the pick on purpose: the tick of every conversation is written, so one set by
    // the load cannot add a second conversation to the erase.
    for (SMS_SESSION& stSession : pStore->m_obLSmsSession) {
        bool bAttachments = false;
        // A conversation with attachments would also lower the count of sms-attachments, for which
        // this test expects no change.
        for (const SMS_MESSAGE& stMessage : stSession.listMessage)
            bAttachments |= !stMessage.listAttachment.isEmpty();
        // True for the first conversation that qualifies and false for all others, as bPicked is
        // set right after it.
        stSession.bChecked = !bPicked && !bAttachments;
        if (!stSession.bChecked)
            continue;
        bPicked = true;
        // Deleted messages in the ticked conversation are counted as well, because the
        // conversation is erased as a whole.
        for (const SMS_MESSAGE& stMessage : stSession.listMessage)
            countOne("sms-messages", stMessage.bDeleted, mapDeltas);
    }
    QVERIFY(bPicked);
    for (int i = 0; i < pStore->m_obLCallLogSession.size(); ++i) {
        CALL_LOG_SESSION& stCall = pStore->m_obLCallLogSession[i];
        // Assigned for all calls, so ticks beyond the first two are cleared.
        stCall.bChecked = i < 2;
        if (stCall.bChecked)
            countOne("calllog", stCall.bDeleted, mapDeltas);
    }
    // Serves both record types, which share the names bChecked and llId. It is called while
    // posting, so it reads the ticks as the store holds them at that moment.
    auto ticked = [](const auto& obList) {
        IdList vIds;
        for (const auto& stRecord : obList) {
            if (stRecord.bChecked)
                vIds.push_back(stRecord.llId);
        }
        return vIds;
    };
    // Everything but the two posted kinds. EraseAndCheck then waits for two reports and fails if
    // another kind reports as well.
    QStringList obLSilent;
    for (const auto& stSignal : eraseSignals()) {
        if (stSignal.first != "sms" && stSignal.first != "calllog")
            obLSilent << stSignal.first;
    }
    EraseAndCheck(strUdid,
        [&] {
            pController->PostEraseSMSDataTask(ET_EXISTING, ticked(pStore->m_obLSmsSession));
            pController->PostEraseCallLogDataTask(ET_EXISTING, ticked(pStore->m_obLCallLogSession));
        },
        obLSilent, mapDeltas, {});
}

QTEST_GUILESS_MAIN(TstEraseKinds)
#include "tst_erase_kinds.moc"
