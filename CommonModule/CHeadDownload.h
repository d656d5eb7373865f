#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

struct WeChatSession;
class WeChatSMSBase;

// The WeChat avatar and emoji downloads as the views ask for them. A result
// goes out once per request, tagged with the receiver given at posting; a
// receiver posted as a QObject gets it only while it lives, and only then is
// the record's path field written.
class CHeadDownload : public QObject {
    Q_OBJECT
public:
    static CHeadDownload* GetInitance();

    void PostDownloadWeChatHeadImageTask(WeChatSession* session, QObject* receiver);
    void PostDownloadWeChatEmojiTask(WeChatSMSBase* message, QObject* receiver);
    // Untracked tags: the result is delivered, no record is written.
    void PostDownloadWeChatHeadImageTask(WeChatSession* session, void* receiver);
    void PostDownloadWeChatEmojiTask(WeChatSMSBase* message, void* receiver);

signals:
    void SignalImageLoadEnd(bool isSuccess, QString strImagePath, void* pTaskIndex);

private slots:
    void PostImageLoadTask(bool isSuccess, QString strImagePath, void* pTaskIndex);

private:
    struct Request {
        void* pTag = nullptr;
        QPointer<QObject> pReceiver;
        bool bTracked = false;
        QString* pPathField = nullptr;
    };

    CHeadDownload() = default;
    void Post(int kind, const QString& url, void* tag, QObject* tracked, QString* pathField);

    static CHeadDownload* m_pInitance;
    bool m_bRelayConnected = false;
    QSet<void*> m_setRequests;
};
