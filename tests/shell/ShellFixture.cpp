#include "ShellFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

bool copyReplacing(const QString& strFrom, const QString& strTo)
{
    QFile::remove(strTo);
    return QFile::copy(strFrom, strTo);
}

} // namespace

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

void ShellFixture::ClickButton(QWidget* pDialog, const char* pszName)
{
    if (QPushButton* pButton = pDialog->findChild<QPushButton*>(QLatin1String(pszName)))
        pButton->click();
    else
        pDialog->close();
}
