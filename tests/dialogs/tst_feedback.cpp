// The feedback form against SMTP servers on 127.0.0.1: the two mails with the
// newest crash report only when ticked, the address checks, a refused login,
// a server that is down and one that never answers (the form stays busy).
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTranslator>
#include <QtTest>

#include "TestHome.h"

#include "CAppSettings.h"
#include "CFeedbackMail.h"
#include "DialogTestTools.h"
#include "KZFeedback.h"
#include "KZStyleButton.h"
#include "ModalScript.h"
#include "SmtpTestServer.h"

namespace {

// Doubles as the sender of both mails and as the recipient of the crash report mail, so the
// recipient is what tells that mail from the feedback itself, which goes to kSupport.
const QString kUser = QStringLiteral("feedback@kadro.test");
const QString kPassword = QStringLiteral("s3cret pass");
const QString kSupport = QStringLiteral("support@kadro.test");
const QString kSubject = QStringLiteral("Vestrel Kadro for Mac Customer Feedback");

// Line ends are unified before the trailing ones are chopped: "text\r\n\r\n" becomes "text\n\n"
// and then "text". In the other order a "\r" would be left at the end. Line breaks inside the text
// stay and count in the comparison.
QString Body(const QJsonObject& obMail)
{
    QString strBody = obMail.value("body").toString();
    strBody.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    while (strBody.endsWith(QLatin1Char('\n')))
        strBody.chop(1);
    return strBody;
}

// A missing value or one that is not an array gives an empty list, so a mail without the field
// fails the comparison instead of stopping the test run.
QStringList Strings(const QJsonValue& obValue)
{
    QStringList obLItems;
    for (const QJsonValue& obItem : obValue.toArray())
        obLItems << obItem.toString();
    return obLItems;
}

} // namespace

class TstFeedback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls this before each test function and before each row of a data-driven one.
    void init();
    void addressIsChecked_data();
    void addressIsChecked();
    void sendsCrashReportThenFeedback();
    void attachesNothingWhenUnticked();
    void emptyMessageGetsFixedBody();
    void refusedLoginFails();
    void serverDownFails();
    void staysBusyWhileServerIsSilent();
    void textsAndButtons();

private:
    // Fills and submits the form; answers the result box. False on a time-out.
    bool Submit(KZFeedback& obDialog, const QString& strAddress, const QString& strText,
        bool bAttach, bool* pSuccess);
    // The default is the password the server accepts; refusedLoginFails passes another one.
    void Configure(int nPort, const QString& strPassword = kPassword);
    void WriteReport(const QString& strName, int nAgeSeconds);

    kztest::TestHome m_obHome;
    // One server serves all tests and its list of mails keeps growing. A test therefore notes the
    // size first and looks only at the mails after it.
    SmtpTestServer m_obServer { kUser, kPassword };
    // Records the texts and titles of the boxes it has answered, which is how the tests learn what
    // the user would have seen.
    ModalScript* m_pAnswerer = nullptr;
};

void TstFeedback::initTestCase()
{
    // Has to come first, since the crash report folder and the settings file are both placed under
    // this home.
    QVERIFY(m_obHome.Init());
    QString strError;
    QVERIFY2(m_obServer.start(&strError), qPrintable(strError));
    // Every box is answered with OK.
    m_pAnswerer = new ModalScript;
    m_pAnswerer->SetOtherwise(ModalScript::Click("pushButton_ok"));
    // Stops before anything is written if the folder lies outside the test home, so that the real
    // reports of the user running the tests are not mixed with these.
    QVERIFY(CFeedbackMail::CrashReportFolder().startsWith(m_obHome.Home()));
    QVERIFY(QDir().mkpath(CFeedbackMail::CrashReportFolder()));
    // Three matching reports and one of another program.
    WriteReport("Vestrel Kadro_2026-12-01.crash", 300);
    // At 10 seconds this is the newest of the three matching reports, and the one the crash mail
    // has to carry. It is written second, so neither the first nor the last file written would be
    // the right pick.
    WriteReport("Vestrel Kadro_2026-12-03.crash", 10);
    WriteReport("Vestrel Kadro_2026-12-02.crash", 200);
    // Newer than the others at 1 second: a choice by time alone, without a look at the name, would
    // attach this one.
    WriteReport("Other App_2026-12-04.crash", 1);
}

void TstFeedback::init()
{
    // Submit waits until a box text is present. A text left from the test before would end that
    // wait at once and be compared in place of the new one.
    m_pAnswerer->ClearSeen();
    // Puts back the working port and password after tests that configured others.
    Configure(m_obServer.port("starttls"));
}

