// Times a full "Erase Private Data" scan of a large virtual device in the
// main window: the backup and each load as the hub reports them, when the
// result page has handled each report, the tree shown with every count, the
// longest GUI-thread stalls, a box click on two nodes and resident memory;
// then the same scan once more, warm, its figures prefixed "warm-". Prints
// "<name> <value>" lines for scan.sh. Not a test.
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

    // One scan from the click to the result; its figures are printed with
    // the prefix. The first scan of the process is the cold one.
    auto scan = [&](const QString& strPrefix) {
        {
            std::lock_guard<std::mutex> obLock(obMutex);
            obLReports.clear();
            dBackupFirst = dBackupLast = -1;
            nBackupLast = 0;
        }
        dShown = -1;
        obClock.start();
        // Where the figures' times start on the monotonic clock (perf record
        // -k CLOCK_MONOTONIC stamps its samples on it).
        print(strPrefix + "clock-start-monotonic-ms",
            double(obClock.nsecsElapsed()) / 1e6 + double(obClock.msecsSinceReference()));
        obBeat.Start();
        obWatch.start();
        g_obRoad.ClickScan(eErasePrivateDataModel);
        if (!ShellFixture::WaitFor([&] { return dShown >= 0; }, 600000)) {
            std::fprintf(stderr, "scanbench: no result within 10 minutes\n");
            return false;
        }
        obWatch.stop();
        obBeat.Stop();

        double dLastReport = 0;
        {
            std::lock_guard<std::mutex> obLock(obMutex);
            print(strPrefix + "backup-first-report-ms", dBackupFirst);
            print(strPrefix + "backup-ms", dBackupLast);
            print(strPrefix + "backup-last-notify", nBackupLast);
            double dPrevious = dBackupLast;
            for (const Report& stReport : obLReports) {
                print(
                    strPrefix + "load-" + stReport.strName + "-ms", stReport.dReported - dPrevious);
                print(strPrefix + "load-" + stReport.strName + "-handled-after-ms",
                    stReport.dHandled < 0 ? -1 : stReport.dHandled - stReport.dReported);
                dPrevious = stReport.dReported;
                dLastReport = std::max(dLastReport, stReport.dReported);
            }
        }
        print(strPrefix + "last-report-ms", dLastReport);
        print(strPrefix + "result-shown-ms", dShown);
        print(strPrefix + "tree-after-last-report-ms", dShown - dLastReport - kEndWaitMs);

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
        print(strPrefix + "stall-loads-max-ms", dLoads);
        print(strPrefix + "stall-loads-max-ended-at-ms", dLoadsAt);
        print(strPrefix + "stall-end-max-ms", dEnd);
        print(strPrefix + "stall-end-max-ended-at-ms", dEndAt);
        return true;
    };
    if (!scan(QString()))
        return 1;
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

    // The same scan again, warm as the library's own repeated loads are
    // (files read before, the process's heap grown): its loads are the
    // window's side of the load ratios. The connect page between the two
    // leaves the result without the leave question.
    g_obRoad.View()->SwitchModel(eDeviceConnectModel);
    if (!scan(QStringLiteral("warm-")))
        return 1;
    g_obRoad.UnplugAll();
    g_obRoad.Stop();
    return 0;
}
