// MainView: following the connected device (arrival, connect outcome,
// removal, the restart after an erase, the lock poller and iTunes).

#include "MainView.h"

#include "CController.h"
#include "CGlobalData.h"
#include "CommonTools.h"
#include "DeviceConnectModel.h"
#include "DeviceRestartView.h"
#include "EraseAllDataProcessView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "EraseTipDialog.h"
#include "KZEraseAllDataModel.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZEraseFragmentDataModel.h"
#include "KZErasePrivateDataModel.h"
#include "KZMessageBox.h"
#include "KZOneKeyClearModel.h"
#include "KZStyleMsgBox2Label.h"
#include "ThreadForLockState.h"

#include <kzdriver/kzdriver.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace {

const char* boolText(bool b)
{
    return b ? "true" : "false";
}

// The restart page of the selective erase or fragments mode at nIndex.
DeviceRestartView* restartPageOf(int nIndex)
{
    switch (nIndex) {
    case eEraseDeletedDataModel:
        if (KZEraseDeletedFilesModel* pModel = KZEraseDeletedFilesModel::GetInstance())
            return pModel->GetDeviceRestartView();
        break;
    case eErasePrivateDataModel:
        if (KZErasePrivateDataModel* pModel = KZErasePrivateDataModel::GetInstance())
            return pModel->GetDeviceRestartView();
        break;
    case eEraseFragmentDataModel:
        if (KZEraseFragmentDataModel* pModel = KZEraseFragmentDataModel::GetInstance())
            return pModel->m_pDeviceRestartView;
        break;
    default:
        break;
    }
    return nullptr;
}

} // namespace

void MainView::SlotDevConnectToPC()
{
    qDebug() << "*******program current state. state:" << boolText(m_bIsRestarting);
    if (!m_bIsRestarting) {
        SwitchModel(eDeviceConnectModel);
        m_pDeviceConnectModel->SwitchPage(CP_CONNECTING);
        CController::GetInstance()->PostConnectDevTask();
        return;
    }
    const int nCur = GetCurrentModelIndex();
    if (nCur == eEraseAllDataModel) {
        if (KZEraseAllDataModel* pModel = KZEraseAllDataModel::GetInstance())
            pModel->m_pRestartView->StopRestartTimer();
    } else if (DeviceRestartView* pRestart = restartPageOf(nCur)) {
        pRestart->StopTimer();
    }
    if (!CController::GetInstance()->PostConnectDevTask()) {
        KZMessageBox obBox(tr("PostConnectDevTask error!"), tr("warning"), MBB_OK, nullptr);
        obBox.exec();
    }
}

void MainView::SlotDevDisconnectFromPC()
{
    SlotGetDeviceState(DCS_DISCONNECTED, nullptr);
}

void MainView::SlotGetDeviceState(int nConnectType, void* pDevice)
{
    qDebug() << "SlotGetDeviceState"
             << "nConnectType===>" << nConnectType;
    switch (nConnectType) {
    case DCS_DISCONNECTED:
        if (m_bIsRestarting) {
            if (DeviceRestartView* pRestart = restartPageOf(GetCurrentModelIndex()))
                pRestart->Startimer();
            return;
        }
        SwitchModel(eDeviceConnectModel);
        m_pDeviceConnectModel->SwitchPage(CP_NOT_CONNECTED);
        for (int i = 0; i < ui.widgetLeft->GetTabControlBtnNum(); ++i)
            ui.widgetLeft->SetEnableStatus(i, false);
        ui.widgetLeft->SetDefaultDownBtn(0);
        CController::GetInstance()->PostCancalAllTask();
        for (int i = 0; i < ui.widgetLeft->GetTabControlBtnNum(); ++i) {
            if (KZModel* pModel = qobject_cast<KZModel*>(ui.widgetMain->widget(i)))
                pModel->SwitchPage(0);
        }
        return;
    case DCS_CONNECTING:
        SwitchModel(eDeviceConnectModel);
        if (!m_bIsRestarting)
            m_pDeviceConnectModel->SwitchPage(CP_CONNECTING);
        return;
    case DCS_TRUST_NEEDED:
        if (m_bIsRestarting) {
            LookLoop(this);
        } else {
            ShowTrustNotice();
        }
        CController::GetInstance()->PostConnectDevTask();
        return;
    case DCS_CONNECT_SUCCESS: {
        qDebug() << "ConnectSuccess and m_bIsRestarting =" << boolText(m_bIsRestarting);
        CController::GetInstance()->GetIOSDeviceDetailInfo();
        if (IBaseDevice* pBase = static_cast<IBaseDevice*>(pDevice))
            qDebug() << "UUID" << QString::fromStdString(pBase->GetDeviceUUID());
        if (m_bIsRestarting)
            OnBackAfterRestart();
        else
            OnConnectedNormal();
        return;
    }
    case DCS_INVALID_DEVICE:
        qDebug() << "====>InvalidDevice!";
        if (!m_bIsRestarting)
            ShowInvalidDevice();
        return;
    default:
        return;
    }
}

