// The update check against an HTTPS server on 127.0.0.1 with a certificate
// made for the run: a newer version with notes and link, versions that are
// not newer, an error status, an empty body, a time-out and addresses that
// are not https.
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "AutoUpdate.h"
#include "CAppSettings.h"
#include "CSkin.h"
#include "DialogTestTools.h"
#include "HttpGet.h"
#include "TestServerTools.h"
#include "libAutoUpdate.h"

namespace {

// The two trailing blanks belong to the text, because the label is compared exactly.
const QString kChecking = QStringLiteral("Checking for update now, please wait...  ");
const QString kNoUpdate = QStringLiteral("No update is available.");

// Builds the path and query that serve as a route's key. Query("ver") gives
// /verinfo.php?pid=p203&type=ver, which must match the request character for character.
QString Query(const QString& strType)
{
    return QStringLiteral("/verinfo.php?pid=p203&type=") + strType;
}

} // namespace

// One server process serves all tests. A test first describes the answers with SetRoutes and, if
// needed, changes the settings with UseBase. It then creates the dialog, which starts the check
// without being shown, so both steps have to come first.
class TstAutoUpdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void versionsCompareByNumber_data();
    void versionsCompareByNumber();
    void replyTypeFromAddress_data();
    void replyTypeFromAddress();
    void newerVersionShowsNotesAndLink();
    void frenchOpensFrenchDownload();
    void notNewerSaysNoUpdate_data();
    void notNewerSaysNoUpdate();
    void errorStatusAndEmptyBodyKeepWaiting_data();
    void errorStatusAndEmptyBodyKeepWaiting();
    void timeOutSaysNoUpdate();
    void addressesOtherThanHttpsAreRefused_data();
    void addressesOtherThanHttpsAreRefused();
    void typeOutsideTableSendsNothing();

private:
    void SetRoutes(const QJsonObject& obRoutes);
    QString Url(const QString& strPath) const
    {
        // Usable only once initTestCase has learned the port. An empty path gives the bare base
        // address.
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_nPort).arg(strPath);
    }
    QJsonObject UpdateRoutes(const QString& strVersion) const;
    void UseBase(const QString& strBase, int nTimeoutMs = 10000);

    QTemporaryDir m_obDir;
    QProcess m_obServer;
    int m_nPort = 0;
    UrlCatcher m_obCatcher;
};

void TstAutoUpdate::initTestCase()
{
    QVERIFY(m_obDir.isValid());
    const QString strCert = m_obDir.filePath("server.pem");
    const QString strKey = m_obDir.filePath("server.key");
    QString strError;
    QVERIFY2(TestServerTools::makeCertificate(
                 strKey, strCert, "/CN=127.0.0.1", "IP:127.0.0.1,DNS:localhost", &strError),
        qPrintable(strError));

    // The run's certificate is the one authority trusted here.
    QSslConfiguration obSsl = QSslConfiguration::defaultConfiguration();
    // Replaces the whole list of authorities instead of adding to it. As the default configuration
    // it applies to connections made later, so it is set before any dialog exists.
    obSsl.setCaCertificates(QSslCertificate::fromPath(strCert));
    QVERIFY(!obSsl.caCertificates().isEmpty());
    QSslConfiguration::setDefaultConfiguration(obSsl);

    // Puts a routes file in place before the server is started with its path.
    SetRoutes({});
    // The server's error output goes to the test's own, while standard output stays readable for
    // the port line.
    m_obServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_obServer.start(TestServerTools::python(),
        { KZ_SOURCE_DIR "/tests/dialogs/update_server.py", strCert, strKey,
            m_obDir.filePath("routes.json") });
    QVERIFY(m_obServer.waitForStarted(10000));
    QByteArray obOut;
    QElapsedTimer obTimer;
    obTimer.start();
    // Output may arrive in pieces, so it is collected until a full line is there. After 20 seconds
    // the loop gives up, and the check below fails with whatever was received.
    while (!obOut.contains('\n') && obTimer.elapsed() < 20000) {
        m_obServer.waitForReadyRead(200);
        obOut += m_obServer.readAllStandardOutput();
    }
    QVERIFY2(obOut.startsWith("PORT "), obOut.constData());
    // "PORT 40123" followed by a line break yields 40123. Text that is no number yields 0, which
    // the next check rejects.
    m_nPort = obOut.mid(5).trimmed().toInt();
    QVERIFY(m_nPort > 0);
    // From here on, opened web addresses end up in the catcher's list and no browser starts.
    QDesktopServices::setUrlHandler("https", &m_obCatcher, "open");
    QDesktopServices::setUrlHandler("http", &m_obCatcher, "open");
}

