/*
 * Draws one date header of the gallery and keeps a running count and byte total of the selected
 * tiles under it. Tiles report each change through tileSelectionChanged, which moves the totals
 * alone; the box state on screen is a cached value that follows when updateCheckState or
 * selectAllData runs. A press on the box goes the other way: it sets the tiles first and then
 * notifies the view once.
 */
#include "ImageGraphicsGroup.h"

#include "ImageGraphicsItem.h"
#include "ImageListGraphicsView.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QWidget>

ImageGraphicsGroup::ImageGraphicsGroup(const QString& date, ImageListGraphicsView* view)
    : m_pView(view)
    , m_strDate(date)
{
    setZValue(0);
    setFlag(QGraphicsItem::ItemIsPanel);
    setAcceptHoverEvents(true);
}

// Deleting a tile also takes it out of its scene, so no separate call is needed.
ImageGraphicsGroup::~ImageGraphicsGroup()
{
    qDeleteAll(m_listImages);
}

QRectF ImageGraphicsGroup::boundingRect() const
{
    return QRectF(0, 0, m_nHeaderWidth, 30);
}

QPainterPath ImageGraphicsGroup::shape() const
{
    QPainterPath obPath;
    obPath.addRect(2, 2, m_nHeaderWidth - 2, 28);
    return obPath;
}

void ImageGraphicsGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    painter->save();
    if (!m_bForNoSelected) {
        const char* pszImage = m_nCheckState == 2 ? "checkbox2_selected.png"
            : m_nCheckState == 1                  ? "checkbox2_half_selected.png"
                                                  : "checkbox2_normal.png";
        painter->drawPixmap(17, 8, ImageGraphicsItem::skinPixmap(QLatin1String(pszImage)));
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor(190, 203, 190));
    painter->drawLine(38, 7, 38, 21);

    painter->setRenderHint(QPainter::Antialiasing, true);
    QFont obFont = widget ? widget->font() : painter->font();
    obFont.setPointSize(10);
    obFont.setWeight(75);
    painter->setFont(obFont);
    painter->setPen(Qt::gray);
    painter->drawText(QPointF(44, 20), m_strDate);

    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor(219, 234, 219));
    painter->drawLine(5, 27, m_nHeaderWidth + 23, 27);

    painter->setBrush(QBrush(QColor(213, 213, 213), Qt::SolidPattern));
    painter->setPen(Qt::white);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawRoundedRect(QRectF(m_nHeaderWidth - 18, 6, 36, 18), 5, 5);

    const int nCount = m_listImages.size();
    // Start 3 pixels further left per digit to keep the number near the middle of the badge: at
    // width 690, 7 starts at 686, 42 at 683 and 250 at 680. Counts above 999 start at 680 too.
    const int nX = nCount <= 10 ? m_nHeaderWidth - 4
        : nCount <= 100         ? m_nHeaderWidth - 7
                                : m_nHeaderWidth - 10;
    painter->drawText(QPointF(nX, 20), QString::number(nCount));
    painter->restore();
}

void ImageGraphicsGroup::setHeaderWidth(int width)
{
    // Must precede the new width: boundingRect() depends on it, and the scene still has the header
    // indexed by its old bounds.
    prepareGeometryChange();
    m_nHeaderWidth = width;
}

void ImageGraphicsGroup::addImage(ImageGraphicsItem* item)
{
    m_listImages.append(item);
}

ImageGraphicsItem* ImageGraphicsGroup::imageItem(int index) const
{
    return index >= 0 && index < m_listImages.size() ? m_listImages.at(index) : nullptr;
}

// Takes a tile out of the totals, the group and the scene, then deletes it; a tile of another
// group is left alone. The cached box state is not refreshed, so a caller that keeps the group
// follows with updateCheckState.
void ImageGraphicsGroup::removeImage(ImageGraphicsItem* item)
{
    if (!m_listImages.removeOne(item))
        return;
    if (item->isSelected()) {
        --m_nCheckedCount;
        m_ullCheckedSize -= static_cast<quint64>(item->fileSize());
    }
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}

void ImageGraphicsGroup::tileSelectionChanged(bool selected, qint64 size)
{
    if (selected) {
        ++m_nCheckedCount;
        m_ullCheckedSize += static_cast<quint64>(size);
    } else {
        --m_nCheckedCount;
        m_ullCheckedSize -= static_cast<quint64>(size);
    }
}

int ImageGraphicsGroup::stateFromCount() const
{
    if (m_nCheckedCount == 0)
        return 0;
    // With three tiles, 1 or 2 checked give 1 and 3 checked give 2. An empty group gives 0,
    // because the zero count is tested first.
    return m_nCheckedCount == m_listImages.size() ? 2 : 1;
}

void ImageGraphicsGroup::updateCheckState()
{
    const int nState = stateFromCount();
    if (nState == m_nCheckState)
        return;
    m_nCheckState = nState;
    update();
}

void ImageGraphicsGroup::selectAll(bool selected)
{
    if (m_listImages.isEmpty())
        return;
    selectAllData(selected);
    // One tile carries the news to the view for all of them, after the totals are final.
    m_listImages.last()->notifySelectionChanged();
    if (m_pView)
        m_pView->updateViewport();
}

void ImageGraphicsGroup::selectAllData(bool selected)
{
    for (ImageGraphicsItem* pItem : qAsConst(m_listImages))
        pItem->setSelectedForAll(selected);
    // The loop has left all tiles alike, so the state is set without comparing counts.
    m_nCheckState = selected ? 2 : 0;
    update();
}

void ImageGraphicsGroup::hoverEnterEvent(QGraphicsSceneHoverEvent*) { }

void ImageGraphicsGroup::hoverLeaveEvent(QGraphicsSceneHoverEvent*) { }

void ImageGraphicsGroup::mouseReleaseEvent(QGraphicsSceneMouseEvent*) { }

void ImageGraphicsGroup::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (m_bForNoSelected || event->button() != Qt::LeftButton)
        return;
    const QPointF obPos = event->pos();
    if (!(obPos.x() > 12 && obPos.x() < 28 && obPos.y() > 8 && obPos.y() < 24))
        return;
    // The state held before the recount decides: a full box clears the date, while an empty or
    // half one selects all of it.
    const int nHeld = m_nCheckState;
    updateCheckState();
    selectAll(nHeld != 2);
}
