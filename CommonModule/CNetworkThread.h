#pragma once

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CNetworkTask;

// The one queue thread of the image downloads: runs the tasks in posting
// order and deletes each after it has run.
class CNetworkThread : public QThread {
    Q_OBJECT
public:
    explicit CNetworkThread(QObject* parent = nullptr);

    // The queue owns the task from here on.
    void AddTaskToQueue(CNetworkTask* task);

protected:
    void run() override;

private:
    QList<CNetworkTask*> m_listTask;
    QWaitCondition m_condition;
    QMutex m_mutex;
    bool m_bRunning = true;
};