void TstAutoUpdate::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    // Closing the channel gives the server end of input. If it has not finished within 5 seconds
    // it is killed, so that no process outlives the run.
    m_obServer.closeWriteChannel();
    if (!m_obServer.waitForFinished(5000))
        m_obServer.kill();
}

// Runs before each test and undoes what an earlier one may have left: caught addresses, another
// language, a different base address or a short time-out. The routes are not reset, so a test that
// depends on them sets its own.
void TstAutoUpdate::init()
{
    m_obCatcher.m_obLUrls.clear();
    g_sAppLanguage = QStringLiteral("English");
    UseBase(Url(QString()));
}

// Rewrites the whole settings file, so the French download address has to be given again on every
// call.
void TstAutoUpdate::UseBase(const QString& strBase, int nTimeoutMs)
{
    UseSettings(m_obDir.filePath("kadropro.ini"),
        { { "Update/BaseUrl", strBase }, { "Update/TimeoutMs", nTimeoutMs },
            { "Update/FrenchDownloadUrl", Url("/download/trial/Vestrel-kadro-home.dmg") } });
}

// Replaces all routes. Each key is a path with its query, and its value holds the body and, where
// wanted, a status or a delay. The file is closed on return, so the answers are complete before a
// dialog asks for them.
void TstAutoUpdate::SetRoutes(const QJsonObject& obRoutes)
{
    QFile obFile(m_obDir.filePath("routes.json"));
    QVERIFY(obFile.open(QIODevice::WriteOnly));
    obFile.write(QJsonDocument(obRoutes).toJson());
}

// Answers for a complete check. The info reply is not the notes themselves but their address,
// which needs a further request. The notes carry an image and a link, so a test can see which of
// the two is kept.
QJsonObject TstAutoUpdate::UpdateRoutes(const QString& strVersion) const
{
    return QJsonObject {
        { Query("ver"), QJsonObject { { "body", strVersion } } },
        { Query("info"), QJsonObject { { "body", Url("/notes?lang=en") } } },
        { "/notes?lang=en",
            QJsonObject { { "body",
                "<p><b>Bug fixes</b> <img src=\"" KZ_SOURCE_DIR
                "/Resources/app.png\"> and <a href=\"https://example.com\">more</a></p>" } } },
        { Query("plink"), QJsonObject { { "body", Url("/download/Kadro-5.7.dmg") } } },
    };
}

void TstAutoUpdate::versionsCompareByNumber_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("newer");
    QTest::newRow("equal") << "5.6.0.9" << false;
    QTest::newRow("older") << "5.6.0.8" << false;
    QTest::newRow("shorter equal") << "5.6.0.9.0" << false;
    QTest::newRow("shorter older") << "5.6" << false;
    // Fields compare as numbers: 10 is above 9, although as text "10" would sort before "9".
    QTest::newRow("two digits") << "5.6.0.10" << true;
    QTest::newRow("minor") << "5.6.1" << true;
    QTest::newRow("major") << "10.0.0.0" << true;
    QTest::newRow("one field") << "6" << true;
    QTest::newRow("longer later") << "5.6.0.9.1" << true;
    // Blanks around the version are ignored, but any other stray character, sign or empty field
    // makes the text no version, and that never counts as newer.
    QTest::newRow("blanks around") << " 5.7\n" << true;
    QTest::newRow("not a version") << "new!" << false;
    QTest::newRow("trailing text") << "5.7.0.0beta" << false;
    QTest::newRow("empty field") << "5..7" << false;
    QTest::newRow("signed") << "+6" << false;
}

