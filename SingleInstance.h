#pragma once

#include <Platform.h>

#include <QObject>
#include <QString>

#include <vector>

class QLocalServer;

// One kadropro per home and per data folder: two windows on one home would
// share the backup cache below it, two on one data folder its backup and
// temporary folders, and one's scan would replace the backup that the other
// is about to restore. The first start holds a lock in each folder, which
// ends with its process however that ends, and listens on one local socket
// per lock in this user's private runtime folder; a later start that a lock
// refuses asks that lock's holder to bring its window forward and ends. Both
// ends of a socket talk only to a process of their own user.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum ClaimResult {
        Claimed, // this process holds the home's and the data folder's lock
        Running, // another kadropro holds one of them
        Failed, // a lock could not be made: FailureText says where and why
    };

    explicit SingleInstance(QObject* pParent = nullptr);
    ~SingleInstance() override;

    // Takes the home's lock, then the data folder's, for the folders the
    // process runs on.
    ClaimResult Claim();
    // What a start does about its claim: -1 when it goes on to its window;
    // else the exit code it ends with: 0 once it brought the running
    // kadropro forward or said that one runs, 1 once it said why it could
    // not make its claim.
    int ClaimForStart();
    // After Failed: the folder of the lock that could not be made and why.
    QString FailureText() const;
    // Asks the kadropro holding the lock that refused Claim to bring its
    // window forward; false when it could not be reached.
    bool BringRunningForward();
    // Gives the locks up (before a new instance of the program is started).
    void Release();
    // The Release of the process's claimed instance, if any.
    static void ReleaseClaimed();

    // The lock beside the backup cache in the home, and the one in the data
    // folder, for the folders the process runs on.
    static QString HomeLockPath();
    static QString DataLockPath();
    // The name of the socket the holder of a lock listens on, and its path
    // in this user's private runtime folder (empty when there is none).
    static QString SocketName(const QString& strLockPath);
    static QString SocketPath(const QString& strLockPath);

signals:
    // A later start asked for this instance's window.
    void ActivationRequested();

private:
    void Listen(const QString& strLockPath);
    void OnConnection(QLocalServer* pServer);

    std::vector<platform::FileLock> m_obLLocks;
    std::vector<QLocalServer*> m_obLServers;
    // the user whose processes may ask for the window
    unsigned m_nUser = 0;
    QString m_strRefusedBy;
    QString m_strFailedFolder;
    QString m_strFailure;
};
