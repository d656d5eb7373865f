// The thumbnail gallery: the loader's queue and crops, loads still under way
// when the gallery is cleared, refilled or destroyed, the layout of headers
// and tiles, and selection by tile, header, menu and key.

#include "CSkin.h"
#include "DeviceRecords.h"
#include "ImageGraphicsGroup.h"
#include "ImageGraphicsItem.h"
#include "ImageItemLoader.h"
#include "ImageListGraphicsView.h"
#include "PHOTO_DATA.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Records of one gallery fill: PHOTO_INFO and the tile records pointing to them.
struct Fill {
    // Owns the PHOTO_INFO records. Tile records and the map hold bare pointers into these lists,
    // so a copied Fill would still point at the records of its source.
    QList<PHOTO_INFO> obLInfos;
    QList<PHOTO_DATA> obLData;
    QMap<QString, QList<PHOTO_DATA*>> mapPhotos;

    // counts per date, newest date last in the list given.
    Fill(const QList<int>& obLCounts, const QString& strPath = QString(), bool bSelected = true)
    {
        int nTotal = 0;
        for (int n : obLCounts)
            nTotal += n;
        // Both lists get their final room before the first append, because pInfo and the map keep
        // addresses of elements. A later append that had to grow a list could move them and leave
        // those pointers dangling.
        obLInfos.reserve(nTotal);
        obLData.reserve(nTotal);
        for (int d = 0; d < obLCounts.size(); ++d) {
            const QString strDate = QDate(2019, 1, 1).addDays(d).toString("yyyy-MM-dd");
            // The bare lookup inserts the date even when its count is 0, so a test can hand the
            // gallery a date with an empty list.
            mapPhotos[strDate];
            for (int i = 0; i < obLCounts.at(d); ++i) {
                obLInfos.append(PHOTO_INFO());
                obLInfos.last().bChecked = bSelected;
                // Sizes restart at 1000 for each date, so totals can be worked out by hand: counts
                // of 1, 0, 7 and 6 add up to 1000 + 0 + 7021 + 6015 = 14036.
                obLInfos.last().llSize = 1000 + i;
                PHOTO_DATA stData;
                stData.strPath = strPath;
                stData.llSize = 1000 + i;
                stData.strDate = strDate;
                stData.pInfo = &obLInfos.last();
                stData.bSelected = bSelected;
                obLData.append(stData);
                mapPhotos[strDate].append(&obLData.last());
            }
        }
    }
};

// Writes a lossless PNG whatever the extension in strName, so pixels read back exactly. The
// channels wrap at 256: a pixel at y 299 carries green 43, so a check by colour is unambiguous
// only for coordinates below 256.
QString writeImage(const QString& strFolder, const QString& strName, const QSize& obSize)
{
    // Red carries x, green carries y, so a crop can be read back.
    QImage obImage(obSize, QImage::Format_RGB32);
    for (int y = 0; y < obSize.height(); ++y)
        for (int x = 0; x < obSize.width(); ++x)
            obImage.setPixel(x, y, qRgb(x % 256, y % 256, 0));
    const QString strPath = strFolder + "/" + strName;
    obImage.save(strPath, "PNG");
    return strPath;
}

// Opens a FIFO for writing once a reader waits on it, writes the bytes and
// closes it; false when no reader came within the time.
bool feedFifo(const QString& strFifo, const QByteArray& obBytes, int nTimeoutMs = 10000)
{
    QElapsedTimer obTimer;
    obTimer.start();
    int nFd = -1;
    // A non-blocking open for writing fails on a FIFO without a reader, where a blocking one would
    // hang, so the loop polls every 10 ms. Any other open error is retried the same way until the
    // time runs out.
    while ((nFd = ::open(strFifo.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK)) < 0) {
        if (obTimer.elapsed() > nTimeoutMs)
            return false;
        QThread::msleep(10);
    }
    ::fcntl(nFd, F_SETFL, 0);
    // The descriptor is blocking again by now, so a full pipe makes the write wait instead of
    // coming up short. Closing it afterwards gives the reader its end of file.
    const bool bWritten = ::write(nFd, obBytes.constData(), obBytes.size()) == obBytes.size();
    ::close(nFd);
    return bWritten;
}

