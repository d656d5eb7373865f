#pragma once

#include "KZModeModel.h"

class EraseAllDataProcessView;
class EraseAllDataView;
class EraseTabPage;

// Pages of "Erase All Data".
enum ERASE_ALL_PAGE {
    EAP_START = 0,
    EAP_CONFIRM = 1,
    EAP_PROCESS = 2,
    EAP_FILLING = 8,
    EAP_STOPPED = 9,
    EAP_FAILED = 10,
    EAP_FINISHED = 11,
    EAP_COUNT = 12
};

// Minimal form the main window needs of "Erase All Data": the twelve-page
// stack, its start, confirmation and process pages and the remaining fill
// passes.
class KZEraseAllDataModel : public KZModeModel, public KZModelInstance<KZEraseAllDataModel> {
    Q_OBJECT
public:
    explicit KZEraseAllDataModel(QWidget* parent = nullptr);

    void SetSwitchPage(int nPage);
    void EraseAllDataGetDeviceInfo();

    EraseTabPage* GetEraseTabPage() const { return m_pTabPage; }
    EraseAllDataView* GetEraseAllDataView() const { return m_pConfirm; }
    EraseAllDataProcessView* GetProcessView() const { return m_pProcess; }

    // Taken from the confirmation page when an erase starts, counted down by
    // the fill handling.
    int m_nRemainingFillPasses = 1;

private:
    EraseTabPage* m_pTabPage;
    EraseAllDataView* m_pConfirm;
    EraseAllDataProcessView* m_pProcess;
};
