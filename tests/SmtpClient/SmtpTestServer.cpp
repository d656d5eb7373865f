/*
 * Runs the mail servers as one Python child process and shares a temporary folder with it. start()
 * makes the certificates, launches the script and waits for its ready line, whose JSON fills the
 * table that port() reads. mails() and authAttempts() read the script's files afresh on each call,
 * so they follow the run as it goes on.
 */
#include "SmtpTestServer.h"

#include "TestServerTools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>

SmtpTestServer::SmtpTestServer(const QString& user, const QString& password)
    : m_user(user)
    , m_password(password)
{
}

SmtpTestServer::~SmtpTestServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The end of input asks the script to leave by itself; after five seconds it is killed. This
    // runs before the members are destroyed, so the folder is still there while the script ends.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool SmtpTestServer::makeCertificate(
    const QString& name, const QString& subject, const QString& altNames, QString* error)
{
    return TestServerTools::makeCertificate(
        m_dir.filePath(name + ".key"), m_dir.filePath(name + ".pem"), subject, altNames, error);
}

bool SmtpTestServer::start(QString* error)
{
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("mail"))) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // Clients connect by address, so the first certificate must list the IP. The second names a
    // different host, so a host name check fails even when its issuer is accepted.
    if (!makeCertificate(QStringLiteral("server"), QStringLiteral("/CN=127.0.0.1"),
            QStringLiteral("IP:127.0.0.1,DNS:localhost"), error)
        || !makeCertificate(QStringLiteral("other"), QStringLiteral("/CN=wrong.example"),
            QStringLiteral("DNS:wrong.example"), error))
        return false;

    // Errors go straight to the test's own output, which keeps standard output for the ready line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(TestServerTools::python(),
        { QStringLiteral(KZ_SMTP_SERVER_SCRIPT), caFile(), m_dir.filePath("server.key"),
            otherCaFile(), m_dir.filePath("other.key"), m_dir.filePath("mail"), m_user,
            m_password });
    QElapsedTimer timer;
    timer.start();
    QByteArray output;
    while (timer.elapsed() < 30000 && m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(200);
        output += m_process.readAllStandardOutput();
        // The line may come in pieces, so the search runs over all output so far and waits for the
        // newline. For "READY {"a":1}\n", ready is 0 and end is 13, so 7 characters from 6 on are
        // parsed.
        const int ready = output.indexOf("READY ");
        const int end = output.indexOf('\n', ready);
        if (ready >= 0 && end > ready) {
            m_ports = QJsonDocument::fromJson(output.mid(ready + 6, end - ready - 6)).object();
            return !m_ports.isEmpty();
        }
    }
    *error = "the SMTP test server did not start: " + QString::fromLocal8Bit(output);
    return false;
}

int SmtpTestServer::port(const QString& server) const
{
    // An unknown name, or a call before start(), gives 0.
    return m_ports.value(server).toInt();
}

QString SmtpTestServer::caFile() const
{
    return m_dir.filePath(QStringLiteral("server.pem"));
}

QString SmtpTestServer::otherCaFile() const
{
    return m_dir.filePath(QStringLiteral("other.pem"));
}

QList<QJsonObject> SmtpTestServer::mails() const
{
    QList<QJsonObject> result;
    const QDir dir(m_dir.filePath(QStringLiteral("mail")));
    // Files are numbered from 1 without gaps: the first number that cannot be opened ends the
    // list.
    for (int n = 1;; ++n) {
        QFile file(dir.filePath(QString::number(n) + ".json"));
        if (!file.open(QIODevice::ReadOnly))
            break;
        result.append(QJsonDocument::fromJson(file.readAll()).object());
    }
    return result;
}

QStringList SmtpTestServer::authAttempts() const
{
    QFile file(m_dir.filePath(QStringLiteral("mail/auth.log")));
    // No log file means no attempts, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

int SmtpTestServer::closedPort()
{
    QTcpServer probe;
    // Without a port number the system picks a free one; probe gives it up again on return.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}
