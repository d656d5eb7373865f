#include "KZScanResultView.h"

bool ScanIsOverFlag = false;

KZScanResultView::KZScanResultView(QWidget* parent)
    : QWidget(parent)
{
}

void KZScanResultView::showEvent(QShowEvent* event)
{
    m_bIsShow = true;
    QWidget::showEvent(event);
}

void KZScanResultView::hideEvent(QHideEvent* event)
{
    m_bIsShow = false;
    QWidget::hideEvent(event);
}
