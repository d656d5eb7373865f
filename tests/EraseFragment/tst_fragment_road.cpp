// "Erase Private Fragments" on a virtual device in the real main window:
// the fragment sizes against the kept history, the grid's ticks and Back, a
// clean with the byte-level check (which the other erase modes sit out),
// failures and stops.

#include "EraseRoad.h"
#include "RecordBytes.h"

#include "../support/ChildProcess.h"

#include "AppShowWidget.h"
#include "AppStartUp.h"
#include "CController.h"
#include "CEraseDataWid.h"
#include "CGlobalData.h"
#include "CTaskCallback.h"
#include "CommonTools.h"
#include "CompleteEraseView.h"
#include "DeviceRestartView.h"
#include "EraseDataView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "KZCustomNOButton.h"
#include "KZEraseAllDataModel.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZEraseFragmentDataModel.h"
#include "KZErasePrivateDataModel.h"
#include "KZFragmentAppView.h"
#include "MainView.h"
#include "ScanAnalyzeView.h"
#include "ThreadForLockState.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QPointer>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace kztest;

namespace {

// Built before main() and prepared there by Init(). The tests reach the virtual devices through
// it, and the window member of the test class is constructed with it.
ShellFixture g_obFixture;

// The waits a test shortens, in ms.
const int kShortDelayMs = 300;

// Given by makeDevice() to each device it makes, whatever the preset, so the tests start from the
// same device settings.
const QStringList kSettings
    = { "fillLimit=1048576", "passcodeset=1", "autounlockseconds=-1", "rebootseconds=1" };

// Where an app's data lies on the virtual device. A null pszKind means that the app has no chat
// database or attachments to count, so its size is its data folder alone.
struct AppFolder {
    const char* pszBundle;
    const char* pszKind;
};

// Bundle and chat kind of the apps the tests size.
AppFolder appFolder(const QString& strApp)
{
    if (strApp == "WhatsApp")
        return { "net.whatsapp.WhatsApp", "whatsapp" };
    if (strApp == "WeChat")
        return { "com.tencent.xin", "wechat" };
    if (strApp == "Snapchat")
        return { "com.toyopagroup.picaboo", nullptr };
    // Any other name lands on this one bundle, so two unlisted apps on the same device would share
    // a folder and a size.
    return { "com.example.other", nullptr };
}

// Adds up the sizes of the files below a folder, hidden ones included, or gives the size of a
// single file. A path that does not exist counts as 0, so appDataSize() may ask for databases and
// attachment folders a preset did not make.
qint64 bytesBelow(const QString& strPath)
{
    if (QFileInfo(strPath).isFile())
        return QFileInfo(strPath).size();
    qint64 llBytes = 0;
    QDirIterator it(strPath, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        llBytes += it.fileInfo().size();
    }
    return llBytes;
}

// The data size the device reports for the app.
qint64 appDataSize(const QString& strDevice, const QString& strApp)
{
    // The size is the sum of up to three places: the app's data folder and, for an app with a chat
    // kind, its database and its attachments. Padding any one of them moves the total.
    const AppFolder stApp = appFolder(strApp);
    qint64 llBytes = bytesBelow(strDevice + "/apps/" + stApp.pszBundle + "/data");
    if (stApp.pszKind)
        llBytes += bytesBelow(strDevice + "/data/" + stApp.pszKind + ".db")
            + bytesBelow(strDevice + "/media/Attachments/" + stApp.pszKind);
    return llBytes;
}

// Pads the app's data (making the app when needed) to exactly llSize bytes.
void padApp(const QString& strDevice, const QString& strApp, const QString& strName, qint64 llSize)
{
    const QString strDir = strDevice + "/apps/" + appFolder(strApp).pszBundle;
    QDir().mkpath(strDir + "/data/Documents");
    // An app the preset already brought keeps its own name and version; strName counts only when
    // the app is made here.
    if (!QFile::exists(strDir + "/app.ini")) {
        QSettings obIni(strDir + "/app.ini", QSettings::IniFormat);
        // Names may lie outside Latin-1, as "微信" in sizes_data() does, so the file is written as
        // UTF-8.
        obIni.setIniCodec("UTF-8");
        obIni.setValue("App/Name", strName);
        obIni.setValue("App/BundleId", appFolder(strApp).pszBundle);
        obIni.setValue("App/Version", "1.0");
    }
    // Opened for appending because WriteOnly alone would empty a pad left by an earlier call. The
    // size is measured after this, so the pad's present bytes are already in the total.
    QFile obPad(strDir + "/data/Documents/pad.bin");
    QVERIFY(obPad.open(QIODevice::WriteOnly | QIODevice::Append));
    // The pad grows by what is missing. With 1000000 bytes present and 4194304 wanted, llMore is
    // 3194304 and the pad gets that many bytes longer.
    const qint64 llMore = llSize - appDataSize(strDevice, strApp);
    // Padding can only add, so llSize must not be below what the preset put there. A failed check
    // leaves only this function; the calling test runs on, already marked as failed.
    QVERIFY(llMore >= 0);
    QVERIFY(obPad.resize(obPad.size() + llMore));
    obPad.close();
    QCOMPARE(appDataSize(strDevice, strApp), llSize);
}

// The size kept for a device under the given key, as text. A key that was never written gives an
// empty string, which differs from the "-1" clean() finds for apps that were not ticked.
QString keptSize(const QString& strUdid, const char* pszKey)
{
    QSettings obIni(ShellFixture::BesideExecutable("clean.ini"), QSettings::IniFormat);
    return obIni.value(strUdid + "/" + pszKey).toString();
}

} // namespace

