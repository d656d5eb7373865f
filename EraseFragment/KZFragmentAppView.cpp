#include "KZFragmentAppView.h"

KZFragmentAppView::KZFragmentAppView(QWidget* parent)
    : KZScanResultView(parent)
{
}
