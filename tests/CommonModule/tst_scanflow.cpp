// The scan of the selective erase modes as the user drives it on a virtual
// device: stops in both phases, backup failures, the ways of leaving the
// result, the selection of the category boxes and the photo grid.

#include "ScanRoad.h"
#include "TestFiles.h"

#include "../support/ChildProcess.h"
#include "../support/OtherProgram.h"

#include "CController.h"
#include "CGlobalData.h"
#include "CImageShowWid.h"
#include "CStrangeCheckbox.h"
#include "CTaskCallback.h"
#include "EraseSafeConfirm.h"
#include "KZCustomNOButton.h"
#include "KZMessageBox.h"
#include "KZModeModel.h"
#include "KZScanResultView.h"
#include "MainView.h"
#include "MessageView.h"
#include "Note.h"

#include <kzdriver/kzdriver.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QtTest>

namespace {

// One program instance serves all the tests. It is global because main has to initialise it before
// the QApplication exists.
ScanRoad g_obRoad;
// The stop's fallback in the test of a scan started after a stop, in ms.
const int kStopFallbackMs = 6000;
// The two selective modes as plain ints, the type in which the data rows and the page checks pass
// them.
const int kDeleted = eEraseDeletedDataModel;
const int kPrivate = eErasePrivateDataModel;

bool loadsActive()
{
    // Keeps only the load bits of the running tasks, so a backup in progress does not count as a
    // load.
    return CController::GetInstance()->GetActiveTaskKinds() & TK_LOAD;
}

// Waits up to a minute for the controller to have no task of any kind, and returns false if one is
// still running then.
bool idle()
{
    return ShellFixture::WaitFor(
        [] { return CController::GetInstance()->GetActiveTaskKinds() == 0; }, 60000);
}

// Sends a press without a release; the box is expected to change on the press alone. The point (2,
// 2) lies near its top left corner.
void pressBox(CStrangeCheckbox* pBox)
{
    QTest::mousePress(pBox, Qt::LeftButton, {}, QPoint(2, 2));
}

// Returns the number of ticked records and the number of records. The flag is read through fnFlag
// because the record types name it differently. An empty list gives 0 and 0, which also looks like
// everything ticked.
template <class L, class F> QPair<int, int> ticks(const L& obList, F fnFlag)
{
    int nOn = 0;
    for (const auto& stRecord : obList)
        nOn += fnFlag(stRecord) ? 1 : 0;
    return { nOn, int(obList.size()) };
}

} // namespace

// All tests drive the same main window and the same store, so state carries over unless it is
// undone. init restores the stop's delay, cleanup removes the devices and waits for the worker,
// and nearly every row scans a device under an id of its own.
class TstScanFlow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void defaultDelays();
    void backupFailure_data();
    void backupFailure();
    void stopBackup_data();
    void stopBackup();
    void stopLoads_data();
    void stopLoads();
    void unreadableDatabase_data();
    void unreadableDatabase();
    void logHoldsNoRecordContent();
    void stopBeforeAnyKind();
    void leave_data();
    void leave();
    void selection_data();
    void selection();
    void photoGrid_data();
    void photoGrid();
    void callNames();
    // Last: it closes the main window.
    void closeWithResult();

private:
    KZScanResultView* scan(const QString& strUdid, int nMode, const QStringList& obLFaults = {});
};

void TstScanFlow::initTestCase()
{
    QVERIFY(g_obRoad.Start());
}

// closeWithResult has already stopped the program by the time this runs, so Stop has to cope with
// a second call.
void TstScanFlow::cleanupTestCase()
{
    g_obRoad.Stop();
}

// Runs after every row, also one that failed halfway. Unplugging comes first; the wait then keeps
// a task of this row from reporting into the next one.
void TstScanFlow::cleanup()
{
    g_obRoad.UnplugAll();
    QVERIFY(idle());
}

// stopBackup shortens this delay on the private data result. The other mode's delay is changed by
// no test.
void TstScanFlow::init()
{
    ScanRoad::Result(kPrivate)->SetStopFallbackMs(KZScanResultView::kStopFallbackMs);
}

// The number is written out instead of taken from the constant, so that a change of the default is
// noticed here.
void TstScanFlow::defaultDelays()
{
    for (int nMode : { kDeleted, kPrivate })
        QCOMPARE(ScanRoad::Result(nMode)->StopFallbackMs(), 15000);
}

// Connects the device, plants the faults and clicks Scan, in this order, so the faults are in
// force when the backup starts. It returns while the scan is still running; the caller waits for
// the point it needs. A null result means that the device did not connect.
KZScanResultView* TstScanFlow::scan(const QString& strUdid, int nMode, const QStringList& obLFaults)
{
    if (!g_obRoad.Connect(strUdid))
        return nullptr;
    // Each fault is split at its spaces into arguments: "backup fail code=-40" becomes backup,
    // fail and code=-40 behind the device's id.
    for (const QString& strFault : obLFaults)
        g_obRoad.Vdevice(QStringList { "fault", strUdid } + strFault.split(' '));
    g_obRoad.ClickScan(nMode);
    return ScanRoad::Result(nMode);
}

