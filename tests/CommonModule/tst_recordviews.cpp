// The message and chat-app views on lists the loaders fill from a virtual
// device: row batches, paging of the chat pane, and ticks into the records.

#include <QScrollBar>
#include <QtTest>

#include "CController.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "DeviceRoadFixture.h"
#include "KZScanResultView.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "KZTurnQueue.h"
#include "KzOtherappView.h"
#include "MessageView.h"
#include "MyMessageControl.h"
#include "SignalWait.h"

namespace {

const QString kUdid = QStringLiteral("RECVIEWS1");
// Upper limit for each of the two loads that initTestCase waits for; the wait ends as soon as the
// load's signal arrives.
constexpr int kLoadTimeoutMs = 60000;

// Looks the clickable part up by its object name. The tests send their clicks to this child, so
// renaming it in the form makes the lookup return null.
QWidget* innerBox(KZStyleTabelWidgetCheckBox* cell)
{
    return cell->box()->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
}

// Rows of the table that have their check cell.
int builtRows(const QTableWidget* table)
{
    // A row counts as built once column 0 has a cell widget. cellWidget returns null for a row the
    // view has not reached, though the row itself is already in the table.
    int n = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        n += table->cellWidget(row, 0) ? 1 : 0;
    return n;
}

// A bubble's text as written (the label adds line breaks of its own).
QString bubbleText(const MyMessageControl* bubble)
{
    // All line breaks go, the text's own included. That is why initTestCase collects only texts
    // without one: any other would never equal its record here.
    return bubble->form().label->text().remove(QLatin1Char('\n'));
}

// The bubbles of a pane from top to bottom.
QList<MyMessageControl*> paneOrder(const QVBoxLayout* pane)
{
    // Layout items without a widget, such as spacers, fail the cast and are skipped, so the list's
    // size is the number of bubbles.
    QList<MyMessageControl*> bubbles;
    for (int i = 0; i < pane->count(); ++i)
        if (auto* bubble = qobject_cast<MyMessageControl*>(pane->itemAt(i)->widget()))
            bubbles.append(bubble);
    return bubbles;
}

// Scrolls a chat pane to its top, the way the user reaches it.
void touchTop(KZStyleScrollArea* area)
{
    // A scroll bar reports only a changed value. A pane already at 0 would stay silent on
    // setValue(0), so the area's own signal is sent instead.
    QScrollBar* bar = area->verticalScrollBar();
    if (bar->value() != 0)
        bar->setValue(0);
    else
        emit area->signalScrollPoint(0, 0);
    QCoreApplication::processEvents();
}

// A message or chat-app view with its chat pane.
struct ChatView {
    // The view owns the other two: area and pane point into its form and are valid only as long as
    // it lives. The view is on the heap, so they stay valid when the struct is moved out of
    // makeChatView.
    std::unique_ptr<KZRecordTableView> view;
    KZStyleScrollArea* area = nullptr;
    QVBoxLayout* pane = nullptr;
};

// Only the list that matches chatApp is used. The view gets a pointer to it, so the caller keeps
// the list alive longer than the returned ChatView.
ChatView makeChatView(bool chatApp, QList<SMS_SESSION>* sms, QList<OTHER_APP>* apps)
{
    ChatView chat;
    if (chatApp) {
        // The concrete pointer is needed to reach the form; after that the view is handled through
        // its base class alone.
        auto* v = new KzOtherappView(OAT_WHATSAPP, 1, apps, nullptr);
        chat.area = v->form().table_Detail;
        chat.pane = v->form().verticalLayout_5;
        chat.view.reset(v);
    } else {
        auto* v = new MessageView(1, sms, nullptr);
        chat.area = v->form().table_Detail;
        chat.pane = v->form().verticalLayout_5;
        chat.view.reset(v);
    }
    chat.view->resize(900, 600);
    chat.view->show();
    chat.view->LoadStartData();
    QCoreApplication::processEvents();
    return chat;
}

} // namespace

// The tests share one set of loaded records, which initTestCase fills once. Each test hands its
// views a copied list, so ticks written by one test do not reach the next. The scan flag is global
// and is set again by init before every test row.
class TstRecordViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void batches_data();
    void batches();
    // QFETCH looks the columns up by the running test's own data, so the second test needs a data
    // function of its own name.
    void batchesInTurns_data() { batches_data(); }
    void batchesInTurns();
    void turnsShowRowsInViewFirst();
    void modeZeroHidesBoxes();
    void paging_data();
    void paging();
    void messageOrder();
    void pagingFollowsOpenChat_data();
    void pagingFollowsOpenChat();
    void rowTicks();
    void treeBoxReachesUnbuiltRows();
    void ticksForcedWhileScanning();
    void chatAppTreeBox();
    void lineTypes();