// Each row makes its own device, named after the row, and drives the real window by signals and
// clicks. The window, the model and its pages live on from test to test, so init() has to undo
// whatever a test may have changed in them.
class TstFragmentRoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void defaultDelays();
    void sizes_data();
    void sizes();
    void grid();
    void lockState_data();
    void lockState();
    void clean_data();
    void clean();
    void failures_data();
    void failures();
    void helperKilled_data();
    void helperKilled();
    void stops_data();
    void stops();

private:
    // The same instance the main window shows, not a fresh one for each test; the waits set on it
    // stay until init() resets them.
    KZEraseFragmentDataModel* model() const { return KZEraseFragmentDataModel::GetInstance(); }
    // fnPrepare gets the device's folder, which is where the tests pad their apps.
    bool makeDevice(const QString& strUdid, const QString& strPreset,
        const std::function<void(const QString&)>& fnPrepare = {})
    {
        return m_obWindow.MakeDevice(strUdid, strPreset, kSettings, fnPrepare);
    }
    // Page 0's scan; waits for the grid and the end of the backup. Empty
    // when it went through, else the step that did not.
    QString scan();
    // The waits a user sits through, shortened for the tests that only wait
    // past them; init() puts the defaults back.
    void shortenDelays();
    // Nothing more happens: the worker is idle and stays idle past the
    // shortened waits.
    static bool settled();
    AppShowWidget* cell(int nApp) const
    {
        // Cells are counted row by row, five to a row: 2 is row 0, column 2, and 16 is row 3,
        // column 1. The result is null where the grid has no such cell.
        return model()->m_pFragmentAppView->cell(nApp / 5, nApp % 5);
    }
    // From the grid through the confirmation at the given level.
    void confirm(int nLevel);
    // A small device whose WhatsApp holds 4 MiB more.
    bool makePaddedDevice(const QString& strUdid);
    // The analysis, asked for by the start page as its Scan does.
    void startAnalysis();
    bool waitPage(int nPage, int nTimeoutMs = 60000) const
    {
        return RoadWindow::WaitPage(model(), nPage, nTimeoutMs);
    }
    RoadWindow m_obWindow { g_obFixture };
    // Null until initTestCase() has started the window.
    MainView* m_pView = nullptr;
};

void TstFragmentRoad::initTestCase()
{
    // When the window does not start, the failed check here keeps QtTest from running the tests,
    // so none of them meets a null m_pView.
    QVERIFY(m_obWindow.Start());
    m_pView = m_obWindow.View();
}

void TstFragmentRoad::cleanupTestCase()
{
    m_obWindow.Stop();
}

void TstFragmentRoad::init()
{
    // Runs before each row. The waits are put back here and not at the end of the tests that
    // shorten them, because a failed check leaves a test early and would skip the reset.
    model()->SetWaitMs(KZEraseFragmentDataModel::kWaitMs);
    static_cast<ScanAnalyzeView*>(model()->Page(FP_ANALYZING))
        ->SetReturnHomeMs(ScanAnalyzeView::kReturnHomeMs);
    model()->m_pDeviceRestartView->SetStopReturnMs(DeviceRestartView::kStopReturnMs);
    m_obWindow.Release();
    // A file and a folder need different calls: remove() does nothing to a folder and rmdir()
    // nothing to a file. Together they clear whichever stands there, so no kept size reaches the
    // next row.
    QFile::remove(ShellFixture::BesideExecutable("clean.ini"));
    // the folder that stood for an unwritable file, should a row have ended early
    QDir().rmdir(ShellFixture::BesideExecutable("clean.ini"));
}

