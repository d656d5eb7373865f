#pragma once

#include "DevHistoryRecord.h"
#include "KZModeModel.h"
#include "ModelRun.h"

#include <QMap>
#include <QStringList>

#include <vector>

class CompleteEraseView;
class DeviceRestartView;
class EraseAllDataFailureView;
class EraseDataView;
class EraseSafeConfirm;
class EraseTabPage;
class ErasingReturnView;
class KZFragmentAppView;
class ThreadForLockState;
class ScanAnalyzeView;

// Pages of "Erase Private Fragments".
enum FRAGMENT_PAGE {
    FP_START = 0,
    FP_ANALYZING = 1,
    FP_APP_LIST = 2,
    FP_CONFIRM = 3,
    FP_ERASING = 4,
    FP_RESTARTING = 5,
    FP_STOPPED = 6,
    FP_FILLING = 7,
    FP_FAILED = 8,
    FP_FINISHED = 9
};

// "Erase Private Fragments": measures how much the data of seventeen apps
// changed since the device's last clean, fills the free space, erases the
// deleted records of WhatsApp, Kik and Viber, restores and restarts the
// device and keeps the apps' new sizes in "clean.ini".
class KZEraseFragmentDataModel : public KZModeModel,
                                 public KZModelInstance<KZEraseFragmentDataModel> {
    Q_OBJECT
public:
    explicit KZEraseFragmentDataModel(QWidget* parent = nullptr);
    ~KZEraseFragmentDataModel() override;

    void FragmentDataGetDeviceInfo();
    void LoadFragmentApp();
    // Called when the device is back after the restart: once it is unlocked,
    // measures the apps again for the size history.
    void SetFragmentSwitchPage();
    void SendEraseTask();
    void CheckEraseFinish();

    bool IsRunning() const { return m_obRun.IsRunning(); }
    // The lock poller of the run's second size measurement, while it runs.
    ThreadForLockState* LockPoller() const { return m_pLockPoller; }
    // The size difference of an app in units of 10240 bytes, 0 below the
    // threshold; stored -1 means none kept.
    static qint64 FragmentUnits(qint64 llStored, qint64 llCurrent);

    QMap<QString, bool> m_mapSelectedApp;
    EraseSafeConfirm* m_pEraseSafeConfirm = nullptr;
    int m_nFillTimes = 1;
    int m_nRemainFillTimes = 1;
    DeviceRestartView* m_pDeviceRestartView = nullptr;
    KZFragmentAppView* m_pFragmentAppView = nullptr;
    bool m_bSecondSizeScan = false;
    QStringList m_strListAppName;
    QStringList m_strListAppShowName;
    QStringList m_strListAppIcon;
    QStringList m_strListAppNoDataIcon;
    bool m_bWhatsAppErased = true;
    bool m_bWeChatErased = true;
    bool m_bKikErased = true;
    bool m_bViberErased = true;
    std::vector<DEV_HISTORY_RECORD> m_vecDevHistory;

    // How long page 4 shows before the restart page; settable for tests.
    static constexpr int kWaitMs = 5000;
    void SetWaitMs(int nMs) { m_nWaitMs = nMs; }
    int WaitMs() const { return m_nWaitMs; }

signals:
    void signalUpdateBackupData(int nPercent);

protected:
    void BuildPages() override;

private slots:
    void slotScanAppSize(int nPage);
    void slotAppSizeCallback();
    void slotFragmentBackupCallback(int nNotifyType, int nParam);
    void slotFragmentPage(int nPage);
    void slotStartErase(int nPage);
    void SlotFragmentFillCallback(int nNotifyType, int nParam);
    void slotEraseWhatappsData(int nNotifyType = 0, int nParam = 0);
    void slotEraseWechatData(int nNotifyType = 0, int nParam = 0);
    void slotEraseViberData(int nNotifyType = 0, int nParam = 0);
    void slotEraseKikData(int nNotifyType = 0, int nParam = 0);
    void slotWaitTime();
    void slotScanStop(int nPage);
    void slotEraseStop(int nPage);
    void slotRestoreStop(int nPage);
    void slotFillStop(int nPage);
    void slotPageShown(int nPage);
    void slotAnalyzeStopClicked();

private:
    void endRun();
    void stopLockPoller();
    void slotLockState(int nState);
    void eraseReported(bool& bFlag, int nNotifyType);
    void waitThenRestore();
    void firstSizePass();
    void secondSizePass();

    EraseTabPage* m_pStart = nullptr;
    ScanAnalyzeView* m_pAnalyze = nullptr;
    EraseDataView* m_pErasing = nullptr;
    ErasingReturnView* m_pStopped = nullptr;
    CompleteEraseView* m_pFilling = nullptr;
    // The lock poller of the run's second size measurement, while it runs.
    ThreadForLockState* m_pLockPoller = nullptr;
    int m_nWaitMs = kWaitMs;

    ModelRun m_obRun;
    bool m_bEraseFailed = false;
    bool m_bRestorePosted = false;
};
