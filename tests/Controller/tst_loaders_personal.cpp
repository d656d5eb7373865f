// The personal kinds loaded from a virtual device's backup: messages,
// contacts, call history, notes, Safari, photos, calendar, bookmarks and
// voice memos, compared with what the device library holds.

#include <QtTest>

#include <kzdriver/kzdriver.h>

#include <cstdlib>
#include <ctime>
#include <set>

#include "CController.h"
#include "CGlobalData.h"
#include "CTaskCallback.h"
#include "DeviceRoadFixture.h"
#include "LoaderChecks.h"
#include "SignalWait.h"

namespace {

// Device creation, plugging in and the count lookup in initTestCase all go by this id, so the
// three calls must keep using the same one.
const QString kUdid = QStringLiteral("LOADPERSONAL1");
constexpr int kLoadTimeoutMs = 60000;

// Collects the addresses of the library's items as numbers. The loaded lists carry the same
// addresses in llId, so a lookup here tells whether an entry stems from a library item. Null items
// are left out, so the set can be smaller than GetCount().
template <class Item> std::set<quint64> itemIds(IItemList<Item>* pList)
{
    std::set<quint64> setIds;
    for (int i = 0; i < pList->GetCount(); ++i) {
        if (Item* pItem = pList->GetItem(i))
            setIds.insert(reinterpret_cast<quint64>(pItem));
    }
    return setIds;
}

} // namespace

// Compares the lists in CGlobalData with the library's managers, and with the device's own counts
// where it has them. Qt Test runs the private slots in the order declared, and they share one
// device and one process. messages() must come before contactsOncePerAnalysis(), which expects the
// address book to be read already. That slot also runs a second backup, so the slots after it work
// on a newer analysis than the first two.
class TstLoadersPersonal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void messages();
    void contactsOncePerAnalysis();
    void callHistory();
    void notes();
    void safari();
    void photos();
    void calendar();
    void bookmarksAndVoiceMemos();

private:
    // Posts a load and waits for its signal.
    template <class Signal> bool load(void (CController::*pfnPost)(), Signal signal)
    {
        // The spy is connected before the task is posted, so a load that finishes quickly cannot
        // signal unseen.
        QSignalSpy obSpy(CTaskCallback::GetInstance(), signal);
        (CController::GetInstance()->*pfnPost)();
        // Exactly one signal counts as success. A load that has reported twice by the end of the
        // wait fails just like one that timed out.
        return WaitForSignals(obSpy, 1, kLoadTimeoutMs) && obSpy.count() == 1;
    }

    // Fetched anew at each use rather than kept in a member, because the backup is repeated
    // halfway through the class.
    IPrivacyDataManager* root() const { return m_obFixture.PrivacyRoot(); }

    DeviceRoadFixture m_obFixture;
    // What the device holds by kind, read once after connecting. The expected totals are its
    // existing plus its deleted items, a source independent of the library's own counts.
    QJsonObject m_obKinds;
};

void TstLoadersPersonal::initTestCase()
{
    // Date texts are compared as strings, so the time zone is fixed rather than taken from the
    // machine. The variable has to be set before tzset(), which reads it.
    qputenv("TZ", "UTC");
    tzset();
    QVERIFY(m_obFixture.Init());
    // Calls enough that the history is made in parts on several threads.
    QVERIFY(m_obFixture.CreateDevice(kUdid,
        { "--preset", "demo", "--seed", "11", "--apps=0", "--files=0", "--calls=9000" }));
    QVERIFY(m_obFixture.PlugAndConnect(kUdid));
    m_obKinds = m_obFixture.Kinds(kUdid);
    QCOMPARE(m_obFixture.Backup(), int(CBT_BACKUP_DONE));
    // The other slots use root() without a null check. A failure here makes Qt Test skip them
    // instead of letting them crash.
    QVERIFY(root());
}

