// The scan result of "Erase Deleted Files" and "Erase Private Data" on a
// virtual device: full scans against vdevice show, an empty device, the
// filters on a small hand-made store, the selection and the photo grid.

#include "ScanRoad.h"

#include "CController.h"
#include "CGlobalData.h"
#include "CImageShowWid.h"
#include "CStrangeCheckbox.h"
#include "CTaskCallback.h"
#include "KZCustomNOButton.h"
#include "KZMessageBox.h"
#include "KZModeModel.h"
#include "KZScanResultView.h"
#include "MainView.h"
#include "MessageView.h"
#include "Note.h"
#include "ScanningData.h"

#include <kzdriver/kzdriver.h>

#include <QApplication>
#include <QJsonObject>
#include <QMap>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Shared by all tests: main calls Init before the QApplication exists, initTestCase and
// cleanupTestCase call Start and Stop, and cleanup unplugs the devices between tests.
ScanRoad g_obRoad;

// The order counts here and in kPrivateKeys: both are compared with the keys of the tree as whole
// lists. Nodes for further WeChat accounts are not part of them; fullScan appends those.
const QStringList kDeletedKeys
    = { "Message", "Contact", "Calendar", "Call History", "Note", "Safari History", "Bookmark",
          "Photo & Video", "Voice Memo", "Kik", "Viber", "LINE", "WhatsApp", "WeChat" };
const QStringList kPrivateKeys
    = { "Message", "Calendar", "Call History", "Safari Cookie", "Safari Cache", "Safari History",
          "Photo & Video", "Note", "SMS Attachment", "Memo Attachment", "Kik", "MKik Attachment",
          "Viber", "LINE", "WhatsApp", "WhatsApp Attachment", "WeChat", "WeChat Attachment" };

// Adds up the counts of some kinds in the device's JSON listing. With photos at 3 deleted and
// videos at 2 deleted, the state "deleted" gives 5. An empty strState adds existing and deleted. A
// kind or state that is not in the listing counts as 0, because toInt() of a missing value is 0.
int shown(const QJsonObject& obShow, const QStringList& obLKinds, const QString& strState)
{
    int n = 0;
    for (const QString& strKind : obLKinds) {
        const QJsonObject obKind = obShow.value("kinds").toObject().value(strKind).toObject();
        n += strState.isEmpty() ? obKind.value("existing").toInt() + obKind.value("deleted").toInt()
                                : obKind.value(strState).toInt();
    }
    return n;
}

// Messages of the mode in the kept conversations; -1 when one kept
// conversation has none.
template <class L, class F> int modeMessages(const L& obLChats, F fnMessages, bool bDeleted)
{
    // Conversations with 2 and 3 messages of the mode give 5; with 2 and 0 they give -1; an empty
    // list gives 0. So a caller that tests for > 0 also demands a conversation, while >= 0 only
    // rules out one that should have been dropped.
    int nTotal = 0;
    for (const auto& stChat : obLChats) {
        int n = 0;
        for (const auto& stMsg : fnMessages(stChat))
            n += stMsg.bDeleted == bDeleted ? 1 : 0;
        if (n == 0)
            return -1;
        nTotal += n;
    }
    return nTotal;
}

// A WeChat message record of the library, made here for the filter fixture.
class TestWechat : public IWechat {
public:
    TestWechat(int nType, int nDel, const char* pszMedia, const char* pszThumb)
    {
        nMsgType = nType;
        nDeleted = nDel;
        strMediaPath = pszMedia;
        strThumbPath = pszThumb;
        // The seconds count from 2001-01-01 UTC: 699969600 + 978307200 = 1678276800 in Unix time.
        // Noon keeps the calendar day the same in zones from UTC-12 to just under UTC+12, so the
        // date that filters() expects does not hang on the local zone there.
        ullTime = 699969600; // 2023-03-08 12:00 UTC
        message = "pic";
    }
    ~TestWechat() override = default;
};

} // namespace

// Three kinds of test share one window and one store. The scan tests plug in a virtual device and
// go through the click and the wait for the result; filters() fills the store by hand and sends
// the loader signals itself; freshPage() looks at the untouched page. Qt Test runs the slots in
// the order declared here, so freshPage() comes before a scan has added nodes.
class TstScanResult : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void freshPage_data();
    void freshPage();
    void fullScan_data();
    void fullScan();
    void emptyDevice_data();
    void emptyDevice();
    void filters_data();
    void filters();
    void leaveQuestionAfterUnplug();

