/*
 * Paints one photo tile, handles its mouse input and carries its selection outwards. A paint
 * without a thumbnail asks for one through the callback and shows a placeholder, until setPixmap
 * or setLoadFailed ends the requests. Every selection change goes through applySelection, which
 * updates the tile, its records and the group's totals; its callers differ in whether the view and
 * the header are told. The mutex covers only the thumbnail and the failure flag.
 */
#include "ImageGraphicsItem.h"

#include "CSkin.h"
#include "DeviceRecords.h"
#include "ImageGraphicsGroup.h"
#include "ImageListGraphicsView.h"
#include "KZPicture.h"
#include "PHOTO_DATA.h"

#include <QDebug>
#include <QDesktopServices>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThread>
#include <QUrl>

#include <atomic>

namespace {

// Leaves 5 of the tile's 115 pixels free at the top and at the right, which makes the gap between
// neighbours.
const QRect kThumbRect(0, 5, 110, 110);
std::atomic_int s_nOffThreadWrites { 0 };

} // namespace

int ImageGraphicsItem::offThreadWrites()
{
    return s_nOffThreadWrites;
}

void ImageGraphicsItem::checkThread() const
{
    // A write from another thread is counted and logged but still carried out.
    if (QThread::currentThread() != thread()) {
        ++s_nOffThreadWrites;
        qWarning() << "ImageGraphicsItem written off its thread";
    }
}

// The path and the video mark are copied here, while the record itself stays referenced and is not
// freed by the tile. A null record gives an empty path, no video mark and size 0.
ImageGraphicsItem::ImageGraphicsItem(ImageGraphicsGroup* group, PHOTO_DATA* data)
    : m_strPath(data ? data->strPath : QString())
    , m_nVideo(data && data->nType != 0 ? 1 : 0)
    , m_pData(data)
    , m_pGroup(group)
{
    setZValue(0);
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);
}

ImageGraphicsItem::~ImageGraphicsItem() = default;

QRectF ImageGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, 115, 115);
}

QPainterPath ImageGraphicsItem::shape() const
{
    QPainterPath obPath;
    obPath.addRect(2, 2, 113, 113);
    return obPath;
}

const QPixmap& ImageGraphicsItem::skinPixmap(const QString& name)
{
    // The table has no lock: call this from the GUI thread only.
    static QHash<QString, QPixmap> s_mapPixmaps;
    auto it = s_mapPixmaps.find(name);
    if (it == s_mapPixmaps.end())
        it = s_mapPixmaps.insert(name, KZPicture::Pixmap(gSkin.GetImagePath() + name));
    return it.value();
}

void ImageGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->save();
    {
        QMutexLocker lock(&m_mutex);
        if (m_pixmap.isNull()) {
            // Runs with m_mutex held, which is not recursive: the callback must not call
            // setPixmap, hasPixmap or the load flag's methods. Repeated paints ask again until a
            // result arrives, so the callee has to cope with duplicates.
            if (!m_bLoadFailed && m_imageLoadCallback)
                m_imageLoadCallback(this);
            painter->drawPixmap(kThumbRect, skinPixmap(QStringLiteral("default_photo.png")));
        } else {
            painter->drawPixmap(kThumbRect, m_pixmap);
        }
    }
    if (m_nVideo == 1) {
        const QPixmap& obPlay = skinPixmap(QStringLiteral("mask_play.png"));
        painter->drawPixmap(30, 35, obPlay);
    }
    if (!m_bStaticForSelected) {
        if (option->state & QStyle::State_MouseOver) {
            // The first hovered paint only arms the mark and the next one draws it. A move outside
            // the middle zone disarms it, so the paint that follows leaves the mark out.
            if (m_bHoverArmed)
                painter->drawPixmap(75, 85, skinPixmap(QStringLiteral("checkbox1_normal.png")));
            else
                m_bHoverArmed = true;
        }
        if (m_bSelected)
            painter->drawPixmap(75, 85, skinPixmap(QStringLiteral("checkbox1_selected.png")));
    }
    painter->restore();
}