void TstAutoUpdate::versionsCompareByNumber()
{
    QFETCH(QString, offered);
    QFETCH(bool, newer);
    QCOMPARE(libAutoUpdate::IsNewerVersion(offered, CAppSettings::kAppVersion), newer);
}

void TstAutoUpdate::replyTypeFromAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("type");
    QTest::newRow("ver") << "https://h/verinfo.php?pid=p203&type=ver" << 0;
    QTest::newRow("plink") << "https://h/verinfo.php?pid=p203&type=plink" << 4;
    // The type must end the address, so the added &x=1 turns a plink address into 100, the result
    // for an address without a known type.
    QTest::newRow("name continues") << "https://h/verinfo.php?type=plink&x=1" << 100;
    // Only the ending counts, not the page, so a notes address that ends this way is taken for a
    // plink reply.
    QTest::newRow("page ending in plink") << "https://h/notes?type=plink" << 4;
    QTest::newRow("no type") << "https://h/notes" << 100;
    QTest::newRow("empty") << "" << -1;
}

void TstAutoUpdate::replyTypeFromAddress()
{
    QFETCH(QString, url);
    QFETCH(int, type);
    QCOMPARE(libAutoUpdate::TypeOfUrl(url), type);
}

void TstAutoUpdate::newerVersionShowsNotesAndLink()
{
    SetRoutes(UpdateRoutes("5.6.0.10"));
    // The product name is a key: the catalogue's display name is shown.
    QTranslator obCatalogue;
    // Installed before the dialog is built so that its texts are looked up in the catalogue.
    // Declared first, the translator is also destroyed after the dialog.
    QVERIFY(InstallEnglishCatalogue(obCatalogue));
    AutoUpdate obDialog;
    obDialog.show();
    const Ui_AutoUpdate& ui = obDialog.form();
    QCOMPARE(ui.widget->titleLabel()->text(), QStringLiteral("Update    "));
    QCOMPARE(ui.label_product_name->text(), QStringLiteral("Vestrel Kadro Pro"));
    // Replies arrive through the event loop, which the test has not run yet, so the waiting text
    // and the disabled buttons can still be seen.
    QCOMPARE(ui.label_what_new_text->text(), kChecking);
    QCOMPARE(ui.pushButton_update->text(), QStringLiteral("Update"));
    QCOMPARE(ui.pushButton_skip->text(), QStringLiteral("Close"));
    QVERIFY(!ui.pushButton_update->isEnabled());
    QVERIFY(!ui.pushButton_skip->isEnabled());

    // The link comes with the last reply, so once it is there the version and the notes have been
    // handled too. The macro keeps the event loop running while it waits.
    QTRY_COMPARE_WITH_TIMEOUT(obDialog.Link(), Url("/download/Kadro-5.7.dmg"), 10000);
    QCOMPARE(obDialog.Step(), 4);
    const QString strNotes = ui.label_what_new_text->text();
    QVERIFY(strNotes.contains("Bug fixes"));
    QVERIFY(strNotes.contains("href=\"https://example.com\""));
    // The image is dropped although its file address is local, while the bold text and the link
    // stay.
    QVERIFY(!strNotes.contains("<img"));
    QVERIFY(!ui.label_what_new_text->openExternalLinks());
    QVERIFY(ui.pushButton_update->isEnabled());
    QVERIFY(ui.pushButton_skip->isEnabled());

    // Update hands the link over and leaves the dialog open; only the other button closes it.
    ui.pushButton_update->click();
    QCOMPARE(m_obCatcher.m_obLUrls, QList<QUrl> { QUrl(Url("/download/Kadro-5.7.dmg")) });
    QVERIFY(obDialog.isVisible());
    ui.pushButton_skip->click();
    QVERIFY(!obDialog.isVisible());
}