void TstScanFlow::backupFailure_data()
{
    // the fault's code; 0: the helper is killed; 1022 without a fault:
    // another program drives the device
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("device full") << -40 << "doesn't have enough storage";
    QTest::newRow("unlisted code: iTunes text") << -37 << "unknown error with your iTunes";
    // The stop code without a stop from the program is a failure.
    QTest::newRow("stop code, nobody stopped") << 1003 << "unknown error with your iTunes";
    QTest::newRow("helper killed by its PID") << 0 << "unknown error with your iTunes";
    QTest::newRow("another program drives the device")
        << 1022 << "Data erasing failed for unknown reason. Please restart the program";
}

// Brings the backup to fail in three ways: another program holding the device, a killed helper
// process, or a planted error code. All of them must end alike, with one box that names the code,
// the start page and all tabs back.
void TstScanFlow::backupFailure()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // Set up before the scan starts, because the error box is modal and has to be answered while
    // the test waits in its event loop.
    ModalScript obBoxes({ ModalScript::Click("pushButton_ok") });
    // The sign is dropped for the id: code -40 gives FAIL40, code 0 gives FAIL0.
    const QString strUdid = "FAIL" + QString::number(qAbs(code));
    // it has backed the device up and sits on its result page
    kztest::OtherProgram obOther(g_obRoad.Root(), g_obRoad.Home());
    if (code == 1022) {
        QVERIFY(g_obRoad.Connect(strUdid, QStringLiteral("small")));
        QVERIFY(obOther.Run(strUdid.toStdString(), "scan", true));
        // The other program's last note must be its finished backup, which shows that it really
        // reached the device before this scan starts.
        QCOMPARE(obOther.Notes().last(), qMakePair(int(CBT_BACKUP_DONE), 0));
        g_obRoad.ClickScan(kDeleted);
    } else if (code == 0) {
        // A slow helper, ended from here while it copies.
        QVERIFY(g_obRoad.Connect(strUdid));
        QCOMPARE(g_obRoad.Vdevice({ "set", strUdid, "stepms=100" }), 0);
        // The slowed steps keep the helper copying long enough to be found and ended from outside.
        g_obRoad.ClickScan(kDeleted);
        QVERIFY(kztest::killChildWhen(QStringLiteral("Teskavon"), {}));
        // A killed helper is reported under this code, so the check of the box text below looks
        // for 1003 instead of 0.
        code = 1003;
    } else {
        QVERIFY(scan(strUdid, kDeleted, { QStringLiteral("backup fail code=%1").arg(code) }));
    }
    QVERIFY(ShellFixture::WaitFor(
        [] { return ScanRoad::Model(kDeleted)->CurrentPageIndex() == EP_START; }));
    // Every report of the failed backup has been handled: a box would be up.
    QVERIFY(kztest::waitWorkerIdle());
    QVERIFY(ShellFixture::WaitFor([&] { return obBoxes.Done() || text.isEmpty(); }));
    const QStringList obLTexts = obBoxes.BoxTexts();
    // Exactly one box, even if the failure was reported more than once.
    QCOMPARE(obLTexts.size(), text.isEmpty() ? 0 : 1);
    const QString strText = obLTexts.value(0);
    QVERIFY2(strText.contains(text), qPrintable(strText));
    QVERIFY(strText.contains(QString::number(code)));
    QCOMPARE(obBoxes.BoxTitles(), QStringList { "Data Analysis Failed" });
    // All five tabs can be used again, as before the scan.
    QCOMPARE(g_obRoad.EnabledTabs(), 5);
}

// The first row starts another scan while the stop's fallback is still pending. The second lets
// the backup's end arrive after the stop.
void TstScanFlow::stopBackup_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("doneAfterStop");
    QTest::addColumn<bool>("newScan");
    QTest::newRow("slow backup, a new scan before the fallback")
        << "backup delay ms=2000 at=20" << false << true;
    QTest::newRow("backup done after the stop") << "backup delay ms=3000 at=20" << true << false;
}

