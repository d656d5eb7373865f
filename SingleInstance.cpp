/*
 * Decides by file locks whether this process may run, and uses local sockets only to pass on the
 * request for the window. ClaimForStart drives a start: Claim takes the locks and then listens, or
 * leaves the path of the lock that was held in m_strRefusedBy. From that path BringRunningForward
 * derives the same socket path as the holder did, and the holder's OnConnection turns the request
 * into ActivationRequested. Release undoes a claim, whole or partial.
 */
#include "SingleInstance.h"

#include "KZMessageBox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by BringRunningForward and looked for by OnConnection, so both ends must agree on it.
const char kShowRequest[] = "show\n";
// Applies to connecting and to writing separately, so an unresponsive holder can delay a start by
// about 6 seconds.
constexpr int kReachMs = 3000;

// Set only once a claim is complete, and cleared by Release, which the destructor runs, so it does
// not outlive the object.
SingleInstance* g_pClaimed = nullptr;

QString vestrelFolder()
{
    return QString::fromStdString(platform::userDataDir()) + QStringLiteral("/vestrel");
}

// The user of the process at the other end of a local socket, as the system
// recorded it when that end connected or listened; -1 when unknown.
long long peerUser(qintptr nSocket)
{
    ucred stPeer {};
    socklen_t nLength = sizeof stPeer;
    // The return type is wider than a user id, so -1 equals none of them and a failed query does
    // not pass the callers' comparisons.
    if (nSocket < 0 || ::getsockopt(int(nSocket), SOL_SOCKET, SO_PEERCRED, &stPeer, &nLength) != 0)
        return -1;
    return stPeer.uid;
}

} // namespace

SingleInstance::SingleInstance(QObject* pParent)
    : QObject(pParent)
{
}

SingleInstance::~SingleInstance()
{
    Release();
}

QString SingleInstance::HomeLockPath()
{
    return QString::fromStdString(platform::backupCacheDir()) + QStringLiteral(".lock");
}

QString SingleInstance::DataLockPath()
{
    return vestrelFolder() + QStringLiteral("/kadropro.lock");
}

QString SingleInstance::SocketName(const QString& strLockPath)
{
    // one folder reached by two spellings of its path has one socket
    const QFileInfo obLock(strLockPath);
    // Empty when the folder does not exist; the absolute path then stands in.
    const QString strFolder = obLock.dir().canonicalPath();
    const QString strLock
        = strFolder.isEmpty() ? obLock.absoluteFilePath() : strFolder + "/" + obLock.fileName();
    // Hashing gives 25 characters for a path of any length, which matters because the system
    // limits the length of a socket path.
    return QStringLiteral("kadropro-")
        + QCryptographicHash::hash(QFile::encodeName(strLock), QCryptographicHash::Sha1)
              .toHex()
              .left(16);
}

QString SingleInstance::SocketPath(const QString& strLockPath)
{
    std::string strRefused;
    const std::string strFolder = platform::privateRuntimeDir(&strRefused);
    if (!strRefused.empty())
        qWarning("SingleInstance: runtime folder refused: %s", strRefused.c_str());
    if (strFolder.empty())
        return QString();
    return QString::fromStdString(strFolder) + "/" + SocketName(strLockPath);
}

SingleInstance::ClaimResult SingleInstance::Claim()
{
    Release();
    m_strRefusedBy.clear();
    m_strFailedFolder.clear();
    m_strFailure.clear();
    const QStringList obLLockPaths { HomeLockPath(), DataLockPath() };
    for (const QString& strLock : obLLockPaths) {
        const std::string strFolder = QFile::encodeName(QFileInfo(strLock).path()).toStdString();
        std::string strError;
        platform::FileLock obLock;
        // The folder is made first, as a lock file cannot be created in a missing one.
        const platform::FileLock::Result eResult = platform::makePath(strFolder, &strError)
            ? obLock.tryLock(QFile::encodeName(strLock).toStdString(), &strError)
            : platform::FileLock::Failed;
        if (eResult == platform::FileLock::Held) {
            // Gives back the home's lock when the data folder's is refused, so that a half-made
            // claim does not block other starts.
            Release();
            m_strRefusedBy = strLock;
            return Running;
        }
        if (eResult == platform::FileLock::Failed) {
            Release();
            m_strFailedFolder = QFile::decodeName(strFolder.c_str());
            m_strFailure = QString::fromStdString(strError);
            qWarning("SingleInstance: cannot lock %s: %s", qPrintable(strLock), strError.c_str());
            return Failed;
        }
        m_obLLocks.push_back(std::move(obLock));
    }
    // Set before listening, because OnConnection compares each sender with it.
    m_nUser = ::geteuid();
    // Listening waits until both locks are held: Listen removes an existing socket of that name,
    // which only the lock's holder may do.
    for (const QString& strLock : obLLockPaths)
        Listen(strLock);
    g_pClaimed = this;
    return Claimed;
}

