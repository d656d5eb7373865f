#pragma once

#include "Ui_DeviceInfoWidget.h"

#include <QWidget>

// The name elided in the middle to 175 px when it is 175 px wide or wider
// (measured in "Avenir" 12 px).
QString iPhoneNameCut(QString name);

// The device card: storage ring, legend, total and the device name.
class DeviceInfoWidget : public QWidget {
    Q_OBJECT
public:
    struct DeviceInfo {
        QString strDeviceName;
        unsigned long long ullFreeSpace;
        unsigned long long ullTotalSpace;
    };

    explicit DeviceInfoWidget(QWidget* parent = nullptr);
    void SetInfo(const DeviceInfoWidget::DeviceInfo& info);

    const Ui_DeviceInfoWidget& form() const { return ui; }

private:
    Ui_DeviceInfoWidget ui;
};
