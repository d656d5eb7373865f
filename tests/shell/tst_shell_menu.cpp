// The Help menu, its links, the security level, the update check against a
// local HTTPS server and the exit question with the start of cachesweep.

#include "ShellFixture.h"
#include "TestFiles.h"

#include "AppStartUp.h"
#include "CController.h"
#include "CTaskCallback.h"
#include "DialogTestTools.h"
#include "EraseAllDataView.h"
#include "KZEraseAllDataModel.h"
#include "KZMessageBox.h"
#include "MainView.h"
#include "SafeLevelSettingDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Checks what the Help menu offers and opens, how the security level is stored, when an update is
// announced and how the window closes. initTestCase makes a certificate, starts a local server
// with it and points the settings at that server. A test then writes its link file or settings,
// builds a new window with newView and triggers an action, while UrlCatcher takes the addresses
// meant for a browser and ModalScript answers the dialogs. Files come before the window and
// answers before the trigger. After each row cleanup removes the link file and restores the
// settings.
ShellFixture g_obFixture;

// An HTTPS server on 127.0.0.1 that answers every request with one status
// and body and keeps the request paths.
class LocalHttpsServer : public QTcpServer {
public:
    LocalHttpsServer(const QSslCertificate& obCert, const QSslKey& obKey)
        : m_obCert(obCert)
        , m_obKey(obKey)
    {
    }

    // Status and body are read when a request comes in, so a test can change them without starting
    // the server again.
    int m_nStatus = 200;
    QByteArray m_obBody;
    // Paths pile up over all windows that send a request, so a test that counts on the first one
    // clears the list beforehand.
    QStringList m_obLPaths;

protected:
    // Builds the socket itself because QTcpServer would make a plain QTcpSocket, which cannot do
    // TLS. The server lives in the test's thread, so a client gets its answer while the test lets
    // the event loop run, not during a blocking call.
    void incomingConnection(qintptr nSocket) override
    {
        QSslSocket* pSocket = new QSslSocket(this);
        if (!pSocket->setSocketDescriptor(nSocket)) {
            // Nothing is connected to this socket yet, so no signal would free it later and it is
            // deleted at once.
            delete pSocket;
            return;
        }
        // Certificate and key must be in place before startServerEncryption, as the handshake
        // presents them.
        pSocket->setLocalCertificate(m_obCert);
        pSocket->setPrivateKey(m_obKey);
        // A request may arrive in several pieces, so they are collected across readyRead calls.
        // The lambda shares ownership of the buffer, which goes away with the socket's connection.
        auto pBuffer = std::make_shared<QByteArray>();
        connect(pSocket, &QSslSocket::readyRead, pSocket, [this, pSocket, pBuffer] {
            pBuffer->append(pSocket->readAll());
            // The empty line ends the request header. Until it has arrived the path could be cut
            // short, so nothing is answered yet.
            if (!pBuffer->contains("\r\n\r\n"))
                return;
            // The second word of the request line is the path: "GET /verinfo.php HTTP/1.1" gives
            // "/verinfo.php". value(1) gives an empty entry instead of failing if there is no
            // second word.
            m_obLPaths << QString::fromLatin1(pBuffer->split(' ').value(1));
            // The length is taken from the body as it is now, so an empty body is announced with 0
            // and the client does not wait for more.
            pSocket->write("HTTP/1.1 " + QByteArray::number(m_nStatus)
                + " X\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                + QByteArray::number(m_obBody.size()) + "\r\n\r\n" + m_obBody);
            // disconnectFromHost still sends what is waiting to be written. Then disconnected() is
            // emitted, which deletes the socket through the connection below.
            pSocket->disconnectFromHost();
        });
        connect(pSocket, &QSslSocket::disconnected, pSocket, &QObject::deleteLater);
        pSocket->startServerEncryption();
    }

private:
    QSslCertificate m_obCert;
    QSslKey m_obKey;
};

// Lists the entries in menu order with their "&" marks. A separator would show up as an empty
// string, so the comparison also covers unexpected ones.
QStringList menuTexts(MainView* pView)
{
    QStringList obL;
    for (QAction* pAction : pView->HelpMenu()->actions())
        obL << pAction->text();
    return obL;
}

// Adds the XML declaration and the root element. In the rows below a childMenu holds the name in
// a, the type number in b and the address in c.
QByteArray linkFile(const QByteArray& obMenus)
{
    return "<?xml version=\"1.0\"?><links>" + obMenus + "</links>";
}

} // namespace

class TstShellMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void menuEntries_data();
    void menuEntries();
    void readLinks_data();
    void readLinks();
    void isUrl_data();
    void isUrl();
    void defaultLinks_data();
    void defaultLinks();
    void shippedLinks_data();
    void shippedLinks();
    void securityLevel();
    void securityLevelUnwritable();
    void updateCheck_data();
    void updateCheck();
    void exitQuestion_data();
    void exitQuestion();
    void exitWithTaskRunning_data();
    void exitWithTaskRunning();

private:
    std::unique_ptr<MainView> newView();
    void writeSettings(const QByteArray& obLinks = QByteArray());
    QString m_strLinkFile;
    // Address of the local server with its port, known once the server listens, so writeSettings
    // gives a usable file from then on.
    QByteArray m_obBase;
    // Holds the certificate and key files and removes them from disk when the test object is
    // destroyed.
    QTemporaryDir m_obCertDir;
    std::unique_ptr<LocalHttpsServer> m_pServer;
};

// Prepares what the slots share. The order matters: the server needs the certificate, the base
// address needs the listening port, and the settings need the base address.
void TstShellMenu::initTestCase()
{
    // cachesweep has to lie beside the executable too, because the exit tests wait for it to
    // remove the backup cache.
    QVERIFY(ShellFixture::CopyBesideExecutable({ "cachesweep" }));
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    m_strLinkFile = MainView::HelpLinkFilePath();

    // A certificate made for this run, trusted by this process only.
    const QString strCert = m_obCertDir.path() + "/cert.pem";
    const QString strKey = m_obCertDir.path() + "/key.pem";
    QProcess obOpenSsl;
    // The client reaches the server by its IP address, so the certificate must name that address
    // as an alternative name, or the host check would reject it.
    obOpenSsl.start("openssl",
        { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", strKey, "-out", strCert,
            "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1" });
    QVERIFY(obOpenSsl.waitForFinished(60000));
    QCOMPARE(obOpenSsl.exitCode(), 0);
    const QList<QSslCertificate> obLCerts = QSslCertificate::fromPath(strCert);
    QCOMPARE(obLCerts.size(), 1);
    QFile obKeyFile(strKey);
    QVERIFY(obKeyFile.open(QIODevice::ReadOnly));
    QSslKey obKey(&obKeyFile, QSsl::Rsa);
    QVERIFY(!obKey.isNull());
    // The default configuration is extended and set again instead of replaced, so the authorities
    // already in it stay. It applies to connections configured afterwards, hence before the first
    // window.
    QSslConfiguration obConfig = QSslConfiguration::defaultConfiguration();
    obConfig.addCaCertificates(obLCerts);
    QSslConfiguration::setDefaultConfiguration(obConfig);
    m_pServer.reset(new LocalHttpsServer(obLCerts.first(), obKey));
    // Without a port argument the system picks a free one, so parallel runs do not collide.
    // serverPort() reports it for the next line.
    QVERIFY(m_pServer->listen(QHostAddress::LocalHost));
    m_obBase = "https://127.0.0.1:" + QByteArray::number(m_pServer->serverPort());
    writeSettings();
}

// Writes the Update section with the local server and, when links are given, a Links section after
// it. "FAQ=x" gives a file whose Links section has that one entry. An empty argument leaves the
// section out, which stands for a missing setting.
void TstShellMenu::writeSettings(const QByteArray& obLinks)
{
    kztest::writeFile(ShellFixture::BesideExecutable("kadropro.ini"),
        "[Update]\nBaseUrl=" + m_obBase + "\n" + (obLinks.isEmpty() ? "" : "[Links]\n" + obLinks));
}

