/*
 * Runs a worker thread that turns queued image paths into square thumbnails. The GUI thread
 * appends requests under the mutex and wakes the worker, which takes the oldest, decodes it
 * without the lock and emits the result with the generation it was queued under. The receiver
 * compares that number with its own to discard stale results.
 */
#include "ImageItemLoader.h"

#include "ImageGraphicsItem.h"

#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <atomic>

namespace {

struct LoadRequest {
    ImageGraphicsItem* pItem;
    QString strPath;
    quint64 ullGeneration;
};

} // namespace

// m_mutex guards the queue and the generation. The stop flag is atomic because run() also tests it
// without the lock.
struct ImageItemLoaderPrivate {
    std::atomic_bool m_bStop { false };
    mutable QMutex m_mutex;
    QList<LoadRequest> m_queue;
    QWaitCondition m_condition;
    quint64 m_ullGeneration = 0;
};

ImageItemLoader::ImageItemLoader(QObject* parent)
    : QThread(parent)
    , d(new ImageItemLoaderPrivate)
{
    // A queued signal can carry the tile pointer only once its type is registered.
    qRegisterMetaType<ImageGraphicsItem*>();
    QThread::start(QThread::InheritPriority);
}

ImageItemLoader::~ImageItemLoader()
{
    stopAndWait();
    delete d;
}

void ImageItemLoader::start()
{
    d->m_bStop = false;
    if (!isRunning())
        QThread::start(QThread::InheritPriority);
}

void ImageItemLoader::stop()
{
    {
        QMutexLocker lock(&d->m_mutex);
        // Set under the mutex: otherwise the wake could fall between run()'s test and its wait,
        // and be lost.
        d->m_bStop = true;
        d->m_condition.wakeAll();
    }
    // The wait gives up after 100 ms, so a long decode may still be running on return.
    if (isRunning())
        wait(100);
}

void ImageItemLoader::stopAndWait()
{
    {
        QMutexLocker lock(&d->m_mutex);
        d->m_bStop = true;
        d->m_condition.wakeAll();
    }
    wait();
}

void ImageItemLoader::clear()
{
    QMutexLocker lock(&d->m_mutex);
    // A request the worker has already taken is not reached; only a new generation outdates its
    // result.
    d->m_queue.clear();
}

void ImageItemLoader::setGeneration(quint64 generation)
{
    QMutexLocker lock(&d->m_mutex);
    d->m_ullGeneration = generation;
}

QList<ImageGraphicsItem*> ImageItemLoader::queuedItems() const
{
    QMutexLocker lock(&d->m_mutex);
    QList<ImageGraphicsItem*> obLItems;
    for (const LoadRequest& stRequest : d->m_queue)
        obLItems.append(stRequest.pItem);
    return obLItems;
}

void ImageItemLoader::doLoadImageItem(ImageGraphicsItem* item)
{
    QMutexLocker lock(&d->m_mutex);
    bool bQueued = false;
    for (const LoadRequest& stRequest : qAsConst(d->m_queue)) {
        if (stRequest.pItem == item) {
            bQueued = true;
            break;
        }
    }
    if (!bQueued) {
        // A dropped request is not marked as a failure, so the tile asks again on its next paint.
        if (d->m_queue.size() >= kMaxQueued)
            d->m_queue.removeFirst();
        d->m_queue.append({ item, item->path(), d->m_ullGeneration });
    }
    d->m_condition.wakeOne();
}

QImage ImageItemLoader::loadThumbnail(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    QImageReader obReader(path);
    obReader.setAutoTransform(true);
    // Decode near the thumbnail size: the reader scales while it decodes.
    const QSize obFull = obReader.size();
    // Applies only when both sides exceed 220: 4000 x 3000 is decoded as 293 x 220, scaled to 146
    // x 110 and cropped from x = 18. The box is square, so a rotation applied by the reader does
    // not upset the fit.
    if (obFull.isValid() && obFull.width() > 2 * kThumbSize && obFull.height() > 2 * kThumbSize) {
        obReader.setScaledSize(
            obFull.scaled(2 * kThumbSize, 2 * kThumbSize, Qt::KeepAspectRatioByExpanding));
    }
    QImage obImage = obReader.read();
    if (obImage.isNull())
        return QImage();
    obImage = obImage.scaled(
        kThumbSize, kThumbSize, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation);
    int nX = 0;
    int nY = 0;
    // The scaled image just covers the square, so at most one side is longer than 110.
    if (obImage.height() > kThumbSize)
        nY = (obImage.height() - kThumbSize) / 2;
    else if (obImage.width() > kThumbSize)
        nX = (obImage.width() - kThumbSize) / 2;
    return obImage.copy(nX, nY, kThumbSize, kThumbSize);
}

void ImageItemLoader::run()
{
    while (!d->m_bStop) {
        LoadRequest stRequest { nullptr, QString(), 0 };
        {
            QMutexLocker lock(&d->m_mutex);
            // A wake with an empty queue leaves pItem null, and the loop goes round again.
            if (d->m_queue.isEmpty() && !d->m_bStop)
                d->m_condition.wait(&d->m_mutex);
            if (!d->m_queue.isEmpty())
                stRequest = d->m_queue.takeFirst();
        }
        if (d->m_bStop)
            return;
        if (!stRequest.pItem)
            continue;
        const QImage obImage = loadThumbnail(stRequest.strPath);
        if (d->m_bStop)
            return;
        emit imageLoadFinished(stRequest.pItem, obImage, stRequest.ullGeneration);
    }
}
