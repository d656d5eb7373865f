/*
 * Lays out photo tiles in rows under date headers, tracks the selection and fills in thumbnails as
 * tiles are painted. loadPhotos builds groups and tiles from the caller's records; painting a tile
 * queues a load, and slotImageLoaded stores the picture unless the generation has moved on.
 * Thumbnails far from the visible part are dropped and loaded again on demand. Code that deletes
 * tiles must first stop the loader or advance the generation, and must take the tiles out of
 * m_setLoaded, because both hold raw pointers.
 */
#include "ImageListGraphicsView.h"

#include "ImageGraphicsGroup.h"
#include "ImageGraphicsItem.h"
#include "ImageItemLoader.h"
#include "PHOTO_DATA.h"
#include "Utils.h"

#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

namespace {

const char* const kMenuStyle = "QMenu{background-color: white;border: 1px solid white;}"
                               "QMenu::item{background-color: transparent;padding:4px 10px;"
                               "margin:2px 2px;border-bottom:0px solid #DBDBDB;}"
                               "QMenu::item:selected{background-color: #88aaff;}";

} // namespace

ImageListGraphicsView::ImageListGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
    , m_pLoader(new ImageItemLoader(this))
    , m_pScene(new QGraphicsScene(this))
{
    setScene(m_pScene);
    // The scene is one column of tiles, tall and narrow, which the index
    // cuts as often across as along: the depth Qt picks for tens of
    // thousands of tiles puts each one in forty leaves, and a paint reads
    // as many entries as there are tiles. At this depth a tile is in a few
    // leaves and a paint reads some thousands.
    m_pScene->setBspTreeDepth(kIndexDepth);
    // The loader emits from its own thread; queueing moves the call to the GUI thread, where tiles
    // may be written.
    connect(m_pLoader, &ImageItemLoader::imageLoadFinished, this,
        &ImageListGraphicsView::slotImageLoaded, Qt::QueuedConnection);
    connect(m_pScene, &QGraphicsScene::selectionChanged, this,
        &ImageListGraphicsView::selectionChanged);
    setMouseTracking(true);
}

ImageListGraphicsView::~ImageListGraphicsView()
{
    // The loader's thread ends before any tile goes.
    m_pLoader->stopAndWait();
    m_setLoaded.clear();
    // Each group deletes its tiles, and the items leave the scene as they go. The scene is a child
    // of this view and is destroyed later.
    qDeleteAll(m_listGroups);
    m_listGroups.clear();
}

// Emptying the queue stops requests still waiting; the higher number outdates those being decoded
// or already on their way back. A result stamped 4 that arrives at generation 5 is ignored by
// slotImageLoaded.
void ImageListGraphicsView::advanceGeneration()
{
    m_pLoader->clear();
    m_pLoader->setGeneration(++m_ullGeneration);
}

// Dates run from the greatest key to the smallest, in string order. The tiles keep pointers to the
// records, which must be non-null and outlive them. Returns the byte total of all photos, selected
// or not.
qint64 ImageListGraphicsView::loadPhotos(const QMap<QString, QList<PHOTO_DATA*>>& photos)
{
    clear();
    const int c = m_nDefaultColumnsVariable;
    const int nPerRow = 6 + c;
    qint64 llTotal = 0;
    int y = 0;
    auto loadCallback = [this](ImageGraphicsItem* pItem) { m_pLoader->doLoadImageItem(pItem); };
    for (auto it = photos.constEnd(); it != photos.constBegin();) {
        --it;
        auto* pGroup = new ImageGraphicsGroup(it.key(), this);
        pGroup->setForNoSelected(m_bForNoSelected);
        m_pScene->addItem(pGroup);
        m_listGroups.append(pGroup);
        pGroup->setPos(20, y);
        pGroup->setHeaderWidth(c * 115 + 690);
        int x = 20;
        int nRowY = y + 30;
        for (PHOTO_DATA* pData : it.value()) {
            auto* pItem = new ImageGraphicsItem(pGroup, pData);
            pItem->setStaticForSelected(m_bForNoSelected);
            pItem->setImageLoadCallback(loadCallback);
            pGroup->addImage(pItem);
            // Placed before it is in the scene, which then hears of it once.
            pItem->setPos(x + 10, nRowY);
            m_pScene->addItem(pItem);
            llTotal += pData->llSize;
            // Quietly; one notification per header below.
            pItem->setSelectedForAll(pData->bSelected);
            // Last column of the row: with c = 0 it is 20 + 5 * 115 = 595, the sixth tile, and
            // with c = 2 it is 825, the eighth.
            if (x == c * 115 + 595) {
                x = 20;
                nRowY += 115;
            } else {
                x += 115;
            }
        }
        pGroup->updateCheckState();
        emit selectionChanged();
        // A full last row has already moved nRowY down, a partial one has not. With six columns
        // and y = 0, 6 photos put the next header at 145 and 7 photos put it at 260.
        y = it.value().size() % nPerRow != 0 ? nRowY + 115 : nRowY;
    }
    // The lower limit keeps the scene of a short or empty gallery near the view's height.
    m_pScene->setSceneRect(0, 0, width(), qMax(y, height() - 5));
    return llTotal;
}