QString TstFragmentRoad::scan()
{
    m_pView->SwitchModel(eEraseFragmentDataModel);
    emit static_cast<EraseTabPage*>(model()->Page(FP_START))->SignalSwitchPage(FP_ANALYZING);
    // Looked at without a wait: the signal must have changed the page by the time the emit
    // returns.
    if (model()->CurrentPageIndex() != FP_ANALYZING)
        return QStringLiteral("the analysing page did not come, page %1")
            .arg(model()->CurrentPageIndex());
    // While the analysis runs the user may not change to another mode, so a single tab stays on.
    if (enabledTabs(m_pView) != 1)
        return QStringLiteral("%1 tabs on while analysing").arg(enabledTabs(m_pView));
    if (!waitPage(FP_APP_LIST))
        return QStringLiteral("no grid in time, page %1").arg(model()->CurrentPageIndex());
    // The grid comes before the backup has ended. The return of the five tabs marks that end, and
    // later steps need it, so the grid alone is not enough.
    if (!ShellFixture::WaitFor([this] { return enabledTabs(m_pView) == 5; }))
        return QStringLiteral("%1 tabs on with the grid").arg(enabledTabs(m_pView));
    // With the last cell present, the tests can use cell(0) to cell(16) without checking for null.
    if (!cell(16))
        return QStringLiteral("the grid has no 17th cell");
    // The tests compare the result with an empty string, so a failure prints the step that went
    // wrong instead of a bare false.
    return QString();
}

void TstFragmentRoad::shortenDelays()
{
    // The three waits get the same length, the one settled() waits past. init() restores the
    // defaults before the next row.
    model()->SetWaitMs(kShortDelayMs);
    static_cast<ScanAnalyzeView*>(model()->Page(FP_ANALYZING))->SetReturnHomeMs(kShortDelayMs);
    model()->m_pDeviceRestartView->SetStopReturnMs(kShortDelayMs);
}

bool TstFragmentRoad::settled()
{
    // Two idle checks with a pause between them: the first lets running work end, the pause lets a
    // shortened timer fire, and the second waits for whatever that timer started. The caller then
    // checks that the page has not moved.
    if (!waitWorkerIdle())
        return false;
    waitPast(kShortDelayMs);
    return waitWorkerIdle();
}

bool TstFragmentRoad::makePaddedDevice(const QString& strUdid)
{
    // The pad brings WhatsApp's total, database and attachments included, to 4194304 bytes. With
    // no kept size the grid shows that as 409 and ticks it, so the erase has something to do.
    return makeDevice(strUdid, "small",
        [](const QString& strDevice) { padApp(strDevice, "WhatsApp", "WhatsApp", 4 * 1048576); });
}

void TstFragmentRoad::startAnalysis()
{
    // The same two steps scan() begins with, but without waiting or checking, so the caller can
    // stop the analysis or kill the helper while it is under way.
    m_pView->SwitchModel(eEraseFragmentDataModel);
    emit static_cast<EraseTabPage*>(model()->Page(FP_START))->SignalSwitchPage(FP_ANALYZING);
}

void TstFragmentRoad::confirm(int nLevel)
{
    // The level is set directly, without the settings page, and before the click, so that it holds
    // from the start of the erase.
    MainView::s_iSetLevel = nLevel;
    QTest::mouseClick(model()->m_pFragmentAppView->eraseNowButton(), Qt::LeftButton);
    QCOMPARE(model()->CurrentPageIndex(), int(FP_CONFIRM));
    EraseSafeConfirm* pConfirm = model()->m_pEraseSafeConfirm;
    QTest::keyClicks(pConfirm->form().lineEdit, "delete");
    // Arranged before the click because the box is modal: the click would not return while the box
    // waits for its answer.
    ModalScript::AnswerNextBox("pushButton_yes");
    QTest::mouseClick(pConfirm->form().EraseNowBtn, Qt::LeftButton);
    // The erase has begun by the time the click returns, and it holds the other tabs off as the
    // analysis does.
    QCOMPARE(enabledTabs(m_pView), 1);
}

void TstFragmentRoad::defaultDelays()
{
    // Compared with plain numbers on purpose: init() sets these waits from the classes' own
    // constants, so a comparison with the constants would pass whatever their values were.
    QCOMPARE(model()->WaitMs(), 5000);
    QCOMPARE(static_cast<ScanAnalyzeView*>(model()->Page(FP_ANALYZING))->ReturnHomeMs(), 5000);
    QCOMPARE(model()->m_pDeviceRestartView->StopReturnMs(), 6000);
}

