#pragma once

#include "KZModeModel.h"

class DeviceRestartView;
class EraseSafeConfirm;
class EraseTabPage;
class KZScanResultView;

// Pages of the selective erase modes.
enum ERASE_PAGE {
    EP_START = 0,
    EP_SCAN_RESULT = 1,
    EP_CONFIRM = 2,
    EP_ERASING = 3,
    EP_RESTORE = 4,
    EP_RESTART = 5,
    EP_FILLING = 6,
    EP_STOPPED = 7,
    EP_FAILED = 8,
    EP_FINISHED = 9,
    EP_COUNT = 10
};

// Minimal form the main window needs of "Erase Deleted Files" and "Erase
// Private Data": the ten-page stack and the four pages it reaches.
class KZSelectiveEraseModel : public KZModeModel {
    Q_OBJECT
public:
    KZSelectiveEraseModel(const QString& strTitle, QWidget* parent);

    EraseTabPage* GetEraseTabPage() const { return m_pTabPage; }
    KZScanResultView* GetScanResultView() const { return m_pScanResult; }
    EraseSafeConfirm* GetEraseSafeConfirm() const { return m_pConfirm; }
    DeviceRestartView* GetDeviceRestartView() const { return m_pRestart; }

private:
    EraseTabPage* m_pTabPage;
    KZScanResultView* m_pScanResult;
    EraseSafeConfirm* m_pConfirm;
    DeviceRestartView* m_pRestart;
};

// "Erase Deleted Files".
class KZEraseDeletedFilesModel : public KZSelectiveEraseModel,
                                 public KZModelInstance<KZEraseDeletedFilesModel> {
    Q_OBJECT
public:
    explicit KZEraseDeletedFilesModel(QWidget* parent = nullptr);
};

// "Erase Private Data".
class KZErasePrivateDataModel : public KZSelectiveEraseModel,
                                public KZModelInstance<KZErasePrivateDataModel> {
    Q_OBJECT
public:
    explicit KZErasePrivateDataModel(QWidget* parent = nullptr);
    // Also writes a debug line while the model is not built.
    static KZErasePrivateDataModel* GetInstance();
};
