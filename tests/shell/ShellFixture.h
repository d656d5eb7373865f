#pragma once

#include "ModalScript.h"
#include "TestHome.h"
#include "WorkerIdle.h"

#include <QString>
#include <QStringList>

#include <functional>

// A temporary home and devices root for the shell's tests, with the files
// kadropro keeps beside its executable copied beside the test program, and
// virtual devices driven by vdevice.
class ShellFixture : public kztest::TestHome {
public:
    // Copies the language folder, the XML and settings files and the named
    // programs from the build's bin folder beside the test program.
    static bool CopyBesideExecutable(const QStringList& obLPrograms = {});
    static QString BesideExecutable(const QString& strName);

    // An empty device made unplugged, with a quick handshake and reboot.
    bool CreateDevice(const QString& strUdid, const QStringList& obLSettings = {})
    {
        return MakeDevice(strUdid, { "--preset", "empty" }, obLSettings);
    }

    // Waits until fnDone holds or the time is up.
    static bool WaitFor(std::function<bool()> fnDone, int nTimeoutMs = 30000)
    {
        return kztest::waitFor(fnDone, nTimeoutMs);
    }
};
