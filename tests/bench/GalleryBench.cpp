// Times the photo gallery (page 17) in the main window on a virtual device
// with many photos: the refill to a first screen with every visible
// thumbnail, the GUI thread's busy time while a timer scrolls the whole
// gallery, thumbnails held and resident memory, Select All and a second
// refill. Prints "<name> <value>" lines for gallery.sh. Not a test.
//
//   gallerybench [photos]

#include "GuiClock.h"

#include "../shell/ShellFixture.h"

#include "AppStartUp.h"
#include "CController.h"
#include "CTaskCallback.h"
#include "CtrlDefines.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "ImageGraphicsItem.h"
#include "KZOneKeyClearModel.h"
#include "MainView.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

// Shared by all of main: Init comes before the QApplication is constructed, and the same fixture
// later makes, plugs and unplugs the device.
ShellFixture g_obFixture;

void print(const char* pszName, double dValue)
{
    // One decimal for counts too, so 20000 photos print as 20000.0. The flush hands over each
    // figure at once, so those already measured survive if a later phase hangs or dies.
    std::printf("%s %.1f\n", pszName, dValue);
    std::fflush(stdout);
}

// Every tile on the screen has its thumbnail (or failed to load one).
bool screenComplete(ImageListGraphicsView* pGallery, int* pTiles = nullptr)
{
    // The visible area in scene coordinates, so only tiles that touch the viewport are checked,
    // however long the gallery is.
    const QRectF obShown = pGallery->mapToScene(pGallery->viewport()->rect()).boundingRect();
    int nTiles = 0;
    for (QGraphicsItem* pItem : pGallery->scene()->items(obShown)) {
        auto* pTile = qgraphicsitem_cast<ImageGraphicsItem*>(pItem);
        if (!pTile)
            continue;
        ++nTiles;
        // One unfinished tile settles the answer, and pTiles is then left as it was. A failed load
        // counts as finished, otherwise one bad photo would keep openGallery waiting until its
        // limit.
        if (!pTile->hasPixmap() && !pTile->loadFailed())
            return false;
    }
    if (pTiles)
        *pTiles = nTiles;
    // A view without tiles is not complete, so the wait can't end before the gallery has been
    // filled. With no photos at all, openGallery therefore runs into its limit.
    return nTiles > 0;
}

// From the click on page 12's "Export & Delete" to a complete first screen.
// pClickMs: the click itself (grouping, tiles, layout), before any thumbnail.
double openGallery(KZOneKeyClearModel* pModel, int* pTiles, double* pClickMs)
{
    // Going back to the result page first lets the same function time a second refill. The events
    // pending from this are handled before the timer starts, so they don't count.
    pModel->SwitchPage(OKP_PHOTO_RESULT);
    ImageCompressionScanReslut* pPage = pModel->GetPhotoResultView();
    pPage->InitResult();
    QCoreApplication::processEvents();
    ImageListGraphicsView* pGallery = pModel->GetPhotoExportView()->form().graphicsView;
    QElapsedTimer obTimer;
    obTimer.start();
    // click() runs directly connected slots before it returns, so the time read next is the
    // synchronous part of the refill.
    pPage->form().pushButton_export->click();
    *pClickMs = double(obTimer.nsecsElapsed()) / 1e6;
    while (!screenComplete(pGallery, pTiles)) {
        // After 60 seconds the caller gets -1, which is printed as the figure; pClickMs is already
        // set by then.
        if (obTimer.elapsed() > 60000)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return double(obTimer.nsecsElapsed()) / 1e6;
}

} // namespace

