#pragma once

#include "MainView.h"

#include <QMap>
#include <QWidget>

class QLabel;
class QTimer;

enum etype { ETYPE_ERASE_WAIT = 0, ETYPE_RESTART = 1 };

// Minimal form the main window needs: the page shown while the device
// restarts after an erase, with its 5-minute reconnect watchdog.
// Temporary (the erase pages issue replaces it): the erase-wait role shows
// only its text.
class DeviceRestartView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceRestartView(etype eType, QWidget* parent = nullptr);
    DeviceRestartView(ModelIndex eIndex, etype eType, QWidget* parent);

    void SetNextStepText(const QString& strText);
    void InitUpdateWid();
    void ResetData(QMap<QString, bool>* pMapPosted);
    void StopTimer();
    void Startimer();
    bool IsTimerActive() const;

    static constexpr int kWatchdogMs = 300000;

signals:
    void SignalSwitchPage(int nPage);

private slots:
    void SlotTimeout();

private:
    etype m_eType;
    QTimer* m_pTimer;
    QLabel* m_pNextStep;
};
