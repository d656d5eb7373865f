/*
 * Takes the main window through its pages one part at a time and hands each page, drawn and
 * settled, to a visitor callback under a readable name. Run is the way in: it sets up the answerer
 * for modal boxes, has the device plugged for the parts that need one, and calls the part's own
 * function. Those functions bring the program into a state with real scans, slots and signals,
 * then go through ShowPage, which switches mode and page, lets the layout settle and calls the
 * visitor. Failures are left in m_strError, and m_pBoxes is set only while Run is on the stack.
 */
#include "PageTour.h"

#include "ModalScript.h"
#include "ScanRoad.h"

#include "CAbout.h"
#include "CDecodingCheckDig.h"
#include "DeviceConnectModel.h"
#include "EraseTabPage.h"
#include "EraseTipDialog.h"
#include "KZEraseFragmentDataModel.h"
#include "KZFeedback.h"
#include "KZMessageBox.h"
#include "KZModeModel.h"
#include "KZOneKeyClearModel.h"
#include "KZScanResultView.h"
#include "KZTabControlWidget.h"
#include "LanguageSelectView.h"
#include "MainView.h"
#include "OneKeyClearPageIndex.h"
#include "SafeLevelSettingDialog.h"
#include "AutoUpdate.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace kztest {

namespace {

// Indexed directly by the Part values, so the order here has to follow that enumeration; a part
// added there needs its name at the same place here.
const char* const kPartNames[] = { "Connect", "1-Click", "Erase All", "Erase Deleted",
    "Erase Private", "Fragments", "Dialog" };

// Finds the stack that holds a mode's pages. Only direct children count, since a page may hold
// stacked widgets of its own and a recursive search could return one of those. Gives null for a
// null model.
QStackedWidget* stackOf(QWidget* pModel)
{
    return pModel ? pModel->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

// Lets posted layouts, resizes and paints run, and the record views build
// the rows in view over the next turns of the event loop.
void settle()
{
    // Posted events go out first so that the wait starts from a finished layout. The second round
    // delivers what the timers and handlers posted during those 40 ms.
    QApplication::sendPostedEvents();
    QTest::qWait(40);
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The animations that play once (a success tick) shown at their last frame,
// where they rest a moment after the page came; the looping ones go on.
void endAnimations(QWidget* pWindow)
{
    bool bEnded = false;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>()) {
        QMovie* pMovie = pLabel->movie();
        // A loop count of 0 means the movie plays once; endless ones report -1 and are left alone.
        // A frame count below 2 is a still picture or a format that can't tell its count, so there
        // is no last frame to step to.
        if (!pMovie || !pLabel->isVisible() || pMovie->loopCount() != 0 || pMovie->frameCount() < 2
            || pMovie->currentFrameNumber() == pMovie->frameCount() - 1)
            continue;
        // Frame by frame: a movie that caches no frames reads its file in
        // order and cannot jump ahead.
        while (pMovie->currentFrameNumber() < pMovie->frameCount() - 1
            && pMovie->jumpToFrame(pMovie->currentFrameNumber() + 1)) { }
        bEnded = true;
    }
    // Waits again only if a movie was moved on, so pages without such an animation cost no second
    // delay.
    if (bEnded)
        settle();
}

// Turns a mode number into the part name that starts a page's name. Any mode without a case of its
// own, the connect mode among them, is named as the Connect part.
QString partOfMode(int nMode)
{
    switch (nMode) {
    case eOneKeyClearModel:
        return QString::fromLatin1(kPartNames[PageTour::OneClick]);
    case eEraseAllDataModel:
        return QString::fromLatin1(kPartNames[PageTour::EraseAll]);
    case eEraseDeletedDataModel:
        return QString::fromLatin1(kPartNames[PageTour::EraseDeleted]);
    case eErasePrivateDataModel:
        return QString::fromLatin1(kPartNames[PageTour::ErasePrivate]);
    case eEraseFragmentDataModel:
        return QString::fromLatin1(kPartNames[PageTour::Fragments]);
    default:
        return QString::fromLatin1(kPartNames[PageTour::Connect]);
    }
}

// A dialog shown at its own size, visited and closed again.
void visitDialog(QWidget* pDialog, const QString& strName, const PageTour::Visit& fnVisit)
{
    // show() returns at once, where exec() would hold the tour in the dialog's own loop, so the
    // visit can run right here. The name becomes, for example, "Dialog KZMessageBox/notice".
    pDialog->show();
    settle();
    fnVisit(QString::fromLatin1(kPartNames[PageTour::Dialogs]) + QLatin1Char(' ') + strName, pDialog);
    pDialog->close();
    settle();
}

// A dialog made with the main window as parent and nothing else, named by its class.
template <class Dialog> void visitDialogOf(QWidget* pParent, const PageTour::Visit& fnVisit)
{
    // Lives on the stack although it has a parent: it is destroyed on return, before the parent,
    // and takes itself off the parent's list of children, so it isn't deleted twice.
    Dialog obDialog(pParent);
    visitDialog(&obDialog, QString::fromLatin1(obDialog.metaObject()->className()), fnVisit);
}

} // namespace

PageTour::PageTour(ScanRoad& obRoad, const QString& strUdid)
    : m_obRoad(obRoad)
    , m_strUdid(strUdid)
{
}

QString PageTour::PartName(Part ePart)
{
    return QString::fromLatin1(kPartNames[ePart]);
}

MainView* PageTour::View() const
{
    return m_obRoad.View();
}

// Returns false in each case, so a caller can note the error and leave with one return statement.
bool PageTour::Fail(const QString& strError)
{
    m_strError = strError;
    return false;
}

// Visits all of one part and returns false if a step failed or a wrong tab was noted, with the
// reason in m_strError. The error of an earlier run is cleared first. Where a device is needed,
// Plug() comes before the && so that the pages aren't tried without one.
bool PageTour::Run(Part ePart, const Visit& fnVisit)
{
    m_strError.clear();
    // A box a page opens on the way is looked at too, then closed.
    ModalScript obBoxes;
    // Serves any modal dialog for which no step was appended. The name carries the first 40
    // characters of a message box's text; for another kind of dialog BoxText is empty and the name
    // is just "Box ".
    obBoxes.SetOtherwise([&fnVisit](QWidget* pBox) {
        fnVisit(QStringLiteral("Box %1").arg(ModalScript::BoxText(pBox).left(40)), pBox);
        pBox->close();
    });
    // Points at a local of this function, so that DialogPages can append a step of its own. It has
    // to be reset before the return, when the script is destroyed.
    m_pBoxes = &obBoxes;
    bool bRun = false;
    switch (ePart) {
    case Connect:
        bRun = ConnectPages(fnVisit);
        break;
    case OneClick:
        bRun = Plug() && OneClickPages(fnVisit);
        break;
    case EraseAll:
        bRun = Plug() && EraseAllPages(fnVisit);
        break;
    case EraseDeleted:
        bRun = Plug() && SelectivePages(eEraseDeletedDataModel, fnVisit);
        break;
    case ErasePrivate:
        bRun = Plug() && SelectivePages(eErasePrivateDataModel, fnVisit);
        break;
    case Fragments:
        bRun = Plug() && FragmentPages(fnVisit);
        break;
    case Dialogs:
        bRun = DialogPages(fnVisit);
        break;
    }
    m_pBoxes = nullptr;
    // A page drawn with another mode's tab marked fails the run too.
    return bRun && m_strError.isEmpty();
}

bool PageTour::Plug()
{
    // A device counts as connected when the window has left the connect mode and five tabs are
    // enabled. Then nothing is plugged again, so several parts can run one after another on the
    // same connection.
    if (View()->GetCurrentModelIndex() != eDeviceConnectModel && m_obRoad.EnabledTabs() == 5)
        return true;
    if (m_obRoad.Vdevice({ "plug", m_strUdid }) != 0)
        return Fail(QStringLiteral("vdevice plug failed"));
    if (!ShellFixture::WaitFor([this] {
            return View()->GetCurrentModelIndex() == eOneKeyClearModel
                && m_obRoad.EnabledTabs() == 5;
        }))
        return Fail(QStringLiteral("the device did not connect"));
    return true;
}

// Brings up a mode the way a user would. If the mode's tab is already marked while another mode is
// shown, or the connect mode is wanted, the window is switched directly instead of through the tab
// bar. Nothing is done when the mode is already shown, so a wrongly marked tab stays as it is for
// ShowPage to notice.
void PageTour::SelectMode(int nMode)
{
    if (View()->GetCurrentModelIndex() == nMode)
        return;
    KZTabControlWidget* pTabs = View()->TabBar();
    // As a click on the mode's tab: the tab is marked and the mode shown.
    if (nMode != eDeviceConnectModel && pTabs->GetCurrentTabButton() != nMode)
        pTabs->slotChangeTabBtn(nMode);
    else
        View()->SwitchModel(nMode);
}

// Shows one page and visits it. A mode without a page stack, or an index past its end, is passed
// over with no visit and no error.
void PageTour::ShowPage(int nMode, int nPage, const Visit& fnVisit, const QString& strDetail)
{
    SelectMode(nMode);
    QWidget* pModel = View()->form().widgetMain->currentWidget();
    QStackedWidget* pStack = stackOf(pModel);
    if (!pStack || nPage >= pStack->count())
        return;
    // Called by name, so the models need no common type here, only an invokable SwitchPage(int).
    // Going through the model rather than setting the stack's index lets the model's own switching
    // code run.
    if (pStack->currentIndex() != nPage)
        QMetaObject::invokeMethod(pModel, "SwitchPage", Q_ARG(int, nPage));
    settle();
    endAnimations(View());
    QWidget* pPage = pStack->currentWidget();
    QString strName = QStringLiteral("%1 %2 %3")
                          .arg(partOfMode(nMode))
                          .arg(nPage)
                          .arg(QString::fromLatin1(pPage->metaObject()->className()));
    // Tells apart several visits to the same page, such as the result page with a different kind
    // of record open each time.
    if (!strDetail.isEmpty())
        strName += QLatin1Char('/') + strDetail;
    // The window marks the tab of the mode it shows (the connect pages, tab 0).
    const int nTab = nMode == eDeviceConnectModel ? 0 : nMode;
    // Only the first mismatch is kept. The page is still visited and the tour goes on; Run turns
    // the noted text into a failure at the end.
    if (View()->TabBar()->GetCurrentTabButton() != nTab && m_strError.isEmpty())
        m_strError = QStringLiteral("%1: tab %2 marked, not %3")
                         .arg(strName)
                         .arg(View()->TabBar()->GetCurrentTabButton())
                         .arg(nTab);
    // The visitor gets the whole window, not just the page, so the title, menu and tab bar are
    // looked at with every page.
    fnVisit(strName, View());
}

bool PageTour::ConnectPages(const Visit& fnVisit)
{
    // These pages belong to the state without a device, so one that is connected is unplugged
    // first.
    if (View()->GetCurrentModelIndex() != eDeviceConnectModel && !m_obRoad.Unplug(m_strUdid))
        return Fail(QStringLiteral("the device did not go"));
    for (int nPage = CP_NOT_CONNECTED; nPage <= CP_GUIDE; ++nPage)
        ShowPage(eDeviceConnectModel, nPage, fnVisit);
    ShowPage(eDeviceConnectModel, CP_NOT_CONNECTED, fnVisit);
    return true;
}

bool PageTour::OneClickPages(const Visit& fnVisit)
{
    auto* pModel = qobject_cast<KZOneKeyClearModel*>(View()->form().widgetMain->widget(eOneKeyClearModel));
    if (!pModel)
        return Fail(QStringLiteral("no 1-Click model"));
    SelectMode(eOneKeyClearModel);
    ShowPage(eOneKeyClearModel, OKP_HOME, fnVisit);
    using Scan = void (KZOneKeyClearModel::*)();
    struct Scanned {
        Scan pScan;
        int nPage;
    };
    // Each scan is paired with the page it ends on. The scans are really run, so these pages are
    // visited with the records they found.
    const Scanned aScans[] = { { &KZOneKeyClearModel::SlotOneKeyScanAll, OKP_QUICK_SCAN_RESULT },
        { &KZOneKeyClearModel::SlotOneKeyScanJunk, OKP_JUNK_RESULT },
        { &KZOneKeyClearModel::SlotOneKeyScanImage, OKP_PHOTO_RESULT },
        { &KZOneKeyClearModel::SlotOneKeyScanLargeFile, OKP_LARGE_FILE_LIST },
        { &KZOneKeyClearModel::SlotOneKeyScanApp, OKP_APP_LIST } };
    QList<int> obLShown = { OKP_HOME };
    for (const Scanned& stScan : aScans) {
        g_bIsOneKeyScan = false;
        (pModel->*stScan.pScan)();
        // The page alone isn't enough: the tabs must be enabled again too before the next scan is
        // started. Each scan gets 120 seconds.
        if (!ShellFixture::WaitFor(
                [&] { return pModel->CurrentPageIndex() == stScan.nPage && m_obRoad.EnabledTabs() == 5; },
                120000))
            return Fail(QStringLiteral("1-Click: page %1 did not come").arg(stScan.nPage));
        ShowPage(eOneKeyClearModel, stScan.nPage, fnVisit);
        obLShown << stScan.nPage;
        if (stScan.nPage == OKP_PHOTO_RESULT) {
            // Done straight after the photo result, before the next scan in the table starts, and
            // noted as shown so the loop below doesn't visit it again.
            pModel->SlotInitExporeImage(OKP_PHOTO_EXPORT_BROWSE);
            ShowPage(eOneKeyClearModel, OKP_PHOTO_EXPORT_BROWSE, fnVisit);
            obLShown << OKP_PHOTO_EXPORT_BROWSE;
        }
    }
    // The pages no scan ended on are visited last, by switching to them, so they can't disturb the
    // scans above.
    for (int nPage = 0; nPage < OKP_PAGE_COUNT; ++nPage) {
        if (!obLShown.contains(nPage))
            ShowPage(eOneKeyClearModel, nPage, fnVisit);
    }
    // Leaves the mode on its home page. The empty visitor avoids a second visit, though the tab
    // check in ShowPage still runs.
    ShowPage(eOneKeyClearModel, OKP_HOME, [](const QString&, QWidget*) {});
    return true;
}

bool PageTour::EraseAllPages(const Visit& fnVisit)
{
    SelectMode(eEraseAllDataModel);
    auto* pModel = qobject_cast<KZModeModel*>(View()->form().widgetMain->widget(eEraseAllDataModel));
    if (!pModel)
        return Fail(QStringLiteral("no Erase All Data model"));
    for (int nPage = 0; nPage < pModel->PageCount(); ++nPage)
        ShowPage(eEraseAllDataModel, nPage, fnVisit);
    ShowPage(eEraseAllDataModel, 0, [](const QString&, QWidget*) {});
    return true;
}

// Serves both the deleted and the private data mode, which differ here only in the mode number.
bool PageTour::SelectivePages(int nMode, const Visit& fnVisit)
{
    m_obRoad.ClickScan(nMode);
    if (!m_obRoad.WaitResult(nMode))
        return Fail(QStringLiteral("%1: the scan did not end").arg(partOfMode(nMode)));
    KZScanResultView* pResult = ScanRoad::Result(nMode);
    KZModeModel* pModel = ScanRoad::Model(nMode);
    // Taken from the model after the scan rather than from a constant; the loop at the end uses it
    // to skip the page already visited.
    const int nResultPage = pModel->CurrentPageIndex();
    ShowPage(nMode, nResultPage, fnVisit);
    // Every kind with records opens its record view.
    QTreeWidget* pTree = pResult->form().treeWidget_Scan_Type;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pNode = pTree->topLevelItem(i);
        if (!(pNode->flags() & Qt::ItemIsEnabled))
            continue;
        pTree->scrollToItem(pNode);
        // Emitted on the tree's behalf, so the connected slots run as for a click on the first
        // column, without a mouse position to work out.
        emit pTree->itemClicked(pNode, 0);
        settle();
        ShowPage(nMode, nResultPage, fnVisit, pNode->text(3));
    }
    for (int nPage = 0; nPage < pModel->PageCount(); ++nPage) {
        if (nPage != nResultPage)
            ShowPage(nMode, nPage, fnVisit);
    }
    ShowPage(nMode, 0, [](const QString&, QWidget*) {});
    return true;
}