void TstFragmentRoad::sizes_data()
{
    // In these rows the number shown is the change against the kept size in bytes, divided by
    // 10240 and rounded down; without a kept size the whole size counts. An app shown at 0 is not
    // ticked.
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("first visit, 5 MiB")
        << "WhatsApp"
        << "WhatsApp" << qint64(5242880) << QString() << "WhatsApp(512)" << true;
    // One byte below 3 MiB. The division alone would give 307, yet 0 is expected, so this row pins
    // the lower limit for a first visit.
    QTest::newRow("first visit, 3 MiB less a byte")
        << "WhatsApp"
        << "WhatsApp" << qint64(3145727) << QString() << "WhatsApp(0)" << false;
    QTest::newRow("kept equal") << "Snapchat"
                                << "Snapchat" << qint64(10485760) << "10485760"
                                << "Snapchat(0)" << false;
    // The app has shrunk since the kept size: 52428800 - 10485760 = 41943040, and a 10240th of
    // that is 4096. A change counts in either direction.
    QTest::newRow("52428800 kept, 10485760 now") << "Snapchat"
                                                 << "Snapchat" << qint64(10485760) << "52428800"
                                                 << "Snapchat(4096)" << true;
    // 5379194880 - 10485760 = 5368709120, which does not fit in 32 bits; a 10240th of it is
    // 524288. A narrower type anywhere on the way would show another number.
    QTest::newRow("5 GiB change") << "Snapchat"
                                  << "Snapchat" << qint64(10485760) << "5379194880"
                                  << "Snapchat(524288)" << true;
    // The device's own spelling of the name differs here and in the next row; the grid must still
    // find the app and show it under its fixed name.
    QTest::newRow("whatsapp") << "WhatsApp"
                              << "whatsapp" << qint64(5242880) << QString() << "WhatsApp(512)"
                              << true;
    QTest::newRow("WeChat as 微信")
        << "WeChat"
        << "微信" << qint64(5242880) << QString() << "WeChat(512)" << true;
}

void TstFragmentRoad::sizes()
{
    QFETCH(QString, app);
    QFETCH(QString, name);
    QFETCH(qint64, current);
    QFETCH(QString, kept);
    QFETCH(QString, shown);
    QFETCH(bool, ticked);
    const QString strUdid = kztest::udidFor("SIZE-", QTest::currentDataTag());
    // The kept size must be in place before the scan reads it. The inner scope ends the QSettings
    // object, which writes the file out.
    if (!kept.isEmpty()) {
        QSettings obIni(ShellFixture::BesideExecutable("clean.ini"), QSettings::IniFormat);
        obIni.setValue(strUdid + "/" + app + "SpaceSize", kept);
    }
    // The "empty" preset leaves the padded app as the only one with data, so one tick alone
    // decides whether "Erase Now" is enabled.
    QVERIFY(makeDevice(strUdid, "empty",
        [&](const QString& strDevice) { padApp(strDevice, app, name, current); }));
    QCOMPARE(scan(), QString());
    // The cells have a fixed order, whatever is installed: WhatsApp first, WeChat second, Snapchat
    // third.
    const int nIndex = app == "WhatsApp" ? 0 : app == "WeChat" ? 1 : 2;
    QCOMPARE(cell(nIndex)->text(), shown);
    QCOMPARE(cell(nIndex)->checkBox()->isChecked(), ticked);
    // An app at 0 can't be ticked by hand either, so its box is disabled and not merely empty.
    QCOMPARE(cell(nIndex)->checkBox()->isEnabled(), ticked);
    // The others have no data; the grid holds seventeen cells in four rows.
    QCOMPARE(cell(16)->text(), QString("Messenger(0)"));
    // Seventeen cells fill three rows of five and two places of the fourth, so row 3, column 2
    // would be an eighteenth.
    QVERIFY(!model()->m_pFragmentAppView->cell(3, 2));
    QCOMPARE(model()->m_pFragmentAppView->eraseNowButton()->isEnabled(), ticked);
}

void TstFragmentRoad::grid()
{
    QVERIFY(makeDevice("GRID", "empty", [](const QString& strDevice) {
        padApp(strDevice, "WhatsApp", "WhatsApp", 4 * 1048576);
        padApp(strDevice, "Snapchat", "Snapchat", 4 * 1048576);
    }));
    QCOMPARE(scan(), QString());
    KZFragmentAppView* pGrid = model()->m_pFragmentAppView;
    // The ticks as the cells of the store hold them, which the erase reads.
    const auto ticks = [] {
        // Read from the store and not from the check boxes, so the test also sees whether a click
        // gets through to the data. One character stands for one cell: 'x' ticked, '-' not.
        QString strTicks;
        for (const PHOTO_INFO& stCell : CGlobalData::GetInstance()->m_obLFragmentApp)
            strTicks += stCell.bChecked ? 'x' : '-';
        return strTicks;
    };
    // WhatsApp and Snapchat, cells 0 and 2, were padded to 4 MiB and start ticked; the apps
    // without data do not.
    QCOMPARE(ticks(), QString("x-x--------------"));
    QVERIFY(!cell(1)->checkBox()->isEnabled());
    // "Erase Now" follows the ticks.
    cell(0)->checkBox()->click();
    QCOMPARE(ticks(), QString("--x--------------"));
    QVERIFY(pGrid->eraseNowButton()->isEnabled());
    cell(2)->checkBox()->click();
    QCOMPARE(ticks(), QString("-----------------"));
    QVERIFY(!pGrid->eraseNowButton()->isEnabled());
    cell(0)->checkBox()->click();
    QCOMPARE(ticks(), QString("x----------------"));
    QVERIFY(pGrid->eraseNowButton()->isEnabled());
    // Back asks; No keeps the page and the ticks, Yes goes to the start page.
    QString strText;
    // The answer is arranged before the click, and the box's text is put into strText for the
    // comparison below.
    ModalScript::AnswerNextBox("pushButton_no", &strText);
    QTest::mouseClick(pGrid->backButton(), Qt::LeftButton);
    QCOMPARE(strText,
        QString("If you go back, the scanning result won't be saved. Are you sure you want to go "
                "back?"));
    QCOMPARE(model()->CurrentPageIndex(), int(FP_APP_LIST));
    QCOMPARE(ticks(), QString("x----------------"));
    ModalScript::AnswerNextBox("pushButton_yes");
    QTest::mouseClick(pGrid->backButton(), Qt::LeftButton);
    QCOMPARE(model()->CurrentPageIndex(), int(FP_START));
    QCOMPARE(enabledTabs(m_pView), 5);
}

