// The WeChat image downloader against an HTTP server on 127.0.0.1: file
// types and names, failures that leave no file, addresses that are never
// fetched, one result per request and only to a live receiver.

#include <QtTest>

#include "CDefaultDownloadTask.h"
#include "CHeadDownload.h"
#include "ChatAppRecords.h"
#include "ImageServer.h"

namespace {

// Longest wait for one result. The time-out row must also end within it, so the downloader has to
// give up on a slow server in under 8 seconds.
constexpr int kResultTimeoutMs = 8000;

// Hidden names are listed too, so that a part file starting with a dot would also spoil the counts
// and the empty-list check.
QStringList savedFiles()
{
    return QDir(CDefaultDownloadTask::SaveFolder()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// Qt Test runs the slots in the order declared: initTestCase once, then init before each test and
// each data row. The downloader and the server live across all of them, so a test must not rely on
// either being fresh.
class TstWeChatDownload : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void download_data();
    void download();
    void emojiNames();
    void oneFallbackNameTwoFiles();
    void destroyedReceiverGetsNothing();
    void untrackedTag();

private:
    QTemporaryDir m_obDir;
    ImageServer m_obServer;
    QByteArray m_obJpeg;
};

// Plants two files before the first GetInitance call, because the clean-up belongs to the
// downloader's start; with an earlier call it would run before there was anything to remove.
void TstWeChatDownload::initTestCase()
{
    QVERIFY(m_obDir.isValid());
    // Left by an exit in mid-download: removed when the downloader starts.
    QVERIFY(QDir().mkpath(CDefaultDownloadTask::SaveFolder()));
    const QString strKept = CDefaultDownloadTask::SaveFolder() + "/"
        + CDefaultDownloadTask::FileName(CDefaultDownloadTask::DK_HEAD_IMAGE, "http://x/y", false);
    // The finished name plus a dot and six characters, the pattern QSaveFile and QTemporaryFile
    // use by default for a file still being written. Only this one may go; the plain name stands
    // for a finished picture.
    const QString strLeft = strKept + ".Ab12Cd";
    for (const QString& strPath : { strKept, strLeft }) {
        QFile obFile(strPath);
        QVERIFY(obFile.open(QIODevice::WriteOnly));
        obFile.write("part");
    }
    QImage obImage(40, 30, QImage::Format_RGB32);
    obImage.fill(Qt::blue);
    for (const char* pName : { "a.jpg", "p.png", "avatar.png" })
        QVERIFY(obImage.save(m_obDir.filePath(pName)));
    QFile obJpeg(m_obDir.filePath("a.jpg"));
    QVERIFY(obJpeg.open(QIODevice::ReadOnly));
    m_obJpeg = obJpeg.readAll();
    QVERIFY(m_obServer.Start(m_obDir.path()));

    QSignalSpy obSpy(
        CHeadDownload::GetInitance(), SIGNAL(SignalImageLoadEnd(bool, QString, void*)));
    WeChatSession stSession;
    QObject obReceiver;
    // The record has no address; the test only needs some result, as the sign that the downloader
    // is running and its clean-up has been done.
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&stSession, &obReceiver);
    QVERIFY(obSpy.wait(kResultTimeoutMs));
    QVERIFY(!QFile::exists(strLeft));
    QVERIFY(QFile::exists(strKept));
}

// Removes what the previous test or row saved, the kept file of initTestCase included, so later
// counts cover one test only.
void TstWeChatDownload::init()
{
    QDir obFolder(CDefaultDownloadTask::SaveFolder());
    for (const QString& strName : savedFiles())
        obFolder.remove(strName);
}

// The suffix matters only as ".gif" or not: download() turns it into the flag for FileName, so a
// PNG shares the non-GIF name with a JPEG. The last column says whether the server must have seen
// a request.
void TstWeChatDownload::download_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("fetched");
    const QString strFile = m_obDir.filePath("a.jpg");
    QTest::newRow("gif") << m_obServer.Url("/ok/a.jpg?type=image/gif") << true << ".gif" << true;
    QTest::newRow("jpeg") << m_obServer.Url("/ok/a.jpg?type=image/jpeg") << true << ".jpg" << true;
    QTest::newRow("png") << m_obServer.Url("/ok/p.png?type=image/png") << true << ".jpg" << true;
    QTest::newRow("no HEAD answer") << m_obServer.Url("/nohead/a.jpg") << true << ".jpg" << true;
    QTest::newRow("404") << m_obServer.Url("/status/404") << false << "" << true;
    QTest::newRow("500") << m_obServer.Url("/status/500") << false << "" << true;
    QTest::newRow("302") << m_obServer.Url("/status/302") << false << "" << true;
    QTest::newRow("time-out") << m_obServer.Url("/slow") << false << "" << true;
    QTest::newRow("cut body") << m_obServer.Url("/cut") << false << "" << true;
    QTest::newRow("empty body") << m_obServer.Url("/empty") << false << "" << true;
    // The file exists, so a failure here comes from the kind of address and not from a missing
    // picture.
    QTest::newRow("file address") << QUrl::fromLocalFile(strFile).toString() << false << ""
                                  << false;
    QTest::newRow("ftp address") << "ftp://127.0.0.1/x" << false << "" << false;
    QTest::newRow("no address") << "" << false << "" << false;
}

