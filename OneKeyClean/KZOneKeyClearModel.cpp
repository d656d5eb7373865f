#include "KZOneKeyClearModel.h"

#include "CGlobalData.h"
#include "CtrlDefines.h"
#include "ExportFolderChoice.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "KZOneKeyHomeView.h"
#include "LargeFilesCleanView.h"

bool g_bIsOneKeyScan = false;

KZOneKeyClearModel::KZOneKeyClearModel(QWidget* parent)
    : KZModeModel(parent)
    , KZModelInstance(this)
    , m_pHome(new KZOneKeyHomeView)
    , m_pPhotoResult(new ImageCompressionScanReslut)
    , m_pPhotoExport(new ImageExportBrowseView)
    , m_pLargeFiles(new LargeFilesCleanView)
{
    AddPages(
        { { 0, m_pHome }, { OKP_PHOTO_RESULT, m_pPhotoResult },
            { OKP_PHOTO_EXPORT_BROWSE, m_pPhotoExport }, { OKP_LARGE_FILE_LIST, m_pLargeFiles } },
        kPageCount, tr("1-Click Free Up Space"));
    m_pPhotoResult->InitResult();
    connect(
        m_pPhotoResult, &ImageCompressionScanReslut::onShowBackView, this, &KZModel::SwitchPage);
    connect(
        m_pPhotoResult, &ImageCompressionScanReslut::onCompressView, this, &KZModel::SwitchPage);
    connect(m_pPhotoResult, &ImageCompressionScanReslut::onExportView, this,
        &KZOneKeyClearModel::SlotInitExporeImage);
    connect(
        m_pPhotoExport, &ImageExportBrowseView::onBackScanReslutView, this, &KZModel::SwitchPage);
    connect(m_pPhotoExport, &ImageExportBrowseView::onStartExport, this, &KZModel::SwitchPage);
    connect(m_pPhotoExport, &ImageExportBrowseView::onStartDelete, this, &KZModel::SwitchPage);
    connect(m_pLargeFiles, &LargeFilesCleanView::onShowBackView, this, &KZModel::SwitchPage);
    connect(m_pLargeFiles, &LargeFilesCleanView::onShowNextLargeFilesDeleteView, this,
        &KZModel::SwitchPage);
    connect(m_pLargeFiles, &LargeFilesCleanView::onShowNextLargeFilesExportView, this,
        &KZOneKeyClearModel::slotLargeFilesExport);
}

void KZOneKeyClearModel::SlotInitExporeImage(int nPage)
{
    m_pPhotoExport->setExportBrowseData(
        &CGlobalData::GetInstance()->m_stScanResultset.m_obLExportPhotos);
    m_pPhotoExport->InitComboBox();
    m_pPhotoExport->initData();
    SwitchPage(nPage);
}

void KZOneKeyClearModel::slotLargeFilesExport(int nPage)
{
    SwitchPage(nPage);
    // Nothing queued: back to the list with the tabs on.
    if (!ExportFolderChoice::Post(OKT_LARGE_FILE | OKT_EXPORT_ONLY, false)) {
        ExportFolderChoice::SetTabsEnabled(true);
        SwitchPage(OKP_LARGE_FILE_LIST);
    }
}

bool KZOneKeyClearModel::isShowResult() const
{
    switch (CurrentPageIndex()) {
    case 2:
    case 4:
    case 12:
    case 17:
    case 24:
    case 30:
        return true;
    default:
        return false;
    }
}
