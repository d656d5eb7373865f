/*
 * Declares a page whose slots take the outcome of a connection attempt and whose signals name the
 * view to show next, leaving the switch itself to the receiver.
 */
#pragma once

#include "Ui_DevConnectView.h"

#include <QWidget>

// Page 1 of the device-connect model: a device is being connected.
class DevConnectView : public QWidget {
    Q_OBJECT
public:
    explicit DevConnectView(QWidget* parent = nullptr);

    void InitImage();
    // Empty, though the constructor calls it ahead of InitImage().
    void InitView() { }
    const Ui_DevConnectView& form() const { return ui; }

signals:
    void ShowDevConnectNullView();
    void ShowDevConnectSucceedView();
    void ShowDevConnectFailedView();

public slots:
    void SLOT_DeviceDisconnect();
    void SLOT_DeviceConnectSucceed();
    void SLOT_DeviceConnectFailed();

private:
    Ui_DevConnectView ui;
};
