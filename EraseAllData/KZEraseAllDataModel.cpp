/*
 * Drives one erase run: reports come in from CTaskCallback, the next task goes out through
 * CController, and the page changes to match. A finished backup posts erase stage 1, each finished
 * stage posts the next, stage 4 posts the restore, and a finished restore shows the restart page;
 * fill reports then repeat the pass or finish the run. m_obRun marks the live run, and the
 * callback slots drop reports it does not accept. Showing the start page or a result page ends the
 * run through slotPageShown. m_bStopping covers the time between a Stop during the backup and the
 * backup's end.
 */
#include "KZEraseAllDataModel.h"

#include "CController.h"
#include "CGlobalData.h"
#include "CTaskCallback.h"
#include "DeviceErrorText.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "EraseTabPage.h"
#include "FillDataProcessView.h"
#include "KZMessageBox.h"
#include "MainView.h"

#include <kzdriver/KzTypes.h>

#include <QDebug>
#include <QStackedWidget>
#include <QTimer>

KZEraseAllDataModel::KZEraseAllDataModel(QWidget* parent)
    : KZModeModel(parent)
    , KZModelInstance(this)
    , m_obRun(eEraseAllDataModel)
{
    // The pages are built on first use (KZModeModel).
    m_nTotalPasses = 1;
    m_nRemainingPasses = 1;
    // The slots are connected before any page exists. Their IsMyReport() check has to stay ahead
    // of the page pointers, which are null until InitModel has run.
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    connect(
        pHub, &CTaskCallback::signalBackupDevData, this, &KZEraseAllDataModel::SlotBackupCallback);
    connect(pHub, &CTaskCallback::signalEraseAllTask, this,
        &KZEraseAllDataModel::SlotEraseAllTaskCallback);
    connect(pHub, &CTaskCallback::signalRestoreDevData, this,
        &KZEraseAllDataModel::SlotRestoreCallback);
    connect(pHub, &CTaskCallback::signalFillDataSignal, this,
        &KZEraseAllDataModel::SlotFillDataCallback);
}

void KZEraseAllDataModel::BuildPages()
{
    InitModel();
    // InitModel leaves m_nRemainingPasses at the confirm page's m_nSafeLevel. Both counts go back
    // to 1 here until slotErase sets them for a run.
    m_nTotalPasses = 1;
    m_nRemainingPasses = 1;
    // Connected after InitModel, so page changes made while the stack is being filled do not reach
    // slotPageShown.
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this,
        &KZEraseAllDataModel::slotPageShown);
}

