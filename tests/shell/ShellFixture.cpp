/*
 * Copies the build's runtime files next to the running test, replacing earlier copies, and reports
 * failure if a single one fails.
 */
#include "ShellFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

bool copyReplacing(const QString& strFrom, const QString& strTo)
{
    // QFile::copy refuses an existing target, so an earlier copy goes first; removing an absent
    // one fails harmlessly.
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
    // Were both folders the same, copyReplacing would delete each source before copying it, so
    // links are resolved before comparing.
    const QString strBin = QStringLiteral(KZ_BIN_DIR);
    // A program of the build's bin folder has them beside it already.
    if (QDir(strBin).canonicalPath() == QDir(QCoreApplication::applicationDirPath()).canonicalPath())
        return true;
    bool bOk = QDir().mkpath(BesideExecutable("language"));
    // The copy stands left of && so that it still runs after an earlier failure.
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
