#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// Looks once a second for a running iTunes (the program at
// platform::itunesExecutablePath()), stops it and reports the first time,
// again after a re-arm every twenty passes.
class CheckItunesThread : public QThread {
    Q_OBJECT
public:
    using ReportFn = void (*)();

    explicit CheckItunesThread(ReportFn pfnCallback, QObject* pParent = nullptr);
    ~CheckItunesThread() override;

    // One check pass; true when it stopped a process.
    bool CheckItunesSoftIsRunning();
    // Asks the loop to end (bClose true) without terminating the thread.
    void closeThread(bool bClose);
    void CloseProcess(unsigned long) { }

signals:
    void checkedItunesIsRunning();

protected:
    void run() override;

private:
    std::atomic<bool> m_bRunning { true };
    bool m_bReported = false;
    ReportFn m_pfnCallback = nullptr;
    QMutex m_obSleepMutex;
    QWaitCondition m_obWake;
};
