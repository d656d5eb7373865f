#pragma once

// Another program on the device library (the test helper kz_crashrun), for
// the tests where two programs meet on one device or a run is killed in the
// middle of its work.

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

#include <string>

namespace kztest {

class OtherProgram {
public:
    // The program on a devices root and a home of its own choosing (the
    // test's own or others).
    OtherProgram(const QString& strRoot, const QString& strHome);
    ~OtherProgram();

    // Runs the operation on the device ("scan": connect and backup,
    // "erase": the deleted messages, "restore", "fill") and reads what it
    // prints up to the task's end; with bHold the program keeps the device
    // until it is killed. False when it did not get there in time.
    bool Run(const std::string& strUdid, const char* pszOperation, bool bHold = false);
    // Its notifications so far: (type, code or first value).
    QList<QPair<int, int>> Notes() const { return m_obLNotes; }
    // What it logged (its standard error).
    QByteArray Log() { return m_obProcess.readAllStandardError(); }
    // SIGKILL: nothing of its own clean-up happens. True once it has ended.
    bool Kill();

private:
    QProcess m_obProcess;
    QList<QPair<int, int>> m_obLNotes;
    bool m_bDone = false;
};

} // namespace kztest
