// The chat apps loaded from a virtual device's backup in both ERASE_TYPEs:
// WhatsApp, Viber, LINE, Kik and the WeChat tree, compared with what the
// device library holds.

#include <QtTest>

#include <kzdriver/kzdriver.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "SignalWait.h"
#include "CController.h"
#include "CGlobalData.h"
#include "CTaskCallback.h"
#include "DeviceRoadFixture.h"
#include "LoaderChecks.h"

// QtTest keeps data rows as QVariant values; without this declaration ERASE_TYPE could be neither
// a data column nor fetched from one. It must stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(ERASE_TYPE)

namespace {

const QString kUdid = QStringLiteral("LOADCHATS1");
constexpr int kLoadTimeoutMs = 60000;
const QString kChatPattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");

QString dateText(quint64 ullTime, const QString& strPattern = kChatPattern)
{
    return deviceDateText(ullTime, strPattern);
}

// Whole seconds of a chat time text, as the device shows them (UTC here).
quint32 seconds(const std::string& strTime)
{
    // Text that is not a number gives 0. "1400000000.75" gives 1400000000: the fraction is cut
    // off, not rounded. The step through qint64 keeps a negative value defined, since converting a
    // negative double straight to an unsigned type is not.
    bool bOk = false;
    const double dTime = fromLib(strTime).toDouble(&bOk);
    return bOk ? quint32(qint64(std::trunc(dTime))) : 0u;
}

bool wanted(int nDeleted, ERASE_TYPE eType)
{
    // Compares with exactly 1 and 0, so a message with another value in nDeleted belongs to
    // neither type and is not expected in the store.
    return eType == ET_DELETED ? nDeleted == 1 : nDeleted == 0;
}

// The messages of each library chat that a load keeps, as "text|date"
// lines, sorted; chats without one are left out. Keyed by the chat.
template <class Manager, class Keep, class Line>
QMap<quint64, QStringList> expectedChats(Manager* pManager, ERASE_TYPE eType, Keep keep, Line line)
{
    // The key is the chat's address in the library, which the stored conversations carry as their
    // identifier; that is how the two maps line up.
    QMap<quint64, QStringList> mapChats;
    for (int i = 0; i < pManager->GetCount(); ++i) {
        auto* pChat = pManager->GetItem(i);
        if (!pChat)
            continue;
        QStringList obLines;
        for (int j = 0; j < pChat->GetCount(); ++j) {
            const auto* pMessage = pChat->GetItem(j);
            if (pMessage && keep(*pMessage) && wanted(pMessage->nDeleted, eType))
                obLines << line(*pMessage);
        }
        if (!obLines.isEmpty()) {
            // Sorting takes message order out of this comparison. Both maps do it, and the tests
            // check the order separately with newestFirst.
            obLines.sort();
            mapChats.insert(reinterpret_cast<quint64>(pChat), obLines);
        }
    }
    return mapChats;
}

// The store's conversations as the same map, every message of the type.
template <class Chat, class Id, class Line>
QMap<quint64, QStringList> storedChats(
    const QList<Chat>& obList, ERASE_TYPE eType, Id id, Line line, bool* pStateOk)
{
    // Unlike expectedChats this keeps a conversation without messages, so an empty one in the
    // store shows up as a difference.
    QMap<quint64, QStringList> mapChats;
    *pStateOk = true;
    // The state flag gathers over all messages and stays false after the first one of the wrong
    // type. It is reported apart from the map because the text lines do not hold the state.
    for (const Chat& stChat : obList) {
        QStringList obLines;
        for (const auto& stMessage : stChat.vecMessage) {
            obLines << line(stMessage);
            *pStateOk &= stMessage.bDeleted == (eType == ET_DELETED);
        }
        obLines.sort();
        mapChats.insert(id(stChat), obLines);
    }
    return mapChats;
}

} // namespace

// All tests read one backup, made once. Each loads a chat app through the controller into
// CGlobalData, reads the same records straight from the library through root(), and compares the
// two, so the filter and format rules are spelled out here a second time. The rows for both types
// reuse the store, so a load must replace what the previous one left.
class TstLoadersChats : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void whatsApp_data() { eraseTypes(); }
    void whatsApp();
    void viber_data() { eraseTypes(); }
    void viber();
    void line_data() { eraseTypes(); }
    void line();
    void kik_data() { eraseTypes(); }
    void kik();
    void weChat_data() { eraseTypes(); }
    void weChat();
    void weChatReloadReplacesTree();