// Qt Test calls this after every data row, also after a failed one, so neither a link file nor
// changed settings reach the next row. It also undoes the settings copied by shippedLinks.
void TstShellMenu::cleanup()
{
    QFile::remove(m_strLinkFile);
    writeSettings();
}

// Gives the caller a shown window of its own, destroyed when the row ends. Link file and settings
// have to be written before this call, as the tests below do.
std::unique_ptr<MainView> TstShellMenu::newView()
{
    std::unique_ptr<MainView> pView(new MainView);
    pView->show();
    return pView;
}

void TstShellMenu::menuEntries_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");
    // These three entries are expected in all rows, whatever the link file says. The rows differ
    // just in the two link entries before them.
    const QStringList obLTail { "Set Security Level", "&About", "&Exit" };
    // A null array means that no file is written at all, which is not the same as an empty file.
    QTest::newRow("no file") << QByteArray() << QStringList { "Tutorial", "Contact Us" } + obLTail;
    // A file that cannot be parsed must act like a missing one, so both link entries stay in the
    // menu.
    QTest::newRow("not XML") << QByteArray("<links><menu>")
                             << QStringList { "Tutorial", "Contact Us" } + obLTail;
    QTest::newRow("both offered") << linkFile(
        "<menu><childMenu><a>Tutorial</a><b>1</b><c>https://t.example.org/</c></childMenu>"
        "<childMenu><a>ContactUS</a><b>1</b><c>https://c.example.org/</c></childMenu></menu>")
                                  << QStringList { "Tutorial", "Contact Us" } + obLTail;
    // A missing "ContactUS" entry does not take over the tutorial's type.
    QTest::newRow("tutorial withdrawn, no contact entry")
        << linkFile("<menu><childMenu><a>Tutorial</a><b>0</b><c>x</c></childMenu></menu>")
        << QStringList { "Contact Us" } + obLTail;
    // Type 2 withdraws an entry just as type 0 does above, while type 1 offers it. The file spells
    // the key "ContactUS", the menu shows "Contact Us".
    QTest::newRow("contact withdrawn")
        << linkFile("<menu><childMenu><a>ContactUS</a><b>2</b><c>x</c></childMenu></menu>")
        << QStringList { "Tutorial" } + obLTail;
    // The extra element makes four children instead of three, so the entry is ignored and its type
    // 0 does not withdraw the tutorial.
    QTest::newRow("four children skipped")
        << linkFile("<menu><childMenu><a>Tutorial</a><b>0</b><c>x</c><d/></childMenu></menu>")
        << QStringList { "Tutorial", "Contact Us" } + obLTail;
}

// Compares the menu built from the row's file, then checks where the menu bar lies in the title
// bar.
void TstShellMenu::menuEntries()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    if (!file.isNull())
        kztest::writeFile(m_strLinkFile, file);
    std::unique_ptr<MainView> pView = newView();
    QCOMPARE(menuTexts(pView.get()), entries);
    QCOMPARE(pView->HelpMenu()->title(), QStringLiteral("Help"));
    // The menu bar sits in the title bar and covers none of its buttons.
    QMenuBar* pBar = pView->MenuBar();
    QVERIFY(pBar->isVisible());
    QCOMPARE(pBar->parentWidget(), static_cast<QWidget*>(pView->form().widgetTitle));
    QVERIFY(!pBar->geometry().intersects(pView->form().btnBox->geometry()));
    QVERIFY(!pBar->geometry().intersects(pView->form().lbProduct->geometry()));
    QVERIFY(pBar->actions().contains(pView->HelpMenu()->menuAction()));
    // At the title bar's right end, inside its margin: the bar is no wider
    // than its menu, whose title ends where the bar does.
    const QWidget* pTitle = pView->form().widgetTitle;
    // QRect::right() is left plus width minus 1, hence the + 1. A bar at x 900 that is 50 wide has
    // right() 949 and ends at 950, which fits a title 960 wide with a right margin of 10.
    QCOMPARE(pBar->geometry().right() + 1,
        pTitle->width() - pView->form().horizontalLayoutTitle->contentsMargins().right());
    QCOMPARE(pBar->width(), pBar->sizeHint().width());
}