private:
    // The batches test on a view that builds its rows in the given way.
    void checkBatches(bool bInTurns);

    // The first n loaded conversations (copies of the loader's records).
    QList<SMS_SESSION> sessions(int n) const
    {
        // mid returns a new list, and ticks written into it leave the store alone. It returns
        // fewer than n when the store is shorter, which checkBatches rules out by comparing the
        // size.
        return CGlobalData::GetInstance()->m_obLSmsSession.mid(0, n);
    }
    // One conversation of n text messages taken from the loaded ones.
    SMS_SESSION textChat(int n, quint64 id) const;
    OTHER_APP appChat(int n, quint64 id) const;

    DeviceRoadFixture m_obFixture;
    // Filled once by initTestCase with messages that have a text, no attachment and no line break,
    // so each of them makes exactly one bubble with a comparable text.
    QList<SMS_MESSAGE> m_obLTexts;
};

// The order matters: the device must exist and be connected before the backup, and the loaders
// read what the backup made. A check that fails here keeps the tests from running.
void TstRecordViews::initTestCase()
{
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    QVERIFY(m_obFixture.Init());
    QVERIFY(m_obFixture.CreateDevice(kUdid,
        { "--preset", "demo", "--seed", "7", "--apps=0", "--files=0", "--sms-chats=130",
            "--sms-messages=900", "--whatsapp-chats=6", "--whatsapp-messages=200", "--line-chats=3",
            "--line-messages=60" }));
    QVERIFY(m_obFixture.PlugAndConnect(kUdid));
    QCOMPARE(m_obFixture.Backup(), 25);
    CController* pController = CController::GetInstance();
    // The spies are in place before the tasks are posted, so a load that finishes quickly is still
    // counted.
    QSignalSpy sms(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadSMSData);
    QSignalSpy whatsApp(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWhatsAppData);
    pController->PostLoadSMSDataTask();
    pController->PostLoadWhatsAppDataTask(ET_EXISTING);
    QVERIFY(WaitForSignals(sms, 1, kLoadTimeoutMs));
    QVERIFY(WaitForSignals(whatsApp, 1, kLoadTimeoutMs));
    const QList<SMS_SESSION>& obLSms = CGlobalData::GetInstance()->m_obLSmsSession;
    // 120 is the largest list the batch tests ask of sessions().
    QVERIFY2(obLSms.size() >= 120, qPrintable(QString::number(obLSms.size())));
    for (const SMS_SESSION& s : obLSms)
        for (const SMS_MESSAGE& m : s.listMessage)
            if (!m.strText.isEmpty() && m.listAttachment.isEmpty() && !m.strText.contains('\n'))
                m_obLTexts.append(m);
    // textChat takes up to 45 texts from offset 0 or from offset 45, so two full chats without a
    // shared message need 45 + 45 = 90.
    QVERIFY(m_obLTexts.size() >= 90);
    // appChat copies the first chat, and first() needs a list that is not empty.
    QVERIFY(!CGlobalData::GetInstance()->m_obLWhatsApp.isEmpty());
}

void TstRecordViews::init()
{
    // ticksForcedWhileScanning leaves the flag at false, which would force the ticks in whatever
    // test runs after it.
    ScanIsOverFlag = true;
}

// The parity of the id chooses the texts: id 2 takes them from offset 0, id 3 from offset 45. Two
// chats with ids of different parity therefore share no message as long as n is at most 45. The
// remaining fields come from the first loaded conversation.
SMS_SESSION TstRecordViews::textChat(int n, quint64 id) const
{
    SMS_SESSION chat = CGlobalData::GetInstance()->m_obLSmsSession.first();
    chat.llId = id;
    chat.listMessage = m_obLTexts.mid(int(id % 2) * 45, n);
    return chat;
}

