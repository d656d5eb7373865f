#include "ModalScript.h"
#include "OtherUser.h"
#include "SingleInstance.h"
#include "TestHome.h"

#include <Platform.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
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

// Both locks held by that process, as their files name it.
bool heldBy(qint64 llPid)
{
    return platform::FileLock::holderOf(SingleInstance::HomeLockPath().toStdString()) == llPid
        && platform::FileLock::holderOf(SingleInstance::DataLockPath().toStdString()) == llPid;
}

// The files a running process has mapped (its libraries).
QString mappedFiles(qint64 llPid)
{
    QFile obMaps(QStringLiteral("/proc/%1/maps").arg(llPid));
    return obMaps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(obMaps.readAll()) : QString();
}

QString reasonOf(int nError)
{
    return QString::fromLocal8Bit(std::strerror(nError));
}

bool setMode(const QString& strPath, mode_t nMode)
{
    return ::chmod(QFile::encodeName(strPath), nMode) == 0;
}

bool giveToOtherUser(const QString& strPath)
{
    return ::chown(QFile::encodeName(strPath), kztest::kOtherUid, kztest::kOtherUid) == 0;
}

// Everything a squatting server heard on the connections it was given.
QByteArray heardBy(QLocalServer& obServer)
{
    QByteArray obHeard;
    while (obServer.hasPendingConnections() || obServer.waitForNewConnection(0)) {
        QLocalSocket* pSocket = obServer.nextPendingConnection();
        // the caller wrote what it had and went before its call returned
        while (pSocket->waitForReadyRead(3000))
            obHeard += pSocket->readAll();
        obHeard += pSocket->readAll();
        delete pSocket;
    }
    return obHeard;
}

// Puts a name for the listening socket at strSocket in place of whatever is
// at strPlace, as a squatter who can write there would.
bool putSquatterAt(const QString& strSocket, const QString& strPlace)
{
    const QByteArray obNew = QFile::encodeName(strPlace + ".new");
    return ::link(QFile::encodeName(strSocket), obNew) == 0
        && ::rename(obNew, QFile::encodeName(strPlace)) == 0;
}

// HOME, the data folder, XDG_RUNTIME_DIR and TMPDIR for one case; back to
// what they were when it ends.
class Folders {
public:
    Folders()
    {
        for (const char* pszName : kNames)
            m_obLSaved.append(qEnvironmentVariableIsSet(pszName) ? qgetenv(pszName) : QByteArray());
    }
    ~Folders()
    {
        for (int i = 0; i < m_obLSaved.size(); ++i)
            Set(kNames[i], QFile::decodeName(m_obLSaved[i]));
    }
    // An empty value unsets the variable.
    static void Set(const char* pszName, const QString& strValue)
    {
        if (strValue.isEmpty())
            qunsetenv(pszName);
        else
            qputenv(pszName, QFile::encodeName(strValue));
    }
    static void SetHome(const QString& strHome, const QString& strData)
    {
        Set("HOME", strHome);
        Set("XDG_DATA_HOME", strData);
    }

private:
    static constexpr const char* kNames[]
        = { "HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR" };
    QList<QByteArray> m_obLSaved;
};

// Folders of another user's below a folder everyone may enter: two homes of
// that user's and a temporary folder open to all (as /tmp is).
struct OtherUserFolders {
    QTemporaryDir obBase;
    QString strHome;
    QString strSecondHome;
    QString strTemp;

    bool Make()
    {
        strHome = obBase.path() + "/home";
        strSecondHome = obBase.path() + "/home2";
        strTemp = obBase.path() + "/tmp";
        if (!obBase.isValid() || !setMode(obBase.path(), 0755) || !QDir().mkpath(strTemp)
            || !setMode(strTemp, 01777))
            return false;
        for (const QString& strFolder : { strHome, strSecondHome }) {
            if (!QDir().mkpath(strFolder)
                || (kztest::canRunAsOtherUser() && !giveToOtherUser(strFolder)))
                return false;
        }
        return true;
    }
};

} // namespace

// One kadropro per home and per data folder: the locks and the local
// sockets, an unwritable folder, sockets of other users, and the program
// itself started twice, killed and started again.
class TstShellInstance : public QObject {
    Q_OBJECT