// Feeds the FIFO after a delay, again and again (a reader may open it more
// than once per load), until it goes.
class FifoFeeder {
public:
    FifoFeeder(const QString& strFifo, const QByteArray& obBytes, int nDelayMs)
        : m_obThread([this, strFifo, obBytes, nDelayMs] {
            QThread::msleep(nDelayMs);
            // The flag is looked at only between feeds, so the short 100 ms limit keeps the thread
            // from waiting long for a reader after a stop is asked for.
            while (!m_bStop)
                feedFifo(strFifo, obBytes, 100);
        })
    {
    }
    // Joins the thread, since destroying a std::thread that is still joinable ends the program.
    // The join may have to sit out the initial delay or a feed in progress.
    ~FifoFeeder()
    {
        m_bStop = true;
        m_obThread.join();
    }

private:
    // Declared before the thread, so it is initialised before the thread's body first reads it.
    // Swapping the two members would break that.
    std::atomic_bool m_bStop { false };
    std::thread m_obThread;
};

// Group 0 is the newest date, as the gallery sorts its groups newest first; nTile counts within
// that date.
ImageGraphicsItem* tile(ImageListGraphicsView& obView, int nGroup, int nTile)
{
    return obView.groups().at(nGroup)->imageItem(nTile);
}

// Takes a scene position and sends the click to the viewport, which is the widget that receives a
// graphics view's mouse input. The position has to lie in the visible part of the scene.
void pressScene(ImageListGraphicsView& obView, const QPointF& obScenePos,
    Qt::MouseButton eButton = Qt::LeftButton)
{
    const QPoint obPos = obView.mapFromScene(obScenePos);
    QTest::mousePress(obView.viewport(), eButton, Qt::NoModifier, obPos);
    QTest::mouseRelease(obView.viewport(), eButton, Qt::NoModifier, obPos);
}

} // namespace

// QtTest runs the private slots in the order declared, initTestCase first, and calls a test once
// for each row of its _data slot. One instance serves them all, so the folder, FIFO and PNG bytes
// are shared by every test.
class TstPhotoGallery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void loaderQueue();
    void crops_data();
    void crops();
    void failedLoadAskedOnce();
    void loadInFlight_data();
    void loadInFlight();
    void layout_data();
    void layout();
    void headerPress_data();
    void headerPress();
    void tilePress_data();
    void tilePress();
    void selectAllNotifiesOnce();
    void contextMenu_data();
    void contextMenu();
    void viewOnly();
    void thumbnailsHeldStayBounded();

private:
    // Removes the folder with the FIFO and the written images when the test object is destroyed.
    QTemporaryDir m_obDir;
    // Path of a FIFO that stands in for a slow file: a reader opening it blocks until a writer
    // feeds it, which lets a test hold a load for as long as it needs.
    QString m_strFifo;
    QByteArray m_obPng;
};

void TstPhotoGallery::initTestCase()
{
    gSkin.SetImagePath(":/Resources/");
    // A reader may close the FIFO while the feeder writes.
    ::signal(SIGPIPE, SIG_IGN);
    QVERIFY(m_obDir.isValid());
    m_strFifo = m_obDir.path() + "/held.jpg";
    QCOMPARE(::mkfifo(m_strFifo.toLocal8Bit().constData(), 0600), 0);
    // The bytes of this image are what the feeders write into the FIFO. The file itself stays in
    // the folder and is used again as the picture of later fills.
    QFile obFile(writeImage(m_obDir.path(), "small.png", QSize(40, 40)));
    QVERIFY(obFile.open(QIODevice::ReadOnly));
    m_obPng = obFile.readAll();
}