bool PageTour::FragmentPages(const Visit& fnVisit)
{
    SelectMode(eEraseFragmentDataModel);
    KZEraseFragmentDataModel* pModel = KZEraseFragmentDataModel::GetInstance();
    if (!pModel)
        return Fail(QStringLiteral("no fragments model"));
    ShowPage(eEraseFragmentDataModel, FP_START, fnVisit);
    // Sent in the start page's name, so that whatever listens to the page reacts as if the page
    // itself had asked to move on. The cast is unchecked: the page at FP_START has to be an
    // EraseTabPage.
    emit static_cast<EraseTabPage*>(pModel->Page(FP_START))->SignalSwitchPage(FP_ANALYZING);
    ShowPage(eEraseFragmentDataModel, FP_ANALYZING, fnVisit);
    // The analysing page is visited before this wait, because the model leaves it by itself when
    // the app list comes.
    if (!ShellFixture::WaitFor([&] {
            return pModel->CurrentPageIndex() == FP_APP_LIST && m_obRoad.EnabledTabs() == 5;
        }, 120000))
        return Fail(QStringLiteral("Fragments: the app list did not come"));
    ShowPage(eEraseFragmentDataModel, FP_APP_LIST, fnVisit);
    for (int nPage = FP_CONFIRM; nPage < pModel->PageCount(); ++nPage)
        ShowPage(eEraseFragmentDataModel, nPage, fnVisit);
    ShowPage(eEraseFragmentDataModel, FP_START, [](const QString&, QWidget*) {});
    return true;
}

