#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Temporary stand-in for libAutoUpdate until it is built: one GET of
// "/verinfo.php?pid=..&type=.." on the update service named by the setting
// Update/BaseUrl (https only).
class StandInUpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit StandInUpdateCheck(QObject* parent = nullptr);

    void getInfo(const QString& strProductId, const int& nKind);

signals:
    void signalGetInfo(int nKind, QString strText);

private slots:
    void SlotFinished(QNetworkReply* pReply);

private:
    QNetworkAccessManager* m_pManager;
};