// Checks conversations from both sides: against the library's threads one by one, then in total
// against the device's message count.
void TstLoadersPersonal::messages()
{
    QVERIFY(load(&CController::PostLoadSMSDataTask, &CTaskCallback::signalLoadSMSData));
    CGlobalData* pData = CGlobalData::GetInstance();
    ISmsManager* pManager = nullptr;
    root()->GetSmsManager(&pManager);
    QVERIFY(pManager);

    const std::set<quint64> setThreads = itemIds(pManager);
    int nThreadsWithMessages = 0;
    // Threads without messages get no conversation. Three threads holding 4, 0 and 2 messages give
    // two entries in the list.
    for (quint64 llId : setThreads)
        nThreadsWithMessages += reinterpret_cast<ISmsThread*>(llId)->GetCount() > 0 ? 1 : 0;
    QCOMPARE(pData->m_obLSmsSession.size(), nThreadsWithMessages);

    // U+FFFC is Unicode's object replacement character, which marks the place of an embedded
    // object within a text.
    const QChar chMark(0xFFFC);
    int nMessages = 0;
    int nMarked = 0;
    int nNamed = 0;
    for (const SMS_SESSION& stSession : pData->m_obLSmsSession) {
        // The id is looked up among the library's threads before it is cast back to a pointer and
        // followed below.
        QVERIFY(setThreads.count(stSession.llId));
        QVERIFY(stSession.bChecked);
        auto* pThread = reinterpret_cast<ISmsThread*>(stSession.llId);
        QCOMPARE(stSession.strAddress, fromLib(pThread->GetAddress()));
        QCOMPARE(stSession.listMessage.size(), pThread->GetCount());
        // An address may hold several numbers separated by commas, and the name must have as many
        // parts: "a,b,c" has two commas, so its name has two as well. A contact whose own name
        // contains a comma would upset this count.
        QCOMPARE(stSession.strName.count(QLatin1Char(',')), stSession.strAddress.count(','));
        // Where no part of the address matched a contact, the name equals the address. A
        // difference therefore shows that the address book was used.
        nNamed += stSession.strName != stSession.strAddress ? 1 : 0;
        QVERIFY(newestFirst(stSession.listMessage, [](const SMS_MESSAGE& m) { return m.tmDate; }));

        // Every library message is in the conversation, text without U+FFFC.
        QStringList obExpected;
        for (int j = 0; j < pThread->GetCount(); ++j) {
            ISmsMessage* pMessage = pThread->GetItem(j);
            const QString strText = fromLib(pMessage->GetText());
            // Counts texts in which the mark stands beside other characters. "Hi" followed by a
            // mark counts, a text that is only the mark does not.
            nMarked += strText.contains(chMark) && strText != chMark ? 1 : 0;
            // Text, date and deleted flag are joined into one key, such as "Hi|01/02/2024
            // 10:00:00|0", so that whole messages can be compared as strings. The comparison with
            // 0 reduces the library's flag to 0 or 1.
            obExpected << QString(strText).remove(chMark) + "|"
                    + deviceDateText(quint64(pMessage->GetDate()), "MM/dd/yyyy HH:mm:ss") + "|"
                    + QString::number(pMessage->IsDeleted() != 0);
        }
        QStringList obActual;
        for (const SMS_MESSAGE& stMessage : stSession.listMessage) {
            QVERIFY(!stMessage.strText.contains(chMark));
            obActual << stMessage.strText + "|" + stMessage.strDate + "|"
                    + QString::number(stMessage.bDeleted);
        }
        // Both sides are sorted because messages may come in a different order from the library's.
        // Repeated messages still have to occur equally often, and the order by time was checked
        // above.
        obExpected.sort();
        obActual.sort();
        QCOMPARE(obActual, obExpected);
        nMessages += stSession.listMessage.size();
    }
    // Without such texts on the device, the checks on removed marks would pass without having
    // tested anything. The next check does the same for names.
    QVERIFY2(nMarked > 0, "the device holds texts with U+FFFC among other text");
    QVERIFY2(nNamed > 0, "some addresses are named from the address book");
    QCOMPARE(nMessages,
        DeviceRoadFixture::Existing(m_obKinds, "sms-messages")
            + DeviceRoadFixture::Deleted(m_obKinds, "sms-messages"));
    // Conversations are ordered by their first message, which is the newest one, as checked for
    // each in the loop. first() requires that no conversation is empty.
    QVERIFY(newestFirst(
        pData->m_obLSmsSession, [](const SMS_SESSION& s) { return s.listMessage.first().tmDate; }));

    // Attachments with parts, in the library's order.
    QStringList obExpected;
    for (const SMSAttachment* pAttachment : *pManager->GetAttachmentList()) {
        // Entries without parts are skipped here because the loop below takes the front part,
        // which must exist.
        if (pAttachment && !pAttachment->vecParts.empty())
            obExpected << QString::number(reinterpret_cast<quint64>(pAttachment));
    }
    QStringList obActual;
    for (const STSmsAccessoryInfo& stInfo : pData->m_obLSmsAccessory) {
        obActual << QString::number(stInfo.llId);
        const auto* pAttachment = reinterpret_cast<const SMSAttachment*>(stInfo.llId);
        // The first part alone supplies the path and name of the entry, however many parts the
        // attachment has.
        QCOMPARE(stInfo.strPath, fromLib(pAttachment->vecParts.front().strPath));
        QCOMPARE(stInfo.strName, fromLib(pAttachment->vecParts.front().strFileName));
        QCOMPARE(stInfo.strDate, deviceDateText(pAttachment->ullTime, "yyyy-MM-dd"));
        QVERIFY(QFile::exists(stInfo.strPath));
    }
    // Compared unsorted, so this checks the order as well as the selection.
    QCOMPARE(obActual, obExpected);
    // The device holds an attachment without parts, which is left out.
    QVERIFY(pManager->GetAttachmentList()->size() > size_t(obActual.size()));
}

