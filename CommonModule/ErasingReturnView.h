#pragma once

#include "Ui_ErasingReturnView.h"

#include <QWidget>

// The page a stopped erase ends on: "Stopped by user", what was done before
// the stop and a Home button.
class ErasingReturnView : public QWidget {
    Q_OBJECT
public:
    // How far the erase got before it was stopped.
    enum STOP_STAGE { SS_BEFORE_RESTORE = 0, SS_AFTER_RESTORE = 1 };

    explicit ErasingReturnView(QWidget* parent = nullptr);

    // Image set 0; a stop before the restore was done left the records in
    // place, so Data Deletion shows as failed.
    void SetReturnShowImage(int nImage, int nStage = SS_AFTER_RESTORE);
    int Stage() const { return m_nStage; }
    const Ui_ErasingReturnView& form() const { return ui; }

signals:
    void SignalSwitchPage(int);

public slots:
    void OnClickedHomeBtn();
    // The stopping page's stage, as SetReturnShowImage with image set 0.
    void SlotStopStage(int nStage);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_ErasingReturnView ui;
    int m_nStage = SS_AFTER_RESTORE;
};
