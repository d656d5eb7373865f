/*
 * Finds the Python interpreter and makes throwaway certificates by running openssl, blocking the
 * caller for up to 30 seconds.
 */
#include "TestServerTools.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace TestServerTools {

QString python()
{
    if (QFile::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3");
    // Empty when PATH has no python3 either.
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

bool makeCertificate(const QString& keyPath, const QString& certPath, const QString& subject,
    const QString& altNames, QString* error)
{
    QProcess openssl;
    // "-nodes" leaves the key without a passphrase and "-subj" answers the name questions, so
    // nothing waits for input.
    openssl.start(QStringLiteral("openssl"),
        { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-days", "2", "-subj", subject, "-addext", "subjectAltName=" + altNames, "-keyout",
            keyPath, "-out", certPath });
    // The wait also fails when openssl cannot be started; the error then ends after the colon.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        *error = "openssl failed: " + QString::fromLocal8Bit(openssl.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace TestServerTools
