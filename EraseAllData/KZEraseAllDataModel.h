#pragma once

#include "KZModeModel.h"
#include "ModelRun.h"

class EraseAllDataFailureView;
class EraseAllDataFinishedView;
class EraseAllDataProcessView;
class EraseAllDataView;
class EraseTabPage;
class FillDataProcessView;

// Pages of "Erase All Data".
enum ERASE_ALL_PAGE {
    EAP_START = 0,
    EAP_CONFIRM = 1,
    EAP_ANALYZING = 2,
    EAP_ANALYZE_STOPPED = 3,
    EAP_ERASE_FAILED = 4,
    EAP_ERASING = 5,
    EAP_ERASE_STOPPED = 6,
    EAP_RESTARTING = 7,
    EAP_FILLING = 8,
    EAP_FILL_FAILED = 9,
    EAP_FILL_STOPPED = 10,
    EAP_FINISHED = 11
};

// "Erase All Data": backup, the four erase stages, the restore and the
// restart, then as many fill passes as the security level asks for.
class KZEraseAllDataModel : public KZModeModel, public KZModelInstance<KZEraseAllDataModel> {
    Q_OBJECT
public:
    explicit KZEraseAllDataModel(QWidget* parent = nullptr);

    void InitModel();
    void SetSwitchPage(int nPage);
    void EraseAllDataGetDeviceInfo();

    // True from the start of a run until it ends on a result page or page 0.
    bool IsRunning() const { return m_obRun.IsRunning(); }

    EraseAllDataView* m_pEraseAllDataSafe = nullptr;
    EraseAllDataProcessView* m_pRestartView = nullptr;
    int m_nTotalPasses = 1;
    int m_nRemainingPasses = 1;

    // How long a Stop during the backup waits for the backup's end before
    // page 3 comes anyway; settable for tests.
    static constexpr int kStopDelayMs = 15000;
    void SetStopDelayMs(int nMs) { m_nStopDelayMs = nMs; }
    int StopDelayMs() const { return m_nStopDelayMs; }

signals:
    void onUpdateBackupData(int nPercent);
    void onUpdateEraseData(int nValue);

public slots:
    void slotErase(int iPage);
    void SlotBackupCallback(int nNotifyType, int nParam);
    void SlotEraseAllTaskCallback(int nFlage, int nNotifyType);
    void SlotRestoreCallback(int nNotifyType, int nParam);
    void SlotFillDataCallback(int nNotifyType, int nParam);
    void slotStopBackupTask(int nPage);
    void slotStopRestoreTask(int nPage);
    void slotStopFillTask(int nPage);

protected:
    void BuildPages() override;

private slots:
    void slotPageShown(int nPage);

private:
    void setRestartNextStep();
    void endRun();
    void finishBackupStop();
    void stopRun();

    int m_nStopDelayMs = kStopDelayMs;
    EraseTabPage* m_pStart = nullptr;
    EraseAllDataProcessView* m_pAnalyzing = nullptr;
    EraseAllDataProcessView* m_pErasing = nullptr;
    FillDataProcessView* m_pFilling = nullptr;
    EraseAllDataFailureView* m_pAnalyzeStopped = nullptr;
    EraseAllDataFailureView* m_pEraseFailed = nullptr;
    EraseAllDataFailureView* m_pFillFailed = nullptr;
    EraseAllDataFailureView* m_pFillStopped = nullptr;

    ModelRun m_obRun;
    bool m_bStopping = false;
    bool m_bBackupDone = false;
    bool m_bRestorePosted = false;
};