void TstAutoUpdate::frenchOpensFrenchDownload()
{
    SetRoutes(UpdateRoutes("6"));
    // Has to be set before the dialog is created, and init restores English for the next test.
    g_sAppLanguage = QStringLiteral("FRENCH");
    AutoUpdate obDialog;
    QTRY_VERIFY_WITH_TIMEOUT(!obDialog.Link().isEmpty(), 10000);
    obDialog.form().pushButton_update->click();
    // The address comes from the Update/FrenchDownloadUrl setting, not from the plink reply that
    // Link() waited for.
    QCOMPARE(
        m_obCatcher.m_obLUrls, QList<QUrl> { QUrl(Url("/download/trial/Vestrel-kadro-home.dmg")) });
}

void TstAutoUpdate::notNewerSaysNoUpdate_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("equal") << "5.6.0.9";
    QTest::newRow("older") << "5.6.0.8";
    QTest::newRow("text") << "none";
}

void TstAutoUpdate::notNewerSaysNoUpdate()
{
    QFETCH(QString, version);
    SetRoutes(UpdateRoutes(version));
    AutoUpdate obDialog;
    obDialog.show();
    // The close button becoming enabled marks the end of the check.
    QTRY_VERIFY_WITH_TIMEOUT(obDialog.form().pushButton_skip->isEnabled(), 10000);
    QCOMPARE(obDialog.form().label_what_new_text->text(), kNoUpdate);
    QVERIFY(!obDialog.form().pushButton_update->isEnabled());
    // Step 0 shows that the check stopped at the version reply, although routes for the later
    // requests were available.
    QCOMPARE(obDialog.Step(), 0);
    obDialog.form().pushButton_skip->click();
    QVERIFY(!obDialog.isVisible());
}

void TstAutoUpdate::errorStatusAndEmptyBodyKeepWaiting_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");
    QTest::newRow("server error") << 500 << "5.7";
    QTest::newRow("not found") << 404 << "5.7";
    QTest::newRow("empty body") << 200 << "";
}

void TstAutoUpdate::errorStatusAndEmptyBodyKeepWaiting()
{
    QFETCH(int, status);
    QFETCH(QString, body);
    SetRoutes({ { Query("ver"), QJsonObject { { "status", status }, { "body", body } } } });
    AutoUpdate obDialog;
    // The spies miss nothing even though the dialog has already started its request, because
    // replies are delivered only once the event loop runs.
    QSignalSpy obInfo(obDialog.Service(), &libAutoUpdate::signalGetInfo);
    QSignalSpy obFailed(obDialog.Service(), &libAutoUpdate::signalGetFailed);
    QTRY_COMPARE_WITH_TIMEOUT(obInfo.count() + obFailed.count(), 1, 10000);
    // An empty body with status 200 still counts as a reply and arrives as signalGetInfo, whereas
    // 500 and 404 arrive as signalGetFailed.
    QCOMPARE(obInfo.count(), status == 200 ? 1 : 0);
    // Leaves time for a late change to the dialog, so that the unchanged text and buttons below
    // mean something.
    QTest::qWait(100);
    QCOMPARE(obDialog.form().label_what_new_text->text(), kChecking);
    QVERIFY(!obDialog.form().pushButton_update->isEnabled());
    QVERIFY(!obDialog.form().pushButton_skip->isEnabled());
}

