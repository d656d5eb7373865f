#pragma once

#include "ErasePageDefines.h"
#include "MainView.h"

#include <QString>

class DeviceRestartView;
class EraseSafeConfirm;
class EraseTabPage;
class KZModel;
class KZScanResultView;

// What differs between the two selective erase models.
struct ERASE_MODEL_SETUP {
    const char* pszContext; // the model's class, for the texts
    ModelIndex eIndex;
    int nMode; // 0 deleted records, 1 existing records
    const char* pszStartTitle;
    const char* pszStartDesc;
    const char* pszConfirmTitle;
    const char* pszConfirmIcon;
    // Page 5: InitUpdateWid() instead of the restart next-step text.
    bool bRestartInitUpdate;
};

// The pages the main window and the erase pages reach.
struct ERASE_MODEL_PAGES {
    EraseTabPage* pTabPage = nullptr;
    KZScanResultView* pResultView = nullptr;
    EraseSafeConfirm* pSafeConfirm = nullptr;
    DeviceRestartView* pWaitView = nullptr;
    DeviceRestartView* pRestartView = nullptr;
};

// Builds the ten pages of a selective erase model into its stack, shows the
// start page and lets the result page follow the model's page changes.
ERASE_MODEL_PAGES BuildEraseModelPages(KZModel* pModel, const ERASE_MODEL_SETUP& stSetup);
