/*
 * Runs the main window: a column of mode tabs beside a page stack with five mode models and the
 * device connect page. The constructor wires device events, dresses the window, then creates tabs
 * and models. The models' pages come later: the first paint starts a timer chain that builds one
 * mode per tick. A tab click reaches SwitchModel, which asks before scan results are dropped,
 * changes the stack and sends the model to its page 0. Tab and stack positions share one
 * numbering, so both must be filled in the same order.
 */
#include "MainView.h"

#include "CController.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "CommonTools.h"
#include "DeviceConnectModel.h"
#include "EraseSafeConfirm.h"
#include "EraseTipDialog.h"
#include "KZEraseAllDataModel.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZEraseFragmentDataModel.h"
#include "KZErasePrivateDataModel.h"
#include "KZFragmentAppView.h"
#include "KZMessageBox.h"
#include "KZOneKeyClearModel.h"
#include "KZScanResultView.h"
#include "KZStyleShadow.h"
#include "ThreadForLockState.h"

#include <QCoreApplication>
#include <QTimer>

// Points to the window constructed last; the destructor clears it only if it still points to the
// window being destroyed.
MainView* MainView::m_pThis = nullptr;
bool MainView::m_bIsRestarting = false;
int MainView::s_iSetLevel = SL_MEDIUM;

namespace {

constexpr int kUpdateCheckDelayMs = 800;

QString imagePath(const char* pszName)
{
    return gSkin.GetImagePath() + QLatin1String(pszName);
}

// Appends the three state suffixes to a base name: "close_icon" gives close_icon_normal.png,
// close_icon_hover.png and close_icon_pressing.png below the skin's image path.
void setButtonImages(KZStyleButton* pButton, const char* pszBase)
{
    const QString strBase = QLatin1String(pszBase);
    pButton->setImages(gSkin.GetImagePath() + strBase + "_normal.png",
        gSkin.GetImagePath() + strBase + "_hover.png",
        gSkin.GetImagePath() + strBase + "_pressing.png");
}

} // namespace

MainView::MainView(QWidget* parent)
    : QWidget(parent)
    , m_menuHelp()
{
    // setupUi has to come first, since the steps of InitView work on the widgets it creates.
    // m_pThis is set before them, so it is already valid while they run.
    ui.setupUi(this);
    m_pThis = this;
    InitView();
}

// The lock thread is asked to stop, waited for and only then deleted, because destroying a QThread
// that still runs ends the program. The wait has no time limit, so closing takes as long as the
// thread needs to notice the request. The static_cast requires that the member never holds another
// kind of thread.
MainView::~MainView()
{
    if (m_pLockStateThread) {
        static_cast<ThreadForLockState*>(m_pLockStateThread)->RequestStop();
        m_pLockStateThread->wait();
        delete m_pLockStateThread;
        m_pLockStateThread = nullptr;
    }
    CommonTools::KillProcess(QStringLiteral("ravelin"));
    if (m_pThis == this)
        m_pThis = nullptr;
}

// The order of the steps counts: InitModel fixes the layout of the page stack, so it follows the
// steps that set fonts, images and the size of the tab column. The trust timer is only created and
// connected here, not started.
void MainView::InitView()
{
    setWindowFlags(windowFlags() | KZStyleShadow::frameFlags());
    setWindowTitle(tr("Vestrel KadroPro_win_wuol"));
    ui.btnMenu->hide();
    ui.btnFeedback->hide();
    ui.widgetTitle->setEnabledMouseDrag(this, QPoint(5, 5), true);
    ui.widgetBase->setAttribute(Qt::WA_TranslucentBackground);
    InitExProgram();
    InitViewText();
    InitViewImage();
    InitMenu();
    InitControlWidget();
    InitModel();
    InitConnection();
    m_pTrustTimer = new QTimer(this);
    connect(m_pTrustTimer, &QTimer::timeout, this, &MainView::SlotCloseTrustDig);
}

