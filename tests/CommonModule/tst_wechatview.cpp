// The WeChat view, its bubbles and its label on the tree the WeChat loader
// fills from a virtual device, with avatars and emoji from a local server.

#include <QtTest>

#include <kzdriver/kzdriver.h>

#include "CController.h"
#include "CGlobalData.h"
#include "CHeadDownload.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "DeviceRoadFixture.h"
#include "ImageServer.h"
#include "KZScanResultView.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "KZWechatView.h"
#include "SignalWait.h"
#include "WeChatContentLabel.h"
#include "WeChatContentShow.h"

namespace {

const QString kUdid = QStringLiteral("WECHATVIEW1");
constexpr int kLoadTimeoutMs = 60000;

// Finds the clickable part of a row's box by its object name, and gives a null pointer if no child
// has that name. QTest::mouseClick sends its events to the exact widget it is given, so the tests
// must aim at this child.
QWidget* innerBox(KZStyleTabelWidgetCheckBox* cell)
{
    return cell->box()->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
}

// A reference to the live global list, not a copy: what a test ticks or unticks here is seen by
// the next one until init() resets it. Record pointers taken from it do not survive another
// loadWeChat().
QList<WeChatAccount>& accounts()
{
    return CGlobalData::GetInstance()->m_obLWeChatAccount;
}

// An account of one conversation with one message (test-owned records).
struct OneMessage {
    WeChatSMSInfo* pMessage = new WeChatSMSInfo;
    WeChatSession* pSession = new WeChatSession;
    QList<WeChatAccount> obLAccounts;

    // The lists hold pointers, so a test can go on changing the message through pMessage after
    // this and the account sees the change.
    OneMessage()
    {
        pSession->strUserName = QStringLiteral("u1");
        pSession->strDisplayName = QStringLiteral("Ann");
        pSession->vWeChatMsgs.append(pMessage);
        WeChatAccount stAccount;
        stAccount.vecSession.append(pSession);
        obLAccounts.append(stAccount);
    }
    // The records are freed here and not by the view, so a OneMessage has to be declared before
    // the view that shows it; the view is then destroyed first.
    ~OneMessage()
    {
        delete pMessage;
        delete pSession;
    }
};

bool loadWeChat()
{
    // The spy exists before the task is posted, so a signal sent at once is still counted. False
    // means that no signal came within the time limit.
    QSignalSpy obSpy(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData);
    CController::GetInstance()->PostLoadWeChatDataTask(ET_EXISTING);
    return WaitForSignals(obSpy, 1, kLoadTimeoutMs);
}

} // namespace

// The tests share one tree, loaded once in initTestCase. Slots run in the order declared, and
// reloadWithQueuedRequests stands last because it replaces the whole tree.
class TstWeChatView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dispatch_data();
    void dispatch();
    void labelBreaks_data();
    void labelBreaks();
    void rowBoxWritesLibrary();
    void shownMessagesOfLongerChat();
    void constructionOrder();
    void bubbleClick();
    void forcedWhileScanning();
    void twoArgumentSlot();
    void pagingFollowsOpenChat();
    void modeZeroShowsNoBoxes();
    void avatarsAndEmoji();
    void reloadWithQueuedRequests();

private:
    WeChatSession* longChat() const;

    QTemporaryDir m_obDir;
    ImageServer m_obServer;
    DeviceRoadFixture m_obFixture;
};