void TstPhotoGallery::loaderQueue()
{
    ImageItemLoader obLoader;
    QList<PHOTO_DATA> obLData;
    // Tiles are given the address of their record, so the list must not grow past its reserve
    // while they exist.
    obLData.reserve(23);
    std::vector<std::unique_ptr<ImageGraphicsItem>> obLTiles;
    for (int i = 0; i < 23; ++i) {
        PHOTO_DATA stData;
        stData.strPath = i == 0 ? m_strFifo : QString();
        obLData.append(stData);
        obLTiles.emplace_back(new ImageGraphicsItem(nullptr, &obLData.last()));
    }
    QSignalSpy obDone(&obLoader, &ImageItemLoader::imageLoadFinished);
    // Tile 0 is taken and held by its FIFO.
    obLoader.doLoadImageItem(obLTiles[0].get());
    // An empty queue shows that tile 0 has been taken for loading. Without this wait it could
    // still be counted among the 21 waiting tiles checked below.
    QTRY_VERIFY(obLoader.queuedItems().isEmpty());
    for (int i = 1; i <= 21; ++i)
        obLoader.doLoadImageItem(obLTiles[i].get());
    obLoader.doLoadImageItem(obLTiles[5].get()); // waiting: not queued again
    QCOMPARE(obLoader.queuedItems().size(), 21);
    // The size alone would not prove that the repeat was ignored: a second entry for tile 5 would
    // have pushed out tile 1 and left the size at 21.
    QCOMPARE(obLoader.queuedItems().first(), obLTiles[1].get());
    obLoader.doLoadImageItem(obLTiles[22].get()); // the 22nd drops the oldest
    QList<ImageGraphicsItem*> obLQueued = obLoader.queuedItems();
    QCOMPARE(obLQueued.size(), 21);
    QCOMPARE(obLQueued.first(), obLTiles[2].get());
    QCOMPARE(obLQueued.last(), obLTiles[22].get());
    // Under load, no longer waiting: asked again, it is queued again.
    obLoader.doLoadImageItem(obLTiles[0].get());
    // The queue was full, so this request drops tile 2 in turn; tiles 3 to 22 and tile 0 remain.
    QCOMPARE(obLoader.queuedItems().last(), obLTiles[0].get());
    {
        FifoFeeder obFeeder(m_strFifo, m_obPng, 0);
        // One load was under way and 21 were waiting, which makes 22 signals. Dropped tiles 1 and
        // 2 send none, while the empty paths of the others still do. The feeder must keep going
        // because tile 0 reads the FIFO twice.
        QTRY_COMPARE(obDone.count(), 22);
    }
    int nTileZero = 0;
    for (const QList<QVariant>& obArgs : obDone)
        nTileZero += obArgs.at(0).value<ImageGraphicsItem*>() == obLTiles[0].get();
    QCOMPARE(nTileZero, 2);
    // The loader never writes a tile itself.
    QCOMPARE(ImageGraphicsItem::offThreadWrites(), 0);
    // No view is connected to this loader, so tile 0 stays without a picture although its loads
    // have finished.
    QVERIFY(!obLTiles[0]->hasPixmap());
}

void TstPhotoGallery::crops_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeft"); // source pixel at the thumbnail's (0, 0)
    QTest::addColumn<QPoint>("bottomRight"); // source pixel at (109, 109)
    // The shorter side is scaled to 110 and the longer one cropped evenly at both ends. Here the
    // factor is 1.1 and (220 - 110) / 2 = 55, so thumbnail x 0 comes from 55 / 1.1 = 50 and x 109
    // from 164 / 1.1, about 149.
    QTest::newRow("200x100 scaled to 220x110, cropped from x 55")
        << QSize(200, 100) << QPoint(50, 0) << QPoint(149, 99);
    QTest::newRow("100x300 scaled to 110x330, cropped from y 110")
        << QSize(100, 300) << QPoint(0, 100) << QPoint(99, 199);
    // The factor is 110 / 80 = 1.375 with nothing to crop, so pixel 109 comes from 109 / 1.375,
    // about 79.
    QTest::newRow("80x80 enlarged whole") << QSize(80, 80) << QPoint(0, 0) << QPoint(79, 79);
}

