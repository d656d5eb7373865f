/*
 * Drives one libcurl easy handle through an SMTP session: connectToHost() creates it, login()
 * optionally authenticates, and sendMail() builds the envelope, headers and MIME tree and sends
 * them. These steps set their options with configure() and then run perform(), which turns
 * libcurl's result into a reply code, an error text and an SmtpError. Failures go through fail(),
 * which emits smtpError and returns false. m_connected gates sendMail(), m_authenticated decides
 * whether it carries credentials, and quit() resets both.
 */
#include "SmtpClient.h"

#include "MimeMessage.h"
#include "MimePart.h"
#include "MimeText.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

struct SmtpCallbacks {
    // Sees the server's replies; what this client sends (credentials
    // included) is ignored and never kept.
    static int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* client)
    {
        if (type != CURLINFO_HEADER_IN)
            return 0;
        auto* self = static_cast<SmtpClient*>(client);
        // The data has no terminating null, so its size is passed along. Each reply overwrites the
        // one before, which leaves the final one for perform() to quote.
        self->m_lastReply = QByteArray(data, int(size)).trimmed();
        // 235 is SMTP's reply to a successful AUTH. login() clears the flag before its request and
        // checks it afterwards.
        if (self->m_lastReply.startsWith("235"))
            self->m_authAccepted = true;
        return 0;
    }

    // Reports all bytes as consumed; a smaller count would make libcurl abort the transfer with a
    // write error.
    static size_t discard(char*, size_t size, size_t count, void*) { return size * count; }
};

namespace {

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

bool append(Slist& list, const QByteArray& line)
{
    // On failure libcurl returns null and leaves the old list intact, so the caller's Slist still
    // owns it.
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (!grown)
        return false;
    // Appending to a non-empty list returns the same head pointer, so ownership is released first;
    // otherwise reset() would free the list just grown.
    list.release();
    list.reset(grown);
    return true;
}

bool isHostName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        // Only ASCII letters, digits and the listed signs pass: "[::1]" is accepted, "my host" and
        // "a/b" are not. The name becomes part of the URL path in configure().
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && !QStringLiteral(".-_:[]").contains(c))
            return false;
    }
    return true;
}

// Order matters: time-outs, login and TLS failures are told apart by libcurl's code before the
// reply code is looked at. After that a reply of 400 or more wins, so CURLE_SEND_ERROR with reply
// 550 is a ServerError, but with reply 0 a SocketError.
SmtpClient::SmtpError errorFor(CURLcode code, bool connecting, bool mailing, long response)
{
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        if (connecting)
            return SmtpClient::ConnectionTimeoutError;
        return mailing ? SmtpClient::SendDataTimeoutError : SmtpClient::ResponseTimeoutError;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return SmtpClient::AuthenticationFailedError;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return SmtpClient::TlsError;
    default:
        break;
    }
    if (response >= 400)
        return SmtpClient::ServerError;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return SmtpClient::SocketError;
    case CURLE_WEIRD_SERVER_REPLY:
        return SmtpClient::ServerError;
    default:
        return SmtpClient::ClientError;
    }
}

} // namespace

SmtpClient::SmtpClient(
    const QString& host, int port, ConnectionType connectionType, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_port(port)
    , m_connectionType(connectionType)
{
    static std::once_flag once;
    // libcurl's global set-up is process-wide, so it runs once however many clients are created,
    // even from several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

SmtpClient::~SmtpClient()
{
    quit();
    m_password.fill(QChar(0));
}

void SmtpClient::setPassword(const QString& password)
{
    m_password.fill(QChar(0));
    m_password = password;
}

bool SmtpClient::connectToHost()
{
    // Drops an earlier handle and its flags first, so reconnecting neither leaks the handle nor
    // keeps an old login.
    quit();
    m_curl = curl_easy_init();
    if (!m_curl)
        return fail(ClientError, QStringLiteral("cannot create a session"));
    m_connected = configure(Stage::Connect) && perform(Stage::Connect);
    return m_connected;
}

bool SmtpClient::login(const QString& user, const QString& password, AuthMethod method)
{
    setUser(user);
    setPassword(password);
    setAuthMethod(method);
    return login();
}

bool SmtpClient::login()
{
    // A session whose login failed sends nothing.
    m_authenticated = false;
    // m_connected is restored only at the very end, so after any early return sendMail() refuses
    // until connectToHost() succeeds again.
    const bool connected = m_connected;
    m_connected = false;
    if (m_connectionType == TcpConnection)
        return fail(TlsError, QStringLiteral("login refused on a connection without TLS"));
    if (!connected)
        return fail(ClientError, QStringLiteral("not connected"));
    if (m_user.isEmpty())
        return fail(AuthenticationFailedError, QStringLiteral("no user name"));
    m_authAccepted = false;
    if (!configure(Stage::Login) || !perform(Stage::Login))
        return false;
    // libcurl can report success without any AUTH exchange, for instance when the server offers
    // none, so only a 235 seen by onDebug() counts as a login.
    if (!m_authAccepted)
        return fail(AuthenticationFailedError,
            QStringLiteral("the server did not authenticate the account"));
    m_authenticated = true;
    m_connected = true;
    return true;
}

bool SmtpClient::sendMail(MimeMessage& email)
{
    if (!m_connected)
        return fail(ClientError, QStringLiteral("not connected"));
    if (!email.getSender().isValid())
        return fail(ClientError, QStringLiteral("invalid sender address"));
    const QList<EmailAddress> recipients = email.envelopeRecipients();
    if (recipients.isEmpty())
        return fail(ClientError, QStringLiteral("no recipient"));
    // The recipient list, headers and MIME tree are owned by locals, so every early return frees
    // them.
    Slist rcpt;
    for (const EmailAddress& recipient : recipients) {
        if (!recipient.isValid())
            return fail(ClientError, QStringLiteral("invalid recipient address"));
        if (!append(rcpt, "<" + recipient.getAddress().toUtf8() + ">"))
            return fail(ClientError, QStringLiteral("out of memory"));
    }
    Slist headers;
    for (const QByteArray& line : email.headerLines()) {
        if (!append(headers, line))
            return fail(ClientError, QStringLiteral("out of memory"));
    }

    CURL* curl = static_cast<CURL*>(m_curl);
    std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(curl));
    if (!mime)
        return fail(ClientError, QStringLiteral("out of memory"));
    const MimeText emptyText;
    QList<const MimePart*> parts;
    for (const MimePart* part : email.getParts())
        parts.append(part);
    // A mail without parts still gets a body: one empty text part, which lives until the method
    // returns.
    if (parts.isEmpty())
        parts.append(&emptyText);
    for (const MimePart* part : parts) {
        QString error;
        if (!part->fillCurlPart(curl_mime_addpart(mime.get()), &error))
            return fail(ClientError, error);
    }

    if (!configure(Stage::Mail))
        return false;
    const QByteArray from = "<" + email.getSender().getAddress().toUtf8() + ">";
    // libcurl copies this string, but keeps only pointers to the two lists and the MIME tree set
    // below.
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());
    const bool sent = perform(Stage::Mail);
    // These options are cleared before the locals are destroyed; the handle lives on and would
    // otherwise keep dangling pointers.
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    return sent;
}

