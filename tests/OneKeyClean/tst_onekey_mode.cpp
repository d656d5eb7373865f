// 1-Click Free Up Space in the main window on virtual devices: each scan to
// its page (stopped, locked, given up, superseded), the junk, temporary-file
// and app cleans with the estimate and its countdown, the compression and
// the exports with their progress pages, failed and empty exports, stops and
// removals, and the last-clean record with the home page's rows.

#include "ShellFixture.h"

#include "AppManagerSubWidget.h"
#include "AppManagerView.h"
#include "AppStartUp.h"
#include "CController.h"
#include "CGlobalData.h"
#include "COneKeyKinds.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "CacheCleanProcessView.h"
#include "CommonTools.h"
#include "EraseTabPage.h"
#include "ImageCompressionFinshed.h"
#include "JunkCleanScanResultView.h"
#include "KZErasePrivateDataModel.h"
#include "KZMessageBox.h"
#include "KZOneKeyClearModel.h"
#include "KZStyleScanProcessView.h"
#include "ImageCompressionScanReslut.h"
#include "KZProgressBarGif.h"
#include "KZStyleTableWidget.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "MainView.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyCleanView.h"
#include "PlantedLinks.h"
#include "TaskExecuteView.h"
#include "TaskWidget.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Commands to the virtual devices go through this one object. main() runs its Init() before the
// tests and gives up with exit code 1 when that fails, so a test can count on it being ready.
ShellFixture g_obFixture;

// Hands out the application's own result lists by reference. Tests tick entries by writing
// bChecked through it, and the clean or export posted next works on those ticks, so a copy would
// not do for that.
ScanResultset& store()
{
    return CGlobalData::GetInstance()->m_stScanResultset;
}

// A view of the live device figures, not a snapshot: the values change under the reference when
// the device info is read again. Tests that compare before and after therefore copy the number
// first, as tempFiles does with ullFreeBefore.
const DEVICE_DETAIL_INFO& details()
{
    return CGlobalData::GetInstance()->m_stDeviceDetailInfo;
}

// Reads the record file afresh on each call, so it sees what the application has written so far. A
// device without a record gives a default tagLCInfo, which the tests recognise by its empty
// strDevKey.
tagLCInfo record(const QString& strUdid)
{
    std::vector<tagLCInfo> vRecords;
    CommonTools::ReadTimeConfig(vRecords);
    for (const tagLCInfo& stRecord : vRecords) {
        if (stRecord.strDevKey == strUdid)
            return stRecord;
    }
    return tagLCInfo();
}

int barPercent(const KZProgressBarGif* pBar)
{
    return pBar->form().progressBar->value();
}

// The text of the last box answer() answered.
QString g_strBox;

// Answers the next modal box with that button and keeps its text in g_strBox.
void answer(const char* pszButton)
{
    // Emptied first, so that a filled g_strBox afterwards means the expected box really came. Call
    // answer() before the action that opens the box: a modal box holds up the code that opened it.
    g_strBox.clear();
    ModalScript::AnswerNextBox(pszButton, &g_strBox);
}

} // namespace

// QtTest runs the private slots in the order declared here, and a slot named with _data feeds the
// rows of its namesake. The tests share one window and one 1-Click model, so each has to leave
// both usable for the next. homePageFirst comes last because it ends with the tabs of the shared
// window disabled.
class TstOneKeyMode : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scanPages_data();
    void scanPages();
    void stoppedScan_data();
    void stoppedScan();
    void scanAfterStoppedScan();
    void lockQuestion_data();
    void lockQuestion();
    void junkClean();
    void junkCleanLeavesOutsideAlone();
    void junkStopThenExportDelete();
    void junkEndBehindAnotherRun();
    void tempFiles_data();
    void tempFiles();
    void tempFilesStop();
    void tempFilesEstimate_data();
    void tempFilesEstimate();
    void tempFilesCountdown();
    void uninstallOneFailing();
    void unplugMidUninstall();
    void failedExport();
    void compressPhotos();
    void compressStop();
    void exportPhotos_data();
    void exportPhotos();
    void exportProgressPages();
    void exportNothingTicked();
    void backAndDoneTargets_data();
    void backAndDoneTargets();
    void recordAcrossReconnect();
    void iconPath_data();
    void iconPath();
    void summaryJunkSum();
    void quickScanWithoutDevice();
    void homePageFirst();

private:
    bool Connect(const QString& strUdid, const QStringList& obLSettings = {},
        const QString& strPreset = QStringLiteral("demo"));
    bool Unplug(const QString& strUdid);
    bool WaitPage(int nPage, int nTimeoutMs = 60000);
    bool RunScan(void (KZOneKeyClearModel::*pSlot)(), int nPage);
    qint64 DeviceBytes(const QString& strUdid);
    int DeviceApps(const QString& strUdid);
    bool TabsEnabled() const;
    // Formats a byte count for comparison with the labels on the pages. Two counts that round to
    // the same text look equal here, so tests that need the exact bytes also compare
    // TotalClearSize() or the device's own count.
    QString SizeText(qulonglong ullBytes) const { return CommonTools::GetSizeText(ullBytes, 2); }

    // Owns the window. m_pModel below only points into it and must not be deleted on its own.
    std::unique_ptr<MainView> m_pView;
    KZOneKeyClearModel* m_pModel = nullptr;
    QString m_strUdid;
    // Counts the init() calls and so numbers the devices. It grows with each data row too, not
    // just with each test function.
    int m_nDevice = 0;
    // Receives the exported files. init() empties it, so a test can count the files in it and know
    // they are its own.
    QTemporaryDir m_obExport;
};

// Builds the one window used by the whole run. The translator and the skin are set up before
// MainView is created, so its widgets are built with both in place. If a check fails here, QtTest
// skips the test functions, so none of them has to test m_pModel for null.
void TstOneKeyMode::initTestCase()
{
    QVERIFY(ShellFixture::CopyBesideExecutable());
    // Records of an earlier run name the same devices.
    QFile::remove(CommonTools::CleanSizeConfigPath());
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    m_pView.reset(new MainView);
    m_pView->show();
    // The 1-Click model is expected as the first page of the window's stack. The cast gives null
    // if another class stands there, and the check below then ends the run.
    m_pModel = qobject_cast<KZOneKeyClearModel*>(m_pView->form().widgetMain->widget(0));
    QVERIFY(m_pModel);
    QVERIFY(m_obExport.isValid());
}

// Runs before each test function and before each row of a data-driven one, and puts back the
// settings an earlier test may have changed.
void TstOneKeyMode::init()
{
    // Each test runs on a device of its own.
    m_strUdid = QStringLiteral("ONEKEY%1").arg(++m_nDevice);
    // The temporary-file tests set this wait to 10 ms or to ten minutes; a minute is the starting
    // value for the next test.
    m_pModel->SetCacheSettleMs(60000);
    // This removes the folder itself along with its content, so it has to be made again before the
    // next export can write to it.
    QDir(m_obExport.path()).removeRecursively();
    QDir().mkpath(m_obExport.path());
    gSkin.SetBackupPath(m_obExport.path() + "/");
}

// The faults go first: an operation still held by a hang could otherwise keep its task active, and
// Unplug() waits for the tasks to end. The results are not checked, because some tests never make
// or plug a device.
void TstOneKeyMode::cleanup()
{
    g_obFixture.Vdevice({ "fault", m_strUdid, "clear" });
    Unplug(m_strUdid);
}

// Plugs the device in and waits until the window is ready for a scan. The device folder is made
// only when it does not exist yet, so the settings and the preset count for the first connection.
// A second Connect() of the same device finds its files as they were left, which
// recordAcrossReconnect and junkCleanLeavesOutsideAlone rely on.
bool TstOneKeyMode::Connect(
    const QString& strUdid, const QStringList& obLSettings, const QString& strPreset)
{
    if (!QFileInfo::exists(g_obFixture.DeviceDir(strUdid))
        && !g_obFixture.MakeDevice(strUdid, { "--preset", strPreset }, obLSettings))
        return false;
    if (g_obFixture.Vdevice({ "plug", strUdid }) != 0)
        return false;
    // All four conditions are needed: the 1-Click model in front, its home page showing, the
    // details read for this device and not for an earlier one, and the tabs given back. A scan
    // started sooner could meet a connection that is still being set up.
    return ShellFixture::WaitFor([this, strUdid] {
        return m_pView->GetCurrentModelIndex() == eOneKeyClearModel
            && m_pModel->CurrentPageIndex() == OKP_HOME && details().strDeviceId == strUdid
            && TabsEnabled();
    });
}

// Waits for the start page and also for the last task to end, so that no report of this device's
// work can reach the next test.
bool TstOneKeyMode::Unplug(const QString& strUdid)
{
    if (g_obFixture.Vdevice({ "unplug", strUdid }) != 0)
        return false;
    return ShellFixture::WaitFor([this] {
        return m_pView->GetCurrentModelIndex() == eDeviceConnectModel
            && CController::GetInstance()->GetActiveTaskKinds() == 0;
    });
}

// The button at index 1 stands for the whole tab bar, which the tests take to be switched on and
// off together.
bool TstOneKeyMode::TabsEnabled() const
{
    return m_pView->TabBar()->GetTabBtnPointer(1)->isEnabled();
}

// Waits for the page inside the 1-Click model, whichever model the window shows at the time. It
// returns false when the time runs out, so callers wrap it in QVERIFY.
bool TstOneKeyMode::WaitPage(int nPage, int nTimeoutMs)
{
    return ShellFixture::WaitFor(
        [this, nPage] { return m_pModel->CurrentPageIndex() == nPage; }, nTimeoutMs);
}

