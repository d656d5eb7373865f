// The record tables of the scan result on lists the loaders fill from a
// virtual device: batches of rows, ticks written into the store's records,
// the header box and the category box, and the texts the rows show.

#include <QtTest>

#include <kzdriver/kzdriver.h>

#include "BookMarkView.h"
#include "CController.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "CallLogView.h"
#include "CallendarView.h"
#include "CommomImgCtrlLabel.h"
#include "CommonImgCtrl.h"
#include "ContactView.h"
#include "DeviceRoadFixture.h"
#include "KZMessageListShowWidget.h"
#include "KZScanResultView.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "MyMessageControl.h"
#include "Note.h"
#include "RecordViewTools.h"
#include "SafariCache.h"
#include "SafariCookie.h"
#include "SafariHistory.h"
#include "SignalWait.h"
#include "VoiceMemos.h"

#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

#include <memory>

namespace {

const QString kUdid = QStringLiteral("RECORDTABLES1");
// Limit for a single load task, not for all of them together.
constexpr int kLoadTimeoutMs = 60000;

// The test tables carry these as int and the tests cast them back. The note entry is NoteKind
// because Note is the name of the view class.
enum Kind { Calendar, CallLog, History, Cookie, Contact, Bookmark, NoteKind, Cache };

// The views are given pointers to the lists in here, so a tick made in a view can be read back
// from the same record.
CGlobalData* store()
{
    return CGlobalData::GetInstance();
}

// 120 cache groups of 3 entries each, for the exact row arithmetic.
QList<STSafariCacheSession> g_obLCraftedCache;

// The clickable child of a check box, found by object name. It serves the row cells, the header
// box and the boxes of the memo tiles.
QWidget* boxButton(QWidget* box)
{
    return box->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
}

// Clicks a row's box, which toggles it. A null cell, meaning a row that is not built, fails the
// test, but the return leaves this helper alone and the caller goes on.
void clickBox(KZStyleTabelWidgetCheckBox* cell)
{
    QVERIFY(cell);
    QTest::mouseClick(boxButton(cell->box()), Qt::LeftButton, {}, QPoint(5, 5));
}

// Tips are rich text. Rendering one back to plain text shows what the user reads: "<b>x" put in
// without escaping would come back as "x", so comparing with the original name proves the
// escaping.
QString plainOf(const QString& tip)
{
    QTextDocument obDoc;
    obDoc.setHtml(tip);
    return obDoc.toPlainText();
}

// Sets the flags straight in the list. A view that is already open is not told about it.
template <class R> void setFlags(QList<R>& list, bool checked)
{
    for (R& record : list)
        record.bChecked = checked;
}

int recordCount(Kind kind)
{
    switch (kind) {
    case Calendar:
        return store()->m_obLCalendarInfo.size();
    case CallLog:
        return store()->m_obLCallLogSession.size();
    case History:
        return store()->m_obLSafariHistory.size();
    case Cookie:
        return store()->m_obLSafariCookie.size();
    case Contact:
        return store()->m_obAddressBookManager.m_obLContactInfo.size();
    case Bookmark:
        return store()->m_obLBookmark.size();
    case NoteKind:
        return store()->m_obLNoteInfo.size();
    case Cache:
        return store()->m_obLSafariCache.size();
    }
    // Reached for a value outside the enum. The switch has no default, so a compiler can warn when
    // a new kind is left out.
    return 0;
}

// Contacts and bookmarks have no flag and count as ticked. That makes countFlags(kind, false) zero
// for them, so displayOnly can use the same check for every kind it runs.
bool recordFlag(Kind kind, int i)
{
    switch (kind) {
    case Calendar:
        return store()->m_obLCalendarInfo.at(i).bChecked;
    case CallLog:
        return store()->m_obLCallLogSession.at(i).bChecked;
    case History:
        return store()->m_obLSafariHistory.at(i).bChecked;
    case Cookie:
        return store()->m_obLSafariCookie.at(i).bChecked;
    case NoteKind:
        return store()->m_obLNoteInfo.at(i).bChecked;
    case Cache:
        return store()->m_obLSafariCache.at(i).bChecked;
    default:
        return true;
    }
}

// Changes a record behind the view's back, which ticks() uses to see whether rows that are not
// built are counted. For contacts and bookmarks it does nothing.
void setRecordFlag(Kind kind, int i, bool checked)
{
    switch (kind) {
    case Calendar:
        store()->m_obLCalendarInfo[i].bChecked = checked;
        break;
    case CallLog:
        store()->m_obLCallLogSession[i].bChecked = checked;
        break;
    case History:
        store()->m_obLSafariHistory[i].bChecked = checked;
        break;
    case Cookie:
        store()->m_obLSafariCookie[i].bChecked = checked;
        break;
    case NoteKind:
        store()->m_obLNoteInfo[i].bChecked = checked;
        break;
    case Cache:
        store()->m_obLSafariCache[i].bChecked = checked;
        break;
    default:
        break;
    }
}

// Counts over the whole list, built rows or not, so it shows what the records hold and not what
// the cells display.
int countFlags(Kind kind, bool checked)
{
    int n = 0;
    for (int i = 0; i < recordCount(kind); ++i)
        n += recordFlag(kind, i) == checked ? 1 : 0;
    return n;
}

// Ticks the records of every list that has flags, the crafted groups included. The lists outlive
// the single tests, so a flag left clear would spoil the next one.
void resetFlags()
{
    setFlags(store()->m_obLCalendarInfo, true);
    setFlags(store()->m_obLCallLogSession, true);
    setFlags(store()->m_obLSafariHistory, true);
    setFlags(store()->m_obLSafariCookie, true);
    setFlags(store()->m_obLNoteInfo, true);
    setFlags(store()->m_obLSafariCache, true);
    setFlags(g_obLCraftedCache, true);
}

// A view of the kind on the store's list (the crafted groups for cache when
// asked), sized and shown like the scan result page's right panel.
KZRecordTableView* makeView(Kind kind, int mode, bool crafted = false)
{
    // Mode 1 gives views with row boxes, apart from the cookies, and mode 0 gives views for
    // display alone. The view has no parent, so the caller owns it and keeps it in a unique_ptr.
    KZRecordTableView* pView = nullptr;
    switch (kind) {
    case Calendar:
        pView = new CallendarView(mode, &store()->m_obLCalendarInfo, nullptr);
        break;
    case CallLog:
        pView = new CallLogView(mode, &store()->m_obLCallLogSession, nullptr);
        break;
    case History:
        pView = new SafariHistory(mode, &store()->m_obLSafariHistory, nullptr);
        break;
    case Cookie:
        pView = new SafariCookie(mode, &store()->m_obLSafariCookie, nullptr);
        break;
    case Contact:
        pView = new ContactView(mode, &store()->m_obAddressBookManager.m_obLContactInfo, nullptr);
        break;
    case Bookmark:
        pView = new BookMarkView(mode, &store()->m_obLBookmark, nullptr);
        break;
    case NoteKind:
        pView = new Note(mode, &store()->m_obLNoteInfo, nullptr);
        break;
    case Cache:
        pView = new SafariCache(
            mode, crafted ? &g_obLCraftedCache : &store()->m_obLSafariCache, nullptr);
        break;
    }
    // The size matters to the batch tests: the height of the viewport decides which rows are in
    // view and so have to be built.
    pView->resize(683, 488);
    // Here the view is shown before it is loaded. The opposite order is tested in
    // cacheLoadedBeforeShow.
    pView->show();
    pView->LoadStartData();
    // Lays the table out, as the page's event loop would before any scroll.
    QCoreApplication::processEvents();
    return pView;
}

// Row of record i: the group row for cache groups.
int rowOf(KZRecordTableView* pView, int i)
{
    // In the cache table a group row is followed by the rows of its entries, so records and rows
    // drift apart: with 3 entries a group, group 2 is in row 8. In the other tables record i is in
    // row i.
    if (auto* pCache = qobject_cast<SafariCache*>(pView))
        return pCache->FindInsertCachesPageHeaderRowNo(i);
    return i;
}

// A row counts as built once it has its check cell. RowCheckBox returns null before that.
bool built(KZRecordTableView* pView, int i)
{
    return pView->RowCheckBox(rowOf(pView, i)) != nullptr;
}

int records(Kind kind, bool crafted)
{
    return kind == Cache && crafted ? g_obLCraftedCache.size() : recordCount(kind);
}

} // namespace