// Stops a scan in its first phase, while the backup runs. No record has been loaded by then, so
// the page goes back to the start and no result is shown.
void TstScanFlow::stopBackup()
{
    QFETCH(QString, fault);
    QFETCH(bool, doneAfterStop);
    QFETCH(bool, newScan);
    static int s_nRow = 0;
    const QString strUdid = QStringLiteral("STOPB%1").arg(++s_nRow);
    // Shorter than the default of 15 s, so the row can wait for the fallback, yet long enough to
    // start the next scan before it comes.
    ScanRoad::Result(kPrivate)->SetStopFallbackMs(kStopFallbackMs);
    KZScanResultView* pResult = scan(strUdid, kPrivate, { fault });
    QVERIFY(pResult);
    QString strQuestion;
    // Must be set before the click: the question is modal, and click() does not return until it
    // has been answered.
    ModalScript::AnswerNextBox("pushButton_yes", &strQuestion);
    pResult->form().pushButton_2->click();
    // The fallback is armed once the stop is confirmed, before the click returns.
    QElapsedTimer obSinceStop;
    obSinceStop.start();
    QCOMPARE(strQuestion,
        QString("If you stop analyzing, no data can be scanned. Are you sure you want to stop?"));
    if (doneAfterStop) {
        // The backup's end arriving after the stop ends it as stopped.
        QVERIFY(pResult->form().pushButton_2->isHidden());
        QCOMPARE(
            pResult->form().labelInfo_4->text(), QString("Cancelling, please wait a moment ..."));
        // Stands in for the backup's own report of success. The loads would normally follow it;
        // after a stop none may start.
        emit CTaskCallback::GetInstance()->signalBackupDevData(25, 0);
        QCoreApplication::processEvents();
        QVERIFY(!loadsActive());
    }
    QVERIFY(ShellFixture::WaitFor(
        [] { return ScanRoad::Model(kPrivate)->CurrentPageIndex() == EP_START; }));
    QCOMPARE(g_obRoad.EnabledTabs(), 5);
    // The stop the user asked for shows no failure.
    QVERIFY(kztest::waitWorkerIdle());
    QVERIFY(!QApplication::activeModalWidget());
    // The new backup is held for 6000 + 2000 = 8000 ms, longer than the old fallback has left to
    // run, so the fallback is due while this backup is still going.
    if (newScan) {
        // The stop's fallback, which comes during the next scan's slow
        // backup, leaves that scan alone.
        QCOMPARE(g_obRoad.Vdevice({ "fault", strUdid, "backup", "delay",
                     QStringLiteral("ms=%1").arg(kStopFallbackMs + 2000), "at=50" }),
            0);
        g_obRoad.ClickScan(kPrivate);
        // Guards the timing the row depends on. Had the fallback already passed, a good result
        // would say nothing about it.
        QVERIFY2(obSinceStop.elapsed() < kStopFallbackMs, "the next scan came after the fallback");
        QVERIFY(g_obRoad.WaitResult(kPrivate, 60000));
        QVERIFY(ScanRoad::Count(kPrivate, "Message") > 0);
        QCOMPARE(g_obRoad.EnabledTabs(), 5);
    }
}

void TstScanFlow::stopLoads_data()
{
    // The hanging kind is different for each mode, and key is the name of its node in the result
    // tree.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::newRow("photos hang, deleted files") << kDeleted << "photos"
                                                << "Photo & Video";
    QTest::newRow("WeChat hangs, private data") << kPrivate << "wechat"
                                                << "WeChat";
}

// Stops a scan in its second phase, after some kinds have reported. Unlike a stop during the
// backup, this leads to the result page with the kinds loaded so far, while the hung load goes on
// in the worker.
void TstScanFlow::stopLoads()
{
    QFETCH(int, mode);
    QFETCH(QString, kind);
    QFETCH(QString, key);
    const QString strUdid = "STOPL" + kind.toUpper();
    // The load posted just before the hung one: once it has reported, the
    // worker is inside the hung load.
    QSignalSpy obBefore(CTaskCallback::GetInstance(),
        mode == kDeleted ? &CTaskCallback::signalLoadBookMarkData
                         : &CTaskCallback::signalLoadKikData);
    KZScanResultView* pResult = scan(strUdid, mode, { "load:" + kind + " hang persist" });
    QVERIFY(pResult);
    QVERIFY(ShellFixture::WaitFor([&] { return ScanRoad::Count(mode, "Message") > 0; }, 60000));
    QVERIFY(ShellFixture::WaitFor([&] { return obBefore.count() > 0; }, 60000));
    QString strQuestion;
    ModalScript::AnswerNextBox("pushButton_yes", &strQuestion);
    pResult->form().pushButton_2->click();
    QCOMPARE(strQuestion,
        QString("If you stop scanning, some data won't be detected. Are you sure to stop?"));
    // The limit is short on purpose: the result must not wait for the hung load, which ends only
    // when its fault is cleared further down.
    QVERIFY(g_obRoad.WaitResult(mode, 3000));
    // The kind that never reported shows nothing and offers nothing.
    QCOMPARE(ScanRoad::Count(mode, key), 0);
    QVERIFY(!(ScanRoad::Node(mode, key)->flags() & Qt::ItemIsEnabled));
    CStrangeCheckbox* pBox = mode == kDeleted ? pResult->photoBox : pResult->weChatBox;
    QCOMPARE(pBox->checkState(), Qt::Unchecked);
    QVERIFY(!pBox->checkBox()->isEnabled());
    QVERIFY(ScanRoad::Count(mode, "Message") > 0);
    // The tabs stay off until Back; Erase Now while the hung load runs.
    QCOMPARE(g_obRoad.EnabledTabs(), 1);
    QVERIFY(loadsActive());
    // Gives a button that is switched on late the time to show itself, before the check that it is
    // still off.
    QTest::qWait(500);
    QVERIFY(!ScanRoad::Enabled(pResult->form().btnEraseNow));
    // Releases the hung load. Only its end may switch Erase Now on, and what it brings must not be
    // added to the result any more: the count stays 0.
    QCOMPARE(g_obRoad.Vdevice({ "fault", strUdid, "clear" }), 0);
    QVERIFY(ShellFixture::WaitFor([&] { return ScanRoad::Enabled(pResult->form().btnEraseNow); }));
    QCOMPARE(ScanRoad::Count(mode, key), 0);
    pResult->form().btnEraseNow->click();
    QCOMPARE(ScanRoad::Model(mode)->CurrentPageIndex(), int(EP_CONFIRM));
    // The WeChat tree the stopped loader left is not offered to the erase.
    if (kind == "wechat")
        QVERIFY(CGlobalData::GetInstance()->m_obLWeChatAccount.isEmpty());
    // Going back to the start page drops the result and sets the global scan flag back to false.
    ScanRoad::Model(mode)->SwitchPage(EP_START);
    QVERIFY(!ScanIsOverFlag);
}