void TstPhotoGallery::crops()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeft);
    QFETCH(QPoint, bottomRight);
    const QString strPath = writeImage(
        m_obDir.path(), QString("crop_%1x%2.png").arg(size.width()).arg(size.height()), size);
    // Called directly, without queue or signal, so the result is there at once on the test's own
    // thread.
    const QImage obThumb = ImageItemLoader::loadThumbnail(strPath);
    QCOMPARE(obThumb.size(), QSize(110, 110));
    // Allows each channel to be off by 1, as scaling blends neighbouring pixels. A failing
    // QVERIFY2 returns only from the lambda, so the second corner is still checked.
    auto check = [&](const QPoint& obAt, const QPoint& obSource) {
        const QRgb rgb = obThumb.pixel(obAt);
        QVERIFY2(qAbs(qRed(rgb) - obSource.x()) <= 1 && qAbs(qGreen(rgb) - obSource.y()) <= 1,
            qPrintable(QString("(%1, %2) at %3, %4")
                           .arg(qRed(rgb))
                           .arg(qGreen(rgb))
                           .arg(obAt.x())
                           .arg(obAt.y())));
    };
    check(QPoint(0, 0), topLeft);
    check(QPoint(109, 109), bottomRight);
}

void TstPhotoGallery::failedLoadAskedOnce()
{
    ImageListGraphicsView obView;
    obView.resize(800, 400);
    Fill obFill({ 2 });
    // Two ways to fail: a tile with no path at all and one whose file does not exist.
    obFill.obLData[0].strPath = QString();
    obFill.obLData[1].strPath = m_obDir.path() + "/missing.jpg";
    obView.loadPhotos(obFill.mapPhotos);
    obView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&obView));
    QTRY_VERIFY(tile(obView, 0, 0)->loadFailed() && tile(obView, 0, 1)->loadFailed());
    // repaint() paints before it returns, so a tile that asked for its picture again on painting
    // would have done so before the queue is read.
    obView.viewport()->repaint();
    QVERIFY(obView.loader()->queuedItems().isEmpty());
    QVERIFY(!tile(obView, 0, 0)->hasPixmap());
}

void TstPhotoGallery::loadInFlight_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("clear") << "clear";
    QTest::newRow("refill") << "refill";
    QTest::newRow("remove the tile") << "remove";
    QTest::newRow("destroy") << "destroy";
}

void TstPhotoGallery::loadInFlight()
{
    QFETCH(QString, action);
    // The feeder ends the held load whatever happens below.
    FifoFeeder obFeeder(m_strFifo, m_obPng, 500);
    // Created after the feeder and therefore destroyed before it, even when a check returns early.
    // The view's destructor waits for the held load, which ends only while the feeder is still
    // running.
    auto pView = std::make_unique<ImageListGraphicsView>();
    pView->resize(800, 400);
    Fill obFill({ 1 }, m_strFifo);
    pView->loadPhotos(obFill.mapPhotos);
    pView->show();
    QVERIFY(QTest::qWaitForWindowExposed(pView.get()));
    pView->viewport()->repaint();
    // The tile is under load, held by its FIFO until the writer feeds it.
    QTRY_VERIFY(pView->loader()->queuedItems().isEmpty());
    Fill obRefill({ 3 }, m_obDir.path() + "/small.png");
    if (action == "clear")
        pView->clear();
    else if (action == "refill")
        pView->loadPhotos(obRefill.mapPhotos);
    else if (action == "remove")
        pView->removeItems({ tile(*pView, 0, 0) });
    else
        pView.reset(); // waits for the load to end before the tiles go
    // Runs the event loop for longer than the feeder's 500 ms delay, so the held load ends and its
    // result is delivered while the changed gallery is in place.
    QTest::qWait(800);
    QCOMPARE(ImageGraphicsItem::offThreadWrites(), 0);
    if (action == "refill") {
        // The new tiles get their own thumbnails, not the stale result.
        pView->viewport()->repaint();
        QTRY_VERIFY(tile(*pView, 0, 0)->hasPixmap());
        QCOMPARE(pView->groupCount(), 1);
    } else if (pView) {
        // Also holds for the removed tile: it was the only one of its date, so its group has to go
        // with it. After "destroy" pView is null and neither branch runs.
        QCOMPARE(pView->groupCount(), 0);
        QCOMPARE(pView->loadedThumbnailCount(), 0);
    }
}

