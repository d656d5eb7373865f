#include "KZStyleLabel.h"

#include "CSkin.h"
#include "KZPicture.h"

#include <QDebug>
#include <QImageReader>
#include <QMouseEvent>

namespace {

QImage skinImage(const char* pszName)
{
    return KZPicture::Image(gSkin.GetImagePath() + QLatin1String(pszName));
}

} // namespace

KZStyleLabel::KZStyleLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &KZStyleLabel::clicked, this, &KZStyleLabel::slotLabelClicked);
}

void KZStyleLabel::init()
{
    m_bCheckState = true;
    m_nEraseType = -1;
    m_strSuffix = QString("");
}

// The scaled size applies before the photo's stored rotation, so a photo turned by a quarter asked
// for at 120 x 110 comes back as 110 x 120; BuildPixmaps then brings it to the exact size.
QImage KZStyleLabel::LoadScaled(const QString& path, const QSize& size)
{
    if (path.isEmpty())
        return QImage();
    QImageReader obReader(path);
    obReader.setAutoTransform(true);
    // A photo of many megapixels is decoded at the thumbnail size.
    if (obReader.size().isValid() && size.isValid())
        obReader.setScaledSize(size);
    return obReader.read();
}

void KZStyleLabel::BuildPixmaps(const QImage& image, int width, int height)
{
    if (image.isNull()) {
        m_pixNormal = QPixmap();
        m_pixChecked = QPixmap();
        return;
    }
    // A picture of the image set may come in its finer form: it is brought
    // to the size at its own ratio.
    const QImage obScaled = image.scaled(QSize(width, height) * image.devicePixelRatio(),
        Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_pixNormal = QPixmap::fromImage(obScaled);
    // This format keeps colour apart from alpha, so the alpha byte can be replaced without
    // reworking the colours. It becomes 0x38, 56 of 255 or about 22 percent, whatever it was
    // before.
    QImage obFaded = obScaled.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < obFaded.height(); ++y) {
        QRgb* pLine = reinterpret_cast<QRgb*>(obFaded.scanLine(y));
        for (int x = 0; x < obFaded.width(); ++x)
            pLine[x] = (pLine[x] & 0x00ffffffu) | (0x38u << 24);
    }
    m_pixChecked = QPixmap::fromImage(obFaded);
}

// setText and SetFileSuffixName have to come first: the default-first branch falls back on the
// stored text as a path, and the document branch looks at the stored suffix. If no picture is
// found, both pixmaps end up null.
void KZStyleLabel::loadPhotoData(const QString& path, int id, qint64 size, int width, int height,
    bool defaultFirst, int type, int showChecked)
{
    QImage obImage;
    const QSize obSize(width, height);
    if (defaultFirst) {
        obImage = skinImage("default_photo.png");
        if (obImage.isNull())
            obImage = LoadScaled(m_strText, obSize);
    } else if (type == 100049) {
        static const struct {
            const char* pszPart;
            const char* pszImage;
        } s_aDocs[] = { { "pdf", "default_pdf.png" }, { "ppt", "default_ppt.png" },
            { "doc", "default_word.png" }, { "xls", "default_excel.png" },
            { "zip", "default_zip.png" } };
        // A part of the suffix is enough, so "docx" matches "doc"; the first match wins.
        for (const auto& stDoc : s_aDocs) {
            if (m_strSuffix.contains(QLatin1String(stDoc.pszPart), Qt::CaseInsensitive)) {
                obImage = skinImage(stDoc.pszImage);
                break;
            }
        }
    } else {
        obImage = LoadScaled(path, obSize);
        if (obImage.isNull()) {
            if (type == 0 || type == 3)
                obImage = skinImage("default_photo.png");
            else if (type == 1 || type == 43)
                obImage = skinImage("default_video.png");
            else if (type == 34)
                obImage = skinImage("default_audio.png");
            else
                qDebug() << "loadPhotoData"
                         << " image.load Error Type: " << type;
        }
    }
    BuildPixmaps(obImage, width, height);
    m_nId = id;
    m_llSize = size;
    setPixmap(showChecked != 0 ? m_pixChecked : m_pixNormal);
}

void KZStyleLabel::loadPhotoData(const QString& path, int id, qint64 size, int type)
{
    QImage obImage = LoadScaled(path, QSize(120, 110));
    if (obImage.isNull()) {
        if (type == 1)
            obImage = skinImage("default_video.png");
        else if (type == 0)
            obImage = skinImage("default_photo.png");
    }
    BuildPixmaps(obImage, 120, 110);
    m_nId = id;
    m_llSize = size;
}

// Erase type 0 keeps the normal look even when checked.
const QPixmap& KZStyleLabel::PixmapFor(bool checked) const
{
    return m_nEraseType != 0 && checked ? m_pixChecked : m_pixNormal;
}

void KZStyleLabel::setLabelPixmap(bool checked)
{
    setPixmap(PixmapFor(checked));
}

// Emits nothing, so a receiver of changeLabelSignal can call it without starting a loop.
void KZStyleLabel::slotCheckBox(bool check)
{
    m_bCheckState = check;
    setPixmap(PixmapFor(check));
}

// The state is read again after the signal, so the picture still agrees if a receiver changed it
// meanwhile.
void KZStyleLabel::slotLabelClicked()
{
    m_bCheckState = !m_bCheckState;
    emit changeLabelSignal(m_bCheckState);
    setPixmap(PixmapFor(m_bCheckState));
}

void KZStyleLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void KZStyleLabel::mouseReleaseEvent(QMouseEvent*)
{
    update();
}

void KZStyleLabel::enterEvent(QEvent*)
{
    emit cursorEnterSignal();
}

void KZStyleLabel::leaveEvent(QEvent*)
{
    emit cursorLeaveSignal();
}
