// The main window on virtual devices: start state, connect, trust, invalid
// device, removal, mode switching and the restart after an erase.

#include "ShellFixture.h"

#include "AppStartUp.h"
#include "CController.h"
#include "CDevConnectGuide.h"
#include "CTaskCallback.h"
#include "CommonTools.h"
#include "DevConnectNullView.h"
#include "DeviceConnectModel.h"
#include "DeviceRestartView.h"
#include "EraseAllDataProcessView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "EraseTipDialog.h"
#include "KZCustomNOButton.h"
#include "KZEraseAllDataModel.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZEraseFragmentDataModel.h"
#include "KZErasePrivateDataModel.h"
#include "KZMessageBox.h"
#include "KZOneKeyClearModel.h"
#include "KZStyleMsgBox2Label.h"
#include "MainView.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Drives one MainView against virtual devices and checks which model, which connect page and which
// tabs the window shows. Qt Test runs the slots in the order of their declaration on this same
// window, so a slot that plugs a device unplugs it again before it ends and leaves the connect
// page to the next. Device events arrive while the event loop runs, so conditions are polled with
// WaitFor. Modal dialogs block their caller, so the answer is registered with ModalScript before
// the call that opens them. Erase results and pass counts are set directly in the models instead
// of running an erase.
ShellFixture g_obFixture;

bool tabEnabled(MainView* pView, int nIndex)
{
    return pView->TabBar()->GetTabBtnPointer(nIndex)->isEnabled();
}

// Counts the usable tabs, which the tests read as a state: 0 means no device, 5 a connected one,
// and 1 the lock that leaves just the current tab on.
int enabledTabs(MainView* pView)
{
    int n = 0;
    for (int i = 0; i < pView->TabBar()->GetTabControlBtnNum(); ++i)
        n += tabEnabled(pView, i) ? 1 : 0;
    return n;
}

} // namespace

class TstShellMainView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startState();
    void filesBesideExecutable();
    void connectPages();
    void connectAndRemove();
    void trustThenConnect();
    void invalidDevice();
    void switchModel();
    void leaveQuestion_data();
    void leaveQuestion();
    void tabLock();
    void iTunesWarning();
    void restartAfterErase_data();
    void restartAfterErase();

private:
    bool connectDevice(const QString& strUdid);
    // One window shared by the slots, so the model, page and tab that one slot leaves behind are
    // what the next one starts from.
    std::unique_ptr<MainView> m_pView;
};

// The files are copied and the translator and skin installed before the window is built, because
// the window is created once and then serves the whole run.
void TstShellMainView::initTestCase()
{
    QVERIFY(ShellFixture::CopyBesideExecutable());
    // The translator has the application as its parent, so it is deleted with it and needs no
    // owner here.
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    m_pView.reset(new MainView);
    m_pView->show();
}

void TstShellMainView::cleanupTestCase()
{
    m_pView.reset();
}

// Plugs a device that CreateDevice has already made under the same UDID. A plug command that fails
// returns false at once instead of waiting for a page that cannot come.
bool TstShellMainView::connectDevice(const QString& strUdid)
{
    if (g_obFixture.Vdevice({ "plug", strUdid }) != 0)
        return false;
    // Page and tabs are tested together, so the caller does not go on while just one of them has
    // changed.
    return ShellFixture::WaitFor([this] {
        return m_pView->GetCurrentModelIndex() == eOneKeyClearModel
            && enabledTabs(m_pView.get()) == 5;
    });
}