// The type -5 and the url "before" are the start values in readLinks. A row that expects them says
// that no entry matched and the arguments were left alone.
void TstShellMenu::readLinks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::newRow("no entry: untouched") << linkFile("<menu/>") << "FAQ" << -5 << "before";
    QTest::newRow("key as a substring")
        << linkFile("<menu><childMenu><a>Tutorial "
                    "guide</a><b>1</b><c>https://t.example.org/</c></childMenu></menu>")
        << "Tutorial" << 1 << "https://t.example.org/";
    // Both menus hold the key, and the search does not stop at the first, so type 3 and the second
    // address replace type 1 and the first.
    QTest::newRow("later menu wins") << linkFile(
        "<menu><childMenu><a>Twitter</a><b>1</b><c>https://one.example.org/</c></childMenu></menu>"
        "<menu><childMenu><a>Twitter</a><b>3</b><c>https://two.example.org/</c></childMenu></menu>")
                                     << "Twitter" << 3 << "https://two.example.org/";
    // A type that is no number reads as 0, but the entry still counts as found and its address is
    // taken.
    QTest::newRow("type not a number")
        << linkFile("<menu><childMenu><a>FAQ</a><b>x</b><c>u</c></childMenu></menu>") << "FAQ" << 0
        << "u";
    QTest::newRow("tag names compare case")
        << linkFile("<Menu><childMenu><a>FAQ</a><b>1</b><c>u</c></childMenu></Menu>") << "FAQ" << -5
        << "before";
}

void TstShellMenu::readLinks()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(int, type);
    QFETCH(QString, url);
    kztest::writeFile(m_strLinkFile, file);
    std::unique_ptr<MainView> pView = newView();
    // Start values that no row's file contains, so arguments left untouched can be told from
    // values that were read.
    int nType = -5;
    QString strUrl = "before";
    pView->ReadXMLGetUrl(key, nType, strUrl);
    QCOMPARE(nType, type);
    QCOMPARE(strUrl, url);
}

// An address needs the scheme http or https and a host. The false rows each miss one of these,
// though several contain "https:" or end in ".com", so a search for such pieces of text would not
// do.
void TstShellMenu::isUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("url");
    QTest::newRow("https") << "https://www.vestrel.com/support/" << true;
    QTest::newRow("http") << "http://example.org/a?b=c" << true;
    QTest::newRow("name only") << "vestrel" << false;
    QTest::newRow("host without scheme") << "www.vestrel.com" << false;
    QTest::newRow("scheme without host") << "https://" << false;
    QTest::newRow("other scheme naming https") << "javascript:alert(1)//https:" << false;
    QTest::newRow("local file") << "file:///etc/passwd.com" << false;
    QTest::newRow("ftp") << "ftp://files.vestrel.com/" << false;
}

void TstShellMenu::isUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, url);
    QCOMPARE(MainView::IsURL(text), url);
}