private:
    void runScan(int nMode);
    // The node counts the rules give on what the loaders hand over.
    void followLoads(bool bDeleted);

    // Tree key to expected count. The slots of followLoads write it while the loaders report, and
    // fullScan reads it only after WaitResult.
    QMap<QString, int> m_mapExpected;
    // Kept so that fullScan can cut the slots off again after the scan.
    QList<QMetaObject::Connection> m_obLFollow;
};

void TstScanResult::initTestCase()
{
    QVERIFY(g_obRoad.Start());
}

void TstScanResult::cleanupTestCase()
{
    g_obRoad.Stop();
}

// Qt Test calls this after each data row, also after a failed one, so a device that a broken-off
// test left plugged in doesn't reach the next row.
void TstScanResult::cleanup()
{
    g_obRoad.UnplugAll();
}

// For tests that don't look at the page while the scan runs. fullScan does the two steps itself,
// because it checks the scanning state between them.
void TstScanResult::runScan(int nMode)
{
    g_obRoad.ClickScan(nMode);
    QVERIFY(g_obRoad.WaitResult(nMode));
}

template <class L, class F> int matching(const L& obList, F fnMatch)
{
    return int(std::count_if(obList.begin(), obList.end(), fnMatch));
}

// Works out the expected node counts independently of the page: a slot on each loader signal
// counts the raw lists in the store. It has to be called before the scan is clicked, or early
// signals would be missed.
void TstScanResult::followLoads(bool bDeleted)
{
    // Keys left from the row of the other mode would otherwise be compared with this mode's tree.
    m_mapExpected.clear();
    m_obLFollow.clear();
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    CGlobalData* pStore = CGlobalData::GetInstance();
    // The slots run long after this call has returned. Capturing this reference by reference binds
    // the member behind it and not a local; the other captures are copies.
    QMap<QString, int>& mapExpected = m_mapExpected;
    auto follow = [&](auto pfnSignal, std::function<void()> fnCount) {
        // A direct connection runs the count inside the emit, on the thread that sends the signal.
        // A queued one would run later, when the page may already have dropped records from the
        // same lists, and would then only confirm the page's own result.
        m_obLFollow << QObject::connect(pHub, pfnSignal, pHub, fnCount, Qt::DirectConnection);
    };
    auto mode = [bDeleted](const auto& stRecord) { return stRecord.bDeleted == bDeleted; };
    // Counts conversations, not messages: one message of the mode is enough. A conversation with 1
    // deleted and 9 existing messages counts in both modes, an empty one in neither.
    auto chats = [mode](const auto& obList, auto pfnMessages) {
        return matching(obList, [&](const auto& stChat) {
            // The callbacks return the list by value. The name keeps that one copy alive, so that
            // begin() and end() belong to the same container.
            const auto& vMessages = pfnMessages(stChat);
            return std::any_of(vMessages.begin(), vMessages.end(), mode);
        });
    };
    // Only the tree of deleted data has a contact node. No signal of its own is followed for
    // contacts; they are counted together with the call log.
    auto contacts = [=, &mapExpected] {
        if (bDeleted)
            mapExpected["Contact"]
                = matching(pStore->m_obAddressBookManager.m_obLContactInfo, mode);
    };
    follow(&CTaskCallback::signalLoadSMSData, [=, &mapExpected] {
        mapExpected["Message"]
            = chats(pStore->m_obLSmsSession, [](const SMS_SESSION& s) { return s.listMessage; });
        // Attachment nodes exist only for private data, and they count the whole list without
        // looking at the deleted flag.
        if (!bDeleted)
            mapExpected["SMS Attachment"] = pStore->m_obLSmsAccessory.size();
    });
    follow(&CTaskCallback::signalLoadCallLogData, [=, &mapExpected] {
        mapExpected["Call History"] = matching(pStore->m_obLCallLogSession, mode);
        contacts();
    });
    follow(&CTaskCallback::signalLoadCallendarData,
        [=, &mapExpected] { mapExpected["Calendar"] = matching(pStore->m_obLCalendarInfo, mode); });
    follow(&CTaskCallback::signalLoadNoteData, [=, &mapExpected] {
        mapExpected["Note"] = matching(pStore->m_obLNoteInfo, mode);
        if (!bDeleted)
            mapExpected["Memo Attachment"] = pStore->m_obLNoteAttachment.size();
    });
    follow(&CTaskCallback::signalLoadSafariHistoryData, [=, &mapExpected] {
        mapExpected["Safari History"] = matching(pStore->m_obLSafariHistory, mode);
    });
    follow(&CTaskCallback::signalLoadPhotoAndVideoData, [=, &mapExpected] {
        mapExpected["Photo & Video"] = matching(pStore->m_obLPhotoInfo, mode);
    });
    // These two pairs belong to one mode each: bookmarks and voice memos to deleted data, Safari
    // cookies and cache to private data. A key written for the wrong mode would have no node to
    // match. Cookies and cache are counted whole.
    if (bDeleted) {
        follow(&CTaskCallback::signalLoadBookMarkData,
            [=, &mapExpected] { mapExpected["Bookmark"] = matching(pStore->m_obLBookmark, mode); });
        follow(&CTaskCallback::signalLoadVoiceMemosData, [=, &mapExpected] {
            mapExpected["Voice Memo"] = matching(pStore->m_obLVoiceMemo, mode);
        });
    } else {
        follow(&CTaskCallback::signalLoadSafariCookieData,
            [=, &mapExpected] { mapExpected["Safari Cookie"] = pStore->m_obLSafariCookie.size(); });
        follow(&CTaskCallback::signalLoadSafariCacheData,
            [=, &mapExpected] { mapExpected["Safari Cache"] = pStore->m_obLSafariCache.size(); });
    }
    auto app = [](const auto& s) { return s.vecMessage; };
    follow(&CTaskCallback::signalLoadWhatsAppData, [=, &mapExpected] {
        mapExpected["WhatsApp"] = chats(pStore->m_obLWhatsApp, app);
        if (!bDeleted)
            mapExpected["WhatsApp Attachment"] = pStore->m_obLWhatsAppAttachment.size();
    });
    follow(&CTaskCallback::signalLoadViberData,
        [=, &mapExpected] { mapExpected["Viber"] = chats(pStore->m_obLViberSms, app); });
    follow(&CTaskCallback::signalLoadLineData,
        [=, &mapExpected] { mapExpected["LINE"] = chats(pStore->m_obLLineSms, app); });
    follow(&CTaskCallback::signalLoadKikData, [=, &mapExpected] {
        mapExpected["Kik"] = chats(pStore->m_obLKikSms, app);
        if (!bDeleted)
            mapExpected["MKik Attachment"] = pStore->m_obLKikAttachment.size();
    });
    follow(&CTaskCallback::signalLoadWeChatData, [=, &mapExpected] {
        // Accounts with a conversation of the mode, numbered in order.
        int nNumber = 0;
        // An account without a conversation of the mode takes no number. With 2, 0 and 3 matching
        // conversations, the result is "WeChat" = 2 and "WeChat-2" = 3, so the third account gets
        // the second node.
        for (int i = 0; i < pStore->m_obLWeChatAccount.size(); ++i) {
            const int nSessions = matching(pStore->m_obLWeChatAccount.at(i).vecSession,
                [bDeleted](const WeChatSession* pSession) {
                    return std::any_of(pSession->vWeChatMsgs.begin(), pSession->vWeChatMsgs.end(),
                        [bDeleted](
                            const WeChatSMSBase* pMsg) { return pMsg->bDeleted == bDeleted; });
                });
            if (nSessions == 0)
                continue;
            ++nNumber;
            mapExpected[nNumber == 1 ? QString("WeChat") : QString("WeChat-%1").arg(nNumber)]
                = nSessions;
        }
    });
}

