#pragma once

#include <QGraphicsItem>
#include <QMutex>
#include <QObject>
#include <QPixmap>

#include <functional>

class ImageGraphicsGroup;
struct PHOTO_DATA;

// One 115-pixel tile of the gallery: thumbnail, video mark and check mark.
// A selection change is written through to the record and its PHOTO_INFO.
class ImageGraphicsItem : public QObject, public QGraphicsItem {
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum { Type = UserType + 2 };

    ImageGraphicsItem(ImageGraphicsGroup* group, PHOTO_DATA* data);
    ~ImageGraphicsItem() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    ImageGraphicsGroup* group() const { return m_pGroup; }
    PHOTO_DATA* dataPtr() const { return m_pData; }
    qint64 fileSize() const;
    QString path() const { return m_strPath; }
    bool isSelected() const { return m_bSelected; }

    void setPixmap(const QPixmap& pixmap);
    bool hasPixmap() const;
    bool loadFailed() const;
    void setLoadFailed(bool failed);
    void setImageLoadCallback(std::function<void(ImageGraphicsItem*)> callback);

    void setSelected(bool selected);
    void setSelectedForAll(bool selected);
    // Tells the tile's gallery, which passes the change on.
    void notifySelectionChanged();
    void setStaticForSelected(bool staticForSelected);
    void openInDefaultEditor() const;

    // Writes of a thumbnail or load state made off the GUI thread (none are
    // expected: the loader hands its results to the gallery).
    static int offThreadWrites();

    // The skin picture of that name, loaded once per process.
    static const QPixmap& skinPixmap(const QString& name);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void checkThread() const;
    // Flag, both records and the group's count; true when it changed.
    bool applySelection(bool selected);

    bool m_bLoadFailed = false;
    QPixmap m_pixmap;
    QString m_strPath;
    int m_nVideo = 0;
    mutable QMutex m_mutex;
    PHOTO_DATA* m_pData;
    ImageGraphicsGroup* m_pGroup;
    bool m_bHoverArmed = false;
    bool m_bSelected = false;
    bool m_bStaticForSelected = false;
    std::function<void(ImageGraphicsItem*)> m_imageLoadCallback;
};
