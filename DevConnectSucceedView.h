/*
 * Declares a page that holds its generated form by value and hands it out read-only through
 * form(). Device data comes in through slots, and requests for other views leave as signals
 * without arguments.
 */
#pragma once

#include "Ui_DevConnectSucceedView.h"

#include <QWidget>

// A start page for a connected device: its card and two feature buttons.
class DevConnectSucceedView : public QWidget {
    Q_OBJECT
public:
    explicit DevConnectSucceedView(QWidget* parent = nullptr);

    void InitImage();
    const Ui_DevConnectSucceedView& form() const { return ui; }

signals:
    void ShowDevConnectNullView();
    void ShowLoadDataView();
    void ShowAppManagerView();

public slots:
    void SLOT_DeviceDisconnect();
    // Both sizes are 64-bit, so capacities above 4 GB fit without overflow.
    void SetDeviceInfo(QString strName, qulonglong ullFree, qulonglong ullTotal);
    void OpenBackupFolder();

private slots:
    void ShowJunkCleanTipText();
    void ShowAppManagerTipText();
    void ShowNullTipText();

private:
    Ui_DevConnectSucceedView ui;
};
