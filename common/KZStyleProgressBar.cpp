/*
 * Draws a track, a chunk scaled to the percentage and the number to the right of them. The value,
 * the picture paths and the pace timer come from the base class; signalUpdate() only schedules a
 * repaint.
 */
#include "KZStyleProgressBar.h"

#include <QPainter>

KZStyleProgressBar::KZStyleProgressBar(QWidget* parent)
    : KZPacedProgressBar(
        QStringLiteral("/ProgressBar_1.png"), QStringLiteral("/ProgressBar_2.png"), parent)
{
    connect(this, SIGNAL(signalUpdate()), this, SLOT(slotUpdate()));
}

void KZStyleProgressBar::LargeFilesCreateTimer(unsigned int interval)
{
    startPaceTimer(int(interval));
}

void KZStyleProgressBar::slotUpdate()
{
    update();
}

void KZStyleProgressBar::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setFont(QFont(QStringLiteral("Segoe UI"), 10, 50));
    const QPixmap track(m_strBackImage);
    const QPixmap chunk(m_strChunkImage);
    // Centres the track vertically if at least 3 px are spare: height 20 and track 14 give d = 3.
    const int d = (h - track.height() >= 3) ? (h - track.height()) / 2 : 0;
    // Two widget heights are kept free for the number: 200 x 20 leaves a bar of 160.
    const int barWidth = w - 2 * h;
    if (!track.isNull())
        painter.drawPixmap(QRect(0, d, barWidth, track.height()), track);
    // Multiplying before dividing keeps the integer precision: 160 * 33 / 100 is 52.
    if (!chunk.isNull())
        painter.drawPixmap(
            QRect(2, d + 2, int(unsigned(barWidth) * m_nValue / 100), track.height() - 4), chunk);
    painter.drawText(QRect(QPoint(barWidth + 5, 0), QPoint(w - 6, h - 1)), Qt::AlignCenter,
        QStringLiteral("%1%").arg(m_nValue));
}

void DisableShowNum() { }
