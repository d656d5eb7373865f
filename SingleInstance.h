#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One kadropro per user's home: two windows on one home would share one
// backup cache, and one's scan would replace the backup that the other is
// about to restore. The first start holds a lock file in the user's data
// folder and listens on a local socket beside it; a later start asks that
// one to bring its window forward and ends. A lock left by a run that
// ended without releasing it (a crash, a kill) does not count.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject* pParent = nullptr);
    ~SingleInstance() override;

    // Takes the home's lock; true when this is the only kadropro on it.
    bool Claim();
    // Asks the kadropro holding the lock to bring its window forward; false
    // when it could not be reached.
    bool BringRunningForward();
    // Gives the lock up (before a new instance of the program is started).
    void Release();
    // The Release of the process's claimed instance, if any.
    static void ReleaseClaimed();

    // Where the lock and the socket are, for the home the process runs on.
    static QString LockPath();
    static QString SocketName();

signals:
    // A later start asked for this instance's window.
    void ActivationRequested();

private:
    void OnConnection();

    std::unique_ptr<QLockFile> m_pLock;
    QLocalServer* m_pServer = nullptr;
};
