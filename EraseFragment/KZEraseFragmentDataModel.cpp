#include "KZEraseFragmentDataModel.h"

#include "DeviceRestartView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "KZFragmentAppView.h"

KZEraseFragmentDataModel::KZEraseFragmentDataModel(QWidget* parent)
    : KZModeModel(parent)
    , KZModelInstance(this)
    , m_pTabPage(new EraseTabPage(nullptr, eEraseFragmentDataModel))
    , m_pApps(new KZFragmentAppView)
    , m_pConfirm(new EraseSafeConfirm(eEraseFragmentDataModel))
    , m_pRestart(new DeviceRestartView(eEraseFragmentDataModel, ETYPE_RESTART))
{
    m_pTabPage->initView(tr("Scan"), tr("Erase Incomplete Private Fragments"),
        tr("The most complete and in-depth erasure for third-party apps!"));
    AddPages({ { FP_START, m_pTabPage }, { FP_APPS, m_pApps }, { FP_CONFIRM, m_pConfirm },
                 { FP_RESTART, m_pRestart } },
        FP_COUNT, tr("Erase Private Fragments"));
}

void KZEraseFragmentDataModel::FragmentDataGetDeviceInfo()
{
    m_pTabPage->InitDeviceInfo();
}
