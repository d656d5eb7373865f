// The road of the selection into the erase: the message and WeChat views
// untick one conversation and one WeChat message of a loaded device, the
// erase of the ticked records runs on the backup, and after the restore the
// device holds exactly what was left unticked.

#include <QtTest>

#include <kzdriver/kzdriver.h>

#include "CController.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "DeviceRoadFixture.h"
#include "KZScanResultView.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "KZWechatView.h"
#include "MessageView.h"
#include "SignalWait.h"
#include "WeChatContentShow.h"

namespace {

const QString kUdid = QStringLiteral("RECROAD1");
constexpr int kTimeoutMs = 60000;

// Clicks have to land on this inner widget of the cell, which is looked up by its object name.
QWidget* innerBox(KZStyleTabelWidgetCheckBox* cell)
{
    return cell->box()->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
}

} // namespace

class TstChatErase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void untickedRecordsStay();

private:
    DeviceRoadFixture m_obFixture;
};

void TstChatErase::initTestCase()
{
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    ScanIsOverFlag = true;
    QVERIFY(m_obFixture.Init());
    QVERIFY(m_obFixture.CreateDevice(
        kUdid, { "--preset", "demo", "--seed", "21", "--apps=0", "--files=0" }));
    QVERIFY(m_obFixture.PlugAndConnect(kUdid));
}

void TstChatErase::untickedRecordsStay()
{
    QCOMPARE(m_obFixture.Backup(), 25);
    CController* pController = CController::GetInstance();
    // Both spies exist before the tasks are posted, so a signal that comes early is still counted.
    QSignalSpy obSms(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadSMSData);
    QSignalSpy obWeChat(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData);
    pController->PostLoadSMSDataTask();
    pController->PostLoadWeChatDataTask(ET_EXISTING);
    QVERIFY(WaitForSignals(obSms, 1, kTimeoutMs));
    QVERIFY(WaitForSignals(obWeChat, 1, kTimeoutMs));
    CGlobalData* pStore = CGlobalData::GetInstance();

    // One conversation unticked in the message view.
    QList<SMS_SESSION>& obLSms = pStore->m_obLSmsSession;
    int nKeptSms = 0;
    {
        // The view gets the address of the store's own list, so the untick is still there for the
        // id list below once the view has gone out of scope.
        MessageView obView(1, &obLSms, nullptr);
        obView.resize(900, 600);
        obView.show();
        obView.LoadStartData();
        QTest::mouseClick(innerBox(obView.RowCheckBox(1)), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!obLSms.at(1).bChecked);
        // Deleted messages are left out because the erase and the final comparison both concern
        // existing ones: five messages with two deleted count as 3.
        for (const SMS_MESSAGE& stMessage : obLSms.at(1).listMessage)
            nKeptSms += stMessage.bDeleted ? 0 : 1;
    }
    // With 0 the final comparison would also pass on a device that lost all its messages.
    QVERIFY(nKeptSms > 0);

    // One message unticked in the WeChat view; its conversation stays listed.
    WeChatSession* pSession = nullptr;
    {
        KZWechatView obView(1, pStore->m_obLWeChatAccount, nullptr);
        obView.resize(900, 600);
        obView.show();
        obView.LoadStartData();
        pSession = pStore->m_obLWeChatAccount.first().vecSession.first();
        QVERIFY(!obView.ContentShows().isEmpty());
        obView.ContentShows().first()->setCheckedContent(false);
        // The conversation stays ticked and its id is posted below, so only nSelected = 0 on the
        // message can keep that message from the erase.
        QVERIFY(pSession->bChecked);
        QCOMPARE(pSession->vWeChatMsgs.first()->pMessage->nSelected, 0);
    }

    // The erase of the ticked records, as the confirmation posts it.
    CController::IdList vSms;
    // The conversation unticked above is left out here; the ids of the others are posted.
    for (const SMS_SESSION& stSession : obLSms)
        if (stSession.bChecked)
            vSms.push_back(stSession.llId);
    CController::AccountIdMap mapWeChat;
    for (const WeChatAccount& stAccount : pStore->m_obLWeChatAccount) {
        CController::IdList vIds;
        for (const WeChatSession* p : stAccount.vecSession)
            if (p->bChecked)
                vIds.push_back(p->llId);
        // An account without a ticked conversation still gets an entry, with an empty list.
        mapWeChat.insert(stAccount.llId, vIds);
    }
    QSignalSpy obSmsErase(CTaskCallback::GetInstance(), SIGNAL(signalEraseSMSData(int, int)));
    QSignalSpy obWeChatErase(CTaskCallback::GetInstance(), SIGNAL(signalEraseWeChatData(int, int)));
    QVERIFY(pController->PostEraseSMSDataTask(ET_EXISTING, vSms));
    QVERIFY(pController->PostEraseWeChatDataTask(ET_EXISTING, mapWeChat));
    // Both erases have to be reported before the restore, which writes the changed backup to the
    // device.
    QVERIFY(WaitForSignals(obSmsErase, 1, kTimeoutMs));
    QVERIFY(WaitForSignals(obWeChatErase, 1, kTimeoutMs));
    QCOMPARE(m_obFixture.Restore(RT_AFTER_SELECTIVE_ERASE), 27);
    const QJsonObject obAfter = m_obFixture.Kinds(kUdid);
    // The messages of the unticked conversation remain in full, and of WeChat only the one
    // unticked message.
    QCOMPARE(DeviceRoadFixture::Existing(obAfter, "sms-messages"), nKeptSms);
    QCOMPARE(DeviceRoadFixture::Existing(obAfter, "wechat"), 1);
    QVERIFY(m_obFixture.WaitForReturn());
}

QTEST_MAIN(TstChatErase)
#include "tst_chaterase.moc"