// A failure here does not undo the claim. The locks still keep a second process out; it just
// cannot reach this one and shows its message instead.
void SingleInstance::Listen(const QString& strLockPath)
{
    const QString strSocket = SocketPath(strLockPath);
    if (strSocket.isEmpty())
        return;
    auto* pServer = new QLocalServer(this);
    // Has to be set before listen, which creates the socket with these permissions.
    pServer->setSocketOptions(QLocalServer::UserAccessOption);
    // a socket left in our own folder by a run that ended goes with its lock
    QLocalServer::removeServer(strSocket);
    if (!pServer->listen(strSocket))
        qWarning("SingleInstance: cannot listen on %s: %s", qPrintable(strSocket),
            qPrintable(pServer->errorString()));
    connect(
        pServer, &QLocalServer::newConnection, this, [this, pServer] { OnConnection(pServer); });
    m_obLServers.push_back(pServer);
}

int SingleInstance::ClaimForStart()
{
    switch (Claim()) {
    case Claimed:
        return -1;
    case Running:
        if (!BringRunningForward()) {
            KZMessageBox obBox(tr("Kadro Pro is already running."), QString(), MBB_OK);
            obBox.exec();
        }
        return 0;
    case Failed:
        break;
    }
    KZMessageBox::AskWarning(nullptr, FailureText(), MBB_OK);
    return 1;
}

QString SingleInstance::FailureText() const
{
    return tr("Kadro Pro cannot start: its lock file in %1 cannot be made (%2).")
        .arg(QDir::toNativeSeparators(m_strFailedFolder), m_strFailure);
}

bool SingleInstance::BringRunningForward()
{
    const QString strSocket = m_strRefusedBy.isEmpty() ? QString() : SocketPath(m_strRefusedBy);
    if (strSocket.isEmpty())
        return false;
    QLocalSocket obSocket;
    obSocket.connectToServer(strSocket);
    if (!obSocket.waitForConnected(kReachMs))
        return false;
    const long long llPeer = peerUser(obSocket.socketDescriptor());
    // Checked before anything is written, so a process of another user gets no request.
    if (llPeer != ::geteuid()) {
        qWarning("SingleInstance: %s is held by user %lld, not asked for its window",
            qPrintable(strSocket), llPeer);
        obSocket.abort();
        return false;
    }
    obSocket.write(kShowRequest);
    // write only queues the bytes, and the caller is about to end the process; without the wait
    // they might not go out.
    const bool bSent = obSocket.waitForBytesWritten(kReachMs);
    obSocket.disconnectFromServer();
    return bSent;
}

// Can be called repeatedly, also with nothing claimed. The servers go before the locks: once a
// lock is free, another process may listen on the same path, and closing late could remove its
// socket.
void SingleInstance::Release()
{
    if (g_pClaimed == this)
        g_pClaimed = nullptr;
    for (QLocalServer* pServer : m_obLServers) {
        pServer->close();
        delete pServer;
    }
    m_obLServers.clear();
    m_obLLocks.clear(); // unlocks and removes the files
}

void SingleInstance::ReleaseClaimed()
{
    if (g_pClaimed)
        g_pClaimed->Release();
}

void SingleInstance::OnConnection(QLocalServer* pServer)
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QLocalSocket* pSocket = pServer->nextPendingConnection()) {
        const long long llPeer = peerUser(pSocket->socketDescriptor());
        if (llPeer != m_nUser) {
            qWarning("SingleInstance: a request of user %lld ignored", llPeer);
            pSocket->abort();
            pSocket->deleteLater();
            continue;
        }
        // Each accepted socket deletes itself when its peer hangs up; otherwise it would stay
        // until its server is deleted.
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] {
            if (pSocket->readAll().contains(kShowRequest))
                emit ActivationRequested();
        });
    }
}