// The device is made, backed up and loaded once, and the tests then share the loaded lists. init()
// puts the shared flags back, which keeps the tests independent of each other.
class TstRecordTables : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void batches_data();
    void batches();
    void cacheExpansion();
    void cacheLoadedBeforeShow();
    void ticks_data();
    void ticks();
    void displayOnly_data();
    void displayOnly();
    void noteTickDuringScan();
    void cookiesFollowTreeBox();
    void emptyLists();
    void callTexts_data();
    void callTexts();
    void contactTexts_data();
    void contactTexts();
    void safariTexts();
    void calendarDetailAndTip();
    void tipLines_data();
    void tipLines();
    void noteTitles_data();
    void noteTitles();
    void noteDetail();
    void voiceMemoGrid();
    void voiceMemoMenu_data();
    void voiceMemoMenu();
    void voiceMemoTiles();

private:
    // Posts one load task and waits for its signal. The spy is connected before the task is
    // posted, or a quick load could finish unseen. The result is false on a timeout and also when
    // the signal has come more than once.
    template <class Signal> bool load(void (CController::*pfnPost)(), Signal signal)
    {
        QSignalSpy obSpy(CTaskCallback::GetInstance(), signal);
        (CController::GetInstance()->*pfnPost)();
        return WaitForSignals(obSpy, 1, kLoadTimeoutMs) && obSpy.count() == 1;
    }

    DeviceRoadFixture m_obFixture;
    QTemporaryDir m_obDir;
};

void TstRecordTables::initTestCase()
{
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    // The order of the steps is fixed: the device must exist before it is plugged in, be connected
    // before the backup, and be backed up before the loaders run on it.
    QVERIFY(m_obFixture.Init());
    QVERIFY(m_obFixture.CreateDevice(kUdid,
        { "--preset", "demo", "--seed", "14", "--apps=0", "--files=0", "--large-files=0",
            "--events=130", "--calls=130", "--history=130", "--cookies=130", "--contacts=130",
            "--bookmarks=130", "--notes=130", "--cache-groups=120", "--voicememos=12" }));
    QVERIFY(m_obFixture.PlugAndConnect(kUdid));
    QCOMPARE(m_obFixture.Backup(), int(CBT_BACKUP_DONE));
    QVERIFY(load(&CController::PostLoadCallendarDataTask, &CTaskCallback::signalLoadCallendarData));
    QVERIFY(load(&CController::PostLoadCallLogDataTask, &CTaskCallback::signalLoadCallLogData));
    QVERIFY(load(
        &CController::PostLoadSafariHistoryDataTask, &CTaskCallback::signalLoadSafariHistoryData));
    QVERIFY(load(
        &CController::PostLoadSafariCookieDataTask, &CTaskCallback::signalLoadSafariCookieData));
    QVERIFY(
        load(&CController::PostLoadSafariCacheDataTask, &CTaskCallback::signalLoadSafariCacheData));
    QVERIFY(load(&CController::PostLoadBookMarkDataTask, &CTaskCallback::signalLoadBookMarkData));
    QVERIFY(load(&CController::PostLoadNoteDataTask, &CTaskCallback::signalLoadNoteData));
    QVERIFY(load(&CController::PostLoadAddressBookTask, &CTaskCallback::signalLoadAddressBookData));
    QVERIFY(
        load(&CController::PostLoadVoiceMemosDataTask, &CTaskCallback::signalLoadVoiceMemosData));
    // voiceMemoGrid relies on exactly 12 memos for its rows and columns.
    QCOMPARE(store()->m_obLVoiceMemo.size(), 12);
    // A batch is 51 rows. With at least 120 records there are rows left to build after two
    // batches, 102 rows, which batches() and ticks() depend on.
    for (Kind kind : { Calendar, CallLog, History, Cookie, Contact, Bookmark, NoteKind, Cache })
        QVERIFY2(recordCount(kind) >= 120,
            qPrintable(QString("kind %1: %2").arg(kind).arg(recordCount(kind))));

    // Groups of a known shape: 120 of them with 3 entries of 1000 bytes each, which adds up to the
    // 3000 given for the group. The loaded cache groups have no fixed number of entries, so exact
    // row numbers can be checked on these alone.
    for (int g = 0; g < 120; ++g) {
        STSafariCacheSession obGroup;
        obGroup.llId = quint64(g + 1);
        obGroup.strName = QStringLiteral("site%1.example").arg(g);
        obGroup.nSize = 3000;
        for (int e = 0; e < 3; ++e)
            obGroup.listCache.append(
                { 1000, QStringLiteral("https://site%1.example/%2.js").arg(g).arg(e) });
        g_obLCraftedCache.append(obGroup);
    }
    QVERIFY(m_obDir.isValid());
}

// Runs before each test function and before each of its data rows. The scan flag is set because a
// tick is refused while a scan runs, see noteTickDuringScan.
void TstRecordTables::init()
{
    resetFlags();
    ScanIsOverFlag = true;
}

// fromTop is the number of records, counted from the top, that must be built, in batches of 51.
// Opening builds one batch, 51. Two scroll steps add two more, 153. A jump to the end is a single
// move, so it adds one batch at the top, 102, besides the rows that come into view.
void TstRecordTables::batches_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("crafted");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("toEnd");
    QTest::addColumn<int>("fromTop");
    const QList<QPair<const char*, Kind>> kinds
        = { { "calendar", Calendar }, { "call history", CallLog }, { "safari history", History },
              { "cookie", Cookie }, { "contact", Contact }, { "bookmark", Bookmark },
              { "note", NoteKind }, { "cache", Cache } };
    for (const auto& kind : kinds) {
        const bool crafted = kind.second == Cache;
        QTest::addRow("%s open", kind.first) << int(kind.second) << crafted << 0 << false << 51;
        QTest::addRow("%s two steps", kind.first)
            << int(kind.second) << crafted << 2 << false << 153;
        QTest::addRow("%s jump to end", kind.first)
            << int(kind.second) << crafted << 0 << true << 102;
    }
    // A step count of -1 stands for down, up and down again. The two downward moves add a batch
    // each and the upward one adds none: 51 + 51 + 51 = 153.
    QTest::newRow("cache one step up and down") << int(Cache) << true << -1 << false << 153;
}

