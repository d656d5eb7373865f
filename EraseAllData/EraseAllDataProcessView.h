#pragma once

#include "Ui_EraseAllDataProcessView.h"

#include <QWidget>

class QMovie;
class QTimer;

// The progress pages of "Erase All Data": the analysing and erasing form
// with its Stop, and the restart form with the 5-minute reconnect watchdog.
class EraseAllDataProcessView : public QWidget {
    Q_OBJECT
public:
    explicit EraseAllDataProcessView(QWidget* parent = nullptr);
    ~EraseAllDataProcessView() override;

    void initEraseProcessView();
    void initRestartView();
    void SetPageType(int nType) { m_nPageType = nType; }
    int PageType() const { return m_nPageType; }
    void SetNextStepText(QString strText);
    void SetLabelInfo(QString strText);
    void SetShowStopBtn();

    void SetRestartTimerStart();
    void StopRestartTimer();
    bool IsRestartTimerActive() const;

    const Ui_EraseAllDataProcessView& form() const { return ui; }

    static constexpr int kRestartWatchdogMs = 300000;

signals:
    // The user confirmed Stop; the backup cancel is under way.
    void SignalBackupStop(int nPage);

public slots:
    void slotScanDataProcess(int nPercent);
    void slotEraseDataProcess(int nValue);
    void slotStop();
    void BackupStopTime();
    void SlotEraseStopTask();
    void SlotEraseReturnHome();
    void SlotRestartTimeOut();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void playOn(QLabel* pLabel, QMovie*& pMovie, const QString& strName);
    void styleStopButton();

    Ui_EraseAllDataProcessView ui;
    QTimer* m_ResartTimer;
    int m_nPageType = 0;
    QMovie* m_pDeviceMovie = nullptr;
    QMovie* m_pPageMovie = nullptr;
};