// Converts the same slice of texts that textChat takes for this id. A test can then check both
// kinds of view against one list of expected texts.
OTHER_APP TstRecordViews::appChat(int n, quint64 id) const
{
    OTHER_APP chat = CGlobalData::GetInstance()->m_obLWhatsApp.first();
    chat.nID = id;
    chat.vecMessage.clear();
    for (const SMS_MESSAGE& m : m_obLTexts.mid(int(id % 2) * 45, n)) {
        OTHER_APP_INFO info;
        info.strText = m.strText;
        info.strDate = m.strDate;
        info.bDirection = m.bDirection;
        chat.vecMessage.append(info);
    }
    return chat;
}

void TstRecordViews::batches_data()
{
    // In moves, d is one step down, u one step up and e a jump to the end; built is the expected
    // number of check cells, or -1 where no exact number is checked. A batch is 51 rows: 51 after
    // opening, 102 after one step down, and the second step adds the remaining 18 to make 120. A
    // step up adds none.
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("built");
    QTest::newRow("120 opened") << 120 << "" << 51;
    QTest::newRow("120 one step down") << 120 << "d" << 102;
    QTest::newRow("120 two steps") << 120 << "dd" << 120;
    QTest::newRow("120 up then down") << 120 << "dud" << 120;
    QTest::newRow("120 step up only") << 120 << "du" << 102;
    QTest::newRow("30 opened") << 30 << "" << 30;
    QTest::newRow("120 jump to the end") << 120 << "e" << -1;
}

void TstRecordViews::batches()
{
    checkBatches(false);
}

void TstRecordViews::batchesInTurns()
{
    // Rows built over later turns end as the rows built at once.
    checkBatches(true);
}

void TstRecordViews::checkBatches(bool bInTurns)
{
    QFETCH(int, size);
    QFETCH(QString, moves);
    QFETCH(int, built);
    QList<SMS_SESSION> list = sessions(size);
    QCOMPARE(list.size(), size);
    MessageView view(1, &list, nullptr);
    // Set before LoadStartData, because loading already starts to build rows.
    view.SetBuildInTurns(bInTurns);
    view.resize(900, 600);
    view.show();
    view.LoadStartData();
    QTableWidget* table = view.RecordTable();
    // The table has all its rows from the start; only the cells in them come in batches.
    QCOMPARE(table->rowCount(), size);
    QScrollBar* bar = table->verticalScrollBar();
    // Runs after the load and after each move, so that rows left for later turns are built before
    // the next move or the count.
    auto settle = [&view] {
        QCoreApplication::processEvents();
        QTRY_COMPARE(view.PendingRowCount(), 0);
    };
    settle();
    for (QChar move : moves) {
        if (move == 'd')
            bar->setValue(bar->value() + bar->singleStep());
        else if (move == 'u')
            bar->setValue(bar->value() - bar->singleStep());
        else
            bar->setValue(bar->maximum());
        settle();
    }
    if (built >= 0) {
        QCOMPARE(builtRows(table), built);
        return;
    }
    // A jump builds the next batch and every row in view: the end is reachable.
    const int first = table->rowAt(0);
    // Two batches cover rows 0 to 101. The top visible row must lie beyond them, otherwise the
    // check of the rows in view would prove nothing about the jump.
    QVERIFY(first > 101);
    for (int row = first; row < size; ++row)
        QVERIFY2(table->cellWidget(row, 0), qPrintable(QString::number(row)));
    // The batch after the first was built as well. Rows between 101 and the first visible one are
    // left unchecked, since the jump need not build them.
    for (int row = 0; row <= 101; ++row)
        QVERIFY(table->cellWidget(row, 0));
}

