#pragma once

#include "ErasePageDefines.h"
#include "KZModeModel.h"

class DeviceRestartView;
class EraseSafeConfirm;
class EraseTabPage;
class KZScanResultView;

// "Erase Private Data": the ten pages of the mode; the pages ask for the next one.
class KZErasePrivateDataModel : public KZModeModel {
    Q_OBJECT
public:
    explicit KZErasePrivateDataModel(QWidget* parent = nullptr);
    ~KZErasePrivateDataModel() override;

    static KZErasePrivateDataModel* GetInstance();
    // The model if its pages are built, else null (pages built later read
    // the store themselves).
    static KZErasePrivateDataModel* BuiltInstance();

    EraseTabPage* GetEraseTabPage() const { return Built(m_pEraseTabPage); }
    KZScanResultView* GetScanResultView() const { return Built(pScanPrivateFileResultView); }
    EraseSafeConfirm* GetEraseSafeConfirm() const { return Built(m_pEraseSafeConfirm); }
    DeviceRestartView* GetEraseWaitView() const { return Built(m_pEraseWaitView); }
    DeviceRestartView* GetDeviceRestartView() const { return Built(m_pRestartView); }

    EraseTabPage* m_pEraseTabPage = nullptr;
    KZScanResultView* pScanPrivateFileResultView = nullptr;
    EraseSafeConfirm* m_pEraseSafeConfirm = nullptr;
    DeviceRestartView* m_pEraseWaitView = nullptr;
    DeviceRestartView* m_pRestartView = nullptr;

    static KZErasePrivateDataModel* m_pErasePrivateModel;

protected:
    void BuildPages() override { InitModel(); }

private:
    void InitModel();
};
