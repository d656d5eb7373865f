#pragma once

#include "CNetworkTask.h"

#include <QString>

// One avatar or emoji download: HEAD for the type, then GET into a file of
// "WeChatImage" beside the executable. The address is copied at posting, so
// the task never touches a record.
class CDefaultDownloadTask : public CNetworkTask {
    Q_OBJECT
public:
    enum DOWNLOAD_KIND { DK_HEAD_IMAGE = 0, DK_EMOJI = 1 };

    CDefaultDownloadTask(DOWNLOAD_KIND kind, const QString& url, void* receiver);

    void DoTask() override;

    // The folder of the downloads.
    static QString SaveFolder();
    // The file of an address: the kind and a digest of the address, never its text.
    static QString FileName(DOWNLOAD_KIND kind, const QString& url, bool gif);
    // Only absolute http and https addresses are fetched.
    static bool IsFetchable(const QString& url);
    // Removes what is not a finished download (files left by an exit mid-download).
    static void RemoveLeftovers();

signals:
    void SignalDownloadTaskEnd(bool isSuccess, QString strImagePath, void* pTaskIndex);

private:
    QString DownloadHttpHead() const;
    bool Download(const QString& path) const;

    DOWNLOAD_KIND m_nKind;
    QString m_strUrl;
    void* m_pReceiver;
    QString m_strSavePath;
};
