#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// SMTP servers on 127.0.0.1 for one test run, each known by name:
// "starttls" (STARTTLS required, then login required), "smtps" (implicit
// TLS, login required), "wronghost" (STARTTLS with a certificate for another
// host name) and "plain" (no TLS, no login needed, AUTH offered in the clear).
class SmtpTestServer {
public:
    SmtpTestServer(const QString& user, const QString& password);
    ~SmtpTestServer();

    bool start(QString* error);
    int port(const QString& server) const;
    // The certificate of "starttls" and "smtps", and the one of "wronghost".
    QString caFile() const;
    QString otherCaFile() const;

    // Accepted mails in arrival order: server, tls, mail_from, rcpt_tos, from,
    // to, subject, body, attachments (filename, hex).
    QList<QJsonObject> mails() const;
    // One "<server> <login> <True|False>" entry per AUTH attempt.
    QStringList authAttempts() const;

    // A port on 127.0.0.1 that nothing listens on.
    static int closedPort();

private:
    bool makeCertificate(
        const QString& name, const QString& subject, const QString& altNames, QString* error);

    QString m_user;
    QString m_password;
    QTemporaryDir m_dir;
    QProcess m_process;
    QJsonObject m_ports;
};