// Shows that contacts are read once and then shared by later loads until a new backup. It relies
// on messages() having loaded them, and leaves a fresh analysis with its contacts loaded for the
// slots that follow.
void TstLoadersPersonal::contactsOncePerAnalysis()
{
    CAddressBookManager& obBook = CGlobalData::GetInstance()->m_obAddressBookManager;
    QVERIFY(obBook.m_bContactLoaded); // read by the message load
    // Kept for the end of this slot: the device does not change, so the second analysis must give
    // the same number.
    const int nContacts = obBook.m_obLContactInfo.size();
    QCOMPARE(nContacts,
        DeviceRoadFixture::Existing(m_obKinds, "contacts")
            + DeviceRoadFixture::Deleted(m_obKinds, "contacts"));
    for (const CONTACT_INFO& stContact : obBook.m_obLContactInfo) {
        QVERIFY(!stContact.strName.startsWith(' ') && !stContact.strName.endsWith(' '));
        // Numbers are held without spaces and hyphens: "555-01 23" would be stored as "5550123".
        for (const QString& strPhone : stContact.listPhone)
            QVERIFY(!strPhone.contains(' ') && !strPhone.contains('-'));
    }

    // The call-log load matches through the index the message load made.
    const CAddressBookManager::NumberIndex* pIndex = &obBook.Index();
    QVERIFY(load(&CController::PostLoadCallLogDataTask, &CTaskCallback::signalLoadCallLogData));
    // Compares addresses, not contents: the same index object must still be in use after the
    // call-log load.
    QCOMPARE(&obBook.Index(), pIndex);

    // A second load of this analysis leaves the list alone; the contact
    // load still reports.
    obBook.m_obLContactInfo.first().strCompany = QStringLiteral("marker");
    QVERIFY(load(&CController::PostLoadCallLogDataTask, &CTaskCallback::signalLoadCallLogData));
    QVERIFY(load(&CController::PostLoadAddressBookTask, &CTaskCallback::signalLoadAddressBookData));
    // The marker exists only in memory, not on the device, so reading the contacts again would
    // have wiped it out.
    QCOMPARE(obBook.m_obLContactInfo.first().strCompany, QStringLiteral("marker"));

    // A new analysis reads them again.
    QCOMPARE(m_obFixture.Backup(), int(CBT_BACKUP_DONE));
    // The backup itself clears the flag. The contacts are read again only when the next load asks
    // for them.
    QVERIFY(!obBook.m_bContactLoaded);
    QVERIFY(load(&CController::PostLoadAddressBookTask, &CTaskCallback::signalLoadAddressBookData));
    QVERIFY(obBook.m_bContactLoaded);
    QCOMPARE(obBook.m_obLContactInfo.size(), nContacts);
    QVERIFY(obBook.m_obLContactInfo.first().strCompany != QStringLiteral("marker"));
}

