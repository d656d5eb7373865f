#pragma once

#include "Ui_CacheCleanProcessView.h"

#include <QMovie>
#include <QTimer>
#include <QWidget>

// Page 8 of 1-Click Free Up Space: the temporary files are being cleared;
// a minute estimate it counts down itself, and Stop.
class CacheCleanProcessView : public QWidget {
    Q_OBJECT
public:
    explicit CacheCleanProcessView(QWidget* parent = nullptr);

    // Computes the estimate, shows it with Stop and starts the minute tick.
    void ResetTimer();
    void StopTimer();
    // Once the clear has ended there is nothing left to stop.
    void HideStop();
    qulonglong Minutes() const { return m_ullMinutes; }

    const Ui_CacheCleanProcessView& form() const { return ui; }

signals:
    void onClickedCancel(int nPage);

private slots:
    void ClickedCancel();
    void SlotTimerOut();

private:
    static qulonglong FreeGiB();
    void ShowMinutes();

    qulonglong m_ullMinutes = 0;
    QTimer m_timer;
    QMovie m_movieClear;
    QMovie m_movieBar;
    Ui_CacheCleanProcessView ui;
};
