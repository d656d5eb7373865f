#pragma once

#include <QThread>

#include <atomic>

// Temporary stand-in for the lock poller ThreadForLockState until it is
// built: asks the lock state every 2 s until the device reads unlocked.
class StandInLockPoller : public QThread {
    Q_OBJECT
public:
    explicit StandInLockPoller(QObject* parent = nullptr);
    ~StandInLockPoller() override;

    void RequestStop() { m_bStop = true; }

signals:
    void SignalLockState(int nState);

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop { false };
    int m_nState = -1;
};