void ImageListGraphicsView::clear()
{
    // Comes first, so that results on their way are outdated before their tiles are deleted.
    advanceGeneration();
    m_setLoaded.clear();
    qDeleteAll(m_listGroups);
    m_listGroups.clear();
    m_pScene->clear();
    m_pScene->setSceneRect(0, 0, width() - 5, height() - 5);
}

void ImageListGraphicsView::scrollTo(const QString& date)
{
    for (ImageGraphicsGroup* pGroup : qAsConst(m_listGroups)) {
        if (pGroup->date() == date) {
            // The scene starts at y = 0, so a header's y is also the scroll value that brings it
            // to the top; the scroll bar clamps it near the end. An unknown date leaves the
            // position as it is.
            verticalScrollBar()->setValue(static_cast<int>(pGroup->y()));
            return;
        }
    }
}

void ImageListGraphicsView::selectAll(bool selected)
{
    {
        Utils::QtSignalLocker lock(m_pScene);
        // selectAllData sends nothing to the view, so the whole change is reported by the one
        // signal below.
        for (ImageGraphicsGroup* pGroup : qAsConst(m_listGroups))
            pGroup->selectAllData(selected);
    }
    updateViewport();
    emit selectionChanged();
}

void ImageListGraphicsView::selectGroup(const QString& date, bool selected)
{
    {
        Utils::QtSignalLocker lock(m_pScene);
        for (ImageGraphicsGroup* pGroup : qAsConst(m_listGroups)) {
            if (pGroup->date() == date) {
                pGroup->selectAll(selected);
                break;
            }
        }
    }
    emit selectionChanged();
}

QList<ImageGraphicsItem*> ImageListGraphicsView::selectedItems() const
{
    QList<ImageGraphicsItem*> obLItems;
    for (ImageGraphicsGroup* pGroup : m_listGroups) {
        // The running count spares a walk over the tiles of dates with nothing selected.
        if (pGroup->checkedCount() == 0)
            continue;
        for (ImageGraphicsItem* pItem : pGroup->allImages()) {
            if (pItem->isSelected())
                obLItems.append(pItem);
        }
    }
    return obLItems;
}

int ImageListGraphicsView::selectedCount() const
{
    int nCount = 0;
    // Adds up the groups' running counters, so the cost grows with the dates and not with the
    // photos.
    for (ImageGraphicsGroup* pGroup : m_listGroups)
        nCount += pGroup->checkedCount();
    return nCount;
}

quint64 ImageListGraphicsView::getSelectedItemsSize() const
{
    quint64 ullSize = 0;
    for (ImageGraphicsGroup* pGroup : m_listGroups)
        ullSize += pGroup->checkedSize();
    return ullSize;
}

// Deletes the given tiles, and each group that becomes empty, and returns the bytes removed. A
// tile may be listed only once, as it is gone after its turn. Positions are not changed here; the
// caller runs updateLayout afterwards.
qint64 ImageListGraphicsView::removeItems(const QList<ImageGraphicsItem*>& items)
{
    Utils::QtSignalLocker lock(m_pScene);
    // No result of an earlier request may reach a removed tile.
    advanceGeneration();
    qint64 llRemoved = 0;
    for (ImageGraphicsItem* pItem : items) {
        // Size and group are read first, because removeImage deletes the tile.
        const qint64 llSize = pItem->fileSize();
        ImageGraphicsGroup* pGroup = pItem->group();
        m_setLoaded.remove(pItem);
        pGroup->removeImage(pItem);
        if (pGroup->isEmpty()) {
            m_pScene->removeItem(pGroup);
            m_listGroups.removeOne(pGroup);
            delete pGroup;
        } else {
            pGroup->updateCheckState();
        }
        llRemoved += llSize;
    }
    return llRemoved;
}

// Lowers the caller's totals by what was removed: with count 10 and size 500, removing three tiles
// of 120 bytes together leaves 7 and 380. The pointers in obLSelected are dead after removeItems,
// so only the list's length is used.
void ImageListGraphicsView::removeSelectedItems(int& count, quint64& size)
{
    const int nScroll = verticalScrollBar()->value();
    const QList<ImageGraphicsItem*> obLSelected = selectedItems();
    size -= static_cast<quint64>(removeItems(obLSelected));
    updateLayout();
    // The layout may have shrunk the range; the scroll bar then clamps the old value to the new
    // end.
    verticalScrollBar()->setValue(nScroll);
    count -= obLSelected.size();
}

