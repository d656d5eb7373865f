/*
 * Runs SmtpClient against a test server on the loopback address and compares what the client
 * reports with what the server recorded. Most cases follow one path: prepare() configures the
 * client, then it connects, logs in, sends a message filled by fillMail() and quits. One server
 * object serves the whole class, so its lists of mails and login attempts grow from test to test.
 * Tests therefore take a count first and check the growth, not an absolute number. Failure cases
 * watch the smtpError signal with a spy and also check that nothing reached the server.
 */
#include "SmtpMime.h"
#include "SmtpTestServer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Both the login name and the sender address of the test mails. The server is built with the same
// name and password, so login succeeds unless a test overrides one of them.
const QString kUser = QStringLiteral("feedback@kadro.test");
const QString kPassword = QStringLiteral("s3cret-Pa55");

} // namespace

// Lets the enum travel inside a QVariant, which is how test data columns and recorded signal
// arguments are stored and read back.
Q_DECLARE_METATYPE(SmtpClient::ConnectionType)
Q_DECLARE_METATYPE(SmtpClient::SmtpError)

class TestSmtpClient : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void logsInOverTls_data();
    void logsInOverTls();
    void refusesUnsafeConnection_data();
    void refusesUnsafeConnection();
    void reportsFailedLogin();
    void reportsServerDown();
    void reportsSilentServer();
    void refusesLoginWithoutTls();
    void sendsWithoutLoginOnPlainConnection();
    void sendsTwoMailsInOneSession();
    void sendsFromWorkerThread();

private:
    // Not static, unlike fillMail(), because the port and the CA file come from the running
    // server.
    void prepare(SmtpClient& client, const QString& server, SmtpClient::ConnectionType type);
    // The text part belongs to the caller and is passed on by address, so callers declare it
    // beside the message and keep it until sending is done.
    static void fillMail(MimeMessage& message, MimeText& text, const QString& subject);

    SmtpTestServer m_server { kUser, kPassword };
};

void TestSmtpClient::initTestCase()
{
    // Registers the error type at run time so that a spy can record it as a signal argument. If
    // this function fails, QtTest runs none of the test functions, so they may take a started
    // server for granted.
    qRegisterMetaType<SmtpClient::SmtpError>();
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestSmtpClient::prepare(
    SmtpClient& client, const QString& server, SmtpClient::ConnectionType type)
{
    client.setHost(QStringLiteral("127.0.0.1"));
    // The name picks one of the server's ports: "starttls", "smtps", "plain" or "wronghost".
    client.setPort(m_server.port(server));
    client.setConnectionType(type);
    // Tests that need another CA file or password set it after prepare(), since this call and the
    // ones below would overwrite an earlier value.
    client.setCaFile(m_server.caFile());
    client.setUser(kUser);
    client.setPassword(kPassword);
}

void TestSmtpClient::fillMail(MimeMessage& message, MimeText& text, const QString& subject)
{
    message.setSender(EmailAddress(kUser, "Kadro"));
    message.addRecipient(EmailAddress("support@kadro.test", "Support"));
    message.setSubject(subject);
    text.setText(QStringLiteral("hello"));
    message.addPart(&text);
}

void TestSmtpClient::logsInOverTls_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<SmtpClient::ConnectionType>("type");
    // The method travels as an int because AuthMethod, unlike the other two enums, is not declared
    // as a metatype here; the test casts it back.
    QTest::addColumn<int>("method");

    // The row name doubles as the mail subject, so each row can recognise its own mail on the
    // server.
    QTest::newRow("STARTTLS, AUTH LOGIN")
        << "starttls" << SmtpClient::TlsConnection << int(SmtpClient::AuthLogin);
    QTest::newRow("STARTTLS, AUTH PLAIN")
        << "starttls" << SmtpClient::TlsConnection << int(SmtpClient::AuthPlain);
    QTest::newRow("implicit TLS") << "smtps" << SmtpClient::SslConnection
                                  << int(SmtpClient::AuthLogin);
}

