/*
 * Declares the page that asks for a device; it reports link clicks and a new connection through
 * signals and leaves the change of page to their receivers.
 */
#pragma once

#include "Ui_DevConnectNullView.h"

#include <QWidget>

class QMovie;

// Page 0 of the device-connect model: asks for a device.
class DevConnectNullView : public QWidget {
    Q_OBJECT
public:
    explicit DevConnectNullView(QWidget* parent = nullptr);

    void InitImage();
    const Ui_DevConnectNullView& form() const { return ui; }
    QMovie* Movie() const { return m_pMovie; }

signals:
    void ShowDevConnectView();
    void ShowOtherView();
    void SignalLinkClicked();

public slots:
    void slotDeviceTip(QString strLink);
    void slotDeviceConnect();

private:
    Ui_DevConnectNullView ui;
    // Created in InitImage and owned by ui.label_img, so don't delete it here.
    QMovie* m_pMovie = nullptr;
};