// Every library call must appear once the list is loaded, with its fields matching the item that
// its id points to.
void TstLoadersPersonal::callHistory()
{
    QVERIFY(load(&CController::PostLoadCallLogDataTask, &CTaskCallback::signalLoadCallLogData));
    const QList<CALL_LOG_SESSION>& obList = CGlobalData::GetInstance()->m_obLCallLogSession;
    ICallLogManager* pManager = nullptr;
    root()->GetCallLogManager(&pManager);
    QCOMPARE(obList.size(), int(itemIds(pManager).size()));
    QVERIFY(newestFirst(obList, [](const CALL_LOG_SESSION& c) { return c.tmDate; }));
    const std::set<quint64> setIds = itemIds(pManager);
    for (const CALL_LOG_SESSION& stCall : obList) {
        QVERIFY(setIds.count(stCall.llId));
        const auto* pCall = reinterpret_cast<const CCalllog*>(stCall.llId);
        QCOMPARE(stCall.strNumber, fromLib(pCall->strNumber));
        QCOMPARE(stCall.tmDate, pCall->nDate);
        QCOMPARE(stCall.strDate, deviceDateText(pCall->nDate, "MM/dd/yyyy HH:mm:ss"));
        // Seconds become hours, minutes and seconds. For 3725: 3725 / 3600 is 1, the remaining 125
        // / 60 is 2, and 3725 % 60 is 5, giving "01:02:05".
        QCOMPARE(stCall.strDuration,
            QString::asprintf("%02d:%02d:%02d", pCall->nDuration / 3600,
                pCall->nDuration % 3600 / 60, pCall->nDuration % 60));
        QCOMPARE(stCall.nType, pCall->nCallType);
        QCOMPARE(stCall.bDeleted, pCall->nDeleted != 0);
        const QString strMatched
            = CGlobalData::GetInstance()->m_obAddressBookManager.GetMatchedContactName(
                stCall.strNumber);
        // A caller with no matching contact is listed under the number, so the name is not left
        // blank.
        QCOMPARE(stCall.strName, strMatched.isEmpty() ? stCall.strNumber : strMatched);
    }
}

