/*
 * Holds the "Erase Deleted Files" mode and the pointer through which other code reaches it. The
 * pages are built on demand: GetInstance triggers the build, while BuiltInstance only reports a
 * model whose pages exist.
 */
#include "KZEraseDeletedFilesModel.h"

#include "EraseModelPages.h"

KZEraseDeletedFilesModel* KZEraseDeletedFilesModel::m_pEraseDeletedModel = nullptr;

KZEraseDeletedFilesModel::KZEraseDeletedFilesModel(QWidget* parent)
    : KZModeModel(parent)
{
    // The pages are built on first use (KZModeModel).
    m_pEraseDeletedModel = this;
}

KZEraseDeletedFilesModel::~KZEraseDeletedFilesModel()
{
    // Clears the pointer only if it is still this object's; a model constructed later has replaced
    // it and must stay reachable.
    if (m_pEraseDeletedModel == this)
        m_pEraseDeletedModel = nullptr;
}

KZEraseDeletedFilesModel* KZEraseDeletedFilesModel::GetInstance()
{
    if (m_pEraseDeletedModel)
        m_pEraseDeletedModel->EnsurePages();
    // While its pages are being built the model is not there yet.
    if (!m_pEraseDeletedModel || m_pEraseDeletedModel->BuildingPages())
        return nullptr;
    return m_pEraseDeletedModel;
}

KZEraseDeletedFilesModel* KZEraseDeletedFilesModel::BuiltInstance()
{
    return m_pEraseDeletedModel && m_pEraseDeletedModel->PagesBuilt() ? m_pEraseDeletedModel
                                                                      : nullptr;
}

void KZEraseDeletedFilesModel::InitModel()
{
    // QT_TR_NOOP only marks the texts for translation and leaves them unchanged, so this static
    // table holds the source strings whatever the language.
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
