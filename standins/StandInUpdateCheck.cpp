#include "StandInUpdateCheck.h"

#include "ShellSettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QUrlQuery>

namespace {

const char* const kKinds[] = { "ver", "info", "link", "exinfo", "plink" };
constexpr int kKindCount = 5;
constexpr int kTimeoutMs = 15000;

} // namespace

StandInUpdateCheck::StandInUpdateCheck(QObject* parent)
    : QObject(parent)
    , m_pManager(new QNetworkAccessManager(this))
{
    connect(m_pManager, &QNetworkAccessManager::finished, this, &StandInUpdateCheck::SlotFinished);
}

void StandInUpdateCheck::getInfo(const QString& strProductId, const int& nKind)
{
    if (nKind < 0 || nKind >= kKindCount)
        return;
    QUrl obUrl(ShellSettings::Value(QStringLiteral("Update/BaseUrl")));
    if (!obUrl.isValid() || obUrl.scheme() != QLatin1String("https") || obUrl.host().isEmpty())
        return;
    obUrl.setPath(obUrl.path() + QStringLiteral("/verinfo.php"));
    QUrlQuery obQuery;
    obQuery.addQueryItem(QStringLiteral("pid"), strProductId);
    obQuery.addQueryItem(QStringLiteral("type"), QString::fromLatin1(kKinds[nKind]));
    obUrl.setQuery(obQuery);
    QNetworkRequest obRequest(obUrl);
    obRequest.setTransferTimeout(kTimeoutMs);
    m_pManager->get(obRequest);
}

void StandInUpdateCheck::SlotFinished(QNetworkReply* pReply)
{
    pReply->deleteLater();
    if (pReply->error() != QNetworkReply::NoError)
        return;
    const QString strType = QUrlQuery(pReply->url()).queryItemValue(QStringLiteral("type"));
    int nKind = 0;
    for (int i = 0; i < kKindCount; ++i) {
        if (strType == QLatin1String(kKinds[i]))
            nKind = i;
    }
    emit signalGetInfo(nKind, QString::fromUtf8(pReply->readAll()));
}
