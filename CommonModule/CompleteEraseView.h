#pragma once

#include "MainView.h"
#include "Ui_CompleteEraseView.h"

#include <QWidget>

class QMovie;

// The fill page: one or two passes over the device's free space after the
// restart, with progress, Stop and the failure box. In the fragments mode the
// model drives the fill and the page only shows it.
class CompleteEraseView : public QWidget {
    Q_OBJECT
public:
    CompleteEraseView(ModelIndex index, QWidget* parent = nullptr);
    ~CompleteEraseView() override;

    void SetNextStepText(QString strText);
    void SetInitLable();
    void setFillProgress(int nPercent);
    bool IsSecondPass() const { return m_bSecondPass; }
    const Ui_CompleteEraseView& form() const { return ui; }

    static constexpr int kFinishedSignalMs = 300000;

signals:
    void signalFillDataStopBtn();
    void signalFillDataFinished();
    void SignalSwitchPage(int);
    void signalUpdateFillProcess(int);
    // How far the erase got when it was stopped (ErasingReturnView::STOP_STAGE).
    void SignalStopStage(int nStage);

public slots:
    void OnFillDataStopBtn();
    void SetSendFinishedSignal();
    void SignalEraseSuccess();
    void SlotEraseConducting(int type, int value);
    void slotUpdateFillProcess(int nValue);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void EndFill(int type, int value);

    QMovie* m_pDeviceMovie;
    QMovie* m_pFillMovie;
    bool m_bFillStopped = false;
    bool m_bSecondPass = false;
    Ui_CompleteEraseView ui;
    ModelIndex m_nModelIndex;
    // The Stop box is open; an end that came meanwhile waits for it.
    bool m_bStopBoxOpen = false;
    bool m_bEndHeld = false;
    int m_nHeldType = 0;
    int m_nHeldValue = 0;
    bool m_bFillEnded = false;
    // Device removals counted when the page was shown.
    int m_nRemovals = 0;
};