void TstFeedback::Configure(int nPort, const QString& strPassword)
{
    UseSettings(m_obHome.Home() + "/kadropro.ini",
        { { "Feedback/SmtpHost", "127.0.0.1" }, { "Feedback/SmtpPort", nPort },
            { "Feedback/Account", kUser }, { "Feedback/Password", strPassword },
            { "Feedback/SupportAddress", kSupport }, { "Feedback/CaFile", m_obServer.caFile() } });
}

// The content repeats the file name, so the attached bytes show which report was read. A failing
// check here marks the test as failed but returns only from this helper, not from its caller.
void TstFeedback::WriteReport(const QString& strName, int nAgeSeconds)
{
    QFile obFile(CFeedbackMail::CrashReportFolder() + "/" + strName);
    QVERIFY(obFile.open(QIODevice::WriteOnly));
    obFile.write("report " + strName.toUtf8());
    // Buffered bytes written after the time is set would move the modification time back to now,
    // and the ages would no longer differ. Flushing first leaves nothing for the close to write.
    QVERIFY(obFile.flush());
    // The age is subtracted from the current time: 300 gives a file last changed five minutes ago.
    QVERIFY(obFile.setFileTime(
        QDateTime::currentDateTime().addSecs(-nAgeSeconds), QFileDevice::FileModificationTime));
}

// Drives the form as a user would, then waits twice: for the signal with the result and for the
// box that reports it. After a true return the caller can compare the box texts without waiting
// again. On a time-out of the first wait pSuccess is left as it was.
bool TstFeedback::Submit(KZFeedback& obDialog, const QString& strAddress, const QString& strText,
    bool bAttach, bool* pSuccess)
{
    obDialog.show();
    obDialog.form().lineEdit_email->setText(strAddress);
    obDialog.form().textEdit->setPlainText(strText);
    obDialog.form().checkBox->setChecked(bAttach);
    QSignalSpy obFinished(&obDialog, &KZFeedback::SignalSendFinished);
    obDialog.form().pushButton->click();
    // The wait runs the event loop and counts only signals that arrive during it. The form must
    // therefore report its result after click() has returned; a signal emitted within click()
    // would end here as a time-out.
    if (!obFinished.wait(30000))
        return false;
    *pSuccess = obFinished.at(0).at(0).toBool();
    // The box may open only after the signal, so its text is polled for up to 5 seconds while
    // events go on being handled.
    QElapsedTimer obTimer;
    obTimer.start();
    while (m_pAnswerer->BoxTexts().isEmpty() && obTimer.elapsed() < 5000)
        QTest::qWait(20);
    return !m_pAnswerer->BoxTexts().isEmpty();
}

void TstFeedback::addressIsChecked_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << ""
                           << "Please enter your email address."
                           << "Feedback";
    // A single blank is not treated as empty: it gets the message for an invalid address, not the
    // one asking for an address.
    QTest::newRow("blank") << " "
                           << "Please enter a valid email address."
                           << "Feedback";
    QTest::newRow("no at") << "user.example.org"
                           << "Please enter a valid email address."
                           << "Feedback";
}

void TstFeedback::addressIsChecked()
{
    QFETCH(QString, address);
    QFETCH(QString, text);
    QFETCH(QString, title);
    // Taken before the click, so that mails of earlier tests do not count.
    const int nMails = m_obServer.mails().size();
    KZFeedback obDialog;
    obDialog.show();
    obDialog.form().lineEdit_email->setText(address);
    obDialog.form().textEdit->setPlainText("kept");
    obDialog.form().pushButton->click();
    // Compared without waiting, so the box has to be opened and answered within click().
    QCOMPARE(m_pAnswerer->BoxTexts(), QStringList { text });
    QCOMPARE(m_pAnswerer->BoxTitles(), QStringList { title });
    // A rejected address must leave the form as it was: not sending, still open and with the typed
    // text in place.
    QVERIFY(!obDialog.IsSending());
    QVERIFY(obDialog.isVisible());
    QCOMPARE(obDialog.form().textEdit->toPlainText(), QStringLiteral("kept"));
    // Gives a mail sent by mistake time to reach the server before the count is compared.
    QTest::qWait(200);
    QCOMPARE(m_obServer.mails().size(), nMails);
}

