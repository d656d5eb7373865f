#include "OtherUser.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace kztest {

namespace {

QString setprivPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

} // namespace

bool canRunAsOtherUser()
{
    return geteuid() == 0;
}

bool startAsOtherUser(QProcess& obProcess, const QString& strProgram, const QStringList& obLArgs)
{
    // Read and search bits only: QFile's permissions of a folder root may
    // write would hand its owner the write bit as well.
    const QByteArray obFolder = QFile::encodeName(QFileInfo(strProgram).absolutePath());
    struct stat stFolder;
    if (::stat(obFolder.constData(), &stFolder) != 0
        || ::chmod(obFolder.constData(),
               (stFolder.st_mode & 07777) | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH)
            != 0)
        return false;
    const QString strUid = QString::number(kOtherUid);
    obProcess.start(setprivPath(),
        QStringList { "--reuid=" + strUid, "--regid=" + strUid, "--clear-groups", "--", strProgram }
            + obLArgs);
    return obProcess.waitForStarted();
}

} // namespace kztest