void TstWeChatView::initTestCase()
{
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    QVERIFY(m_obDir.isValid());
    QImage obAvatar(48, 48, QImage::Format_RGB32);
    obAvatar.fill(QColor(20, 160, 60));
    QVERIFY(obAvatar.save(m_obDir.filePath("avatar.png")));
    QVERIFY(m_obServer.Start(m_obDir.path()));
    // Set before the fixture and the device are made, so that the picture addresses in the
    // device's data lead to the local server. avatarsAndEmoji checks that an emoji address really
    // starts with it.
    qputenv("KZDRIVER_URL_HOST", QStringLiteral("127.0.0.1:%1").arg(m_obServer.Port()).toUtf8());
    QVERIFY(m_obFixture.Init());
    // The fixed seed gives the same conversations on each run; the checks on two accounts and on a
    // long chat, and the row numbers used by the tests, depend on it.
    QVERIFY(m_obFixture.CreateDevice(kUdid,
        { "--preset", "demo", "--seed", "11", "--apps=0", "--files=0", "--wechat-messages=300" }));
    QVERIFY(m_obFixture.PlugAndConnect(kUdid));
    QCOMPARE(m_obFixture.Backup(), 25);
    QVERIFY(loadWeChat());
    QCOMPARE(accounts().size(), 2);
    // Checked once here, so that the tests can use longChat() without testing for null.
    QVERIFY(longChat());
}

// Brings the shared tree back to "scan over, everything ticked" before each test, also when the
// one before failed half-way. A tick is kept in three places, the conversation, the message and
// its library record, and all three must agree.
void TstWeChatView::init()
{
    ScanIsOverFlag = true;
    for (WeChatAccount& stAccount : accounts())
        for (WeChatSession* pSession : stAccount.vecSession) {
            pSession->bChecked = true;
            for (WeChatSMSBase* pMessage : pSession->vWeChatMsgs) {
                pMessage->bChecked = true;
                // A message may have no library record behind it, so the link is tested before
                // use.
                if (pMessage->pMessage)
                    pMessage->pMessage->nSelected = 1;
            }
        }
}

// The first conversation of the first account with at least 25 messages. A view first shows 20, so
// at least five stay unshown, which the paging and partial-tick tests need.
WeChatSession* TstWeChatView::longChat() const
{
    for (WeChatSession* pSession : accounts().first().vecSession)
        if (pSession->vWeChatMsgs.size() >= 25)
            return pSession;
    return nullptr;
}

void TstWeChatView::dispatch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("shown");
    // The document row uses -1: its layout is not checked, only its panel and its box.
    QTest::addColumn<int>("side"); // 1 sent layout, 0 received, -1 left as the form has it
    QTest::newRow("text received") << 1 << 1 << false << "text" << 0;
    QTest::newRow("text sent") << 1 << 0 << false << "text" << 1;
    // A type number without a form of its own is expected to fall back to plain text.
    QTest::newRow("unknown type as text") << 10000 << 1 << false << "text" << 0;
    QTest::newRow("image sent") << 3 << 0 << false << "picture" << 1;
    QTest::newRow("voice deleted") << 34 << 1 << true << "picture" << 0;
    QTest::newRow("card sent") << 42 << 0 << false << "picture" << 1;
    QTest::newRow("video") << 43 << 1 << false << "picture" << 0;
    QTest::newRow("emoji sent") << 47 << 0 << false << "emoji" << 1;
    QTest::newRow("location") << 48 << 1 << false << "picture" << 0;
    QTest::newRow("shared item") << 49 << 1 << false << "shared" << 0;
    QTest::newRow("voice call sent") << 50 << 0 << false << "picture" << 1;
    QTest::newRow("red packet deleted sent") << 50049 << 0 << true << "picture" << 1;
    QTest::newRow("transfer") << 60049 << 0 << false << "panel" << 1;
    QTest::newRow("video chat") << 40150 << 1 << false << "panel" << 0;
    QTest::newRow("document") << 100049 << 1 << true << "panel" << -1;
}