void TstPhotoGallery::layout_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<int>>("counts"); // per date, oldest first
    QTest::addColumn<QList<int>>("headerY"); // newest first
    QTest::addColumn<int>("headerWidth");
    QTest::addColumn<int>("lastTileXOfFirstRow");
    // A group takes 30 for its header plus 115 for each row of tiles. Newest first the counts are
    // 6, 7, 0 and 1, so the heights 145, 260 and 30 put the headers at 0, 145, 405 and 435. The
    // width is 6 * 115 = 690, and the sixth tile starts at 30 + 5 * 115 = 605.
    QTest::newRow("six per row") << 0 << QList<int> { 1, 0, 7, 6 }
                                 << QList<int> { 0, 145, 405, 435 } << 690 << 605;
    QTest::newRow("five per row") << -1 << QList<int> { 2, 5 } << QList<int> { 0, 145 } << 575
                                  << 490;
}

void TstPhotoGallery::layout()
{
    QFETCH(int, columns);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, headerY);
    QFETCH(int, headerWidth);
    QFETCH(int, lastTileXOfFirstRow);
    ImageListGraphicsView obView;
    obView.setDefaultColumnsVariable(columns);
    Fill obFill(counts);
    // Connected before the fill, because here the notifications sent by loadPhotos() itself are
    // counted. Tests that count only user actions create their spy after the fill.
    QSignalSpy obChanged(&obView, &ImageListGraphicsView::selectionChanged);
    qint64 llTotal = 0;
    for (const PHOTO_DATA& stData : obFill.obLData)
        llTotal += stData.llSize;
    QCOMPARE(obView.loadPhotos(obFill.mapPhotos), llTotal);
    // The date without photos counts as well: it gets a header and a notification of its own.
    QCOMPARE(obChanged.count(), counts.size()); // one notification per header
    QCOMPARE(obView.groupCount(), counts.size());
    QStringList obLDates;
    for (int i = 0; i < headerY.size(); ++i) {
        const ImageGraphicsGroup* pGroup = obView.groups().at(i);
        QCOMPARE(pGroup->pos(), QPointF(20, headerY.at(i)));
        QCOMPARE(pGroup->headerWidth(), headerWidth);
        obLDates << pGroup->date();
    }
    QStringList obLSorted = obLDates;
    std::sort(obLSorted.begin(), obLSorted.end(), std::greater<QString>());
    QCOMPARE(obLDates, obLSorted); // newest first
    const ImageGraphicsGroup* pFirst = obView.groups().first();
    // The columns value is a difference from six, so -1 gives five per row. The newest date in
    // each row of test data fills exactly one row, so the tile at nPerRow - 1 exists.
    const int nPerRow = 6 + columns;
    QCOMPARE(pFirst->imageItem(0)->pos(), QPointF(30, 30));
    QCOMPARE(pFirst->imageItem(nPerRow - 1)->pos().x(), qreal(lastTileXOfFirstRow));
    // The check state is 2 when all tiles are selected, 1 for some and 0 for none.
    QCOMPARE(pFirst->checkState(), 2);
}

void TstPhotoGallery::headerPress_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("selectedBefore"); // of 3
    QTest::addColumn<int>("selectedAfter");
    // Positions are relative to the header. A press in the check zone selects everything unless
    // all tiles are selected already; only then does it clear them.
    QTest::newRow("inside, some selected") << QPoint(20, 15) << 1 << 3;
    QTest::newRow("inside, all selected") << QPoint(20, 15) << 3 << 0;
    QTest::newRow("inside, none selected") << QPoint(20, 15) << 0 << 3;
    // This row and the next three press on the zone's edges, which lie outside it: x must be
    // between 12 and 28 and y between 8 and 24, both exclusive. They start with nothing selected,
    // so a press that did hit would show up as 3.
    QTest::newRow("at x 12") << QPoint(12, 15) << 0 << 0;
    QTest::newRow("at x 28") << QPoint(28, 15) << 0 << 0;
    QTest::newRow("at y 8") << QPoint(20, 8) << 0 << 0;
    QTest::newRow("at y 24") << QPoint(20, 24) << 0 << 0;
}

