/*
 * Builds the page stack shared by two erase modes: the base class creates four pages and hands
 * them over by ERASE_PAGE number, while each mode adds its title and its own instance entry.
 */
#include "KZSelectiveEraseModel.h"

#include "DeviceRestartView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "KZScanResultView.h"

#include <QDebug>

KZSelectiveEraseModel::KZSelectiveEraseModel(const QString& strTitle, QWidget* parent)
    : KZModeModel(parent)
    , m_pTabPage(new EraseTabPage(strTitle))
    , m_pScanResult(new KZScanResultView)
    , m_pConfirm(new EraseSafeConfirm)
    , m_pRestart(new DeviceRestartView(ETYPE_RESTART))
{
    // The page numbers are sparse (0, 1, 2 and 5), so EP_COUNT passes 10 rather than 4.
    AddPages({ { EP_START, m_pTabPage }, { EP_SCAN_RESULT, m_pScanResult },
                 { EP_CONFIRM, m_pConfirm }, { EP_RESTART, m_pRestart } },
        EP_COUNT, strTitle);
}

KZEraseDeletedFilesModel::KZEraseDeletedFilesModel(QWidget* parent)
    : KZSelectiveEraseModel(tr("Erase Deleted Files"), parent)
    , KZModelInstance(this)
{
}

KZErasePrivateDataModel::KZErasePrivateDataModel(QWidget* parent)
    : KZSelectiveEraseModel(tr("Erase Private Data"), parent)
    , KZModelInstance(this)
{
}

KZErasePrivateDataModel* KZErasePrivateDataModel::GetInstance()
{
    // The qualifier is needed: without it this function would call itself.
    KZErasePrivateDataModel* pModel = KZModelInstance::GetInstance();
    if (!pModel)
        qDebug() << "KZErasePrivateDataModel::GetInstance"
                 << "not built yet";
    return pModel;
}