// Starts a scan through a pointer to its slot, then waits for the result page and for the tabs.
// The two are waited for one after the other, so a test can go on with both settled.
bool TstOneKeyMode::RunScan(void (KZOneKeyClearModel::*pSlot)(), int nPage)
{
    (m_pModel->*pSlot)();
    return WaitPage(nPage, 120000) && ShellFixture::WaitFor([this] { return TabsEnabled(); });
}

// The size of the device's content as the virtual device itself reports it, independent of what
// the application believes. A JSON number is a double, which holds whole numbers exactly up to
// 2^53, far above these sizes.
qint64 TstOneKeyMode::DeviceBytes(const QString& strUdid)
{
    return qint64(g_obFixture.Show(strUdid).value("bytes").toDouble());
}

int TstOneKeyMode::DeviceApps(const QString& strUdid)
{
    return ShellFixture::Existing(g_obFixture.Kinds(strUdid), "apps");
}

// The scan column is an index into aSlots in scanPages(), so the two must keep the same order. The
// summaryFlag column is the value g_bIsOneKeyScan must have after the scan: true for the quick
// scan, false for a scan of one kind.
void TstOneKeyMode::scanPages_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("scan");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("summaryFlag");
    QTest::newRow("quick scan") << "demo" << 0 << int(OKP_QUICK_SCAN_RESULT) << true;
    QTest::newRow("junk") << "demo" << 1 << int(OKP_JUNK_RESULT) << false;
    QTest::newRow("photos") << "demo" << 2 << int(OKP_PHOTO_RESULT) << false;
    QTest::newRow("large files") << "demo" << 3 << int(OKP_LARGE_FILE_LIST) << false;
    QTest::newRow("no large file") << "small" << 3 << int(OKP_LARGE_FILE_NONE) << false;
    QTest::newRow("apps") << "demo" << 4 << int(OKP_APP_LIST) << false;
}

void TstOneKeyMode::scanPages()
{
    QFETCH(QString, preset);
    QFETCH(int, scan);
    QFETCH(int, page);
    QFETCH(bool, summaryFlag);
    QVERIFY(Connect(m_strUdid, {}, preset));
    // Starts from the opposite of the expected value, so the comparison below passes only if the
    // scan itself set the flag. For the quick scan it starts false and must end true.
    g_bIsOneKeyScan = !summaryFlag;
    using Slot = void (KZOneKeyClearModel::*)();
    const Slot aSlots[] = { &KZOneKeyClearModel::SlotOneKeyScanAll,
        &KZOneKeyClearModel::SlotOneKeyScanJunk, &KZOneKeyClearModel::SlotOneKeyScanImage,
        &KZOneKeyClearModel::SlotOneKeyScanLargeFile, &KZOneKeyClearModel::SlotOneKeyScanApp };
    // Waits up to two minutes for the page of this row; the scans themselves run on the worker.
    QVERIFY(RunScan(aSlots[scan], page));
    QCOMPARE(g_bIsOneKeyScan, summaryFlag);
    // The page that says no large file was found does not count as a result; the other pages in
    // the table do.
    QCOMPARE(m_pModel->isShowResult(), page != OKP_LARGE_FILE_NONE);
    if (page == OKP_APP_LIST)
        QCOMPARE(m_pModel->AppView()->Table()->rowCount(), store().m_obLApps.size());
    if (page == OKP_QUICK_SCAN_RESULT) {
        // The header adds up the five rows.
        const auto& ui = m_pModel->ResultView()->form();
        const quint64 ullRows = ui.widgetJunkClean->getSize() + ui.widgetCacheClean->getSize()
            + ui.widgetImage->getSize() + ui.widgetLargeFiles->getSize()
            + ui.widgetAppManager->getSize();
        QVERIFY(ullRows > 0);
        QCOMPARE(ui.label->text(), SizeText(ullRows));
        // No byte is counted under two rows: what can be freed is never more
        // than the device holds.
        const quint64 ullHeld = quint64(DeviceBytes(m_strUdid));
        QVERIFY2(ullRows <= ullHeld, qPrintable(SizeText(ullRows) + " > " + SizeText(ullHeld)));
        QCOMPARE(ui.widgetAppManager->getSize(), CommonTools::getTotalSize(store().m_obLApps));
    }
}

// Stopping a scan of one kind leads home with nothing shown, while a stopped quick scan still
// opens its summary with what was found so far.
void TstOneKeyMode::stoppedScan_data()
{
    QTest::addColumn<int>("scan");
    QTest::addColumn<int>("scanPage");
    QTest::addColumn<int>("endPage");
    QTest::newRow("junk") << 1 << int(OKP_JUNK_SCAN) << int(OKP_HOME);
    QTest::newRow("apps") << 4 << int(OKP_APP_SCAN) << int(OKP_HOME);
    QTest::newRow("quick scan shows what it found")
        << 0 << int(OKP_QUICK_SCAN) << int(OKP_QUICK_SCAN_RESULT);
}

void TstOneKeyMode::stoppedScan()
{
    QFETCH(int, scan);
    QFETCH(int, scanPage);
    QFETCH(int, endPage);
    // Slow scans, so that Stop comes before their end.
    QVERIFY(Connect(m_strUdid, { "stepms=300" }));
    if (scan == 0)
        m_pModel->SlotOneKeyScanAll();
    else if (scan == 1)
        m_pModel->SlotOneKeyScanJunk();
    else
        m_pModel->SlotOneKeyScanApp();
    // The scan page must be up before Stop is pressed, since StopScan() is called on the view
    // belonging to that page. The tabs are off as long as the scan runs.
    QVERIFY(WaitPage(scanPage));
    QVERIFY(!TabsEnabled());
    // Stop asks for confirmation, and the answer is prepared before StopScan() opens that box. The
    // stopped state and the hidden button are then checked at once, before waiting for the scan to
    // end.
    answer("pushButton_yes");
    m_pModel->ScanView(scanPage)->StopScan();
    QVERIFY(m_pModel->ScanView(scanPage)->IsStopScan());
    QVERIFY(m_pModel->ScanView(scanPage)->form().btnStop->isHidden());
    QVERIFY(WaitPage(endPage));
    QVERIFY(TabsEnabled());
}

void TstOneKeyMode::scanAfterStoppedScan()
{
    QVERIFY(Connect(m_strUdid, { "stepms=300" }));
    m_pModel->SlotOneKeyScanApp();
    QVERIFY(WaitPage(OKP_APP_SCAN));
    answer("pushButton_yes");
    m_pModel->ScanView(OKP_APP_SCAN)->StopScan();
    // A new scan at once: the stopped one's last report is not its end.
    m_pModel->SlotOneKeyScanLargeFile();
    QVERIFY(WaitPage(OKP_LARGE_FILE_LIST, 120000));
    // Lets whatever the stopped scan still had to send arrive. Only then does the page comparison
    // prove that no late report moved the model away from the large files.
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_LARGE_FILE_LIST));
    QVERIFY(TabsEnabled());

    // After a removal a scan still reporting switches nothing.
    m_pModel->SlotOneKeyScanAll();
    QVERIFY(WaitPage(OKP_QUICK_SCAN));
    // Here the device goes in the middle of a quick scan. The model must fall back to its home
    // page while the window shows the start page, and draining the worker afterwards shows that
    // late reports change neither.
    QVERIFY(Unplug(m_strUdid));
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_HOME));
    QCOMPARE(m_pView->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QVERIFY(!TabsEnabled());
}

void TstOneKeyMode::lockQuestion_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("page");
    QTest::newRow("OK after unlocking") << true << int(OKP_APP_LIST);
    QTest::newRow("Cancel gives up") << false << int(OKP_HOME);
}

// Scans a locked device, which brings up a question, and checks both answers to it. The page tells
// the outcome: the app list after OK, the home page after Cancel.
void TstOneKeyMode::lockQuestion()
{
    QFETCH(bool, ok);
    QFETCH(int, page);
    QVERIFY(Connect(m_strUdid, { "passcodeset=1" }));
    QCOMPARE(g_obFixture.Vdevice({ "lock", m_strUdid }), 0);
    QString strText;
    const QString strUdid = m_strUdid;
    // The handler runs while the box is open. It keeps the text, then unlocks the device before
    // clicking OK, so that the scan finds it open when it goes on; after the click would be too
    // late.
    ModalScript::AnswerNext([&strText, ok, strUdid](QWidget* pModal) {
        strText = ModalScript::BoxText(pModal);
        if (ok)
            g_obFixture.Vdevice({ "unlock", strUdid });
        ModalScript::Click(ok ? "pushButton_yes" : "pushButton_no")(pModal);
    });
    m_pModel->SlotOneKeyScanApp();
    QVERIFY(WaitPage(page));
    QVERIFY(strText.contains("Please enter your password to unlock your device"));
    QVERIFY(ShellFixture::WaitFor([this] { return TabsEnabled(); }));
    if (ok)
        QVERIFY(m_pModel->AppView()->Table()->rowCount() > 0);
    // In the Cancel row the device is still locked at this point. Unlocking it here leaves it in
    // its normal state for cleanup().
    g_obFixture.Vdevice({ "unlock", m_strUdid });
}