void TstWeChatDownload::download()
{
    QFETCH(QString, url);
    QFETCH(bool, success);
    QFETCH(QString, suffix);
    QFETCH(bool, fetched);
    // The server's list of requests is shared by the whole run, so only its growth during this row
    // counts.
    const int nBefore = m_obServer.Requests().size();
    WeChatSession stSession;
    stSession.strHeadImageUrl = url;
    QObject obReceiver;
    QSignalSpy obSpy(
        CHeadDownload::GetInitance(), SIGNAL(SignalImageLoadEnd(bool, QString, void*)));
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&stSession, &obReceiver);
    // wait() sees only signals that arrive after it starts, so even a refused address must report
    // through the event loop and not from inside the Post call.
    QVERIFY(obSpy.wait(kResultTimeoutMs));
    // Leaves time for a second result, which would break the count of one.
    QTest::qWait(200);
    QCOMPARE(obSpy.count(), 1);
    const QVariantList obArgs = obSpy.first();
    QCOMPARE(obArgs.at(0).toBool(), success);
    QCOMPARE(obArgs.at(2).value<void*>(), static_cast<void*>(&obReceiver));
    QCOMPARE(m_obServer.Requests().size() > nBefore, fetched);
    if (!success) {
        // A failure reports a single blank as its path, not an empty string, so a receiver has to
        // go by the flag. The record's own path stays empty.
        QCOMPARE(obArgs.at(1).toString(), QStringLiteral(" "));
        QCOMPARE(savedFiles(), QStringList());
        QVERIFY(stSession.strHeadImagePath.isEmpty());
        return;
    }
    const QString strPath = obArgs.at(1).toString();
    QCOMPARE(QFileInfo(strPath).fileName(),
        CDefaultDownloadTask::FileName(CDefaultDownloadTask::DK_HEAD_IMAGE, url, suffix == ".gif"));
    QCOMPARE(
        QFileInfo(strPath).absolutePath(), QDir(CDefaultDownloadTask::SaveFolder()).absolutePath());
    QCOMPARE(savedFiles().size(), 1);
    QCOMPARE(stSession.strHeadImagePath, strPath);
    // No text of the address or of the record in the name.
    const QString strName = QFileInfo(strPath).fileName();
    QVERIFY(!strName.contains("ok") && !strName.contains("nohead"));
}

void TstWeChatDownload::emojiNames()
{
    WeChatSMSInfo stMessage;
    stMessage.nMsgId = 123;
    stMessage.strEmojiUrl = m_obServer.Url("/wechat/emoji/123.gif");
    QObject obReceiver;
    QSignalSpy obSpy(
        CHeadDownload::GetInitance(), SIGNAL(SignalImageLoadEnd(bool, QString, void*)));
    CHeadDownload::GetInitance()->PostDownloadWeChatEmojiTask(&stMessage, &obReceiver);
    QVERIFY(obSpy.wait(kResultTimeoutMs));
    QVERIFY(obSpy.first().at(0).toBool());
    QCOMPARE(QFileInfo(stMessage.strEmojiPath).fileName(),
        CDefaultDownloadTask::FileName(
            CDefaultDownloadTask::DK_EMOJI, stMessage.strEmojiUrl, true));
    QVERIFY(QFileInfo(stMessage.strEmojiPath).fileName().startsWith("emoji_"));
}