void MainView::ShowTrustNotice()
{
    KZStyleMsgBox2Label obNotice(this);
    QString strTitle = tr("Notice");
    QString strText = tr("Please unlock your device and trust the connection, then click OK.");
    QString strFoot = tr("(Note: If \"Trust\" option doesn't appear or it has been accepted but "
                         "your device is not connected, please reconnect your device.)");
    obNotice.SetTitle(strTitle);
    obNotice.SetLabelTitle(strText);
    obNotice.SetLabelFootText(strFoot);
    obNotice.exec();
}

void MainView::ShowInvalidDevice()
{
    // Leaving the connecting page up would suggest the connect still runs.
    SwitchModel(eDeviceConnectModel);
    m_pDeviceConnectModel->SwitchPage(CP_NOT_CONNECTED);
    KZMessageBox* pBox = new KZMessageBox(tr("The device cannot be recognized. Please disconnect "
                                             "it and connect it again."),
        tr("Warning"), MBB_OK, this);
    pBox->setObjectName(QStringLiteral("InvalidDeviceBox"));
    pBox->setIcon(QStringLiteral("tip_warning.png"));
    pBox->setAttribute(Qt::WA_DeleteOnClose);
    pBox->open();
}

void MainView::OnConnectedNormal()
{
    SwitchModel(eOneKeyClearModel);
    m_pOneKeyClearModel->ResetTotalSize();
    m_pOneKeyClearModel->SwitchPage(0);
    SetControlWidgetEnabled(true);
    // The start pages built so far show the new device; a mode built later
    // reads it from the store with its pages.
    if (KZErasePrivateDataModel* pPrivate = KZErasePrivateDataModel::BuiltInstance())
        pPrivate->GetEraseTabPage()->InitDeviceInfo();
    if (KZEraseDeletedFilesModel* pDeleted = KZEraseDeletedFilesModel::BuiltInstance())
        pDeleted->GetEraseTabPage()->InitDeviceInfo();
    if (KZEraseAllDataModel* pEraseAll = KZEraseAllDataModel::BuiltInstance())
        pEraseAll->EraseAllDataGetDeviceInfo();
    if (KZEraseFragmentDataModel* pFragment = KZEraseFragmentDataModel::BuiltInstance())
        pFragment->FragmentDataGetDeviceInfo();
}

void MainView::OnBackAfterRestart()
{
    m_bIsRestarting = false;
    LookLoop(this);
    CController* pController = CController::GetInstance();
    // Selective modes: the pass count of the confirmation page decides.
    auto selective = [&](auto* pModel, void (MainView::*pSignal)(int)) {
        if (!pModel)
            return;
        const int nPasses = pModel->GetEraseSafeConfirm()->m_nTotalFillTimes;
        if (nPasses == 1 || nPasses == 2) {
            pController->PostFillDataTask();
            emit(this->*pSignal)(EP_FILLING);
        } else if (nPasses == 0) {
            SetControlWidgetEnabled(true);
            emit(this->*pSignal)(EP_FINISHED);
        }
    };
    switch (GetCurrentModelIndex()) {
    case eEraseAllDataModel: {
        KZEraseAllDataModel* pModel = KZEraseAllDataModel::GetInstance();
        if (!pModel || pModel->m_nRemainingPasses < 1) {
            SetControlWidgetEnabled(true);
            if (pModel)
                pModel->SetSwitchPage(EAP_FINISHED);
        } else {
            pController->PostFillDataTask();
            emit SignalFillPage(EAP_FILLING);
        }
        break;
    }
    case eEraseDeletedDataModel:
        selective(KZEraseDeletedFilesModel::GetInstance(), &MainView::SignalDeletedSwitchPage);
        break;
    case eErasePrivateDataModel:
        selective(KZErasePrivateDataModel::GetInstance(), &MainView::SignalPrivateSwitchPage);
        break;
    case eEraseFragmentDataModel:
        // The model measures the apps once the device is unlocked, keeps
        // their sizes and shows its finished page.
        if (KZEraseFragmentDataModel* pFragment = KZEraseFragmentDataModel::GetInstance())
            pFragment->SetFragmentSwitchPage();
        break;
    default:
        break;
    }
}