void MainView::InitExProgram()
{
    m_pAutoUpdate = nullptr;
    // Fires once from the event loop, so the version check cannot run before the constructor has
    // returned to it.
    QTimer::singleShot(kUpdateCheckDelayMs, this, &MainView::SlotCheckVersion);
    m_pUnlockTipDialog = nullptr;
    m_pLockStateThread = nullptr;

    // The hub's signals are connected before StartControllerListen below. A signal sent without a
    // connection is lost, so a device reported right at the start would otherwise go unnoticed.
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    connect(pHub, &CTaskCallback::singalDevConnToPC, this, &MainView::SlotDevConnectToPC);
    connect(pHub, &CTaskCallback::singalDevDisconnFromPC, this, &MainView::SlotDevDisconnectFromPC);
    connect(pHub, &CTaskCallback::signalConnToDev, this, &MainView::SlotGetDeviceState);
    connect(pHub, &CTaskCallback::signalsiTunesClose, this, &MainView::SlotCloseiTunesTip);

    CController* pController = CController::GetInstance();
    pController->SetViewConnectCallback(&CTaskCallback::OnConnect, this);
    pController->SetViewDisconnectCallback(&CTaskCallback::OnDisconnect, this);
    pController->StartControllerListen();

    CommonTools::MakeFile(CommonTools::CleanIniPath());
    CommonTools::MakeFile(CommonTools::ConfigIniPath());
    CommonTools::MakeFile(CommonTools::CleanSizeConfigPath());
}

void MainView::InitViewText()
{
    ui.widgetBase->setFont(gSkin.GetFontStyle(CSkin::FS_12PX));
    ui.widgetTitle->setFont(gSkin.GetFontStyle(CSkin::FS_15PX_W62));
    ui.widgetMain->setFont(gSkin.GetFontStyle(CSkin::FS_12PX));
    ui.lbProduct->setFont(gSkin.GetFontStyle(CSkin::FS_12PX));
    ui.lbProduct->setText(tr("Vestrel Kadro_Mac_wuol") + gSkin.GetTitleExText());
    // Changes one colour role in a copy of the palette and sets it back, which leaves the title's
    // other colours as they were.
    QPalette obPalette = ui.widgetTitle->palette();
    obPalette.setColor(QPalette::All, QPalette::WindowText, gSkin.GetColorStyle(CSkin::CS_WHITE_2));
    ui.widgetTitle->setPalette(obPalette);
}

void MainView::InitViewImage()
{
    ui.widgetTitle->setBackgroundImage(imagePath("title_bg_white.png"));
    ui.lbLogo->setImages(imagePath("kadropro_icon_22_cn.png"));
    setWindowIcon(QIcon(imagePath("logo_kadro.png")));
    setButtonImages(ui.btnClose, "close_icon");
    setButtonImages(ui.btnMini, "mini_icon");
    // Borrows the images of the minimise button, but the button is disabled right after.
    ui.btnMax->setImages(imagePath("mini_icon_normal.png"), imagePath("mini_icon_hover.png"),
        imagePath("mini_icon_pressing.png"), imagePath("all_disable.png"));
    ui.btnMax->setEnabled(false);
    setButtonImages(ui.btnMenu, "tools_icon");
    setButtonImages(ui.btnFeedback, "feedback_icon");
    ui.btnFeedback->hide();
    const QString strTip
        = QStringLiteral("QToolTip{background-color: #ffffff; color:#484848; font-size:11px;}");
    ui.btnClose->setStyleSheet(strTip);
    ui.btnMini->setStyleSheet(strTip);
}

void MainView::InitControlWidget()
{
    KZTabControlWidget* pTabs = ui.widgetLeft;
    pTabs->resize(136, 620);
    pTabs->SetCustomButtonGeometry(134, 115);
    struct Tab {
        const char* pszText;
        const char* pszBase;
        bool bTwoLines;
    };
    // The row order gives the tab index, which SwitchModel uses as the stack index: a new row
    // needs its model at the same place in InitModel. QT_TR_NOOP only marks the text; the tr() in
    // the loop translates it.
    static const Tab kTabs[] = {
        { QT_TR_NOOP("1-Click\n Free Up Space"), "tab_one_click", true },
        { QT_TR_NOOP("Erase All Data"), "tab_erase_all_data", false },
        { QT_TR_NOOP("Erase Deleted Files"), "tab_erase_deleted_files", false },
        { QT_TR_NOOP("Erase Private Data"), "tab_erase_private_data", false },
        { QT_TR_NOOP("Erase Private Fragments"), "tab_erase_fragements", true },
    };
    int nIndex = 0;
    for (const Tab& stTab : kTabs) {
        // The tabs take image names below the skin's image root.
        const QString strBase = QLatin1String(stTab.pszBase);
        const QString strNormal = strBase + "_normal.png";
        const QString strSelected = strBase + "_selected.png";
        if (stTab.bTwoLines)
            pTabs->AddFunctionTabButtonB(
                tr(stTab.pszText), strNormal, strNormal, strSelected, strSelected, strNormal);
        else
            pTabs->AddFunctionTabButton(
                tr(stTab.pszText), strNormal, strNormal, strSelected, strSelected, strNormal);
        // Tabs start disabled and are enabled through SetControlWidgetEnabled.
        pTabs->SetEnableStatus(nIndex++, false);
    }
    pTabs->AddVerticalSpacer();
    pTabs->SetDefaultDownBtn(0);
    pTabs->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    // Connected last, so no signal from setting up the tabs can reach SwitchModel while the stack
    // is still empty.
    connect(pTabs, &KZTabControlWidget::signalTabButtonSwitch, this, &MainView::SwitchModel);
}