// Follows a partial junk clean from the ticks to the record. The sum of the ticked rows has to
// appear again as the figure on the done page, the bytes gone from the device, the running total,
// the recorded size and the home page's figure.
void TstOneKeyMode::junkClean()
{
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanJunk, OKP_JUNK_RESULT));
    JunkCleanScanResultView* pJunk = m_pModel->JunkView();
    const auto& ui = pJunk->form();
    // Three kinds stay ticked.
    for (TaskWidget* pRow : { ui.wStorageFiles, ui.wiTunesCaches }) {
        QVERIFY(pRow->GetCheckBoxState());
        pRow->SetCheckButton(false);
    }
    const quint64 ullTicked
        = ui.wCrashLogs->GetSize() + ui.wPhotoCaches->GetSize() + ui.wDownloadedTemp->GetSize();
    // With an empty kind the later checks for a size of 0 would pass without any clean, so two of
    // the ticked kinds must have content.
    QVERIFY(ui.wCrashLogs->GetSize() > 0 && ui.wPhotoCaches->GetSize() > 0);
    QCOMPARE(pJunk->GetCleanAllSize(), ullTicked);
    QCOMPARE(ui.label_clean_size->text(), SizeText(ullTicked));
    // These figures are taken before the click, because the clean changes the rows, the lists and
    // the device.
    const quint64 ullKept = ui.wStorageFiles->GetSize() + ui.wiTunesCaches->GetSize();
    const qint64 llBytesBefore = DeviceBytes(m_strUdid);
    const qint64 llKept = CommonTools::getTotalSize(store().m_obLUserStorageFiles);

    ui.pushButton_clean_junk->click();
    // One task is counted for each ticked kind: five rows less the two unticked ones.
    QCOMPARE(pJunk->m_nClearTaskCount, 3);
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_JUNK_CLEANING));
    QVERIFY(WaitPage(OKP_JUNK_DONE));
    ImageCompressionFinshed* pDone = m_pModel->FinishedView(OKP_JUNK_DONE);
    QCOMPARE(
        pDone->form().label_row1->text(), QStringLiteral("Congratulations! Cleanup completed."));
    QCOMPARE(pDone->form().label_compression_size->text(), SizeText(ullTicked));
    // An exact comparison in bytes. A file deleted from an unticked kind, or one counted but left
    // on the device, would show here even where the rounded text on the page agreed.
    QCOMPARE(DeviceBytes(m_strUdid), llBytesBefore - qint64(ullTicked));
    QCOMPARE(m_pModel->TotalClearSize(), ullTicked);
    // Every cleaned kind shows what is left of it, not only the last one.
    for (TaskWidget* pRow : { ui.wCrashLogs, ui.wPhotoCaches, ui.wDownloadedTemp }) {
        QCOMPARE(pRow->GetSize(), 0ULL);
        QVERIFY(!pRow->GetCheckBoxState());
    }
    // The total now covers the two kinds that were left out, since they are what remains. Before
    // the clean the same call gave the sum of the three ticked ones.
    QCOMPARE(pJunk->GetCleanAllSize(), ullKept);
    QCOMPARE(ui.label_clean_size->text(), SizeText(ullKept));
    // Used space is total less free. Its agreement with the device's own count shows that the
    // details were refreshed after the clean.
    QCOMPARE(qint64(details().ullTotalSpace - details().ullFreeSpace), DeviceBytes(m_strUdid));
    const tagLCInfo stRecord = record(m_strUdid);
    QCOMPARE(stRecord.strAllCleanSize, QString::number(ullTicked));
    // The date ends in a short day name, so it is parsed with the C locale to get the English
    // names whatever the computer's language. The two minutes allowed cover the time between
    // writing and checking.
    const QDateTime obWhen = QLocale::c().toDateTime(
        stRecord.strLastAllCleanDate, QStringLiteral("MM-dd-yyyy hh:mm:ss ddd"));
    QVERIFY2(obWhen.isValid() && qAbs(obWhen.secsTo(QDateTime::currentDateTime())) < 120,
        qPrintable(stRecord.strLastAllCleanDate));

    // Done goes home, which shows the record; the cleaned kinds are gone.
    pDone->form().pushButton_done->click();
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_HOME));
    QCOMPARE(m_pModel->HomeView()->form().labelSize2->text(), SizeText(ullTicked));
    QCOMPARE(m_pModel->HomeView()->form().labelDate2->text(), stRecord.strLastAllCleanDate);
    // A second scan reads the device again, so empty lists here mean the files are really gone,
    // and the unticked storage files must weigh what they did before.
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanJunk, OKP_JUNK_RESULT));
    QCOMPARE(store().m_obLCrashLogs.size(), 0);
    QCOMPARE(store().m_obLPhotoCaches.size(), 0);
    QCOMPARE(qint64(CommonTools::getTotalSize(store().m_obLUserStorageFiles)), llKept);
}

// A device whose junk folders are links to folders of the computer (and
// with every other kind of link planted): the junk clean of the window
// cleans the device's own files and nothing the links lead to.
void TstOneKeyMode::junkCleanLeavesOutsideAlone()
{
    // The device is made here and not by Connect(), because the links must be in its folder before
    // it is plugged in. Connect() then finds the folder and only plugs it.
    QVERIFY(g_obFixture.MakeDevice(m_strUdid, { "--preset", "demo" }));
    kztest::PlantedLinks obLinks(g_obFixture.DeviceDir(m_strUdid));
    QVERIFY2(obLinks.Plant(), qPrintable(obLinks.Error()));
    // Records the state of the link targets before the clean; Changes() later lists what differs
    // from it. Taken any later, the snapshot could already include damage.
    obLinks.Snapshot();
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanJunk, OKP_JUNK_RESULT));
    JunkCleanScanResultView* pJunk = m_pModel->JunkView();
    const auto& ui = pJunk->form();
    for (TaskWidget* pRow : { ui.wStorageFiles, ui.wiTunesCaches, ui.wCrashLogs, ui.wPhotoCaches })
        QVERIFY(pRow->GetCheckBoxState());
    ui.pushButton_clean_junk->click();
    QVERIFY(WaitPage(OKP_JUNK_DONE));
    QCOMPARE(m_pModel->FinishedView(OKP_JUNK_DONE)->form().label_row1->text(),
        QStringLiteral("Congratulations! Cleanup completed."));
    const QStringList obLChanges = obLinks.Changes();
    QVERIFY2(obLChanges.isEmpty(), qPrintable(obLChanges.join(", ")));
    // the device's own junk went
    QCOMPARE(QDir(g_obFixture.DeviceDir(m_strUdid) + "/files/CrashReporter")
                 .entryList(QDir::Files | QDir::NoSymLinks)
                 .size(),
        0);
}

// Stops a junk clean part of the way through and checks that the page, the total, the record and
// the remaining rows agree on what was freed. Then it runs an export and delete, to show that its
// page starts from zero while the connection's total goes on.
void TstOneKeyMode::junkStopThenExportDelete()
{
    // A slow device leaves time to press Stop between two files. The pace is set back to 0 for the
    // second half.
    QVERIFY(Connect(m_strUdid, { "stepms=400" }));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanJunk, OKP_JUNK_RESULT));
    const qint64 llBytesBefore = DeviceBytes(m_strUdid);
    QSignalSpy obReports(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond);
    quint64 ullScanned = 0;
    // The sum over all five junk kinds before the clean. It is compared further down with what the
    // same lists hold after the stop.
    for (int nKind : { OKT_CRASH_LOGS, OKT_PHOTO_CACHES, OKT_DOWNLOADED_TEMP_FILES,
             OKT_USER_STORAGE_FILES, OKT_ITUNES_CACHES })
        ullScanned += CommonTools::getTotalSize(*COneKeyKinds::FileList(nKind));
    m_pModel->JunkView()->form().pushButton_clean_junk->click();
    QVERIFY(WaitPage(OKP_JUNK_CLEANING));
    // Stop once some files went. The spy records a report as it is sent,
    // after it was posted to the model: the model takes it from the queue.
    QVERIFY(ShellFixture::WaitFor([&] {
        // Looks for a report that is not the end of a kind and carries a pointer, which is how a
        // single deleted file shows up here.
        for (const QList<QVariant>& obArgs : obReports) {
            if (obArgs.at(1).toInt() != ONE_KEY_CLEAR_FINISHED && obArgs.at(2).value<void*>())
                return true;
        }
        return false;
    }));
    // Delivers the queued report to the model before Stop is clicked. Without this the model could
    // still count nothing, and the check that llCounted is above 0 might fail.
    QCoreApplication::sendPostedEvents();
    m_pModel->TaskView(OKP_JUNK_CLEANING)->form().pushButton->click();
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_JUNK_STOPPED));
    QVERIFY(ShellFixture::WaitFor(
        [] { return CController::GetInstance()->GetActiveTaskKinds() == 0; }));
    // The page and the total count the files reported gone; the one being
    // deleted when Stop came is not reported, the queued kinds never ran.
    const qint64 llCleaned = llBytesBefore - DeviceBytes(m_strUdid);
    const qint64 llCounted = qint64(m_pModel->TotalClearSize());
    QVERIFY(llCounted > 0);
    // The device may have lost more than was counted, by the one file that was in hand when Stop
    // came, but not less. The gap must stay below 2 MiB, that is 2 << 20 or 2097152 bytes.
    QVERIFY(llCounted <= llCleaned && llCleaned - llCounted < (2 << 20));
    // The junk page lists what is left: its rows add up to what the scan
    // found less what the clean reported gone.
    const auto& junk = m_pModel->JunkView()->form();
    quint64 ullLeft = 0;
    for (TaskWidget* pRow : { junk.wCrashLogs, junk.wPhotoCaches, junk.wDownloadedTemp,
             junk.wStorageFiles, junk.wiTunesCaches })
        ullLeft += pRow->GetSize();
    QCOMPARE(m_pModel->JunkView()->GetCleanAllSize(), ullLeft);
    QCOMPARE(junk.label_clean_size->text(), SizeText(ullLeft));
    quint64 ullListed = 0;
    for (int nKind : { OKT_CRASH_LOGS, OKT_PHOTO_CACHES, OKT_DOWNLOADED_TEMP_FILES,
             OKT_USER_STORAGE_FILES, OKT_ITUNES_CACHES })
        ullListed += CommonTools::getTotalSize(*COneKeyKinds::FileList(nKind));
    QCOMPARE(ullListed, ullScanned - quint64(llCounted));
    QCOMPARE(m_pModel->FinishedView(OKP_JUNK_STOPPED)->form().label_compression_size->text(),
        SizeText(quint64(llCounted)));
    // What the stopped clean freed is recorded like any clean's.
    QCOMPARE(record(m_strUdid).strAllCleanSize, QString::number(llCounted));
    // The page must still be the stopped one after the worker has nothing left to do, so no late
    // end of the clean replaces it.
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_JUNK_STOPPED));

    // The next export and delete counts only its own files.
    QCOMPARE(g_obFixture.Vdevice({ "set", m_strUdid, "stepms=0" }), 0);
    m_pModel->FinishedView(OKP_JUNK_STOPPED)->form().pushButton_done->click();
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanLargeFile, OKP_LARGE_FILE_LIST));
    QList<ScanResultInfo>& obLFiles = store().m_obLLargeFiles;
    QVERIFY(obLFiles.size() >= 2);
    qint64 llTicked = 0;
    for (int i = 0; i < obLFiles.size(); ++i) {
        // Ticks the first two files and unticks the rest, adding up the sizes now, because the
        // deletion may take the entries out of this list.
        obLFiles[i].bChecked = i < 2;
        llTicked += i < 2 ? obLFiles.at(i).llSize : 0;
    }
    // The task is the kind combined with the mode by a bitwise OR, and a result above 0 means
    // something was posted. The deleting page is then opened by hand, as nothing else in this test
    // does it.
    QVERIFY(
        CController::GetInstance()->PostOneKeyClearTask(OKT_LARGE_FILE | OKT_EXPORT_DELETE) > 0);
    m_pModel->SwitchPage(OKP_LARGE_FILE_DELETING);
    QVERIFY(WaitPage(OKP_LARGE_FILE_DELETE_DONE));
    QCOMPARE(
        m_pModel->FinishedView(OKP_LARGE_FILE_DELETE_DONE)->form().label_compression_size->text(),
        SizeText(quint64(llTicked)));
    // The total adds up over the connection: the files of the stopped junk clean plus the two
    // large files. The done page above shows the second part alone.
    QCOMPARE(m_pModel->TotalClearSize(), quint64(llCounted + llTicked));
}

