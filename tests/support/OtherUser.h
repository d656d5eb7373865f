#pragma once

// A process of another user, for the tests that show the program leaves
// other users' processes alone.

#include <QProcess>
#include <QString>
#include <QStringList>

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

} // namespace kztest