void TstScanFlow::unreadableDatabase_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("breakage");
    QTest::newRow("truncated, deleted files") << kDeleted << "truncated";
    QTest::newRow("not a database, deleted files") << kDeleted << "garbage";
    QTest::newRow("a folder, private data") << kPrivate << "folder";
}

// A message database the library cannot read is no empty kind: the scan
// ends with the kinds it could read, marks Message as an error that cannot
// be ticked, and says in one box which kind failed with the library's code.
void TstScanFlow::unreadableDatabase()
{
    // The database is damaged after the device is connected and before the scan, so the backup
    // carries the broken file to the loaders.
    QFETCH(int, mode);
    QFETCH(QString, breakage);
    static int s_nRow = 0;
    const QString strUdid = QStringLiteral("BROKENDB%1").arg(++s_nRow);
    QVERIFY(g_obRoad.Connect(strUdid, QStringLiteral("small")));
    const QString strDb = g_obRoad.DeviceDir(strUdid) + "/data/sms.db";
    // Read before the file is removed, since two of the three kinds of damage are made from its
    // content or its size.
    const QByteArray obBytes = kztest::readFile(strDb);
    QVERIFY(QFile::remove(strDb));
    // The first keeps the front half of the real file, the second has the right size but only the
    // letter x, and the third puts a folder where the file was.
    if (breakage == "truncated")
        kztest::writeFile(strDb, obBytes.left(obBytes.size() / 2));
    else if (breakage == "garbage")
        kztest::writeFile(strDb, QByteArray(obBytes.size(), 'x'));
    else
        QVERIFY(QDir().mkpath(strDb));
    QString strBox;
    // The box appears only after the backup and the loads have ended, hence the long limit of two
    // minutes.
    ModalScript::AnswerNextBox("pushButton_ok", &strBox, 120000);
    g_obRoad.ClickScan(mode);
    QVERIFY(g_obRoad.WaitResult(mode));
    QVERIFY(ShellFixture::WaitFor([&] { return !strBox.isEmpty(); }));
    QVERIFY2(strBox.contains("Some data could not be read from your device"), qPrintable(strBox));
    QVERIFY2(strBox.contains("Message (Error code: 1022)"), qPrintable(strBox));
    // The kind that loaded well must not be named along with the failed one.
    QVERIFY2(!strBox.contains("Call History"), qPrintable(strBox));
    QTreeWidgetItem* pNode = ScanRoad::Node(mode, "Message");
    QCOMPARE(pNode->text(2), QString("Message (error)"));
    QVERIFY(pNode->toolTip(2).contains("1022"));
    QVERIFY(!(pNode->flags() & Qt::ItemIsEnabled));
    KZScanResultView* pResult = ScanRoad::Result(mode);
    QCOMPARE(pResult->msgBox->checkState(), Qt::Unchecked);
    QVERIFY(!pResult->msgBox->checkBox()->isEnabled());
    // the kinds that could be read are offered as ever
    QVERIFY(ScanRoad::Count(mode, "Call History") > 0);
    QVERIFY(ScanRoad::Enabled(pResult->form().btnEraseNow));
    QCOMPARE(g_obRoad.EnabledTabs(), 5);
}