void TstAutoUpdate::timeOutSaysNoUpdate()
{
    // The time-out of 500 ms is shorter than the delay of the route below, and it must be in the
    // settings before the dialog starts its request.
    UseBase(Url(QString()), 500);
    SetRoutes({ { Query("ver"), QJsonObject { { "body", "5.7" }, { "delay", 3 } } } });
    AutoUpdate obDialog;
    QSignalSpy obFailed(obDialog.Service(), &libAutoUpdate::signalGetFailed);
    QTRY_COMPARE_WITH_TIMEOUT(obFailed.count(), 1, 5000);
    // The second argument of the signal carries the reason, which tells a time-out from other
    // failures.
    QCOMPARE(obFailed.at(0).at(1).toInt(), int(HttpGet::FR_TIMEOUT));
    QCOMPARE(obDialog.form().label_what_new_text->text(), kNoUpdate);
    QVERIFY(obDialog.form().pushButton_skip->isEnabled());
    QVERIFY(!obDialog.form().pushButton_update->isEnabled());
}

void TstAutoUpdate::addressesOtherThanHttpsAreRefused_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("infoAddress");
    QTest::addColumn<QString>("link");
    // The port is already known here, since Qt Test calls initTestCase before any data function.
    const QString strHttp = QStringLiteral("http://127.0.0.1:%1").arg(m_nPort);
    // Each row spoils one address and leaves the other columns empty, which tells the test to keep
    // the working value.
    QTest::newRow("service base") << strHttp << ""
                                  << "";
    QTest::newRow("notes address") << "" << strHttp + "/notes?lang=en"
                                   << "";
    QTest::newRow("file notes") << ""
                                << "file:///etc/passwd"
                                << "";
    QTest::newRow("download link") << ""
                                   << ""
                                   << "javascript:alert(1)";
}

void TstAutoUpdate::addressesOtherThanHttpsAreRefused()
{
    QFETCH(QString, base);
    QFETCH(QString, infoAddress);
    QFETCH(QString, link);
    // 5.7 is newer than the program, so the check goes on past the version and reaches the notes
    // address or download link under test.
    QJsonObject obRoutes = UpdateRoutes("5.7");
    if (!base.isEmpty())
        UseBase(base);
    if (!infoAddress.isEmpty())
        obRoutes[Query("info")] = QJsonObject { { "body", infoAddress } };
    if (!link.isEmpty())
        obRoutes[Query("plink")] = QJsonObject { { "body", link } };
    SetRoutes(obRoutes);
    AutoUpdate obDialog;
    QTRY_COMPARE_WITH_TIMEOUT(obDialog.form().label_what_new_text->text(), kNoUpdate, 10000);
    QVERIFY(obDialog.form().pushButton_skip->isEnabled());
    QVERIFY(!obDialog.form().pushButton_update->isEnabled());
    QVERIFY(obDialog.Link().isEmpty());
    // click() does nothing on a disabled button, so the catcher must stay empty.
    obDialog.form().pushButton_update->click();
    QVERIFY(m_obCatcher.m_obLUrls.isEmpty());
}

void TstAutoUpdate::typeOutsideTableSendsNothing()
{
    SetRoutes(UpdateRoutes("5.7"));
    libAutoUpdate obService;
    QSignalSpy obInfo(&obService, &libAutoUpdate::signalGetInfo);
    QSignalSpy obFailed(&obService, &libAutoUpdate::signalGetFailed);
    // The types run from 0 to 4, so 5 and -1 are the nearest values outside. The valid request
    // that follows shows that the service still works after them.
    obService.getInfo("p203", 5);
    obService.getInfo("p203", -1);
    obService.getInfo("p203", 0);
    QTRY_COMPARE_WITH_TIMEOUT(obInfo.count(), 1, 10000);
    // Gives a stray reply to the first two calls time to arrive before the count is checked again.
    QTest::qWait(300);
    QCOMPARE(obInfo.count(), 1);
    QCOMPARE(obInfo.at(0).at(0).toInt(), int(UIT_VER));
    QCOMPARE(obInfo.at(0).at(1).toString(), QStringLiteral("5.7"));
    QVERIFY(obFailed.isEmpty());
}

QTEST_MAIN(TstAutoUpdate)
#include "tst_autoupdate.moc"