// Has to run before a device is plugged, since it checks the untouched window: the connect model
// is current, the five tab buttons exist but are all off, and button 0 is marked.
void TstShellMainView::startState()
{
    QCOMPARE(m_pView->size(), QSize(1013, 662));
    QVERIFY(m_pView->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_pView->windowTitle(), QStringLiteral("Vestrel Kadro Pro"));
    // QCOMPARE wants the same type on both sides, hence the int() around the enumerators here and
    // below.
    QCOMPARE(m_pView->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(m_pView->GetDeviceConnectModel()->CurrentPageIndex(), int(CP_NOT_CONNECTED));
    QCOMPARE(m_pView->TabBar()->GetTabControlBtnNum(), 5);
    QCOMPARE(enabledTabs(m_pView.get()), 0);
    QCOMPARE(m_pView->TabBar()->GetCurrentTabButton(), 0);
    const QLabel* pText = m_pView->GetDeviceConnectModel()->NullView()->form().label;
    QVERIFY(pText->text().contains("Please Connect Your iOS Device to PC"));
    // isHidden() tells that the button itself was hidden, whatever the visibility of its parents.
    QVERIFY(m_pView->form().btnMenu->isHidden());
    QVERIFY(m_pView->form().btnFeedback->isHidden());
    QVERIFY(!m_pView->form().btnMax->isEnabled());
}

void TstShellMainView::filesBesideExecutable()
{
    for (const char* pszName : { "clean.ini", "config.ini", "CleanSizeConfig.ini" })
        QVERIFY2(QFile::exists(ShellFixture::BesideExecutable(pszName)), pszName);
    // The Library folders are created at start.
    const QString strData = g_obFixture.Home() + "/.local/share/vestrel/";
    // isDir() is false for a missing path and for a plain file, so one check covers both.
    QVERIFY(QFileInfo(strData + "backup").isDir());
    QVERIFY(QFileInfo(strData + "temp").isDir());
    QVERIFY(QFileInfo(g_obFixture.Home() + "/.config").isDir());
}

// Walks the connect model from not connected to connecting, to the guide and back, all without a
// device. The spy on the null view tells a link that was ignored from one that was handled.
void TstShellMainView::connectPages()
{
    DeviceConnectModel* pModel = m_pView->GetDeviceConnectModel();
    QSignalSpy obLinks(pModel->NullView(), &DevConnectNullView::SignalLinkClicked);
    // A hidden page's slot does nothing.
    pModel->SwitchPage(CP_CONNECTING);
    // The slot is called directly while the connecting page covers its view, so both the signal
    // count and the page must stay as they are.
    pModel->NullView()->slotDeviceTip("11");
    QCOMPARE(obLinks.count(), 0);
    QCOMPARE(pModel->CurrentPageIndex(), int(CP_CONNECTING));
    pModel->SwitchPage(CP_NOT_CONNECTED);
    // The link shows the guide whatever its target; back returns to page 0.
    pModel->NullView()->slotDeviceTip("11");
    QCOMPARE(obLinks.count(), 1);
    QCOMPARE(pModel->CurrentPageIndex(), int(CP_GUIDE));
    pModel->Guide()->form().pushButtonBack->click();
    QCOMPARE(pModel->CurrentPageIndex(), int(CP_NOT_CONNECTED));
    // The page index alone would not show a guide that is still left visible, so its hidden state
    // is checked too.
    QVERIFY(pModel->Guide()->isHidden());
}

// Follows one device from plug to removal. The handshake is stretched to 1500 ms so that the
// connecting page lasts long enough for the polling to see it.
void TstShellMainView::connectAndRemove()
{
    QVERIFY(g_obFixture.CreateDevice("SHELL1", { "handshakems=1500" }));
    QVERIFY(g_obFixture.Vdevice({ "plug", "SHELL1" }) == 0);
    // While the handshake runs, the connecting page is shown.
    QVERIFY(ShellFixture::WaitFor([this] {
        // The connect model must still be the current one here: the mode pages and the tabs come
        // up after the handshake, which the next wait covers.
        return m_pView->GetDeviceConnectModel()->CurrentPageIndex() == CP_CONNECTING
            && m_pView->GetCurrentModelIndex() == eDeviceConnectModel;
    }));
    QVERIFY(ShellFixture::WaitFor([this] {
        return m_pView->GetCurrentModelIndex() == eOneKeyClearModel
            && enabledTabs(m_pView.get()) == 5;
    }));
    KZEraseDeletedFilesModel* pDeleted = KZEraseDeletedFilesModel::GetInstance();
    // The device text must have reached the Erase Deleted mode as well, although the 1-Click mode
    // is the current one.
    QVERIFY(pDeleted->GetEraseTabPage()->DeviceText().contains(" (iPhone"));

    // Removal while a mode shows results asks nothing.
    m_pView->SwitchModel(eErasePrivateDataModel);
    // The result page is shown without a scan. Leaving this page by a mode switch does ask, as
    // leaveQuestion checks, but no answer is registered here, because removal has to reach the
    // connect page without a question.
    KZErasePrivateDataModel::GetInstance()->SwitchPage(EP_SCAN_RESULT);
    QVERIFY(g_obFixture.Vdevice({ "unplug", "SHELL1" }) == 0);
    QVERIFY(ShellFixture::WaitFor(
        [this] { return m_pView->GetCurrentModelIndex() == eDeviceConnectModel; }));
    QCOMPARE(m_pView->GetDeviceConnectModel()->CurrentPageIndex(), int(CP_NOT_CONNECTED));
    QCOMPARE(enabledTabs(m_pView.get()), 0);
    // Removal also puts the mode back to its start page, so results of the removed device do not
    // wait there for the next one.
    QCOMPARE(KZErasePrivateDataModel::GetInstance()->CurrentPageIndex(), int(EP_START));
    QCOMPARE(m_pView->TabBar()->GetCurrentTabButton(), 0);
}

// Plugs an untrusted device and trusts it from inside the handler of the notice, so the connect
// can finish only if the notice appears and the window carries on after it.
void TstShellMainView::trustThenConnect()
{
    QVERIFY(g_obFixture.CreateDevice("SHELL2", { "trusted=0", "handshakems=1000" }));
    bool bNoticeSeen = false;
    QString strNotice;
    // Registered before the plug because the notice opens while connectDevice waits. The handler
    // writes to locals by reference, which holds since it runs before this slot returns. A modal
    // of another type is just closed, so bNoticeSeen stays false and the slot fails instead of
    // hanging.
    ModalScript::AnswerNext([&](QWidget* pModal) {
        if (KZStyleMsgBox2Label* pBox = qobject_cast<KZStyleMsgBox2Label*>(pModal)) {
            bNoticeSeen = true;
            strNotice = pBox->form().labelTop->text();
            // The device is trusted before the box closes, so it is already trusted when the
            // window goes on from the notice.
            g_obFixture.Vdevice({ "trust", "SHELL2" });
        }
        pModal->close();
    });
    QVERIFY(connectDevice("SHELL2"));
    QVERIFY(bNoticeSeen);
    QVERIFY(
        strNotice.contains("Please unlock your device and trust the connection, then click OK."));
    QVERIFY(g_obFixture.Vdevice({ "unplug", "SHELL2" }) == 0);
    QVERIFY(ShellFixture::WaitFor([this] { return enabledTabs(m_pView.get()) == 0; }));
}

// A device that cannot be used must end in a message and the not connected page, with the tabs
// still off.
void TstShellMainView::invalidDevice()
{
    QVERIFY(g_obFixture.CreateDevice("SHELL3", { "valid=0" }));
    QVERIFY(g_obFixture.Vdevice({ "plug", "SHELL3" }) == 0);
    // The user is told and the connect page returns instead of a connecting
    // page that never ends.
    KZMessageBox* pBox = nullptr;
    // The box is looked up again on every poll because it need not exist when the wait begins, and
    // one that exists but is hidden does not count.
    QVERIFY(ShellFixture::WaitFor([&] {
        pBox = m_pView->findChild<KZMessageBox*>("InvalidDeviceBox");
        return pBox && pBox->isVisible();
    }));
    QVERIFY(pBox->form().label->text().contains("cannot be recognized"));
    // Checked while the box is still open, so the connect page must have returned without waiting
    // for the user to close it.
    QCOMPARE(m_pView->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(m_pView->GetDeviceConnectModel()->CurrentPageIndex(), int(CP_NOT_CONNECTED));
    QCOMPARE(enabledTabs(m_pView.get()), 0);
    pBox->close();
    QVERIFY(g_obFixture.Vdevice({ "unplug", "SHELL3" }) == 0);
    // The tabs are already off, so no state change marks this removal. The fixed 300 ms let it
    // pass before the next slot starts.
    QTest::qWait(300);
}

// Checks the limits of the index and the page a mode opens with. A refused index must leave the
// current model as it was.
void TstShellMainView::switchModel()
{
    const int nCount = 6;
    // An index equal to the number of pages is refused like one above it.
    m_pView->SwitchModel(nCount);
    QCOMPARE(m_pView->GetCurrentModelIndex(), int(eDeviceConnectModel));
    m_pView->SwitchModel(-1);
    QCOMPARE(m_pView->GetCurrentModelIndex(), int(eDeviceConnectModel));
    // A mode starts at its first page.
    KZEraseAllDataModel::GetInstance()->SwitchPage(EAP_FINISHED);
    // The mode was left on its finished page, so seeing EAP_START afterwards proves that the
    // switch itself resets the page.
    m_pView->SwitchModel(eEraseAllDataModel);
    QCOMPARE(m_pView->GetCurrentModelIndex(), int(eEraseAllDataModel));
    QCOMPARE(KZEraseAllDataModel::GetInstance()->CurrentPageIndex(), int(EAP_START));
    // The connect model marks tab 0.
    m_pView->SwitchModel(eDeviceConnectModel);
    QCOMPARE(m_pView->TabBar()->GetCurrentTabButton(), 0);
}

// A row names the mode to leave, the page it stands on, the answer to give, and whether a question
// and a switch are expected. In rows that ask nothing the answer is 0 and is not used.
void TstShellMainView::leaveQuestion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("resultPage");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("switched");
    // Pages 2 and 30 of the 1-Click mode ask while page 3 between them does not, so the rule
    // cannot be a plain range of page numbers.
    QTest::newRow("1-Click result, No") << 0 << 2 << int(MBB_NO) << true << false;
    QTest::newRow("1-Click result, Yes") << 0 << 30 << int(MBB_YES) << true << true;
    QTest::newRow("1-Click other page") << 0 << 3 << 0 << false << true;
    QTest::newRow("scan result, No") << 2 << int(EP_SCAN_RESULT) << int(MBB_NO) << true << false;
    QTest::newRow("private scan result, Yes")
        << 3 << int(EP_SCAN_RESULT) << int(MBB_YES) << true << true;
    QTest::newRow("fragments result, Yes") << 4 << int(FP_APP_LIST) << int(MBB_YES) << true << true;
    QTest::newRow("Erase All Data never asks") << 1 << int(EAP_FINISHED) << 0 << false << true;
}

// Leaves one mode for another from a chosen page. The mode number serves as model index, tab index
// and index in widgetMain alike, so these three orders have to agree.
void TstShellMainView::leaveQuestion()
{
    QFETCH(int, mode);
    QFETCH(int, resultPage);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, switched);
    m_pView->SwitchModel(mode);
    m_pView->TabBar()->SetCurrentTabButton(mode);
    // The page is set after SwitchModel, since entering a mode puts it back to its first page.
    static_cast<KZModel*>(m_pView->form().widgetMain->widget(mode))->SwitchPage(resultPage);
    MainView::s_iSetLevel = SL_LOW;
    QSignalSpy obClears(m_pView.get(), &MainView::SignalPageClear);
    // An answer other than MBB_YES, including the 0 of rows that ask nothing, selects the No
    // button. A question asked by mistake would then both be counted and stop the switch.
    ModalScript obQuestion(
        { ModalScript::Click(answer == MBB_YES ? "pushButton_yes" : "pushButton_no") });
    // The target must differ from the mode being left: mode 1 goes to 0, the others go to 1.
    const int nTarget = mode == 1 ? 0 : 1;
    // The question, when there is one, is asked and answered within the switch.
    m_pView->SwitchModel(nTarget);
    QCOMPARE(obQuestion.Seen().size(), asked ? 1 : 0);
    QCOMPARE(m_pView->GetCurrentModelIndex(), switched ? nTarget : mode);
    // A refused switch must leave the tab mark on the old mode, or the tabs and the page would
    // disagree.
    if (!switched)
        QCOMPARE(m_pView->TabBar()->GetCurrentTabButton(), mode);
    // Leaving the fragments mode is expected to send the clear signal twice and to show the level
    // set above on its confirmation page. The other modes send it once, and just when the question
    // was answered with Yes.
    if (mode == 4) {
        QCOMPARE(obClears.count(), 2);
        QVERIFY(KZEraseFragmentDataModel::GetInstance()
                    ->m_pEraseSafeConfirm->form()
                    .label_level_link->text()
                    .contains("Low"));
    } else {
        QCOMPARE(obClears.count(), asked && switched ? 1 : 0);
    }
    // The level is static and outlives the row, so it is put back for the rows and slots that
    // follow.
    MainView::s_iSetLevel = SL_MEDIUM;
    m_pView->SwitchModel(eDeviceConnectModel);
}

