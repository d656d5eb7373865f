#pragma once

#include <QWidget>

class QTimer;

enum ERASE_PAGE_TYPE { ETYPE_ERASE = 0, ETYPE_RESTORE = 1, ETYPE_RESTART = 2 };

// Minimal form the main window needs: the page shown while the device
// restarts after an erase, with its 5-minute reconnect watchdog.
class DeviceRestartView : public QWidget {
    Q_OBJECT
public:
    DeviceRestartView(ERASE_PAGE_TYPE eType, QWidget* parent = nullptr);

    void StopTimer();
    void Startimer();
    bool IsTimerActive() const;

    static constexpr int kWatchdogMs = 300000;

private slots:
    void SlotTimeout();

private:
    ERASE_PAGE_TYPE m_eType;
    QTimer* m_pTimer;
};