void TstScanResult::freshPage_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("deleted files") << int(eEraseDeletedDataModel);
    QTest::newRow("private data") << int(eErasePrivateDataModel);
}

void TstScanResult::freshPage()
{
    QFETCH(int, mode);
    KZScanResultView* pResult = ScanRoad::Result(mode);
    QCOMPARE(ScanRoad::Keys(mode), mode == eEraseDeletedDataModel ? kDeletedKeys : kPrivateKeys);
    QCOMPARE(pResult->form().label_Scan_Type->text(),
        mode == eEraseDeletedDataModel ? QString("Deleted Data") : QString("Private Data"));
    QCOMPARE(pResult->form().labelInfo_4->text(), QString("Loading data, please wait..."));
    QVERIFY(!ScanRoad::Enabled(pResult->form().btnBack));
    QVERIFY(!ScanRoad::Enabled(pResult->form().btnEraseNow));
    for (const QString& strKey : ScanRoad::Keys(mode)) {
        QTreeWidgetItem* pItem = ScanRoad::Node(mode, strKey);
        QCOMPARE(ScanRoad::Count(mode, strKey), 0);
        QVERIFY(!(pItem->flags() & Qt::ItemIsEnabled));
        // Column 0 of the row carries a widget, not a plain check state. The cast gives null if
        // there is no such box, which is why pBox is tested first below.
        auto* pBox = qobject_cast<CStrangeCheckbox*>(
            pResult->form().treeWidget_Scan_Type->itemWidget(pItem, 0));
        QVERIFY(pBox && pBox->checkState() == Qt::Unchecked && !pBox->checkBox()->isEnabled());
    }
    QCOMPARE(ScanRoad::Model(mode)->CurrentPageIndex(), int(EP_START));
}

