#pragma once

#include <QThread>

#include <atomic>

// Asks the device's lock state every 2 s on its own thread and reports each
// reading with SignalLockState: 1 locked, 0 unlocked or no device. The run
// ends after the first 0, or early after RequestStop() without a further
// signal. The application's aboutToQuit requests the stop, and the
// destructor stops and waits for a thread still running.
//
// Use: create without a parent, connect SignalLockState(int) and finished(),
// start(), and deleteLater() the poller after finished().
class ThreadForLockState : public QThread {
    Q_OBJECT
public:
    // The argument is not used as the Qt parent.
    explicit ThreadForLockState(QObject* parent = nullptr);
    ~ThreadForLockState() override;

    // Ends the run at its next step; the device query in progress is awaited.
    void RequestStop();
    bool IsStopRequested() const { return m_bStop; }

signals:
    void SignalLockState(int nState);

protected:
    void run() override;

private:
    // Sleeps nMs unless a stop is requested meanwhile; false when stopped.
    bool PauseUnlessStopped(int nMs);

    std::atomic<bool> m_bStop { false };
    int sonLockState = -1;
};
