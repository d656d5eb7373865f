#include "KZEraseDeletedFilesModel.h"

#include "EraseModelPages.h"

KZEraseDeletedFilesModel* KZEraseDeletedFilesModel::m_pEraseDeletedModel = nullptr;

KZEraseDeletedFilesModel::KZEraseDeletedFilesModel(QWidget* parent)
    : KZModeModel(parent)
{
    InitModel();
    m_pEraseDeletedModel = this;
}

KZEraseDeletedFilesModel::~KZEraseDeletedFilesModel()
{
    if (m_pEraseDeletedModel == this)
        m_pEraseDeletedModel = nullptr;
}

KZEraseDeletedFilesModel* KZEraseDeletedFilesModel::GetInstance()
{
    return m_pEraseDeletedModel;
}

void KZEraseDeletedFilesModel::InitModel()
{
    static const ERASE_MODEL_SETUP kSetup = { "KZEraseDeletedFilesModel", eEraseDeletedDataModel, 0,
        QT_TR_NOOP("Erase Deleted Files "),
        QT_TR_NOOP("Erase deleted files outright and your secrets are gone forever."),
        QT_TR_NOOP("Erase Deleted Files"), "erase_deleted_files_icon.png", true };
    const ERASE_MODEL_PAGES stPages = BuildEraseModelPages(this, kSetup);
    m_pEraseTabPage = stPages.pTabPage;
    pScanDeleteFileResultView = stPages.pResultView;
    m_pEraseSafeConfirm = stPages.pSafeConfirm;
    m_pEraseWaitView = stPages.pWaitView;
    m_pRestartView = stPages.pRestartView;
}
