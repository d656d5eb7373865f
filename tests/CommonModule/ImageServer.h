#pragma once

#include <QProcess>
#include <QStringList>

// The avatar and emoji server of the download tests on 127.0.0.1
// (image_server.py), serving the pictures of a folder.
class ImageServer {
public:
    ~ImageServer();

    bool Start(const QString& strFolder);
    int Port() const { return m_nPort; }
    // "http://127.0.0.1:<port>" followed by the path.
    QString Url(const QString& strPath) const;
    // The requests seen so far, as "GET /path" and "HEAD /path".
    QStringList Requests();

private:
    QProcess m_obProcess;
    QByteArray m_obOut;
    int m_nPort = 0;
};