private:
    // QtTest calls name_data before name and runs the test once per row, so these two rows repeat
    // every chat test for both types.
    static void eraseTypes()
    {
        QTest::addColumn<ERASE_TYPE>("eraseType");
        QTest::newRow("deleted") << ET_DELETED;
        QTest::newRow("existing") << ET_EXISTING;
    }

    // The spy is set up before the post, so a quick load is not missed. True means exactly one
    // signal within the timeout; the store may be read only after that.
    template <class Signal>
    bool load(void (CController::*pfnPost)(ERASE_TYPE), ERASE_TYPE eType, Signal signal)
    {
        QSignalSpy obSpy(CTaskCallback::GetInstance(), signal);
        (CController::GetInstance()->*pfnPost)(eType);
        return WaitForSignals(obSpy, 1, kLoadTimeoutMs) && obSpy.count() == 1;
    }

    IPrivacyDataManager* root() const { return m_obFixture.PrivacyRoot(); }

    DeviceRoadFixture m_obFixture;
};

void TstLoadersChats::initTestCase()
{
    // Set before any date text is made, with tzset making the C library take it up. Otherwise the
    // texts would depend on the time zone of the machine.
    qputenv("TZ", "UTC");
    tzset();
    QVERIFY(m_obFixture.Init());
    QVERIFY(m_obFixture.CreateDevice(
        kUdid, { "--preset", "demo", "--seed", "5", "--apps=0", "--files=0" }));
    QVERIFY(m_obFixture.PlugAndConnect(kUdid));
    QCOMPARE(m_obFixture.Backup(), int(CBT_BACKUP_DONE));
    // The tests call through root() without checking it, so a missing data root has to stop the
    // run here.
    QVERIFY(root());
}

void TstLoadersChats::whatsApp()
{
    QFETCH(ERASE_TYPE, eraseType);
    QVERIFY(load(
        &CController::PostLoadWhatsAppDataTask, eraseType, &CTaskCallback::signalLoadWhatsAppData));
    CGlobalData* pData = CGlobalData::GetInstance();
    IWhatsAppManager* pManager = nullptr;
    root()->GetWhatsAppManager(&pManager);

    // An attachment needs a type and a size other than 0 to count. The same rule decides whether a
    // message shows one and whether the list at the end of this test holds it.
    const auto usable = [](const CWhatsAppAttachment* p) { return p && p->nType && p->ullSize; };
    // A message without text is kept if it has any attachment, even an unusable one. Its line then
    // ends in an empty field, which the stored side matches with bHasAttachment being false.
    const auto expected = expectedChats(
        pManager, eraseType,
        [](const CWhatsAppSms& m) { return !m.strText.empty() || m.pAttachment; },
        [&usable](const CWhatsAppSms& m) {
            return fromLib(m.strText) + "|" + dateText(seconds(m.strTime)) + "|"
                + QString::number(m.nTime) + "|"
                + (usable(m.pAttachment) ? fromLib(m.pAttachment->strPath) + "@"
                            + dateText(seconds(m.pAttachment->strTime))
                                         : QString());
        });
    bool bStateOk = false;
    const auto stored = storedChats(
        pData->m_obLWhatsApp, eraseType, [](const OTHER_APP& c) { return c.nID; },
        [](const OTHER_APP_INFO& m) {
            return m.strText + "|" + m.strDate + "|" + QString::number(m.tmDate) + "|"
                + (m.bHasAttachment ? m.stAttachment.strPath + "@" + m.stAttachment.strDate
                                    : QString());
        },
        &bStateOk);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(stored, expected);
    QVERIFY(bStateOk);
    // The maps ignore order, so the order of messages and conversations is checked here on the
    // store itself.
    for (const OTHER_APP& stChat : pData->m_obLWhatsApp) {
        QVERIFY(newestFirst(stChat.vecMessage, [](const OTHER_APP_INFO& m) { return m.tmDate; }));
        // The stored identifier is the library object's address, so casting it back gives the chat
        // that the conversation was made from.
        const auto* pThread = reinterpret_cast<const IWhatsAppSmsThread*>(stChat.nID);
        QCOMPARE(stChat.strName, fromLib(pThread->strName));
        QVERIFY(stChat.bIsChecked);
    }
    // first() needs a message in every conversation. The comparison above has already shown that,
    // since the expected map has no empty chats.
    QVERIFY(newestFirst(
        pData->m_obLWhatsApp, [](const OTHER_APP& c) { return c.vecMessage.first().tmDate; }));

    // Every usable attachment in both modes, its time text unchanged.
    QStringList obExpected;
    // These lists are not sorted, so the library's order must be kept as well. The type under test
    // plays no part in this filter.
    for (const CWhatsAppAttachment* pAttachment : *pManager->GetAttachmentList()) {
        if (usable(pAttachment))
            obExpected << QString::number(reinterpret_cast<quint64>(pAttachment)) + "|"
                    + fromLib(pAttachment->strTime);
    }
    QStringList obActual;
    for (const OTHER_APP_ATTACHMENT& stAttachment : pData->m_obLWhatsAppAttachment) {
        obActual << QString::number(stAttachment.llId) + "|" + stAttachment.strDate;
        bool bNumber = false;
        // Here the time stays the library's number text, while an attachment inside a message
        // carries a formatted date; a formatted date would fail this conversion.
        stAttachment.strDate.toUInt(&bNumber);
        QVERIFY(bNumber);
    }
    QVERIFY(!obExpected.isEmpty());
    QCOMPARE(obActual, obExpected);
}

