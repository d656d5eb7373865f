/*
 * Finds a page of one of the two selective erase models from a model index, by calling a getter on
 * the matching singleton through a member function pointer.
 */
#include "EraseModelAccess.h"

#include "KZEraseDeletedFilesModel.h"
#include "KZErasePrivateDataModel.h"
#include "MainView.h"

namespace eraseaccess {

namespace {

// Page is deduced from both getters, so they must return the same page type. Index
// eEraseDeletedDataModel uses the first getter and eErasePrivateDataModel the second. A null
// GetInstance() falls through to the final return, so callers test the result.
template <class Page>
Page* pageOf(int nModelIndex, Page* (KZEraseDeletedFilesModel::*pfnDeleted)() const,
    Page* (KZErasePrivateDataModel::*pfnPrivate)() const)
{
    if (nModelIndex == eEraseDeletedDataModel) {
        if (KZEraseDeletedFilesModel* pModel = KZEraseDeletedFilesModel::GetInstance())
            return (pModel->*pfnDeleted)();
    } else if (nModelIndex == eErasePrivateDataModel) {
        if (KZErasePrivateDataModel* pModel = KZErasePrivateDataModel::GetInstance())
            return (pModel->*pfnPrivate)();
    }
    return nullptr;
}

} // namespace

KZScanResultView* ScanResultOf(int nModelIndex)
{
    return pageOf(nModelIndex, &KZEraseDeletedFilesModel::GetScanResultView,
        &KZErasePrivateDataModel::GetScanResultView);
}

EraseSafeConfirm* ConfirmPageOf(int nModelIndex)
{
    return pageOf(nModelIndex, &KZEraseDeletedFilesModel::GetEraseSafeConfirm,
        &KZErasePrivateDataModel::GetEraseSafeConfirm);
}

DeviceRestartView* EraseWaitPageOf(int nModelIndex)
{
    return pageOf(nModelIndex, &KZEraseDeletedFilesModel::GetEraseWaitView,
        &KZErasePrivateDataModel::GetEraseWaitView);
}

} // namespace eraseaccess