void MainView::InitModel()
{
    // The models are made under the page stack they live in, and build their
    // pages on first use: the window shows with the connect page alone, and
    // the modes are built one after the other once it is on screen.
    QStackedWidget* pStack = ui.widgetMain;
    // The window has its fixed size: the page stack takes its own now, so
    // that the pages are laid out once, at the size they are shown at.
    layout()->activate();
    // The order of the addWidget calls decides each model's stack index, which must agree with the
    // enum values that SwitchModel and BuildNextMode use.
    m_pOneKeyClearModel = new KZOneKeyClearModel(pStack);
    pStack->addWidget(m_pOneKeyClearModel);

    KZEraseAllDataModel* pEraseAll = new KZEraseAllDataModel(pStack);
    connect(this, &MainView::SignalFillPage, pEraseAll, &KZModel::SwitchPage);
    pStack->addWidget(pEraseAll);

    KZEraseDeletedFilesModel* pDeleted = new KZEraseDeletedFilesModel(pStack);
    connect(this, &MainView::SignalDeletedSwitchPage, pDeleted, &KZModel::SwitchPage);
    pStack->addWidget(pDeleted);

    KZErasePrivateDataModel* pPrivate = new KZErasePrivateDataModel(pStack);
    connect(this, &MainView::SignalPrivateSwitchPage, pPrivate, &KZModel::SwitchPage);
    pStack->addWidget(pPrivate);

    KZEraseFragmentDataModel* pFragment = new KZEraseFragmentDataModel(pStack);
    connect(this, &MainView::SignalFragmentPage, pFragment, &KZModel::SwitchPage);
    pStack->addWidget(pFragment);

    m_pDeviceConnectModel = new DeviceConnectModel(pStack);
    pStack->addWidget(m_pDeviceConnectModel);
    // A stacked widget makes the first page added its current one, so the connect page, added
    // last, has to be chosen explicitly.
    pStack->setCurrentIndex(eDeviceConnectModel);
}

// Does one piece of work per call and restarts the timer only if it did some, so the chain ends by
// itself. If no mode was opened early, that makes seven calls: one for the connect pages, five for
// the modes and one that finds nothing left.
void MainView::BuildNextMode()
{
    // The connect model's other pages first (a device may be plugged in
    // already), then one mode per turn of the event loop, in tab order.
    if (!m_bConnectPagesBuilt) {
        // Set before the work, so a nested call would move on to the modes instead of building the
        // connect pages twice.
        m_bConnectPagesBuilt = true;
        m_pDeviceConnectModel->ConnectView();
        ScheduleModeBuild();
        return;
    }
    for (int i = eOneKeyClearModel; i <= eEraseFragmentDataModel; ++i) {
        auto* pModel = qobject_cast<KZModeModel*>(ui.widgetMain->widget(i));
        // Skips modes already built on first use. PagesBuilt must turn true after EnsurePages, or
        // the same mode would be picked on each tick.
        if (pModel && !pModel->PagesBuilt()) {
            pModel->EnsurePages();
            ScheduleModeBuild();
            return;
        }
    }
}

void MainView::ScheduleModeBuild()
{
    // A timer, not a queued call: the paint of a page just switched to, and
    // the events that come with it, go first.
    if (!m_pModeBuildTimer) {
        // One timer is made and reused. Starting it while it is pending just restarts it, so
        // repeated calls do not pile up builds.
        m_pModeBuildTimer = new QTimer(this);
        m_pModeBuildTimer->setSingleShot(true);
        m_pModeBuildTimer->setInterval(0);
        connect(m_pModeBuildTimer, &QTimer::timeout, this, &MainView::BuildNextMode);
    }
    m_pModeBuildTimer->start();
}

void MainView::InitConnection()
{
    connect(ui.btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.btnMini, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui.btnMenu, &QPushButton::clicked, this, &MainView::SlotPopMenu);
    connect(ui.btnFeedback, &QPushButton::clicked, this, &MainView::SlotFeedback);
}