// Counts and ids go to the log, never what a record holds: a scan of Erase
// Private Data that loads every kind and shows each one writes none of the
// texts, names and numbers it loaded.
void TstScanFlow::logHoldsNoRecordContent()
{
    // Static because the message handler must be a plain function pointer: a lambda that captured
    // a local list could not be converted to one.
    static QStringList s_obLLog;
    s_obLLog.clear();
    // Every message of every category is captured, whatever filter rules the
    // environment sets (QT_LOGGING_RULES outranks setFilterRules): a filter
    // of our own decides instead of the rules.
    const QLoggingCategory::CategoryFilter pfnPreviousFilter
        = QLoggingCategory::installFilter([](QLoggingCategory* pCategory) {
              for (QtMsgType eType : { QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg })
                  pCategory->setEnabled(eType, true);
          });
    const QtMessageHandler pfnPrevious
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                     const QString& strMessage) { s_obLLog << strMessage; });
    // Runs on every way out, also when a check returns early, so later tests get the old handler
    // and filter back.
    const auto obRestore = qScopeGuard([pfnPrevious, pfnPreviousFilter] {
        qInstallMessageHandler(pfnPrevious);
        QLoggingCategory::installFilter(pfnPreviousFilter);
    });
    KZScanResultView* pResult = scan(QStringLiteral("LOGS1"), kPrivate);
    QVERIFY(pResult);
    QVERIFY(g_obRoad.WaitResult(kPrivate));
    // Opens each kind as a click in the tree would, so that lines written by the record views are
    // captured too. Disabled nodes hold nothing to show and are passed over.
    for (const QString& strKey : ScanRoad::Keys(kPrivate)) {
        QTreeWidgetItem* pNode = ScanRoad::Node(kPrivate, strKey);
        if (pNode->flags() & Qt::ItemIsEnabled)
            pResult->TreeItemClicked(pNode, 0);
    }
    QCoreApplication::processEvents();

    QStringList obLContent;
    CGlobalData* pData = CGlobalData::GetInstance();
    for (const SMS_SESSION& stSession : pData->m_obLSmsSession) {
        for (const SMS_MESSAGE& stMessage : stSession.listMessage)
            obLContent << stMessage.strText;
    }
    int nWeChat = 0;
    for (const WeChatAttachmentAccount& stAccount : pData->m_obLWeChatAttachment) {
        for (const IWechat* pMessage : stAccount.listAttachMessage) {
            obLContent << QString::fromStdString(pMessage->message);
            ++nWeChat;
        }
    }
    for (const CONTACT_INFO& stContact : pData->m_obAddressBookManager.m_obLContactInfo)
        obLContent << stContact.strName << stContact.listPhone;
    for (const CALL_LOG_SESSION& stCall : pData->m_obLCallLogSession)
        obLContent << stCall.strNumber;
    // Shows that chat messages are really among the texts searched for, not just the simpler
    // kinds.
    QVERIFY(nWeChat > 0);
    const QString strLog = s_obLLog.join('\n');
    // the scan's own lines and the record views' were captured
    QVERIFY2(strLog.contains(QLatin1String("load data End!")), qPrintable(strLog.left(2000)));
    QVERIFY(strLog.contains(QLatin1String("TreeItemClicked(")));
    int nChecked = 0;
    for (const QString& strContent : obLContent) {
        if (strContent.size() < 8)
            continue; // too short to be told from the log's own words
        ++nChecked;
        QVERIFY2(!strLog.contains(strContent), qPrintable(strContent));
    }
    // Without this check the test would pass on a device whose texts are all too short to be
    // compared.
    QVERIFY(nChecked > 20);
}

void TstScanFlow::stopBeforeAnyKind()
{
    // The loads run one after another: a hung first load keeps every kind
    // from reporting until the stop.
    KZScanResultView* pResult = scan("STOPFIRST", kPrivate, { "load:sms hang persist" });
    QVERIFY(pResult);
    // Waits until the backup is over and a load is running, so that the stop falls into the load
    // phase.
    QVERIFY(ShellFixture::WaitFor(loadsActive, 60000));
    QCOMPARE(pResult->form().labelInfo_4->text(), QString("Loading data, please wait..."));
    ModalScript::AnswerNextBox("pushButton_yes");
    pResult->form().pushButton_2->click();
    // The result page comes within 5 s although the first load never ended and no kind has
    // anything to show.
    QVERIFY(g_obRoad.WaitResult(kPrivate, 5000));
    QCOMPARE(pResult->form().labelInfo_4->text(), QString("records detected."));
    // With no kind reported there is no total, so the size label stays hidden.
    QVERIFY(pResult->form().label_SizeCount->isHidden());
    // The hung load has to be let go, or the wait for an idle worker right after it would run out.
    QCOMPARE(g_obRoad.Vdevice({ "fault", "STOPFIRST", "clear" }), 0);
    QVERIFY(idle());
    ScanRoad::Model(kPrivate)->SwitchPage(EP_START);
}

// Each row name is also the value that leave() branches on, so a renamed row needs its branch
// renamed with it.
void TstScanFlow::leave_data()
{
    QTest::addColumn<QString>("how");
    for (const char* pszHow : { "Back No", "Back Yes", "tab", "confirmation and back",
             "tab on the confirmation", "unplug on the confirmation", "unplug during the loads",
             "minimise", "unplug in the end's wait" })
        QTest::newRow(pszHow) << pszHow;
}

