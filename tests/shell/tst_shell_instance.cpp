#include "SingleInstance.h"
#include "TestHome.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

namespace {

// The build's program folder copied elsewhere, as an installed one would be.
bool copyProgramFolder(const QString& strTarget)
{
    const QDir obBin(QStringLiteral(KZ_BIN_DIR));
    for (const QFileInfo& obEntry : obBin.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QString strName = obEntry.fileName();
        if ((strName == "kadropro" || strName == "Teskavon" || strName.startsWith("libkzdriver")
                || strName.endsWith(".xml") || strName.endsWith(".ini"))
            && !QFile::copy(obEntry.filePath(), strTarget + "/" + strName))
            return false;
    }
    QDir().mkpath(strTarget + "/language");
    for (const QFileInfo& obEntry : QDir(obBin.filePath("language")).entryInfoList(QDir::Files)) {
        if (!QFile::copy(obEntry.filePath(), strTarget + "/language/" + obEntry.fileName()))
            return false;
    }
    return true;
}

// The process that holds the home's lock, as the lock file names it.
qint64 lockHolder()
{
    QFile obLock(SingleInstance::LockPath());
    if (!obLock.open(QIODevice::ReadOnly))
        return -1;
    bool bOk = false;
    const qint64 llPid = obLock.readLine().trimmed().toLongLong(&bOk);
    return bOk ? llPid : -1;
}

// The files a running process has mapped (its libraries).
QString mappedFiles(qint64 llPid)
{
    QFile obMaps(QStringLiteral("/proc/%1/maps").arg(llPid));
    return obMaps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(obMaps.readAll()) : QString();
}

} // namespace

// One kadropro per home: the lock and the local socket, and the program
// itself started twice, killed and started again.
class TstShellInstance : public QObject {
    Q_OBJECT

    kztest::TestHome m_obHome;
    QTemporaryDir m_obPrograms;

    bool startProgram(QProcess* pProcess)
    {
        pProcess->setProgram(m_obPrograms.path() + "/kadropro");
        pProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        pProcess->start();
        return pProcess->waitForStarted(10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_obHome.Init());
        QVERIFY(copyProgramFolder(m_obPrograms.path()));
    }

    // The first claims the home; a second is refused and brings the first
    // forward; once the first lets go (as before the new instance that a
    // language change starts), the home is free again.
    void oneClaimPerHome()
    {
        SingleInstance obFirst;
        QVERIFY(obFirst.Claim());
        QVERIFY(SingleInstance::LockPath().startsWith(m_obHome.Home()));
        QSignalSpy obShown(&obFirst, &SingleInstance::ActivationRequested);
        SingleInstance obSecond;
        QVERIFY(!obSecond.Claim());
        QVERIFY(obSecond.BringRunningForward());
        QTRY_COMPARE(obShown.count(), 1);
        SingleInstance::ReleaseClaimed();
        QVERIFY(obSecond.Claim());
    }

    // A lock that looks held but that no running kadropro can hold: one that
    // names this very process (a crashed run had its process id before a
    // restart), and one written before the system started by a process id
    // that is alive now. Both are taken over.
    void leftBehindLocks_data()
    {
        QTest::addColumn<bool>("ownId");
        QTest::newRow("this process's id") << true;
        QTest::newRow("before the system started") << false;
    }
    void leftBehindLocks()
    {
        QFETCH(bool, ownId);
        QFile obLock(SingleInstance::LockPath());
        QVERIFY(obLock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // the format QLockFile writes: pid, application name, host name
        const qint64 llPid = ownId ? QCoreApplication::applicationPid() : qint64(::getppid());
        const QString strApplication = ownId
            ? QCoreApplication::applicationName()
            : QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(llPid))).fileName();
        obLock.write(QStringLiteral("%1\n%2\n%3\n")
                         .arg(llPid)
                         .arg(strApplication, QSysInfo::machineHostName())
                         .toUtf8());
        obLock.close();
        if (!ownId)
            QVERIFY(obLock.open(QIODevice::ReadWrite)
                && obLock.setFileTime(
                    QDateTime::fromSecsSinceEpoch(86400), QFileDevice::FileModificationTime));
        obLock.close();
        SingleInstance obInstance;
        QVERIFY(obInstance.Claim());
        obInstance.Release();
        QVERIFY(!QFile::exists(SingleInstance::LockPath()));
    }

    // Held by a process that does not answer: the later start is refused and
    // cannot bring it forward (main then says that kadropro is running).
    void heldByOneThatDoesNotAnswer()
    {
        QLockFile obHeld(SingleInstance::LockPath());
        QVERIFY(obHeld.tryLock(0));
        SingleInstance obLater;
        QVERIFY(!obLater.Claim());
        QVERIFY(!obLater.BringRunningForward());
    }

    // The copied program uses its own device library; a second start on the
    // same home ends at once and leaves the first running; after the first
    // is killed its lock is stale and a new start runs.
    void secondStartEndsAndAStaleLockDoesNotBlock()
    {
        QProcess obFirst;
        QVERIFY(startProgram(&obFirst));
        QVERIFY(kztest::waitFor([&] { return lockHolder() == obFirst.processId(); }, 30000));
        QVERIFY(kztest::waitFor(
            [&] { return mappedFiles(obFirst.processId()).contains("/libkzdriver.so"); }, 30000));
        const QString strMaps = mappedFiles(obFirst.processId());
        QVERIFY2(strMaps.contains(m_obPrograms.path() + "/libkzdriver.so"), "the build's library");

        QProcess obSecond;
        QVERIFY(startProgram(&obSecond));
        QVERIFY(obSecond.waitForFinished(30000));
        QCOMPARE(obSecond.exitStatus(), QProcess::NormalExit);
        QCOMPARE(obSecond.exitCode(), 0);
        QCOMPARE(obFirst.state(), QProcess::Running);

        obFirst.kill();
        QVERIFY(obFirst.waitForFinished(10000));
        QVERIFY(QFile::exists(SingleInstance::LockPath())); // left behind
        QProcess obThird;
        QVERIFY(startProgram(&obThird));
        QVERIFY(kztest::waitFor([&] { return lockHolder() == obThird.processId(); }, 30000));
        QCOMPARE(obThird.state(), QProcess::Running);
        obThird.kill();
        QVERIFY(obThird.waitForFinished(10000));
    }
};

QTEST_MAIN(TstShellInstance)
#include "tst_shell_instance.moc"