// The phases build on each other: the scan supplies the photos, the first refill leaves the
// gallery on screen for scrolling, and the second refill starts from the thumbnails and memory the
// earlier phases left. Reordering them changes what the later figures mean.
int main(int argc, char* argv[])
{
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    const QString strPhotos = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("20000");
    if (!ShellFixture::CopyBesideExecutable())
        return 1;
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    std::unique_ptr<MainView> pView(new MainView);
    pView->show();
    // The conditions run from left to right: the device is plugged in only once it has been made,
    // and the wait of up to two minutes for the home page starts only if plugging succeeded.
    if (!g_obFixture.MakeDevice("GALLERY", { "--preset", "empty", "--photos=" + strPhotos })
        || g_obFixture.Vdevice({ "plug", "GALLERY" }) != 0
        || !ShellFixture::WaitFor(
            [&] { return pView->GetCurrentModelIndex() == eOneKeyClearModel; }, 120000)) {
        std::fprintf(stderr, "gallerybench: the device did not connect\n");
        return 1;
    }
    QElapsedTimer obScan;
    obScan.start();
    // The spy must exist before the task is posted, or a quick first response would be missed and
    // the count would never reach the two waited for.
    QSignalSpy obEnds(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanRespond);
    CController::GetInstance()->PostOneKeyScanTask(OKT_PHOTO_GROUP, nullptr);
    if (!ShellFixture::WaitFor([&] { return obEnds.count() >= 2; }, 300000)) {
        std::fprintf(stderr, "gallerybench: the photo scan did not end\n");
        return 1;
    }
    print("photo-scan-ms", obScan.elapsed());

    auto* pModel = pView->findChild<KZOneKeyClearModel*>();
    ImageExportBrowseView* pBrowse = pModel->GetPhotoExportView();
    ImageListGraphicsView* pGallery = pBrowse->form().graphicsView;
    int nTiles = 0;
    double dClick = 0;
    // openGallery runs before this print and fills nTiles and dClick, so the lines that print
    // those two have to come after it.
    print("first-screen-ms", openGallery(pModel, &nTiles, &dClick));
    print("first-screen-click-ms", dClick);
    print("photos", pBrowse->form().label_checkCount->text().toInt());
    print("days", pBrowse->dates().size());
    print("tiles-on-screen", nTiles);
    print("thumbnails-held-first-screen", pGallery->loadedThumbnailCount());
    print("rss-first-screen-mib", residentMiB());

    // A timer scrolls by half a screen per 16 ms down to the end.
    GuiClock obBeat;
    QScrollBar* pBar = pGallery->verticalScrollBar();
    // At least 1, because a step of 0 would never move the bar to its end and the timer would not
    // stop.
    const int nStep = std::max(1, pGallery->viewport()->height() / 2);
    int nMaxHeld = 0;
    QTimer obScroll;
    obScroll.setInterval(16);
    QObject::connect(&obScroll, &QTimer::timeout, [&] {
        // The bar clamps the value to its maximum, so the end is met exactly: with a step of 350
        // and a maximum of 1000 the ticks give 350, 700, 1000. A maximum of 0 stops the timer on
        // its first tick.
        pBar->setValue(pBar->value() + nStep);
        nMaxHeld = std::max(nMaxHeld, pGallery->loadedThumbnailCount());
        if (pBar->value() >= pBar->maximum())
            obScroll.stop();
    });
    QElapsedTimer obScrollTime;
    obScrollTime.start();
    obBeat.Start();
    obScroll.start();
    ShellFixture::WaitFor([&] { return !obScroll.isActive(); }, 600000);
    // The heartbeat keeps running until the last screen has its thumbnails, so their loading
    // counts as scrolling. Both waits share one limit of 600 seconds, measured from obScrollTime.
    while (!screenComplete(pGallery) && obScrollTime.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    obBeat.Stop();
    print("scroll-ms", obScrollTime.elapsed());
    print("scroll-height-px", pBar->maximum());
    print("scroll-busy-max-ms", obBeat.Longest());
    print("scroll-busy-p99-ms", obBeat.Percentile(0.99));
    print("thumbnails-held-max-while-scrolling", nMaxHeld);
    print("thumbnails-held-after-scroll", pGallery->loadedThumbnailCount());
    print("rss-after-scroll-mib", residentMiB());

    // The names come from the loop and not from the box, so they fit only if the box is ticked
    // beforehand: the first click then unticks it and the second ticks it again.
    for (bool bCheck : { false, true }) {
        QElapsedTimer obTimer;
        obTimer.start();
        pBrowse->form().checkBox_selectAll->click();
        QCoreApplication::processEvents();
        print(bCheck ? "select-all-on-ms" : "select-all-off-ms",
            double(obTimer.nsecsElapsed()) / 1e6);
    }
    // Overwrites nTiles and dClick with the values of this refill.
    print("second-refill-first-screen-ms", openGallery(pModel, &nTiles, &dClick));
    print("second-refill-click-ms", dClick);
    print("thumbnails-held-second-refill", pGallery->loadedThumbnailCount());
    print("rss-second-refill-mib", residentMiB());

    g_obFixture.Vdevice({ "unplug", "GALLERY" });
    // Lets the window handle the unplugging and return to its connect page before it is destroyed.
    ShellFixture::WaitFor([&] { return pView->GetCurrentModelIndex() == eDeviceConnectModel; });
    // pModel is a descendant of the window and is destroyed with it, so it must not be used from
    // here on.
    pView.reset();
    return 0;
}
