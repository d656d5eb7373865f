#pragma once

// Another user on the machine, for the tests that show the program leaves
// other users' processes alone and that what it keeps private stays so: a
// process of that user, or this test process acting as that user.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>

#include <sys/types.h>

namespace kztest {

// The user the process runs as (nobody).
constexpr unsigned kOtherUid = 65534;

// True when the test can start processes as another user: it runs as root.
// setpriv comes with util-linux, which every Debian system has; without it
// startAsOtherUser fails.
bool canRunAsOtherUser();
// Starts the program as kOtherUid through setpriv, after opening its folder
// to that user; true once it runs.
bool startAsOtherUser(QProcess& obProcess, const QString& strProgram, const QStringList& obLArgs);

// This test process acts as kOtherUid while the object lives: its effective
// user and group are that user's and it has no supplementary groups, so the
// files it makes are that user's and permissions hold for it as for any
// plain user (root's do not). The real user stays root, so that the scope
// can end. Needs canRunAsOtherUser(); Active() tells whether it took.
class ActingAsOtherUser {
public:
    ActingAsOtherUser();
    ~ActingAsOtherUser();
    ActingAsOtherUser(const ActingAsOtherUser&) = delete;
    ActingAsOtherUser& operator=(const ActingAsOtherUser&) = delete;

    bool Active() const { return m_bActive; }

private:
    bool m_bChanged = false;
    bool m_bActive = false;
    gid_t m_nGroup = 0;
    QVector<gid_t> m_obLGroups;
};

} // namespace kztest
