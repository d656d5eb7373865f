/*
 * Adds up every scroll step and emits the running totals.
 */
#include "KZStyleScrollArea.h"

#include "KZScrollBarSheets.h"

#include <QScrollBar>

KZStyleScrollArea::KZStyleScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setStyleSheet(KZScrollBarSheets::scrollArea());
}

void KZStyleScrollArea::scrollContentsBy(int dx, int dy)
{
    // Deltas follow the content, so scrolling down by 30 adds -30 to the total.
    m_nScrollX += dx;
    m_nScrollY += dy;
    emit signalScrollPoint(m_nScrollX, m_nScrollY);
    QScrollArea::scrollContentsBy(dx, dy);
}
