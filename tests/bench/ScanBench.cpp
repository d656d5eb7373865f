// Times a full "Erase Private Data" scan of a large virtual device in the
// main window: the backup and each load as the hub reports them, when the
// result page has handled each report, the tree shown with every count, the
// longest GUI-thread stalls, a box click on two nodes and resident memory.
// Prints "<name> <value>" lines for scan.sh. Not a test.
//
//   scanbench [preset]

#include "GuiClock.h"
#include "ScanRoad.h"

#include "CStrangeCheckbox.h"
#include "CTaskCallback.h"
#include "KZCustomCheckBox.h"
#include "KZScanResultView.h"
#include "MainView.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <mutex>

namespace {

ScanRoad g_obRoad;
constexpr int kEndWaitMs = 1000;

struct Report {
    QString strName;
    double dReported = 0; // ms after the click, on the emitting thread
    double dHandled = -1; // ms after the click, once the GUI thread got to it
};

void print(const char* pszName, double dValue)
{
    std::printf("%s %.1f\n", pszName, dValue);
    std::fflush(stdout);
}

void print(const QString& strName, double dValue)
{
    print(qPrintable(strName), dValue);
}

// Clicks the node's box; the time until the event loop is idle again.
double clickBox(const QString& strKey, Qt::CheckState* pAfter)
{
    QTreeWidget* pTree = ScanRoad::Result(eErasePrivateDataModel)->form().treeWidget_Scan_Type;
    auto* pBox = qobject_cast<CStrangeCheckbox*>(
        pTree->itemWidget(ScanRoad::Node(eErasePrivateDataModel, strKey), 0));
    if (!pBox)
        return -1;
    QElapsedTimer obTimer;
    obTimer.start();
    pBox->checkBox()->click();
    QCoreApplication::processEvents();
    const double dMs = double(obTimer.nsecsElapsed()) / 1e6;
    *pAfter = pBox->checkState();
    return dMs;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!g_obRoad.Init())
        return 1;
    QApplication obApp(argc, argv);
    const QString strPreset = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("large");
    if (!g_obRoad.Start()) {
        std::fprintf(stderr, "scanbench: files beside the program missing\n");
        return 1;
    }
    QElapsedTimer obMake;
    obMake.start();
    if (!g_obRoad.Connect("BENCH", strPreset)
        && !ShellFixture::WaitFor(
            [] { return MainView::GetMainView()->GetCurrentModelIndex() == eOneKeyClearModel; },
            120000)) {
        std::fprintf(stderr, "scanbench: the device did not connect\n");
        return 1;
    }
    print("connect-ms", obMake.elapsed());
    QTest::qWait(1000);

    QElapsedTimer obClock;
    std::mutex obMutex;
    QList<Report> obLReports;
    double dBackupFirst = -1, dBackupLast = -1;
    int nBackupLast = 0;
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    QObject obGui;
    QObject::connect(
        pHub, &CTaskCallback::signalBackupDevData, pHub,
        [&](int nType, int) {
            std::lock_guard<std::mutex> obLock(obMutex);
            const double dNow = double(obClock.nsecsElapsed()) / 1e6;
            if (dBackupFirst < 0)
                dBackupFirst = dNow;
            dBackupLast = dNow;
            nBackupLast = nType;
        },
        Qt::DirectConnection);
    auto follow = [&](auto pfnSignal, const char* pszName) {
        const QString strName = QString::fromLatin1(pszName);
        QObject::connect(
            pHub, pfnSignal, pHub,
            [&, strName] {
                std::lock_guard<std::mutex> obLock(obMutex);
                obLReports << Report { strName, double(obClock.nsecsElapsed()) / 1e6 };
            },
            Qt::DirectConnection);
        // Queued after the page's own slot: runs once that slot has.
        QObject::connect(
            pHub, pfnSignal, &obGui,
            [&, strName] {
                std::lock_guard<std::mutex> obLock(obMutex);
                for (Report& stReport : obLReports) {
                    if (stReport.strName == strName && stReport.dHandled < 0) {
                        stReport.dHandled = double(obClock.nsecsElapsed()) / 1e6;
                        break;
                    }
                }
            },
            Qt::QueuedConnection);
    };
    using H = CTaskCallback;
    follow(&H::signalLoadSMSData, "sms");
    follow(&H::signalLoadCallLogData, "calllog");
    follow(&H::signalLoadCallendarData, "calendar");
    follow(&H::signalLoadNoteData, "notes");
    follow(&H::signalLoadSafariHistoryData, "safari-history");
    follow(&H::signalLoadSafariCookieData, "cookies");
    follow(&H::signalLoadSafariCacheData, "cache");
    follow(&H::signalLoadPhotoAndVideoData, "photos");
    follow(&H::signalLoadWhatsAppData, "whatsapp");
    follow(&H::signalLoadViberData, "viber");
    follow(&H::signalLoadLineData, "line");
    follow(&H::signalLoadKikData, "kik");
    follow(&H::signalLoadWeChatData, "wechat");
    follow(&H::signalLoadAddressBookData, "contacts");

