#pragma once

#include <QObject>

// One job of the download queue thread.
class CNetworkTask : public QObject {
    Q_OBJECT
public:
    CNetworkTask() = default;
    ~CNetworkTask() override = default;

    // Runs on the queue thread.
    virtual void DoTask() = 0;
};
