#pragma once

#include "DeviceRestartView.h"

// Minimal form the main window needs: the Erase All Data process page with
// its reconnect watchdog.
class EraseAllDataProcessView : public DeviceRestartView {
    Q_OBJECT
public:
    explicit EraseAllDataProcessView(QWidget* parent = nullptr);

    void StopRestartTimer();
};
