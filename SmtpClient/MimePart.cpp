/*
 * Turns a part's bytes, type, charset, encoding and file name into a libcurl MIME part.
 * fillCurlPart() gets the bytes through the virtual readContent(), so a subclass can supply them
 * from elsewhere.
 */
#include "MimePart.h"

#include "MailHeader.h"

#include <curl/curl.h>

namespace {

const char* encoderName(MimePart::Encoding encoding)
{
    switch (encoding) {
    case MimePart::_7Bit:
        return "7bit";
    case MimePart::_8Bit:
        return "8bit";
    case MimePart::QuotedPrintable:
        return "quoted-printable";
    case MimePart::Base64:
        break;
    }
    return "base64";
}

// Parameter values must stay tokens: no quotes, separators or line breaks.
QByteArray token(const QString& text)
{
    // A semicolon is replaced too: "text/html; charset=x" becomes "text/html--charset=x", so the
    // charset has to come through setCharset().
    QByteArray value = text.toLatin1();
    for (char& c : value) {
        if (c <= ' ' || c == '"' || c == ';' || c == '\\' || c == 0x7f)
            c = '-';
    }
    return value;
}

} // namespace

MimePart::MimePart() = default;
MimePart::~MimePart() = default;

bool MimePart::readContent(QByteArray* content, QString*) const
{
    *content = m_content;
    return true;
}

bool MimePart::fillCurlPart(curl_mimepart* part, QString* error) const
{
    QByteArray content;
    if (!readContent(&content, error))
        return false;
    QByteArray type = token(m_contentType);
    if (!m_charset.isEmpty())
        type += "; charset=" + token(m_charset);
    // libcurl copies the bytes and strings given here, so the local buffers may go when the method
    // returns. The explicit size keeps zero bytes in the content.
    if (curl_mime_data(part, content.constData(), size_t(content.size())) != CURLE_OK
        || curl_mime_type(part, type.constData()) != CURLE_OK
        || curl_mime_encoder(part, encoderName(m_encoding)) != CURLE_OK) {
        *error = QStringLiteral("cannot build the MIME part");
        return false;
    }
    if (!m_contentName.isEmpty()
        && curl_mime_filename(part, MailHeader::encodeText(m_contentName).constData())
            != CURLE_OK) {
        *error = QStringLiteral("cannot name the MIME part");
        return false;
    }
    return true;
}