void TstPhotoGallery::headerPress()
{
    QFETCH(QPoint, press);
    QFETCH(int, selectedBefore);
    QFETCH(int, selectedAfter);
    ImageListGraphicsView obView;
    obView.resize(800, 400);
    Fill obFill({ 3 }, QString(), false);
    // Marks only the tile records; the matching PHOTO_INFO still has bChecked false, as Fill was
    // told to leave everything unselected.
    for (int i = 0; i < selectedBefore; ++i)
        obFill.obLData[2 - i].bSelected = true; // the last tile among them
    obView.loadPhotos(obFill.mapPhotos);
    obView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&obView));
    QSignalSpy obChanged(&obView, &ImageListGraphicsView::selectionChanged);
    // The group stands at x 20 and its header at y 0, so only x needs shifting to get a scene
    // position.
    pressScene(obView, QPointF(20 + press.x(), press.y()));
    QCOMPARE(obView.selectedCount(), selectedAfter);
    // A press that changes all three tiles still notifies once, and one that misses the zone does
    // not notify at all.
    QCOMPARE(obChanged.count(), selectedAfter == selectedBefore ? 0 : 1);
    int nChecked = 0;
    for (const PHOTO_INFO& stInfo : obFill.obLInfos)
        nChecked += stInfo.bChecked;
    QCOMPARE(nChecked, selectedAfter);
}

void TstPhotoGallery::tilePress_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("selectedAfter");
    // Positions are in the tile's own coordinates. Beside the zone a press can only select, so a
    // selected tile stays selected; inside the zone a press on a selected tile clears it.
    QTest::newRow("selected, pressed beside the zone") << true << QPoint(105, 50) << true;
    QTest::newRow("unselected, pressed beside the zone") << false << QPoint(105, 50) << true;
    QTest::newRow("selected, pressed in the zone") << true << QPoint(50, 50) << false;
    QTest::newRow("selected, zone corner") << true << QPoint(100, 105) << false;
}

void TstPhotoGallery::tilePress()
{
    QFETCH(bool, selected);
    QFETCH(QPoint, press);
    QFETCH(bool, selectedAfter);
    ImageListGraphicsView obView;
    obView.resize(800, 400);
    Fill obFill({ 2 }, QString(), selected);
    obView.loadPhotos(obFill.mapPhotos);
    obView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&obView));
    ImageGraphicsItem* pTile = tile(obView, 0, 0);
    pressScene(obView, pTile->mapToScene(press));
    QCOMPARE(pTile->isSelected(), selectedAfter);
    QCOMPARE(obFill.obLData[0].bSelected, selectedAfter);
    QCOMPARE(obFill.obLInfos[0].bChecked, selectedAfter);
    // Both tiles start alike. If the press changed one, the group is mixed and its state is 1;
    // otherwise it keeps 2 or 0 from the start.
    QCOMPARE(
        obView.groups().first()->checkState(), selectedAfter == selected ? (selected ? 2 : 0) : 1);
    // Empty space changes nothing.
    pressScene(obView, QPointF(700, 300));
    QCOMPARE(pTile->isSelected(), selectedAfter);
}