// Pages are added in ascending EAP_ order, 0 to 11. slotPageShown reads the stack's index as an
// EAP_ value, so a page that sits at another position than its number would end a run at the wrong
// moment or not at all.
void KZEraseAllDataModel::InitModel()
{
    m_pStart = new EraseTabPage(PageParent(), eEraseAllDataModel);
    m_pStart->initView(tr("Erase"), tr("Erase All Data "),
        tr("Erase all data permanently and keep your private data completely gone."));
    connect(m_pStart, &EraseTabPage::SignalSwitchPage, this, &KZModel::SwitchPage);
    AddWidget(EAP_START, m_pStart);

    m_pEraseAllDataSafe = new EraseAllDataView(PageParent());
    m_pEraseAllDataSafe->initView();
    connect(m_pEraseAllDataSafe, &EraseAllDataView::onErase, this, &KZEraseAllDataModel::slotErase);
    connect(m_pEraseAllDataSafe, &EraseAllDataView::onBackHome, this, &KZModel::SwitchPage);
    AddWidget(EAP_CONFIRM, m_pEraseAllDataSafe);

    m_pAnalyzing = new EraseAllDataProcessView(PageParent());
    m_pAnalyzing->SetNextStepText(tr("Next Process: Erase Data"));
    m_pAnalyzing->initEraseProcessView();
    connect(this, &KZEraseAllDataModel::onUpdateBackupData, m_pAnalyzing,
        &EraseAllDataProcessView::slotScanDataProcess);
    connect(m_pAnalyzing, &EraseAllDataProcessView::SignalBackupStop, this,
        &KZEraseAllDataModel::slotStopBackupTask);
    AddWidget(EAP_ANALYZING, m_pAnalyzing);

    // Makes a result page without its text. Four of these pages get their text in slotErase,
    // because it depends on whether fill passes follow; the page for a stopped erase is the same
    // either way and is set up at once.
    auto resultPage = [this](int nIndex) {
        EraseAllDataFailureView* pPage = new EraseAllDataFailureView(PageParent());
        connect(pPage, &EraseAllDataFailureView::SignalSwitchPage, this, &KZModel::SwitchPage);
        AddWidget(nIndex, pPage);
        return pPage;
    };
    m_pAnalyzeStopped = resultPage(EAP_ANALYZE_STOPPED);
    m_pEraseFailed = resultPage(EAP_ERASE_FAILED);

    // The same view class as m_pAnalyzing, wired differently: restore progress arrives through
    // onUpdateEraseData, and SignalBackupStop leads to slotStopRestoreTask here.
    m_pErasing = new EraseAllDataProcessView(PageParent());
    m_pErasing->SetNextStepText(tr("Next Process: Erase Data"));
    m_pErasing->initEraseProcessView();
    connect(this, &KZEraseAllDataModel::onUpdateEraseData, m_pErasing,
        &EraseAllDataProcessView::slotEraseDataProcess);
    connect(m_pErasing, &EraseAllDataProcessView::SignalBackupStop, this,
        &KZEraseAllDataModel::slotStopRestoreTask);
    AddWidget(EAP_ERASING, m_pErasing);

    resultPage(EAP_ERASE_STOPPED)->initEraseStopView(true);

    m_pRestartView = new EraseAllDataProcessView(PageParent());
    m_pRestartView->initRestartView();
    m_pRestartView->SetPageType(1);
    AddWidget(EAP_RESTARTING, m_pRestartView);
    m_nRemainingPasses = m_pEraseAllDataSafe->m_nSafeLevel;
    // Needs both m_pRestartView and the count. SlotRestoreCallback renews the text later with the
    // count of the actual run.
    setRestartNextStep();

    m_pFilling = new FillDataProcessView(PageParent());
    m_pFilling->SetNextStepText(tr("Next Process: Finish"));
    connect(m_pFilling, &FillDataProcessView::SignalFillStop, this,
        &KZEraseAllDataModel::slotStopFillTask);
    AddWidget(EAP_FILLING, m_pFilling);

    m_pFillFailed = resultPage(EAP_FILL_FAILED);
    m_pFillStopped = resultPage(EAP_FILL_STOPPED);

    EraseAllDataFinishedView* pFinished = new EraseAllDataFinishedView(PageParent());
    pFinished->setLabelText(tr("All the data has been erased."));
    connect(pFinished, &EraseAllDataFinishedView::SignalSwitchPage, this, &KZModel::SwitchPage);
    AddWidget(EAP_FINISHED, pFinished);
    SwitchPage(EAP_START);
}

void KZEraseAllDataModel::SetSwitchPage(int nPage)
{
    SwitchPage(nPage);
}

// Call only after the pages are built, as m_pStart is null before that. A device named "Tab" with
// model "A1" shows as "Tab (A1)".
void KZEraseAllDataModel::EraseAllDataGetDeviceInfo()
{
    const DEVICE_DETAIL_INFO stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    m_pStart->SetDeviceInfo(stInfo.strDeviceName + " (" + stInfo.strModelName + ")",
        stInfo.ullFreeSpace, stInfo.ullTotalSpace);
}

void KZEraseAllDataModel::setRestartNextStep()
{
    m_pRestartView->SetNextStepText(m_nRemainingPasses > 0
            ? tr("Next Process: Unrecoverable Erasure")
            : tr("Next Process: Finish"));
}

// Clears m_bStopping together with the run; left set, it would make the next run ignore its
// reports. Calling it twice for one end is normal: finishBackupStop calls it, and the page switch
// that follows calls it again through slotPageShown.
void KZEraseAllDataModel::endRun()
{
    m_obRun.End();
    m_bStopping = false;
}

// Lets a callback end the run just by switching to one of these pages. The other pages keep the
// run alive. The stack signals only a real change of page, so code that must be sure of the end
// calls endRun itself.
void KZEraseAllDataModel::slotPageShown(int nPage)
{
    switch (nPage) {
    case EAP_START:
    case EAP_ANALYZE_STOPPED:
    case EAP_ERASE_FAILED:
    case EAP_ERASE_STOPPED:
    case EAP_FILL_FAILED:
    case EAP_FILL_STOPPED:
    case EAP_FINISHED:
        endRun();
        break;
    default:
        break;
    }
}

