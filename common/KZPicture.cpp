#include "KZPicture.h"

#include "CSkin.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

QString KZPicture::File(const QString& path)
{
    // As Qt's icons choose: above ratio 1 the finer form, taken down where
    // the ratio lies between 1 and 2, is sharper than the 1x one enlarged.
    if (!qGuiApp || qGuiApp->devicePixelRatio() <= 1.0)
        return path;
    const QString strRoot = gSkin.GetImagePath();
    if (strRoot.isEmpty() || !path.startsWith(strRoot))
        return path;
    const int nSlash = path.lastIndexOf(QLatin1Char('/'));
    int nDot = path.lastIndexOf(QLatin1Char('.'));
    const bool bSuffix = nDot > nSlash;
    if (!bSuffix)
        nDot = path.size();
    const QString strDouble = QString(path).insert(nDot, QStringLiteral("@2x"));
    // A name given without its extension is completed by the reader, as
    // for the 1x picture.
    const bool bFound = bSuffix ? QFileInfo::exists(strDouble) : QImageReader(strDouble).canRead();
    return bFound ? strDouble : path;
}

QPixmap KZPicture::Pixmap(const QString& path)
{
    return QPixmap(File(path));
}

QImage KZPicture::Image(const QString& path)
{
    return QImage(File(path));
}

QPixmap KZPicture::Scaled(const QPixmap& pixmap, const QSize& size, Qt::AspectRatioMode mode)
{
    if (pixmap.isNull())
        return pixmap;
    const qreal dRatio = pixmap.devicePixelRatio();
    QPixmap result = pixmap.scaled(size * dRatio, mode, Qt::SmoothTransformation);
    result.setDevicePixelRatio(dRatio);
    return result;
}

QSize KZPicture::LogicalSize(const QPixmap& pixmap)
{
    return pixmap.size() / pixmap.devicePixelRatio();
}

QSize KZPicture::LogicalSize(const QImage& image)
{
    return image.size() / image.devicePixelRatio();
}