// Scrolls as the data row says, then checks two things: the rows in view are built, and elsewhere
// exactly the first fromTop records are built and no others.
void TstRecordTables::batches()
{
    QFETCH(int, kind);
    QFETCH(bool, crafted);
    QFETCH(int, steps);
    QFETCH(bool, toEnd);
    QFETCH(int, fromTop);
    std::unique_ptr<KZRecordTableView> pView(makeView(Kind(kind), 1, crafted));
    QTableWidget* pTable = pView->RecordTable();
    QScrollBar* pBar = pTable->verticalScrollBar();
    const int n = records(Kind(kind), crafted);
    if (crafted) {
        // 120 groups of 3: every row exists at once, group rows 0, 4, ...
        QCOMPARE(pTable->rowCount(), 480);
        // Rows 1 and 203 are entry rows, as 203 = 4 * 50 + 3. They exist from the start but are
        // hidden, and they have no items until their group is opened.
        QVERIFY(pTable->isRowHidden(1) && pTable->isRowHidden(203));
        QVERIFY(!pTable->item(1, 2));
    } else {
        // The other tables also get all their rows at once. What comes in batches is the content
        // of the rows.
        QCOMPARE(pTable->rowCount(), n);
    }
    if (steps < 0) {
        // Down, up, down again: only growth builds.
        pBar->setValue(pBar->value() + pBar->singleStep());
        pBar->setValue(0);
        pBar->setValue(pBar->singleStep());
    }
    for (int i = 0; i < steps; ++i)
        pBar->setValue(pBar->value() + pBar->singleStep());
    if (toEnd)
        pBar->setValue(pBar->maximum());
    // Work queued by the scrolling has to be done before the rows are examined.
    QCoreApplication::processEvents();

    // Every row in view is built.
    const int nFirst = pTable->rowAt(0);
    // rowAt returns -1 when the point lies below the last row, and the table's last row is taken
    // instead.
    int nLast = pTable->rowAt(pTable->viewport()->height() - 1);
    if (nLast < 0)
        nLast = pTable->rowCount() - 1;
    for (int row = nFirst; row <= nLast; ++row) {
        if (pTable->isRowHidden(row))
            continue;
        // In the crafted table the group rows are those divisible by 4. The entry rows between
        // them have no check cell of their own.
        const bool isRecordRow = !crafted || row % 4 == 0;
        if (isRecordRow)
            QVERIFY2(pView->RowCheckBox(row), qPrintable(QString("row %1 in view").arg(row)));
    }
    // Elsewhere the batches are counted from the top. Hiding the entries of
    // the cache groups filled in view may move a few of them just above it.
    const int nTop = qMin(fromTop, n);
    const int nSlack = crafted ? nLast - nFirst + 1 : 0;
    for (int i = 0; i < n; ++i) {
        const int row = rowOf(pView.get(), i);
        if (row >= nFirst - nSlack && row <= nLast)
            continue;
        // Built and expected must agree both ways, so building too much fails just like building
        // too little. After a jump to the end of 130 records, records 0 to 101 are built, and
        // those from 102 up to the view are not.
        QVERIFY2(built(pView.get(), i) == (i < nTop),
            qPrintable(
                QString("record %1 row %2 view %3-%4").arg(i).arg(row).arg(nFirst).arg(nLast)));
    }
}

void TstRecordTables::cacheExpansion()
{
    std::unique_ptr<KZRecordTableView> pView(makeView(Cache, 1, true));
    auto* pCache = static_cast<SafariCache*>(pView.get());
    QTableWidget* pTable = pCache->RecordTable();
    // Group 2 follows two groups of 4 rows each, its own row plus 3 entries, so it is in row 8.
    const int row = pCache->FindInsertCachesPageHeaderRowNo(2);
    QCOMPARE(row, 8);
    // Row 9 is the first entry of that group. It is not a group row and so has no group number.
    QCOMPARE(pCache->FindCachesPageAccordingToRowNo(9), -1);
    QCOMPARE(pTable->item(row, 3)->text(), QStringLiteral("3"));
    QCOMPARE(pTable->item(row, 4)->text(), QStringLiteral("3000 B"));
    // The first click fills and shows the entries, the next hides them.
    emit pTable->itemClicked(pTable->item(row, 2));
    // Column 1 of a group row holds the state of the group as text: "1" for open and "0" for
    // closed.
    QCOMPARE(pTable->item(row, 1)->text(), QStringLiteral("1"));
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(!pTable->isRowHidden(row + k));
        QCOMPARE(pTable->item(row + k, 4)->text(), QStringLiteral("1000 B"));
        // Entries have no box, because ticks are kept for whole groups.
        QVERIFY(!pView->RowCheckBox(row + k));
    }
    QTableWidgetItem* pEntry = pTable->item(row + 1, 2);
    QCOMPARE(pEntry->text(), QStringLiteral("https://site2.example/0.js"));
    // This click is on another column than the first one: the whole group row opens and closes the
    // group.
    emit pTable->itemClicked(pTable->item(row, 3));
    QCOMPARE(pTable->item(row, 1)->text(), QStringLiteral("0"));
    QVERIFY(pTable->isRowHidden(row + 1) && pTable->isRowHidden(row + 3));
    // Clicks on entry rows change nothing; expanding again reuses the rows.
    emit pTable->itemClicked(pEntry);
    QCOMPARE(pTable->item(row, 1)->text(), QStringLiteral("0"));
    emit pTable->itemClicked(pTable->item(row, 2));
    // The same item pointer as before shows that the entries are filled once and afterwards just
    // hidden and shown.
    QCOMPARE(pTable->item(row + 1, 2), pEntry);
    QVERIFY(!pTable->isRowHidden(row + 2));
}

void TstRecordTables::cacheLoadedBeforeShow()
{
    // The scan result loads the page before it shows it: one batch of
    // groups, the rest when the page is shown and scrolled.
    SafariCache obCache(1, &g_obLCraftedCache, nullptr);
    // The view has been neither shown nor sized, so there is no real viewport to fill. Loading
    // must still stop after one batch and not build the 120 groups.
    obCache.LoadStartData();
    int nFilled = 0;
    for (int i = 0; i < g_obLCraftedCache.size(); ++i)
        nFilled += obCache.RowCheckBox(obCache.FindInsertCachesPageHeaderRowNo(i)) ? 1 : 0;
    // The cast gives both sides the same type, which QCOMPARE asks for.
    QCOMPARE(nFilled, int(KZRecordTableView::BATCH_ROWS));
}

// The kinds whose rows can be ticked one by one. The note view has no visible header box, so the
// checks on that box are skipped for it.
void TstRecordTables::ticks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hasHeader");
    QTest::newRow("calendar") << int(Calendar) << true;
    QTest::newRow("call history") << int(CallLog) << true;
    QTest::newRow("safari history") << int(History) << true;
    QTest::newRow("cache") << int(Cache) << true;
    QTest::newRow("note") << int(NoteKind) << false;
}