void TstLoadersChats::viber()
{
    QFETCH(ERASE_TYPE, eraseType);
    QVERIFY(
        load(&CController::PostLoadViberDataTask, eraseType, &CTaskCallback::signalLoadViberData));
    IViberManager* pManager = nullptr;
    root()->GetViberManager(&pManager);
    // Only messages with text are expected. The line holds the time twice, as formatted text and
    // as whole seconds, so an error in either one shows.
    const auto expected = expectedChats(
        pManager, eraseType, [](const CViberSms& m) { return !m.strText.empty(); },
        [](const CViberSms& m) {
            return fromLib(m.strText) + "|" + dateText(seconds(m.strTime)) + "|"
                + QString::number(seconds(m.strTime)) + "|" + fromLib(m.strDirection);
        });
    bool bStateOk = false;
    const QList<VIBER_SMS>& obList = CGlobalData::GetInstance()->m_obLViberSms;
    const auto stored = storedChats(
        obList, eraseType, [](const VIBER_SMS& c) { return c.llId; },
        [](const VIBER_SMS_INFO& m) {
            return m.strText + "|" + m.strDate + "|" + QString::number(m.tmDate) + "|"
                + m.strDirection;
        },
        &bStateOk);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(stored, expected);
    QVERIFY(bStateOk);
    // Two orders are checked: messages inside a conversation, then conversations by their newest
    // message, which is the first one.
    for (const VIBER_SMS& stChat : obList)
        QVERIFY(newestFirst(stChat.vecMessage, [](const VIBER_SMS_INFO& m) { return m.tmDate; }));
    QVERIFY(newestFirst(obList, [](const VIBER_SMS& c) { return c.vecMessage.first().tmDate; }));
}

void TstLoadersChats::line()
{
    QFETCH(ERASE_TYPE, eraseType);
    QVERIFY(
        load(&CController::PostLoadLineDataTask, eraseType, &CTaskCallback::signalLoadLineData));
    ILineManager* pManager = nullptr;
    root()->GetLineManager(&pManager);
    // The library's order, chats and messages alike.
    QStringList obExpected;
    // Counts the messages that the rule for empty texts leaves out, to show at the end that the
    // rule was put to the test.
    int nTypeZeroEmpty = 0;
    for (int i = 0; i < pManager->GetCount(); ++i) {
        ILineSmsThread* pChat = pManager->GetItem(i);
        QStringList obMessages;
        // A null chat ends this loop at once and leaves obMessages empty, so its title is not read
        // further down.
        for (int j = 0; pChat && j < pChat->GetCount(); ++j) {
            const CLineSms* pSms = pChat->GetItem(j);
            if (!pSms || !wanted(pSms->nDeleted, eraseType))
                continue;
            // Empty text rules a message out only when its type is 0; an empty message of another
            // type is kept and gives a line that begins with the separator.
            if (pSms->nType == 0 && pSms->strText.empty()) {
                ++nTypeZeroEmpty;
                continue;
            }
            obMessages << fromLib(pSms->strText) + "|" + dateText(pSms->ullTime) + "|"
                    + QString::number(pSms->nType);
        }
        if (!obMessages.isEmpty())
            obExpected << fromLib(pChat->strTitle) + ":" + obMessages.join(";");
    }
    // No maps and no sorting here: chats and messages are compared in sequence, so a changed order
    // fails as well.
    QStringList obActual;
    for (const LINE_SMS& stChat : CGlobalData::GetInstance()->m_obLLineSms) {
        QStringList obMessages;
        for (const LINE_SMS_INFO& stSms : stChat.vecMessage)
            obMessages << stSms.strText + "|" + stSms.strDate + "|" + QString::number(stSms.nType);
        obActual << stChat.strTitle + ":" + obMessages.join(";");
    }
    QVERIFY(!obExpected.isEmpty());
    QCOMPARE(obActual, obExpected);
    // Asked for existing messages only. Without such a message on the device, a loader that kept
    // them would pass unnoticed.
    if (eraseType == ET_EXISTING)
        QVERIFY2(nTypeZeroEmpty > 0, "the device holds an empty text message of type 0");
}

