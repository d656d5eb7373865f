/*
 * Fetches text over HTTPS and reports each outcome by signal. get() checks the address and hands
 * the request to the network manager, whose finished signal leads to slotGetFinished(), where the
 * reply is sorted into time-out, error or text.
 */
#include "HttpGet.h"

#include "CAppSettings.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

HttpGet::HttpGet(QObject* parent)
    : QObject(parent)
    , m_pManager(new QNetworkAccessManager(this))
    , m_nTimeoutMs(CAppSettings::UpdateTimeoutMs())
{
    connect(m_pManager, &QNetworkAccessManager::finished, this, &HttpGet::slotGetFinished);
}

bool HttpGet::IsAllowedUrl(const QUrl& obUrl)
{
    return obUrl.isValid() && obUrl.scheme() == QLatin1String("https") && !obUrl.host().isEmpty();
}

int HttpGet::get(const QString& strUrl)
{
    const QUrl obUrl(strUrl, QUrl::TolerantMode);
    if (!IsAllowedUrl(obUrl)) {
        // Queued so that the caller never gets the signal while still inside get().
        QMetaObject::invokeMethod(
            this, [this, strUrl] { emit signalGetFailed(strUrl, FR_REFUSED); },
            Qt::QueuedConnection);
        return -1;
    }
    QNetworkRequest obRequest(obUrl);
    obRequest.setTransferTimeout(m_nTimeoutMs);
    m_pManager->get(obRequest);
    return 0;
}

void HttpGet::slotGetFinished(QNetworkReply* pReply)
{
    // Deferred deletion keeps the reply readable for the rest of this slot.
    pReply->deleteLater();
    const QString strUrl = pReply->url().toString();
    // The transfer time-out aborts the request, which shows up as a cancelled operation, so this
    // test must precede the general one.
    if (pReply->error() == QNetworkReply::OperationCanceledError) {
        emit signalGetFailed(strUrl, FR_TIMEOUT);
        return;
    }
    if (pReply->error() != QNetworkReply::NoError) {
        emit signalGetFailed(strUrl, FR_ERROR);
        return;
    }
    QByteArray obBody = pReply->readAll();
    const int nNul = obBody.indexOf('\0');
    if (nNul >= 0)
        obBody.truncate(nNul);
    emit signalGetFinished(strUrl, QString::fromUtf8(obBody));
}
