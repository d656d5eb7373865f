#include "KZEraseAllDataModel.h"

#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "EraseTabPage.h"

KZEraseAllDataModel::KZEraseAllDataModel(QWidget* parent)
    : KZModeModel(parent)
    , KZModelInstance(this)
    , m_pTabPage(new EraseTabPage(tr("Erase All Data")))
    , m_pConfirm(new EraseAllDataView)
    , m_pProcess(new EraseAllDataProcessView)
{
    AddPages(
        { { EAP_START, m_pTabPage }, { EAP_CONFIRM, m_pConfirm }, { EAP_PROCESS, m_pProcess } },
        EAP_COUNT, tr("Erase All Data"));
}

void KZEraseAllDataModel::SetSwitchPage(int nPage)
{
    SwitchPage(nPage);
}

void KZEraseAllDataModel::EraseAllDataGetDeviceInfo()
{
    m_pTabPage->InitDeviceInfo();
}
