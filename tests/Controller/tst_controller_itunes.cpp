// The iTunes watcher stops the program at the watched path, only that one,
// reports once, and ends when asked.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <Platform.h>

#include <atomic>

#include "CheckItunesThread.h"
#include "OtherUser.h"

namespace {

std::atomic<int> g_nReports { 0 };

void countReport()
{
    ++g_nReports;
}

} // namespace

class TstControllerItunes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stopsOnlyTheWatchedProgram();
    void leavesAnotherUsersProgram();
    void threadReportsOnceAndStopsWhenAsked();

private:
    // Passes until one stops a process (QTRY would re-evaluate the call).
    static bool stopWithin(CheckItunesThread& obWatcher, int nMs)
    {
        QElapsedTimer obTimer;
        obTimer.start();
        while (obTimer.elapsed() < nMs) {
            if (obWatcher.CheckItunesSoftIsRunning())
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    bool startProgram(QProcess& obProcess, const QString& strPath)
    {
        obProcess.start(strPath, { "60" });
        return obProcess.waitForStarted();
    }

    QTemporaryDir m_obDir;
    QString m_strItunes;
    QString m_strNeighbour;
    std::string m_strSavedPath;
};

void TstControllerItunes::initTestCase()
{
    QVERIFY(m_obDir.isValid());
    // A program of our own stands in for iTunes; a neighbour shares its prefix.
    m_strItunes = m_obDir.filePath("iTunes");
    m_strNeighbour = m_obDir.filePath("iTunesHelper");
    QVERIFY(QFile::copy("/bin/sleep", m_strItunes));
    QVERIFY(QFile::copy("/bin/sleep", m_strNeighbour));
    m_strSavedPath = platform::itunesExecutablePath();
    platform::setItunesExecutablePath(m_strItunes.toStdString());
}

void TstControllerItunes::cleanupTestCase()
{
    platform::setItunesExecutablePath(m_strSavedPath);
}

void TstControllerItunes::stopsOnlyTheWatchedProgram()
{
    CheckItunesThread obWatcher(&countReport);
    g_nReports = 0;
    QVERIFY(!obWatcher.CheckItunesSoftIsRunning()); // nothing running yet

    QProcess obItunes, obNeighbour;
    QVERIFY(startProgram(obItunes, m_strItunes));
    QVERIFY(startProgram(obNeighbour, m_strNeighbour));
    QVERIFY(stopWithin(obWatcher, 5000));
    QVERIFY(obItunes.waitForFinished(5000));
    QCOMPARE(obItunes.exitStatus(), QProcess::CrashExit);
    QCOMPARE(obNeighbour.state(), QProcess::Running);
    QCOMPARE(g_nReports.load(), 1);

    // Stopped again without a second report before the re-arm.
    QVERIFY(startProgram(obItunes, m_strItunes));
    QVERIFY(stopWithin(obWatcher, 5000));
    QVERIFY(obItunes.waitForFinished(5000));
    QCOMPARE(g_nReports.load(), 1);

    obNeighbour.kill();
    obNeighbour.waitForFinished();
}

void TstControllerItunes::leavesAnotherUsersProgram()
{
    if (!kztest::canRunAsOtherUser())
        QSKIP("starting a process of another user needs root");
    CheckItunesThread obWatcher(&countReport);
    g_nReports = 0;
    QProcess obOthers;
    QVERIFY(kztest::startAsOtherUser(obOthers, m_strItunes, { "60" }));
    QTRY_VERIFY(!platform::findProcessesByName("iTunes", false).empty());
    QVERIFY(!obWatcher.CheckItunesSoftIsRunning());
    // The user's own copy beside it is stopped; the other user's runs on.
    QProcess obOwn;
    QVERIFY(startProgram(obOwn, m_strItunes));
    QVERIFY(stopWithin(obWatcher, 5000));
    QVERIFY(obOwn.waitForFinished(5000));
    QCOMPARE(obOwn.exitStatus(), QProcess::CrashExit);
    QVERIFY(!obWatcher.CheckItunesSoftIsRunning());
    QCOMPARE(obOthers.state(), QProcess::Running);
    QCOMPARE(g_nReports.load(), 1);
    obOthers.kill();
    QVERIFY(obOthers.waitForFinished(5000));
}

void TstControllerItunes::threadReportsOnceAndStopsWhenAsked()
{
    g_nReports = 0;
    CheckItunesThread obWatcher(&countReport);
    obWatcher.start();
    QProcess obItunes;
    QVERIFY(startProgram(obItunes, m_strItunes));
    QVERIFY(obItunes.waitForFinished(5000)); // within about a second
    QTRY_COMPARE(g_nReports.load(), 1);

    QElapsedTimer obTimer;
    obTimer.start();
    obWatcher.closeThread(true);
    QVERIFY(obWatcher.wait(3000)); // ends by itself, not terminated
    QVERIFY(obTimer.elapsed() < 1500);
}

QTEST_GUILESS_MAIN(TstControllerItunes)
#include "tst_controller_itunes.moc"
