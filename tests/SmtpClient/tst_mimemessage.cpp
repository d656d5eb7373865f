/*
 * Sends mails through SmtpClient to a running test server and compares what the server parsed with
 * what was put in. One server serves the whole run, while init() gives each test and each data row
 * a fresh, logged-in client that cleanup() deletes. Mails of earlier tests stay on the server, so
 * the checks count them before and after sending instead of expecting an empty store.
 */
#include "SmtpMime.h"
#include "SmtpTestServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The server is started with this pair and init() logs in with it. The user is also the sender
// address in most tests, so it must be a valid address.
const QString kUser = QStringLiteral("feedback@kadro.test");
const QString kPassword = QStringLiteral("s3cret-Pa55");

} // namespace

// What a mail carries once a real server has received and parsed it.
class TestMimeMessage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deliversEnvelopeAndContent();
    void keepsHeadersOnOneLine_data();
    void keepsHeadersOnOneLine();
    void keepsBodyText_data();
    void keepsBodyText();
    void refusesUnsafeAddresses_data();
    void refusesUnsafeAddresses();
    void reportsUnreadableAttachment();

private:
    QJsonObject sendAndReceive(MimeMessage& message);

    SmtpTestServer m_server { kUser, kPassword };
    // Owned by the fixture and null outside a test.
    SmtpClient* m_client = nullptr;
};

void TestMimeMessage::initTestCase()
{
    QString error;
    // A failure here makes Qt skip all the tests, as none can work without the server.
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestMimeMessage::init()
{
    m_client = new SmtpClient(
        QStringLiteral("127.0.0.1"), m_server.port("starttls"), SmtpClient::TlsConnection);
    // The certificate is self-signed, so no system store vouches for it; it must be set before
    // connecting, when the TLS handshake checks it.
    m_client->setCaFile(m_server.caFile());
    QVERIFY(m_client->connectToHost());
    QVERIFY(m_client->login(kUser, kPassword));
}

void TestMimeMessage::cleanup()
{
    delete m_client;
    m_client = nullptr;
}

// Gives the server's record of the mail just sent, or an empty object when sending failed, so
// callers check isEmpty() before they compare fields.
QJsonObject TestMimeMessage::sendAndReceive(MimeMessage& message)
{
    const int before = m_server.mails().size();
    if (!m_client->sendMail(message)) {
        qWarning() << m_client->errorString();
        return {};
    }
    const QList<QJsonObject> mails = m_server.mails();
    // Exactly one new mail counts: with 3 before, 4 now gives the last one, while 3 or 5 gives an
    // empty object.
    return mails.size() == before + 1 ? mails.last() : QJsonObject();
}

void TestMimeMessage::deliversEnvelopeAndContent()
{
    QTemporaryDir dir;
    QByteArray report;
    // Kept to its low byte, i * 7 takes all 256 values in every 256 steps, since 7 is odd: i = 37
    // gives 259, stored as 3. The attachment thus holds zero bytes and line ends, which a
    // text-minded transfer would damage.
    for (int i = 0; i < 3000; ++i)
        report.append(char(i * 7));
    QFile file(dir.filePath("Vestrel Kadro_2026-12-26-091000_host.crash"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(report);
    // Closing writes out the buffered bytes, so the whole report is on disk before the mail is
    // built.
    file.close();

    const EmailAddress sender(kUser, "Kadro_forMac_V5.6.0.9");
    MimeMessage message(true);
    message.setSender(&sender);
    message.addRecipient(EmailAddress("support@kadro.test", "vestrelKadroforMac"));
    message.addCc(EmailAddress("copy@kadro.test"));
    message.addBcc(EmailAddress("hidden@kadro.test", "Hidden"));
    message.setSubject("Vestrel Kadro for Mac Customer Feedback");
    MimeText text;
    text.setText("It froze.\n Email:user@example.org");
    message.addPart(&text);
    message.addPart(new MimeAttachment(&file), true);

    const QJsonObject mail = sendAndReceive(message);
    QVERIFY(!mail.isEmpty());
    QCOMPARE(mail.value("mail_from").toString(), kUser);
    // The envelope lists To, Cc and Bcc recipients in that order. The hidden copy has to appear
    // here, while the To header checked below names the main recipient alone.
    QCOMPARE(mail.value("rcpt_tos").toArray(),
        QJsonArray({ "support@kadro.test", "copy@kadro.test", "hidden@kadro.test" }));
    // Address headers come back as a list of name and address pairs, hence the nested arrays.
    QCOMPARE(mail.value("from").toArray(),
        QJsonArray({ QJsonArray({ "Kadro_forMac_V5.6.0.9", kUser }) }));
    QCOMPARE(mail.value("to").toArray(),
        QJsonArray({ QJsonArray({ "vestrelKadroforMac", "support@kadro.test" }) }));
    QCOMPARE(mail.value("subject").toString(),
        QStringLiteral("Vestrel Kadro for Mac Customer Feedback"));
    QCOMPARE(mail.value("body").toString(), QStringLiteral("It froze.\n Email:user@example.org"));
    const QJsonArray attachments = mail.value("attachments").toArray();
    QCOMPARE(attachments.size(), 1);
    QCOMPARE(attachments.at(0)["filename"].toString(),
        QStringLiteral("Vestrel Kadro_2026-12-26-091000_host.crash"));
    // toHex() writes lowercase digits without separators, so the server's text must have the same
    // form.
    QCOMPARE(attachments.at(0)["hex"].toString().toLatin1(), report.toHex());
}

void TestMimeMessage::keepsHeadersOnOneLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("fromName");
    QTest::addColumn<QString>("receivedSubject");

    QTest::newRow("plain") << "Kadro"
                           << "Hello"
                           << "Kadro"
                           << "Hello";
    QTest::newRow("non-ASCII") << QStringLiteral("Vestrel 中文") << QStringLiteral("Rückmeldung ✓")
                               << QStringLiteral("Vestrel 中文") << QStringLiteral("Rückmeldung ✓");
    // Forty of these characters are 120 bytes in UTF-8, or 160 in base64, more than the 75
    // characters one encoded word may have. The subject must be split, and come back without
    // blanks at the joints.
    QTest::newRow("long non-ASCII subject")
        << "" << QString(40, QChar(0x4e2d)) << "" << QString(40, QChar(0x4e2d));
    // Quotes and backslashes have a meaning inside a quoted name and must be escaped to survive.
    QTest::newRow("quotes in the name") << "a \"b\" \\c"
                                        << "x"
                                        << "a \"b\" \\c"
                                        << "x";
    // The carriage return and the line feed each become a blank, so "n\r\nBcc:" arrives as "n
    // Bcc:" with two, still part of the name.
    QTest::newRow("line breaks cannot add headers") << "n\r\nBcc: evil@kadro.test"
                                                    << "s\r\nBcc: evil@kadro.test"
                                                    << "n  Bcc: evil@kadro.test"
                                                    << "s  Bcc: evil@kadro.test";
}

void TestMimeMessage::keepsHeadersOnOneLine()
{
    QFETCH(QString, name);
    QFETCH(QString, subject);
    QFETCH(QString, fromName);
    QFETCH(QString, receivedSubject);

    MimeMessage message;
    message.setSender(EmailAddress(kUser, name));
    message.addRecipient(EmailAddress("support@kadro.test"));
    message.setSubject(subject);
    MimeText text("body");
    message.addPart(&text);
    const QJsonObject mail = sendAndReceive(message);
    QVERIFY(!mail.isEmpty());
    QCOMPARE(mail.value("from").toArray(), QJsonArray({ QJsonArray({ fromName, kUser }) }));
    QCOMPARE(mail.value("subject").toString(), receivedSubject);
    // The address inside the name and subject must not have become a recipient.
    QCOMPARE(mail.value("rcpt_tos").toArray(), QJsonArray({ "support@kadro.test" }));
}

void TestMimeMessage::keepsBodyText_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("received");

    // In SMTP a line with a single dot ends the mail and a leading dot is dropped on receipt, so
    // such lines need protection on the way. Some mail stores also alter lines that start with
    // "From ".
    QTest::newRow("lone dots and From lines") << ".\n..x\nFrom me\n."
                                              << ".\n..x\nFrom me\n.";
    // Both "\r\n" and a lone "\r" are received as "\n", so three kinds of line end become one.
    QTest::newRow("line ends") << "a\r\nb\rc\n"
                               << "a\nb\nc\n";
    // Transfer encodings keep lines to 76 characters, so breaks added for transport must be gone
    // again on receipt.
    QTest::newRow("long line") << QString(300, 'x') << QString(300, 'x');
    // The equals sign is the escape character of quoted-printable and must itself be encoded
    // there.
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße, 中文 = ok")
                               << QStringLiteral("Grüße, 中文 = ok");
    QTest::newRow("empty") << ""
                           << "";
}

void TestMimeMessage::keepsBodyText()
{
    QFETCH(QString, body);
    QFETCH(QString, received);

    MimeMessage message;
    message.setSender(EmailAddress(kUser));
    message.addRecipient(EmailAddress("support@kadro.test"));
    message.setSubject("body");
    MimeText text;
    text.setText(body);
    message.addPart(&text);
    const QJsonObject mail = sendAndReceive(message);
    QVERIFY(!mail.isEmpty());
    QCOMPARE(mail.value("body").toString(), received);
}

void TestMimeMessage::refusesUnsafeAddresses_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("recipient");

    // Put between the angle brackets of a RCPT command, this text would close the first address
    // and form a second command with another recipient.
    QTest::newRow("command in the recipient")
        << kUser << "a@kadro.test>\r\nRCPT TO:<evil@kadro.test";
    QTest::newRow("blank in the sender") << "a b@kadro.test"
                                         << "support@kadro.test";
    QTest::newRow("empty recipient") << kUser << "";
}

