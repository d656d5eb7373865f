#pragma once

#include "KZModel.h"

class CDevConnectGuide;
class DevConnectNullView;
class DevConnectView;

// Pages of the device-connect model.
enum CONNECT_PAGE { CP_NOT_CONNECTED = 0, CP_CONNECTING = 1, CP_GUIDE = 2 };

// Page 5 of the main stack: what is shown while no device is connected or
// one is being connected.
class DeviceConnectModel : public KZModel {
    Q_OBJECT
public:
    explicit DeviceConnectModel(QWidget* parent = nullptr);

    int CurrentPageIndex() const;
    DevConnectNullView* NullView() const { return m_pNullView; }
    // Made on first use (see PreparePages).
    DevConnectView* ConnectView();
    CDevConnectGuide* Guide();

public slots:
    void SlotShowDisConnectPage();
    void SlotShowConnectGuidePage();

protected:
    void PreparePages(int nIndex) override;

private:
    DevConnectNullView* m_pNullView;
    DevConnectView* m_pConnectView;
    CDevConnectGuide* m_pGuide;
};