int MainView::GetCurrentModelIndex() const
{
    return ui.widgetMain->currentIndex();
}

void MainView::SetRestrartingFlag(bool bRestarting)
{
    m_bIsRestarting = bRestarting;
}

// An index outside the stack is ignored. Passing the current index is not a no-op: it asks about
// shown results too and sends the model back to page 0.
void MainView::SwitchModel(int nIndex)
{
    KZTabControlWidget* pTabs = ui.widgetLeft;
    if (nIndex < 0 || nIndex >= ui.widgetMain->count())
        return;
    // The connect page has no tab of its own, so the first tab is marked instead, and the switch
    // happens without a question.
    if (nIndex == eDeviceConnectModel) {
        pTabs->SetCurrentTabButton(eOneKeyClearModel);
    } else {
        const int nCur = GetCurrentModelIndex();
        bool bResults = false;
        // Finds out whether the mode being left is showing results. The GetInstance checks come
        // first, so a missing model counts as having none.
        switch (nCur) {
        case eOneKeyClearModel:
            bResults = m_pOneKeyClearModel->isShowResult();
            break;
        case eEraseDeletedDataModel:
            bResults = KZEraseDeletedFilesModel::GetInstance()
                && KZEraseDeletedFilesModel::GetInstance()->GetScanResultView()->IsShow();
            break;
        case eErasePrivateDataModel:
            bResults = KZErasePrivateDataModel::GetInstance()
                && KZErasePrivateDataModel::GetInstance()->GetScanResultView()->IsShow();
            break;
        case eEraseFragmentDataModel:
            bResults = KZEraseFragmentDataModel::GetInstance()
                && KZEraseFragmentDataModel::GetInstance()->m_pFragmentAppView->FragmentIsShow();
            break;
        default:
            break;
        }
        if (bResults) {
            // The device going away shows the connect page and ends the question
            // (the connection ends with the box).
            const int nAnswer = KZMessageBox::AskWarning(this,
                tr("If you leave, the scanning result won't be saved. Are you sure you want to "
                   "leave?"),
                MBB_YES | MBB_NO, [this](KZMessageBox& obBox) {
                    connect(
                        ui.widgetMain, &QStackedWidget::currentChanged, &obBox, &QDialog::reject);
                });
            // Events are still handled while the box is open, so the stack may have moved on. The
            // newer page then stands, and the requested switch is dropped.
            if (GetCurrentModelIndex() != nCur)
                return;
            // Anything but Yes, including a box closed without an answer, keeps the mode; the tab
            // mark is put back on it because the click may have moved it.
            if (nAnswer != MBB_YES) {
                pTabs->SetCurrentTabButton(nCur);
                return;
            }
            emit SignalPageClear();
            if (nCur == eEraseFragmentDataModel) {
                emit SignalPageClear();
                // Only the fragment mode also gets the shared level s_iSetLevel handed to its
                // confirm page.
                if (KZEraseFragmentDataModel* pFragment = KZEraseFragmentDataModel::GetInstance())
                    pFragment->m_pEraseSafeConfirm->onConfirmSettingLevel(s_iSetLevel);
            }
        }
    }
    ui.widgetMain->setCurrentIndex(nIndex);
    // A page that is not a KZModel gives null here and is simply shown.
    if (KZModel* pModel = qobject_cast<KZModel*>(ui.widgetMain->widget(nIndex)))
        pModel->SwitchPage(0);
}

// Disabling spares the current tab: with five tabs and tab 2 current, false disables 0, 1, 3 and
// 4, while true enables all five. The current tab is read before the loop and set as the pressed
// one again afterwards.
void MainView::SetControlWidgetEnabled(bool bEnable)
{
    KZTabControlWidget* pTabs = ui.widgetLeft;
    const int nCount = pTabs->GetTabControlBtnNum();
    const int nCur = pTabs->GetCurrentTabButton();
    for (int i = 0; i < nCount; ++i) {
        if (!bEnable && i == nCur)
            continue;
        pTabs->SetEnableStatus(i, bEnable);
    }
    pTabs->SetDefaultDownBtn(nCur);
}

void MainView::paintEvent(QPaintEvent* event)
{
    KZStyleShadow::Paint(this);
    QWidget::paintEvent(event);
    // Painting happens many times, so the flag lets only the first paint start the build chain.
    // Starting it here rather than in the constructor lets the window appear before the pages are
    // built.
    if (!m_bModesScheduled) {
        m_bModesScheduled = true;
        ScheduleModeBuild();
    }
}
