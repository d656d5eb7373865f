/*
 * Gives callers one widget for waiting: they pick the movie or the percent face, adjust the minute
 * counters separately, and can read both counters and the timers back.
 */
#pragma once

#include "Ui_KZProgressBarGif.h"

#include <QWidget>

class QMovie;
class QTimer;

// The progress row of the long device operations: an animated GIF with a
// minute estimate, or a percent bar.
class KZProgressBarGif : public QWidget {
    Q_OBJECT
public:
    explicit KZProgressBarGif(QWidget* parent = nullptr);
    ~KZProgressBarGif() override;

    void initView();
    void initData();
    void setGif(QString path);
    void setTaskExecuteGif(QString path);
    void SetResatrtGif(QString path);
    void setProgressBarTime(int percent);
    void setTotalTime(int minutes);
    void ResetTimer(int minutes);
    void setTimeInterval(int minutes);
    void stopGif();
    void stopTimer();
    void stopProgressBar();
    void setTimeHide();
    void HideLabeltime();
    void setTimeShow();
    void clearTimerShow();

    // Minutes for a device with that many used bytes: whole GiB + 2.
    static int EstimateMinutes(long long usedBytes);

    int remainTime() const { return m_nRemainTime; }
    int totalTime() const { return m_nTotalTime; }
    // Goes stale with the next change of movie, which schedules the old one for deletion; fetch it
    // anew instead of keeping it.
    QMovie* movie() const { return m_pMovie; }
    QTimer* timeoutTimer() const { return m_pTimeoutTimer; }
    // Calling initView() again replaces this timer, so connections made to it from outside are
    // lost.
    QTimer* processTimer() const { return m_pProcessTimer; }
    const Ui_KZProgressBarGif& form() const { return ui; }

public slots:
    void slotProcessTimer();
    void SlotTimeoutdone();

private:
    void showEstimate(int minutes);
    void replaceMovie(const QString& path);
    void playMovie(const QString& path);
    void showGifFace(const QString& path, int minutes);

    Ui_KZProgressBarGif ui;
    QMovie* m_pMovie = nullptr;
    QTimer* m_pTimeoutTimer = nullptr;
    QTimer* m_pProcessTimer = nullptr;
    // Minutes between two steps of m_nTotalTime.
    int m_nTimeInterval = 1;
    int m_nTotalTime = 60;
    // The minutes last counted down for the label; setTotalTime() writes a number to the label
    // without changing this one.
    int m_nRemainTime = 0;
};
