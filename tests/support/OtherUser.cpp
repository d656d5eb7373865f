#include "OtherUser.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <grp.h>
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

ActingAsOtherUser::ActingAsOtherUser()
{
    if (!canRunAsOtherUser())
        return;
    const int nGroups = ::getgroups(0, nullptr);
    m_obLGroups.resize(qMax(nGroups, 0));
    if (nGroups < 0 || ::getgroups(nGroups, m_obLGroups.data()) != nGroups)
        return;
    m_nGroup = ::getegid();
    m_bChanged = true;
    // the groups first: once the user is another, they cannot change
    m_bActive
        = ::setgroups(0, nullptr) == 0 && ::setegid(kOtherUid) == 0 && ::seteuid(kOtherUid) == 0;
}

ActingAsOtherUser::~ActingAsOtherUser()
{
    if (!m_bChanged)
        return;
    // root again first, which may then set the group and the groups back
    if (::seteuid(0) == 0 && ::setegid(m_nGroup) == 0)
        ::setgroups(size_t(m_obLGroups.size()), m_obLGroups.data());
}

} // namespace kztest
