#include "KZFragmentAppView.h"

KZFragmentAppView::KZFragmentAppView(QWidget* parent)
    : QWidget(parent)
{
}

void KZFragmentAppView::showEvent(QShowEvent* event)
{
    m_bIsShow = true;
    QWidget::showEvent(event);
}

void KZFragmentAppView::hideEvent(QHideEvent* event)
{
    m_bIsShow = false;
    QWidget::hideEvent(event);
}