void TstLoadersPersonal::notes()
{
    QVERIFY(load(&CController::PostLoadNoteDataTask, &CTaskCallback::signalLoadNoteData));
    CGlobalData* pData = CGlobalData::GetInstance();
    INoteManager* pManager = nullptr;
    root()->GetNoteManager(&pManager);
    int nListed = 0;
    for (int i = 0; i < pManager->GetCount(); ++i) {
        const CMemo* pMemo = pManager->GetItem(i);
        // A note is listed if it has a text or a title. Only those lacking both, and null items,
        // are left out.
        nListed += pMemo && !(pMemo->strText.empty() && pMemo->strTitle.empty()) ? 1 : 0;
    }
    QCOMPARE(pData->m_obLNoteInfo.size(), nListed);
    QVERIFY(newestFirst(pData->m_obLNoteInfo, [](const STNoteSession& n) { return n.tmTime; }));
    for (const STNoteSession& stNote : pData->m_obLNoteInfo) {
        const auto* pMemo = reinterpret_cast<const CMemo*>(stNote.llId);
        // The title stands in as content when the text is empty.
        QCOMPARE(stNote.strContent,
            pMemo->strText.empty() ? fromLib(pMemo->strTitle) : fromLib(pMemo->strText));
        // strDate and strTime come from two different times of the note, and both hold a full date
        // and time.
        QCOMPARE(stNote.strDate, deviceDateText(pMemo->nTime1, "MM/dd/yyyy HH:mm:ss"));
        QCOMPARE(stNote.strTime, deviceDateText(pMemo->nTime2, "MM/dd/yyyy HH:mm:ss"));
        // The text parts give back the text without its marks; each mark
        // is one attachment part.
        QString strJoined;
        int nAttachmentParts = 0;
        // Type 0 is a text part and anything else counts as an attachment. "A", a mark and "B"
        // make three parts: the joined text is "AB" and one attachment is counted.
        for (const STNoteRecord* pPart : stNote.listRecord) {
            if (pPart->nType == 0)
                strJoined += pPart->strContent;
            else
                ++nAttachmentParts;
        }
        QString strExpected = stNote.strContent;
        // Counted before the marks are removed from the string below.
        const int nMarks = strExpected.count(QChar(0xFFFC));
        // A lone line break after the last mark adds no part.
        if (strExpected.endsWith(QString(QChar(0xFFFC)) + "\n"))
            strExpected.chop(1);
        // Comes after the line break is dropped, since that test needs the mark still in place.
        // "A", a mark and a line break thus reduce to "A".
        strExpected.remove(QChar(0xFFFC));
        QCOMPARE(strJoined, strExpected);
        QCOMPARE(nAttachmentParts, nMarks);
    }
    QCOMPARE(pData->m_obLNoteAttachment.size(), int(pManager->GetAttachmentList()->size()));
    for (const STNoteAttachment& stEntry : pData->m_obLNoteAttachment) {
        const auto* pAttachment = reinterpret_cast<const NoteAttachment*>(stEntry.llId);
        // The alternative path is used only when the main one is empty.
        QCOMPARE(stEntry.strPath,
            fromLib(pAttachment->strPath.empty() ? pAttachment->strAltPath : pAttachment->strPath));
    }
}

// Loads history, cookies and cache in turn. History and cache keep the library's order, while
// cookies are sorted by creation time.
void TstLoadersPersonal::safari()
{
    CGlobalData* pData = CGlobalData::GetInstance();
    QVERIFY(load(
        &CController::PostLoadSafariHistoryDataTask, &CTaskCallback::signalLoadSafariHistoryData));
    ISafariHistoryManager* pHistory = nullptr;
    root()->GetSafariHistoryManager(&pHistory);
    QStringList obExpected;
    for (int i = 0; i < pHistory->GetCount(); ++i) {
        const CSarfarHistory* pEntry = pHistory->GetItem(i);
        // An entry with a title or an address is enough to be listed; one with neither is dropped.
        if (pEntry && !(pEntry->strTitle.empty() && pEntry->strUrl.empty()))
            obExpected << fromLib(pEntry->strTitle) + "|" + fromLib(pEntry->strUrl);
    }
    QStringList obActual;
    for (const STSafariHistoryData& stEntry : pData->m_obLSafariHistory)
        obActual << stEntry.strTitle + "|" + stEntry.strUrl;
    QCOMPARE(obActual, obExpected); // library order

    QVERIFY(load(
        &CController::PostLoadSafariCookieDataTask, &CTaskCallback::signalLoadSafariCookieData));
    ISafariCookieManager* pCookies = nullptr;
    root()->GetSafariCookieManager(&pCookies);
    QCOMPARE(pData->m_obLSafariCookie.size(), int(itemIds(pCookies).size()));
    QVERIFY(newestFirst(
        pData->m_obLSafariCookie, [](const STSafariCookieData& c) { return c.tmCreated; }));
    for (const STSafariCookieData& stCookie : pData->m_obLSafariCookie) {
        const auto* pCookie = reinterpret_cast<const CCookieContent*>(stCookie.llId);
        // The value passes through qint64 before it is narrowed, so -1 becomes 4294967295.
        // Converting a negative floating-point value straight to an unsigned type is undefined in
        // C++.
        QCOMPARE(stCookie.tmCreated, quint32(qint64(pCookie->dCreated)));
        QCOMPARE(stCookie.strCreated, deviceDateText(stCookie.tmCreated, "yyyy-MM-dd hh:mm:ss"));
        QCOMPARE(stCookie.strNamePart1, fromLib(pCookie->strDomain));
        QCOMPARE(stCookie.strNamePart2, fromLib(pCookie->strName));
    }

    QVERIFY(
        load(&CController::PostLoadSafariCacheDataTask, &CTaskCallback::signalLoadSafariCacheData));
    ISafariCacheManager* pCache = nullptr;
    root()->GetSafariCacheManager(&pCache);
    // Groups are neither filtered nor sorted, so the same index refers to the same group on both
    // sides.
    QCOMPARE(pData->m_obLSafariCache.size(), pCache->GetCount());
    for (int i = 0; i < pCache->GetCount(); ++i) {
        const STSafariCacheSession& stGroup = pData->m_obLSafariCache.at(i);
        const CacheGroupsModel* pGroup = pCache->GetItem(i);
        QCOMPARE(stGroup.llId, reinterpret_cast<quint64>(pGroup));
        QCOMPARE(stGroup.strName, fromLib(pGroup->strName));
        // The sizes must agree before the inner loop, which uses one index for both lists.
        QCOMPARE(stGroup.listCache.size(), int(pGroup->vecEntries.size()));
        for (int e = 0; e < stGroup.listCache.size(); ++e)
            QCOMPARE(stGroup.listCache.at(e).strName,
                QString::fromStdWString(pGroup->vecEntries[size_t(e)].strText));
    }
}