// With tab 3 current the lock must switch off the other four, keep tab 3 on and marked, and give
// all five back when it ends. A connected device is needed, as the tabs are off without one.
void TstShellMainView::tabLock()
{
    QVERIFY(g_obFixture.CreateDevice("SHELL-TABS"));
    QVERIFY(connectDevice("SHELL-TABS"));
    m_pView->TabBar()->SetCurrentTabButton(3);
    m_pView->SetControlWidgetEnabled(false);
    QCOMPARE(enabledTabs(m_pView.get()), 1);
    QVERIFY(tabEnabled(m_pView.get(), 3));
    QCOMPARE(m_pView->TabBar()->GetCurrentTabButton(), 3);
    m_pView->SetControlWidgetEnabled(true);
    QCOMPARE(enabledTabs(m_pView.get()), 5);
    QVERIFY(g_obFixture.Vdevice({ "unplug", "SHELL-TABS" }) == 0);
    QVERIFY(ShellFixture::WaitFor([this] { return enabledTabs(m_pView.get()) == 0; }));
}

void TstShellMainView::iTunesWarning()
{
    QString strText;
    // The box text doubles as the sign that the box was shown and answered, so strText has to
    // start empty and outlive the wait below.
    ModalScript::AnswerNextBox("pushButton_ok", &strText);
    // The watcher stopped a running iTunes: the hub tells the window.
    emit CTaskCallback::GetInstance()->signalsiTunesClose();
    QVERIFY(ShellFixture::WaitFor([&] { return !strText.isEmpty(); }));
    QVERIFY(strText.startsWith("Don't start iTunes and sync files"));
    QVERIFY(m_pView->isVisible());
}