// Fills the fields for several kinds of message at once, so that the rows differ only in type,
// direction and deletion, and a wrong choice of form shows up as the wrong field on screen.
void TstWeChatView::dispatch()
{
    QFETCH(int, type);
    QFETCH(int, direction);
    QFETCH(bool, deleted);
    QFETCH(QString, shown);
    QFETCH(int, side);
    OneMessage stOne;
    WeChatSMSInfo* pMessage = stOne.pMessage;
    pMessage->nType = type;
    pMessage->nDirection = direction;
    pMessage->bDeleted = deleted;
    // The tags must appear as typed. A label that guessed the format would take them for markup
    // and swallow them, hence the check on Qt::PlainText.
    pMessage->strContent = QStringLiteral("<b>plain</b> text (1)");
    pMessage->strFileExt = QStringLiteral("PDF");
    pMessage->strMediaPath = m_obDir.filePath("avatar.png");
    pMessage->strThumbPath = m_obDir.filePath("avatar.png");
    pMessage->strDate = QStringLiteral("01/02/2024 10:11:12");
    auto* pPart = new WeChatSMSXml;
    pPart->strTitle = QStringLiteral("Title (2)");
    pMessage->vecXml.append(pPart);
    KZWechatView obView(1, stOne.obLAccounts, nullptr);
    // This alone opens the first conversation, so the single bubble is there without a click on
    // the row.
    obView.LoadStartData();
    QCOMPARE(obView.ContentShows().size(), 1);
    const WeChatContentShow* pShow = obView.ContentShows().first();
    const Ui_WeChatContentShow& ui = pShow->form();
    QCOMPARE(ui.label_time->text(), pMessage->strDate);
    if (shown == "text") {
        // The label puts its own line breaks into the text, so they are taken out before
        // comparing.
        QCOMPARE(ui.label_content->text().remove('\n'), pMessage->strContent);
        QCOMPARE(ui.label_content->textFormat(), Qt::PlainText);
    } else if (shown == "picture") {
        QVERIFY(!ui.label_content->pixmap(Qt::ReturnByValue).isNull());
    } else if (shown == "emoji") {
        // No emoji address was set on this message, so the placeholder is what has to stay.
        QCOMPARE(ui.label_content->text(), QStringLiteral("[emoji]"));
    } else if (shown == "shared") {
        QCOMPARE(ui.label_content->text(), pPart->strTitle);
    } else {
        // The view is never shown in this test, so isVisible() would be false for every widget.
        // isHidden() still tells which ones were hidden on their own account.
        QVERIFY(!ui.widget_document->isHidden());
        QVERIFY(ui.label_content->isHidden());
    }
    // The message's box: right of a received message, left of a sent one; none when deleted.
    QCheckBox* pBox = direction == 0 ? ui.checkBox_2 : ui.checkBox;
    QCheckBox* pOther = direction == 0 ? ui.checkBox : ui.checkBox_2;
    QCOMPARE(pShow->MessageBox(), pBox);
    QCOMPARE(pBox->isHidden(), deleted);
    QVERIFY(pOther->isHidden());
    if (side >= 0)
        QCOMPARE(pShow->IsSentLayout(), side == 1);
}

void TstWeChatView::labelBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWords");
    QTest::newRow("chinese") << QString::fromUtf8("微信转账是一种非常方便的付款方式我们经常使用它")
                             << false;
    QTest::newRow("words") << QStringLiteral(
        "alpha beta gamma delta epsilon zeta eta theta iota kappa")
                           << true;
    // One word of 61 letters, too wide for a line, has to be cut inside, so the whole-word check
    // is off for it.
    QTest::newRow("long word") << QStringLiteral("x") + QString(60, QLatin1Char('m')) << false;
    // Each of these takes two UTF-16 units. A break counted in units could leave half a character
    // at the end of one line and the other half at the start of the next.
    QTest::newRow("emoji run") << QString::fromUtf8(
        "😀😁😂🤣😃😄😅😆😉😊😋😎😍😘🥰😗😙😚🙂🤗🤩🤔")
                               << false;
}