void TstScanResult::fullScan_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Erase Deleted Files") << int(eEraseDeletedDataModel);
    QTest::newRow("Erase Private Data") << int(eErasePrivateDataModel);
}

void TstScanResult::fullScan()
{
    QFETCH(int, mode);
    // The mode number in the id gives each row a device of its own.
    const QString strUdid = QStringLiteral("FULL%1").arg(mode);
    QVERIFY(g_obRoad.Connect(strUdid));
    // Taken before the scan for two uses: the source of the expected device counts, and the
    // picture that the listing must still match at the end.
    const QJsonObject obBefore = g_obRoad.Show(strUdid);
    const bool bDeleted = mode == eEraseDeletedDataModel;
    const QString strState = bDeleted ? "deleted" : "existing";
    KZScanResultView* pResult = ScanRoad::Result(mode);

    // The slots must be in place before the click, since loading may begin at once.
    followLoads(bDeleted);
    g_obRoad.ClickScan(mode);
    // Scanning: tabs off but the current one, Stop shown, nothing clickable.
    QCOMPARE(ScanRoad::Model(mode)->CurrentPageIndex(), int(EP_SCAN_RESULT));
    QCOMPARE(g_obRoad.EnabledTabs(), 1);
    QVERIFY(pResult->form().pushButton_2->isVisible());
    QCOMPARE(pResult->form().pushButton_2->text(), QString(" Stop"));
    QVERIFY(pResult->m_pScanningData && pResult->m_pScanningData->isVisible());
    QVERIFY(g_obRoad.WaitResult(mode));
    // Without this the slots would fire again in later tests, as filters() sends the same signals,
    // and would write counts for the wrong mode.
    for (const QMetaObject::Connection& obConnection : m_obLFollow)
        QObject::disconnect(obConnection);

    CGlobalData* pStore = CGlobalData::GetInstance();
    QStringList obLKeys = bDeleted ? kDeletedKeys : kPrivateKeys;
    // This device holds two WeChat accounts, and the nodes of the second one come after all fixed
    // keys. In private mode its attachments get a node as well.
    obLKeys << "WeChat-2";
    if (!bDeleted)
        obLKeys << "WeChat Attachment-2";
    QCOMPARE(ScanRoad::Keys(mode), obLKeys);

    // By the rules, on what each loader handed over (read on the worker as
    // its signal is sent, before the page's slot runs).
    for (auto it = m_mapExpected.cbegin(); it != m_mapExpected.cend(); ++it) {
        // QVERIFY2 instead of QCOMPARE, so that a failure names the node along with both numbers.
        QVERIFY2(ScanRoad::Count(mode, it.key()) == it.value(),
            qPrintable(QString("%1: %2, loaded %3")
                           .arg(it.key())
                           .arg(ScanRoad::Count(mode, it.key()))
                           .arg(it.value())));
    }
    // The loop above sees only keys that were written, so a loader that never reported would slip
    // through it; the size catches that. Deleted data has 14 + 1 = 15 nodes and 15 entries.
    // Private data has 18 + 2 = 20 nodes but 18 entries, because followLoads counts nothing for
    // the two WeChat attachment nodes.
    QCOMPARE(m_mapExpected.size(),
        obLKeys.filter("WeChat Attachment").size() == 0 ? obLKeys.size() : obLKeys.size() - 2);
    // What the device holds of the mode, the loaders' edge records aside.
    for (const auto& stKind : QList<QPair<QString, QStringList>> { { "Calendar", { "calendar" } },
             { "Call History", { "calllog" } }, { "Photo & Video", { "photos", "videos" } } }) {
        // The tree may show one record fewer than the device lists: with 12 on the device, 11 pass
        // and 10 fail. The check for > 0 keeps the comparison from passing on nothing.
        const int nDevice = shown(obBefore, stKind.second, strState);
        QVERIFY(nDevice > 0);
        QVERIFY(ScanRoad::Count(mode, stKind.first) >= nDevice - 1);
    }
    // Count gives -1 for a key without a node, and the private tree has no contact node.
    QCOMPARE(ScanRoad::Count(mode, "Contact"),
        bDeleted ? shown(obBefore, { "contacts" }, strState) : -1);

    // Chats: every kept conversation has a message of the mode.
    auto sms = [](const SMS_SESSION& s) { return s.listMessage; };
    auto app = [](const OTHER_APP& s) { return s.vecMessage; };
    QVERIFY(modeMessages(pStore->m_obLSmsSession, sms, bDeleted) > 0);
    QVERIFY(modeMessages(pStore->m_obLWhatsApp, app, bDeleted) > 0);
    // Here the page's converted lists are checked, not the store's. An empty list passes; a
    // conversation without a message of the mode does not.
    for (const QList<OTHER_APP>* pList : { &pResult->m_obLViberApp, &pResult->m_obLLineApp })
        QVERIFY(modeMessages(*pList, app, bDeleted) >= 0);
    // Kik takes only the messages of the mode, without their flag.
    for (const OTHER_APP& stChat : pResult->m_obLKikApp)
        QVERIFY(!stChat.vecMessage.isEmpty());
    QCOMPARE(pStore->m_obLWeChatAccount.size(), 2);
    for (const WeChatAccount& stAccount : pStore->m_obLWeChatAccount) {
        // Stricter than for the chats above: a kept SMS conversation may still hold messages of
        // the other state, while here each message left must be of the mode.
        for (const WeChatSession* pSession : stAccount.vecSession) {
            QVERIFY(!pSession->vWeChatMsgs.isEmpty());
            for (const WeChatSMSBase* pMsg : pSession->vWeChatMsgs)
                QCOMPARE(pMsg->bDeleted, bDeleted);
        }
    }
    // The shown name in column 2 is numbered although the key of the first node stays plain
    // "WeChat".
    const QString strFirst = ScanRoad::Node(mode, "WeChat")->text(2);
    QVERIFY2(strFirst.startsWith("WeChat-1 ("), qPrintable(strFirst));
    if (!bDeleted) {
        // Photo lists, attachment lists and accounts must stay in step: the same index has to
        // carry the same account id in all three.
        QCOMPARE(pResult->m_obLWeChatAttachPhoto.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(pResult->m_obLWeChatAttachPhoto.at(i).llAccountId,
                pStore->m_obLWeChatAccount.at(i).llId);
            QCOMPARE(
                pStore->m_obLWeChatAttachment.at(i).llId, pStore->m_obLWeChatAccount.at(i).llId);
        }
        QVERIFY(
            ScanRoad::Node(mode, "WeChat Attachment")->text(2).startsWith("WeChat\nAttachment-1"));
    }

    // The end: Stop and the bar gone, the first node open, boxes usable.
    QVERIFY(ScanIsOverFlag);
    QVERIFY(!pResult->form().widget_6->isVisible());
    QVERIFY(ScanRoad::Enabled(pResult->form().btnEraseNow));
    QCOMPARE(g_obRoad.EnabledTabs(), 5);
    QVERIFY(pResult->m_pMessageView && pResult->m_pMessageView->isVisible());
    QVERIFY(!pResult->m_pScanningData->isVisible());
    QCOMPARE(pResult->form().labelInfo_4->text(), QString("records detected."));
    QVERIFY(pResult->form().label_SizeCount->isVisible());
    QVERIFY(pResult->msgBox->checkBox()->isEnabled());
    QCOMPARE(pResult->msgBox->checkState(), Qt::Checked);

    // Every node with records opens one view of its own.
    QWidget* pPanel = pResult->form().widget_2;
    QSet<QWidget*> setViews;
    for (const QString& strKey : obLKeys) {
        // Empty nodes are skipped, and so are the WeChat conversation nodes. The prefix "WeChat-"
        // matches "WeChat-2" but not "WeChat Attachment", so the attachment nodes are still
        // clicked.
        if (ScanRoad::Count(mode, strKey) <= 0 || strKey.startsWith("WeChat-")
            || strKey == "WeChat")
            continue;
        pResult->TreeItemClicked(ScanRoad::Node(mode, strKey), 0);
        // Only direct children of the panel count as views; the visible widgets inside a view
        // would otherwise push the number above one.
        QList<QWidget*> obLShown;
        for (QWidget* pChild :
            pPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (pChild->isVisible())
                obLShown << pChild;
        // Exactly one view may show, and it must not have appeared for an earlier node. This
        // catches two nodes that share a view as well as an old view left open.
        QVERIFY2(obLShown.size() == 1 && !setViews.contains(obLShown.first()), qPrintable(strKey));
        setViews.insert(obLShown.first());
        QVERIFY(ScanRoad::Node(mode, strKey)->isSelected());
        // A click on the name makes it current; the tree must not scroll
        // sideways over the boxes.
        QTreeWidget* pTree = pResult->form().treeWidget_Scan_Type;
        pTree->setCurrentItem(ScanRoad::Node(mode, strKey), 2);
        QVERIFY2(pTree->horizontalScrollBar()->value() == 0, qPrintable(strKey));
    }

    // The scan changed nothing on the device.
    QCOMPARE(g_obRoad.Show(strUdid), obBefore);
    // Unplugging from the result page has to lead back to the start page with no tab enabled.
    QVERIFY(g_obRoad.Unplug(strUdid));
    QCOMPARE(ScanRoad::Model(mode)->CurrentPageIndex(), int(EP_START));
    QCOMPARE(g_obRoad.EnabledTabs(), 0);
}

void TstScanResult::emptyDevice_data()
{
    fullScan_data();
}

void TstScanResult::emptyDevice()
{
    QFETCH(int, mode);
    const QString strUdid = QStringLiteral("EMPTY%1").arg(mode);
    QVERIFY(g_obRoad.Connect(strUdid, "empty"));
    runScan(mode);
    KZScanResultView* pResult = ScanRoad::Result(mode);
    QVERIFY(!ScanRoad::Enabled(pResult->form().btnEraseNow));
    QVERIFY(ScanRoad::Enabled(pResult->form().btnBack));
    QVERIFY(pResult->m_pScanningData->isVisible());
    // The panel that played the animation now shows its "no data" text instead of giving way to a
    // result view.
    QVERIFY(pResult->m_pScanningData->form().widget->isVisible());
    QCOMPARE(pResult->m_pScanningData->form().labelTitle->text(), QString("No data scanned"));
    for (const QString& strKey : ScanRoad::Keys(mode))
        QCOMPARE(ScanRoad::Count(mode, strKey), 0);
    // A message view left over from an earlier full scan would fail here too.
    QVERIFY(!pResult->m_pMessageView);
    QCOMPARE(g_obRoad.EnabledTabs(), 5);
    QVERIFY(g_obRoad.Unplug(strUdid));
}

void TstScanResult::filters_data()
{
    fullScan_data();
}

void TstScanResult::filters()
{
    QFETCH(int, mode);
    // No device: the loads post nothing and the store is filled here, as the
    // loaders would before their signals.
    MainView* pMain = g_obRoad.View();
    pMain->SwitchModel(mode);
    ScanRoad::Model(mode)->SwitchPage(EP_SCAN_RESULT);
    KZScanResultView* pResult = ScanRoad::Result(mode);
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    // The test fills the store itself, so a load that is still active could change the lists under
    // it. No task may be running before the first record goes in.
    QVERIFY(ShellFixture::WaitFor(
        [] { return CController::GetInstance()->GetActiveTaskKinds() == 0; }));
    emit pHub->signalBackupDevData(25, 0);
    const bool bDeleted = mode == eEraseDeletedDataModel;
    CGlobalData* pStore = CGlobalData::GetInstance();

    // Three cases: stMixed has 1 deleted message of 10 and stays in both modes; stExisting has
    // only an existing one and stays only for private data; stEmpty goes in both. That leaves 1
    // conversation for deleted data and 2 for private data.
    SMS_SESSION stMixed;
    stMixed.llId = 1;
    for (int i = 0; i < 10; ++i) {
        SMS_MESSAGE stMsg;
        stMsg.bDeleted = i == 0;
        stMixed.listMessage << stMsg;
    }
    SMS_SESSION stExisting;
    stExisting.llId = 2;
    stExisting.listMessage << SMS_MESSAGE();
    SMS_SESSION stEmpty;
    stEmpty.llId = 3;
    pStore->m_obLSmsSession = { stMixed, stExisting, stEmpty };
    emit pHub->signalLoadSMSData();
    QCOMPARE(pStore->m_obLSmsSession.size(), bDeleted ? 1 : 2);
    // Filtering drops whole conversations, not single messages: the mixed one keeps all 10.
    QCOMPARE(pStore->m_obLSmsSession.first().listMessage.size(), 10);

    // The page turns the Viber record into its common chat type. Without a name it becomes
    // "unknown", the id 7 is carried over, and "sent" sets bDirection. The second, empty
    // conversation is dropped.
    VIBER_SMS stViber;
    stViber.llId = 7;
    VIBER_SMS_INFO stViberMsg;
    stViberMsg.bDeleted = bDeleted;
    stViberMsg.strDirection = "sent";
    stViber.vecMessage << stViberMsg;
    pStore->m_obLViberSms = { stViber, VIBER_SMS() };
    emit pHub->signalLoadViberData();
    QCOMPARE(pResult->m_obLViberApp.size(), 1);
    QCOMPARE(pResult->m_obLViberApp.first().strName, QString("unknown"));
    QCOMPARE(pResult->m_obLViberApp.first().nID, quint64(7));
    QVERIFY(pResult->m_obLViberApp.first().vecMessage.first().bDirection);

    // With no name set the address takes its place. One message of each state shows that a kept
    // conversation keeps both in either mode.
    LINE_SMS stLine;
    stLine.strAddress = "line-address";
    for (bool bDel : { true, false }) {
        LINE_SMS_INFO stMsg;
        stMsg.bDeleted = bDel;
        stLine.vecMessage << stMsg;
    }
    pStore->m_obLLineSms = { stLine };
    emit pHub->signalLoadLineData();
    QCOMPARE(pResult->m_obLLineApp.size(), 1);
    QCOMPARE(pResult->m_obLLineApp.first().strName, QString("line-address"));
    QCOMPARE(pResult->m_obLLineApp.first().vecMessage.size(), 2);

    // Both messages carry a path, but only the one with an attachment id other than 0 counts as
    // having an attachment. The id decides, not the path.
    KIK_SMS stKik;
    for (quint64 llAttach : { quint64(0), quint64(55) }) {
        KIK_SMS_INFO stMsg;
        stMsg.bDeleted = bDeleted;
        stMsg.nDirection = 2;
        stMsg.stAttachment.llId = llAttach;
        stMsg.stAttachment.strPath = "/kik.jpg";
        stKik.vecMessage << stMsg;
    }
    pStore->m_obLKikSms = { stKik };
    pStore->m_obLKikAttachment = { KIK_ATTACHMENT() };
    emit pHub->signalLoadKikData();
    QCOMPARE(pResult->m_obLKikApp.size(), 1);
    QCOMPARE(pResult->m_obLKikApp.first().strName, QString("unknow"));
    const QVector<OTHER_APP_INFO>& vKik = pResult->m_obLKikApp.first().vecMessage;
    QVERIFY(!vKik.at(0).bHasAttachment);
    QVERIFY(vKik.at(1).bHasAttachment && vKik.at(1).stAttachment.strPath == "/kik.jpg");
    // Two messages in one conversation count as 1. The attachment node is missing from the deleted
    // tree, hence -1 there.
    QCOMPARE(ScanRoad::Count(mode, "Kik"), 1);
    QCOMPARE(ScanRoad::Count(mode, "MKik Attachment"), bDeleted ? -1 : 1);

    // WeChat: an account of the other kind only goes; the attachment list
    // follows the kept accounts by their id.
    pStore->ClearWeChatAccounts();
    // The account stores plain pointers, so session and message are made on the heap to live on
    // after the lambda returns its copy.
    auto account = [](quint64 llId, bool bDel) {
        WeChatAccount stAccount;
        stAccount.llId = llId;
        auto* pSession = new WeChatSession;
        auto* pMsg = new WeChatSMSInfo;
        pMsg->bDeleted = bDel;
        pSession->vWeChatMsgs << pMsg;
        stAccount.vecSession << pSession;
        return stAccount;
    };
    // These records live on the stack of this test, and the store gets only their addresses. The
    // first has just a thumbnail, the second just a media file and the third both, where the
    // thumbnail is taken. The fourth is of the other state and must not appear, so 3 photos
    // remain.
    TestWechat obPicture(3, bDeleted ? 1 : 0, "", "/thumb.jpg");
    TestWechat obVideo(43, bDeleted ? 1 : 0, "/video.mp4", "");
    TestWechat obSight(62, bDeleted ? 1 : 0, "/sight.mp4", "/sight.jpg");
    TestWechat obOther(3, bDeleted ? 0 : 1, "/other.jpg", "");
    // Account 100 has only a message of the other state and goes; 200 stays. Its attachment list
    // stands second, so matching by position instead of by id would pick the empty list of 100.
    pStore->m_obLWeChatAccount = { account(100, !bDeleted), account(200, bDeleted) };
    WeChatAttachmentAccount stFirst;
    stFirst.llId = 100;
    WeChatAttachmentAccount stSecond;
    stSecond.llId = 200;
    stSecond.listAttachMessage = { &obPicture, &obVideo, &obSight, &obOther };
    pStore->m_obLWeChatAttachment = { stFirst, stSecond };
    emit pHub->signalLoadWeChatData();
    QCOMPARE(pStore->m_obLWeChatAccount.size(), 1);
    QCOMPARE(pStore->m_obLWeChatAccount.first().llId, quint64(200));
    QCOMPARE(pResult->m_obLWeChatAttachPhoto.size(), 1);
    QCOMPARE(pResult->m_obLWeChatAttachPhoto.first().llAccountId, quint64(200));
    const QList<PHOTO_INFO>& obLPhotos = pResult->m_obLWeChatAttachPhoto.first().listPhoto;
    QCOMPARE(obLPhotos.size(), 3);
    QCOMPARE(obLPhotos.at(0).strPath, QString("/thumb.jpg"));
    QCOMPARE(obLPhotos.at(1).strPath, QString("/video.mp4"));
    QCOMPARE(obLPhotos.at(2).strPath, QString("/sight.jpg"));
    // The photo's id is the address of its WeChat record, so the record must stay where it is as
    // long as the photo list refers to it.
    QCOMPARE(obLPhotos.at(0).llId, quint64(reinterpret_cast<quintptr>(&obPicture)));
    QCOMPARE(obLPhotos.at(0).strDate, QString("2023-03-08"));
    // Emptied while the stack records still exist, so that the store keeps no pointer to them
    // after this test.
    pStore->m_obLWeChatAttachment.clear();

    // Unreported kinds stay at 0 although their lists hold records.
    PHOTO_INFO stPhoto;
    stPhoto.bDeleted = bDeleted;
    pStore->m_obLPhotoInfo = { stPhoto };
    // No photo signal was sent, so the recount must leave that node at 0 although the list holds a
    // matching record. Messages were reported and keep the filtered number.
    pResult->FreshTreeData(true);
    QCOMPARE(ScanRoad::Count(mode, "Photo & Video"), 0);
    QCOMPARE(ScanRoad::Count(mode, "Message"), bDeleted ? 1 : 2);
    // Only some of the loads have reported, so the scan must not count as finished.
    QVERIFY(!ScanIsOverFlag);

    // Leaving the mode resets the page and the store.
    pMain->SwitchModel(eDeviceConnectModel);
    QVERIFY(!pResult->IsShow());
    QCOMPARE(ScanRoad::Count(mode, "Message"), 0);
    QVERIFY(pResult->m_obLViberApp.isEmpty());
    ScanRoad::Model(mode)->SwitchPage(EP_START);
    // Waits until no task is active, so that nothing started here runs on into the next row.
    QVERIFY(ShellFixture::WaitFor(
        [] { return CController::GetInstance()->GetActiveTaskKinds() == 0; }));
}

int main(int argc, char* argv[])
{
    // Comes before the QApplication is made, which is why the file has its own main; a failure
    // ends the program with code 1.
    if (!g_obRoad.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstScanResult obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_scanresult.moc"

// The device goes while the leave question of a tab switch is open: the
// question closes by itself, and neither the other mode nor the old tab
// shows over the connect page.
void TstScanResult::leaveQuestionAfterUnplug()
{
    const int nMode = int(eErasePrivateDataModel);
    const QString strUdid = QStringLiteral("LEAVE");
    QVERIFY(g_obRoad.Connect(strUdid, "small"));
    runScan(nMode);
    // Both start at the value that fails the test, so it can't pass if the timer body never gets
    // to set them.
    bool bAsked = false;
    bool bOpenAfter = true;
    // SwitchModel below doesn't return while the question is open. The timer is therefore set up
    // first and fires inside the event loop of the question, where it can pull the device.
    QTimer::singleShot(0, [&] {
        auto openBoxes = [] {
            int n = 0;
            for (QWidget* pWidget : QApplication::topLevelWidgets())
                n += qobject_cast<KZMessageBox*>(pWidget) && pWidget->isVisible();
            return n;
        };
        // Exactly one visible box proves that the question was really open when the device went.
        bAsked = openBoxes() == 1;
        QVERIFY(g_obRoad.Unplug(strUdid));
        bOpenAfter = openBoxes() > 0;
        // Had it stayed, answer it as a user would.
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            // bOpenAfter is already recorded, so this click doesn't change the verdict. It only
            // ends a box that stayed open, which would otherwise block SwitchModel and hang the
            // test.
            if (auto* pBox = qobject_cast<KZMessageBox*>(pWidget); pBox && pBox->isVisible())
                pBox->form().pushButton_yes->click();
        }
    });
    // Asks for a third mode, so the checks after it can tell the outcomes apart: the window must
    // end on the connect page, with neither the mode asked for nor the scanned one as the current
    // tab.
    g_obRoad.View()->SwitchModel(eEraseAllDataModel);
    QVERIFY(bAsked);
    QVERIFY(!bOpenAfter);
    QCOMPARE(g_obRoad.View()->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(g_obRoad.View()->form().widgetLeft->GetCurrentTabButton(), int(eOneKeyClearModel));
}