void TstLoadersChats::kik()
{
    QFETCH(ERASE_TYPE, eraseType);
    QVERIFY(load(&CController::PostLoadKikDataTask, eraseType, &CTaskCallback::signalLoadKikData));
    CGlobalData* pData = CGlobalData::GetInstance();
    IKikManager* pManager = nullptr;
    root()->GetKikManager(&pManager);
    // The attachment is compared by its address. A message without one gives 0 here, so the stored
    // llId must be 0 too.
    const auto expected = expectedChats(
        pManager, eraseType, [](const CKikSms& m) { return !m.strText.empty() || m.pAttachment; },
        [](const CKikSms& m) {
            return fromLib(m.strText) + "|" + dateText(seconds(m.strTime)) + "|"
                + QString::number(reinterpret_cast<quint64>(m.pAttachment));
        });
    bool bStateOk = false;
    const auto stored = storedChats(
        pData->m_obLKikSms, eraseType, [](const KIK_SMS& c) { return c.llId; },
        [](const KIK_SMS_INFO& m) {
            return m.strText + "|" + m.strDate + "|" + QString::number(m.stAttachment.llId);
        },
        &bStateOk);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(stored, expected);
    QVERIFY(bStateOk);
    QVERIFY(newestFirst(
        pData->m_obLKikSms, [](const KIK_SMS& c) { return c.vecMessage.first().tmDate; }));

    // Unlike WhatsApp, no type or size is asked for: any attachment that is not null is expected,
    // in the library's order.
    QStringList obExpected;
    for (const CKikAttachment* pAttachment : *pManager->GetAttachmentList()) {
        if (pAttachment)
            obExpected << QString::number(reinterpret_cast<quint64>(pAttachment)) + "|"
                    + fromLib(pAttachment->strPath) + "|" + fromLib(pAttachment->strExtra2);
    }
    QStringList obActual;
    for (const KIK_ATTACHMENT& stAttachment : pData->m_obLKikAttachment) {
        obActual << QString::number(stAttachment.llId) + "|" + stAttachment.strPath + "|"
                + stAttachment.strExtra2;
        // The loader leaves the date of these entries empty, also when the type is ET_EXISTING.
        QVERIFY(stAttachment.strDate.isEmpty());
    }
    QCOMPARE(obActual, obExpected);
}

