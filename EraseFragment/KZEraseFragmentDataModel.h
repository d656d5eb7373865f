#pragma once

#include "DevHistoryRecord.h"
#include "KZModeModel.h"

#include <vector>

class DeviceRestartView;
class EraseSafeConfirm;
class EraseTabPage;
class KZFragmentAppView;

// Pages of "Erase Private Fragments".
enum FRAGMENT_PAGE {
    FP_START = 0,
    FP_APPS = 1,
    FP_CONFIRM = 2,
    FP_ERASING = 3,
    FP_RESTORE = 4,
    FP_RESTART = 5,
    FP_FINISHED = 9,
    FP_COUNT = 10
};

// Minimal form the main window needs of "Erase Private Fragments": its page
// stack, the pages the main window reaches and the device-history records
// written back once the device is back after the restart.
class KZEraseFragmentDataModel : public KZModeModel,
                                 public KZModelInstance<KZEraseFragmentDataModel> {
    Q_OBJECT
public:
    explicit KZEraseFragmentDataModel(QWidget* parent = nullptr);

    void FragmentDataGetDeviceInfo();

    EraseTabPage* GetEraseTabPage() const { return m_pTabPage; }
    KZFragmentAppView* GetFragmentAppView() const { return m_pApps; }
    EraseSafeConfirm* GetEraseSafeConfirm() const { return m_pConfirm; }
    DeviceRestartView* GetDeviceRestartView() const { return m_pRestart; }

    std::vector<DEV_HISTORY_RECORD> m_vDevHistoryRecords;

private:
    EraseTabPage* m_pTabPage;
    KZFragmentAppView* m_pApps;
    EraseSafeConfirm* m_pConfirm;
    DeviceRestartView* m_pRestart;
};
