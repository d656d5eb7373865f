#include "OtherUser.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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
    const QString strFolder = QFileInfo(strProgram).absolutePath();
    if (!QFile::setPermissions(strFolder,
            QFile::permissions(strFolder) | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                | QFile::ExeGroup))
        return false;
    const QString strUid = QString::number(kOtherUid);
    obProcess.start(setprivPath(),
        QStringList { "--reuid=" + strUid, "--regid=" + strUid, "--clear-groups", "--", strProgram }
            + obLArgs);
    return obProcess.waitForStarted();
}

} // namespace kztest