void TstWeChatView::labelBreaks()
{
    QFETCH(QString, text);
    QFETCH(bool, wholeWords);
    WeChatContentLabel obLabel;
    obLabel.setFixedWidth(166);
    obLabel.SetPaddingWidth(20);
    const int nLine = obLabel.lineWidth();
    // The fixed width less the padding, taken off once: 166 - 20 = 146.
    QCOMPARE(nLine, 146);
    obLabel.SetContent(text);
    const QFontMetrics obMetrics(obLabel.font());
    const QStringList obLLines = obLabel.text().split('\n');
    QVERIFY(obLLines.size() > 1);
    // Blanks are left out on both sides, since a break may use one up. Apart from them, no
    // character may be lost, added or moved.
    QCOMPARE(obLLines.join(QString()).remove(' '), QString(text).remove(' '));
    for (const QString& strLine : obLLines) {
        // A line's tokens (words, spaces and single characters), each as wide
        // as the font gives it, fit the line; their sum may differ from the
        // whole line's width by the rounding of each token.
        int nTokens = 0;
        for (const QString& strWord : strLine.split(' '))
            nTokens += obMetrics.horizontalAdvance(strWord) + obMetrics.horizontalAdvance(' ');
        // The loop adds a blank after each word, one too many: "alpha beta" gets two there and
        // keeps one.
        nTokens -= obMetrics.horizontalAdvance(' ');
        QVERIFY2(nTokens <= nLine, qPrintable(strLine));
        // Breaks fall between code points.
        QVERIFY(strLine.isEmpty() || !strLine.front().isLowSurrogate());
        QVERIFY(strLine.isEmpty() || !strLine.back().isHighSurrogate());
    }
    if (wholeWords) {
        const QStringList obLWords = text.split(' ');
        for (const QString& strLine : obLLines)
            for (const QString& strWord : strLine.split(' ', Qt::SkipEmptyParts))
                QVERIFY2(obLWords.contains(strWord), qPrintable(strWord));
    }
}