void TstFragmentRoad::lockState_data()
{
    QTest::addColumn<bool>("ended");
    QTest::newRow("unlocked during the run") << false;
    QTest::newRow("unlocked after the run") << true;
}

// The second size measurement waits for the device's lock poller to read it
// unlocked; a run that has ended hears nothing more of it.
void TstFragmentRoad::lockState()
{
    QFETCH(bool, ended);
    const QString strUdid = ended ? QStringLiteral("LOCK-ENDED") : QStringLiteral("LOCK-RUN");
    QVERIFY(makePaddedDevice(strUdid));
    QCOMPARE(scan(), QString());
    QCOMPARE(g_obFixture.Vdevice({ "lock", strUdid }), 0);
    // Called directly, which starts the wait for the unlocked device without an erase and restart
    // before it.
    model()->SetFragmentSwitchPage();
    // The poller may be deleted once its work is over; the QPointer then turns null instead of
    // dangling.
    const QPointer<ThreadForLockState> pPoller = model()->LockPoller();
    QVERIFY(pPoller);
    QSignalSpy obReadings(pPoller.data(), &ThreadForLockState::SignalLockState);
    QSignalSpy obFinished(pPoller.data(), &QThread::finished);
    // Two readings, both locked, handled by the model: nothing is measured.
    QTRY_VERIFY_WITH_TIMEOUT(obReadings.count() >= 2, 20000);
    // The readings come from the poller's thread and reach the model as posted events. The spy can
    // count one before the model has handled it, so the queue is emptied before the model is
    // checked.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(obReadings.at(0).at(0).toInt(), 1);
    QCOMPARE(obReadings.at(1).at(0).toInt(), 1);
    QVERIFY(!model()->m_bSecondSizeScan);
    QCOMPARE(model()->CurrentPageIndex(), int(FP_APP_LIST));
    if (ended) {
        // Going to the start page ends the run, although the poller may still be about to report.
        model()->SwitchPage(FP_START);
        QVERIFY(!model()->IsRunning());
    }
    QCOMPARE(g_obFixture.Vdevice({ "unlock", strUdid }), 0);
    if (!ended) {
        QVERIFY(waitPage(FP_FINISHED, 20000));
        QVERIFY(!model()->m_bSecondSizeScan);
        return;
    }
    // The ended run's poller stops; what it may still have read is handled.
    QVERIFY(obFinished.count() > 0 || obFinished.wait(20000));
    QVERIFY(settled());
    QVERIFY(!model()->m_bSecondSizeScan);
    QCOMPARE(model()->CurrentPageIndex(), int(FP_START));
}

void TstFragmentRoad::clean_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("Low") << int(SL_LOW) << true;
    QTest::newRow("Medium") << int(SL_MEDIUM) << true;
    // clean.ini cannot be written (a folder of that name stands there).
    QTest::newRow("Low not recorded") << int(SL_LOW) << false;
}