void TstLoadersChats::weChat()
{
    QFETCH(ERASE_TYPE, eraseType);
    QVERIFY(load(
        &CController::PostLoadWeChatDataTask, eraseType, &CTaskCallback::signalLoadWeChatData));
    CGlobalData* pData = CGlobalData::GetInstance();
    const QList<WeChatAccount>& obAccounts = pData->m_obLWeChatAccount;
    const QList<WeChatAttachmentAccount>& obAttachments = pData->m_obLWeChatAttachment;
    QVERIFY(!obAccounts.isEmpty());
    // Both lists are read with the same index below, so they must be of equal length and hold the
    // accounts in the same order.
    QCOMPARE(obAttachments.size(), obAccounts.size());

    IWechatAccountManager* pManager = nullptr;
    root()->GetWechatAccoutManager(&pManager);
    int nMessages = 0;
    for (int a = 0; a < obAccounts.size(); ++a) {
        const WeChatAccount& stAccount = obAccounts.at(a);
        const WeChatAttachmentAccount& stAttachments = obAttachments.at(a);
        QCOMPARE(stAttachments.llId, stAccount.llId);
        // nAccountIndex is the account's position in the library's manager and must lead back to
        // the same object as the stored address.
        QCOMPARE(reinterpret_cast<quint64>(pManager->GetItem(stAttachments.nAccountIndex)),
            stAccount.llId);
        QVERIFY(!stAccount.vecSession.isEmpty());

        // With kept messages first, by their first message, newest first.
        bool bEmptySeen = false;
        // The largest value, so that the first chat passes the comparison whatever its date is.
        qint64 llPrevious = std::numeric_limits<qint64>::max();
        // Filled in the store's order of chats, which is by date. Keeping the messages per chat
        // allows them to be put back into the library's order below.
        QMap<quint64, QList<IWechat*>> mapAttachmentsByChat;
        for (const WeChatSession* pSession : stAccount.vecSession) {
            QCOMPARE(pSession->llAccountId, stAccount.llId);
            const auto* pThread = reinterpret_cast<IWechatThread*>(pSession->llId);
            QCOMPARE(pSession->strUserName, fromLib(pThread->strUserName));
            QVERIFY(const_cast<IWechatThread*>(pThread)->GetCount() > 0);
            // A chat with nothing of the wanted type is still stored, but behind the others; once
            // one has been seen, no chat with messages may follow.
            if (pSession->vWeChatMsgs.isEmpty()) {
                bEmptySeen = true;
                continue;
            }
            QVERIFY(!bEmptySeen);
            const auto llFirst = qint64(pSession->vWeChatMsgs.first()->tmDate);
            // Equal dates are allowed, so two chats with the same first date may stand in either
            // order.
            QVERIFY(llFirst <= llPrevious);
            llPrevious = llFirst;
            int nLastId = -1;
            for (const WeChatSMSBase* pBase : pSession->vWeChatMsgs) {
                const auto* pMessage = static_cast<const WeChatSMSInfo*>(pBase);
                // nMsgId is the message's index in the library's chat, as the GetItem call below
                // uses it. Indexes 0, 2, 5 are fine, since filtered messages leave gaps; 2, 0 or a
                // repeated 2 fails.
                QVERIFY(pMessage->nMsgId > nLastId); // library order
                nLastId = pMessage->nMsgId;
                QCOMPARE(pMessage->pMessage,
                    const_cast<IWechatThread*>(pThread)->GetItem(pMessage->nMsgId));
                QVERIFY(wanted(pMessage->pMessage->nDeleted, eraseType));
                QCOMPARE(pMessage->strContent, fromLib(pMessage->pMessage->message));
                QCOMPARE(pMessage->strDate, dateText(pMessage->tmDate, "MM/dd/yyyy hh:mm:ss"));
                if (pMessage->nType == 100049)
                    QVERIFY(pMessage->strFileExt.contains(QRegularExpression(
                        "pdf|ppt|doc|xls|zip", QRegularExpression::CaseInsensitiveOption)));
                // Messages of these types are expected to have a media path, whether or not the
                // file was found.
                if (pMessage->nType == 3 || pMessage->nType == 43 || pMessage->nType == 62)
                    QVERIFY(!pMessage->strMediaPath.isEmpty());
                if (pMessage->nType == 49 || pMessage->nType == 60049)
                    QCOMPARE(pMessage->vecXml.size(), int(pMessage->pMessage->vecXmlItems.size()));
                // The types whose messages must also appear in the account's attachment list. The
                // library's message pointer is kept, as that list holds the same pointers.
                const int nType = pMessage->nType;
                if (nType == 3 || nType == 34 || nType == 43 || nType == 62 || nType == 100049)
                    mapAttachmentsByChat[pSession->llId] << pMessage->pMessage;
                ++nMessages;
            }
        }
        // The attachment messages in the order the chats were read.
        auto* pAccount = reinterpret_cast<IWechatAccount*>(stAccount.llId);
        QList<IWechat*> listExpectedAttachments;
        // Walks the chats in the library's order, not in the store's. value() gives an empty list
        // for a chat without attachment messages, so it adds nothing.
        for (int k = 0; k < pAccount->GetCount(); ++k)
            listExpectedAttachments
                += mapAttachmentsByChat.value(reinterpret_cast<quint64>(pAccount->GetItem(k)));
        QCOMPARE(stAttachments.listAttachMessage, listExpectedAttachments);
    }
    // Guards against a device with no message of this type, for which the checks inside the loops
    // would not run at all.
    QVERIFY(nMessages > 0);
}

// Loads the same type twice from an unchanged backup, so the number of chats must be the same. If
// the second load added to the tree, 6 chats would become 12.
void TstLoadersChats::weChatReloadReplacesTree()
{
    CGlobalData* pData = CGlobalData::GetInstance();
    QVERIFY(load(
        &CController::PostLoadWeChatDataTask, ET_EXISTING, &CTaskCallback::signalLoadWeChatData));
    int nSessions = 0;
    for (const WeChatAccount& stAccount : pData->m_obLWeChatAccount)
        nSessions += stAccount.vecSession.size();
    QVERIFY(load(
        &CController::PostLoadWeChatDataTask, ET_EXISTING, &CTaskCallback::signalLoadWeChatData));
    int nAgain = 0;
    for (const WeChatAccount& stAccount : pData->m_obLWeChatAccount)
        nAgain += stAccount.vecSession.size();
    QCOMPARE(nAgain, nSessions); // replaced, not merged
}

QTEST_MAIN(TstLoadersChats)
#include "tst_loaders_chats.moc"
