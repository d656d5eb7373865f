#pragma once

#include "Ui_MainView.h"

#include <QMenu>
#include <QWidget>

class EraseTipDialog;
class KZEraseAllDataModel;
class KZEraseDeletedFilesModel;
class KZEraseFragmentDataModel;
class KZErasePrivateDataModel;
class KZOneKeyClearModel;
class DeviceConnectModel;
class QMenuBar;
class QTimer;
class QThread;
class QObject;

// Pages of the main stack; the first five are also the tabs.
enum ModelIndex {
    eOneKeyClearModel = 0,
    eEraseAllDataModel = 1,
    eEraseDeletedDataModel = 2,
    eErasePrivateDataModel = 3,
    eEraseFragmentDataModel = 4,
    eDeviceConnectModel = 5
};

// States handled by SlotGetDeviceState; the connect task produces 2 to 4.
enum { DCS_CONNECTING = 1 };

// The erase security level kept in "Level".
enum SAFE_LEVEL { SL_HIGH = 0, SL_MEDIUM = 1, SL_LOW = 2 };

// The one main window: title bar, the five mode tabs, the page stack of the
// mode models and the device-connect model, the Help menu and the device
// state machine.
class MainView : public QWidget {
    Q_OBJECT
public:
    explicit MainView(QWidget* parent = nullptr);
    ~MainView() override;

    static MainView* GetMainView() { return m_pThis; }
    int GetCurrentModelIndex() const;
    void SetControlWidgetEnabled(bool bEnable);
    void SetRestrartingFlag(bool bRestarting);
    bool IsRestarting() const { return m_bIsRestarting; }

    // Looks a key up in the help-link file; type and url change only on a match.
    void ReadXMLGetUrl(const QString& strKey, int& nType, QString& strUrl);
    // Only http and https addresses with a host are taken for web addresses.
    static bool IsURL(const QString& strText);
    static QString decryptURL(const QString& strText);
    static QString HelpLinkFilePath();

    void LookLoop(QWidget* pParent);
    // The notice of a device that waits for the user's trust: unlock it,
    // trust the computer, then OK.
    void ShowTrustNotice();

    // What the Help menu and its parts are, for the window's users and tests.
    QMenu* HelpMenu() { return &m_menuHelp; }
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    DeviceConnectModel* GetDeviceConnectModel() const { return m_pDeviceConnectModel; }
    KZTabControlWidget* TabBar() const { return ui.widgetLeft; }
    EraseTipDialog* UnlockTipDialog() const { return m_pUnlockTipDialog; }
    QThread* LockStateThread() const { return m_pLockStateThread; }
    QObject* AutoUpdateService() const { return m_pAutoUpdate; }
    // True after an exit was agreed while a device operation still ran.
    bool IsClosingWhenIdle() const { return m_bCloseWhenIdle; }
    const Ui_MainView& form() const { return ui; }

    static bool m_bIsRestarting;
    static int s_iSetLevel;

    static constexpr int kVersionInfoKind = 0;

signals:
    void SignalFillPage(int);
    void SignalDeletedSwitchPage(int);
    void SignalPrivateSwitchPage(int);
    void SignalFragmentPage(int);
    void SignalPageClear();
    void SignalSwitchPage(int);
    void SignalTaskRespond();
    // An update dialog was shown for the offered version.
    void SignalUpdateShown(const QString& strVersion);

public slots:
    void SwitchModel(int nIndex);
    void SlotFeedback();

    // device state
    void SlotDevConnectToPC();
    void SlotDevDisconnectFromPC();
    void SlotGetDeviceState(int nConnectType, void* pDevice);
    void SlotCloseiTunesTip();
    void SlotReceveState(int nState);
    void SlotdDeleteLater();
    void SlotCloseTrustDig();
    void SlotCheckiTunesInstall();
    void slotConnToDev(int nState, void* pDevice);
    bool CheckiTunesInstallFromWin10AppStore(const QString& strFolder);

    // Help menu
    void SlotLinkWebTutorial();
    void SlotLinkWebFAQ();
    void SlotLinkWebReview();
    void SlotLinkWebContactUs();
    void SlotLinkWebFacebook();
    void SlotLinkWebTwitter();
    void SlotLanguage();
    void SlotLanguageChange();
    void SlotLevelSetting();
    void slotMenuLevel(int nLevel);
    void SlotCheckVersion();
    void SlotCheckUpdate(int nKind, QString strText);
    void SlotShowUpdateDlg();
    void SlotAbout();
    void SlotPopMenu();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void SlotCloseWhenIdle();
    // Builds the pages of the next mode that has none yet.
    void BuildNextMode();
    // The next turn of BuildNextMode, after the events waiting now.
    void ScheduleModeBuild();

private:
    void InitView();
    void InitExProgram();
    void InitViewText();
    void InitViewImage();
    void InitMenu();
    void InitControlWidget();
    void InitModel();
    void InitConnection();

    void ShowInvalidDevice();
    void OnConnectedNormal();
    void OnBackAfterRestart();
    // Opens the address found under strKey, else the setting "Links/<strKey>".
    void OpenLink(const QString& strKey, bool bTryDecrypt = false);
    // Operations that must not be cut off at exit.
    static int UnsafeToExitKinds();
    void FinishExit();

    Ui_MainView ui;
    QMenuBar* m_pMenuBar = nullptr;
    QMenu m_menuHelp;
    QObject* m_pAutoUpdate = nullptr;
    EraseTipDialog* m_pUnlockTipDialog = nullptr;
    QTimer* m_pTrustTimer = nullptr;
    bool m_bLanguageSelectRestar = false;
    QThread* m_pLockStateThread = nullptr;

    KZOneKeyClearModel* m_pOneKeyClearModel = nullptr;
    DeviceConnectModel* m_pDeviceConnectModel = nullptr;
    bool m_bCloseWhenIdle = false;
    bool m_bModesScheduled = false;
    bool m_bConnectPagesBuilt = false;
    bool m_bExitAgreed = false;
    QTimer* m_pIdleTimer = nullptr;
    QTimer* m_pModeBuildTimer = nullptr;

    static MainView* m_pThis;
};