    kztest::TestHome m_obHome;
    QTemporaryDir m_obRuntime;
    QTemporaryDir m_obPrograms;
    // this process has a mount namespace of its own
    bool m_bMounts = false;

    bool startProgram(QProcess* pProcess,
        const QProcessEnvironment& obEnvironment = QProcessEnvironment::systemEnvironment())
    {
        pProcess->setProgram(m_obPrograms.path() + "/kadropro");
        pProcess->setProcessEnvironment(obEnvironment);
        pProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        pProcess->start();
        return pProcess->waitForStarted(10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_obHome.Init());
        QVERIFY(m_obRuntime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_obRuntime.path()));
        QVERIFY(copyProgramFolder(m_obPrograms.path()));
        // the file systems mounted here are seen by nobody else
        m_bMounts = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    // The first claims its home and data folder; a second start on either
    // is refused and brings the first forward; once the first lets go (as
    // before the new instance that a language change starts), they are free
    // again.
    void oneClaimPerHomeAndDataFolder_data()
    {
        QTest::addColumn<bool>("sameHome");
        QTest::addColumn<bool>("sameData");
        QTest::newRow("same home and data folder") << true << true;
        QTest::newRow("same home, another data folder") << true << false;
        QTest::newRow("same data folder, another home") << false << true;
    }
    void oneClaimPerHomeAndDataFolder()
    {
        QFETCH(bool, sameHome);
        QFETCH(bool, sameData);
        Folders obFolders;
        const QString strA = m_obHome.Home() + "/a";
        const QString strB = m_obHome.Home() + "/b";
        Folders::SetHome(strA, strA + "/.local/share");
        SingleInstance obFirst;
        QCOMPARE(obFirst.Claim(), SingleInstance::Claimed);
        QSignalSpy obShown(&obFirst, &SingleInstance::ActivationRequested);
        Folders::SetHome(sameHome ? strA : strB, (sameData ? strA : strB) + "/.local/share");
        SingleInstance obSecond;
        QCOMPARE(obSecond.Claim(), SingleInstance::Running);
        QVERIFY(obSecond.BringRunningForward());
        QTRY_COMPARE(obShown.count(), 1);
        SingleInstance::ReleaseClaimed();
        QCOMPARE(obSecond.Claim(), SingleInstance::Claimed);
    }

    // Lock files left by runs that ended, naming a process that runs now:
    // this very one (a crashed run had its process id before a restart in a
    // new namespace) or another. Nothing holds them, so they are taken.
    void leftBehindLocksDoNotBlock_data()
    {
        QTest::addColumn<qint64>("pid");
        QTest::newRow("this process's id") << QCoreApplication::applicationPid();
        QTest::newRow("a running process's id") << qint64(::getppid());
    }
    void leftBehindLocksDoNotBlock()
    {
        QFETCH(qint64, pid);
        for (const QString& strLock :
            { SingleInstance::HomeLockPath(), SingleInstance::DataLockPath() }) {
            QVERIFY(QDir().mkpath(QFileInfo(strLock).path()));
            QFile obLock(strLock);
            QVERIFY(obLock.open(QIODevice::WriteOnly | QIODevice::Truncate));
            obLock.write(QByteArray::number(pid) + "\n");
        }
        SingleInstance obInstance;
        QCOMPARE(obInstance.Claim(), SingleInstance::Claimed);
        obInstance.Release();
        QVERIFY(!QFile::exists(SingleInstance::HomeLockPath()));
        QVERIFY(!QFile::exists(SingleInstance::DataLockPath()));
    }

    // Either lock held by a process that does not answer: the later start
    // says that kadropro runs and ends with 0.
    void heldByOneThatDoesNotAnswer_data()
    {
        QTest::addColumn<bool>("home");
        QTest::newRow("the home's lock") << true;
        QTest::newRow("the data folder's lock") << false;
    }
    void heldByOneThatDoesNotAnswer()
    {
        QFETCH(bool, home);
        const QString strLock
            = home ? SingleInstance::HomeLockPath() : SingleInstance::DataLockPath();
        QVERIFY(QDir().mkpath(QFileInfo(strLock).path()));
        platform::FileLock obHeld;
        QCOMPARE(obHeld.tryLock(strLock.toStdString()), platform::FileLock::Taken);
        SingleInstance obLater;
        QString strText;
        ModalScript::AnswerNextBox("pushButton_ok", &strText);
        QCOMPARE(obLater.ClaimForStart(), 0);
        QCOMPARE(strText, QStringLiteral("Kadro Pro is already running."));
    }