void TstShellMainView::restartAfterErase_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("finalPage");
    QTest::addColumn<bool>("fillPosted");
    // The pass count decides how the mode goes on after the restart: 1 or 2 passes lead to the
    // fill page, 0 leads to the finished page, and 7 is no valid count, so the restarting page
    // stays.
    QTest::newRow("erase all, Medium: fill") << 1 << 1 << int(EAP_FILLING) << true;
    QTest::newRow("erase all, Low: finished") << 1 << 0 << int(EAP_FINISHED) << false;
    QTest::newRow("deleted files, High: fill") << 2 << 2 << int(EP_FILLING) << true;
    QTest::newRow("private data, Medium: fill") << 3 << 1 << int(EP_FILLING) << true;
    QTest::newRow("private data, Low: finished") << 3 << 0 << int(EP_FINISHED) << false;
    QTest::newRow("deleted files, no pass count: stays") << 2 << 7 << int(EP_RESTARTING) << false;
}

// Plays the phase after an erase without the erase itself. The mode is put on its restarting page
// with a chosen pass count, the window is told that a restart is under way, and a posted restore
// reboots the device. The slot then follows removal, return, the next page, the tab lock and the
// unlock tip.
void TstShellMainView::restartAfterErase()
{
    QFETCH(int, mode);
    QFETCH(int, passes);
    QFETCH(int, finalPage);
    QFETCH(bool, fillPosted);
    // Mode 2 with 7 passes gives RESTART2P7, so the rows have devices of their own and the fill
    // files looked for below cannot stem from another row.
    const QString strUdid = QStringLiteral("RESTART%1P%2").arg(mode).arg(passes);
    // Locked after the reboot until unlocked, so the unlock tip shows.
    QVERIFY(g_obFixture.CreateDevice(strUdid, { "passcodeset=1", "autounlockseconds=-1" }));
    QVERIFY(connectDevice(strUdid));
    // The restore that restarts the device needs a backup.
    QSignalSpy obBackup(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    CController::GetInstance()->PostBackupDevDataTask();
    QVERIFY(ShellFixture::WaitFor(
        [&] { return !obBackup.isEmpty() && obBackup.last().at(0).toInt() == CBT_BACKUP_DONE; }));
    // The spy sees the end as it is sent; the window takes it from its queue
    // while the home page is up, not once the mode below is.
    QVERIFY(kztest::waitWorkerIdle());

    m_pView->SwitchModel(mode);
    KZModeModel* pModel = static_cast<KZModeModel*>(m_pView->form().widgetMain->widget(mode));
    // The restart views of Erase All Data and of the other two modes have different timer queries.
    // This function hides the difference, so the checks below are the same for all rows.
    std::function<bool()> fnWatchdog;
    if (mode == 1) {
        KZEraseAllDataModel* pEraseAll = KZEraseAllDataModel::GetInstance();
        // Erase All Data keeps its pass count in the model, while the other two modes keep it in
        // their confirmation page. Either way it is set before the restart ends, when it is read.
        pEraseAll->m_nRemainingPasses = passes;
        pEraseAll->m_pRestartView->SetRestartTimerStart();
        fnWatchdog = [pEraseAll] { return pEraseAll->m_pRestartView->IsRestartTimerActive(); };
        pModel->SwitchPage(EAP_RESTARTING);
    } else {
        EraseSafeConfirm* pConfirm = nullptr;
        DeviceRestartView* pRestart = nullptr;
        if (mode == eEraseDeletedDataModel) {
            pRestart = KZEraseDeletedFilesModel::GetInstance()->m_pRestartView;
            pConfirm = KZEraseDeletedFilesModel::GetInstance()->m_pEraseSafeConfirm;
        } else {
            pRestart = KZErasePrivateDataModel::GetInstance()->m_pRestartView;
            pConfirm = KZErasePrivateDataModel::GetInstance()->m_pEraseSafeConfirm;
        }
        fnWatchdog = [pRestart] { return pRestart->IsTimerActive(); };
        pConfirm->m_nTotalFillTimes = passes;
    }
    if (mode != 1)
        pModel->SwitchPage(EP_RESTARTING);
    // This is the lock a running erase would hold. It explains the count of 1 below in the rows
    // where the mode has not finished.
    m_pView->SetControlWidgetEnabled(false);
    // Set before the restore is posted, so that the removal is taken as part of a restart. Without
    // the flag a removal leads to the connect page, as connectAndRemove shows.
    m_pView->SetRestrartingFlag(true);
    CController::GetInstance()->PostRestoreDevDataTask(RT_AFTER_ERASE_ALL);

    // Removal: the watchdog of the restart page runs; nothing else changes.
    QVERIFY(ShellFixture::WaitFor(fnWatchdog));
    QCOMPARE(m_pView->GetCurrentModelIndex(), mode);
    // Back: the watchdog stops, the device connects, the mode goes on.
    QVERIFY(ShellFixture::WaitFor([&] { return !m_pView->IsRestarting(); }, 60000));
    QVERIFY(!fnWatchdog());
    QCOMPARE(pModel->CurrentPageIndex(), finalPage);
    QCOMPARE(m_pView->GetCurrentModelIndex(), mode);
    // A short fill may already be over when this line runs. A running fill task or files left in
    // the device's fill folder both count as proof, and a missing folder counts as empty.
    QCOMPARE(bool(CController::GetInstance()->GetActiveTaskKinds() & TK_FILL)
            || !QDir(g_obFixture.Root() + "/" + strUdid + "/files/.fill").isEmpty(),
        fillPosted);
    // Neither a fill nor the finished page for a count that is no pass count.
    const bool bTabsOn = !fillPosted && finalPage != EP_RESTARTING;
    // Tabs come back just when the work is over. Private data with 0 passes ends on the finished
    // page and gives 5, while 1 pass is filling and 7 passes is still restarting, and both give 1.
    QCOMPARE(enabledTabs(m_pView.get()), bTabsOn ? 5 : 1);
    // The lock poller shows the unlock tip while the device is locked.
    QVERIFY(m_pView->UnlockTipDialog());
    QVERIFY(ShellFixture::WaitFor([&] { return m_pView->UnlockTipDialog()->isVisible(); }));
    QCOMPARE(g_obFixture.Vdevice({ "unlock", strUdid }), 0);
    QVERIFY(ShellFixture::WaitFor([&] { return !m_pView->UnlockTipDialog()->isVisible(); }));
    // Once the device is unlocked the poller has nothing left to wait for, so its thread must be
    // gone as well as the tip.
    QVERIFY(ShellFixture::WaitFor([&] { return !m_pView->LockStateThread(); }));

    QCOMPARE(g_obFixture.Vdevice({ "unplug", strUdid }), 0);
    QVERIFY(ShellFixture::WaitFor([this] { return enabledTabs(m_pView.get()) == 0; }));
    // Waits for a posted fill to end, or it would run on into the next row.
    QVERIFY(ShellFixture::WaitFor(
        [] { return CController::GetInstance()->GetActiveTaskKinds() == 0; }));
}

int main(int argc, char* argv[])
{
    // A failed setup ends the program with 1 before an application, a window or a test exists.
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    // Declared after the application and so destroyed before it, which matters because widgets
    // must not outlive the QApplication.
    TstShellMainView obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_shell_mainview.moc"
