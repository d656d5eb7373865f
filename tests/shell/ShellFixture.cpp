#include "ShellFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kProcessTimeoutMs = 60000;

bool copyReplacing(const QString& strFrom, const QString& strTo)
{
    QFile::remove(strTo);
    return QFile::copy(strFrom, strTo);
}

// Runs vdevice on the devices below strRoot; its exit code, -1 when it did
// not end normally.
int runVdevice(const QString& strRoot, const QStringList& obLArgs)
{
    QProcess obProcess;
    obProcess.start(
        QStringLiteral(KZ_BIN_DIR "/vdevice"), QStringList { "--root", strRoot } + obLArgs);
    if (!obProcess.waitForFinished(kProcessTimeoutMs))
        return -1;
    return obProcess.exitStatus() == QProcess::NormalExit ? obProcess.exitCode() : -1;
}

} // namespace

bool ShellFixture::Init()
{
    if (!m_obHome.isValid())
        return false;
    qputenv("HOME", m_obHome.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_obHome.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_obHome.path() + "/.config").toUtf8());
    m_strRoot = m_obHome.path() + "/devices";
    qputenv("KZDRIVER_DEVICES_ROOT", m_strRoot.toUtf8());
    return QDir().mkpath(m_strRoot);
}

QString ShellFixture::BesideExecutable(const QString& strName)
{
    return QCoreApplication::applicationDirPath() + "/" + strName;
}

bool ShellFixture::CopyBesideExecutable(const QStringList& obLPrograms)
{
    const QString strBin = QStringLiteral(KZ_BIN_DIR);
    bool bOk = QDir().mkpath(BesideExecutable("language"));
    for (const QString& strQm : QDir(strBin + "/language").entryList({ "*.qm" }, QDir::Files))
        bOk = copyReplacing(strBin + "/language/" + strQm, BesideExecutable("language/" + strQm))
            && bOk;
    for (const QString& strName :
        QStringList { "Chinese_URL.xml", "deviceType_config.xml", "language.ini", "url.xml" }
            + obLPrograms) {
        bOk = copyReplacing(strBin + "/" + strName, BesideExecutable(strName)) && bOk;
    }
    return bOk;
}

int ShellFixture::Vdevice(const QStringList& obLArgs) const
{
    return runVdevice(m_strRoot, obLArgs);
}

bool ShellFixture::CreateDevice(const QString& strUdid, const QStringList& obLSettings)
{
    // Made beside the watched root and moved in unplugged, so that it
    // arrives only when plugged in.
    const QString strStaging = m_obHome.path() + "/staging";
    QDir().mkpath(strStaging);
    auto run = [&](const QStringList& obLArgs) { return runVdevice(strStaging, obLArgs) == 0; };
    if (!run({ "create", strUdid, "--preset", "empty" }))
        return false;
    if (!run(QStringList { "set", strUdid, "plugged=0", "handshakems=0", "rebootseconds=1",
                 "removaldelayms=100" }
            + obLSettings))
        return false;
    return QDir().rename(strStaging + "/" + strUdid, m_strRoot + "/" + strUdid);
}

void ShellFixture::AnswerNextModal(std::function<void(QWidget*)> fnAnswer, int nTimeoutMs)
{
    QTimer* pTimer = new QTimer(qApp);
    QElapsedTimer* pElapsed = new QElapsedTimer;
    pElapsed->start();
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, pElapsed, fnAnswer, nTimeoutMs]() {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal && pElapsed->elapsed() < nTimeoutMs)
            return;
        pTimer->stop();
        pTimer->deleteLater();
        delete pElapsed;
        if (pModal)
            fnAnswer(pModal);
    });
    pTimer->start(50);
}

bool ShellFixture::WaitFor(std::function<bool()> fnDone, int nTimeoutMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    while (!fnDone()) {
        if (obTimer.elapsed() > nTimeoutMs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void ShellFixture::ClickButton(QWidget* pDialog, const char* pszName)
{
    if (QPushButton* pButton = pDialog->findChild<QPushButton*>(QLatin1String(pszName)))
        pButton->click();
    else
        pDialog->close();
}