void TstLoadersPersonal::photos()
{
    QVERIFY(load(
        &CController::PostLoadPhotoAndVideoDataTask, &CTaskCallback::signalLoadPhotoAndVideoData));
    const QList<PHOTO_INFO>& obList = CGlobalData::GetInstance()->m_obLPhotoInfo;
    IPhotoManager* pManager = nullptr;
    root()->GetPhotoManager(&pManager);
    // Every photo and video of the device, a video without a thumbnail too.
    int nOnDevice = 0;
    for (const char* pszKind : { "photos", "videos" })
        nOnDevice += DeviceRoadFixture::Existing(m_obKinds, pszKind)
            + DeviceRoadFixture::Deleted(m_obKinds, pszKind);
    // The library's count is checked before the loaded list's, so a failure shows which of the two
    // lost items.
    QCOMPARE(pManager->GetCount(), nOnDevice);
    QCOMPARE(obList.size(), nOnDevice);
    QVERIFY(newestFirst(obList, [](const PHOTO_INFO& p) { return p.nSortTime; }));
    for (const PHOTO_INFO& stPhoto : obList) {
        const auto* pFile = reinterpret_cast<const CScanFileInfo*>(stPhoto.llId);
        QCOMPARE(stPhoto.strPath, fromLib(pFile->strThumbPath));
        // The listed path is the thumbnail's, and it must name a real file for every entry,
        // including a video that had no thumbnail on the device.
        QVERIFY(QFile::exists(stPhoto.strPath));
        QCOMPARE(stPhoto.strDate, deviceDateText(quint64(pFile->tmDate), "yyyy-MM-dd"));
        QCOMPARE(stPhoto.bDeleted, pFile->nDeleted != 0);
        QCOMPARE(stPhoto.nType, pFile->nType);
        QVERIFY(stPhoto.bChecked);
    }
}

