#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

class ImageGraphicsGroup;
class ImageGraphicsItem;
class ImageItemLoader;
class QGraphicsScene;
struct PHOTO_DATA;

// Photos grouped by date on a graphics scene: one header per date, newest
// first, and the date's tiles below it. Selections are written into the
// records at once. Thumbnails far from the viewport are dropped again and
// asked for when next painted.
class ImageListGraphicsView : public QGraphicsView {
    Q_OBJECT
public:
    explicit ImageListGraphicsView(QWidget* parent = nullptr);
    ~ImageListGraphicsView() override;

    qint64 loadPhotos(const QMap<QString, QList<PHOTO_DATA*>>& photos);
    void clear();
    void scrollTo(const QString& date);
    void selectAll(bool selected);
    void selectGroup(const QString& date, bool selected);
    QList<ImageGraphicsItem*> selectedItems() const;
    // Counts the groups keep, without walking the tiles.
    int selectedCount() const;
    quint64 getSelectedItemsSize() const;
    qint64 removeItems(const QList<ImageGraphicsItem*>& items);
    void removeSelectedItems(int& count, quint64& size);
    void updateLayout();
    int groupCount() const { return m_listGroups.size(); }
    const QList<ImageGraphicsGroup*>& groups() const { return m_listGroups; }
    void setDefaultColumnsVariable(int columns) { m_nDefaultColumnsVariable = columns; }
    void setForNoSelected(bool forNoSelected) { m_bForNoSelected = forNoSelected; }
    int loadedThumbnailCount() const { return m_setLoaded.size(); }
    ImageItemLoader* loader() const { return m_pLoader; }
    // A tile of the gallery changed its selection: the gallery's
    // selectionChanged, as one connection per tile would pass it on.
    void tileSelectionChanged();

public slots:
    void updateViewport();

signals:
    void selectionChanged();
    void loadFinished(QStringList datelist);
    void requestRemove();
    void requestExport();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private slots:
    void slotImageLoaded(ImageGraphicsItem* item, const QImage& image, quint64 generation);

private:
    static constexpr int kIndexDepth = 8;

    // A new generation: results of earlier requests are dropped.
    void advanceGeneration();
    // Drops the thumbnails of tiles far from the viewport.
    void dropFarThumbnails();

    QList<ImageGraphicsGroup*> m_listGroups;
    ImageItemLoader* m_pLoader;
    int m_nDefaultColumnsVariable = 0;
    bool m_bForNoSelected = false;
    QGraphicsScene* m_pScene;
    quint64 m_ullGeneration = 0;
    QSet<ImageGraphicsItem*> m_setLoaded;
};