void TstRecordViews::turnsShowRowsInViewFirst()
{
    QList<SMS_SESSION> list = sessions(120);
    MessageView view(1, &list, nullptr);
    view.SetBuildInTurns(true);
    view.resize(900, 600);
    view.show();
    // The viewport must have its real height before the load, because that height decides which
    // rows count as in view.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.LoadStartData();
    QTableWidget* table = view.RecordTable();
    // The rows in view at once, the rest of the batch and the first
    // conversation later.
    const int nLast = table->rowAt(table->viewport()->height() - 1);
    // The first batch ends at row 50. The last visible row has to come before it, so that part of
    // the batch is still waiting.
    QVERIFY(nLast > 0 && nLast < 50);
    // Nothing has run the event loop since the load, so only the visible rows exist: with row 12
    // as the last one, 13 cells.
    QCOMPARE(builtRows(table), nLast + 1);
    QVERIFY(view.ShownKey().isEmpty());
    // A row read before its turn is built then.
    QVERIFY(!table->cellWidget(45, 0));
    QVERIFY(view.RowCheckBox(45));
    QCOMPARE(view.RowKey(46), QString::number(list.at(46).llId));
    QTRY_COMPARE(view.PendingRowCount(), 0);
    // Still 51: row 45, built early by the read above, is neither built again nor counted on top
    // of the batch.
    QCOMPARE(builtRows(table), 51);
    QCOMPARE(view.ShownKey(), QString::number(list.first().llId));
    // A conversation opened before the first one's turn stays shown.
    MessageView other(1, &list, nullptr);
    other.SetBuildInTurns(true);
    other.LoadStartData();
    // Sent in the same turn as the load, so it arrives before the queued opening of the first
    // conversation.
    emit other.RecordTable()->cellClicked(3, 3);
    const QString strClicked = other.ShownKey();
    QCOMPARE(strClicked, QString::number(list.at(3).llId));
    QTRY_COMPARE(other.PendingRowCount(), 0);
    // The queue is shared, and the opening of the first conversation may wait in it too. Once it
    // is idle, a late opening would already have replaced the clicked one.
    QTRY_VERIFY(KZTurnQueue::Instance()->IsIdle());
    QCOMPARE(other.ShownKey(), strClicked);
}

void TstRecordViews::modeZeroHidesBoxes()
{
    QList<SMS_SESSION> list = sessions(3);
    MessageView view(0, &list, nullptr);
    view.LoadStartData();
    QVERIFY(view.RecordTable()->isColumnHidden(0));
    // isHidden tells whether the box itself was hidden. isVisible would be false in any case,
    // because this view is never shown.
    QVERIFY(view.HeadCheckBox()->isHidden());
    emit view.RecordTable()->cellClicked(1, 3);
    QVERIFY(list.at(1).bChecked);
    QCOMPARE(view.ShownKey(), QString::number(list.at(1).llId));
}

// A page is 20 messages: a chat of 45 shows 20, then 40, then 45, and a third touch adds nothing.
// The chats of 19 and 20 stand just below and exactly at a full page, where a touch must not add
// or repeat a bubble.
void TstRecordViews::paging_data()
{
    QTest::addColumn<bool>("chatApp");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("touches");
    QTest::addColumn<int>("shown");
    for (bool chatApp : { false, true }) {
        const char* kind = chatApp ? "chat app" : "messages";
        QTest::addRow("%s 19, opened", kind) << chatApp << 19 << 0 << 19;
        QTest::addRow("%s 19, one touch", kind) << chatApp << 19 << 1 << 19;
        QTest::addRow("%s 20, one touch", kind) << chatApp << 20 << 1 << 20;
        QTest::addRow("%s 45, opened", kind) << chatApp << 45 << 0 << 20;
        QTest::addRow("%s 45, one touch", kind) << chatApp << 45 << 1 << 40;
        QTest::addRow("%s 45, two touches", kind) << chatApp << 45 << 2 << 45;
        QTest::addRow("%s 45, three touches", kind) << chatApp << 45 << 3 << 45;
    }
}

void TstRecordViews::paging()
{
    QFETCH(bool, chatApp);
    QFETCH(int, count);
    QFETCH(int, touches);
    QFETCH(int, shown);
    // Both lists are made from id 2 and hold the same texts, so the expected texts can be read
    // from sms for the chat-app view as well.
    QList<SMS_SESSION> sms { textChat(count, 2) };
    QList<OTHER_APP> apps { appChat(count, 2) };
    ChatView chat = makeChatView(chatApp, &sms, &apps);
    for (int i = 0; i < touches; ++i)
        touchTop(chat.area);
    // Top to bottom: the oldest shown first, message 0 at the bottom.
    const QList<MyMessageControl*> order = paneOrder(chat.pane);
    QCOMPARE(order.size(), shown);
    for (int i = 0; i < shown; ++i)
        QCOMPARE(bubbleText(order.at(i)), sms.first().listMessage.at(shown - 1 - i).strText);
}

