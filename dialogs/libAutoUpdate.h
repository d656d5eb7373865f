#pragma once

#include <QObject>
#include <QString>

class HttpGet;

enum UPDATE_INFO_TYPE {
    UIT_VER = 0,
    UIT_INFO = 1,
    UIT_LINK = 2,
    UIT_EXINFO = 3,
    UIT_PLINK = 4,
    UIT_PAGE = 100
};

// The update protocol: GET of "<Update/BaseUrl>/verinfo.php?pid=..&type=.."
// (type names "ver", "info", "link", "exinfo", "plink" for 0..4). Each reply
// is signalled with the type named in its address after "type=", or 100 for
// a page fetched by address. Failed requests (refused address, time-out,
// network or HTTP error) come back as signalGetFailed with the same type.
//
// Start-up check: getInfo(CAppSettings::kProductId, UIT_VER), then on
// signalGetInfo(UIT_VER, v) with IsNewerVersion(v, CAppSettings::kAppVersion)
// show an AutoUpdate dialog.
class libAutoUpdate : public QObject {
    Q_OBJECT
public:
    explicit libAutoUpdate(QObject* parent = nullptr);

    // Does nothing for a type outside 0..4 or without a base address.
    virtual void getInfo(const QString& pid, const int& type);
    // Fetches the address unchanged (https only).
    virtual void getInfo(const QString& url);

    // The type of a reply's address: 0..4, else 100 (-1 for an empty address).
    static int TypeOfUrl(const QString& strUrl);
    // True when strVersion is later than strOwn, compared number by number
    // ("5.6.0.10" is later than "5.6.0.9", "5.6.1" than "5.6.0.9"); a text
    // that is not dot-separated numbers is never later.
    static bool IsNewerVersion(const QString& strVersion, const QString& strOwn);
    static QString TypeName(int nType);

    HttpGet* httpGet() const { return m_pHttpGet; }

signals:
    void signalGetInfo(int type, QString info);
    void signalGetFailed(int type, int reason);

private slots:
    void slotGetInfo(QString url, QString text);
    void slotGetFailed(QString url, int reason);

private:
    HttpGet* m_pHttpGet;
};