// Each way out gets a scan of its own. The two unplug rows that act before the result page is up
// are handled first and return early; the others start from a finished result.
void TstScanFlow::leave()
{
    QFETCH(QString, how);
    static int s_nRow = 0;
    const QString strUdid = QStringLiteral("LEAVE%1").arg(++s_nRow);
    // The call log is held for 3 s, which leaves a moment when the messages are counted and the
    // loads are still running.
    const bool bSlowLoads = how == "unplug during the loads";
    KZScanResultView* pResult = scan(strUdid, kPrivate,
        bSlowLoads ? QStringList { "load:calllog delay ms=3000" } : QStringList());
    QVERIFY(pResult);
    KZModeModel* pModel = ScanRoad::Model(kPrivate);
    MainView* pMain = g_obRoad.View();
    if (bSlowLoads) {
        QVERIFY(ShellFixture::WaitFor([&] { return ScanRoad::Count(kPrivate, "Message") > 0; }));
        QVERIFY(g_obRoad.Unplug(strUdid));
        // Read directly after the unplug, without waiting: page, tabs, flag and counts must have
        // been reset by then.
        QCOMPARE(pModel->CurrentPageIndex(), int(EP_START));
        QCOMPARE(g_obRoad.EnabledTabs(), 0);
        QVERIFY(!ScanIsOverFlag);
        QCOMPARE(ScanRoad::Count(kPrivate, "Message"), 0);
        return;
    }
    if (how == "unplug in the end's wait") {
        // The flag turns true a little before the result page appears. The device is pulled in
        // that gap.
        QVERIFY(ShellFixture::WaitFor([] { return ScanIsOverFlag; }, 60000));
        QVERIFY(g_obRoad.Unplug(strUdid));
        // Long enough for the delayed rest of the scan's end to come due, if the reset has not
        // cancelled it.
        QTest::qWait(1300);
        // The end's rest did not run on the reset page.
        QVERIFY(!ScanIsOverFlag);
        QVERIFY(pResult->form().pushButton_2->isVisibleTo(pResult));
        QCOMPARE(g_obRoad.EnabledTabs(), 0);
        // A second device shows that the reset page can run a complete scan again.
        QVERIFY(g_obRoad.Connect(strUdid + "B"));
        g_obRoad.ClickScan(kPrivate);
        QVERIFY(pResult->form().pushButton_2->isVisible());
        QVERIFY(g_obRoad.WaitResult(kPrivate));
        return;
    }
    QVERIFY(g_obRoad.WaitResult(kPrivate));
    const int nMessages = ScanRoad::Count(kPrivate, "Message");
    QVERIFY(nMessages > 0);
    if (how.startsWith("Back")) {
        QString strQuestion;
        ModalScript::AnswerNextBox(
            how == "Back Yes" ? "pushButton_yes" : "pushButton_no", &strQuestion);
        pResult->form().btnBack->click();
        QCOMPARE(strQuestion,
            QString("If you go back, the scanning result won't be saved. Are "
                    "you sure you want to go back?"));
        const bool bYes = how == "Back Yes";
        // No leaves the result page and its counts as they were; Yes goes to the start page and
        // empties them.
        QCOMPARE(pModel->CurrentPageIndex(), bYes ? int(EP_START) : int(EP_SCAN_RESULT));
        QCOMPARE(ScanRoad::Count(kPrivate, "Message"), bYes ? 0 : nMessages);
        QCOMPARE(g_obRoad.EnabledTabs(), 5);
    } else if (how == "tab") {
        // Switching the tab from a shown result asks first, so the answer must be ready before the
        // call. The row that switches from the confirmation page sets up no answer.
        ModalScript::AnswerNextBox("pushButton_yes");
        pMain->SwitchModel(kDeleted);
        QCOMPARE(pMain->GetCurrentModelIndex(), kDeleted);
        QCOMPARE(ScanRoad::Count(kPrivate, "Message"), 0);
        QVERIFY(!pResult->m_pMessageView);
    } else if (how == "confirmation and back") {
        // Remembered to show that coming back from the confirmation keeps the same view object
        // instead of building a new one.
        QWidget* pOpen = pResult->m_pMessageView;
        pResult->form().btnEraseNow->click();
        QCOMPARE(pModel->CurrentPageIndex(), int(EP_CONFIRM));
        pModel->SwitchPage(EP_SCAN_RESULT);
        QVERIFY(pResult->IsShow());
        QCOMPARE(ScanRoad::Count(kPrivate, "Message"), nMessages);
        QCOMPARE(static_cast<QWidget*>(pResult->m_pMessageView), pOpen);
        QVERIFY(ScanRoad::Enabled(pResult->form().btnEraseNow));
    } else if (how == "minimise") {
        pMain->showMinimized();
        QTest::qWait(300);
        pMain->showNormal();
        QTest::qWait(300);
        QVERIFY(pResult->IsShow());
        QCOMPARE(ScanRoad::Count(kPrivate, "Message"), nMessages);
        QVERIFY(ScanIsOverFlag);
    } else {
        // Leaving from the confirmation drops the result; the next scan ends.
        pResult->form().btnEraseNow->click();
        QCOMPARE(pModel->CurrentPageIndex(), int(EP_CONFIRM));
        if (how == "tab on the confirmation") {
            pMain->SwitchModel(eOneKeyClearModel);
        } else {
            QVERIFY(g_obRoad.Unplug(strUdid));
            QCOMPARE(g_obRoad.EnabledTabs(), 0);
        }
        // Both ways drop the result alike: the flag is back to false, the counts are empty and the
        // open view is gone.
        QVERIFY(!ScanIsOverFlag);
        QCOMPARE(ScanRoad::Count(kPrivate, "Message"), 0);
        QVERIFY(!pResult->m_pMessageView);
        // After a mere change of tab the first device is still plugged in, so only the unplug row
        // needs another one.
        if (how != "tab on the confirmation")
            QVERIFY(g_obRoad.Connect(strUdid + "B"));
        g_obRoad.ClickScan(kPrivate);
        QVERIFY(pResult->form().pushButton_2->isVisible());
        QCOMPARE(g_obRoad.EnabledTabs(), 1);
        QVERIFY(g_obRoad.WaitResult(kPrivate));
        QCOMPARE(g_obRoad.EnabledTabs(), 5);
        QVERIFY(ScanRoad::Count(kPrivate, "Message") > 0);
    }
}