// Follows one view through the three ways to change ticks: a row's box, the header box and the
// category box in the tree. checkCheckSignal reports the sum of the records as 0 for none ticked,
// 1 for some and 2 for all.
void TstRecordTables::ticks()
{
    QFETCH(int, kind);
    QFETCH(bool, hasHeader);
    const Kind eKind = Kind(kind);
    std::unique_ptr<KZRecordTableView> pView(makeView(eKind, 1));
    QSignalSpy obSpy(pView.get(), SIGNAL(checkCheckSignal(int)));
    KZStyleCheckBoxDH* pHead = pView->HeadCheckBox();
    const int n = recordCount(eKind);
    // isVisibleTo asks whether the box would be seen if the view were shown, so the answer does
    // not depend on the window itself.
    QCOMPARE(pHead->isVisibleTo(pView.get()), hasHeader);
    if (hasHeader)
        QCOMPARE(pHead->checkState(), Qt::Checked);

    // A row's box writes its record in the store's list.
    clickBox(pView->RowCheckBox(rowOf(pView.get(), 1)));
    QVERIFY(!recordFlag(eKind, 1));
    QCOMPARE(countFlags(eKind, false), 1);
    // One record of the list is clear and the rest are ticked, which is reported as 1. The second
    // click on the same box restores it and reports 2.
    QCOMPARE(obSpy.last().at(0).toInt(), 1);
    if (hasHeader)
        QCOMPARE(pHead->checkState(), Qt::PartiallyChecked);
    clickBox(pView->RowCheckBox(rowOf(pView.get(), 1)));
    QVERIFY(recordFlag(eKind, 1));
    QCOMPARE(obSpy.last().at(0).toInt(), 2);

    // Rows not built yet count by their records.
    QVERIFY(!built(pView.get(), n - 1));
    // The last record is cleared without the view knowing. The two clicks on row 0 cancel each
    // other out but make the view add up its state again. The answer must be 1, and a sum over the
    // built cells alone would give 2.
    setRecordFlag(eKind, n - 1, false);
    clickBox(pView->RowCheckBox(0));
    clickBox(pView->RowCheckBox(0));
    QCOMPARE(obSpy.last().at(0).toInt(), 1);
    setRecordFlag(eKind, n - 1, true);
    clickBox(pView->RowCheckBox(0));
    clickBox(pView->RowCheckBox(0));
    QCOMPARE(obSpy.last().at(0).toInt(), 2);

    if (hasHeader) {
        // The header box: every record, built or not, and the signal.
        obSpy.clear();
        // The header box is fully checked here, so the click clears it. All n records are written,
        // yet a single signal is sent and not one per record.
        QTest::mouseClick(boxButton(pHead), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(countFlags(eKind, false), n);
        QCOMPARE(pView->RowCheckBox(0)->checkState(), Qt::Unchecked);
        QCOMPARE(obSpy.count(), 1);
        QCOMPARE(obSpy.last().at(0).toInt(), 0);
        // A partial header box becomes checked.
        clickBox(pView->RowCheckBox(0));
        QCOMPARE(pHead->checkState(), Qt::PartiallyChecked);
        QTest::mouseClick(boxButton(pHead), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(countFlags(eKind, true), n);
        QCOMPARE(obSpy.last().at(0).toInt(), 2);
    }

    // The tree box: every record and built cell, nothing sent back.
    obSpy.clear();
    // This is the call the category box makes. Every record follows, but no signal goes back, as
    // the box that asked already has its state.
    QMetaObject::invokeMethod(pView.get(), "receiveLeftCheckBoxState", Q_ARG(bool, false));
    QCOMPARE(countFlags(eKind, false), n);
    QCOMPARE(pView->RowCheckBox(0)->checkState(), Qt::Unchecked);
    if (hasHeader)
        QCOMPARE(pHead->checkState(), Qt::Unchecked);
    QCOMPARE(obSpy.count(), 0);
    // Rows built later show the records' state.
    pView->RecordTable()->verticalScrollBar()->setValue(
        pView->RecordTable()->verticalScrollBar()->maximum());
    // The jump brings the last record into view for the first time. Its cell is made after the
    // records were cleared, so it has to take its state from the record and not start out ticked.
    QVERIFY(built(pView.get(), n - 1));
    QCOMPARE(pView->RowCheckBox(rowOf(pView.get(), n - 1))->checkState(), Qt::Unchecked);
    // With every record clear, ticking one row is partial, unticking it clears all.
    clickBox(pView->RowCheckBox(0));
    // One ticked record among cleared ones is reported as 1, and clearing it again as 0. The
    // ending check confirms that no other record was changed on the way.
    QCOMPARE(obSpy.last().at(0).toInt(), 1);
    clickBox(pView->RowCheckBox(0));
    QCOMPARE(obSpy.last().at(0).toInt(), 0);
    QCOMPARE(countFlags(eKind, false), n);
}

void TstRecordTables::displayOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("calendar") << int(Calendar);
    QTest::newRow("call history") << int(CallLog);
    QTest::newRow("safari history") << int(History);
    QTest::newRow("note") << int(NoteKind);
    QTest::newRow("contact") << int(Contact);
    QTest::newRow("bookmark") << int(Bookmark);
}

// In mode 0 the tick column and the header box are hidden and clicks on rows write nothing. The
// category box remains the way to change the flags.
void TstRecordTables::displayOnly()
{
    QFETCH(int, kind);
    const Kind eKind = Kind(kind);
    std::unique_ptr<KZRecordTableView> pView(makeView(eKind, 0));
    QTableWidget* pTable = pView->RecordTable();
    QVERIFY(pTable->isColumnHidden(0));
    QVERIFY(!pView->HeadCheckBox()->isVisibleTo(pView.get()));
    QSignalSpy obSpy(pView.get(), SIGNAL(checkCheckSignal(int)));
    // A click on a row changes no record.
    const QRect obCell = pTable->visualRect(pTable->model()->index(1, 2));
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, obCell.center());
    QCOMPARE(countFlags(eKind, false), 0);
    QCOMPARE(obSpy.count(), 0);
    // The tree box still writes every record of the kinds that carry a flag.
    QMetaObject::invokeMethod(pView.get(), "receiveLeftCheckBoxState", Q_ARG(bool, false));
    // Contacts and bookmarks have no flag to write, so they are left out of this check. Their
    // cells still follow the category box, as the next check shows.
    if (eKind != Contact && eKind != Bookmark)
        QCOMPARE(countFlags(eKind, false), recordCount(eKind));
    QCOMPARE(pView->RowCheckBox(0)->checkState(), Qt::Unchecked);
    QCOMPARE(obSpy.count(), 0);
}

void TstRecordTables::noteTickDuringScan()
{
    // init() sets the flag again before the next test, even if a check below ends this one early.
    ScanIsOverFlag = false;
    std::unique_ptr<KZRecordTableView> pView(makeView(NoteKind, 1));
    QSignalSpy obSpy(pView.get(), SIGNAL(checkCheckSignal(int)));
    // While the scan runs a click leaves the box ticked and writes nothing.
    clickBox(pView->RowCheckBox(2));
    // A click toggles the box, so the refusal has to leave it ticked again. The same click after
    // the scan clears the record and reports 1.
    QCOMPARE(pView->RowCheckBox(2)->checkState(), Qt::Checked);
    QCOMPARE(countFlags(NoteKind, false), 0);
    QCOMPARE(obSpy.count(), 0);
    ScanIsOverFlag = true;
    clickBox(pView->RowCheckBox(2));
    QVERIFY(!store()->m_obLNoteInfo.at(2).bChecked);
    QCOMPARE(obSpy.last().at(0).toInt(), 1);
}