void SmtpClient::quit()
{
    // Cleaning up the handle also closes its connection. With no handle this is skipped, so quit()
    // may be called repeatedly.
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
    m_curl = nullptr;
    m_connected = false;
    m_authenticated = false;
}

// Needs a handle, which connectToHost() ensures. Running before each step, it lets changes made
// through the setters take effect on the next one.
bool SmtpClient::configure(Stage stage)
{
    QUrl url;
    url.setScheme(
        m_connectionType == SslConnection ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(m_host, QUrl::StrictMode);
    url.setPort(m_port);
    if (m_host.isEmpty() || !url.isValid() || url.host().isEmpty() || m_port < 1 || m_port > 65535)
        return fail(ClientError, QStringLiteral("invalid server address"));
    if (!isHostName(m_name))
        return fail(ClientError, QStringLiteral("invalid client name"));
    // libcurl takes the name for its EHLO greeting from the URL path.
    url.setPath(QLatin1Char('/') + m_name);

    CURL* curl = static_cast<CURL*>(m_curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for time-outs, which matters when it runs on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXCONNECTS, 1L);
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
        long(m_connectionType == TcpConnection ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, m_caFile.toLocal8Bit().constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_connectionTimeout));
    // Limits the whole step, not a single reply. With the defaults, connecting and login get 5000
    // + 5000 = 10000 ms and a mail gets 60000 ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
        long(
            stage == Stage::Mail ? m_sendMessageTimeout : m_connectionTimeout + m_responseTimeout));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &SmtpCallbacks::discard);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &SmtpCallbacks::onDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    // libcurl calls the debug function only in verbose mode; without it no 235 would be seen and
    // login() would fail.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    // Server commands only in the session's first two steps.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, stage == Stage::Mail ? nullptr : "NOOP");

    // Mail after a login passes the credentials again, so libcurl can reuse the authenticated
    // connection or log in on a new one.
    const bool withCredentials = stage == Stage::Login || (stage == Stage::Mail && m_authenticated);
    if (withCredentials) {
        QByteArray user = m_user.toUtf8();
        QByteArray password = m_password.toUtf8();
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(
            curl, CURLOPT_LOGIN_OPTIONS, m_authMethod == AuthPlain ? "AUTH=PLAIN" : "AUTH=LOGIN");
        // libcurl has its own copy by now, so this temporary UTF-8 copy can be overwritten.
        password.fill(0);
    } else {
        curl_easy_setopt(curl, CURLOPT_USERNAME, nullptr);
        curl_easy_setopt(curl, CURLOPT_PASSWORD, nullptr);
        curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, nullptr);
    }
    return true;
}

bool SmtpClient::perform(Stage stage)
{
    CURL* curl = static_cast<CURL*>(m_curl);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    m_lastReply.clear();
    const CURLcode code = curl_easy_perform(curl);
    // The buffer is on this stack frame, so the handle must forget it before the method returns.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    long response = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
    m_responseCode = int(response);
    if (code == CURLE_OK) {
        m_errorString.clear();
        return true;
    }
    // libcurl may leave the buffer empty; its general text for the code is used then.
    QString text = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
    if (response >= 400 && !m_lastReply.isEmpty())
        text += QStringLiteral(" (server: %1)").arg(QString::fromUtf8(m_lastReply));
    return fail(errorFor(code, stage == Stage::Connect, stage == Stage::Mail, response), text);
}

bool SmtpClient::fail(SmtpError error, const QString& text)
{
    // The text is set before the signal, so a directly connected slot can read errorString().
    // m_responseCode keeps the value of the last perform().
    m_errorString = text;
    emit smtpError(error);
    return false;
}