void TstOneKeyMode::junkEndBehindAnotherRun()
{
    // The junk clean leaves the tabs on; a scan started in Erase Private Data
    // meanwhile holds them, and the junk end must not give them back.
    // The clean is held until the scan has started, and the scan's backup
    // until the clean has ended.
    const QStringList obLJunkCleans = { "clean:user-storage", "clean:photo-caches",
        "clean:downloads", "clean:crash-logs", "clean:itunes-caches" };
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanJunk, OKP_JUNK_RESULT));
    // Every junk kind gets its own hang, so whichever runs first is held and the clean cannot end
    // early.
    for (const QString& strClean : obLJunkCleans)
        QCOMPARE(g_obFixture.Vdevice({ "fault", m_strUdid, strClean, "hang" }), 0);
    QCOMPARE(g_obFixture.Vdevice({ "fault", m_strUdid, "backup", "hang" }), 0);
    m_pModel->JunkView()->form().pushButton_clean_junk->click();
    QVERIFY(WaitPage(OKP_JUNK_CLEANING));
    QVERIFY(TabsEnabled());
    m_pView->TabBar()->SetCurrentTabButton(eErasePrivateDataModel);
    m_pView->SwitchModel(eErasePrivateDataModel);
    KZErasePrivateDataModel* pPrivate = KZErasePrivateDataModel::GetInstance();
    // Starts the other scan through its real button. The scan result page comes up at once, and
    // the tabs go off although the junk clean had left them on.
    static_cast<EraseTabPage*>(pPrivate->Page(EP_START))->form().pushButton_scan->click();
    QCOMPARE(pPrivate->CurrentPageIndex(), int(EP_SCAN_RESULT));
    QVERIFY(!TabsEnabled());
    // The faults are lifted by name, so the hang on the backup stays and the private data scan is
    // still running when the junk clean ends.
    for (const QString& strClean : obLJunkCleans)
        QCOMPARE(g_obFixture.Vdevice({ "fault", m_strUdid, "clear", strClean }), 0);
    // The junk clean reaches its done page inside the 1-Click model while the window keeps showing
    // Erase Private Data. The checks below make sure that neither the page in front nor the tabs
    // changed and that no box came up.
    QVERIFY(WaitPage(OKP_JUNK_DONE, 120000));
    QCOMPARE(m_pView->GetCurrentModelIndex(), int(eErasePrivateDataModel));
    QCOMPARE(pPrivate->CurrentPageIndex(), int(EP_SCAN_RESULT));
    QVERIFY(!TabsEnabled());
    QVERIFY(!QApplication::activeModalWidget());
    // The scan goes on to its own end, which gives the tabs back.
    QCOMPARE(g_obFixture.Vdevice({ "fault", m_strUdid, "clear", "backup" }), 0);
    QVERIFY(ShellFixture::WaitFor([this] { return TabsEnabled(); }, 120000));
    QCOMPARE(m_pView->GetCurrentModelIndex(), int(eErasePrivateDataModel));
    // Puts the shared window back to the 1-Click model and the other model back to its first page,
    // as the following tests expect to find them.
    pPrivate->SwitchPage(EP_START);
    m_pView->TabBar()->SetCurrentTabButton(eOneKeyClearModel);
    m_pView->SwitchModel(eOneKeyClearModel);
}

// The change column names what happens to the free space between the end of the clean and its
// judging. The clean counts as failed only when whole megabytes are missing; no gain, or a loss
// below a megabyte, still counts as completed. The unplugged row has no outcome, so its flag only
// helps to rule out a box.
void TstOneKeyMode::tempFiles_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("scanFirst");
    QTest::addColumn<bool>("succeeded");
    QTest::newRow("gain") << "none" << true << true;
    QTest::newRow("nothing freed") << "back to before" << false << true;
    QTest::newRow("loss within a megabyte") << "within a megabyte" << true << true;
    QTest::newRow("fewer megabytes") << "fewer megabytes" << true << false;
    QTest::newRow("unplugged in the wait") << "unplug" << true << false;
}

// Judges a temporary-file clean by the free space before and after. The test stretches the
// settling wait, alters the free space during it, and then shortens the wait so that the judging
// sees the altered value.
void TstOneKeyMode::tempFiles()
{
    QFETCH(QString, change);
    QFETCH(bool, scanFirst);
    QFETCH(bool, succeeded);
    QVERIFY(Connect(m_strUdid));
    // Only a scan lists the temporary files the clean deletes.
    if (scanFirst)
        QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanAll, OKP_QUICK_SCAN_RESULT));
    const quint64 ullTempFiles = scanFirst ? CommonTools::getTotalSize(store().m_obLCacheFiles) : 0;
    m_pModel->SwitchPage(OKP_HOME);
    // Ten minutes, so that the judging cannot happen while the test is still changing the device.
    m_pModel->SetCacheSettleMs(600000);
    // Reads the device again, so that ullFreeBefore is current when the clean starts from it.
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    const quint64 ullFreeBefore = details().ullFreeSpace;
    m_pModel->slotClearCache(OKP_CACHE_CLEANING);
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_CACHE_CLEANING));
    QVERIFY(!TabsEnabled());
    const auto& ui = m_pModel->CacheView()->form();
    QVERIFY(!ui.btnStop->isHidden());
    // The shift by 30 gives the whole GiB free, and five minutes are added. With 3.5 GiB free that
    // is 3 + 5, so the page says 8 minutes.
    QCOMPARE(
        ui.lbTime->text(), QStringLiteral("About %1 Minute(s)").arg((ullFreeBefore >> 30) + 5));
    // The end came: nothing is left to stop while the space settles.
    QVERIFY(ShellFixture::WaitFor([&] { return ui.btnStop->isHidden(); }));
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_CACHE_CLEANING));

    CController::GetInstance()->GetIOSDeviceDetailInfo();
    const quint64 ullFreeNow = details().ullFreeSpace;
    // The free space grew by exactly the temporary files the scan had listed; without a scan that
    // sum is 0 and nothing is freed.
    QCOMPARE(ullFreeNow, ullFreeBefore + ullTempFiles);
    qint64 llTarget = qint64(ullFreeNow);
    if (change == "back to before")
        llTarget = qint64(ullFreeBefore);
    else if (change == "within a megabyte")
        llTarget = qint64(ullFreeBefore) - qint64(ullFreeBefore & 0xFFFFF) / 2;
    else if (change == "fewer megabytes")
        llTarget = qint64(ullFreeBefore) - (3 << 20);
    if (llTarget != qint64(ullFreeNow)) {
        // The free space is moved by changing the capacity, since the files stay as they are. With
        // a total of 100, 40 free and a target of 30, the capacity becomes 90 and the used 60 is
        // unchanged.
        const qint64 llCapacity = qint64(details().ullTotalSpace) + llTarget - qint64(ullFreeNow);
        QCOMPARE(g_obFixture.Vdevice(
                     { "set", m_strUdid, QStringLiteral("capacity=%1").arg(llCapacity) }),
            0);
    }
    if (change == "unplug")
        QVERIFY(Unplug(m_strUdid));
    // Cleared here because answer() is called in just one of the rows, and a text left from an
    // earlier test would otherwise remain.
    g_strBox.clear();
    const bool bBox = !succeeded && change != "unplug";
    if (bBox)
        answer("pushButton_ok");
    // The order matters: the device has its new capacity, or is gone, before the wait is cut to 10
    // ms and the judging can run.
    m_pModel->SetCacheSettleMs(10);
    kztest::waitPast(10);
    QVERIFY(kztest::waitWorkerIdle());
    if (bBox)
        QVERIFY(ShellFixture::WaitFor([] { return !g_strBox.isEmpty(); }));
    // No other box came.
    QVERIFY(!QApplication::activeModalWidget());

    const tagLCInfo stRecord = record(m_strUdid);
    if (change == "unplug") {
        // The run is dropped: no page, no box, no record.
        QCOMPARE(m_pView->GetCurrentModelIndex(), int(eDeviceConnectModel));
        QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_HOME));
        QVERIFY(stRecord.strDevKey.isEmpty());
        return;
    }
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_CACHE_DONE));
    QVERIFY(TabsEnabled());
    ImageCompressionFinshed* pDone = m_pModel->FinishedView(OKP_CACHE_DONE);
    // A loss is shown as 0 and not as a negative size, and a failed clean shows 0 as well. In the
    // plain gain row the result is the size of the temporary files.
    const quint64 ullGain
        = quint64(qMax(llTarget - qint64(ullFreeBefore), 0LL)) * (succeeded ? 1 : 0);
    QCOMPARE(pDone->form().label_compression_size->text(), SizeText(ullGain));
    QCOMPARE(m_pModel->TotalClearSize(), ullGain);
    if (!succeeded) {
        QCOMPARE(pDone->form().label_row1->text(), QStringLiteral("Cleanup stopped!"));
        QCOMPARE(g_strBox,
            QStringLiteral("Cleaning failed for some unknown errors. Please try it again."));
        QVERIFY(stRecord.strDevKey.isEmpty());
        return;
    }
    QCOMPARE(
        pDone->form().label_row1->text(), QStringLiteral("Congratulations! Cleanup completed."));
    // The used space is recorded; the freed total only when space was freed.
    QCOMPARE(stRecord.strDevKey, m_strUdid);
    QCOMPARE(stRecord.strLastDevUsedSpaceSize,
        QString::number(details().ullTotalSpace - details().ullFreeSpace));
    QCOMPARE(stRecord.strAllCleanSize, QString::number(ullGain));
    // A date of "0" means that no clean has freed anything yet. A completed clean without gain
    // keeps it, although the record itself is written.
    QCOMPARE(stRecord.strLastAllCleanDate != QLatin1String("0"), ullGain > 0);
    if (scanFirst && change == "none")
        QVERIFY(ullGain > 0);
}

