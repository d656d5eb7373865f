#pragma once

#include "Ui_FillDataProcessView.h"

#include <QWidget>

class QMovie;

// The page shown while the free space of the device is filled after the
// restart: the overall percent of all passes and a Stop that asks first.
class FillDataProcessView : public QWidget {
    Q_OBJECT
public:
    explicit FillDataProcessView(QWidget* parent = nullptr);

    // Values of 100 and above show as 99.
    void setFillProgress(int nValue);
    void SetNextStepText(QString strText);

    const Ui_FillDataProcessView& form() const { return ui; }

signals:
    void SignalFillStop(int nPage);

public slots:
    void slotStop();

private:
    Ui_FillDataProcessView ui;
    QMovie* m_pDeviceMovie;
    QMovie* m_pFillMovie;
};