void TestMimeMessage::refusesUnsafeAddresses()
{
    QFETCH(QString, sender);
    QFETCH(QString, recipient);
    const int before = m_server.mails().size();

    MimeMessage message;
    message.setSender(EmailAddress(sender));
    message.addRecipient(EmailAddress(recipient));
    MimeText text("body");
    message.addPart(&text);
    QVERIFY(!m_client->sendMail(message));
    // The false result alone does not show that nothing was delivered; the unchanged count does.
    QCOMPARE(m_server.mails().size(), before);
}

void TestMimeMessage::reportsUnreadableAttachment()
{
    const int before = m_server.mails().size();
    // The folder does not exist, so opening the file fails for any user, whatever their rights.
    QFile missing(QStringLiteral("/nonexistent/report.crash"));
    MimeAttachment attachment(&missing);
    MimeMessage message;
    message.setSender(EmailAddress(kUser));
    message.addRecipient(EmailAddress("support@kadro.test"));
    message.addPart(&attachment);
    QVERIFY(!m_client->sendMail(message));
    // The error must name the file, so that the user can tell which attachment failed.
    QVERIFY(m_client->errorString().contains("report.crash"));
    QCOMPARE(m_server.mails().size(), before);
}

// Sockets and the child process need an application object but no display, so the test also runs
// on a machine without a screen.
QTEST_GUILESS_MAIN(TestMimeMessage)
#include "tst_mimemessage.moc"