void TstPhotoGallery::selectAllNotifiesOnce()
{
    ImageListGraphicsView obView;
    // Everything starts selected, so clearing really changes 5000 tiles in two groups and a
    // notification per tile or per group would be noticed.
    Fill obFill({ 2500, 2500 });
    obView.loadPhotos(obFill.mapPhotos);
    QSignalSpy obChanged(&obView, &ImageListGraphicsView::selectionChanged);
    obView.selectAll(false);
    QCOMPARE(obChanged.count(), 1);
    QCOMPARE(obView.selectedCount(), 0);
    QCOMPARE(obView.getSelectedItemsSize(), quint64(0));
    for (const PHOTO_INFO& stInfo : obFill.obLInfos)
        QVERIFY(!stInfo.bChecked);
    // Sent straight to the view, which is never shown in this test, so the shortcut does not
    // depend on focus.
    QTest::keyClick(&obView, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(obChanged.count(), 2);
    QCOMPARE(obView.selectedCount(), 5000);
    QCOMPARE(int(obView.selectedItems().size()), 5000);
}

void TstPhotoGallery::contextMenu_data()
{
    QTest::addColumn<QPoint>("at"); // scene position
    QTest::addColumn<bool>("menu");
    QTest::newRow("tile") << QPoint(80, 80) << true;
    QTest::newRow("header") << QPoint(300, 15) << false;
    QTest::newRow("empty space") << QPoint(700, 350) << false;
}

void TstPhotoGallery::contextMenu()
{
    QFETCH(QPoint, at);
    QFETCH(bool, menu);
    ImageListGraphicsView obView;
    obView.resize(800, 400);
    Fill obFill({ 3 });
    obView.loadPhotos(obFill.mapPhotos);
    obView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&obView));
    const QPoint obPos = obView.mapFromScene(at);
    // The event is built by hand because a simulated right press does not by itself bring a
    // context menu event. sendEvent() is synchronous, so the menu must open without a loop of its
    // own, or the lines below would not be reached.
    QContextMenuEvent obEvent(
        QContextMenuEvent::Mouse, obPos, obView.viewport()->mapToGlobal(obPos));
    QApplication::sendEvent(obView.viewport(), &obEvent);
    QMenu* pMenu = obView.findChild<QMenu*>();
    QCOMPARE(pMenu != nullptr, menu);
    if (!pMenu)
        return;
    QStringList obLTexts;
    for (QAction* pAction : pMenu->actions())
        obLTexts << pAction->text();
    QCOMPARE(obLTexts, QStringList({ "Select All", "Cancel All Selections" }));
    // Cancelling comes first because the fill starts fully selected; in this order each action has
    // something to change. The check of the texts above fixes which index is which.
    pMenu->actions().at(1)->trigger();
    QCOMPARE(obView.selectedCount(), 0);
    pMenu->actions().at(0)->trigger();
    QCOMPARE(obView.selectedCount(), 3);
    pMenu->close();
}

void TstPhotoGallery::viewOnly()
{
    ImageListGraphicsView obView;
    obView.resize(800, 400);
    obView.setForNoSelected(true);
    Fill obFill({ 2 }, QString(), false);
    obView.loadPhotos(obFill.mapPhotos);
    obView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&obView));
    // Starts from unselected tiles and presses inside the tile's zone, then at (20, 15) of the
    // header, which is inside its check zone. Either press would raise the count if view-only mode
    // let it through.
    pressScene(obView, tile(obView, 0, 0)->mapToScene(QPointF(50, 50)));
    pressScene(obView, QPointF(40, 15));
    QCOMPARE(obView.selectedCount(), 0);
    // The mode blocks presses only: Ctrl+A still selects everything and writes through to the
    // PHOTO_INFO records.
    QTest::keyClick(&obView, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(obView.selectedCount(), 2);
    QVERIFY(obFill.obLInfos[0].bChecked && obFill.obLInfos[1].bChecked);
}

void TstPhotoGallery::thumbnailsHeldStayBounded()
{
    ImageListGraphicsView obView;
    obView.resize(800, 400);
    QList<int> obLCounts;
    for (int i = 0; i < 60; ++i)
        obLCounts << 12; // 60 days of two rows
    // 720 tiles in 60 groups of 30 + 2 * 115 = 260 make a scene about 15600 high, far more than
    // the view may hold thumbnails for.
    Fill obFill(obLCounts, m_obDir.path() + "/small.png");
    obView.loadPhotos(obFill.mapPhotos);
    obView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&obView));
    QScrollBar* pBar = obView.verticalScrollBar();
    int nMost = 0;
    // Steps of 200 are half the view's height, so successive positions overlap and every row is
    // painted on the way down.
    for (int nValue = 0; nValue <= pBar->maximum(); nValue += 200) {
        pBar->setValue(nValue);
        obView.viewport()->repaint();
        // Lets the event loop deliver finished loads; without it no thumbnail would reach a tile
        // during the scroll.
        QTest::qWait(20);
        nMost = qMax(nMost, obView.loadedThumbnailCount());
    }
    // Keeps the limit below from being met by a gallery that loads nothing.
    QVERIFY(obView.loadedThumbnailCount() > 0);
    // Three screens of four rows of six tiles, and what was queued.
    QVERIFY2(nMost <= 3 * 4 * 6 + ImageItemLoader::kMaxQueued, qPrintable(QString::number(nMost)));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TstPhotoGallery)
#include "tst_photo_gallery.moc"