void TestSmtpClient::logsInOverTls()
{
    QFETCH(QString, server);
    QFETCH(SmtpClient::ConnectionType, type);
    QFETCH(int, method);
    // Earlier rows and tests have left mails behind. With 2 recorded before, this row must end
    // with 3, its own being the last.
    const int before = m_server.mails().size();

    SmtpClient client;
    prepare(client, server, type);
    client.setAuthMethod(SmtpClient::AuthMethod(method));
    QVERIFY2(client.connectToHost(), qPrintable(client.errorString()));
    QVERIFY2(client.login(), qPrintable(client.errorString()));
    MimeMessage message;
    MimeText text;
    fillMail(message, text, QTest::currentDataTag());
    QVERIFY2(client.sendMail(message), qPrintable(client.errorString()));
    // 250 is the SMTP reply for a completed action, here the accepted message body.
    QCOMPARE(client.getResponseCode(), 250);
    client.quit();

    const QList<QJsonObject> mails = m_server.mails();
    QCOMPARE(mails.size(), before + 1);
    QCOMPARE(mails.last().value("server").toString(), server);
    QVERIFY(mails.last().value("tls").toBool());
    QCOMPARE(mails.last().value("subject").toString(), QString(QTest::currentDataTag()));
    // An attempt is recorded as server name, user and outcome joined by spaces; "True" marks an
    // accepted login.
    QVERIFY(m_server.authAttempts().contains(server + " " + kUser + " True"));
}

void TestSmtpClient::refusesUnsafeConnection_data()
{
    QTest::addColumn<QString>("server");
    // Chooses which of the server's two CA files the client loads. The plain row keeps the usual
    // one, because there the connection has to fail before any certificate is seen.
    QTest::addColumn<bool>("trustOther");

    QTest::newRow("no STARTTLS offered") << "plain" << false;
    QTest::newRow("certificate not trusted") << "starttls" << true;
    QTest::newRow("certificate for another host") << "wronghost" << true;
}

void TestSmtpClient::refusesUnsafeConnection()
{
    QFETCH(QString, server);
    QFETCH(bool, trustOther);
    // Taken before connecting, to show at the end that no login reached the server over a refused
    // connection.
    const int attempts = m_server.authAttempts().size();

    SmtpClient client;
    prepare(client, server, SmtpClient::TlsConnection);
    client.setCaFile(trustOther ? m_server.otherCaFile() : m_server.caFile());
    QSignalSpy errors(&client, &SmtpClient::smtpError);
    QVERIFY(!client.connectToHost());
    // Checked before login() is called below, so the count covers the connection failure alone:
    // one failure, one signal.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().value<SmtpClient::SmtpError>(), SmtpClient::TlsError);
    QVERIFY(!client.login());
    QCOMPARE(m_server.authAttempts().size(), attempts);
}

void TestSmtpClient::reportsFailedLogin()
{
    const int before = m_server.mails().size();
    SmtpClient client;
    prepare(client, "starttls", SmtpClient::TlsConnection);
    client.setPassword(QStringLiteral("wrong-Pa55"));
    QSignalSpy errors(&client, &SmtpClient::smtpError);
    QVERIFY(client.connectToHost());
    QVERIFY(!client.login());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().value<SmtpClient::SmtpError>(),
        SmtpClient::AuthenticationFailedError);
    // The error text may end up in front of a user or in a log, so it must not repeat the
    // password.
    QVERIFY(!client.errorString().contains("wrong-Pa55"));
    QVERIFY(m_server.authAttempts().contains("starttls " + kUser + " False"));

    MimeMessage message;
    MimeText text;
    fillMail(message, text, "after a failed login");
    // A failed login also blocks sending, although the server connection itself was set up.
    // Compare sendsWithoutLoginOnPlainConnection(), where no login was tried and the mail goes
    // out.
    QVERIFY(!client.sendMail(message));
    QCOMPARE(m_server.mails().size(), before);
}

void TestSmtpClient::reportsServerDown()
{
    // Uses a port with no listener instead of prepare(), so the connection attempt itself fails
    // and is reported as a socket error.
    SmtpClient client(
        QStringLiteral("127.0.0.1"), SmtpTestServer::closedPort(), SmtpClient::TlsConnection);
    QSignalSpy errors(&client, &SmtpClient::smtpError);
    QVERIFY(!client.connectToHost());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().value<SmtpClient::SmtpError>(), SmtpClient::SocketError);
    QVERIFY(!client.errorString().isEmpty());

    // A malformed host name is a different class of failure. The spy still holds the first error,
    // hence last() below.
    client.setHost(QStringLiteral("bad host/name"));
    QVERIFY(!client.connectToHost());
    QCOMPARE(errors.last().first().value<SmtpClient::SmtpError>(), SmtpClient::ClientError);
}

