#pragma once

#include <QObject>
#include <QString>

class CNetworkThread;
struct WeChatSession;
class WeChatSMSBase;

// Creates the download tasks and owns the queue thread; relays each result
// to the GUI thread.
class CNetWorkManager : public QObject {
    Q_OBJECT
public:
    static CNetWorkManager* GetInitance();

    void CreateImageDownloadTask(WeChatSession* session, void* receiver);
    void CreateEmojiDownloadTask(WeChatSMSBase* message, void* receiver);
    // A download of an address copied by the caller.
    void CreateDownloadTask(int kind, const QString& url, void* receiver);

signals:
    void SignalDownloadEnd(bool isSuccess, QString strImagePath, void* pTaskIndex);

private slots:
    void SlotDownloadEnd(bool isSuccess, QString strImagePath, void* pTaskIndex);

private:
    CNetWorkManager();

    static CNetWorkManager* m_pInitance;
    CNetworkThread* m_pNetworkThread;
};