    // The longest gap of the heartbeat and when it ended, per phase.
    GuiClock obBeat;
    double dShown = -1;
    QTimer obWatch;
    obWatch.setInterval(1);
    obWatch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&obWatch, &QTimer::timeout, [&] {
        if (dShown < 0 && ScanRoad::ResultShown(eErasePrivateDataModel))
            dShown = double(obClock.nsecsElapsed()) / 1e6;
    });

    obClock.start();
    // Where the figures' times start on the monotonic clock (perf record -k
    // CLOCK_MONOTONIC stamps its samples on it).
    std::printf("clock-start-monotonic-ms %.3f\n",
        double(obClock.nsecsElapsed()) / 1e6 + double(obClock.msecsSinceReference()));
    obBeat.Start();
    obWatch.start();
    g_obRoad.ClickScan(eErasePrivateDataModel);
    if (!ShellFixture::WaitFor([&] { return dShown >= 0; }, 600000)) {
        std::fprintf(stderr, "scanbench: no result within 10 minutes\n");
        return 1;
    }
    obWatch.stop();
    obBeat.Stop();

    double dLastReport = 0;
    {
        std::lock_guard<std::mutex> obLock(obMutex);
        print("backup-first-report-ms", dBackupFirst);
        print("backup-ms", dBackupLast);
        print("backup-last-notify", nBackupLast);
        double dPrevious = dBackupLast;
        for (const Report& stReport : obLReports) {
            print("load-" + stReport.strName + "-ms", stReport.dReported - dPrevious);
            print("load-" + stReport.strName + "-handled-after-ms",
                stReport.dHandled < 0 ? -1 : stReport.dHandled - stReport.dReported);
            dPrevious = stReport.dReported;
            dLastReport = std::max(dLastReport, stReport.dReported);
        }
    }
    print("last-report-ms", dLastReport);
    print("result-shown-ms", dShown);
    print("tree-after-last-report-ms", dShown - dLastReport - kEndWaitMs);

    // Stalls: gaps ending before the last report, and after it.
    double dAt = 0, dLoads = 0, dEnd = 0, dLoadsAt = 0, dEndAt = 0;
    for (double dGap : obBeat.Gaps()) {
        dAt += dGap;
        if (dAt <= dLastReport) {
            if (dGap > dLoads) {
                dLoads = dGap;
                dLoadsAt = dAt;
            }
        } else if (dGap > dEnd) {
            dEnd = dGap;
            dEndAt = dAt;
        }
    }
    print("stall-loads-max-ms", dLoads);
    print("stall-loads-max-ended-at-ms", dLoadsAt);
    print("stall-end-max-ms", dEnd);
    print("stall-end-max-ended-at-ms", dEndAt);

    for (const QString& strKey : ScanRoad::Keys(eErasePrivateDataModel))
        print("count-" + QString(strKey).replace(' ', '_'),
            ScanRoad::Count(eErasePrivateDataModel, strKey));
    print("rss-after-scan-mib", residentMiB());

    for (const QString& strKey : { QStringLiteral("Message"), QStringLiteral("Photo & Video") }) {
        const QString strName = "click-" + QString(strKey).replace(' ', '_').replace('&', "and");
        for (int i = 0; i < 2; ++i) {
            Qt::CheckState eAfter = Qt::PartiallyChecked;
            const double dMs = clickBox(strKey, &eAfter);
            print(strName + (eAfter == Qt::Checked ? "-tick-ms" : "-untick-ms"), dMs);
        }
    }
    print("rss-end-mib", residentMiB());
    g_obRoad.UnplugAll();
    g_obRoad.Stop();
    return 0;
}
