/*
 * Fetches one picture over HTTP with libcurl and saves it under a name derived from its address.
 * DoTask checks the address, asks for the content type to choose the extension, makes the folder
 * and then downloads. The result leaves through SignalDownloadTaskEnd together with the receiver
 * pointer, which is passed back without being used. Each request blocks the thread that runs
 * DoTask.
 */
#include "CDefaultDownloadTask.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

namespace {

const char* const kProtocols = "http,https";

// Claims all the bytes, since libcurl aborts a transfer when the callback returns less than it was
// given. Without a callback the headers would go to standard output.
size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// A short write returns 0, which makes curl_easy_perform fail and Download drop the file.
size_t writeFile(char* data, size_t size, size_t count, void* file)
{
    auto* out = static_cast<QSaveFile*>(file);
    const qint64 n = qint64(size * count);
    return out && out->write(data, n) == n ? size_t(n) : 0;
}

// A handle with the settings every request shares.
CURL* newHandle(const QByteArray& url)
{
    CURL* curl = curl_easy_init();
    if (!curl)
        return nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Keeps libcurl from using signals for its timeouts, which matters when requests run outside
    // the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The one second covers the whole transfer, not only the connecting.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    return curl;
}

} // namespace

CDefaultDownloadTask::CDefaultDownloadTask(DOWNLOAD_KIND kind, const QString& url, void* receiver)
    : m_nKind(kind)
    , m_strUrl(url)
    , m_pReceiver(receiver)
    , m_strSavePath(SaveFolder())
{
}

QString CDefaultDownloadTask::SaveFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/WeChatImage");
}

// The same address and type give the same name, so a repeated download replaces its file. An
// avatar gets "head_", 40 hex digits and ".jpg", 49 characters in all; RemoveLeftovers matches
// this form, so the two must change together.
QString CDefaultDownloadTask::FileName(DOWNLOAD_KIND kind, const QString& url, bool gif)
{
    const QByteArray digest
        = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex();
    return (kind == DK_EMOJI ? QStringLiteral("emoji_") : QStringLiteral("head_"))
        + QString::fromLatin1(digest) + (gif ? QStringLiteral(".gif") : QStringLiteral(".jpg"));
}

bool CDefaultDownloadTask::IsFetchable(const QString& url)
{
    const QUrl parsed(url);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !parsed.host().isEmpty();
}

void CDefaultDownloadTask::RemoveLeftovers()
{
    static const QRegularExpression finished(
        QStringLiteral("^(head|emoji)_[0-9a-f]{40}\\.(gif|jpg)$"));
    QDir folder(SaveFolder());
    // The pattern is anchored at both ends, so a temporary name with anything after ".jpg" is
    // removed. Run this while no download is active, or its temporary file goes as well.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!finished.match(name).hasMatch())
            folder.remove(name);
}

QString CDefaultDownloadTask::DownloadHttpHead() const
{
    CURL* curl = newHandle(m_strUrl.toUtf8());
    if (!curl)
        return QString();
    curl_easy_setopt(curl, CURLOPT_HEADER, 1L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    QString type;
    // libcurl owns this text and frees it with the handle, so it is copied into type before the
    // cleanup.
    char* contentType = nullptr;
    if (curl_easy_perform(curl) == CURLE_OK
        && curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        type = QString::fromLatin1(contentType);
    curl_easy_cleanup(curl);
    return type;
}

bool CDefaultDownloadTask::Download(const QString& path) const
{
    // Written beside the target and renamed onto it only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // CURLOPT_PRIVATE keeps only the pointer, so the bytes need a variable that outlives the
    // handle.
    const QByteArray url = m_strUrl.toUtf8();
    CURL* curl = newHandle(url);
    if (!curl)
        return false;
    curl_easy_setopt(curl, CURLOPT_HEADER, 0L);
    curl_easy_setopt(curl, CURLOPT_PRIVATE, url.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &file);
    long status = 0;
    const bool done = curl_easy_perform(curl) == CURLE_OK
        && curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK;
    curl_easy_cleanup(curl);
    // Redirects are not followed, so a 302 counts as a failure here, as does a 200 with an empty
    // body.
    if (!done || status < 200 || status > 299 || file.size() == 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void CDefaultDownloadTask::DoTask()
{
    try {
        if (!IsFetchable(m_strUrl)) {
            emit SignalDownloadTaskEnd(false, QStringLiteral(" "), m_pReceiver);
            return;
        }
        // "image/gif" gives ".gif". Any other type, or a failed request with its empty string,
        // gives ".jpg", so a failed HEAD does not stop the download.
        const bool gif = DownloadHttpHead().contains(QLatin1String("gif"));
        if (!QDir().mkpath(m_strSavePath)) {
            emit SignalDownloadTaskEnd(false, QStringLiteral(" "), m_pReceiver);
            return;
        }
        const QString path = m_strSavePath + QLatin1Char('/') + FileName(m_nKind, m_strUrl, gif);
        if (Download(path))
            emit SignalDownloadTaskEnd(true, path, m_pReceiver);
        else
            emit SignalDownloadTaskEnd(false, QStringLiteral(" "), m_pReceiver);
    } catch (...) {
        emit SignalDownloadTaskEnd(false, QStringLiteral(" "), m_pReceiver);
    }
}