void TstOneKeyMode::tempFilesStop()
{
    QVERIFY(Connect(m_strUdid));
    // Three seconds are enough for Stop to be pressed while the clean is still running on the
    // device.
    QCOMPARE(g_obFixture.Vdevice({ "fault", m_strUdid, "clean:temp", "delay", "ms=3000" }), 0);
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    m_pModel->slotClearCache(OKP_CACHE_CLEANING);
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_CACHE_CLEANING));
    answer("pushButton_yes");
    m_pModel->CacheView()->form().btnStop->click();
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_CACHE_STOPPED));
    QVERIFY(TabsEnabled());
    m_pModel->SetCacheSettleMs(10);
    // The delayed clean ends, past the settle.
    QVERIFY(kztest::waitWorkerIdle());
    kztest::waitPast(10);
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_CACHE_STOPPED));
    QVERIFY(record(m_strUdid).strDevKey.isEmpty());
}

void TstOneKeyMode::tempFilesEstimate_data()
{
    QTest::addColumn<bool>("estimate");
    QTest::newRow("too few temporary files") << false;
    QTest::newRow("an estimate") << true;
}

// Checks that the summary row and the home page's Temp Files button follow the same estimate.
// Without one, the row is disabled and the button only shows a box; with one, both offer the
// clean.
void TstOneKeyMode::tempFilesEstimate()
{
    QFETCH(bool, estimate);
    QVERIFY(Connect(m_strUdid));
    // Little of the device is used: only a used size 2 GiB away from the one
    // kept at the last clean gives an estimate.
    if (estimate) {
        std::vector<tagLCInfo> vRecords { tagLCInfo(m_strUdid) };
        // Writes a record as if the last clean had left 2 GiB more in use than now. With 1 GiB
        // used the record says 3 GiB, and the difference is what gives the estimate.
        vRecords[0].strLastDevUsedSpaceSize = QString::number(
            details().ullTotalSpace - details().ullFreeSpace + (quint64(2) << 30));
        CommonTools::WriteTimeConfig(vRecords);
    }
    const quint64 ullEstimate = CommonTools::getCacheSize();
    QCOMPARE(ullEstimate > 0, estimate);

    // The summary's row.
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanAll, OKP_QUICK_SCAN_RESULT));
    const auto& row = m_pModel->ResultView()->form().widgetCacheClean->form();
    QCOMPARE(row.label->text(),
        estimate ? SizeText(ullEstimate)
                 : QStringLiteral("Too few temporary files on your iPhone to clean."));
    QCOMPARE(row.labelValue->isHidden(), !estimate);
    QCOMPARE(row.pushButton->text(), QString(estimate ? "Clean" : "Done"));
    QCOMPARE(row.pushButton->isEnabled(), estimate);

    // The home page's Temp Files: a box and nothing else, or the clean,
    // whose done page then leads home.
    QVERIFY(g_bIsOneKeyScan);
    m_pModel->SwitchPage(OKP_HOME);
    m_pModel->SetCacheSettleMs(10);
    if (!estimate)
        answer("pushButton_ok");
    m_pModel->HomeView()->form().pushButton_Temporary->click();
    if (!estimate) {
        QCOMPARE(g_strBox, QStringLiteral("Scan completed! No need for further cleaning."));
        QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_HOME));
        QVERIFY(TabsEnabled());
        // Nothing was posted, so no task is active and no end has to be waited for.
        QCOMPARE(CController::GetInstance()->GetActiveTaskKinds(), 0);
        QVERIFY(g_bIsOneKeyScan);
        return;
    }
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_CACHE_CLEANING));
    QVERIFY(!TabsEnabled());
    QVERIFY(!g_bIsOneKeyScan);
    QVERIFY(WaitPage(OKP_CACHE_DONE));
}

// Walks the minutes on the cleaning page through a changing free space by calling the timer's slot
// directly, so sixteen readings take no real minutes.
void TstOneKeyMode::tempFilesCountdown()
{
    QVERIFY(Connect(m_strUdid));
    const qint64 llUsed = qint64(details().ullTotalSpace - details().ullFreeSpace);
    // The used size stays fixed, so a capacity of used plus llFree leaves exactly llFree bytes
    // free.
    const auto setFree = [&](qint64 llFree) {
        return g_obFixture.Vdevice(
                   { "set", m_strUdid, QStringLiteral("capacity=%1").arg(llUsed + llFree) })
            == 0;
    };
    // 3.5 GiB free, and a clean that runs until the test ends.
    QVERIFY(setFree(qint64(7) << 29));
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    QCOMPARE(g_obFixture.Vdevice({ "fault", m_strUdid, "clean:temp", "hang" }), 0);
    m_pModel->slotClearCache(OKP_CACHE_CLEANING);
    CacheCleanProcessView* pPage = m_pModel->CacheView();
    QList<int> obLShown;
    const auto shown = [&] {
        const QRegularExpressionMatch obMatch
            = QRegularExpression("^About (\\d+) Minute\\(s\\)$").match(pPage->form().lbTime->text());
        // A text that does not have the expected form is noted as -1, so it shows up in the final
        // comparison and does not pass as a number.
        obLShown << (obMatch.hasMatch() ? obMatch.captured(1).toInt() : -1);
    };
    // Each call stands for one minute's tick.
    const auto tick = [&](int nTimes) {
        for (int i = 0; i < nTimes; ++i) {
            // The slot is called by name through the meta-object, so the test needs no direct
            // access to it. A failed check here leaves the lambda only; the list compared at the
            // end would then be too short.
            QVERIFY(QMetaObject::invokeMethod(pPage, "SlotTimerOut"));
            shown();
        }
    };
    shown();
    // Free GiB + 5, down by one a minute, held at the free GiB in the last
    // five; raised when the free space grows, never below 0.
    tick(7);
    QVERIFY(setFree(qint64(6) << 30));
    tick(1);
    QVERIFY(setFree(qint64(1) << 29));
    tick(7);
    // The start is 3 + 5 = 8. Seven ticks go down to 3 and stay there, as 3 whole GiB are free.
    // With 6 GiB free the next tick rises to 6. Then 0.5 GiB counts as 0 whole GiB, so seven ticks
    // run from 5 to 0 and stay at 0.
    QCOMPARE(obLShown, (QList<int> { 8, 7, 6, 5, 4, 3, 3, 3, 6, 5, 4, 3, 2, 1, 0, 0 }));

    // Stop answered No leaves the clean running.
    answer("pushButton_no");
    pPage->form().btnStop->click();
    QCOMPARE(g_strBox,
        QStringLiteral(
            "If you stop clearing, some data won't be deleted. Are you sure you want to stop?"));
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_CACHE_CLEANING));
    // The clean is still held by the hang when the test ends; cleanup() lifts the fault before it
    // unplugs the device.
    QVERIFY(CController::GetInstance()->GetActiveTaskKinds() != 0);
}

