#pragma once

#include <QByteArray>
#include <QString>

struct curl_mimepart;

// One body part of a mail: its bytes, their type and transfer encoding.
class MimePart {
public:
    enum Encoding { _7Bit, _8Bit, Base64, QuotedPrintable };

    MimePart();
    virtual ~MimePart();

    void setContent(const QByteArray& content) { m_content = content; }
    const QByteArray& getContent() const { return m_content; }
    void setContentType(const QString& type) { m_contentType = type; }
    const QString& getContentType() const { return m_contentType; }
    void setCharset(const QString& charset) { m_charset = charset; }
    const QString& getCharset() const { return m_charset; }
    void setEncoding(Encoding encoding) { m_encoding = encoding; }
    Encoding getEncoding() const { return m_encoding; }
    // The file name the part is offered under (an attachment when set).
    void setContentName(const QString& name) { m_contentName = name; }
    const QString& getContentName() const { return m_contentName; }

    // Fills a libcurl MIME part; false (with a reason) when the content
    // cannot be had.
    bool fillCurlPart(curl_mimepart* part, QString* error) const;

protected:
    virtual bool readContent(QByteArray* content, QString* error) const;

private:
    QByteArray m_content;
    QString m_contentType = QStringLiteral("application/octet-stream");
    QString m_charset;
    Encoding m_encoding = Base64;
    QString m_contentName;
};