// Cookies hide their tick column and header box even in mode 1. They are chosen as a whole through
// the category box, and the hidden row and header boxes follow it all the same.
void TstRecordTables::cookiesFollowTreeBox()
{
    std::unique_ptr<KZRecordTableView> pView(makeView(Cookie, 1));
    QSignalSpy obSpy(pView.get(), SIGNAL(checkCheckSignal(int)));
    QVERIFY(pView->RecordTable()->isColumnHidden(0));
    QVERIFY(!pView->HeadCheckBox()->isVisibleTo(pView.get()));
    QMetaObject::invokeMethod(pView.get(), "receiveLeftCheckBoxState", Q_ARG(bool, false));
    QCOMPARE(countFlags(Cookie, false), recordCount(Cookie));
    QCOMPARE(pView->RowCheckBox(0)->checkState(), Qt::Unchecked);
    QCOMPARE(pView->HeadCheckBox()->checkState(), Qt::Unchecked);
    QMetaObject::invokeMethod(pView.get(), "receiveLeftCheckBoxState", Q_ARG(bool, true));
    QCOMPARE(countFlags(Cookie, true), recordCount(Cookie));
    QCOMPARE(obSpy.count(), 0);
}

// Each view must load an empty list without rows and without failing. The header box is then
// unchecked in the call, bookmark and calendar views but checked in the cache view, so the kinds
// do not share one rule.
void TstRecordTables::emptyLists()
{
    QList<CALL_LOG_SESSION> obLCalls;
    CallLogView obCalls(1, &obLCalls, nullptr);
    obCalls.LoadStartData();
    QCOMPARE(obCalls.RecordTable()->rowCount(), 0);
    QCOMPARE(obCalls.HeadCheckBox()->checkState(), Qt::Unchecked);
    // The header is 40 px high over an empty list. With one row callTexts expects 36.
    QCOMPARE(obCalls.RecordTable()->horizontalHeader()->height(), 40);

    QList<STSafariCacheSession> obLGroups;
    SafariCache obCache(1, &obLGroups, nullptr);
    obCache.LoadStartData();
    QCOMPARE(obCache.RecordTable()->rowCount(), 0);
    QCOMPARE(obCache.HeadCheckBox()->checkState(), Qt::Checked);
    QSignalSpy obSpy(&obCache, SIGNAL(checkCheckSignal(int)));
    // With no records to write, the header box still reports its new state, 0 for cleared.
    QMetaObject::invokeMethod(&obCache, "headerClicked_Slot", Q_ARG(bool, false));
    QCOMPARE(obSpy.last().at(0).toInt(), 0);

    QList<BOOKMARK> obLMarks;
    BookMarkView obMarks(0, &obLMarks, nullptr);
    obMarks.LoadStartData();
    QCOMPARE(obMarks.HeadCheckBox()->checkState(), Qt::Unchecked);

    QList<CALENDAR> obLEvents;
    CallendarView obEvents(1, &obLEvents, nullptr);
    obEvents.LoadStartData();
    QCOMPARE(obEvents.HeadCheckBox()->checkState(), Qt::Unchecked);
    // No event means nothing to show in the detail below the table.
    QVERIFY(obEvents.form().label_4->text().isEmpty());
}

// The text goes by the whole value of the type: 65 is 64 + 1, but it reads as a missed incoming
// call and has neither "outgoing" nor "facetime" in it. A value such as 2 gives "unknown", and so
// does an empty name in the name column.
void TstRecordTables::callTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kindText");
    QTest::addColumn<QString>("nameText");
    QTest::newRow("0") << 0 << "Ann"
                       << "incoming"
                       << "Ann";
    QTest::newRow("1") << 1 << "Ann"
                       << "outgoing"
                       << "Ann";
    QTest::newRow("9") << 9 << "Ann"
                       << "outgoing"
                       << "Ann";
    QTest::newRow("17") << 17 << "Ann"
                        << "outgoing facetime"
                        << "Ann";
    QTest::newRow("64") << 64 << "Ann"
                        << "incoming facetime missed"
                        << "Ann";
    QTest::newRow("65") << 65 << "Ann"
                        << "incoming missed"
                        << "Ann";
    QTest::newRow("2") << 2 << "Ann"
                       << "unknown"
                       << "Ann";
    QTest::newRow("no name") << 0 << ""
                             << "incoming"
                             << "unknown";
    QTest::newRow("markup name") << 0 << "<b>x"
                                 << "incoming"
                                 << "<b>x";
}

void TstRecordTables::callTexts()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, kindText);
    QFETCH(QString, nameText);
    CALL_LOG_SESSION obCall;
    // The largest unsigned 64-bit number. Passed through a signed type it would be shown as -1.
    obCall.llId = 18446744073709551615ULL;
    obCall.strName = name;
    obCall.strNumber = QStringLiteral("+1 555 0100");
    obCall.strDate = QStringLiteral("02/29/2024 10:00:00");
    obCall.nType = type;
    QList<CALL_LOG_SESSION> obLCalls { obCall };
    CallLogView obView(1, &obLCalls, nullptr);
    obView.LoadStartData();
    QTableWidget* pTable = obView.RecordTable();
    QCOMPARE(pTable->item(0, 1)->text(), QStringLiteral("18446744073709551615"));
    QCOMPARE(pTable->item(0, 2)->text(), nameText);
    // The tip has to read the same as the cell, also for a name with markup in it.
    QCOMPARE(plainOf(pTable->item(0, 2)->toolTip()), nameText);
    QCOMPARE(pTable->item(0, 3)->text(), obCall.strNumber);
    QCOMPARE(pTable->item(0, 5)->text(), kindText);
    // No duration was set for the call, and the row shows zero seconds rather than an empty cell.
    QCOMPARE(pTable->item(0, 6)->text(), QStringLiteral("0S"));
    QCOMPARE(pTable->horizontalHeader()->height(), 36);
}

// An empty company is shown as "Unknown" while its tip stays empty. Of several numbers the first
// is shown, and with none the cell is empty. Blanks at the ends of a number are dropped and runs
// inside it become one, so "  1  2 " is shown as "1 2".
void TstRecordTables::contactTexts_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QStringList>("phones");
    QTest::addColumn<QString>("companyText");
    QTest::addColumn<QString>("companyTip");
    QTest::addColumn<QString>("phoneText");
    QTest::newRow("no company") << "" << QStringList { "555" } << "Unknown"
                                << ""
                                << "555";
    QTest::newRow("several numbers") << "Acme" << QStringList { "111", "222" } << "Acme"
                                     << "Acme"
                                     << "111";
    QTest::newRow("blanks in number") << "Acme" << QStringList { "  1  2 " } << "Acme"
                                      << "Acme"
                                      << "1 2";
    QTest::newRow("no number") << "Acme" << QStringList {} << "Acme"
                               << "Acme"
                               << "";
    QTest::newRow("non-ASCII company")
        << QString::fromUtf8("Müller 株式会社") << QStringList { "1" }
        << QString::fromUtf8("Müller 株式会社") << QString::fromUtf8("Müller 株式会社") << "1";
    QTest::newRow("markup company") << "<b>x" << QStringList { "1" } << "<b>x"
                                    << "<b>x"
                                    << "1";
}