// Sets the order in which an address is chosen: the link file's first if it passes as a web
// address, then the setting, else nothing. An empty opened column means that no address may be
// opened.
void TstShellMenu::defaultLinks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("links");
    QTest::addColumn<QString>("opened");
    const QByteArray obLinks
        = "Tutorial=https://guide.example.org/\nFAQ=https://faq.example.org/\n";
    QTest::newRow("no help-link file: the setting")
        << QByteArray() << obLinks << "https://guide.example.org/";
    QTest::newRow("the file's address first") << linkFile(
        "<menu><childMenu><a>Tutorial</a><b>1</b><c>https://t.example.org/</c>"
        "</childMenu></menu>") << obLinks << "https://t.example.org/";
    // The address in the file uses the file scheme and is refused, but that does not end the
    // search: the setting is still used.
    QTest::newRow("not an address in the file: the setting") << linkFile(
        "<menu><childMenu><a>Tutorial</a><b>1</b><c>file:///etc/passwd</c>"
        "</childMenu></menu>") << obLinks << "https://guide.example.org/";
    // The Links section exists but has no Tutorial entry, and the entry for another key must not
    // stand in for it.
    QTest::newRow("no setting: nothing opened") << QByteArray() << QByteArray("FAQ=x\n") << "";
    QTest::newRow("setting not an address")
        << QByteArray() << QByteArray("Tutorial=javascript:alert(1)\n") << "";
}

void TstShellMenu::defaultLinks()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, links);
    QFETCH(QString, opened);
    if (!file.isNull())
        kztest::writeFile(m_strLinkFile, file);
    writeSettings(links);
    UrlCatcher obCatcher;
    // The file and javascript schemes are caught as well, so an address accepted by mistake lands
    // in the catcher and fails the comparison instead of being opened on the desktop.
    QDesktopServices::setUrlHandler("https", &obCatcher, "open");
    QDesktopServices::setUrlHandler("http", &obCatcher, "open");
    QDesktopServices::setUrlHandler("file", &obCatcher, "open");
    QDesktopServices::setUrlHandler("javascript", &obCatcher, "open");
    std::unique_ptr<MainView> pView = newView();
    pView->HelpMenu()->findChild<QAction*>("actionTutorial")->trigger();
    // The handlers are removed before the comparison, because a failing QCOMPARE returns at once
    // and would leave them pointing to the destroyed catcher.
    for (const char* pszScheme : { "https", "http", "file", "javascript" })
        QDesktopServices::unsetUrlHandler(pszScheme);
    // The whole list is compared, so an address that is opened twice fails as well.
    QCOMPARE(obCatcher.m_obLUrls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
}

// The rows name slots instead of menu entries because most of these links have no entry in the
// Help menu.
void TstShellMenu::shippedLinks_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("opened");
    QTest::newRow("Tutorial") << QByteArray("SlotLinkWebTutorial")
                              << "https://www.vestrel.cn/kadro-home/guide/";
    QTest::newRow("ContactUS") << QByteArray("SlotLinkWebContactUs")
                               << "https://www.vestrel.cn/support/";
    QTest::newRow("FAQ") << QByteArray("SlotLinkWebFAQ")
                         << "https://www.vestrel.com/support/technical-faq/";
    QTest::newRow("WriteProductReview")
        << QByteArray("SlotLinkWebReview") << "https://www.vestrel.com/kadro-home/reviews/";
    QTest::newRow("Facebook") << QByteArray("SlotLinkWebFacebook")
                              << "https://www.facebook.com/vestrel";
    QTest::newRow("Twitter") << QByteArray("SlotLinkWebTwitter") << "https://twitter.com/vestrel";
}

// Runs with the default settings file instead of the one from writeSettings. No link file exists
// here, since cleanup removes it, so the address can come from the settings alone.
void TstShellMenu::shippedLinks()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, opened);
    // The default settings file the build puts beside the executable.
    const QString strIni = ShellFixture::BesideExecutable("kadropro.ini");
    // QFile::copy does not overwrite, so the present settings file has to go first.
    QFile::remove(strIni);
    QVERIFY(QFile::copy(KZ_SOURCE_DIR "/dialogs/kadropro.ini", strIni));
    UrlCatcher obCatcher;
    QDesktopServices::setUrlHandler("https", &obCatcher, "open");
    std::unique_ptr<MainView> pView = newView();
    // The slot is called by its name, and invokeMethod returns false if the window has no such
    // slot, so a renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(pView.get(), slot.constData()));
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(obCatcher.m_obLUrls, QList<QUrl> { QUrl(opened) });
}

