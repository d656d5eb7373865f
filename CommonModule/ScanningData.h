#pragma once

#include "Ui_ScanningData.h"

#include <QWidget>

class QMovie;

// The right side of the scan result page while no record view is shown: the
// scanning animation during a scan, the "no data" picture after an empty one.
class ScanningData : public QWidget {
    Q_OBJECT
public:
    explicit ScanningData(QWidget* parent = nullptr);
    ~ScanningData() override;

    void Start(QString gif, int kind);
    void Stop();
    void SetImage(QString path, int kind);

    const Ui_ScanningData& form() const { return ui; }
    QMovie* Movie() const { return m_pMovie; }

private slots:
    void SlotOpenFeedback(QString link);

private:
    void InitView();

    Ui_ScanningData ui;
    QMovie* m_pMovie = nullptr;
};