void TstRecordTables::contactTexts()
{
    QFETCH(QString, company);
    QFETCH(QStringList, phones);
    QFETCH(QString, companyText);
    QFETCH(QString, companyTip);
    QFETCH(QString, phoneText);
    CONTACT_INFO obContact;
    obContact.strName = QStringLiteral("A very long contact name that is cut");
    obContact.strCompany = company;
    obContact.listPhone = phones;
    QList<CONTACT_INFO> obLContacts { obContact };
    ContactView obView(0, &obLContacts, nullptr);
    obView.LoadStartData();
    QTableWidget* pTable = obView.RecordTable();
    QCOMPARE(pTable->item(0, 4)->text(), companyText);
    QCOMPARE(plainOf(pTable->item(0, 4)->toolTip()), companyTip);
    QCOMPARE(pTable->item(0, 5)->text(), phoneText);
    QCOMPARE(pTable->item(0, 6)->text(), QString());
    // The name is cut to 80 px of 14 px bold "Segoe UI", the tip is whole.
    QFont obMeasure(QStringLiteral("Segoe UI"));
    obMeasure.setPixelSize(14);
    obMeasure.setWeight(QFont::Bold);
    const QString strName = pTable->item(0, 3)->text();
    // The cut name ends in the ellipsis character U+2026, and its width is measured with the
    // ellipsis included.
    QVERIFY(strName.endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(obMeasure).horizontalAdvance(strName) <= 80);
    QCOMPARE(plainOf(pTable->item(0, 3)->toolTip()), obContact.strName);
    QVERIFY(!pTable->verticalHeader()->isHidden());
}

void TstRecordTables::safariTexts()
{
    STSafariCookieData obCookie;
    obCookie.strNamePart1 = QStringLiteral("a");
    obCookie.strNamePart2 = QStringLiteral("<b>b");
    obCookie.strNamePart3 = QStringLiteral("c");
    obCookie.nSize = 2048;
    obCookie.strCreated = QStringLiteral("2024-02-29 10:00:00");
    QList<STSafariCookieData> obLCookies { obCookie };
    SafariCookie obCookies(1, &obLCookies, nullptr);
    obCookies.LoadStartData();
    // The three parts of the name are joined without anything between them: "a", "<b>b" and "c"
    // give "a<b>bc".
    QCOMPARE(obCookies.RecordTable()->item(0, 1)->text(), QStringLiteral("a<b>bc"));
    QCOMPARE(plainOf(obCookies.RecordTable()->item(0, 1)->toolTip()), QStringLiteral("a<b>bc"));
    QCOMPARE(obCookies.RecordTable()->item(0, 2)->text(), obCookie.strCreated);
    // The size stays in bytes and is not turned into 2 KB. The cache group below follows the same
    // rule.
    QCOMPARE(obCookies.RecordTable()->item(0, 4)->text(), QStringLiteral("2048 B"));
    QCOMPARE(obCookies.RecordTable()->columnWidth(2), 150);

    STSafariCacheSession obGroup;
    obGroup.nSize = 2048;
    obGroup.strName = QStringLiteral("empty group");
    QList<STSafariCacheSession> obLGroups { obGroup };
    SafariCache obCache(1, &obLGroups, nullptr);
    obCache.LoadStartData();
    QTableWidget* pTable = obCache.RecordTable();
    QCOMPARE(pTable->item(0, 4)->text(), QStringLiteral("2048 B"));
    QCOMPARE(pTable->item(0, 3)->text(), QStringLiteral("0"));
    // A group without entries only toggles its flag.
    emit pTable->itemClicked(pTable->item(0, 2));
    // There are no entry rows to show, so the click sets the flag in column 1 and must not add a
    // row.
    QCOMPARE(pTable->item(0, 1)->text(), QStringLiteral("1"));
    QCOMPARE(pTable->rowCount(), 1);
}

void TstRecordTables::calendarDetailAndTip()
{
    CALENDAR obWithout;
    obWithout.llId = 7;
    // The title begins with markup and is far too wide for one line, so it tests escaping, cutting
    // and wrapping together.
    obWithout.strTitle = QStringLiteral("<b>x ") + QString(200, QLatin1Char('w'));
    CALENDAR obOther;
    obOther.llId = 8;
    obOther.strTitle = QStringLiteral("second");
    obOther.strStart = QStringLiteral("02/29/2024 10:00");
    QList<CALENDAR> obLEvents { obWithout, obOther };
    CallendarView obView(1, &obLEvents, nullptr);
    obView.resize(683, 488);
    obView.show();
    obView.LoadStartData();
    QTableWidget* pTable = obView.RecordTable();
    // The first event has no start time, and the missing values are shown as "unknown".
    QCOMPARE(pTable->item(0, 4)->text(), QStringLiteral("unknown"));
    QCOMPARE(pTable->item(0, 5)->text(), QStringLiteral("unknown"));
    // The first event's title: elided beside "Title: ", whole and literal below.
    const QLabel* pTitle = obView.form().label_2;
    QCOMPARE(pTitle->textFormat(), Qt::PlainText);
    QVERIFY(pTitle->text().startsWith(QStringLiteral("<b>x")));
    QVERIFY(QFontMetrics(pTitle->font()).horizontalAdvance(pTitle->text()) <= 60);
    QCOMPARE(obView.form().label_4->textFormat(), Qt::PlainText);
    // The full title is wrapped with line breaks. Taking them out must give the original back, so
    // wrapping neither drops nor adds a character.
    QCOMPARE(QString(obView.form().label_4->text()).remove(QLatin1Char('\n')), obWithout.strTitle);
    QVERIFY(obView.form().label_6->text().isEmpty());

    // A click on a row shows that event; a click on its box does not.
    QSignalSpy obSpy(&obView, SIGNAL(checkCheckSignal(int)));
    const QRect obRow = pTable->visualRect(pTable->model()->index(1, 2));
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, obRow.center());
    QCOMPARE(pTitle->text(), QStringLiteral("second"));
    QCOMPARE(obSpy.count(), 0);
    // The event was ticked from the start, so a click that toggled it by mistake would show here.
    QVERIFY(obLEvents.at(1).bChecked);

    // The tip of a long title, wrapped, literal, moved left in the right half.
    const QPoint obAt = pTable->viewport()->mapToGlobal(
        pTable->visualRect(pTable->model()->index(0, 2)).center());
    // The cursor is moved to the same point the event carries, so the tip is found whether the
    // position is taken from the event or from the cursor.
    QCursor::setPos(obAt);
    QHelpEvent obHelp(QEvent::ToolTip, obView.mapFromGlobal(obAt), obAt);
    QVERIFY(QCoreApplication::sendEvent(&obView, &obHelp));
    QString strTitle = obWithout.strTitle;
    // The tip shows the title broken into lines by ChangeStr. The check after it looks at the raw
    // tip, where the tag has to be escaped.
    QCOMPARE(plainOf(QToolTip::text()), ChangeStr(strTitle, 0));
    QVERIFY(QToolTip::text().contains(QStringLiteral("&lt;b&gt;")));
    // An open tip would stay on screen into the next test.
    QToolTip::hideText();
}

