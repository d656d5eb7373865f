/*
 * Asks the update server for one kind of information at a time and reports the answer together
 * with its type number. No record of open requests is kept: the type is written into the URL and
 * read back from the URL that arrives with the result. The version comparison is independent of
 * this and works on text alone.
 */
#include "libAutoUpdate.h"

#include "CAppSettings.h"
#include "HttpGet.h"

#include <QStringList>
#include <QUrl>
#include <QVector>

namespace {

// The position is the type number used by TypeName() and TypeOfUrl(), so reordering the names
// changes what a number means.
const QStringList g_strInfoTypeName = { QStringLiteral("ver"), QStringLiteral("info"),
    QStringLiteral("link"), QStringLiteral("exinfo"), QStringLiteral("plink") };

// The numbers of "a.b.c", or an empty list when the text is not of that form.
QVector<qulonglong> VersionFields(const QString& strVersion)
{
    QVector<qulonglong> obVFields;
    const QStringList obLParts = strVersion.trimmed().split(QLatin1Char('.'));
    for (const QString& strPart : obLParts) {
        bool bOk = false;
        const qulonglong ullValue = strPart.toULongLong(&bOk);
        // The digit test is needed because toULongLong() accepts a leading sign: "1.+2" is
        // rejected here, as are "1..2" and "1.2b".
        if (!bOk || strPart.isEmpty() || !strPart.at(0).isDigit())
            return {};
        obVFields << ullValue;
    }
    return obVFields;
}

} // namespace

libAutoUpdate::libAutoUpdate(QObject* parent)
    : QObject(parent)
    , m_pHttpGet(new HttpGet(this))
{
    connect(m_pHttpGet, &HttpGet::signalGetFinished, this, &libAutoUpdate::slotGetInfo);
    connect(m_pHttpGet, &HttpGet::signalGetFailed, this, &libAutoUpdate::slotGetFailed);
}

QString libAutoUpdate::TypeName(int nType)
{
    return nType >= 0 && nType < g_strInfoTypeName.size() ? g_strInfoTypeName.at(nType) : QString();
}

void libAutoUpdate::getInfo(const QString& pid, const int& type)
{
    const QString strName = TypeName(type);
    QString strBase = CAppSettings::UpdateBaseUrl();
    while (strBase.endsWith(QLatin1Char('/')))
        strBase.chop(1);
    // Ends without a request, so neither signal follows for an unknown type or an empty base
    // address.
    if (strName.isEmpty() || strBase.isEmpty())
        return;
    // The type must stay last, because TypeOfUrl() takes all the text after "type=". Encoding
    // turns an equals sign in pid into %3D, so pid cannot produce an earlier match.
    m_pHttpGet->get(strBase + QStringLiteral("/verinfo.php?pid=")
        + QString::fromLatin1(QUrl::toPercentEncoding(pid)) + QStringLiteral("&type=") + strName);
}

void libAutoUpdate::getInfo(const QString& url)
{
    m_pHttpGet->get(url);
}

int libAutoUpdate::TypeOfUrl(const QString& strUrl)
{
    if (strUrl.isEmpty())
        return -1;
    const int nAt = strUrl.indexOf(QLatin1String("type="));
    if (nAt >= 0) {
        const int nType = g_strInfoTypeName.indexOf(strUrl.mid(nAt + 5));
        if (nType >= 0)
            return nType;
    }
    // Any other non-empty URL counts as a page, including one with an unknown type name.
    return UIT_PAGE;
}

bool libAutoUpdate::IsNewerVersion(const QString& strVersion, const QString& strOwn)
{
    QVector<qulonglong> obVNew = VersionFields(strVersion);
    QVector<qulonglong> obVOwn = VersionFields(strOwn);
    if (obVNew.isEmpty() || obVOwn.isEmpty())
        return false;
    const int nFields = qMax(obVNew.size(), obVOwn.size());
    // Missing fields become 0, so "1.2" equals "1.2.0" and is not newer. Fields compare as numbers
    // from the left: "1.10" is newer than "1.9".
    obVNew.resize(nFields);
    obVOwn.resize(nFields);
    return obVNew > obVOwn;
}

void libAutoUpdate::slotGetInfo(QString url, QString text)
{
    const int nType = TypeOfUrl(url);
    if (nType >= 0)
        emit signalGetInfo(nType, text);
}

void libAutoUpdate::slotGetFailed(QString url, int reason)
{
    // Unlike slotGetInfo(), this also reports an empty URL, with type -1.
    emit signalGetFailed(TypeOfUrl(url), reason);
}
