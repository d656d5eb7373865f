#pragma once

#include <QObject>
#include <QString>

class MimeMessage;

// One SMTP session over libcurl. Every call blocks until the server has
// answered or a time-out has run out, so callers keep it off the GUI thread.
// Credentials only ever travel over TLS: STARTTLS (TlsConnection, refused when
// the server does not offer it) or implicit TLS (SslConnection), with the
// certificate and the host name checked. On a plain TcpConnection login() is
// refused and mail goes out without authentication.
class SmtpClient : public QObject {
    Q_OBJECT

public:
    enum SmtpError {
        ConnectionTimeoutError,
        ResponseTimeoutError,
        SendDataTimeoutError,
        AuthenticationFailedError,
        ServerError,
        ClientError,
        SocketError, // refused, unreachable or dropped connection
        TlsError // no TLS where it is needed, or a failed certificate check
    };
    Q_ENUM(SmtpError)

    enum ConnectionType { TcpConnection, SslConnection, TlsConnection };
    Q_ENUM(ConnectionType)

    enum AuthMethod { AuthPlain, AuthLogin };

    explicit SmtpClient(const QString& host = QStringLiteral("localhost"), int port = 25,
        ConnectionType connectionType = TcpConnection, QObject* parent = nullptr);
    ~SmtpClient() override;

    const QString& getHost() const { return m_host; }
    void setHost(const QString& host) { m_host = host; }
    int getPort() const { return m_port; }
    void setPort(int port) { m_port = port; }
    ConnectionType getConnectionType() const { return m_connectionType; }
    void setConnectionType(ConnectionType type) { m_connectionType = type; }
    // The name this client greets the server with (EHLO).
    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& getUser() const { return m_user; }
    void setUser(const QString& user) { m_user = user; }
    void setPassword(const QString& password);
    AuthMethod getAuthMethod() const { return m_authMethod; }
    void setAuthMethod(AuthMethod method) { m_authMethod = method; }
    // PEM file of the certificate authorities to trust instead of the system's.
    const QString& getCaFile() const { return m_caFile; }
    void setCaFile(const QString& path) { m_caFile = path; }

    int getConnectionTimeout() const { return m_connectionTimeout; }
    void setConnectionTimeout(int msec) { m_connectionTimeout = msec; }
    int getResponseTimeout() const { return m_responseTimeout; }
    void setResponseTimeout(int msec) { m_responseTimeout = msec; }
    int getSendMessageTimeout() const { return m_sendMessageTimeout; }
    void setSendMessageTimeout(int msec) { m_sendMessageTimeout = msec; }

    // The server's last reply code (0 when none) and what went wrong last.
    int getResponseCode() const { return m_responseCode; }
    const QString& errorString() const { return m_errorString; }

    // Opens the session: greeting, EHLO and, where asked for, TLS.
    bool connectToHost();
    // Authenticates the open session; needs TLS.
    bool login();
    bool login(const QString& user, const QString& password, AuthMethod method = AuthLogin);
    // Sends one mail in the open session (authenticated when login() was used).
    bool sendMail(MimeMessage& email);
    // Ends the session (QUIT) and closes the connection.
    void quit();

signals:
    void smtpError(SmtpClient::SmtpError error);

private:
    friend struct SmtpCallbacks;
    enum class Stage { Connect, Login, Mail };

    bool configure(Stage stage);
    bool perform(Stage stage);
    bool fail(SmtpError error, const QString& text);

    QString m_host;
    int m_port;
    ConnectionType m_connectionType;
    QString m_name = QStringLiteral("localhost");
    QString m_user;
    QString m_password;
    AuthMethod m_authMethod = AuthLogin;
    QString m_caFile;
    int m_connectionTimeout = 5000;
    int m_responseTimeout = 5000;
    int m_sendMessageTimeout = 60000;

    void* m_curl = nullptr;
    bool m_connected = false;
    bool m_authenticated = false;
    int m_responseCode = 0;
    QString m_errorString;
    QByteArray m_lastReply; // the server's last reply line
    bool m_authAccepted = false; // the server answered 235 to AUTH
};