// An emoji takes two QChars, a high and a low surrogate, so the last row has 200 characters in 400
// units. A break between the two halves would destroy the character.
void TstRecordTables::tipLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("short") << QStringLiteral("short");
    QTest::newRow("long") << QString(300, QLatin1Char('m'));
    QString strEmoji;
    for (int i = 0; i < 200; ++i)
        strEmoji += QString::fromUtf8("😀");
    QTest::newRow("emoji") << strEmoji;
}

// Checks the wrapping by its rules and not by fixed lines, since widths depend on the fonts
// installed. The breaks are the sole change to the text, no line starts with half a character, and
// a line is broken as soon as it is wider than 392 px.
void TstRecordTables::tipLines()
{
    QFETCH(QString, text);
    QString strInput = text;
    const QString strLines = ChangeStr(strInput, 0);
    QCOMPARE(QString(strLines).remove(QLatin1Char('\n')), text);
    // Has to be the font ChangeStr measures with, or the 392 px limit would fall on other
    // characters here.
    const QFontMetrics obMetrics(QFont(QStringLiteral("Segoe UI"), 9));
    const QStringList obLLines = strLines.split(QLatin1Char('\n'));
    for (int i = 0; i < obLLines.size(); ++i) {
        const QString& strLine = obLLines.at(i);
        QVERIFY(strLine.isEmpty() || !strLine.at(0).isLowSurrogate());
        // A line ends with the character that made it too wide.
        if (i + 1 < obLLines.size()) {
            // A full line is wider than 392 px, and without its last character it fits. That
            // character counts as two units when it ends in a low surrogate. The last line may be
            // of any width up to there and is not checked.
            QVERIFY(obMetrics.horizontalAdvance(strLine) > 392);
            QVERIFY(obMetrics.horizontalAdvance(strLine.left(
                        strLine.size() - (strLine.at(strLine.size() - 1).isLowSurrogate() ? 2 : 1)))
                <= 392);
        }
    }
}

// A deleted note is titled by the first word of its text, so "  Shopping list" gives "Shopping".
// Without a title it is "NULL" in the list, "Unknown" in the detail when the view opens and "NULL"
// there after a click. A kept note shows its title as it is, even when empty.
void TstRecordTables::noteTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("listTitle");
    QTest::addColumn<QString>("firstDetail");
    QTest::addColumn<QString>("clickedDetail");
    QTest::newRow("deleted, words") << "  Shopping list\nmilk" << true << "Shopping"
                                    << "Shopping"
                                    << "Shopping";
    QTest::newRow("deleted, empty") << "" << true << "NULL"
                                    << "Unknown"
                                    << "NULL";
    QTest::newRow("kept, empty") << "" << false << ""
                                 << ""
                                 << "";
    QTest::newRow("markup") << "<b>x" << false << "<b>x"
                            << "<b>x"
                            << "<b>x";
}

void TstRecordTables::noteTitles()
{
    QFETCH(QString, title);
    QFETCH(bool, deleted);
    QFETCH(QString, listTitle);
    QFETCH(QString, firstDetail);
    QFETCH(QString, clickedDetail);
    STNoteSession obNote;
    obNote.llId = 3;
    obNote.strTitle = title;
    obNote.bDeleted = deleted;
    obNote.strTime = QStringLiteral("02/29/2024 10:00:00");
    obNote.strContent = QStringLiteral("body");
    QList<STNoteSession> obLNotes { obNote };
    Note obView(1, &obLNotes, nullptr);
    obView.resize(683, 488);
    obView.show();
    obView.LoadStartData();
    auto* pCell = qobject_cast<KZMessageListShowWidget*>(obView.RecordTable()->cellWidget(0, 2));
    QVERIFY(pCell);
    // The list cell sets each device text apart from the row (see IsolatedText).
    QCOMPARE(pCell->form().label_name->text(), IsolatedText(listTitle));
    // The second line of the list cell has the date without the time, while the detail shows the
    // full time.
    QCOMPARE(pCell->form().label_content->text(), "02/29/2024 " + IsolatedText("body"));
    QCOMPARE(obView.form().label_2->text(), firstDetail);
    QCOMPARE(obView.form().label_2->textFormat(), Qt::PlainText);
    QCOMPARE(obView.form().label_4->text(), obNote.strTime);
    // The first click on row 0 opens it again.
    const QRect obRow
        = obView.RecordTable()->visualRect(obView.RecordTable()->model()->index(0, 2));
    // Row 0 is already shown after loading, but this first click fills the detail again. That is
    // why the two expected titles may differ.
    QTest::mouseClick(obView.RecordTable()->viewport(), Qt::LeftButton, {}, obRow.center());
    QCOMPARE(obView.form().label_2->text(), clickedDetail);
}

void TstRecordTables::noteDetail()
{
    QImage obImage(40, 30, QImage::Format_RGB32);
    obImage.fill(Qt::red);
    const QString strPicture = m_obDir.filePath("part.png");
    QVERIFY(obImage.save(strPicture));
    // In these parts 0 goes with text and 1 with the path of a picture. The notes keep pointers to
    // them, so the parts are declared before the view and outlive it.
    STNoteRecord obText { 0, QStringLiteral("first line") };
    STNoteRecord obPicture { 1, strPicture };
    STNoteRecord obBlank { 0, QStringLiteral("  \n ") };
    STNoteSession obNote;
    obNote.llId = 1;
    obNote.strTitle = QStringLiteral("with parts");
    obNote.listRecord = { &obText, &obPicture, &obBlank };
    STNoteSession obPlain;
    obPlain.llId = 2;
    obPlain.strTitle = QStringLiteral("plain");
    obPlain.listRecord = { &obText };
    QList<STNoteSession> obLNotes { obNote, obPlain };
    Note obView(1, &obLNotes, nullptr);
    obView.resize(683, 488);
    obView.show();
    obView.LoadStartData();
    // Three parts give two bubbles, because a part with nothing but blanks and line breaks is left
    // out.
    QCOMPARE(obView.Bubbles().size(), 2);
    QVERIFY(obView.Bubbles().at(0)->form().label->text().contains(QStringLiteral("first line")));
    QVERIFY(!obView.Bubbles().at(1)->form().label->pixmap(Qt::ReturnByValue).isNull());
    // Bubbles read top to bottom in the parts' order.
    QVBoxLayout* pBody = obView.form().verticalLayout_4;
    QVERIFY(pBody->indexOf(obView.Bubbles().at(0)) < pBody->indexOf(obView.Bubbles().at(1)));

    QTableWidget* pTable = obView.RecordTable();
    // Clicks the middle of a row's list cell in column 2, as a user would, and not its box.
    auto clickRow = [&](int row) {
        const QRect obRow = pTable->visualRect(pTable->model()->index(row, 2));
        QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, obRow.center());
    };
    clickRow(1);
    // The bubbles of the first note are replaced and not added to: the second note has one part.
    QCOMPARE(obView.Bubbles().size(), 1);
    const MyMessageControl* pOpen = obView.Bubbles().at(0);
    // Clicking the open row again changes nothing.
    clickRow(1);
    // The same bubble object as before shows that the detail was not built again.
    QCOMPARE(obView.Bubbles().at(0), pOpen);
    QCOMPARE(obView.form().label_2->text(), QStringLiteral("plain"));
}

