#include "EraseAllDataView.h"

EraseAllDataView::EraseAllDataView(QWidget* parent)
    : EraseSafeConfirm(parent)
{
}

void EraseAllDataView::slotSettingLevel(int nLevel)
{
    onConfirmSettingLevel(nLevel);
    m_nFillPassCount = 2 - Level();
}
