#include "KZEraseFragmentDataModel.h"

#include "DeviceRestartView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "KZFragmentAppView.h"

KZEraseFragmentDataModel::KZEraseFragmentDataModel(QWidget* parent)
    : KZModeModel(parent)
    , KZModelInstance(this)
    , m_pTabPage(new EraseTabPage(tr("Erase Private Fragments")))
    , m_pApps(new KZFragmentAppView)
    , m_pConfirm(new EraseSafeConfirm)
    , m_pRestart(new DeviceRestartView(ETYPE_RESTART))
{
    AddPages({ { FP_START, m_pTabPage }, { FP_APPS, m_pApps }, { FP_CONFIRM, m_pConfirm },
                 { FP_RESTART, m_pRestart } },
        FP_COUNT, tr("Erase Private Fragments"));
}

void KZEraseFragmentDataModel::FragmentDataGetDeviceInfo()
{
    m_pTabPage->InitDeviceInfo();
}
