#include "ImageServer.h"

#include "TestServerTools.h"

#include <QElapsedTimer>

ImageServer::~ImageServer()
{
    m_obProcess.closeWriteChannel();
    if (!m_obProcess.waitForFinished(5000))
        m_obProcess.kill();
}

bool ImageServer::Start(const QString& strFolder)
{
    m_obProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_obProcess.start(TestServerTools::python(),
        { KZ_SOURCE_DIR "/tests/CommonModule/image_server.py", strFolder });
    if (!m_obProcess.waitForStarted(10000))
        return false;
    QElapsedTimer obTimer;
    obTimer.start();
    while (!m_obOut.contains('\n') && obTimer.elapsed() < 20000) {
        m_obProcess.waitForReadyRead(200);
        m_obOut += m_obProcess.readAllStandardOutput();
    }
    if (!m_obOut.startsWith("PORT "))
        return false;
    const int nEnd = m_obOut.indexOf('\n');
    m_nPort = m_obOut.mid(5, nEnd - 5).trimmed().toInt();
    m_obOut.remove(0, nEnd + 1);
    return m_nPort > 0;
}

QString ImageServer::Url(const QString& strPath) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_nPort).arg(strPath);
}

QStringList ImageServer::Requests()
{
    m_obProcess.waitForReadyRead(50);
    m_obOut += m_obProcess.readAllStandardOutput();
    QStringList obLRequests;
    for (const QByteArray& obLine : m_obOut.split('\n'))
        if (obLine.startsWith("REQ "))
            obLRequests << QString::fromUtf8(obLine.mid(4));
    return obLRequests;
}
