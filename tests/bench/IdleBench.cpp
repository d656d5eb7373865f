// The processor time kadropro spends while nobody uses it: the main window
// on the 1-Click home page of a connected demo device, left alone for a
// while. Prints "<name> <value>" lines for tools/bench/run.sh. Not a test.
//
//   idlebench [seconds]

#include "GuiClock.h"
#include "ScanRoad.h"

#include "MainView.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMovie>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

// Processor seconds of every thread of this process and of the children it
// has waited for.
double cpuSeconds()
{
    timespec stNow {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &stNow);
    rusage stChildren {};
    getrusage(RUSAGE_CHILDREN, &stChildren);
    auto seconds = [](const timeval& stTime) { return stTime.tv_sec + stTime.tv_usec / 1e6; };
    return stNow.tv_sec + stNow.tv_nsec / 1e9 + seconds(stChildren.ru_utime)
        + seconds(stChildren.ru_stime);
}

} // namespace

int main(int argc, char* argv[])
{
    ScanRoad obRoad;
    if (!obRoad.Init())
        return 1;
    QApplication obApp(argc, argv);
    const int nSeconds = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    if (!obRoad.Start()) {
        std::fprintf(stderr, "idlebench: files beside the program missing\n");
        return 1;
    }
    if (!obRoad.Connect("IDLE", "demo")) {
        std::fprintf(stderr, "idlebench: the device did not connect\n");
        return 1;
    }
    // The update check and the device's first reads settle first.
    QTest::qWait(2000);
    QElapsedTimer obWall;
    obWall.start();
    // On the monotonic clock, for perf record -k CLOCK_MONOTONIC.
    std::printf("idle-start-monotonic-ms %lld\n", obWall.msecsSinceReference());
    const double dBefore = cpuSeconds();
    // An event loop of its own: QTest::qWait would poll and sleep in turns.
    QEventLoop obIdle;
    QTimer::singleShot(nSeconds * 1000, &obIdle, &QEventLoop::quit);
    obIdle.exec();
    const double dCpu = cpuSeconds() - dBefore;
    const double dWall = obWall.nsecsElapsed() / 1e9;
    std::printf("idle-seconds %.1f\n", dWall);
    std::printf("idle-cpu-ms %.1f\n", dCpu * 1000);
    std::printf("idle-cpu-percent %.2f\n", dCpu / dWall * 100);
    std::printf("rss-idle-mib %.1f\n", residentMiB());
    // The animations that still play, and whether they can be seen.
    for (QWidget* pWidget : QApplication::allWidgets()) {
        auto* pLabel = qobject_cast<QLabel*>(pWidget);
        QMovie* pMovie = pLabel ? pLabel->movie() : nullptr;
        if (pMovie && pMovie->state() == QMovie::Running)
            std::printf("movie-running %s %s\n", qPrintable(pMovie->fileName()),
                pLabel->isVisible() ? "shown" : "hidden");
    }
    std::fflush(stdout);
    obRoad.UnplugAll();
    obRoad.Stop();
    return 0;
}