// Moves the remaining tiles up into the gaps without rebuilding them, so thumbnails and selection
// stay. The position arithmetic must stay equal to that of loadPhotos, or tiles would jump after a
// removal. Ends by reporting the remaining dates in display order.
void ImageListGraphicsView::updateLayout()
{
    // The same rule as loadPhotos.
    const int c = m_nDefaultColumnsVariable;
    const int nPerRow = 6 + c;
    QStringList obLDates;
    int y = 0;
    for (ImageGraphicsGroup* pGroup : qAsConst(m_listGroups)) {
        pGroup->setPos(20, y);
        obLDates.append(pGroup->date());
        int x = 20;
        int nRowY = y + 30;
        for (ImageGraphicsItem* pItem : pGroup->allImages()) {
            pItem->setPos(x + 10, nRowY);
            if (x == c * 115 + 595) {
                x = 20;
                nRowY += 115;
            } else {
                x += 115;
            }
        }
        y = pGroup->allImages().size() % nPerRow != 0 ? nRowY + 115 : nRowY;
    }
    m_pScene->setSceneRect(0, 0, width(), qMax(y, height() - 5));
    emit loadFinished(obLDates);
}

void ImageListGraphicsView::tileSelectionChanged()
{
    emit selectionChanged();
}

void ImageListGraphicsView::updateViewport()
{
    viewport()->update();
}

void ImageListGraphicsView::slotImageLoaded(
    ImageGraphicsItem* item, const QImage& image, quint64 generation)
{
    // A result of an earlier generation may name a tile that is gone.
    if (generation != m_ullGeneration)
        return;
    if (image.isNull()) {
        // Keeps paint from requesting an unreadable file over and over.
        item->setLoadFailed(true);
    } else {
        item->setPixmap(QPixmap::fromImage(image));
        item->setLoadFailed(false);
        m_setLoaded.insert(item);
        // Scrolling also trims the set; this covers a view that stands still. The limit is 4 * 21
        // = 84, so the 85th thumbnail starts a sweep.
        if (m_setLoaded.size() > 4 * ImageItemLoader::kMaxQueued)
            dropFarThumbnails();
    }
    updateViewport();
}

void ImageListGraphicsView::scrollContentsBy(int dx, int dy)
{
    // The base call comes first, so that dropFarThumbnails maps the new position.
    QGraphicsView::scrollContentsBy(dx, dy);
    dropFarThumbnails();
}

void ImageListGraphicsView::dropFarThumbnails()
{
    if (m_setLoaded.isEmpty())
        return;
    // For a viewport 600 high at scene y 2000, the band kept below runs from 1400 to 3200.
    const QRectF obVisible = mapToScene(viewport()->rect()).boundingRect();
    // Keep one screen above and below the visible part.
    const QRectF obKeep = obVisible.adjusted(0, -obVisible.height(), 0, obVisible.height());
    for (auto it = m_setLoaded.begin(); it != m_setLoaded.end();) {
        ImageGraphicsItem* pItem = *it;
        if (pItem->sceneBoundingRect().intersects(obKeep)) {
            ++it;
            continue;
        }
        // With neither a picture nor a failure flag, the tile asks for its thumbnail again when
        // next painted.
        pItem->setPixmap(QPixmap());
        it = m_setLoaded.erase(it);
    }
}

void ImageListGraphicsView::mousePressEvent(QMouseEvent* event)
{
    // A press on empty ground does not reach the scene, whose default handling would clear its own
    // selection.
    if (itemAt(event->pos()))
        QGraphicsView::mousePressEvent(event);
}

void ImageListGraphicsView::keyPressEvent(QKeyEvent* event)
{
    // The base class is not called, so its key handling, such as scrolling by arrow keys, does not
    // run.
    event->accept();
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_A)
        selectAll(true);
}

void ImageListGraphicsView::contextMenuEvent(QContextMenuEvent* event)
{
    // The cast gives null for a header as well as for empty ground, so only tiles have the menu.
    if (!qgraphicsitem_cast<ImageGraphicsItem*>(itemAt(event->pos())))
        return;
    // popup() returns at once, so the menu lives on the heap and deletes itself when closed.
    QMenu* pMenu = new QMenu(this);
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->setStyleSheet(QLatin1String(kMenuStyle));
    pMenu->addAction(tr("Select All"), this, [this] { selectAll(true); });
    pMenu->addAction(tr("Cancel All Selections"), this, [this] { selectAll(false); });
    pMenu->popup(event->globalPos());
}