qint64 ImageGraphicsItem::fileSize() const
{
    return m_pData ? m_pData->llSize : 0;
}

void ImageGraphicsItem::setPixmap(const QPixmap& pixmap)
{
    checkThread();
    QMutexLocker lock(&m_mutex);
    m_pixmap = pixmap;
}

bool ImageGraphicsItem::hasPixmap() const
{
    QMutexLocker lock(&m_mutex);
    return !m_pixmap.isNull();
}

bool ImageGraphicsItem::loadFailed() const
{
    QMutexLocker lock(&m_mutex);
    return m_bLoadFailed;
}

void ImageGraphicsItem::setLoadFailed(bool failed)
{
    checkThread();
    QMutexLocker lock(&m_mutex);
    m_bLoadFailed = failed;
}

void ImageGraphicsItem::setImageLoadCallback(std::function<void(ImageGraphicsItem*)> callback)
{
    m_imageLoadCallback = std::move(callback);
}

bool ImageGraphicsItem::applySelection(bool selected)
{
    // An unchanged value must stop here, or selecting the same tile twice would add it to the
    // group's count and size twice.
    if (m_bSelected == selected)
        return false;
    m_bSelected = selected;
    if (m_pData) {
        m_pData->bSelected = selected;
        if (m_pData->pInfo)
            m_pData->pInfo->bChecked = selected;
    }
    if (m_pGroup)
        m_pGroup->tileSelectionChanged(selected, fileSize());
    return true;
}

void ImageGraphicsItem::setSelected(bool selected)
{
    if (!applySelection(selected))
        return;
    // The group's totals are already new here, but its checkState() is still the old one until the
    // call below.
    notifySelectionChanged();
    if (m_pGroup)
        m_pGroup->updateCheckState();
}

void ImageGraphicsItem::notifySelectionChanged()
{
    if (ImageListGraphicsView* pView = m_pGroup ? m_pGroup->view() : nullptr)
        pView->tileSelectionChanged();
}

// For bulk changes: the caller sees to the notification and the header's box state itself.
void ImageGraphicsItem::setSelectedForAll(bool selected)
{
    applySelection(selected);
}

void ImageGraphicsItem::setStaticForSelected(bool staticForSelected)
{
    m_bStaticForSelected = staticForSelected;
}

void ImageGraphicsItem::openInDefaultEditor() const
{
    // the file's name is the user's: not in the log
    qDebug() << "openInDefaultEditor";
    if (m_strPath.isEmpty())
        return;
    QString strPath = m_strPath;
    strPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QDesktopServices::openUrl(QUrl(strPath, QUrl::TolerantMode));
}

void ImageGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (m_bStaticForSelected || event->button() != Qt::LeftButton)
        return;
    // A press anywhere on the tile selects it, but only one in the middle zone clears it: at (5,
    // 50) an unselected tile becomes selected and a selected one stays so.
    if (!m_bSelected) {
        setSelected(true);
        return;
    }
    const QPointF obPos = event->pos();
    if (obPos.x() >= 9 && obPos.x() <= 100 && obPos.y() >= 20 && obPos.y() <= 105)
        setSelected(false);
}

void ImageGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent*) { }

void ImageGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) { }

// Qt's default passes a double click on to mousePressEvent; the empty body keeps the second click
// of a fast pair from toggling the tile back.
void ImageGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*) { }

void ImageGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsItem::hoverEnterEvent(event);
}

void ImageGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_bHoverArmed = false;
    QGraphicsItem::hoverLeaveEvent(event);
}

void ImageGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
    if (m_bStaticForSelected)
        return;
    const QPointF obPos = event->pos();
    if (!(obPos.x() >= 9 && obPos.x() <= 100 && obPos.y() >= 20 && obPos.y() <= 110))
        m_bHoverArmed = false;
    update();
}
