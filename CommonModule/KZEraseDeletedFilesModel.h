#pragma once

#include "ErasePageDefines.h"
#include "KZModeModel.h"

class DeviceRestartView;
class EraseSafeConfirm;
class EraseTabPage;
class KZScanResultView;

// "Erase Deleted Files": the ten pages of the mode; the pages ask for the next one.
class KZEraseDeletedFilesModel : public KZModeModel {
    Q_OBJECT
public:
    explicit KZEraseDeletedFilesModel(QWidget* parent = nullptr);
    ~KZEraseDeletedFilesModel() override;

    static KZEraseDeletedFilesModel* GetInstance();
    // The model if its pages are built, else null (pages built later read
    // the store themselves).
    static KZEraseDeletedFilesModel* BuiltInstance();

    EraseTabPage* GetEraseTabPage() const { return Built(m_pEraseTabPage); }
    KZScanResultView* GetScanResultView() const { return Built(pScanDeleteFileResultView); }
    EraseSafeConfirm* GetEraseSafeConfirm() const { return Built(m_pEraseSafeConfirm); }
    DeviceRestartView* GetEraseWaitView() const { return Built(m_pEraseWaitView); }
    DeviceRestartView* GetDeviceRestartView() const { return Built(m_pRestartView); }

    EraseTabPage* m_pEraseTabPage = nullptr;
    KZScanResultView* pScanDeleteFileResultView = nullptr;
    EraseSafeConfirm* m_pEraseSafeConfirm = nullptr;
    DeviceRestartView* m_pEraseWaitView = nullptr;
    DeviceRestartView* m_pRestartView = nullptr;

    static KZEraseDeletedFilesModel* m_pEraseDeletedModel;

protected:
    void BuildPages() override { InitModel(); }

private:
    void InitModel();
};