// Removes two apps, of which one fails. The done page has to name the failure, while the size, the
// total and the record count just the app that went.
void TstOneKeyMode::uninstallOneFailing()
{
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanApp, OKP_APP_LIST));
    AppManagerView* pApps = m_pModel->AppView();
    KZStyleTableWidget* pTable = pApps->Table();
    QVERIFY(pTable->rowCount() >= 4);
    const int nRows = pTable->rowCount();
    // Copies and not references: the removal takes an entry out of the list, which would shift or
    // invalidate what a reference points to.
    const AppResultInfo stFailing = store().m_obLApps.at(1);
    const AppResultInfo stRemoved = store().m_obLApps.at(3);
    // The rows of the table and the entries of the list have the same order, so clicking rows 1
    // and 3 must tick entries 1 and 3. The box above the list goes to its middle state because
    // other rows stay unticked.
    for (int nRow : { 1, 3 })
        qobject_cast<AppManagerSubWidget*>(pTable->cellWidget(nRow, 0))->CheckBox()->click();
    QCOMPARE(pApps->AllCheckBox()->checkState(), Qt::PartiallyChecked);
    QVERIFY(store().m_obLApps.at(1).bChecked && store().m_obLApps.at(3).bChecked);
    const int nDeviceApps = DeviceApps(m_strUdid);
    // The first uninstall fails.
    QCOMPARE(g_obFixture.Vdevice({ "fault", m_strUdid, "uninstall", "fail", "code=1022" }), 0);
    answer("pushButton_yes");
    pApps->RemoveButton()->click();
    QCOMPARE(g_strBox, QStringLiteral("Remove the selected apps?"));
    QVERIFY(WaitPage(OKP_APP_UNINSTALL_DONE));
    QVERIFY(TabsEnabled());

    ImageCompressionFinshed* pDone = m_pModel->FinishedView(OKP_APP_UNINSTALL_DONE);
    QCOMPARE(pDone->form().label_row1->text(),
        QStringLiteral("1 of the selected apps could not be removed."));
    QCOMPARE(
        pDone->form().label_compression_size->text(), SizeText(quint64(stRemoved.llTotalSize)));
    QCOMPARE(m_pModel->TotalClearSize(), quint64(stRemoved.llTotalSize));
    QCOMPARE(record(m_strUdid).strAllCleanSize, QString::number(stRemoved.llTotalSize));
    QCOMPARE(DeviceApps(m_strUdid), nDeviceApps - 1);
    // The failed app stays listed; Continue shows the list without the other.
    QCOMPARE(store().m_obLApps.size(), nRows - 1);
    QCOMPARE(pTable->rowCount(), nRows - 1);
    pDone->form().pushButton_continue->click();
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_APP_LIST));
    QVERIFY(pApps->isEnabled() && pApps->BackButton()->isEnabled());
    // The failed app sits before the removed one, so its row is still 1. For an app no longer
    // listed, GetAppByRow() gives -1.
    QCOMPARE(pApps->GetAppByRow(stFailing), 1);
    QCOMPARE(pApps->GetAppByRow(stRemoved), -1);
}

// Pulls the device while an uninstall is held, then checks that the app page, which is disabled
// during a run, is not left that way after the next connection.
void TstOneKeyMode::unplugMidUninstall()
{
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanApp, OKP_APP_LIST));
    AppManagerView* pApps = m_pModel->AppView();
    QCOMPARE(g_obFixture.Vdevice({ "fault", m_strUdid, "uninstall", "hang", "persist" }), 0);
    qobject_cast<AppManagerSubWidget*>(pApps->Table()->cellWidget(0, 0))->CheckBox()->click();
    answer("pushButton_yes");
    pApps->RemoveButton()->click();
    QVERIFY(!pApps->isEnabled());
    QVERIFY(pApps->HasPendingRun());
    // Also proves that the held task ends with the device, as Unplug() returns true only once no
    // task is active.
    QVERIFY(Unplug(m_strUdid));
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_HOME));
    QCOMPARE(g_obFixture.Vdevice({ "fault", m_strUdid, "clear" }), 0);

    // Reconnected, the app page works again.
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanApp, OKP_APP_LIST));
    QVERIFY(pApps->isEnabled());
    QVERIFY(pApps->BackButton()->isEnabled());
    QVERIFY(!pApps->HasPendingRun());
    // The run broken off by the unplugging must not bring up its done page later, in the new
    // connection.
    QVERIFY(m_pModel->FinishedView(OKP_APP_UNINSTALL_DONE)->isHidden());
}

void TstOneKeyMode::failedExport()
{
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanLargeFile, OKP_LARGE_FILE_LIST));
    QList<ScanResultInfo>& obLFiles = store().m_obLLargeFiles;
    QVERIFY(obLFiles.size() >= 2);
    for (ScanResultInfo& stInfo : obLFiles)
        stInfo.bChecked = true;
    // The second file fails: only the first was exported.
    QCOMPARE(
        g_obFixture.Vdevice({ "fault", m_strUdid, "export:large", "fail", "code=1022", "at=1" }),
        0);
    // Prepared before the export starts, because the box comes by itself when the failure is
    // reported and not from a click of the test.
    answer("pushButton_ok");
    m_pModel->slotLargeFilesExport(OKP_LARGE_FILE_EXPORTING);
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_LARGE_FILE_EXPORTING));
    QVERIFY(WaitPage(OKP_LARGE_FILE_EXPORT_DONE));
    // Waited for apart from the page, so the test does not depend on which of the two comes first.
    QVERIFY(ShellFixture::WaitFor([] { return !g_strBox.isEmpty(); }));
    QCOMPARE(
        g_strBox, QStringLiteral("Exporting failed for some unknown errors. Please try it again."));
    ImageCompressionFinshed* pDone = m_pModel->FinishedView(OKP_LARGE_FILE_EXPORT_DONE);
    QCOMPARE(pDone->form().label_row1->text(), QStringLiteral("Export stopped!"));
    QCOMPARE(QDir(m_obExport.path()).entryList(QDir::Files).size(), 1);
    QVERIFY(TabsEnabled());
    // An export leaves the files on the device, so the one that succeeded adds nothing to the
    // freed total.
    QCOMPARE(m_pModel->TotalClearSize(), 0ULL);
}

// Records what the two progress pages show at each step and compares the list with one worked out
// from the photo files on the device. That covers the order of the pages, their figures and their
// percentages together.
void TstOneKeyMode::compressPhotos()
{
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanImage, OKP_PHOTO_RESULT));
    // A copy, since the list in the store is emptied as the photos are compressed, and the old
    // sizes and paths are still needed afterwards.
    const QList<ScanResultInfo> obLPhotos = store().m_obLCompressPhotos;
    const int nPhotos = obLPhotos.size();
    QVERIFY(nPhotos >= 2);
    const qint64 llBytesBefore = DeviceBytes(m_strUdid);
    // As the photo result page does once the folder is chosen.
    QVERIFY(CController::GetInstance()->PostOneKeyClearTask(OKT_PHOTO_COMPRESS) > 0);
    m_pModel->SlotInitExpressionImage(OKP_COMPRESS_EXPORTING);
    // What pages 13 and 14 show at each step: the page, its figure, its percent.
    TaskExecuteView* pExporting = m_pModel->TaskView(OKP_COMPRESS_EXPORTING);
    TaskExecuteView* pSaving = m_pModel->TaskView(OKP_COMPRESSING);
    QCOMPARE(barPercent(pExporting->form().widgetPro), 1);
    QCOMPARE(barPercent(pSaving->form().widgetPro), 1);
    QStringList obLSteps;
    const auto step = [&](TaskExecuteView* pPage, const QString& strFigure) {
        const QString strText = pPage->form().labelInfo->text();
        // The label holds rich text, so the figure is looked for between two tags. If it is
        // missing, the whole text goes into the step, and a failed comparison then shows what the
        // page really said.
        obLSteps << QStringLiteral("%1 %2 %3")
                        .arg(m_pModel->CurrentPageIndex())
                        .arg(strText.contains("> " + strFigure + "<") ? strFigure : strText)
                        .arg(barPercent(pPage->form().widgetPro));
    };
    QStringList obLExpected;
    // Slots run in the order they were connected. The page connected first, so by the time this
    // lambda runs it already shows the new step.
    const QMetaObject::Connection obExport
        = connect(m_pModel, &KZOneKeyClearModel::signalExport, this, [&](int nCount) {
              // The signal counts from 1 and the page shows the photos finished before this one.
              // The first of four photos therefore reads 0/4.
              step(pExporting, QStringLiteral("%1/%2").arg(nCount - 1).arg(nPhotos));
          });
    const QMetaObject::Connection obSave = connect(m_pModel,
        &KZOneKeyClearModel::signalExpression, this,
        [&](int, qulonglong ullSaved) { step(pSaving, SizeText(ullSaved)); });
    QVERIFY(WaitPage(OKP_COMPRESS_DONE));
    // The lambdas hold references to locals of this function and must not be called once it has
    // returned.
    disconnect(obExport);
    disconnect(obSave);
    // The figures are what the device lost, not an estimate: each photo's
    // size before less its size now.
    const qint64 llBytesAfter = DeviceBytes(m_strUdid);
    const quint64 ullSaving = quint64(llBytesBefore - llBytesAfter);
    QVERIFY(ullSaving > 0);
    quint64 ullSaved = 0;
    // The percentage is rounded down and held at 99 until the done page. With three photos the
    // steps are 33, 66 and 99, where the last would have been 100.
    for (int i = 0; i < nPhotos; ++i)
        obLExpected << QStringLiteral("%1 %2/%3 %4")
                           .arg(int(OKP_COMPRESS_EXPORTING))
                           .arg(i)
                           .arg(nPhotos)
                           .arg(qMin((i + 1) * 100 / nPhotos, 99));
    // The photos are compressed in the order the scan listed them.
    for (int i = 0; i < nPhotos; ++i) {
        const ScanResultInfo& stPhoto = obLPhotos.at(i);
        // The saving of one photo is the size the scan found less the size of the file in the
        // device folder now. The page shows the running sum, so each step includes the photos
        // before it.
        ullSaved += quint64(stPhoto.llSize
            - QFileInfo(g_obFixture.DeviceDir(m_strUdid) + stPhoto.strPath).size());
        obLExpected << QStringLiteral("%1 %2 %3")
                           .arg(int(OKP_COMPRESSING))
                           .arg(SizeText(ullSaved))
                           .arg(qMin((i + 1) * 100 / nPhotos, 99));
    }
    // Ties the two ways of measuring together: the sum over the photos must equal what the whole
    // device lost, so nothing else on it changed size.
    QCOMPARE(ullSaved, ullSaving);
    QCOMPARE(obLSteps, obLExpected);

    ImageCompressionFinshed* pDone = m_pModel->FinishedView(OKP_COMPRESS_DONE);
    QCOMPARE(pDone->form().label_row1->text(),
        QStringLiteral("Congratulations! Compressed successfully."));
    QCOMPARE(pDone->form().label_compression_size->text(), SizeText(ullSaving));
    QCOMPARE(m_pModel->TotalClearSize(), ullSaving);
    QCOMPARE(record(m_strUdid).strAllCleanSize, QString::number(ullSaving));
    // Each compressed photo left the list, on the GUI thread.
    QVERIFY(store().m_obLCompressPhotos.isEmpty());
    QCOMPARE(QDir(m_obExport.path()).entryList(QDir::Files).size(), obLPhotos.size());
    QVERIFY(TabsEnabled());
    // The photos to export weigh what they weigh now; the summary's row
    // and the used space of the home and start pages follow.
    for (const PHOTO_INFO& stPhoto : store().m_obLExportPhotos)
        QCOMPARE(stPhoto.llSize,
            QFileInfo(g_obFixture.DeviceDir(m_strUdid) + stPhoto.strPath).size());
    QCOMPARE(m_pModel->ResultView()->form().widgetImage->getSize(),
        CommonTools::getTotalSize(store().m_obLExportPhotos));
    QCOMPARE(qint64(details().ullTotalSpace - details().ullFreeSpace), llBytesAfter);
}