void KZEraseAllDataModel::slotErase(int iPage)
{
    // The confirm page gives two numbers: m_nSafeLevel is the total that the fill percent is
    // scaled by, m_nFillPasses the count that SlotFillDataCallback works down.
    m_nTotalPasses = m_pEraseAllDataSafe->m_nSafeLevel;
    m_nRemainingPasses = m_pEraseAllDataSafe->m_nFillPasses;
    // Closes a run that may still be open and clears m_bStopping, so that the new run starts with
    // all three flags false.
    endRun();
    m_obRun.Begin();
    m_bBackupDone = false;
    m_bRestorePosted = false;
    m_pAnalyzing->SetLabelInfo(tr("Scanning, please wait..."));
    m_pAnalyzing->SetNextStepText(tr("Next Process: Erase Data"));
    m_pAnalyzing->SetShowStopBtn();
    const bool bFill = m_nRemainingPasses > 0;
    m_pAnalyzeStopped->initEraseStopView(bFill);
    m_pEraseFailed->initEraseFailureView(bFill);
    m_pFillFailed->initFillFailureView(bFill);
    m_pFillStopped->initFillStopView(bFill);
    SwitchPage(iPage);
}

void KZEraseAllDataModel::SlotBackupCallback(int nNotifyType, int nParam)
{
    if (!m_obRun.IsMyReport())
        return;
    if (m_bStopping) {
        // The stopped backup's end; a backup that finished at the stop
        // sends no other.
        if (nNotifyType != CBT_BACKUP_PROGRESS)
            finishBackupStop();
        return;
    }
    if (nNotifyType == CBT_BACKUP_PROGRESS) {
        emit onUpdateBackupData(nParam);
    } else if (nNotifyType == CBT_BACKUP_DONE) {
        // Set before stage 1 is posted. The backup has now sent its end, so a later Stop must not
        // wait for another one (see slotStopBackupTask).
        m_bBackupDone = true;
        CController::GetInstance()->PostEraseAllTask(ETF_STAGE1);
        SwitchPage(EAP_ANALYZING);
    } else {
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        SwitchPage(EAP_START);
        // A Stop by the user has already returned above, so DEC_STOPPED here is a stop nobody
        // asked for on this page and counts as a failure. Other codes stay on the start page with
        // an error box.
        if (nParam == DEC_STOPPED)
            SwitchPage(EAP_ERASE_FAILED);
        else
            ShowDeviceErrorBox(nParam, this);
    }
}

// Keeps the stages in strict order: a done report counts only when nFlage and nNotifyType belong
// to the same stage, and other pairs are ignored. A failure in one of the four stages shows the
// failure page and posts nothing further.
void KZEraseAllDataModel::SlotEraseAllTaskCallback(int nFlage, int nNotifyType)
{
    if (!m_obRun.IsMyReport() || m_bStopping)
        return;
    CController* pController = CController::GetInstance();
    if (nNotifyType == CBT_STAGE_FAILED
        && (nFlage == ETF_STAGE1 || nFlage == ETF_STAGE2 || nFlage == ETF_STAGE3
            || nFlage == ETF_STAGE4)) {
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        SwitchPage(EAP_ERASE_FAILED);
    } else if (nFlage == ETF_STAGE1 && nNotifyType == CBT_STAGE1_DONE) {
        pController->PostEraseAllTask(ETF_STAGE2);
    } else if (nFlage == ETF_STAGE2 && nNotifyType == CBT_STAGE2_DONE) {
        pController->PostEraseAllTask(ETF_STAGE3);
    } else if (nFlage == ETF_STAGE3 && nNotifyType == CBT_STAGE3_DONE) {
        pController->PostEraseAllTask(ETF_STAGE4);
    } else if (nFlage == ETF_STAGE4 && nNotifyType == CBT_STAGE4_DONE) {
        // Set before the post, so that stopRun cancels the restore as well from here on.
        m_bRestorePosted = true;
        pController->PostRestoreDevDataTask(RT_AFTER_ERASE_ALL);
    }
}

