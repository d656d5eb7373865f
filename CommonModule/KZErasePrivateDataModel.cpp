/*
 * Holds the one live model of the private-data erase mode and fills its page members on first use.
 * GetInstance builds the pages before it hands the model out, while BuiltInstance builds nothing.
 * InitModel runs from the base class's page building and copies what the shared builder returns
 * into the members.
 */
#include "KZErasePrivateDataModel.h"

#include "EraseModelPages.h"

#include <QDebug>

KZErasePrivateDataModel* KZErasePrivateDataModel::m_pErasePrivateModel = nullptr;

KZErasePrivateDataModel::KZErasePrivateDataModel(QWidget* parent)
    : KZModeModel(parent)
{
    // The pages are built on first use (KZModeModel).
    m_pErasePrivateModel = this;
}

KZErasePrivateDataModel::~KZErasePrivateDataModel()
{
    // A newer instance may have taken the pointer over, so only its present holder clears it.
    if (m_pErasePrivateModel == this)
        m_pErasePrivateModel = nullptr;
}

KZErasePrivateDataModel* KZErasePrivateDataModel::GetInstance()
{
    // Returns at once when called from within the building itself; BuildingPages is then still
    // true and the test below answers null.
    if (m_pErasePrivateModel)
        m_pErasePrivateModel->EnsurePages();
    // While its pages are being built the model is not there yet.
    if (!m_pErasePrivateModel || m_pErasePrivateModel->BuildingPages()) {
        qDebug() << "has not init privatemodel";
        return nullptr;
    }
    return m_pErasePrivateModel;
}

KZErasePrivateDataModel* KZErasePrivateDataModel::BuiltInstance()
{
    return m_pErasePrivateModel && m_pErasePrivateModel->PagesBuilt() ? m_pErasePrivateModel
                                                                      : nullptr;
}

void KZErasePrivateDataModel::InitModel()
{
    static const ERASE_MODEL_SETUP kSetup
        = { "KZErasePrivateDataModel", eErasePrivateDataModel, 1, QT_TR_NOOP("Erase Private Data "),
              QT_TR_NOOP("Erase paivate data securely and don't worry about security breaches."),
              QT_TR_NOOP("Erase Private Data"), "erase_private_data_icon.png", false };
    const ERASE_MODEL_PAGES stPages = BuildEraseModelPages(this, kSetup);
    m_pEraseTabPage = stPages.pTabPage;
    pScanPrivateFileResultView = stPages.pResultView;
    m_pEraseSafeConfirm = stPages.pSafeConfirm;
    m_pEraseWaitView = stPages.pWaitView;
    m_pRestartView = stPages.pRestartView;
}
