#pragma once

#include <QString>

// Pieces the test servers on 127.0.0.1 share.
namespace TestServerTools {

// Debian's python3 (which has the server modules), else the one on PATH.
QString python();
// A self-signed P-256 certificate and its key for two days, made by openssl;
// false with the reason when openssl failed.
bool makeCertificate(const QString& keyPath, const QString& certPath, const QString& subject,
    const QString& altNames, QString* error);

} // namespace TestServerTools
