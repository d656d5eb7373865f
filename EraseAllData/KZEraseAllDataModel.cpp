#include "KZEraseAllDataModel.h"

#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "EraseTabPage.h"

KZEraseAllDataModel::KZEraseAllDataModel(QWidget* parent)
    : KZModeModel(parent)
    , KZModelInstance(this)
    , m_pTabPage(new EraseTabPage(nullptr, eEraseAllDataModel))
    , m_pConfirm(new EraseAllDataView)
    , m_pProcess(new EraseAllDataProcessView)
{
    m_pTabPage->initView(tr("Erase"), tr("Erase All Data "),
        tr("Erase all data permanently and keep your private data completely gone."));
    connect(m_pTabPage, SIGNAL(SignalSwitchPage(int)), this, SLOT(SwitchPage(int)));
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
