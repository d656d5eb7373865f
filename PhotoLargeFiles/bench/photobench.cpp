// Page 17 with the photos of the first device: the time to a first screen
// with every visible thumbnail, the GUI thread's longest stalls while a
// timer scrolls the whole gallery, the thumbnails held and the resident
// memory, select-all and a second refill. Started by run.sh; with
// --no-scroll the scroll is left out.

#include "AppStartUp.h"
#include "CController.h"
#include "CGlobalData.h"
#include "CTaskCallback.h"
#include "CtrlDefines.h"
#include "ImageExportBrowseView.h"
#include "ImageGraphicsGroup.h"
#include "ImageGraphicsItem.h"
#include "ImageItemLoader.h"
#include "KZOneKeyClearModel.h"
#include "MainView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// Runs the event loop by hand, because what the callers wait for arrives through events of this
// thread. Each round handles events for up to 5 ms and then asks fnDone again. It returns the same
// way on success and on timeout, so a caller that needs to know must test its condition once more.
void waitUntil(const std::function<bool()>& fnDone, int nTimeoutMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    while (!fnDone() && obTimer.elapsed() < nTimeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The second field of statm counts resident pages: 25600 pages of 4096 bytes give 100 MiB. A
// missing field or an unreadable file gives 0. The arithmetic is in double from the first factor
// on, so fractions are kept.
double residentMiB()
{
    QFile obStatm("/proc/self/statm");
    if (!obStatm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> obLFields = obStatm.readAll().split(' ');
    return obLFields.value(1).toDouble() * ::sysconf(_SC_PAGESIZE) / 1024 / 1024;
}

// Every tile on screen has its thumbnail, or has failed to load one.
bool screenComplete(ImageListGraphicsView* pGallery)
{
    const QRectF obVisible = pGallery->mapToScene(pGallery->viewport()->rect()).boundingRect();
    int nShown = 0;
    for (ImageGraphicsGroup* pGroup : pGallery->groups()) {
        // Leaving the loop here relies on groups() listing the groups from top to bottom.
        if (pGroup->y() > obVisible.bottom())
            break;
        for (ImageGraphicsItem* pItem : pGroup->allImages()) {
            if (!pItem->sceneBoundingRect().intersects(obVisible))
                continue;
            ++nShown;
            if (!pItem->hasPixmap() && !pItem->loadFailed())
                return false;
        }
    }
    // A gallery without a visible tile does not count as complete, so a wait goes on until the
    // first tiles are laid out.
    return nShown > 0;
}

void report(const char* pszWhat, ImageListGraphicsView* pGallery)
{
    std::printf("%-28s thumbnails held %5d, resident %.1f MiB\n", pszWhat,
        pGallery->loadedThumbnailCount(), residentMiB());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication obApp(argc, argv);
    // Translator and skin are set up before the main window is constructed, so its widgets are
    // built with both in place.
    AppStartUp::DefaultQmFile(new QTranslator(&obApp), &obApp);
    AppStartUp::SetUpSkin();
    MainView obMain;
    obMain.show();
    auto* pModel = obMain.findChild<KZOneKeyClearModel*>();
    waitUntil(
        [&] {
            return CController::GetInstance()->GetFirstScrubCore() != nullptr
                && obMain.GetCurrentModelIndex() == eOneKeyClearModel;
        },
        60000);
    // Tells a timeout without a device from success, which waitUntil does not report.
    if (!CController::GetInstance()->GetFirstScrubCore()) {
        std::fprintf(stderr, "no device\n");
        return 1;
    }
    int nEnds = 0;
    QObject::connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanRespond,
        [&nEnds] { ++nEnds; });
    QElapsedTimer obTimer;
    obTimer.start();
    CController::GetInstance()->PostOneKeyScanTask(OKT_PHOTO_GROUP, nullptr);
    // The scan counts as over at the second respond signal, not the first, or after ten minutes.
    waitUntil([&] { return nEnds >= 2; }, 600000);
    const QList<PHOTO_INFO>& obLPhotos
        = CGlobalData::GetInstance()->m_stScanResultset.m_obLExportPhotos;
    std::printf("photo scan: %d photos in %lld ms\n", int(obLPhotos.size()), obTimer.elapsed());
    // Handles events still queued from the scan, so that they do not count towards the refill
    // measured next.
    QApplication::processEvents();

    ImageExportBrowseView* pPage = pModel->GetPhotoExportView();
    ImageListGraphicsView* pGallery = pPage->form().graphicsView;
    obTimer.restart();
    // On the monotonic clock, for perf record -k CLOCK_MONOTONIC.
    std::printf("refill-start-monotonic-ms %lld\n", obTimer.msecsSinceReference());
    pModel->SlotInitExporeImage(OKP_PHOTO_EXPORT_BROWSE);
    // The time the slot itself took. The timer runs on, so the first-screen time includes it: 40
    // ms and 300 ms mean 260 ms of loading after the slot returned.
    const qint64 llRefill = obTimer.elapsed();
    waitUntil([&] { return screenComplete(pGallery); }, 60000);
    std::printf("refill %lld ms, first screen with every visible thumbnail %lld ms (%d days)\n",
        llRefill, obTimer.elapsed(), pGallery->groupCount());
    report("after the first screen:", pGallery);
    const bool bScroll = !QCoreApplication::arguments().contains(QStringLiteral("--no-scroll"));

    // A timer scrolls a screen at a time; a 2 ms probe measures the stalls.
    QList<qint64> obLGaps;
    QElapsedTimer obProbeClock;
    obProbeClock.start();
    qint64 llLast = 0;
    QTimer obProbe;
    obProbe.setTimerType(Qt::PreciseTimer);
    // With an idle GUI thread the gaps stay near 2 ms; a handler that blocks the thread for 80 ms
    // delays the next timeout and shows up as a gap of about that length.
    QObject::connect(&obProbe, &QTimer::timeout, [&] {
        const qint64 llNow = obProbeClock.elapsed();
        obLGaps << llNow - llLast;
        llLast = llNow;
    });
    QScrollBar* pBar = pGallery->verticalScrollBar();
    pBar->setValue(0);
    bool bDone = false;
    QTimer obScroll;
    QObject::connect(&obScroll, &QTimer::timeout, [&] {
        // The maximum is read afresh on each tick, so the scroll also follows a gallery that grows
        // meanwhile.
        if (pBar->value() >= pBar->maximum()) {
            bDone = true;
            return;
        }
        // Half a viewport per tick, 300 px for a height of 600; setValue limits the last step to
        // the maximum, which the next tick then finds reached.
        pBar->setValue(pBar->value() + pGallery->viewport()->height() / 2);
    });
    obTimer.restart();
    // Without this the first gap would include the time since obProbeClock was started.
    llLast = obProbeClock.elapsed();
    if (bScroll) {
        obProbe.start(2);
        obScroll.start(30);
        waitUntil([&] { return bDone; }, 600000);
        obScroll.stop();
        obProbe.stop();
        std::sort(obLGaps.begin(), obLGaps.end());
        const qint64 llMax = obLGaps.isEmpty() ? 0 : obLGaps.last();
        // The list is sorted upwards, so of 1000 gaps this takes index 990, with nine entries
        // above it. The index stays below the size for any list that is not empty.
        const qint64 llP99 = obLGaps.isEmpty() ? 0 : obLGaps.at(obLGaps.size() * 99 / 100);
        std::printf(
            "scroll of %d px in %lld ms: longest GUI stall %lld ms, 99th percentile %lld ms\n",
            pBar->maximum(), obTimer.elapsed(), llMax, llP99);
        // The last screen may still be loading when the bar reaches its end; waiting puts its
        // thumbnails into the count reported next.
        waitUntil([&] { return screenComplete(pGallery); }, 30000);
        report("after the scroll:", pGallery);
    }

    obTimer.restart();
    // Clearing comes first so that the select-all timed after it starts from the same state on
    // each run.
    pPage->slotCheckBoxSelectAll(false);
    const qint64 llNone = obTimer.elapsed();
    obTimer.restart();
    pPage->slotCheckBoxSelectAll(true);
    std::printf("select none %lld ms, select all %lld ms\n", llNone, obTimer.elapsed());

    obTimer.restart();
    // Times the same slot on a page that is already filled; only the call is measured, not the
    // loading of thumbnails after it.
    pModel->SlotInitExporeImage(OKP_PHOTO_EXPORT_BROWSE);
    std::printf("second refill %lld ms\n", obTimer.elapsed());
    report("after the second refill:", pGallery);
    return 0;
}