// Needs no device of its own accord, but has to be called through Run, since it uses m_pBoxes.
bool PageTour::DialogPages(const Visit& fnVisit)
{
    MainView* pView = View();
    struct Box {
        const char* pszName;
        const char* pszText;
        const char* pszIcon;
        int nButtons;
    };
    // The set of buttons of each kind of question and notice, with the
    // longest texts they carry.
    const Box aBoxes[] = {
        { "exit question", "Are you sure you want to exit the program?", "tip_warning.png", 12 },
        { "back question",
            "If you go back, the scanning result won't be saved. Are you sure you want to go back?",
            "tip_warning.png", 3 },
        { "notice", "Scan completed! No need for further cleaning.", "tip_succeed.png", 4 },
        { "confirmation", "Please select the data you want to erase.", "tip_warning.png", 1 },
    };
    for (const Box& stBox : aBoxes) {
        KZMessageBox obBox(QString::fromLatin1(stBox.pszText), QString(), stBox.nButtons, pView);
        obBox.setIcon(QString::fromLatin1(stBox.pszIcon));
        visitDialog(&obBox, QStringLiteral("KZMessageBox/%1").arg(QLatin1String(stBox.pszName)), fnVisit);
    }
    // The trust notice as the window fills and shows it, looked at and
    // closed from the event loop its dialog runs.
    m_pBoxes->Append([&fnVisit](QWidget* pNotice) {
        settle();
        fnVisit(QString::fromLatin1(kPartNames[PageTour::Dialogs]) + QLatin1Char(' ')
                + QString::fromLatin1(pNotice->metaObject()->className()),
            pNotice);
        pNotice->close();
    });
    // Blocks until the notice is closed, so the step has to be appended before this call. It is
    // appended no earlier than that, so none of the boxes above can use it up.
    pView->ShowTrustNotice();
    for (DialogType eType : { DT_NORMAL_TIP, DT_FIND_MY_IPHONE_TIP, DT_UNLOCK_TIP }) {
        EraseTipDialog obTip(eType, pView);
        visitDialog(&obTip, QStringLiteral("EraseTipDialog/%1").arg(int(eType)), fnVisit);
    }
    visitDialogOf<CDecodingCheckDig>(pView, fnVisit);
    visitDialogOf<SafeLevelSettingDialog>(pView, fnVisit);
    visitDialogOf<CAbout>(pView, fnVisit);
    visitDialogOf<KZFeedback>(pView, fnVisit);
    visitDialogOf<AutoUpdate>(pView, fnVisit);
    visitDialogOf<LanguageSelectView>(pView, fnVisit);
    // Where the menu bar opens it: under its title.
    QMenu* pMenu = pView->HelpMenu();
    QMenuBar* pBar = pView->MenuBar();
    // popup() returns at once, unlike exec(), so the menu can be visited from here. The bottom
    // left corner of its title is turned into screen coordinates, as popup() expects.
    pMenu->popup(pBar->mapToGlobal(pBar->actionGeometry(pMenu->menuAction()).bottomLeft()));
    settle();
    fnVisit(QStringLiteral("Dialog Help menu"), pMenu);
    pMenu->hide();
    settle();
    return true;
}

} // namespace kztest