void TstWeChatView::rowBoxWritesLibrary()
{
    KZWechatView obView(1, accounts(), nullptr);
    obView.resize(900, 600);
    obView.show();
    obView.LoadStartData();
    // Made after loading, so the count covers only what the clicks cause. The first value of the
    // signal is 2 with every row ticked, 1 with some and 0 with none.
    QSignalSpy obStates(&obView, SIGNAL(checkCheckSignal(int, int)));
    WeChatSession* pSession = accounts().first().vecSession.at(1);
    QTest::mouseClick(innerBox(obView.RowCheckBox(1)), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!pSession->bChecked);
    int nLibrary = 0;
    for (WeChatSMSBase* pMessage : pSession->vWeChatMsgs) {
        QVERIFY(!pMessage->bChecked);
        if (pMessage->pMessage) {
            QCOMPARE(pMessage->pMessage->nSelected, 0);
            ++nLibrary;
        }
    }
    // Without at least one linked library record, the check on nSelected in the loop would pass
    // without testing anything.
    QVERIFY(nLibrary > 0);
    QCOMPARE(obStates.count(), 1);
    QCOMPARE(obStates.first(), (QVariantList { 1, 0 }));
    QTest::mouseClick(innerBox(obView.RowCheckBox(1)), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(obStates.last(), (QVariantList { 2, 0 }));
    // The second click ticked row 1 again, so all rows are ticked here and one click on each
    // unticks them all.
    for (int nRow = 0; nRow < obView.RecordTable()->rowCount(); ++nRow)
        QTest::mouseClick(innerBox(obView.RowCheckBox(nRow)), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(obStates.last(), (QVariantList { 0, 0 }));
}

void TstWeChatView::shownMessagesOfLongerChat()
{
    // Unticking the 20 shown messages of a longer chat leaves it listed for
    // the erase (its other messages stay ticked) and its row partial.
    WeChatSession* pSession = longChat();
    const int nRow = accounts().first().vecSession.indexOf(pSession);
    KZWechatView obView(1, accounts(), nullptr);
    obView.LoadStartData();
    // Sent directly in place of a real click, to open the conversation. Rows follow the order of
    // vecSession, so the index in the list is also the row.
    emit obView.RecordTable()->cellClicked(nRow, 2);
    QCOMPARE(obView.ShownUserName(), pSession->strUserName);
    QCOMPARE(obView.ContentShows().size(), 20);
    for (WeChatContentShow* pShow : obView.ContentShows())
        pShow->setCheckedContent(false);
    // The conversation's own flag stays set while at least one of its messages is ticked, here
    // those after the twentieth. Clearing it with the shown ones would drop them from the erase.
    QVERIFY(pSession->bChecked);
    QCOMPARE(obView.RowCheckBox(nRow)->checkState(), Qt::PartiallyChecked);
    QVERIFY(!pSession->vWeChatMsgs.first()->bChecked);
    QVERIFY(pSession->vWeChatMsgs.last()->bChecked);
    // The row box then ticks all of them, shown or not.
    QTest::mouseClick(innerBox(obView.RowCheckBox(nRow)), Qt::LeftButton, {}, QPoint(5, 5));
    for (WeChatSMSBase* pMessage : pSession->vWeChatMsgs)
        QVERIFY(pMessage->bChecked);
    for (WeChatContentShow* pShow : obView.ContentShows())
        QVERIFY(pShow->getCheckBoxState());
}

void TstWeChatView::constructionOrder()
{
    // Only the last built message ticked: the chat still goes to the erase.
    WeChatSession* pSession = accounts().first().vecSession.at(1);
    // The number of bubbles the view will build. With 12 messages this is 12 and the ticked one
    // has index 11; with 30 it is 20 and index 19.
    const int nShown = qMin(pSession->vWeChatMsgs.size(), 20);
    QVERIFY(nShown > 1);
    for (WeChatSMSBase* pMessage : pSession->vWeChatMsgs) {
        pMessage->bChecked = false;
        pMessage->pMessage->nSelected = 0;
    }
    WeChatSMSBase* pLast = pSession->vWeChatMsgs.at(nShown - 1);
    pLast->bChecked = true;
    pLast->pMessage->nSelected = 1;
    // The stored flag starts out wrong on purpose: the view has to work it out from the messages.
    // Judged from the first bubbles alone, the conversation would seem to have nothing ticked.
    pSession->bChecked = false;
    KZWechatView obView(1, accounts(), nullptr);
    obView.LoadStartData();
    QSignalSpy obStates(&obView, SIGNAL(checkCheckSignal(int, int)));
    emit obView.RecordTable()->cellClicked(1, 2);
    QCOMPARE(obView.ContentShows().size(), nShown);
    QVERIFY(pSession->bChecked);
    QCOMPARE(obView.RowCheckBox(1)->checkState(), Qt::PartiallyChecked);
    // Building the bubbles must not write over the tick of a library record.
    QCOMPARE(pLast->pMessage->nSelected, 1);
    QCOMPARE(obStates.last(), (QVariantList { 1, 0 }));
}

void TstWeChatView::bubbleClick()
{
    // A click on a message ticks it alone; a deleted message cannot be ticked.
    WeChatSession* pSession = accounts().first().vecSession.at(1);
    KZWechatView obView(1, accounts(), nullptr);
    obView.LoadStartData();
    emit obView.RecordTable()->cellClicked(1, 2);
    WeChatContentShow* pShow = obView.ContentShows().first();
    WeChatSMSBase* pMessage = pSession->vWeChatMsgs.first();
    QTest::mouseClick(pShow->form().label_content, Qt::LeftButton);
    QVERIFY(!pMessage->bChecked);
    QCOMPARE(pMessage->pMessage->nSelected, 0);
    QVERIFY(pSession->bChecked);
    QCOMPARE(obView.RowCheckBox(1)->checkState(), Qt::PartiallyChecked);
    OneMessage stOne;
    // The message counts as ticked before the click, so a click that got through would untick it
    // and fail the last check.
    stOne.pMessage->bDeleted = true;
    stOne.pMessage->nDirection = 1;
    KZWechatView obDeleted(1, stOne.obLAccounts, nullptr);
    obDeleted.LoadStartData();
    QTest::mouseClick(obDeleted.ContentShows().first()->form().label_content, Qt::LeftButton);
    QVERIFY(stOne.pMessage->bChecked);
}

void TstWeChatView::forcedWhileScanning()
{
    // While the scan runs, a click cannot untick a row, and opening a conversation sets its box
    // back to ticked. The next init() restores the flag.
    ScanIsOverFlag = false;
    KZWechatView obView(1, accounts(), nullptr);
    obView.resize(900, 600);
    obView.show();
    obView.LoadStartData();
    QTest::mouseClick(innerBox(obView.RowCheckBox(2)), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(obView.RowCheckBox(2)->checkState(), Qt::Checked);
    QVERIFY(accounts().first().vecSession.at(2)->bChecked);
    obView.RowCheckBox(1)->setCheckState(Qt::Unchecked);
    emit obView.RecordTable()->cellClicked(1, 2);
    QCOMPARE(obView.RowCheckBox(1)->checkState(), Qt::Checked);
}

void TstWeChatView::twoArgumentSlot()
{
    KZWechatView obFirst(1, accounts(), nullptr);
    // The third argument picks the account by its index; the shorter constructor shows the first
    // one.
    KZWechatView obSecond(1, accounts(), 1, nullptr);
    obFirst.LoadStartData();
    obSecond.LoadStartData();
    QSignalSpy obStates(&obSecond, SIGNAL(checkCheckSignal(int, int)));
    // The second argument is an account index. This view shows account 1, so a change meant for
    // account 0 must leave it alone.
    obSecond.receiveLeftCheckBoxState(false, 0);
    for (WeChatSession* pSession : accounts().at(1).vecSession)
        QVERIFY(pSession->bChecked);
    obSecond.receiveLeftCheckBoxState(false, 1);
    for (WeChatSession* pSession : accounts().at(1).vecSession) {
        QVERIFY(!pSession->bChecked);
        for (WeChatSMSBase* pMessage : pSession->vWeChatMsgs)
            QCOMPARE(pMessage->pMessage->nSelected, 0);
    }
    for (WeChatSession* pSession : accounts().at(0).vecSession)
        QVERIFY(pSession->bChecked);
    QCOMPARE(obSecond.RowCheckBox(0)->checkState(), Qt::Unchecked);
    // A change that comes in through the slot is applied but not signalled again, so it does not
    // echo back to its sender.
    QCOMPARE(obStates.count(), 0);
}

void TstWeChatView::pagingFollowsOpenChat()
{
    WeChatSession* pSession = longChat();
    const int nRow = accounts().first().vecSession.indexOf(pSession);
    KZWechatView obView(1, accounts(), nullptr);
    obView.resize(900, 600);
    obView.show();
    obView.LoadStartData();
    emit obView.RecordTable()->cellClicked(nRow, 2);
    const int nOther = nRow == 0 ? 1 : 0;
    // Makes another row current and clicks its box column, which must not open that conversation.
    // The next page then has to come from the open chat, not from the current row.
    obView.RecordTable()->setCurrentCell(nOther, 0);
    emit obView.RecordTable()->cellClicked(nOther, 0);
    emit obView.form().table_Detail->signalScrollPoint(0, 0);
    // The second page adds up to 20 more: a chat of 25 messages ends at 25, one of 60 at 40.
    QCOMPARE(obView.ContentShows().size(), qMin(40, pSession->vWeChatMsgs.size()));
    QCOMPARE(obView.ShownUserName(), pSession->strUserName);
}

void TstWeChatView::modeZeroShowsNoBoxes()
{
    // "Erase Deleted Files": the rows keep their avatars but show no box.
    KZWechatView obView(0, accounts(), nullptr);
    obView.resize(900, 600);
    obView.show();
    obView.LoadStartData();
    QWidget* pBox = innerBox(obView.RowCheckBox(0));
    QVERIFY(pBox->isHidden());
    // The box and the avatar share this column, so hiding the whole column would lose the avatars
    // too.
    QVERIFY(!obView.RecordTable()->isColumnHidden(0));
}

void TstWeChatView::avatarsAndEmoji()
{
    KZWechatView obView(1, accounts(), nullptr);
    obView.LoadStartData();
    KZStyleTabelWidgetCheckBox* pCell = obView.RowCheckBox(0);
    QTRY_VERIFY_WITH_TIMEOUT(pCell->IsPixLoaded(), 10000);
    QVERIFY(!pCell->Pix().isNull());
    QVERIFY(!accounts().first().vecSession.first()->strHeadImagePath.isEmpty());
    // An emoji message (its address as the device gives it) shows "[emoji]"
    // until its picture arrives, then plays it.
    QString strEmojiUrl;
    // Keeps the last emoji address found in the tree. With none it stays empty, and the check
    // below fails and prints it.
    for (const WeChatAccount& stAccount : accounts())
        for (const WeChatSession* pSession : stAccount.vecSession)
            for (const WeChatSMSBase* pMessage : pSession->vWeChatMsgs)
                if (pMessage->nType == 47)
                    strEmojiUrl = pMessage->strEmojiUrl;
    QVERIFY2(strEmojiUrl.startsWith(m_obServer.Url("/wechat/emoji/")), qPrintable(strEmojiUrl));
    OneMessage stOne;
    stOne.pMessage->nType = 47;
    stOne.pMessage->strEmojiUrl = strEmojiUrl;
    KZWechatView obEmojiView(1, stOne.obLAccounts, nullptr);
    obEmojiView.LoadStartData();
    WeChatContentLabel* pEmoji = obEmojiView.ContentShows().first()->form().label_content;
    // Checked before the event loop runs again, while the picture cannot have been delivered yet;
    // the wait on the next line is what lets it in.
    QCOMPARE(pEmoji->text(), QStringLiteral("[emoji]"));
    QTRY_VERIFY_WITH_TIMEOUT(pEmoji->IsLoaded(), 10000);
    QCOMPARE(pEmoji->PixType(), int(WeChatContentLabel::PT_MOVIE));
}

void TstWeChatView::reloadWithQueuedRequests()
{
    // The page deletes its views, then a new load frees the tree while the
    // avatar requests are still queued.
    QSignalSpy obResults(
        CHeadDownload::GetInitance(), SIGNAL(SignalImageLoadEnd(bool, QString, void*)));
    auto* pView = new KZWechatView(1, accounts(), nullptr);
    pView->LoadStartData();
    // Deleted with no turn of the event loop since loading, so the requests of its avatars are
    // still open when the reload frees their records.
    delete pView;
    QVERIFY(loadWeChat());
    // A record outside the tree, which the reload cannot free. Once its path is written, the
    // downloader has shown that it still works, and the count tells whether a deleted cell got a
    // result.
    WeChatSession stLast;
    stLast.strHeadImageUrl = m_obServer.Url("/wechat/head/last.jpg");
    QObject obReceiver;
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&stLast, &obReceiver);
    QTRY_VERIFY_WITH_TIMEOUT(!stLast.strHeadImagePath.isEmpty(), 20000);
    // The deleted view's cells get nothing, and no freed record is written.
    QCOMPARE(obResults.count(), 1);
    QCOMPARE(obResults.last().at(2).value<void*>(), static_cast<void*>(&obReceiver));
    // The reload replaces the accounts and does not add to them, so there are two again, not four.
    QCOMPARE(accounts().size(), 2);
}

QTEST_MAIN(TstWeChatView)
#include "tst_wechatview.moc"