void TstLoadersPersonal::calendar()
{
    QVERIFY(load(&CController::PostLoadCallendarDataTask, &CTaskCallback::signalLoadCallendarData));
    const QList<CALENDAR>& obList = CGlobalData::GetInstance()->m_obLCalendarInfo;
    QCOMPARE(obList.size(),
        DeviceRoadFixture::Existing(m_obKinds, "calendar")
            + DeviceRoadFixture::Deleted(m_obKinds, "calendar"));
    bool bSeenWithoutStart = false;
    for (const CALENDAR& stEvent : obList) {
        const auto* pEvent = reinterpret_cast<const CCalendar*>(stEvent.llId);
        QCOMPARE(stEvent.strTitle, fromLib(pEvent->strTitle));
        // Read as signed, so a value with the top bit set turns negative and counts as no start.
        // All bits set gives -1, which is shown as "unknown" with tmStart 0.
        const auto llStart = static_cast<qint64>(pEvent->ullStartTime);
        QCOMPARE(stEvent.strStart,
            llStart > 0 ? deviceDateText(quint64(llStart), "MM/dd/yyyy hh:mm")
                        : QString("unknown"));
        QCOMPARE(stEvent.tmStart, llStart > 0 ? llStart : 0);
        // Events with a start come first.
        if (stEvent.tmStart <= 0)
            bSeenWithoutStart = true;
        else
            QVERIFY(!bSeenWithoutStart);
    }
    // Events with a start are ordered by start, the rest by end, both newest first. Starts of 300,
    // 100, 0, 0 pass if the third event's end is not before the fourth's. The pair where the two
    // groups meet is not compared, as the loop above covers it.
    for (int i = 1; i < obList.size(); ++i) {
        if (obList.at(i).tmStart > 0)
            QVERIFY(obList.at(i - 1).tmStart >= obList.at(i).tmStart);
        else if (obList.at(i - 1).tmStart <= 0)
            QVERIFY(obList.at(i - 1).tmEnd >= obList.at(i).tmEnd);
    }
}

void TstLoadersPersonal::bookmarksAndVoiceMemos()
{
    CGlobalData* pData = CGlobalData::GetInstance();
    QVERIFY(load(&CController::PostLoadBookMarkDataTask, &CTaskCallback::signalLoadBookMarkData));
    IBookmarkManager* pBookmarks = nullptr;
    root()->GetBookmarkManager(&pBookmarks);
    // Bookmarks are listed in full and in library order, which the comparison by index below
    // depends on.
    QCOMPARE(pData->m_obLBookmark.size(), pBookmarks->GetCount());
    int nDeleted = 0;
    for (int i = 0; i < pBookmarks->GetCount(); ++i) {
        QCOMPARE(pData->m_obLBookmark.at(i).strUrl, fromLib(pBookmarks->GetItem(i)->strUrl));
        nDeleted += pData->m_obLBookmark.at(i).bDeleted ? 1 : 0;
    }
    // Deleted bookmarks stay in the list with their flag set, and their number must match what the
    // device reports as deleted.
    QCOMPARE(nDeleted, DeviceRoadFixture::Deleted(m_obKinds, "bookmarks"));

    QVERIFY(
        load(&CController::PostLoadVoiceMemosDataTask, &CTaskCallback::signalLoadVoiceMemosData));
    IVoiceMemoManager* pMemos = nullptr;
    root()->GetVoiceMemoManager(&pMemos);
    // As with bookmarks, nothing is left out or reordered, so index i is the same memo on both
    // sides.
    QCOMPARE(pData->m_obLVoiceMemo.size(), pMemos->GetCount());
    for (int i = 0; i < pMemos->GetCount(); ++i) {
        const CVoiceMemo* pMemo = pMemos->GetItem(i);
        const VOICEMEMO& stMemo = pData->m_obLVoiceMemo.at(i);
        QCOMPARE(stMemo.strName, fromLib(pMemo->strName));
        QCOMPARE(stMemo.strExtra1, fromLib(pMemo->strExtra1));
        QCOMPARE(stMemo.ullExtra1, quint64(pMemo->ullExtra1));
        QCOMPARE(stMemo.bDeleted, pMemo->nDeleted != 0);
    }
}

// Supplies main() with an application object. The moc output is included after it because the
// Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TstLoadersPersonal)
#include "tst_loaders_personal.moc"
