/*
 * Draws a progress bar as a track picture with a chunk picture over it, stretched to the share
 * reached.
 */
#include "KZFillDataProgressBar.h"

#include "KZPicture.h"

#include <QPainter>

KZFillDataProgressBar::KZFillDataProgressBar(QWidget* parent)
    : KZPacedProgressBar(QStringLiteral("/eraseFillProcess_124_6.png"),
        QStringLiteral("/eraseFillProcess_15_4.png"), parent)
{
}

void KZFillDataProgressBar::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    const QPixmap track = KZPicture::Pixmap(m_strBackImage);
    const QPixmap chunk = KZPicture::Pixmap(m_strChunkImage);
    if (!track.isNull())
        painter.drawPixmap(QRect(4, 0, w - 8, h), track);
    // Multiplies before dividing: at width 208 and value 25 the chunk is 200 * 25 / 100 = 50
    // pixels wide.
    if (!chunk.isNull())
        painter.drawPixmap(QRect(4, 1, int(unsigned(w - 8) * m_nValue / 100), h - 2), chunk);
}