void TstRecordViews::messageOrder()
{
    // Text above the attachments, the first (dated) attachment lowest.
    SMS_SESSION chat = textChat(3, 2);
    SMS_MESSAGE& message = chat.listMessage[0];
    // Neither file exists, yet each attachment still has to get its bubble.
    message.listAttachment = { { "a", "/nonexistent/a.jpg" }, { "b", "/nonexistent/b.jpg" } };
    QList<SMS_SESSION> list { chat };
    MessageView view(1, &list, nullptr);
    view.LoadStartData();
    const QList<MyMessageControl*> order = paneOrder(view.form().verticalLayout_5);
    // Messages 2 and 1 take one bubble each, message 0 takes three: its text, attachment b, then
    // attachment a at the bottom.
    QCOMPARE(order.size(), 5);
    QCOMPARE(bubbleText(order.at(2)), message.strText);
    QCOMPARE(order.at(2)->form().label_2->text(), message.strDate);
    QCOMPARE(order.at(3)->form().label_2->text(), QString());
    QCOMPARE(order.at(4)->form().label_2->text(), message.strDate);
    QVERIFY(!order.at(4)->form().label->pixmap(Qt::ReturnByValue).isNull());
}

void TstRecordViews::pagingFollowsOpenChat_data()
{
    QTest::addColumn<bool>("chatApp");
    QTest::newRow("messages") << false;
    QTest::newRow("chat app") << true;
}

void TstRecordViews::pagingFollowsOpenChat()
{
    // A click beside the box of another row moves the current row without
    // opening it; the top still pages the open conversation.
    QFETCH(bool, chatApp);
    // The ids 2 and 3 give the chats different messages, so a page taken from the wrong chat shows
    // up in the texts.
    QList<SMS_SESSION> sms { textChat(45, 2), textChat(45, 3) };
    QList<OTHER_APP> apps { appChat(45, 2), appChat(45, 3) };
    ChatView chat = makeChatView(chatApp, &sms, &apps);
    // A real click in the check column moves the current cell and sends cellClicked; both are done
    // by hand here.
    chat.view->RecordTable()->setCurrentCell(1, 0);
    emit chat.view->RecordTable()->cellClicked(1, 0);
    touchTop(chat.area);
    const QList<MyMessageControl*> order = paneOrder(chat.pane);
    QCOMPARE(order.size(), 40);
    for (int i = 0; i < 40; ++i)
        QCOMPARE(bubbleText(order.at(i)), sms.first().listMessage.at(39 - i).strText);
}