void KZEraseAllDataModel::SlotRestoreCallback(int nNotifyType, int nParam)
{
    // Logged ahead of the check, so dropped reports appear in the log too.
    qDebug() << "KZEraseAllDataModel restore" << nNotifyType << nParam;
    if (!m_obRun.IsMyReport() || m_bStopping)
        return;
    if (nNotifyType == CBT_RESTORE_DONE) {
        MainView::GetMainView()->SetRestrartingFlag(true);
        m_pRestartView->SetRestartTimerStart();
        m_pRestartView->SetPageType(1);
        setRestartNextStep();
        SwitchPage(EAP_RESTARTING);
    } else if (nNotifyType == CBT_RESTORE_FAILED) {
        // Ended before the box opens, because exec() goes on handling events while it waits for
        // the user.
        endRun();
        KZMessageBox obBox(QString(), tr("Data Erasing Failed"), MBB_OK, this);
        obBox.changeText(tr("It failed to erasing data for unknown error. Please restart this "
                            "program and try it again. (Error code: %1)")
                             .arg(nParam));
        obBox.exec();
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        SwitchPage(EAP_START);
    } else {
        // Every other type is taken as progress, with nParam as the value to show.
        emit onUpdateEraseData(nParam);
    }
}

void KZEraseAllDataModel::SlotFillDataCallback(int nNotifyType, int nParam)
{
    if (!m_obRun.IsMyReport())
        return;
    if (nNotifyType == CBT_PROGRESS) {
        const int nTotal = qMax(1, m_nTotalPasses);
        // With two passes in total, the first runs from 0 to 50 and the second from 50 to 100: at
        // nParam 60 they give 0 + 30 = 30 and 50 + 30 = 80. A single pass shows nParam itself.
        // qMax keeps a total of 0 from dividing by zero.
        m_pFilling->setFillProgress((nTotal - m_nRemainingPasses) * 50 + nParam / nTotal);
    } else if (nNotifyType == CBT_SUCCESS) {
        // Only a count of 2 leads to another pass; with 1 or less the run is finished.
        if (m_nRemainingPasses == 2) {
            m_nRemainingPasses = 1;
            CController::GetInstance()->PostFillDataTask();
        } else {
            MainView::GetMainView()->SetControlWidgetEnabled(true);
            SwitchPage(EAP_FINISHED);
        }
    } else {
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        SwitchPage(EAP_FILL_FAILED);
    }
}

void KZEraseAllDataModel::stopRun()
{
    CController* pController = CController::GetInstance();
    pController->PostCancalAllTask();
    pController->CancelTask(TT_BACKUP);
    if (m_bRestorePosted)
        pController->CancelTask(TT_RESTORE);
}

void KZEraseAllDataModel::slotStopBackupTask(int)
{
    // A second Stop while the first is still waiting must not cancel again or start a second
    // delay.
    if (!m_obRun.IsRunning() || m_bStopping)
        return;
    m_bStopping = true;
    stopRun();
    // The backup's end came before the Stop, so no report is left to wait for.
    if (m_bBackupDone) {
        finishBackupStop();
        return;
    }
    // Shown at the stopped backup's end, at the latest after the delay.
    m_obRun.After(m_nStopDelayMs, this, [this]() {
        // SlotBackupCallback may have completed the stop during the delay; then nothing is left to
        // do.
        if (!m_bStopping)
            return;
        m_pAnalyzing->SlotEraseStopTask();
        finishBackupStop();
    });
}

void KZEraseAllDataModel::finishBackupStop()
{
    endRun();
    m_pAnalyzing->SlotEraseReturnHome();
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    SwitchPage(EAP_ANALYZE_STOPPED);
}

// Unlike a Stop during the backup, this one does not wait for the task: the run ends first, then
// the tasks are cancelled and the page changes at once. slotStopFillTask works the same way.
void KZEraseAllDataModel::slotStopRestoreTask(int)
{
    endRun();
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    CController::GetInstance()->PostCancalAllTask();
    CController::GetInstance()->CancelTask(TT_RESTORE);
    SwitchPage(EAP_ERASE_STOPPED);
}

void KZEraseAllDataModel::slotStopFillTask(int)
{
    endRun();
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    CController::GetInstance()->PostCancalAllTask();
    CController::GetInstance()->CancelTask(TT_FILL);
    SwitchPage(EAP_FILL_STOPPED);
}
