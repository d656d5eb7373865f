#pragma once

#include "MainView.h"
#include "Ui_ScanAnalyzeView.h"

#include <QWidget>

class QMovie;

// The analysing page: an animation, the backup progress and Stop, which
// cancels the backup and returns to the start page 5 seconds later.
class ScanAnalyzeView : public QWidget {
    Q_OBJECT
public:
    ScanAnalyzeView(ModelIndex index, QWidget* parent = nullptr);
    ~ScanAnalyzeView() override;

    void StartGfi();
    void SetNextStepText(QString strText);
    const Ui_ScanAnalyzeView& form() const { return ui; }

    // How long after a confirmed Stop the start page comes; settable for tests.
    static constexpr int kReturnHomeMs = 5000;
    void SetReturnHomeMs(int nMs) { m_nReturnHomeMs = nMs; }
    int ReturnHomeMs() const { return m_nReturnHomeMs; }

signals:
    void SignalSwitchPage(int);

public slots:
    void OnClickedAnalyzeStopBtn();
    void slotUpdateBackupProcess(int nValue);
    void SlotReturnHome();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMovie* m_pAnalyzeMovie;
    QMovie* m_pDeviceMovie;
    ModelIndex m_nModelIndex;
    int m_nReturnHomeMs = kReturnHomeMs;
    Ui_ScanAnalyzeView ui;
};
