/*
 * Declares the gallery item that stands for one date and ties its tiles to the view that shows
 * them. The view creates it, adds the tiles and sets the positions; the tiles call back with their
 * selection changes, from which the counters behind the box state are kept.
 */
#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QString>

class ImageGraphicsItem;
class ImageListGraphicsView;

// The header of one date in the gallery: tri-state box, date and count
// badge. It owns the tiles of its date.
class ImageGraphicsGroup : public QGraphicsItem {
public:
    // Must differ from the tile's UserType + 2, since qgraphicsitem_cast tells items apart by this
    // value.
    enum { Type = UserType + 1 };

    ImageGraphicsGroup(const QString& date, ImageListGraphicsView* view);
    ~ImageGraphicsGroup() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setHeaderWidth(int width);
    int headerWidth() const { return m_nHeaderWidth; }
    void setDate(const QString& date) { m_strDate = date; }
    QString date() const { return m_strDate; }
    ImageListGraphicsView* view() const { return m_pView; }
    void addImage(ImageGraphicsItem* item);
    ImageGraphicsItem* imageItem(int index) const;
    bool isEmpty() const { return m_listImages.isEmpty(); }
    const QList<ImageGraphicsItem*>& allImages() const { return m_listImages; }
    int checkState() const { return m_nCheckState; }
    int checkedCount() const { return m_nCheckedCount; }
    quint64 checkedSize() const { return m_ullCheckedSize; }
    void setForNoSelected(bool forNoSelected) { m_bForNoSelected = forNoSelected; }

    void removeImage(ImageGraphicsItem* item);
    void updateCheckState();
    void selectAll(bool selected);
    void selectAllData(bool selected);

    // A tile of the group changed its selection.
    void tileSelectionChanged(bool selected, qint64 size);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int stateFromCount() const;

    // Not owned; selectAll skips the repaint when it is null.
    ImageListGraphicsView* m_pView;
    QList<ImageGraphicsItem*> m_listImages;
    QString m_strDate;
    // 0 for no tile selected, 1 for some, 2 for all. It can lag behind m_nCheckedCount until
    // updateCheckState runs.
    int m_nCheckState = 0;
    // Six columns of 115 pixels; the view adds 115 for each further column.
    int m_nHeaderWidth = 690;
    int m_nCheckedCount = 0;
    quint64 m_ullCheckedSize = 0;
    // Hides the box and makes presses on the header do nothing.
    bool m_bForNoSelected = false;
};
