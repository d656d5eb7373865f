#pragma once

// The programs this test process started (header only): the device library
// runs its backup helper as a child of the test, so a test can end that very
// helper by its PID, never another program's process of the same name.

#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <csignal>
#include <functional>
#include <sys/types.h>
#include <unistd.h>

namespace kztest {

// The PIDs of this process's own children whose program file has that name.
inline QList<pid_t> childPids(const QString& strProgram)
{
    QList<pid_t> obLPids;
    const QString strTasks = QStringLiteral("/proc/self/task");
    for (const QString& strTask : QDir(strTasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile obChildren(strTasks + "/" + strTask + "/children");
        if (!obChildren.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& obPid : obChildren.readAll().split(' ')) {
            bool bOk = false;
            const pid_t nPid = obPid.trimmed().toInt(&bOk);
            if (!bOk || obLPids.contains(nPid))
                continue;
            const QString strExe
                = QFileInfo(QStringLiteral("/proc/%1/exe").arg(nPid)).symLinkTarget();
            if (QFileInfo(strExe).fileName() == strProgram)
                obLPids.append(nPid);
        }
    }
    return obLPids;
}

// Waits until fnReady holds and a child of that program runs, then kills
// it; true when one was killed within the time.
inline bool killChildWhen(
    const QString& strProgram, const std::function<bool()>& fnReady, int nTimeoutMs = 60000)
{
    bool bKilled = false;
    waitFor(
        [&] {
            if (fnReady && !fnReady())
                return false;
            for (pid_t nPid : childPids(strProgram))
                bKilled = ::kill(nPid, SIGKILL) == 0 || bKilled;
            return bKilled;
        },
        nTimeoutMs);
    return bKilled;
}

} // namespace kztest
