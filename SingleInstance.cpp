#include "SingleInstance.h"

#include <Platform.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {

const char kShowRequest[] = "show\n";
constexpr int kReachMs = 3000;
// sockaddr_un holds 108 bytes; longer paths take a name in the temporary folder
constexpr int kSocketPathMax = 100;

SingleInstance* g_pClaimed = nullptr;

QString vestrelFolder()
{
    return QString::fromStdString(platform::userDataDir()) + QStringLiteral("/vestrel");
}

// A lock that no running kadropro can hold, though its process looks alive:
// one written before the system started, or one naming this very process
// (a run that crashed had the same process id before a restart).
bool leftBehind(const QLockFile& obLock, const QString& strPath)
{
    qint64 llPid = 0;
    QString strHost, strApplication;
    if (obLock.getLockInfo(&llPid, &strHost, &strApplication)
        && llPid == QCoreApplication::applicationPid())
        return true;
    const long long llBoot = platform::bootTime();
    const QFileInfo obFile(strPath);
    return llBoot > 0 && obFile.exists() && obFile.lastModified().toSecsSinceEpoch() < llBoot;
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

QString SingleInstance::LockPath()
{
    return vestrelFolder() + QStringLiteral("/kadropro.lock");
}

QString SingleInstance::SocketName()
{
    const QString strPath = vestrelFolder() + QStringLiteral("/kadropro.socket");
    if (strPath.toLocal8Bit().size() < kSocketPathMax)
        return strPath;
    return QStringLiteral("kadropro-")
        + QCryptographicHash::hash(strPath.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
}

bool SingleInstance::Claim()
{
    QDir().mkpath(vestrelFolder());
    m_pLock = std::make_unique<QLockFile>(LockPath());
    // stale only when the process that took it has ended, never by age
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0)
        && !(leftBehind(*m_pLock, LockPath()) && m_pLock->removeStaleLockFile()
            && m_pLock->tryLock(0))) {
        m_pLock.reset();
        return false;
    }
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    // a socket file left by a run that ended goes with its lock
    QLocalServer::removeServer(SocketName());
    m_pServer->listen(SocketName());
    connect(m_pServer, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
    g_pClaimed = this;
    return true;
}

bool SingleInstance::BringRunningForward()
{
    QLocalSocket obSocket;
    obSocket.connectToServer(SocketName());
    if (!obSocket.waitForConnected(kReachMs))
        return false;
    obSocket.write(kShowRequest);
    const bool bSent = obSocket.waitForBytesWritten(kReachMs);
    obSocket.disconnectFromServer();
    return bSent;
}

void SingleInstance::Release()
{
    if (g_pClaimed == this)
        g_pClaimed = nullptr;
    if (m_pServer) {
        m_pServer->close();
        delete m_pServer;
        m_pServer = nullptr;
    }
    m_pLock.reset(); // unlocks and removes the file
}

void SingleInstance::ReleaseClaimed()
{
    if (g_pClaimed)
        g_pClaimed->Release();
}

void SingleInstance::OnConnection()
{
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection()) {
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] {
            if (pSocket->readAll().contains(kShowRequest))
                emit ActivationRequested();
        });
    }
}
