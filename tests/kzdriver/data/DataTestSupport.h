#pragma once

// Pieces shared by the data tests: devices made by vdevice create, a backup
// through the library, vdevice show and a raw byte scan of a folder.

#include "../KzTestSupport.h"
#include "FolderSearch.h"
#include "TestHome.h"

#include <QJsonObject>
#include <QStringList>

namespace kztest {

// Runs vdevice over the test's devices root; returns its exit code.
int runVdevice(const QStringList& args, QByteArray* out = nullptr);

// Creates a device with vdevice create (extra arguments after the UDID),
// then waits for its arrival.
Connection createDevice(const std::string& udid, const QStringList& createArgs = {});

// vdevice show --json of the device, or of its backup.
QJsonObject show(const std::string& udid, bool backup);
// existing + deleted of one kind in a show result.
int total(const QJsonObject& shown, const char* kind);

IPrivacyDataManager* privacy(IPhoneScrubCore* core);

// Any getter of the library: int GetX(X** pp).
template <class Owner, class Result> Result* get(Owner* owner, int (Owner::*getter)(Result**))
{
    Result* result = nullptr;
    if (owner)
        (owner->*getter)(&result);
    return result;
}

} // namespace kztest