void TstFragmentRoad::clean()
{
    QFETCH(int, level);
    QFETCH(bool, recorded);
    const QString strUdid = kztest::udidFor("CLEAN-", QTest::currentDataTag());
    const QString strCleanIni = ShellFixture::BesideExecutable("clean.ini");
    // QSettings can't write to a path where a folder stands, so saving the sizes fails while the
    // rest of the erase runs as usual.
    if (!recorded)
        QVERIFY(QDir().mkdir(strCleanIni));
    // Both apps show 409, as 4194304 / 10240 and 4194404 / 10240 round down alike. The extra 100
    // bytes make Snapchat's kept size recognisable in clean.ini.
    QVERIFY(makeDevice(strUdid, "small", [](const QString& strDevice) {
        padApp(strDevice, "WhatsApp", "WhatsApp", 4 * 1048576);
        padApp(strDevice, "Snapchat", "Snapchat", 4 * 1048576 + 100);
    }));
    const QString strDevice = g_obFixture.DeviceDir(strUdid);
    const QJsonObject obBefore = g_obFixture.Show(strUdid);
    // Collected before the erase, since afterwards there is nothing left to read them from: the
    // texts of WhatsApp's deleted records and samples of its deleted media files.
    const QList<QByteArray> obLGone
        = recordTexts(strDevice + "/data", { "whatsapp.db" }, true) + fileSamples([&] {
              QStringList obLFiles;
              for (const QString& strPath : deletedMediaPaths(strDevice, { "whatsapp.db" }))
                  obLFiles << strDevice + "/" + strPath;
              return obLFiles;
          }());
    const QList<QByteArray> obLKept
        = recordTexts(strDevice + "/data", { "kik.db", "viber.db" }, true);
    QVERIFY(obLGone.size() >= 2);
    QVERIFY(!obLKept.isEmpty());
    // The search must find each sample now; otherwise finding none after the erase would prove
    // nothing.
    QCOMPARE(foundIn({ strDevice }, obLGone).size(), obLGone.size());
    // The other erase modes hear the same reports and must sit them out.
    PageLog obOthers({ KZEraseAllDataModel::GetInstance(), KZEraseDeletedFilesModel::GetInstance(),
        KZErasePrivateDataModel::GetInstance() });

    QCOMPARE(scan(), QString());
    QCOMPARE(cell(0)->text(), QString("WhatsApp(409)"));
    QCOMPARE(cell(2)->text(), QString("Snapchat(409)"));
    for (int i = 0; i < 17; ++i)
        QCOMPARE(cell(i)->checkBox()->isChecked(), i == 0 || i == 2);
    confirm(level);
    // Levels above Low fill the free space first, so the filling page comes before the erasing
    // page; at Low the erasing page is up as soon as confirm() returns.
    if (level != SL_LOW) {
        QCOMPARE(model()->CurrentPageIndex(), int(FP_FILLING));
        QVERIFY(waitPage(FP_ERASING));
    }
    QCOMPARE(model()->CurrentPageIndex(), int(FP_ERASING));
    // One entry for each ticked app, WhatsApp and Snapchat.
    QCOMPARE(static_cast<EraseDataView*>(model()->Page(FP_ERASING))->eraseList()->ItemCount(), 2);
    QVERIFY(waitPage(FP_RESTARTING));
    // First the start of the restart, then its end. Waiting only for the end would pass at once,
    // before the restart had begun.
    QVERIFY(ShellFixture::WaitFor([this] { return m_pView->IsRestarting(); }));
    QVERIFY(ShellFixture::WaitFor([this] { return !m_pView->IsRestarting(); }));
    // Measured only once the device is unlocked.
    QTest::qWait(1500);
    QCOMPARE(model()->CurrentPageIndex(), int(FP_RESTARTING));
    // Sizes that cannot be kept are told over the finished page.
    QString strTold;
    // Arranged before the unlock, because the unlock sets off the measuring and with it the
    // attempt to save.
    if (!recorded)
        ModalScript::AnswerNextBox("pushButton_ok", &strTold, 60000);
    QCOMPARE(g_obFixture.Vdevice({ "unlock", strUdid }), 0);
    QVERIFY(waitPage(FP_FINISHED));
    QCOMPARE(enabledTabs(m_pView), 5);
    QCOMPARE(obOthers.Shown(), QStringList());

    if (!recorded) {
        QVERIFY(QDir().rmdir(strCleanIni));
        // The finished page can be there before the box has been answered, so its text is waited
        // for.
        QVERIFY(ShellFixture::WaitFor([&strTold] { return !strTold.isEmpty(); }));
        QVERIFY2(strTold.startsWith("The app sizes measured after this erase could not be "
                                    "saved, so the next scan of the private fragments measures "
                                    "against older sizes."),
            qPrintable(strTold));
        // The message may hold zero-width spaces (U+200B) within the path; they are taken out so
        // that the path can be compared as a whole.
        QVERIFY2(
            strTold.remove(QChar(0x200b)).contains("\"" + strCleanIni + "\""), qPrintable(strTold));
    } else {
        // clean.ini holds the ticked apps' sizes after the restore, only theirs.
        QCOMPARE(keptSize(strUdid, "WhatsAppSpaceSize"),
            QString::number(appDataSize(strDevice, "WhatsApp")));
        QCOMPARE(keptSize(strUdid, "SnapchatSpaceSize"), QString::number(4 * 1048576 + 100));
        QCOMPARE(keptSize(strUdid, "KikSpaceSize"), QString("-1"));
        QCOMPARE(keptSize(strUdid, "ViberSpaceSize"), QString("-1"));
    }
    // No deleted WhatsApp record is left; everything else is as it was.
    const QJsonObject obAfter = g_obFixture.Show(strUdid);
    QCOMPARE(
        obAfter.value("kinds").toObject().value("whatsapp").toObject().value("deleted").toInt(), 0);
    QJsonObject obKindsBefore = obBefore.value("kinds").toObject();
    QJsonObject obKindsAfter = obAfter.value("kinds").toObject();
    QCOMPARE(obKindsAfter.value("whatsapp").toObject().value("existing"),
        obKindsBefore.value("whatsapp").toObject().value("existing"));
    // WhatsApp's records and attachments are what the clean changes, so those two kinds are left
    // out; the others must match in full.
    for (const QString& strKind : obKindsBefore.keys()) {
        if (strKind != "whatsapp" && strKind != "whatsapp-attachments")
            QVERIFY2(
                obKindsBefore.value(strKind) == obKindsAfter.value(strKind), qPrintable(strKind));
    }
    // Counting records would miss bytes left behind in free space, so the collected samples
    // themselves are searched for.
    const QList<QByteArray> obLLeft = foundIn(checkedFolders(g_obFixture, strUdid), obLGone);
    QVERIFY2(obLLeft.isEmpty(), obLLeft.isEmpty() ? "" : obLLeft.first().constData());
    QCOMPARE(foundIn({ strDevice }, obLKept).size(), obLKept.size());

    // The next scan shows the cleaned apps at 0.
    if (!recorded)
        return;
    // The kept sizes now equal the present ones, so the change is 0 for both apps. Without a
    // recorded size this would not hold, hence the return above.
    QCOMPARE(scan(), QString());
    QCOMPARE(cell(0)->text(), QString("WhatsApp(0)"));
    QCOMPARE(cell(2)->text(), QString("Snapchat(0)"));
}

