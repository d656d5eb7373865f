#pragma once

#include <QWidget>

class DeviceInfoWidget;
class QLabel;

// Minimal form the main window needs: the 1-Click home page with the card
// of the connected device.
class KZOneKeyHomeView : public QWidget {
    Q_OBJECT
public:
    explicit KZOneKeyHomeView(QWidget* parent = nullptr);

    // Shows the device details of the result store.
    void InitDeviceInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    DeviceInfoWidget* m_pDeviceInfo;
    QLabel* m_pModel;
};