void TstScanFlow::selection_data()
{
    // Actions: b<Key> presses a box, r<Key>=<n> is a view's report.
    QTest::addColumn<QStringList>("actions");
    // The numbers are Qt::CheckState values: 0 unticked, 1 partly, 2 ticked.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("ticked"); // of the message records: 2 all, 0 none, -1 untouched
    QTest::addColumn<bool>("eraseNow");
    QTest::newRow("untick messages") << QStringList { "b" } << 0 << 0 << true;
    QTest::newRow("untick, tick again") << QStringList { "b", "b" } << 2 << 2 << true;
    // A view's report changes the box only, as the view has already written the records itself.
    // Here no view did, so all records stay ticked, which is the -1.
    QTest::newRow("view ticks some") << QStringList { "r1" } << 1 << -1 << true;
    // A press on a partly ticked box ticks everything; it does not clear it.
    QTest::newRow("some, then the box") << QStringList { "r1", "b" } << 2 << 2 << true;
    QTest::newRow("view ticks none") << QStringList { "r0" } << 0 << -1 << true;
    QTest::newRow("every box unticked") << QStringList { "b", "all" } << 0 << 0 << false;
    QTest::newRow("all unticked, one ticked again") << QStringList { "all", "b" } << 2 << 2 << true;
}

void TstScanFlow::selection()
{
    QFETCH(QStringList, actions);
    QFETCH(int, state);
    QFETCH(int, ticked);
    QFETCH(bool, eraseNow);
    static int s_nRow = 0;
    KZScanResultView* pResult = scan(QStringLiteral("SELECT%1").arg(++s_nRow), kPrivate);
    QVERIFY(pResult);
    QVERIFY(g_obRoad.WaitResult(kPrivate));
    // A reference to the store itself, not a copy, because the box writes its state into these
    // records.
    QList<SMS_SESSION>& obLSms = CGlobalData::GetInstance()->m_obLSmsSession;
    for (const QString& strAction : actions) {
        if (strAction == "b") {
            pressBox(pResult->msgBox);
        } else if (strAction.startsWith('r')) {
            // The digit behind the r is the state the view reports: r1 sends 1.
            pResult->synchronizeMsgCheckSlot(strAction.mid(1).toInt());
        } else {
            // Presses only boxes that are ticked and enabled, since a press on an unticked one
            // would turn it on. Message comes last and only if still ticked, so "b" followed by
            // "all" does not tick it again.
            for (CStrangeCheckbox* pBox : pResult->findChildren<CStrangeCheckbox*>()) {
                if (pBox != pResult->msgBox && pBox->checkState() != Qt::Unchecked
                    && pBox->checkBox()->isEnabled())
                    pressBox(pBox);
            }
            if (pResult->msgBox->checkState() != Qt::Unchecked)
                pressBox(pResult->msgBox);
        }
    }
    QCOMPARE(int(pResult->msgBox->checkState()), state);
    const QPair<int, int> stTicks = ticks(obLSms, [](const SMS_SESSION& s) { return s.bChecked; });
    // A scan starts with every record ticked, so untouched records give the same count as all
    // ticked.
    if (ticked == 2 || ticked == -1)
        QCOMPARE(stTicks.first, stTicks.second);
    else
        QCOMPARE(stTicks.first, 0);
    // Erase Now goes off only when no category is ticked any more.
    QCOMPARE(ScanRoad::Enabled(pResult->form().btnEraseNow), eraseNow);

    // The note view ticks the store's list, which the erase reads.
    pResult->TreeItemClicked(ScanRoad::Node(kPrivate, "Note"), 0);
    QVERIFY(pResult->m_pNoteView && pResult->m_pNoteView->isVisible());
    pResult->m_pNoteView->receiveLeftCheckBoxState(false);
    QCOMPARE(ticks(CGlobalData::GetInstance()->m_obLNoteInfo,
                 [](const STNoteSession& s) { return s.bChecked; })
                 .first,
        0);
    // A refresh takes the boxes from the records' ticks.
    QList<CALENDAR>& obLEvents = CGlobalData::GetInstance()->m_obLCalendarInfo;
    // A partly ticked box needs at least two events, one ticked and one not.
    QVERIFY(obLEvents.size() > 1);
    for (CALENDAR& stEvent : obLEvents)
        stEvent.bChecked = true;
    obLEvents.first().bChecked = false;
    // The ticks were written straight into the store above, past the box, so only this refresh can
    // bring the box in line.
    pResult->FreshTreeData(true);
    QCOMPARE(pResult->callendarBox->checkState(), Qt::PartiallyChecked);
    // The notes were cleared through their view, and the refresh must find them unticked in the
    // store as well.
    QCOMPARE(pResult->noteBox->checkState(), Qt::Unchecked);
}

void TstScanFlow::photoGrid_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("deleted files: display only") << kDeleted;
    QTest::newRow("private data") << kPrivate;
}