void TstFragmentRoad::failures_data()
{
    QTest::addColumn<QString>("fault");
    // Split at the spaces in failures(), so each word becomes one argument of the "fault" command.
    QTest::newRow("WhatsApp erase") << "erase:whatsapp fail code=1022";
    QTest::newRow("restore") << "restore fail code=1022";
}

void TstFragmentRoad::failures()
{
    QFETCH(QString, fault);
    const QString strUdid = kztest::udidFor("FFAIL-", QTest::currentDataTag());
    {
        // A kept size of 1 still leaves a change of 4194303 bytes, so WhatsApp is ticked. The
        // value also serves as a marker: a failed erase must leave it as it is.
        QSettings obIni(ShellFixture::BesideExecutable("clean.ini"), QSettings::IniFormat);
        obIni.setValue(strUdid + "/WhatsAppSpaceSize", "1");
    }
    shortenDelays();
    QVERIFY(makePaddedDevice(strUdid));
    const QJsonObject obBefore = g_obFixture.Show(strUdid);
    QCOMPARE(g_obFixture.Vdevice(QStringList { "fault", strUdid } + fault.split(' ')), 0);
    QCOMPARE(scan(), QString());
    confirm(SL_LOW);
    // The restore's failure box comes while the restart page is up.
    if (fault.startsWith("restore"))
        ModalScript::AnswerNextBox("pushButton_ok", nullptr, 60000);
    QVERIFY(waitPage(FP_FAILED));
    QVERIFY(ShellFixture::WaitFor([this] { return enabledTabs(m_pView) == 5; }));
    QVERIFY(settled());
    QCOMPARE(model()->CurrentPageIndex(), int(FP_FAILED));
    // The new size may be kept only after an erase that went through; otherwise the next scan
    // would show the app at 0 with its deleted data still there.
    QCOMPARE(keptSize(strUdid, "WhatsAppSpaceSize"), QString("1"));
    QCOMPARE(g_obFixture.Show(strUdid).value("kinds"), obBefore.value("kinds"));
}

void TstFragmentRoad::helperKilled_data()
{
    // The helper ending by itself is a failure with its box, not a stop.
    QTest::addColumn<int>("page"); // where the helper is killed
    QTest::addColumn<int>("end");
    QTest::newRow("backup") << int(FP_ANALYZING) << int(FP_START);
    QTest::newRow("restore") << int(FP_RESTARTING) << int(FP_FAILED);
}