void TstRecordViews::rowTicks()
{
    QList<SMS_SESSION> list = sessions(3);
    MessageView view(1, &list, nullptr);
    view.resize(900, 600);
    view.show();
    view.LoadStartData();
    QSignalSpy states(&view, SIGNAL(checkCheckSignal(int)));
    KZStyleTabelWidgetCheckBox* cell = view.RowCheckBox(1);
    QTest::mouseClick(innerBox(cell), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!list.at(1).bChecked);
    QVERIFY(list.at(0).bChecked && list.at(2).bChecked);
    QTest::mouseClick(innerBox(cell), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(list.at(1).bChecked);
    for (int row = 0; row < 3; ++row)
        QTest::mouseClick(innerBox(view.RowCheckBox(row)), Qt::LeftButton, {}, QPoint(5, 5));
    QList<int> seen;
    for (const QVariantList& args : states)
        seen << args.at(0).toInt();
    // The values are Qt::CheckState numbers for the whole list. Unticking row 1 gives 1 (some) and
    // ticking it again 2 (all). Unticking rows 0 and 1 gives 1 each time, and unticking row 2
    // leaves none, 0.
    QCOMPARE(seen, (QList<int> { 1, 2, 1, 1, 0 }));
    for (const SMS_SESSION& s : list)
        QVERIFY(!s.bChecked);
}

void TstRecordViews::treeBoxReachesUnbuiltRows()
{
    // The tree box writes every record, also of rows not built yet, and sends nothing back.
    QList<SMS_SESSION> list = sessions(120);
    MessageView view(1, &list, nullptr);
    view.resize(700, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.LoadStartData();
    // Row 100 belongs to the second batch, rows 51 to 101, so it has no box before the table is
    // scrolled.
    QVERIFY(!view.RowCheckBox(100));
    QSignalSpy states(&view, SIGNAL(checkCheckSignal(int)));
    view.receiveLeftCheckBoxState(false);
    QCOMPARE(states.count(), 0);
    for (const SMS_SESSION& s : list)
        QVERIFY(!s.bChecked);
    QCOMPARE(view.RowCheckBox(0)->checkState(), Qt::Unchecked);
    QScrollBar* pBar = view.RecordTable()->verticalScrollBar();
    // The jump builds row 100 along with its batch. Its box must take the unticked state from the
    // record, as it did not exist when the tree box was cleared.
    pBar->setValue(pBar->maximum());
    QVERIFY(view.RowCheckBox(100));
    QCOMPARE(view.RowCheckBox(100)->checkState(), Qt::Unchecked);
    // The header box over all 120: unbuilt rows count by their records.
    list[110].bChecked = true;
    // Ticking row 0 joins the tick written straight into record 110. With some but not all of the
    // 120 ticked, the state sent is 1.
    QTest::mouseClick(innerBox(view.RowCheckBox(0)), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(states.last().at(0).toInt(), 1);
}

void TstRecordViews::ticksForcedWhileScanning()
{
    // False stands for a running scan. Both views are driven through their common base class, so
    // the rule is checked for each in the same way.
    ScanIsOverFlag = false;
    QList<SMS_SESSION> list = sessions(2);
    QList<OTHER_APP> apps = CGlobalData::GetInstance()->m_obLWhatsApp.mid(0, 2);
    MessageView messages(1, &list, nullptr);
    KzOtherappView chats(OAT_WHATSAPP, 1, &apps, nullptr);
    for (KZRecordTableView* view :
        { static_cast<KZRecordTableView*>(&messages), static_cast<KZRecordTableView*>(&chats) }) {
        view->resize(900, 600);
        view->show();
        view->LoadStartData();
        // The box cannot be unticked while the scan runs.
        QTest::mouseClick(innerBox(view->RowCheckBox(1)), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(view->RowCheckBox(1)->checkState(), Qt::Checked);
        // A click elsewhere in a row ticks its box.
        view->RowCheckBox(0)->setCheckState(Qt::Unchecked);
        emit view->RecordTable()->cellClicked(0, 2);
        QCOMPARE(view->RowCheckBox(0)->checkState(), Qt::Checked);
    }
    QVERIFY(list.at(1).bChecked);
    QVERIFY(apps.at(1).bIsChecked);
}

// While a scan runs, this view ignores the tree box: records and signal count stay as they were.
// Afterwards it clears every record and reports state 0 once, unlike the message view, which sends
// nothing back.
void TstRecordViews::chatAppTreeBox()
{
    QList<OTHER_APP> apps = CGlobalData::GetInstance()->m_obLWhatsApp;
    KzOtherappView view(OAT_WHATSAPP, 1, &apps, nullptr);
    view.LoadStartData();
    QSignalSpy states(&view, SIGNAL(checkCheckSignal(int)));
    ScanIsOverFlag = false;
    view.receiveLeftCheckBoxState(false);
    QCOMPARE(states.count(), 0);
    QVERIFY(apps.first().bIsChecked);
    ScanIsOverFlag = true;
    view.receiveLeftCheckBoxState(false);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.first().at(0).toInt(), 0);
    for (const OTHER_APP& app : apps)
        QVERIFY(!app.bIsChecked);
    QCOMPARE(view.RowCheckBox(0)->checkState(), Qt::Unchecked);
}

void TstRecordViews::lineTypes()
{
    // LINE media types show a placeholder instead of their text; WhatsApp shows the text.
    OTHER_APP chat = appChat(4, 2);
    chat.vecMessage[0].nType = 2; // video with text
    chat.vecMessage[1].nType = 17; // nothing without an attachment
    chat.vecMessage[2].nType = 3;
    chat.vecMessage[2].bHasAttachment = true;
    QList<OTHER_APP> list { chat };
    KzOtherappView line(OAT_LINE, 1, &list, nullptr);
    line.LoadStartData();
    const QList<MyMessageControl*> order = paneOrder(line.form().verticalLayout_5);
    // Top to bottom: message 3 text, message 2 attachment and voice, message 0 video.
    QCOMPARE(order.size(), 4);
    QCOMPARE(bubbleText(order.at(0)), chat.vecMessage.at(3).strText);
    QVERIFY(!order.at(3)->form().label->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(line.form().label_4->text(), QStringLiteral("Line"));
    KzOtherappView whatsApp(OAT_WHATSAPP, 1, &list, nullptr);
    whatsApp.LoadStartData();
    // Here message 2 gives two bubbles, its text and its attachment, and messages 0, 1 and 3 give
    // one text each: 2 + 3 = 5.
    QCOMPARE(paneOrder(whatsApp.form().verticalLayout_5).size(), 5);
}

// The class with Q_OBJECT is defined in this source file, so its generated code has to be included
// here for the test to link.
QTEST_MAIN(TstRecordViews)
#include "tst_recordviews.moc"
