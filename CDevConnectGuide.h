#pragma once

#include "Ui_CDevConnectGuide.h"

#include <QWidget>

// Page 2 of the device-connect model: what to try when a device is not
// recognised.
class CDevConnectGuide : public QWidget {
    Q_OBJECT
public:
    explicit CDevConnectGuide(QWidget* parent = nullptr);

    void InitView();
    void InitConnect();
    const Ui_CDevConnectGuide& form() const { return ui; }

signals:
    void pushButtonBackClicked();
    void ShowDevConnectView();

public slots:
    void SlotPushButtonBackClicked();
    void SlotDeviceConnect();

private:
    Ui_CDevConnectGuide ui;
};