// Sets High and then Low through the dialog and follows the level to the static member, the level
// file and the confirmation page of Erase All Data, which takes it over just while that mode is
// current.
void TstShellMenu::securityLevel()
{
    QFile::remove(SafeLevelSettingDialog::LevelFilePath());
    std::unique_ptr<MainView> pView = newView();
    QAction* pLevel = pView->HelpMenu()->findChild<QAction*>("actionLevel");
    QVERIFY(pLevel);
    // Registers the answer for the next dialog, so it has to be called before the action is
    // triggered. The level is captured by value because the handler runs after choose has
    // returned.
    auto choose = [](int nLevel) {
        ModalScript::AnswerNext([nLevel](QWidget* pModal) {
            SafeLevelSettingDialog* pDialog = qobject_cast<SafeLevelSettingDialog*>(pModal);
            // Another modal is closed, so the test goes on and fails at the comparison instead of
            // hanging.
            if (!pDialog) {
                pModal->close();
                return;
            }
            pDialog->SelectLevel(nLevel);
            ModalScript::Click("pushButton_ok")(pDialog);
        });
    };
    // While Erase All Data is current the level reaches its confirmation page.
    pView->SwitchModel(eEraseAllDataModel);
    choose(SL_HIGH);
    pLevel->trigger();
    QCOMPARE(MainView::s_iSetLevel, int(SL_HIGH));
    QFile obFile(SafeLevelSettingDialog::LevelFilePath());
    QVERIFY(obFile.open(QIODevice::ReadOnly));
    // The file holds "0" for High and, further down, "2" for Low. The stored digit is thus not the
    // number of fill passes, which is 2 for High.
    QCOMPARE(obFile.readAll(), QByteArray("0"));
    // Closed so that the same QFile can be opened again below and read from its start.
    obFile.close();
    EraseAllDataView* pConfirm = KZEraseAllDataModel::GetInstance()->m_pEraseAllDataSafe;
    QVERIFY(pConfirm->form().label_level_link->text().contains("High"));
    QCOMPARE(pConfirm->m_nFillPasses, 2);
    // While the 1-Click mode is current only the level changes.
    pView->SwitchModel(eOneKeyClearModel);
    choose(SL_LOW);
    pLevel->trigger();
    QCOMPARE(MainView::s_iSetLevel, int(SL_LOW));
    // The confirmation page still says High although the level is now Low, because its mode was
    // not the current one when the level changed.
    QVERIFY(pConfirm->form().label_level_link->text().contains("High"));
    QVERIFY(obFile.open(QIODevice::ReadOnly));
    QCOMPARE(obFile.readAll(), QByteArray("2"));
}

// Checks that a level which cannot be saved is not taken over either, and that the user is told
// so.
void TstShellMenu::securityLevelUnwritable()
{
    const QString strLevel = SafeLevelSettingDialog::LevelFilePath();
    QFile::remove(strLevel);
    // A directory at the file's path makes opening it for writing fail whatever rights the user
    // running the test has.
    QVERIFY(QDir().mkdir(strLevel));
    MainView::s_iSetLevel = SL_MEDIUM;
    std::unique_ptr<MainView> pView = newView();
    bool bClosed = false;
    QString strTold;
    // The message opens while the click on OK is still running, so its answer is registered inside
    // this handler, just before the click.
    ModalScript::AnswerNext([&](QWidget* pModal) {
        static_cast<SafeLevelSettingDialog*>(pModal)->SelectLevel(SL_HIGH);
        // OK says the level was not saved.
        ModalScript::AnswerNextBox("pushButton_ok", &strTold);
        ModalScript::Click("pushButton_ok")(pModal);
        // Read right after the click, when the message has been answered: the dialog must be
        // closed even though saving failed.
        bClosed = !pModal->isVisible();
    });
    pView->SlotLevelSetting();
    // Removed before the checks that may end the test early, or the directory would stay in the
    // way of later runs of the dialog.
    QVERIFY(QDir().rmdir(strLevel));
    QVERIFY(bClosed);
    QCOMPARE(MainView::s_iSetLevel, int(SL_MEDIUM));
    QVERIFY2(strTold.startsWith("The security level could not be saved, so it stays as it was."),
        qPrintable(strTold));
}

