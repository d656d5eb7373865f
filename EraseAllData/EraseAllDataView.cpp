#include "EraseAllDataView.h"

EraseAllDataView::EraseAllDataView(QWidget* parent)
    : EraseSafeConfirm(eEraseAllDataModel, parent)
{
}

void EraseAllDataView::slotSettingLevel(int nLevel)
{
    onConfirmSettingLevel(nLevel);
    const int nShown = (nLevel == SL_HIGH || nLevel == SL_LOW) ? nLevel : SL_MEDIUM;
    m_nFillPassCount = 2 - nShown;
}