    // A lock that cannot be made is no second start: the start says which
    // folder and why, ends with 1, and leaves no lock or socket behind.
    // Root ignores permissions: a read-only folder is tried by the other
    // user; a read-only or full file system by root.
    void unwritableFolderIsSaid_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("home");
        QTest::addColumn<int>("error");
        QTest::newRow("read-only data folder") << "read-only" << false << EACCES;
        QTest::newRow("read-only home") << "read-only" << true << EACCES;
        QTest::newRow("data folder on a read-only file system") << "mount-ro" << false << EROFS;
        QTest::newRow("data folder on a full file system") << "mount-full" << false << ENOSPC;
    }
    void unwritableFolderIsSaid()
    {
        QFETCH(QString, how);
        QFETCH(bool, home);
        QFETCH(int, error);
        Folders obFolders;
        OtherUserFolders obOther;
        QVERIFY(obOther.Make());
        Folders::Set("TMPDIR", obOther.strTemp);
        Folders::Set("XDG_RUNTIME_DIR", QString());
        const bool bOtherUser = how == "read-only";
        QString strHome = obOther.strHome;
        QString strData = obOther.strHome + "/data";
        QString strMount;
        if (bOtherUser) {
            kztest::ActingAsOtherUser obAs;
            QVERIFY(!kztest::canRunAsOtherUser() || obAs.Active());
            QVERIFY(QDir().mkpath(strData));
            QVERIFY(setMode(home ? strHome : strData, 0555));
        } else {
            if (!m_bMounts)
                QSKIP("mounting a file system needs root and a mount namespace");
            strMount = obOther.obBase.path() + "/mnt";
            QVERIFY(QDir().mkpath(strMount));
            const bool bReadOnly = how == "mount-ro";
            QVERIFY2(::mount("tmpfs", QFile::encodeName(strMount), "tmpfs",
                         bReadOnly ? MS_RDONLY : 0, "size=16k")
                    == 0,
                std::strerror(errno));
            if (!bReadOnly) {
                QVERIFY(QDir().mkpath(strMount + "/vestrel"));
                const int nFiller
                    = ::open(QFile::encodeName(strMount + "/filler"), O_WRONLY | O_CREAT, 0600);
                QVERIFY(nFiller >= 0);
                const QByteArray obBlock(4096, 'x');
                while (::write(nFiller, obBlock.constData(), size_t(obBlock.size())) > 0) { }
                QCOMPARE(errno, ENOSPC);
                ::close(nFiller);
            }
            strData = strMount;
        }
        const QString strFolder = home ? strHome : strData + "/vestrel";
        Folders::SetHome(strHome, strData);

        int nEnd = -1;
        QString strText;
        bool bSocket = true;
        {
            std::optional<kztest::ActingAsOtherUser> obAs;
            if (bOtherUser)
                obAs.emplace();
            SingleInstance obStart;
            ModalScript::AnswerNextBox("pushButton_ok", &strText);
            nEnd = obStart.ClaimForStart();
            bSocket = QFileInfo::exists(SingleInstance::SocketPath(SingleInstance::HomeLockPath()));
        }
        // removable again by the user who made it
        QVERIFY(!bOtherUser || setMode(home ? strHome : strData, 0700));
        platform::FileLock obHomeLock;
        const platform::FileLock::Result eHome
            = obHomeLock.tryLock(SingleInstance::HomeLockPath().toStdString());
        obHomeLock.release();
        if (!strMount.isEmpty())
            ::umount2(QFile::encodeName(strMount), MNT_DETACH);
        QCOMPARE(nEnd, 1);
        QCOMPARE(strText,
            QStringLiteral("Kadro Pro cannot start: its lock file in %1 cannot be made (%2).")
                .arg(strFolder, reasonOf(error)));
        QVERIFY(!bSocket);
        if (!home)
            QCOMPARE(eHome, platform::FileLock::Taken);
    }

    // A squatter of another user puts a socket where the first start's
    // could be: at the name that the socket of a long data folder's path
    // took in the temporary folder, in a runtime folder that is not the
    // user's own or open to others, in place of the fallback folder, or in
    // place of the first's socket itself. A second start on that data folder
    // never tells the squatter "show"; it raises the real window wherever it
    // can still reach it. The user is the other user: root would ignore the
    // permissions the squatter meets.
    void squatterNeverHearsShow_data()
    {
        QTest::addColumn<QString>("squat");
        QTest::addColumn<bool>("raised");
        QTest::newRow("the temporary name of a long data folder's socket") << "old name" << true;
        QTest::newRow("a runtime folder of the squatter's") << "runtime not ours" << true;
        QTest::newRow("a runtime folder open to others") << "runtime open" << true;
        QTest::newRow("the fallback folder taken first") << "fallback taken" << false;
        QTest::newRow("the first's socket replaced") << "socket replaced" << false;
    }
    void squatterNeverHearsShow()
    {
        QFETCH(QString, squat);
        QFETCH(bool, raised);
        if (!kztest::canRunAsOtherUser())
            QSKIP("a squatter of another user needs root");
        Folders obFolders;
        OtherUserFolders obOther;
        QVERIFY(obOther.Make());
        Folders::Set("TMPDIR", obOther.strTemp);
        // the socket in the data folder would be longer than 100 bytes
        const QString strData = obOther.strHome + "/" + QString(80, 'd');
        Folders::SetHome(obOther.strHome, strData);
        const QString strRuntime = obOther.strHome + "/run";
        Folders::Set("XDG_RUNTIME_DIR",
            squat == "old name" || squat == "fallback taken" ? QString() : strRuntime);
        {
            kztest::ActingAsOtherUser obAs;
            QVERIFY(obAs.Active());
            QVERIFY(QDir().mkpath(strData + "/vestrel"));
            if (squat == "runtime open" || squat == "socket replaced") {
                QVERIFY(QDir().mkpath(strRuntime));
                QVERIFY(setMode(strRuntime, squat == "runtime open" ? 0777 : 0700));
            }
        }
        // the squatter: root, who listens for anyone and may write anywhere
        const QString strSquatter = obOther.obBase.path() + "/squatter";
        QVERIFY(QDir().mkpath(strSquatter));
        QLocalServer obSquatter;
        obSquatter.setSocketOptions(QLocalServer::WorldAccessOption);
        QVERIFY(obSquatter.listen(strSquatter + "/s"));
        QStringList obLPlaces;
        if (squat == "old name") {
            const QByteArray obPath = QFile::encodeName(strData + "/vestrel/kadropro.socket");
            QVERIFY(obPath.size() >= 100);
            obLPlaces << obOther.strTemp + "/kadropro-"
                    + QCryptographicHash::hash(obPath, QCryptographicHash::Sha1).toHex().left(16);
        } else {
            QString strFolder = strRuntime;
            if (squat == "fallback taken")
                strFolder = obOther.strTemp + "/vestrel-" + QString::number(kztest::kOtherUid);
            if (squat == "runtime not ours" || squat == "fallback taken")
                QVERIFY(QDir().mkpath(strFolder) && setMode(strFolder, 0700));
            for (const QString& strLock :
                { SingleInstance::HomeLockPath(), SingleInstance::DataLockPath() })
                obLPlaces << strFolder + "/" + SingleInstance::SocketName(strLock);
        }
        const bool bAfterClaim = squat == "runtime open" || squat == "socket replaced";
        for (const QString& strPlace : obLPlaces)
            QVERIFY(bAfterClaim || putSquatterAt(obSquatter.fullServerName(), strPlace));

        SingleInstance obFirst;
        QSignalSpy obShown(&obFirst, &SingleInstance::ActivationRequested);
        {
            kztest::ActingAsOtherUser obAs;
            QCOMPARE(obFirst.Claim(), SingleInstance::Claimed);
        }
        for (const QString& strPlace : obLPlaces)
            QVERIFY(!bAfterClaim || putSquatterAt(obSquatter.fullServerName(), strPlace));
        bool bReached = false;
        {
            kztest::ActingAsOtherUser obAs;
            Folders::SetHome(obOther.strSecondHome, strData);
            SingleInstance obSecond;
            QCOMPARE(obSecond.Claim(), SingleInstance::Running);
            bReached = obSecond.BringRunningForward();
        }
        QCOMPARE(bReached, raised);
        if (raised)
            QTRY_COMPARE(obShown.count(), 1);
        QCOMPARE(heardBy(obSquatter), QByteArray());
        QCOMPARE(obShown.count(), raised ? 1 : 0);
    }

    // The running one acts only for a process of its own user: another
    // user's "show" is dropped unheard, its own user's is not.
    void showOfAnotherUserIsIgnored()
    {
        if (!kztest::canRunAsOtherUser())
            QSKIP("a process of another user needs root");
        Folders obFolders;
        OtherUserFolders obOther;
        QVERIFY(obOther.Make());
        Folders::SetHome(obOther.strHome, obOther.strHome + "/data");
        Folders::Set("TMPDIR", obOther.strTemp);
        Folders::Set("XDG_RUNTIME_DIR", QString());
        SingleInstance obFirst;
        QSignalSpy obShown(&obFirst, &SingleInstance::ActivationRequested);
        QString strSocket;
        {
            kztest::ActingAsOtherUser obAs;
            QCOMPARE(obFirst.Claim(), SingleInstance::Claimed);
            strSocket = SingleInstance::SocketPath(SingleInstance::HomeLockPath());
        }
        QLocalSocket obRoot;
        obRoot.connectToServer(strSocket);
        QVERIFY(obRoot.waitForConnected(3000));
        obRoot.write("show\n");
        QVERIFY(obRoot.waitForBytesWritten(3000));
        QTRY_COMPARE(obRoot.state(), QLocalSocket::UnconnectedState);
        {
            kztest::ActingAsOtherUser obAs;
            SingleInstance obSecond;
            QCOMPARE(obSecond.Claim(), SingleInstance::Running);
            QVERIFY(obSecond.BringRunningForward());
        }
        QTRY_COMPARE(obShown.count(), 1);
    }

    // The copied program uses its own device library; a second start on the
    // same home, also with another data folder, ends at once with 0 and
    // leaves the first running; after the first is killed (kill -9), its
    // lock files are left but hold nothing, and a new start runs.
    void secondStartEndsAndAKilledHolderDoesNotBlock()
    {
        QProcess obFirst;
        QVERIFY(startProgram(&obFirst));
        QVERIFY(kztest::waitFor([&] { return heldBy(obFirst.processId()); }, 30000));
        QVERIFY(kztest::waitFor(
            [&] { return mappedFiles(obFirst.processId()).contains("/libkzdriver.so"); }, 30000));
        const QString strMaps = mappedFiles(obFirst.processId());
        QVERIFY2(strMaps.contains(m_obPrograms.path() + "/libkzdriver.so"), "the build's library");

        QProcessEnvironment obOtherData = QProcessEnvironment::systemEnvironment();
        obOtherData.insert("XDG_DATA_HOME", m_obHome.Home() + "/other-data");
        for (const QProcessEnvironment& obEnvironment :
            { QProcessEnvironment::systemEnvironment(), obOtherData }) {
            QProcess obSecond;
            QVERIFY(startProgram(&obSecond, obEnvironment));
            QVERIFY(obSecond.waitForFinished(30000));
            QCOMPARE(obSecond.exitStatus(), QProcess::NormalExit);
            QCOMPARE(obSecond.exitCode(), 0);
            QCOMPARE(obFirst.state(), QProcess::Running);
        }

        obFirst.kill();
        QVERIFY(obFirst.waitForFinished(10000));
        QVERIFY(QFile::exists(SingleInstance::HomeLockPath())); // left behind
        QVERIFY(QFile::exists(SingleInstance::DataLockPath()));
        QProcess obThird;
        QVERIFY(startProgram(&obThird));
        QVERIFY(kztest::waitFor([&] { return heldBy(obThird.processId()); }, 30000));
        QCOMPARE(obThird.state(), QProcess::Running);
        obThird.kill();
        QVERIFY(obThird.waitForFinished(10000));
    }
};

QTEST_MAIN(TstShellInstance)
#include "tst_shell_instance.moc"