void TstShellMenu::updateCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("shown");
    // The numbers are compared as numbers: as text "10" would sort before "9" and this update
    // would be missed.
    QTest::newRow("newer fourth number 10") << 200 << QByteArray("5.6.0.10") << true;
    QTest::newRow("newer minor") << 200 << QByteArray("5.6.1.0\n") << true;
    QTest::newRow("same") << 200 << QByteArray("5.6.0.9") << false;
    // 5 is below 6 in the second number, which settles it. The larger 9 and 99 behind it do not
    // count.
    QTest::newRow("older") << 200 << QByteArray("5.5.9.99") << false;
    QTest::newRow("not a version") << 200 << QByteArray("<html>update</html>") << false;
    QTest::newRow("empty") << 200 << QByteArray() << false;
    // The body alone would be a newer version, so this row shows that the status is looked at
    // first.
    QTest::newRow("server error") << 500 << QByteArray("9.9.9.9") << false;
}

// Sets the server's answer, builds a window and watches whether it announces the version.
void TstShellMenu::updateCheck()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, shown);
    m_pServer->m_nStatus = status;
    m_pServer->m_obBody = body;
    // Windows of earlier tests may have sent requests too, so the list is emptied before the
    // window of this row exists.
    m_pServer->m_obLPaths.clear();
    std::unique_ptr<MainView> pView = newView();
    QSignalSpy obShown(pView.get(), &MainView::SignalUpdateShown);
    // The check runs by itself 800 ms after the window was built.
    QVERIFY(ShellFixture::WaitFor([this] { return !m_pServer->m_obLPaths.isEmpty(); }, 20000));
    QCOMPARE(m_pServer->m_obLPaths.first(), QStringLiteral("/verinfo.php?pid=p203&type=ver"));
    // The path is noted before the answer has been read by the window. In the rows that expect
    // nothing there is no event to wait for, so a fixed 500 ms must do for all.
    QTest::qWait(500);
    QCOMPARE(obShown.count(), shown ? 1 : 0);
    if (shown)
        QCOMPARE(obShown.first().first().toString(), QString::fromLatin1(body.trimmed()));
}

void TstShellMenu::exitQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Cancel keeps the window") << "pushButton_cancel" << false;
    QTest::newRow("OK closes and sweeps") << "pushButton_ok" << true;
}

void TstShellMenu::exitQuestion()
{
    QFETCH(QString, button);
    QFETCH(bool, closed);
    const QString strCache = g_obFixture.Home() + "/Vestrel_backup_cache";
    // The cache folder gets a subfolder, so the sweep has to remove a folder that is not empty.
    QVERIFY(QDir().mkpath(strCache + "/DEVICE"));
    std::unique_ptr<MainView> pView = newView();
    QString strQuestion;
    // Kept in a variable so that the bytes behind constData() stay valid until the question has
    // been answered.
    const QByteArray obButton = button.toLatin1();
    ModalScript::AnswerNextBox(obButton.constData(), &strQuestion);
    // trigger() returns after the question was answered and the window has reacted, so the checks
    // can follow directly.
    pView->HelpMenu()->findChild<QAction*>("actionExit")->trigger();
    QCOMPARE(strQuestion, QStringLiteral("Are you sure you want to exit the program?"));
    QCOMPARE(pView->isVisible(), !closed);
    // cachesweep removes the backup cache only after OK.
    if (closed)
        QVERIFY(ShellFixture::WaitFor([&] { return !QFileInfo::exists(strCache); }, 20000));
    else {
        // Nothing marks a sweep that does not take place, so the test gives a wrongly started one
        // a second to show itself.
        QTest::qWait(1000);
        QVERIFY(QFileInfo::exists(strCache));
    }
}