void TstFeedback::sendsCrashReportThenFeedback()
{
    const int nMails = m_obServer.mails().size();
    KZFeedback obDialog;
    bool bSuccess = false;
    QVERIFY(Submit(obDialog, "user@example.org", "It froze on the photos page.", true, &bSuccess));
    QVERIFY(bSuccess);
    QCOMPARE(m_pAnswerer->BoxTexts(), QStringList { "Submitted successfully." });
    // Submit returns as soon as the box text is recorded, which can be before the form has closed,
    // hence the polling.
    QTRY_VERIFY(!obDialog.isVisible());

    // Skips the mails of earlier tests. The order matters too: the crash report comes first, the
    // feedback second.
    const QList<QJsonObject> obLMails = m_obServer.mails().mid(nMails);
    QCOMPARE(obLMails.size(), 2);
    const QJsonObject obCrash = obLMails.at(0);
    QVERIFY(obCrash.value("tls").toBool());
    QCOMPARE(obCrash.value("mail_from").toString(), kUser);
    // The crash report goes back to the sending account, not to the support address.
    QCOMPARE(Strings(obCrash.value("rcpt_tos")), QStringList { kUser });
    QCOMPARE(obCrash.value("subject").toString(), kSubject);
    QCOMPARE(Body(obCrash), QStringLiteral("ravelin for Mac"));
    const QJsonArray obAttachments = obCrash.value("attachments").toArray();
    QCOMPARE(obAttachments.size(), 1);
    QCOMPARE(obAttachments.at(0)["filename"].toString(),
        QStringLiteral("Vestrel Kadro_2026-12-03.crash"));
    // The server reports attachments as hex text. Decoded, they must equal what WriteReport put
    // into the file, which shows that the content was sent and not just the name.
    QCOMPARE(QByteArray::fromHex(obAttachments.at(0)["hex"].toString().toLatin1()),
        QByteArray("report Vestrel Kadro_2026-12-03.crash"));

    const QJsonObject obFeedback = obLMails.at(1);
    QVERIFY(obFeedback.value("tls").toBool());
    QCOMPARE(obFeedback.value("mail_from").toString(), kUser);
    QCOMPARE(Strings(obFeedback.value("rcpt_tos")), QStringList { kSupport });
    QCOMPARE(obFeedback.value("subject").toString(), kSubject);
    // The address is appended to the message on a line of its own that starts with a blank.
    QCOMPARE(
        Body(obFeedback), QStringLiteral("It froze on the photos page.\n Email:user@example.org"));
    QVERIFY(obFeedback.value("attachments").toArray().isEmpty());
    // The "from" field is a list of entries that are lists themselves; the first item of the first
    // entry is the display name.
    QCOMPARE(obFeedback.value("from").toArray().at(0).toArray().at(0).toString(),
        QStringLiteral("Kadro_forMac_V5.6.0.9"));
    // The last word is the outcome of the login, here accepted; refusedLoginFails looks for
    // "False".
    QVERIFY(m_obServer.authAttempts().contains("starttls " + kUser + " True"));
}

void TstFeedback::attachesNothingWhenUnticked()
{
    const int nMails = m_obServer.mails().size();
    KZFeedback obDialog;
    bool bSuccess = false;
    QVERIFY(Submit(obDialog, "user@example.org", "No log, please.", false, &bSuccess));
    QVERIFY(bSuccess);
    const QList<QJsonObject> obLMails = m_obServer.mails().mid(nMails);
    // The reports from initTestCase are still in the folder, so a single mail means that the tick
    // box alone holds back the crash mail.
    QCOMPARE(obLMails.size(), 1);
    QCOMPARE(Strings(obLMails.at(0).value("rcpt_tos")), QStringList { kSupport });
    QVERIFY(obLMails.at(0).value("attachments").toArray().isEmpty());
}

void TstFeedback::emptyMessageGetsFixedBody()
{
    const int nMails = m_obServer.mails().size();
    KZFeedback obDialog;
    bool bSuccess = false;
    // "@" alone passes the address check.
    QVERIFY(Submit(obDialog, "@", QString(), false, &bSuccess));
    QVERIFY(bSuccess);
    const QList<QJsonObject> obLMails = m_obServer.mails().mid(nMails);
    QCOMPARE(obLMails.size(), 1);
    // The fixed sentence takes the place of the message, and the address line is still added after
    // it.
    QCOMPARE(Body(obLMails.at(0)),
        QStringLiteral("Vestrel Kadro for Mac Customer Feedback return is Empty.\n Email:@"));
}