void TstScanFlow::photoGrid()
{
    QFETCH(int, mode);
    KZScanResultView* pResult = scan(QStringLiteral("PHOTO%1").arg(mode), mode);
    QVERIFY(pResult);
    QVERIFY(g_obRoad.WaitResult(mode));
    const QList<PHOTO_INFO>& obLPhotos = CGlobalData::GetInstance()->m_obLPhotoInfo;
    // The grid makes one group for each distinct date, so the size of this set is the expected
    // number of groups.
    QSet<QString> setDays;
    for (const PHOTO_INFO& stPhoto : obLPhotos)
        setDays.insert(stPhoto.strDate);
    pResult->TreeItemClicked(ScanRoad::Node(mode, "Photo & Video"), 0);
    CImageShowWid* pGrid = pResult->m_pImageShowWid;
    QVERIFY(pGrid && pGrid->isVisible());
    QCOMPARE(pGrid->form().graphicsView->groupCount(), setDays.size());
    QCOMPARE(pGrid->Dates().size(), setDays.size());
    QCOMPARE(pGrid->form().checkBox_selectAll->checkState(), Qt::Checked);
    // The selection controls appear only in private data mode. In the other mode the grid shows
    // the photos without them.
    QCOMPARE(pGrid->form().widget->isVisible(), mode == kPrivate);
    QCOMPARE(pGrid->form().widget_2->isVisible(), mode == kPrivate);
    if (mode == kPrivate) {
        QCOMPARE(pGrid->form().comboBox->count(), setDays.size());
        // Newest day first.
        QVERIFY(pGrid->Dates().first() >= pGrid->Dates().last());
        // Clears the newest day only. The grid's own box and the tree's box both become partly
        // ticked, and the records of just that day lose their tick.
        pGrid->form().graphicsView->selectGroup(pGrid->Dates().first(), false);
        QCOMPARE(pGrid->form().checkBox_selectAll->checkState(), Qt::PartiallyChecked);
        QCOMPARE(pResult->photoBox->checkState(), Qt::PartiallyChecked);
        for (const PHOTO_INFO& stPhoto : obLPhotos)
            QCOMPARE(stPhoto.bChecked, stPhoto.strDate != pGrid->Dates().first());
        // A click on the partly ticked box selects everything again, and the tree's box follows.
        pGrid->form().checkBox_selectAll->click();
        QCOMPARE(pResult->photoBox->checkState(), Qt::Checked);
    }
    // The box of the tree selects or clears every tile in both modes.
    pressBox(pResult->photoBox);
    QCOMPARE(pGrid->form().graphicsView->selectedCount(), 0);
    QCOMPARE(ticks(obLPhotos, [](const PHOTO_INFO& s) { return s.bChecked; }).first, 0);
    QCOMPARE(pGrid->form().checkBox_selectAll->checkState(), Qt::Unchecked);
    // The second press ticks every tile again, so both directions of the tree's box are covered.
    pressBox(pResult->photoBox);
    QCOMPARE(pGrid->form().graphicsView->selectedCount(), obLPhotos.size());

    // The other mode's view ignores what reaches it meanwhile.
    const int nOther = mode == kDeleted ? kPrivate : kDeleted;
    // The load signals come from one shared object and reach the result views of both modes. Only
    // the view whose scan is running may take them, so the other one must go on counting nothing.
    KZScanResultView* pOther = ScanRoad::Result(nOther);
    emit CTaskCallback::GetInstance()->signalLoadPhotoAndVideoData();
    emit CTaskCallback::GetInstance()->signalLoadSMSData();
    QCoreApplication::processEvents();
    QCOMPARE(ScanRoad::Count(nOther, "Photo & Video"), 0);
    QCOMPARE(ScanRoad::Count(nOther, "Message"), 0);
    QVERIFY(pOther->form().label_SizeCount->isHidden());
}

void TstScanFlow::callNames()
{
    // The call history loads after the message kind has reported; it still
    // matches against every contact, the existing ones too.
    KZScanResultView* pResult = scan("CALLNAMES", kDeleted, { "load:calllog delay ms=2000" });
    QVERIFY(pResult);
    QVERIFY(g_obRoad.WaitResult(kDeleted));
    // Names of the contacts kept in the store, which in this mode are all deleted ones, as the
    // loop checks.
    QSet<QString> setDeletedNames;
    for (const CONTACT_INFO& stContact :
        CGlobalData::GetInstance()->m_obAddressBookManager.m_obLContactInfo) {
        QVERIFY(stContact.bDeleted);
        setDeletedNames.insert(stContact.strName);
    }
    int nNamed = 0;
    // Counts calls whose name belongs to none of the deleted contacts. Such a name can only come
    // from an existing contact, which is what the match must still find.
    for (const CALL_LOG_SESSION& stCall : CGlobalData::GetInstance()->m_obLCallLogSession)
        nNamed += !stCall.strName.isEmpty() && !setDeletedNames.contains(stCall.strName) ? 1 : 0;
    QVERIFY(nNamed > 0);
}

// Closes the window while a finished result is open and one of its boxes has been changed, so the
// views are torn down in that state. No test that needs the window can follow.
void TstScanFlow::closeWithResult()
{
    QVERIFY(scan("CLOSE", kPrivate));
    QVERIFY(g_obRoad.WaitResult(kPrivate));
    pressBox(ScanRoad::Result(kPrivate)->msgBox);
    // The window goes with the result shown, as at the end of the program.
    g_obRoad.Stop();
    QVERIFY(!MainView::GetMainView());
}

// Written out instead of using QTEST_MAIN, because the setup in Init has to happen before the
// QApplication is created. If it fails, the program ends with 1 and no test runs.
int main(int argc, char* argv[])
{
    if (!g_obRoad.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstScanFlow obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_scanflow.moc"