// The two kinds of task are treated differently at exit: a fill delays the close until it ends, a
// backup is stopped. The settings keep the task from being over before the window is closed.
void TstShellMenu::exitWithTaskRunning_data()
{
    QTest::addColumn<QString>("udid");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("fill");
    QTest::newRow("fill waits") << "FILL1" << QStringList { "filllimit=1048576" } << true;
    QTest::newRow("backup stops") << "BACKUP1" << QStringList { "stepms=300" } << false;
}

// OK to the exit question while a task runs: a fill is waited for (the
// backup cache stays meanwhile), a backup is no reason to wait and is
// stopped. Either way the cache is swept.
void TstShellMenu::exitWithTaskRunning()
{
    QFETCH(QString, udid);
    QFETCH(QStringList, settings);
    QFETCH(bool, fill);
    const QString strCache = g_obFixture.Home() + "/Vestrel_backup_cache";
    QVERIFY(QDir().mkpath(strCache + "/DEVICE"));
    std::unique_ptr<MainView> pView = newView();
    QVERIFY(g_obFixture.CreateDevice(udid, settings));
    // The fault makes the fill hang until it is cleared below, so the task is certain to be
    // running while the window waits.
    if (fill)
        QCOMPARE(g_obFixture.Vdevice({ "fault", udid, "fill", "hang", "persist" }), 0);
    QCOMPARE(g_obFixture.Vdevice({ "plug", udid }), 0);
    // The tasks need a connected device, so they are posted after the window has reached the
    // 1-Click page.
    QVERIFY(
        ShellFixture::WaitFor([&] { return pView->GetCurrentModelIndex() == eOneKeyClearModel; }));
    // Created before the backup is posted, so that its first signal is not missed.
    QSignalSpy obBackup(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    if (fill) {
        CController::GetInstance()->PostFillDataTask();
        QVERIFY(ShellFixture::WaitFor(
            [] { return CController::GetInstance()->GetActiveTaskKinds() & TK_FILL; }));
    } else {
        CController::GetInstance()->PostBackupDevDataTask();
        // The first signal proves that the backup has started. Closing before that would not test
        // the stopping of a running task.
        QVERIFY(ShellFixture::WaitFor([&] { return obBackup.count() > 0; }));
    }

    QString strQuestion;
    ModalScript::AnswerNextBox("pushButton_ok", &strQuestion);
    pView->close();
    // Just the fill changes the wording of the question, since the user then has to expect a wait.
    QCOMPARE(strQuestion.contains("still running"), fill);
    if (fill) {
        QVERIFY(pView->isVisible());
        // After OK the window stays open but has noted that it shall close as soon as the fill is
        // over.
        QVERIFY(pView->IsClosingWhenIdle());
        QTest::qWait(1000);
        QVERIFY(pView->isVisible());
        QVERIFY(QFileInfo::exists(strCache));
        // With the fault cleared the fill can end, and the window must then close by itself
        // without a second question.
        QCOMPARE(g_obFixture.Vdevice({ "fault", udid, "clear" }), 0);
        QVERIFY(ShellFixture::WaitFor([&] { return !pView->isVisible(); }, 60000));
    } else {
        QVERIFY(!pView->isVisible());
        QVERIFY(ShellFixture::WaitFor([&] {
            // All signals are searched instead of the last one, as the order of those sent around
            // the stop is not fixed here.
            return std::any_of(obBackup.begin(), obBackup.end(), [](const QList<QVariant>& obArgs) {
                return obArgs.at(0).toInt() == CBT_BACKUP_FAILED;
            });
        }));
    }
    QVERIFY(ShellFixture::WaitFor([&] { return !QFileInfo::exists(strCache); }, 20000));
    QCOMPARE(g_obFixture.Vdevice({ "unplug", udid }), 0);
}

int main(int argc, char* argv[])
{
    // As in the main window's tests, a failed setup ends with 1 before a window or server exists.
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstShellMenu obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_shell_menu.moc"