void TstRecordTables::voiceMemoGrid()
{
    // Mode 0 fills the grid with plain picture tiles. Tiles with a check box belong to mode 1, see
    // voiceMemoTiles.
    VoiceMemos obView(0, &store()->m_obLVoiceMemo, nullptr);
    obView.resize(683, 488);
    obView.ShowAllVoiceMemo();
    obView.LoadChangedData();
    QTableWidget* pGrid = obView.form().tableWidget;
    // 12 memos: two full rows and two tiles in the third.
    QCOMPARE(pGrid->rowCount(), 3);
    QCOMPARE(pGrid->columnCount(), 5);
    QCOMPARE(pGrid->rowHeight(2), 131);
    QVERIFY(pGrid->cellWidget(2, 1));
    QVERIFY(!pGrid->cellWidget(2, 2));
    auto* pTile = qobject_cast<CommomImgCtrlLabel*>(pGrid->cellWidget(1, 3));
    QVERIFY(pTile);
    QCOMPARE(pTile->size(), QSize(116, 131));
    // The tile in row 1, column 3 is memo 1 * 5 + 3 = 8.
    const QString strName = store()->m_obLVoiceMemo.at(8).strName;
    QCOMPARE(plainOf(pTile->form().labelName->toolTip()), strName);
    QCOMPARE(pTile->form().label->imagePath(), gSkin.GetImagePath() + "default_audio.png");
    // Once the tiles match the list, the view no longer reports a change.
    QVERIFY(!obView.DataIsChange());
}

void TstRecordTables::voiceMemoMenu_data()
{
    QTest::addColumn<bool>("scanOver");
    QTest::newRow("during the scan") << false;
    QTest::newRow("after the scan") << true;
}

// The menu and the category box act after the scan alone. While the scan runs the menu stays
// closed, and even its triggered actions send nothing.
void TstRecordTables::voiceMemoMenu()
{
    QFETCH(bool, scanOver);
    ScanIsOverFlag = scanOver;
    VoiceMemos obView(0, &store()->m_obLVoiceMemo, nullptr);
    obView.resize(683, 488);
    obView.show();
    obView.ShowAllVoiceMemo();
    QSignalSpy obSpy(&obView, SIGNAL(checkCheckSignal(int)));
    QTableWidget* pGrid = obView.form().tableWidget;
    // A right click on a tile opens the menu only after the scan.
    QTest::mousePress(pGrid->viewport(), Qt::RightButton, {}, QPoint(30, 30));
    QCOMPARE(obView.Menu()->isVisible(), scanOver);
    // Closed again at once, so that the open menu does not take the input of what follows.
    obView.Menu()->hide();
    const QList<QAction*> obLActions = obView.Menu()->actions();
    QCOMPARE(obLActions.size(), 2);
    QCOMPARE(obLActions.at(0)->text(), QStringLiteral("Check All"));
    QCOMPARE(obLActions.at(1)->text(), QStringLiteral("Uncheck All"));
    obLActions.at(1)->trigger();
    obLActions.at(0)->trigger();
    QMetaObject::invokeMethod(&obView, "receiveLeftCheckBoxState", Q_ARG(bool, false));
    // Mode 0 answers with the state the category box takes.
    QCOMPARE(obSpy.count(), scanOver ? 3 : 0);
    if (scanOver) {
        QCOMPARE(obSpy.at(0).at(0).toInt(), 0);
        QCOMPARE(obSpy.at(1).at(0).toInt(), 2);
        QCOMPARE(obSpy.at(2).at(0).toInt(), 0);
    }
}

void TstRecordTables::voiceMemoTiles()
{
    QList<VOICEMEMO> obLMemos;
    for (int i = 0; i < 3; ++i) {
        VOICEMEMO obMemo;
        obMemo.strName
            = i == 0 ? QStringLiteral("<b>a long memo name") : QStringLiteral("memo %1").arg(i);
        // The records start out clear while the tiles start ticked, which shows that the tiles do
        // not read the flag.
        obMemo.bChecked = false;
        obMemo.bDeleted = i == 1;
        obLMemos.append(obMemo);
    }
    VoiceMemos obView(1, &obLMemos, nullptr);
    obView.resize(683, 488);
    obView.show();
    obView.ShowAllVoiceMemo();
    QCoreApplication::processEvents();
    QTableWidget* pGrid = obView.form().tableWidget;
    QList<CommonImgCtrl*> obLTiles;
    for (int c = 0; c < 3; ++c)
        obLTiles << qobject_cast<CommonImgCtrl*>(pGrid->cellWidget(0, c));
    // The cast gives null for a missing tile or one of another type.
    QVERIFY(obLTiles.at(2));
    // Every tile starts ticked, whatever the record holds; names cut at 70 px, shown literally.
    for (CommonImgCtrl* pTile : obLTiles)
        QCOMPARE(pTile->GetCheckBoxState(), Qt::Checked);
    const QLabel* pText = obLTiles.at(0)->form().checkBox->form().labelText;
    QCOMPARE(pText->textFormat(), Qt::PlainText);
    QVERIFY(pText->text().startsWith(QStringLiteral("<b>")));
    QVERIFY(
        QFontMetrics(QFont(QStringLiteral("Avenir"), 12)).horizontalAdvance(pText->text()) <= 70);

    QSignalSpy obSpy(&obView, SIGNAL(checkCheckSignal(int)));
    auto clickTile = [](CommonImgCtrl* pTile) {
        QTest::mouseClick(boxButton(pTile->form().checkBox), Qt::LeftButton, {}, QPoint(5, 5));
    };
    clickTile(obLTiles.at(0));
    // One of three tiles is clear, which is reported as 1. When the other two are cleared as well
    // the report is 0, and Check All from the menu brings it to 2.
    QCOMPARE(obSpy.last().at(0).toInt(), 1);
    clickTile(obLTiles.at(1));
    clickTile(obLTiles.at(2));
    QCOMPARE(obSpy.last().at(0).toInt(), 0);
    obView.Menu()->actions().at(0)->trigger();
    for (CommonImgCtrl* pTile : obLTiles)
        QCOMPARE(pTile->GetCheckBoxState(), Qt::Checked);
    QCOMPARE(obSpy.last().at(0).toInt(), 2);
    // The records are not written: the tiles hold the choice.
    QVERIFY(!obLMemos.at(0).bChecked);

    // A grown list is seen and rebuilt.
    obLMemos.append(VOICEMEMO());
    // The view keeps a pointer to the list, so the added memo is noticed without a call. The tiles
    // change when LoadChangedData runs, and memo 3 then appears in column 3.
    QVERIFY(obView.DataIsChange());
    obView.LoadChangedData();
    QVERIFY(!obView.DataIsChange());
    QVERIFY(pGrid->cellWidget(0, 3));
}

// The test object is declared after the application and so destroyed before it, along with its
// fixture and temporary directory.
int main(int argc, char* argv[])
{
    QApplication obApp(argc, argv);
    TstRecordTables obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_recordtables.moc"