void TstFeedback::refusedLoginFails()
{
    Configure(m_obServer.port("starttls"), "wrong password");
    const int nMails = m_obServer.mails().size();
    KZFeedback obDialog;
    // Starts as true so that the false checked below can only have come from the signal.
    bool bSuccess = true;
    QVERIFY(Submit(obDialog, "user@example.org", "Typed text", true, &bSuccess));
    QVERIFY(!bSuccess);
    QCOMPARE(m_pAnswerer->BoxTexts(), QStringList { "Failed" });
    // After a failure the form stays open with both inputs and an enabled button, so the user can
    // try again without typing anything twice.
    QVERIFY(obDialog.isVisible());
    QCOMPARE(obDialog.form().lineEdit_email->text(), QStringLiteral("user@example.org"));
    QCOMPARE(obDialog.form().textEdit->toPlainText(), QStringLiteral("Typed text"));
    QVERIFY(obDialog.form().pushButton->isEnabled());
    // Shows that the failure came from the login and not from a connection that was never made.
    QVERIFY(m_obServer.authAttempts().contains("starttls " + kUser + " False"));
    QCOMPARE(m_obServer.mails().size(), nMails);
}

void TstFeedback::serverDownFails()
{
    Configure(SmtpTestServer::closedPort());
    KZFeedback obDialog;
    bool bSuccess = true;
    QVERIFY(Submit(obDialog, "user@example.org", "Anyone there?", true, &bSuccess));
    QVERIFY(!bSuccess);
    QCOMPARE(m_pAnswerer->BoxTexts(), QStringList { "Failed" });
    QVERIFY(obDialog.isVisible());
}

void TstFeedback::staysBusyWhileServerIsSilent()
{
    // Accepts connections and never greets.
    QTcpServer obSilent;
    // Without a port number the system picks a free one, so serverPort() is valid only after this
    // call has succeeded.
    QVERIFY(obSilent.listen(QHostAddress::LocalHost));
    Configure(obSilent.serverPort());
    KZFeedback obDialog;
    obDialog.show();
    obDialog.form().lineEdit_email->setText("user@example.org");
    QSignalSpy obFinished(&obDialog, &KZFeedback::SignalSendFinished);
    obDialog.form().pushButton->click();
    // Checked straight after the click: the busy state has to be set within click(), before the
    // event loop runs again.
    QVERIFY(obDialog.IsSending());
    QTest::qWait(300);
    // The window keeps being served and cannot be closed meanwhile.
    QVERIFY(!obDialog.form().pushButton->isEnabled());
    QVERIFY(!obDialog.form().widget->closeButton()->isEnabled());
    // close() stands for the window system's way out and reject() for the Escape key. Both must be
    // ignored during sending.
    obDialog.close();
    obDialog.reject();
    QVERIFY(obDialog.isVisible());
    // Passes only if the form gives up on the silent server by itself within 30 seconds.
    QVERIFY(obFinished.wait(30000));
    QCOMPARE(obFinished.at(0).at(0).toBool(), false);
    QTRY_COMPARE(m_pAnswerer->BoxTexts(), QStringList { "Failed" });
    QVERIFY(obDialog.form().widget->closeButton()->isEnabled());
    // Once the result is in, the same call that was ignored above has to work.
    obDialog.close();
    QVERIFY(!obDialog.isVisible());
}

void TstFeedback::textsAndButtons()
{
    // The product name is a key: the catalogue's display name is shown.
    QTranslator obCatalogue;
    // Installed before the form is built, so that its texts are looked up in the catalogue from
    // the start.
    QVERIFY(InstallEnglishCatalogue(obCatalogue));
    KZFeedback obDialog;
    obDialog.show();
    const Ui_KZFeedback& ui = obDialog.form();
    QCOMPARE(ui.widget->titleLabel()->text(), QStringLiteral("Feedback"));
    QCOMPARE(ui.label_3->text(),
        QStringLiteral("Send us your comments or technical problems about Vestrel Kadro Pro."));
    QCOMPARE(ui.label_2->text(), QStringLiteral("E-mail:"));
    QCOMPARE(ui.label->text(), QStringLiteral("Content:"));
    QCOMPARE(ui.lineEdit_email->placeholderText(), QStringLiteral("Enter your email address"));
    QCOMPARE(ui.checkBox->text(),
        QStringLiteral("Attach the log file (check the box to send automatically)."));
    // Ticked from the start, so a crash report goes along unless the user unticks the box.
    QVERIFY(ui.checkBox->isChecked());
    QCOMPARE(ui.pushButton->text(), QStringLiteral("Submit"));
    QVERIFY(ui.pushButton->isEnabled());
    QCOMPARE(obDialog.size(), QSize(553, 358));
    // Focus arrives with the activation of the window, through events handled after show(), so it
    // is polled.
    QTRY_VERIFY(ui.lineEdit_email->hasFocus());
}

QTEST_MAIN(TstFeedback)
#include "tst_feedback.moc"