void TstOneKeyMode::compressStop()
{
    // Slow steps, so that Stop comes while the photos are compressed.
    QVERIFY(Connect(m_strUdid, { "stepms=300" }));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanImage, OKP_PHOTO_RESULT));
    QVERIFY(store().m_obLCompressPhotos.size() >= 2);
    // The second argument of this signal is the saving so far. Its last value at the time of the
    // stop is what the stopped page, the total and the record must show.
    QSignalSpy obSaved(m_pModel, &KZOneKeyClearModel::signalExpression);
    QVERIFY(CController::GetInstance()->PostOneKeyClearTask(OKT_PHOTO_COMPRESS) > 0);
    m_pModel->SlotInitExpressionImage(OKP_COMPRESS_EXPORTING);
    QVERIFY(ShellFixture::WaitFor([&] { return obSaved.count() > 0; }, 120000));
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_COMPRESSING));
    const quint64 ullSaved = obSaved.last().at(1).toULongLong();
    QVERIFY(ullSaved > 0);
    m_pModel->TaskView(OKP_COMPRESSING)->form().pushButton->click();
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_COMPRESS_STOPPED));
    QVERIFY(TabsEnabled());
    // The saving counted before the stop is freed, and recorded like any
    // clean's.
    QCOMPARE(
        m_pModel->FinishedView(OKP_COMPRESS_STOPPED)->form().label_compression_size->text(),
        SizeText(ullSaved));
    QCOMPARE(m_pModel->TotalClearSize(), ullSaved);
    QCOMPARE(record(m_strUdid).strAllCleanSize, QString::number(ullSaved));
    // Nothing follows the stop.
    QVERIFY(ShellFixture::WaitFor(
        [] { return CController::GetInstance()->GetActiveTaskKinds() == 0; }));
    // Checked again after the tasks have ended, so a photo finished late neither changes the page
    // nor adds to the total.
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_COMPRESS_STOPPED));
    QCOMPARE(m_pModel->TotalClearSize(), ullSaved);
}

void TstOneKeyMode::exportPhotos_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("export only") << false;
    QTest::newRow("export and delete") << true;
}

void TstOneKeyMode::exportPhotos()
{
    QFETCH(bool, remove);
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanImage, OKP_PHOTO_RESULT));
    // Export & Delete opens the photo page with every photo ticked; two stay.
    m_pModel->GetPhotoResultView()->form().pushButton_export->click();
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_PHOTO_EXPORT_BROWSE));
    QList<PHOTO_INFO>& obLPhotos = store().m_obLExportPhotos;
    QVERIFY(obLPhotos.size() >= 3);
    quint64 ullTicked = 0;
    for (int i = 0; i < obLPhotos.size(); ++i) {
        QVERIFY(obLPhotos.at(i).bChecked);
        // Keeps the first two photos ticked and adds up their sizes before the run, since a
        // deletion may take them off the list.
        obLPhotos[i].bChecked = i < 2;
        ullTicked += i < 2 ? quint64(obLPhotos.at(i).llSize) : 0;
    }
    // As the photo page does once the folder is chosen.
    m_pView->SetControlWidgetEnabled(false);
    QVERIFY(CController::GetInstance()->PostOneKeyClearTask(
                OKT_PHOTO_EXPORT | (remove ? OKT_EXPORT_DELETE : OKT_EXPORT_ONLY))
        > 0);
    m_pModel->SwitchPage(remove ? OKP_PHOTO_DELETING : OKP_PHOTO_EXPORTING);
    const int nDone = remove ? OKP_PHOTO_DELETE_DONE : OKP_PHOTO_EXPORT_DONE;
    QVERIFY(WaitPage(nDone));
    QVERIFY(TabsEnabled());
    QCOMPARE(m_pModel->FinishedView(nDone)->form().label_compression_size->text(),
        SizeText(ullTicked));
    QCOMPARE(QDir(m_obExport.path()).entryList(QDir::Files).size(), 2);
    // Only the deletion frees space on the device, so only it is counted
    // and recorded.
    QCOMPARE(m_pModel->TotalClearSize(), remove ? ullTicked : 0ULL);
    QCOMPARE(record(m_strUdid).strDevKey.isEmpty(), !remove);
    if (remove)
        QCOMPARE(record(m_strUdid).strAllCleanSize, QString::number(ullTicked));
}

void TstOneKeyMode::exportProgressPages()
{
    // What each export page says while its clear runs.
    const QList<QPair<int, QString>> obLTexts = {
        { OKP_PHOTO_EXPORTING,
            "Exporting photos, please do not use the device to avoid any abnormity." },
        { OKP_PHOTO_DELETING,
            "Deleting photos, please do not use the device to avoid any abnormity." },
        { OKP_LARGE_FILE_EXPORTING,
            "Exporting large files, please do not use the device to avoid any abnormity." },
        { OKP_LARGE_FILE_DELETING,
            "Deleting large files, please do not use the device to avoid any abnormity." },
    };
    // The texts are fixed for each page and can be read without a device or a running export.
    for (const auto& obText : obLTexts)
        QCOMPARE(m_pModel->ProcessView(obText.first)->form().labelInfo->text(), obText.second);

    // Page 25 follows the large files exported.
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanLargeFile, OKP_LARGE_FILE_LIST));
    QList<ScanResultInfo>& obLFiles = store().m_obLLargeFiles;
    QVERIFY(obLFiles.size() >= 3);
    for (int i = 0; i < obLFiles.size(); ++i)
        obLFiles[i].bChecked = i < 3;
    const KZProgressBarGif* pBar = m_pModel->ProcessView(OKP_LARGE_FILE_EXPORTING)->form().widgetPro;
    m_pView->SetControlWidgetEnabled(false);
    m_pModel->slotLargeFilesExport(OKP_LARGE_FILE_EXPORTING);
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_LARGE_FILE_EXPORTING));
    // The bar starts at 1 and not at 0, as on the compression pages.
    QCOMPARE(barPercent(pBar), 1);
    // After the page's own connection.
    QStringList obLShown;
    const QMetaObject::Connection obStep = connect(m_pModel,
        &KZOneKeyClearModel::signalLargeExport, this,
        [&] { obLShown << pBar->form().label->text(); });
    QVERIFY(WaitPage(OKP_LARGE_FILE_EXPORT_DONE));
    disconnect(obStep);
    // One reading for each of the three files, and the last one says 99% and not 100%, since the
    // done page is what tells the end.
    QCOMPARE(obLShown, (QStringList { "33%", "66%", "99%" }));
}

void TstOneKeyMode::exportNothingTicked()
{
    QVERIFY(Connect(m_strUdid));
    QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanLargeFile, OKP_LARGE_FILE_LIST));
    for (ScanResultInfo& stInfo : store().m_obLLargeFiles)
        stInfo.bChecked = false;
    // Switched off first, as before a real export, so that the check at the end proves the slot
    // gives the tabs back when it has nothing to do.
    m_pView->SetControlWidgetEnabled(false);
    m_pModel->slotLargeFilesExport(OKP_LARGE_FILE_EXPORTING);
    // Nothing is posted, so nothing would end the page: the list stays.
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_LARGE_FILE_LIST));
    QVERIFY(TabsEnabled());
}

void TstOneKeyMode::backAndDoneTargets_data()
{
    QTest::addColumn<bool>("fromSummary");
    QTest::addColumn<int>("page");
    QTest::newRow("from the summary") << true << int(OKP_QUICK_SCAN_RESULT);
    QTest::newRow("from home") << false << int(OKP_HOME);
}