void TstFragmentRoad::helperKilled()
{
    QFETCH(int, page);
    QFETCH(int, end);
    const QString strUdid = kztest::udidFor("FKILL-", QTest::currentDataTag());
    shortenDelays();
    QVERIFY(makePaddedDevice(strUdid));
    const QJsonObject obBefore = g_obFixture.Show(strUdid);
    QString strText;
    if (page == FP_ANALYZING) {
        // The slower steps keep the backup going long enough for the helper to be killed in the
        // middle of it.
        QCOMPARE(g_obFixture.Vdevice({ "set", strUdid, "stepms=150" }), 0);
        ModalScript::AnswerNextBox("pushButton_ok", &strText, 120000);
        startAnalysis();
    } else {
        QCOMPARE(scan(), QString());
        // Set after the scan, so that the restore is slowed and the scan is not.
        QCOMPARE(g_obFixture.Vdevice({ "set", strUdid, "stepms=150" }), 0);
        confirm(SL_LOW);
        // Only after confirm(), which arranges the answer to its own box; the next box to come is
        // then the failure box.
        ModalScript::AnswerNextBox("pushButton_ok", &strText, 120000);
    }
    // The condition ties the kill to the page under test, so the helper dies during the backup or
    // the restore and not in an earlier step.
    QVERIFY(killChildWhen(
        QStringLiteral("Teskavon"), [&] { return model()->CurrentPageIndex() == page; }));
    QVERIFY(waitPage(end));
    QVERIFY(ShellFixture::WaitFor([&] { return !strText.isEmpty(); }));
    QVERIFY2(strText.contains("unknown error with your iTunes")
            && strText.endsWith("(Error code: 1003)"),
        qPrintable(strText));
    QVERIFY(ShellFixture::WaitFor([this] { return enabledTabs(m_pView) == 5; }));
    QVERIFY(settled());
    QCOMPARE(model()->CurrentPageIndex(), end);
    QCOMPARE(g_obFixture.Show(strUdid).value("kinds"), obBefore.value("kinds"));
}

void TstFragmentRoad::stops_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("stopped");
    QTest::newRow("analysing") << int(FP_ANALYZING) << int(FP_START);
    QTest::newRow("erasing") << int(FP_ERASING) << int(FP_START);
    // A stop during the fill has a page of its own; the other two go back to the start page.
    QTest::newRow("filling") << int(FP_FILLING) << int(FP_STOPPED);
}

void TstFragmentRoad::stops()
{
    QFETCH(int, page);
    QFETCH(int, stopped);
    const QString strUdid = kztest::udidFor("FSTOP-", QTest::currentDataTag());
    shortenDelays();
    QVERIFY(makePaddedDevice(strUdid));
    const QJsonObject obBefore = g_obFixture.Show(strUdid);
    if (page == FP_ANALYZING) {
        QCOMPARE(g_obFixture.Vdevice({ "set", strUdid, "stepms=150" }), 0);
        startAnalysis();
        ScanAnalyzeView* pAnalyze = static_cast<ScanAnalyzeView*>(model()->Page(FP_ANALYZING));
        ModalScript::AnswerNextBox("pushButton_yes");
        QTest::mouseClick(pAnalyze->form().pushButton_2, Qt::LeftButton);
    } else {
        // With WhatsApp's erase hanging, the erasing page can't move on by itself, so the Stop is
        // sure to meet it.
        if (page == FP_ERASING)
            QCOMPARE(g_obFixture.Vdevice({ "fault", strUdid, "erase:whatsapp", "hang" }), 0);
        else // a slow fill, so that its Stop comes during the pass
            QCOMPARE(
                g_obFixture.Vdevice({ "fault", strUdid, "fill", "delay", "ms=1000", "persist" }),
                0);
        QCOMPARE(scan(), QString());
        // Low goes straight to erasing; Medium is needed to get the filling page at all.
        confirm(page == FP_ERASING ? SL_LOW : SL_MEDIUM);
        QVERIFY(waitPage(page));
        // The two pages ask with different boxes: the one over erasing is answered with "yes", the
        // one over filling with "ok".
        ModalScript::AnswerNextBox(page == FP_ERASING ? "pushButton_yes" : "pushButton_ok");
        if (page == FP_ERASING)
            QTest::mouseClick(static_cast<EraseDataView*>(model()->Page(FP_ERASING))->stopButton(),
                Qt::LeftButton);
        else
            QTest::mouseClick(
                static_cast<CompleteEraseView*>(model()->Page(FP_FILLING))->form().pushButton_2,
                Qt::LeftButton);
    }
    QVERIFY(waitPage(stopped, 20000));
    QVERIFY(ShellFixture::WaitFor([this] { return enabledTabs(m_pView) == 5; }));
    // The hang is lifted before the check that nothing more runs, so work still held behind it
    // would get its chance to show.
    if (page == FP_ERASING)
        QCOMPARE(g_obFixture.Vdevice({ "fault", strUdid, "clear" }), 0);
    // The stopped page stays and nothing more runs: no grid, no restore.
    QVERIFY(settled());
    QCOMPARE(model()->CurrentPageIndex(), stopped);
    QVERIFY(!model()->IsRunning());
    QVERIFY(!m_pView->IsRestarting());
    // A stop on any of the three pages must leave the device's records as they were.
    QCOMPARE(g_obFixture.Show(strUdid).value("kinds"), obBefore.value("kinds"));
}

int main(int argc, char* argv[])
{
    // If the fixture can't be prepared, the program ends with 1 before a window is made or a test
    // is run.
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstFragmentRoad obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_fragment_road.moc"