void TestSmtpClient::reportsSilentServer()
{
    QTcpServer silent;
    // The system completes the TCP handshake for a listening socket, but no code here ever writes
    // a greeting. The client therefore connects and then waits in vain.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    SmtpClient client(QStringLiteral("127.0.0.1"), silent.serverPort(), SmtpClient::TlsConnection);
    // Even if both limits of 300 ms run out one after the other, about 600 ms pass. The bound of
    // 5000 ms below leaves room for a slow machine and still catches a client that ignores them.
    client.setConnectionTimeout(300);
    client.setResponseTimeout(300);
    QSignalSpy errors(&client, &SmtpClient::smtpError);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!client.connectToHost());
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(errors.size(), 1);
    // Waiting for the greeting counts as part of connecting, so running out of time there gives
    // the connection timeout error.
    QCOMPARE(
        errors.first().first().value<SmtpClient::SmtpError>(), SmtpClient::ConnectionTimeoutError);
}

void TestSmtpClient::refusesLoginWithoutTls()
{
    const int attempts = m_server.authAttempts().size();
    const int before = m_server.mails().size();
    SmtpClient client;
    prepare(client, "plain", SmtpClient::TcpConnection);
    QSignalSpy errors(&client, &SmtpClient::smtpError);
    QVERIFY(client.connectToHost());
    // Connecting without TLS is allowed, but handing over credentials is not. They are passed as
    // arguments here, so this form of login() is held to the same rule as the one without
    // arguments.
    QVERIFY(!client.login(kUser, kPassword));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().value<SmtpClient::SmtpError>(), SmtpClient::TlsError);

    MimeMessage message;
    MimeText text;
    fillMail(message, text, "after a refused login");
    QVERIFY(!client.sendMail(message));
    QCOMPARE(m_server.authAttempts().size(), attempts);
    QCOMPARE(m_server.mails().size(), before);
}

// TLS is demanded for login, not for sending: a client that makes no login attempt may deliver
// over a plain connection.
void TestSmtpClient::sendsWithoutLoginOnPlainConnection()
{
    const int attempts = m_server.authAttempts().size();
    SmtpClient client;
    prepare(client, "plain", SmtpClient::TcpConnection);
    QVERIFY(client.connectToHost());
    MimeMessage message;
    MimeText text;
    fillMail(message, text, "no login");
    QVERIFY2(client.sendMail(message), qPrintable(client.errorString()));

    // last() is this test's mail, because sendMail() has just succeeded and no other client is
    // running.
    const QJsonObject mail = m_server.mails().last();
    QCOMPARE(mail.value("subject").toString(), QStringLiteral("no login"));
    QVERIFY(!mail.value("tls").toBool());
    QCOMPARE(m_server.authAttempts().size(), attempts);
}

void TestSmtpClient::sendsTwoMailsInOneSession()
{
    const int before = m_server.mails().size();
    SmtpClient client;
    prepare(client, "starttls", SmtpClient::TlsConnection);
    QVERIFY(client.connectToHost());
    QVERIFY(client.login());
    MimeMessage first;
    MimeText firstText;
    fillMail(first, firstText, "first");
    MimeMessage second;
    MimeText secondText;
    fillMail(second, secondText, "second");
    QVERIFY(client.sendMail(first));
    QVERIFY(client.sendMail(second));
    client.quit();
    // quit() ends the session, so a further send must fail instead of reconnecting quietly. The
    // size check below confirms that it added no third mail.
    QVERIFY(!client.sendMail(first));

    const QList<QJsonObject> mails = m_server.mails();
    QCOMPARE(mails.size(), before + 2);
    // The old count is the index of the first new mail: with 4 recorded before, the new ones sit
    // at 4 and 5.
    QCOMPARE(mails.at(before).value("subject").toString(), QStringLiteral("first"));
    QCOMPARE(mails.at(before + 1).value("subject").toString(), QStringLiteral("second"));
}

void TestSmtpClient::sendsFromWorkerThread()
{
    const int before = m_server.mails().size();
    bool sent = false;
    // The client is created inside the lambda so that it belongs to the worker thread and needs
    // nothing from the main one. Results leave through a flag, since a failing QVERIFY would only
    // return from the lambda.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        SmtpClient client;
        prepare(client, "starttls", SmtpClient::TlsConnection);
        MimeMessage message;
        MimeText text;
        fillMail(message, text, "from a worker");
        sent = client.connectToHost() && client.login() && client.sendMail(message);
    }));
    worker->start();
    // The main thread reads the flag only after the worker has ended, so the two do not touch it
    // at the same time.
    QVERIFY(worker->wait(30000));
    QVERIFY(sent);
    QCOMPARE(m_server.mails().size(), before + 1);
}

QTEST_GUILESS_MAIN(TestSmtpClient)
#include "tst_smtpclient.moc"