// Needs no device: it opens the pages directly and sets g_bIsOneKeyScan by hand, because that flag
// decides whether Done and Back lead to the summary or home.
void TstOneKeyMode::backAndDoneTargets()
{
    QFETCH(bool, fromSummary);
    QFETCH(int, page);
    // Done of a result page.
    for (int nPage : { int(OKP_JUNK_DONE), int(OKP_CACHE_DONE), int(OKP_APP_UNINSTALL_DONE) }) {
        // Set anew in each round, because the button clears it, as the last check of the round
        // confirms.
        g_bIsOneKeyScan = fromSummary;
        m_pModel->SwitchPage(nPage);
        m_pModel->FinishedView(nPage)->form().pushButton_done->click();
        QCOMPARE(m_pModel->CurrentPageIndex(), page);
        QVERIFY(!g_bIsOneKeyScan);
    }
    // Page 20's Done goes home in both cases.
    g_bIsOneKeyScan = fromSummary;
    m_pModel->SwitchPage(OKP_PHOTO_DELETE_DONE);
    m_pModel->FinishedView(OKP_PHOTO_DELETE_DONE)->form().pushButton_done->click();
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_HOME));
    QVERIFY(!g_bIsOneKeyScan);
    // Back of the lists: from the summary without a question, else after
    // one; No stays.
    const QMap<int, QPushButton*> mapBack = {
        { OKP_JUNK_RESULT, m_pModel->JunkView()->form().pushButton_back },
        { OKP_PHOTO_RESULT, m_pModel->GetPhotoResultView()->form().pushButton_back },
        { OKP_LARGE_FILE_LIST, m_pModel->GetLargeFilesView()->form().PushButtonBack },
        { OKP_APP_LIST, m_pModel->AppView()->BackButton() },
    };
    for (auto it = mapBack.begin(); it != mapBack.end(); ++it) {
        g_bIsOneKeyScan = fromSummary;
        m_pModel->SwitchPage(it.key());
        if (!fromSummary) {
            // The first press is answered No and must stay on the page; the answer for the second
            // press is prepared right after it. From the summary this part is left out, as no
            // question is expected.
            answer("pushButton_no");
            it.value()->click();
            QCOMPARE(m_pModel->CurrentPageIndex(), it.key());
            QCOMPARE(g_strBox,
                QStringLiteral("If you go back, the scanning result won't be saved. Are you sure "
                               "you want to go back?"));
            answer("pushButton_yes");
        }
        g_strBox.clear();
        it.value()->click();
        QCOMPARE(m_pModel->CurrentPageIndex(), page);
        // Tells whether a question came: its text is empty when the list was opened from the
        // summary and filled when it was opened from home.
        QCOMPARE(g_strBox.isEmpty(), fromSummary);
        QVERIFY(!g_bIsOneKeyScan);
    }
}

// Cleans twice with a reconnection between. The freed total starts again at 0 with each
// connection, while the record outlives the unplugging and is what the home page shows until the
// next clean replaces it.
void TstOneKeyMode::recordAcrossReconnect()
{
    QVERIFY(Connect(m_strUdid));
    // A device without a record shows none.
    QCOMPARE(m_pModel->HomeView()->form().labelDate2->text(), QStringLiteral("None"));
    QCOMPARE(m_pModel->HomeView()->form().labelSize2->text(), QStringLiteral("0.00Byte"));
    qint64 llFirst = 0;
    for (int nRun = 0; nRun < 2; ++nRun) {
        QVERIFY(RunScan(&KZOneKeyClearModel::SlotOneKeyScanJunk, OKP_JUNK_RESULT));
        const quint64 ullJunk = m_pModel->JunkView()->GetCleanAllSize();
        QVERIFY(ullJunk > 0);
        m_pModel->JunkView()->form().pushButton_clean_junk->click();
        QVERIFY(WaitPage(OKP_JUNK_DONE));
        // The record holds the freed total of this connection only.
        QCOMPARE(record(m_strUdid).strAllCleanSize, QString::number(ullJunk));
        QCOMPARE(m_pModel->TotalClearSize(), ullJunk);
        m_pModel->FinishedView(OKP_JUNK_DONE)->form().pushButton_done->click();
        QCOMPARE(m_pModel->HomeView()->form().labelSize2->text(), SizeText(ullJunk));
        if (nRun == 0) {
            llFirst = qint64(ullJunk);
            QVERIFY(Unplug(m_strUdid));
            // New junk for the second connection.
            const QString strCrash = g_obFixture.DeviceDir(m_strUdid)
                + "/files/CrashReporter/Late-2026-01-01-101500.ips";
            QFile obFile(strCrash);
            QVERIFY(obFile.open(QIODevice::WriteOnly));
            // 6 MiB written straight into the device's folder while it is unplugged. The first
            // clean has emptied the ticked kinds, and the second round needs something to find, as
            // it checks for a size above 0.
            obFile.write(QByteArray(6 << 20, 'x'));
            obFile.close();
            QVERIFY(Connect(m_strUdid));
            QCOMPARE(m_pModel->TotalClearSize(), 0ULL);
            // The home page shows the first clean's size from the record, although the total of
            // the new connection is still 0.
            QCOMPARE(m_pModel->HomeView()->form().labelSize2->text(), SizeText(quint64(llFirst)));
        }
    }
}

// Names with a folder part, a bare "..", and the empty name must all give the default icon. The
// name is taken from the app, so it may not lead out of the icon folder.
void TstOneKeyMode::iconPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ownIcon");
    QTest::newRow("plain name with an icon") << "Budget Book" << true;
    QTest::newRow("no icon file") << "Spotify" << false;
    QTest::newRow("parent folder") << "../appIconTemp/Budget Book" << false;
    QTest::newRow("path") << "sub/Budget Book" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("empty") << "" << false;
}

void TstOneKeyMode::iconPath()
{
    QFETCH(QString, name);
    QFETCH(bool, ownIcon);
    QTemporaryDir obTemp;
    gSkin.SetTempFilePath(obTemp.path() + "/");
    QVERIFY(QDir().mkpath(obTemp.path() + "/appIconTemp/sub"));
    // A file exists for each of the refused names as well: ".." gives "...png", the empty name
    // gives ".png", and the name with the parent folder leads back to the real icon. So the
    // default icon comes from the check of the name and not from a missing file; that case has its
    // own row.
    for (const char* pszFile : { "appIconTemp/Budget Book.png", "appIconTemp/sub/Budget Book.png",
             "appIconTemp/...png", "appIconTemp/.png" }) {
        QFile obFile(obTemp.path() + "/" + QLatin1String(pszFile));
        // Opening for writing is enough to create the file. It stays empty, because the test looks
        // at the path and not at the picture.
        QVERIFY(obFile.open(QIODevice::WriteOnly));
    }
    const QString strPath = AppManagerView::IconPath(name);
    QCOMPARE(strPath,
        ownIcon ? obTemp.path() + "/appIconTemp/" + name + ".png"
                : gSkin.GetImagePath() + "app_default.png");
}

// Feeds the store and the summary page directly, without a device or a scan, to check the sum for
// the junk row step by step.
void TstOneKeyMode::summaryJunkSum()
{
    // Kinds that have not reported yet are still being filled: not summed.
    OneKeyCleanResultView* pSummary = m_pModel->ResultView();
    ScanResultInfo stFile;
    stFile.llSize = 1000;
    store().m_obLDownloadedTempFiles = { stFile };
    store().m_obLITunesCaches = { stFile, stFile };
    pSummary->ResetJunkKinds();
    // Only this kind has reported so far, so the row shows 1000, although the store already holds
    // 2000 bytes of the other one. Its report then brings the sum to 3000.
    pSummary->UpdateResultInfo(OKT_DOWNLOADED_TEMP_FILES);
    QCOMPARE(pSummary->form().widgetJunkClean->getSize(), 1000ULL);
    pSummary->UpdateResultInfo(OKT_ITUNES_CACHES);
    QCOMPARE(pSummary->form().widgetJunkClean->getSize(), 3000ULL);
    // Crash logs below 5 MiB count nothing.
    stFile.llSize = 5242879;
    store().m_obLCrashLogs = { stFile };
    pSummary->UpdateResultInfo(OKT_CRASH_LOGS);
    QCOMPARE(pSummary->form().widgetJunkClean->getSize(), 3000ULL);
    // The lists belong to the whole application, so the made-up entries are taken out before the
    // next test.
    store().m_obLDownloadedTempFiles.clear();
    store().m_obLITunesCaches.clear();
    store().m_obLCrashLogs.clear();
}

void TstOneKeyMode::quickScanWithoutDevice()
{
    // Nothing posted: the home page stays, shown, with the tabs as before.
    m_pModel->SwitchPage(OKP_HOME);
    m_pModel->HomeView()->ClickedNextButton();
    QCOMPARE(m_pModel->CurrentPageIndex(), int(OKP_HOME));
    QVERIFY(!m_pModel->HomeView()->isHidden());
}

// The test object is created after the application object and so destroyed before it. That matters
// because it owns the window, and widgets have to go while QApplication still exists.
int main(int argc, char* argv[])
{
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstOneKeyMode obTest;
    return QTest::qExec(&obTest, argc, argv);
}

void TstOneKeyMode::homePageFirst()
{
    // A 1-Click stack shown at its start builds its home page alone; the
    // other pages come at their first use, the home page's Temp Files among
    // them (here with no device, so nothing is posted), and the home page
    // stays the one built first and shown.
    KZOneKeyClearModel obModel;
    obModel.resize(887, 620);
    obModel.show();
    // Only direct children are searched, so the stack found is the model's own and not one inside
    // a page.
    auto* pStack = obModel.findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(pStack);
    QCOMPARE(pStack->count(), 1);
    auto* pHome = qobject_cast<OneKeyCleanView*>(pStack->widget(OKP_HOME));
    QVERIFY(pHome);
    QVERIFY(pHome->isVisible());
    // Switching to the page that already exists must not build the others.
    obModel.SwitchPage(OKP_HOME);
    QCOMPARE(pStack->count(), 1);
    QVERIFY(!obModel.PagesBuilt());

    // The first call that needs another page builds the whole set at once, as the count shows.
    // With no device nothing is started, so the home page stays in front.
    obModel.slotClearCache(OKP_CACHE_CLEANING);
    QVERIFY(obModel.PagesBuilt());
    QCOMPARE(pStack->count(), int(OKP_PAGE_COUNT));
    QCOMPARE(pStack->currentIndex(), int(OKP_HOME));
    // The same object as before: the home page was kept when the others were added, so pointers
    // and connections to it remain valid.
    QCOMPARE(obModel.HomeView(), pHome);
    QVERIFY(obModel.CacheView());
    // Nothing posted gives the tabs back: the window has no device.
    for (int i = 0; i < m_pView->TabBar()->GetTabControlBtnNum(); ++i)
        m_pView->TabBar()->SetEnableStatus(i, false);
}

#include "tst_onekey_mode.moc"
