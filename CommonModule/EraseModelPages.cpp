/*
 * Creates the pages of a selective erase model in page-number order, registers each with the model
 * and wires them together by signals. A page asks for a change through SignalSwitchPage, which
 * addPage links to the model's SwitchPage, so pages need no pointers to each other. Texts, icon,
 * mode and the page 5 variant come from the setup struct. The wait, restart and fill pages send
 * their stop stage to the stopped page, which is why those links are made only once it exists.
 */
#include "EraseModelPages.h"

#include "CompleteEraseView.h"
#include "DeviceRestartView.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "ErasingReturnView.h"
#include "KZModel.h"
#include "KZScanResultView.h"
#include "ScanAnalyzeView.h"

#include <QCoreApplication>
#include <QStackedWidget>

namespace {

// bConnect is tested at run time, so the connect is compiled for each Page type: even a page added
// with false must have a SignalSwitchPage that fits SwitchPage.
template <class Page> Page* addPage(KZModel* pModel, int nIndex, Page* pPage, bool bConnect = true)
{
    if (bConnect)
        QObject::connect(pPage, &Page::SignalSwitchPage, pModel, &KZModel::SwitchPage);
    pModel->AddWidget(nIndex, pPage);
    return pPage;
}

} // namespace

ERASE_MODEL_PAGES BuildEraseModelPages(KZModel* pModel, const ERASE_MODEL_SETUP& stSetup)
{
    // A free function has no translation context of its own, so texts are looked up under the
    // model's class name; a text not found there comes back as passed in.
    auto tr = [&](const char* pszText) {
        return QCoreApplication::translate(stSetup.pszContext, pszText);
    };
    const ModelIndex eIndex = stSetup.eIndex;
    ERASE_MODEL_PAGES stPages;
    QWidget* pParent = pModel->PageParent();

    stPages.pTabPage = new EraseTabPage(pParent, eIndex);
    stPages.pTabPage->initView(tr("Scan"), tr(stSetup.pszStartTitle), tr(stSetup.pszStartDesc));
    addPage(pModel, EP_START, stPages.pTabPage);
    // Needs page 0 to be added already. It runs before FollowModel, so the result page is not yet
    // following the model at this first switch.
    pModel->SwitchPage(EP_START);

    ScanAnalyzeView* pAnalyze = new ScanAnalyzeView(eIndex, pParent);
    pAnalyze->StartGfi();
    pAnalyze->SetNextStepText(tr("Next Process: Analyze Data"));
    // Passed with false: a SignalSwitchPage from the analyze page is not linked to the model here.
    addPage(pModel, EP_ANALYZING, pAnalyze, false);

    stPages.pResultView
        = addPage(pModel, EP_SCAN_RESULT, new KZScanResultView(stSetup.nMode, eIndex, pParent));

    stPages.pSafeConfirm = new EraseSafeConfirm(eIndex, pParent);
    stPages.pSafeConfirm->SetEraseTitleText(tr(stSetup.pszConfirmTitle));
    stPages.pSafeConfirm->SetChangeIcon(QString::fromLatin1(stSetup.pszConfirmIcon));
    addPage(pModel, EP_CONFIRM, stPages.pSafeConfirm);

    stPages.pWaitView = new DeviceRestartView(eIndex, ETYPE_ERASE_WAIT, pParent);
    stPages.pWaitView->SetNextStepText(tr("Next Process: Analyze Data"));
    addPage(pModel, EP_ERASING, stPages.pWaitView);

    stPages.pRestartView = new DeviceRestartView(eIndex, ETYPE_RESTART, pParent);
    if (stSetup.bRestartInitUpdate)
        stPages.pRestartView->InitUpdateWid();
    else
        stPages.pRestartView->SetNextStepText(tr("Next Process: Restart Device"));
    addPage(pModel, EP_RESTARTING, stPages.pRestartView);

    CompleteEraseView* pFill = new CompleteEraseView(eIndex, pParent);
    pFill->SetNextStepText(tr("Next Process: Finish"));
    addPage(pModel, EP_FILLING, pFill);

    ErasingReturnView* pStopped = new ErasingReturnView(pParent);
    pStopped->SetReturnShowImage(0);
    addPage(pModel, EP_STOPPED, pStopped);
    // The stopped page shows how far the erase got.
    QObject::connect(stPages.pWaitView, &DeviceRestartView::SignalStopStage, pStopped,
        &ErasingReturnView::SlotStopStage);
    QObject::connect(stPages.pRestartView, &DeviceRestartView::SignalStopStage, pStopped,
        &ErasingReturnView::SlotStopStage);
    QObject::connect(
        pFill, &CompleteEraseView::SignalStopStage, pStopped, &ErasingReturnView::SlotStopStage);

    addPage(pModel, EP_FAILED, new EraseAllDataFailureView(pParent));

    EraseAllDataFinishedView* pFinished = new EraseAllDataFinishedView(pParent);
    pFinished->setLabelText(tr("Selected files have been erased thoroughly."));
    addPage(pModel, EP_FINISHED, pFinished);

    stPages.pResultView->FollowModel(pModel);
    return stPages;
}