void MainView::LookLoop(QWidget* pParent)
{
    qDebug() << "LookLoop"
             << "called";
    if (m_pLockStateThread)
        return;
    ThreadForLockState* pPoller = new ThreadForLockState();
    m_pLockStateThread = pPoller;
    connect(pPoller, &ThreadForLockState::SignalLockState, this, &MainView::SlotReceveState);
    connect(pPoller, &QThread::finished, this, &MainView::SlotdDeleteLater);
    pPoller->start();
    if (!m_pUnlockTipDialog)
        m_pUnlockTipDialog = new EraseTipDialog(DT_UNLOCK_TIP, pParent);
}

void MainView::SlotReceveState(int nState)
{
    qDebug() << "SlotReceveState"
             << "called"
             << "receive msg:SonLockState=" << nState;
    if (!m_pUnlockTipDialog)
        return;
    if (nState == 0) {
        if (m_pUnlockTipDialog->isVisible())
            m_pUnlockTipDialog->close();
    } else if (nState == 1) {
        if (!m_pUnlockTipDialog->isVisible())
            m_pUnlockTipDialog->show();
    }
}

void MainView::SlotdDeleteLater()
{
    if (m_pLockStateThread)
        m_pLockStateThread->deleteLater();
    m_pLockStateThread = nullptr;
}

void MainView::SlotCloseTrustDig()
{
    if (!CController::GetInstance()->TestDevLockState()) {
        if (m_pUnlockTipDialog)
            m_pUnlockTipDialog->close();
        if (m_pTrustTimer->isActive())
            m_pTrustTimer->stop();
    }
}

void MainView::SlotCloseiTunesTip()
{
    KZMessageBox obBox(tr("Don't start iTunes and sync files when running the program to avoid "
                          "data overwriting."),
        tr("Vestrel Kadro_Mac_wuol"), MBB_OK, this);
    obBox.setIcon(QStringLiteral("tip_warning.png"));
    obBox.exec();
}

void MainView::SlotCheckiTunesInstall()
{
    if (!QFileInfo(QStringLiteral("/Applications/iTunes.app/Contents/MacOS/iTunes")).isFile()) {
        KZMessageBox obBox(tr("Please kindly note: The program can't be normally used without "
                              "installing iTunes on your computer. Therefore, please download and "
                              "install iTunes on your computer firstly to let the program run "
                              "successfully."),
            QString(), MBB_OK, this);
        obBox.exec();
    }
}

bool MainView::CheckiTunesInstallFromWin10AppStore(const QString& strFolder)
{
    QDir obDir(strFolder);
    if (!obDir.exists()) {
        qDebug() << strFolder << "exists false";
        return false;
    }
    for (const QFileInfo& obSub : obDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!obSub.fileName().toLower().contains(QLatin1String("itunes")))
            continue;
        for (const QString& strEntry : QDir(obSub.filePath()).entryList(QDir::AllEntries)) {
            if (strEntry.toLower() == QLatin1String("itunes.exe"))
                return true;
        }
    }
    return false;
}

void MainView::slotConnToDev(int nState, void* pDevice)
{
    Q_UNUSED(pDevice);
    if (nState == DCS_TRUST_NEEDED) {
        QMessageBox::information(this, tr("warning"), tr("you should trust the device!"), tr("ok"));
        LookLoop(this);
        if (!CController::GetInstance()->PostConnectDevTask())
            QMessageBox::information(
                this, tr("warning"), tr("PostConnectDevTask error!"), tr("ok"));
    } else if (nState == DCS_CONNECT_SUCCESS) {
        CController::GetInstance()->PostFillDataTask();
        emit SignalSwitchPage(EP_FILLING);
    } else {
        QMessageBox::information(
            this, tr("warning"), tr("slotConnToDev return value false!"), tr("ok"));
    }
}