void TstWeChatDownload::oneFallbackNameTwoFiles()
{
    WeChatSession stFirst;
    WeChatSession stSecond;
    // Used as a file name, this would put both pictures on one path outside the save folder. Two
    // files found inside it show that the name is not taken from here.
    stFirst.strFallbackName = stSecond.strFallbackName = QStringLiteral("../same");
    stFirst.strHeadImageUrl = m_obServer.Url("/ok/a.jpg?type=image/jpeg");
    stSecond.strHeadImageUrl = m_obServer.Url("/ok/p.png?type=image/png");
    QObject obReceiver;
    QSignalSpy obSpy(
        CHeadDownload::GetInitance(), SIGNAL(SignalImageLoadEnd(bool, QString, void*)));
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&stFirst, &obReceiver);
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&stSecond, &obReceiver);
    // Two results can arrive in one turn of the event loop, and wait() returns after either one or
    // two, so the count is polled.
    QTRY_COMPARE_WITH_TIMEOUT(obSpy.count(), 2, kResultTimeoutMs);
    QVERIFY(stFirst.strHeadImagePath != stSecond.strHeadImagePath);
    QCOMPARE(savedFiles().size(), 2);
    QFile obFile(stFirst.strHeadImagePath);
    QVERIFY(obFile.open(QIODevice::ReadOnly));
    QCOMPARE(obFile.readAll(), m_obJpeg);
}

void TstWeChatDownload::destroyedReceiverGetsNothing()
{
    WeChatSession stSession;
    stSession.strHeadImageUrl = m_obServer.Url("/ok/a.jpg?type=image/jpeg");
    WeChatSession stLater;
    stLater.strHeadImageUrl = m_obServer.Url("/ok/p.png?type=image/png");
    QSignalSpy obSpy(
        CHeadDownload::GetInitance(), SIGNAL(SignalImageLoadEnd(bool, QString, void*)));
    auto* pGone = new QObject;
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&stSession, pGone);
    // Deleted before the event loop runs again, so the request outlives its receiver. The live
    // receiver is on the stack and cannot get the freed heap address, which keeps the pointer
    // check below clear.
    delete pGone;
    QObject obLive;
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&stLater, &obLive);
    QVERIFY(obSpy.wait(kResultTimeoutMs));
    QTest::qWait(200);
    // Only the live receiver's result; the gone one's record is not written.
    QCOMPARE(obSpy.count(), 1);
    QCOMPARE(obSpy.first().at(2).value<void*>(), static_cast<void*>(&obLive));
    QVERIFY(stSession.strHeadImagePath.isEmpty());
    QVERIFY(!stLater.strHeadImagePath.isEmpty());
}

void TstWeChatDownload::untrackedTag()
{
    WeChatSession stSession;
    stSession.strHeadImageUrl = m_obServer.Url("/ok/a.jpg?type=image/jpeg");
    int nTag = 0;
    QSignalSpy obSpy(
        CHeadDownload::GetInitance(), SIGNAL(SignalImageLoadEnd(bool, QString, void*)));
    // The tag is the address of an int, not a QObject whose destruction could be noticed. It comes
    // back with a successful result, but the record is left unwritten, so such a caller has only
    // the signal to go by.
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(
        &stSession, static_cast<void*>(&nTag));
    QVERIFY(obSpy.wait(kResultTimeoutMs));
    QCOMPARE(obSpy.first().at(2).value<void*>(), static_cast<void*>(&nTag));
    QVERIFY(obSpy.first().at(0).toBool());
    QVERIFY(stSession.strHeadImagePath.isEmpty());
}

QTEST_MAIN(TstWeChatDownload)
#include "tst_wechatdownload.moc"
