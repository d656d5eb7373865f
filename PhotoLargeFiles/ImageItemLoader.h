#pragma once

#include <QImage>
#include <QThread>

class ImageGraphicsItem;
struct ImageItemLoaderPrivate;

// Decodes the gallery's thumbnails on a thread of its own. The thread never
// touches a tile: a request carries the tile only as a key, with a copy of
// its path and the gallery's generation, and the result goes back queued.
class ImageItemLoader : public QThread {
    Q_OBJECT
public:
    static constexpr int kMaxQueued = 21;
    static constexpr int kThumbSize = 110;

    explicit ImageItemLoader(QObject* parent = nullptr);
    ~ImageItemLoader() override;

    void start();
    void stop();
    // Stops the thread and waits for it without a limit.
    void stopAndWait();
    void clear();

    // Queues a tile; a tile already waiting is not added twice, and with
    // 21 waiting the oldest is dropped. GUI thread only.
    void doLoadImageItem(ImageGraphicsItem* item);
    // Results of requests made before this generation are dropped.
    void setGeneration(quint64 generation);
    // The tiles waiting, oldest first.
    QList<ImageGraphicsItem*> queuedItems() const;

    // The thumbnail of a file: scaled to cover 110 x 110, then cropped to
    // it from the middle. Null when the file does not load.
    static QImage loadThumbnail(const QString& path);

signals:
    // A null image means the load failed.
    void imageLoadFinished(ImageGraphicsItem* item, const QImage& image, quint64 generation);

protected:
    void run() override;

private:
    ImageItemLoaderPrivate* d;
};
