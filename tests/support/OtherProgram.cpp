/*
 * Starts a helper process with its own devices root and home and follows its standard output line
 * by line. Run() collects the notes until "done" arrives; a helper told to hold stays alive until
 * Kill() or the destructor ends it.
 */
#include "OtherProgram.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace kztest {

OtherProgram::OtherProgram(const QString& strRoot, const QString& strHome)
{
    QProcessEnvironment obEnv = QProcessEnvironment::systemEnvironment();
    obEnv.insert("KZDRIVER_DEVICES_ROOT", strRoot);
    obEnv.insert("HOME", strHome);
    m_obProcess.setProcessEnvironment(obEnv);
}

OtherProgram::~OtherProgram()
{
    if (m_obProcess.state() != QProcess::NotRunning)
        Kill();
}

bool OtherProgram::Run(const std::string& strUdid, const char* pszOperation, bool bHold)
{
    QStringList obLArgs { QString::fromStdString(strUdid), pszOperation };
    if (bHold)
        obLArgs << "hold";
    m_obProcess.start(QStringLiteral(KZ_CRASHRUN), obLArgs);
    while (!m_bDone) {
        if (!m_obProcess.canReadLine() && !m_obProcess.waitForReadyRead(60000))
            return false;
        while (m_obProcess.canReadLine()) {
            const QList<QByteArray> obLWords = m_obProcess.readLine().trimmed().split(' ');
            // "note 3 7" is kept as (3, 7); a missing or non-numeric word becomes 0.
            if (obLWords.value(0) == "note")
                m_obLNotes.append({ obLWords.value(1).toInt(), obLWords.value(2).toInt() });
            else if (obLWords.value(0) == "done")
                m_bDone = true;
        }
    }
    return bHold || m_obProcess.waitForFinished(30000);
}

bool OtherProgram::Kill()
{
    m_obProcess.kill();
    // Death by a signal counts as CrashExit, so a helper that had already exited by itself gives
    // false.
    return m_obProcess.waitForFinished(10000) && m_obProcess.exitStatus() == QProcess::CrashExit;
}

} // namespace kztest
