#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// One HTTPS GET per call. A reply without error comes back as
// signalGetFinished (address, body up to its first NUL as UTF-8); a refused
// address, a time-out or a failed request as signalGetFailed. Only https
// addresses with a host are fetched; certificates are verified.
class HttpGet : public QObject {
    Q_OBJECT
public:
    enum FailReason { FR_REFUSED, FR_TIMEOUT, FR_ERROR };
    Q_ENUM(FailReason)

    // The transfer time-out is CAppSettings::UpdateTimeoutMs().
    explicit HttpGet(QObject* parent = nullptr);

    // 0 when the request went out, -1 when the address was refused (the
    // refusal is signalled once control is back in the event loop).
    int get(const QString& strUrl);
    void setTimeout(int nMs) { m_nTimeoutMs = nMs; }
    static bool IsAllowedUrl(const QUrl& obUrl);

signals:
    void signalGetFinished(QString strUrl, QString strText);
    void signalGetFailed(QString strUrl, int nReason);

private slots:
    void slotGetFinished(QNetworkReply* pReply);

private:
    QNetworkAccessManager* m_pManager;
    int m_nTimeoutMs;
};
