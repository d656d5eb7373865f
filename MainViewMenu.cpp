// MainView: the Help menu, its links and dialogs, the update check and exit.

#include "MainView.h"

#include "AutoUpdate.h"
#include "CAbout.h"
#include "CAppSettings.h"
#include "CController.h"
#include "CSkin.h"
#include "EraseAllDataView.h"
#include "EraseSafeConfirm.h"
#include "KZEraseAllDataModel.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZEraseFragmentDataModel.h"
#include "KZErasePrivateDataModel.h"
#include "KZFeedback.h"
#include "KZMessageBox.h"
#include "LanguageSelectView.h"
#include "SafeLevelSettingDialog.h"
#include "SingleInstance.h"
#include "libAutoUpdate.h"

#include <Platform.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QDomDocument>
#include <QFile>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kIdlePollMs = 500;

} // namespace

void MainView::InitMenu()
{
    QAction* pTutorial = new QAction(tr("Tutorial"), &m_menuHelp);
    QAction* pContact = new QAction(tr("Contact Us"), &m_menuHelp);
    QAction* pLevel = new QAction(tr("Set Security Level"), &m_menuHelp);
    QAction* pAbout = new QAction(QStringLiteral("&About"), &m_menuHelp);
    QAction* pExit = new QAction(QStringLiteral("&Exit"), &m_menuHelp);
    QAction* pFaq = new QAction(tr("Frequently Asked Questions"), &m_menuHelp);
    QAction* pReview = new QAction(tr("Write a Product Review"), &m_menuHelp);
    QAction* pFacebook = new QAction(tr("View Facebook Fan Page"), &m_menuHelp);
    QAction* pTwitter = new QAction(tr("Follow Us on Twitter"), &m_menuHelp);
    QAction* pPreferences = new QAction(tr("&Preferences"), &m_menuHelp);
    pTutorial->setObjectName(QStringLiteral("actionTutorial"));
    pContact->setObjectName(QStringLiteral("actionContactUs"));
    pLevel->setObjectName(QStringLiteral("actionLevel"));
    pAbout->setObjectName(QStringLiteral("actionAbout"));
    pExit->setObjectName(QStringLiteral("actionExit"));
    connect(pTutorial, &QAction::triggered, this, &MainView::SlotLinkWebTutorial);
    connect(pContact, &QAction::triggered, this, &MainView::SlotLinkWebContactUs);
    connect(pLevel, &QAction::triggered, this, &MainView::SlotLevelSetting);
    connect(pAbout, &QAction::triggered, this, &MainView::SlotAbout);
    connect(pExit, &QAction::triggered, this, &QWidget::close);
    connect(pFaq, &QAction::triggered, this, &MainView::SlotLinkWebFAQ);
    connect(pReview, &QAction::triggered, this, &MainView::SlotLinkWebReview);
    connect(pFacebook, &QAction::triggered, this, &MainView::SlotLinkWebFacebook);
    connect(pTwitter, &QAction::triggered, this, &MainView::SlotLinkWebTwitter);
    connect(pPreferences, &QAction::triggered, this, &MainView::SlotLanguage);

    // Each lookup starts from "offered" and no address, so a missing entry
    // never inherits what an earlier lookup found.
    int nType = 1;
    QString strUrl;
    ReadXMLGetUrl(QStringLiteral("Tutorial"), nType, strUrl);
    if (nType == 1)
        m_menuHelp.addAction(pTutorial);
    nType = 1;
    strUrl.clear();
    ReadXMLGetUrl(QStringLiteral("ContactUS"), nType, strUrl);
    if (nType == 1)
        m_menuHelp.addAction(pContact);
    m_menuHelp.addAction(pLevel);
    m_menuHelp.addAction(pAbout);
    m_menuHelp.addAction(pExit);
    m_menuHelp.setTitle(tr("Help"));
    // The kit's look: white, a light frame, the skin's font and the bar's
    // blue for the entry under the mouse.
    m_menuHelp.setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    m_menuHelp.setStyleSheet(QStringLiteral(
        "QMenu{background-color: #ffffff; border: 1px solid #e6e6e6; padding: 4px 0px;"
        " color: rgb(72, 72, 72);}"
        "QMenu::item{background: transparent; padding: 6px 28px 6px 16px;}"
        "QMenu::item:selected{background-color: rgb(233, 243, 254); color: #2990ff;}"));

    // On Linux there is no global menu bar: the bar sits at the right end of
    // the title bar, which mirrors the window buttons at its left end, with
    // the product name centred between them. A menu bar grows by default and
    // would take a share of the room meant to centre the name, leaving its
    // one menu well short of the end; it takes only its own width.
    m_pMenuBar = new QMenuBar(ui.widgetTitle);
    m_pMenuBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pMenuBar->setObjectName(QStringLiteral("menuBar"));
    m_pMenuBar->setNativeMenuBar(false);
    m_pMenuBar->setStyleSheet(QStringLiteral(
        "QMenuBar{background: transparent; color: rgb(72, 72, 72);}"
        "QMenuBar::item{background: transparent; padding: 4px 10px;}"
        "QMenuBar::item:selected{background-color: rgb(233, 243, 254); color: #2990ff;}"));
    m_pMenuBar->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    m_pMenuBar->addMenu(&m_menuHelp);
    ui.horizontalLayoutTitle->addWidget(m_pMenuBar, 0, Qt::AlignVCenter);
}

QString MainView::HelpLinkFilePath()
{
    return QCoreApplication::applicationDirPath() + "/" + g_sAppLanguage + "_URL.xml";
}

void MainView::ReadXMLGetUrl(const QString& strKey, int& nType, QString& strUrl)
{
    qDebug() << "g_sAppLanguage===" << g_sAppLanguage;
    QFile obFile(HelpLinkFilePath());
    if (!obFile.exists() || !obFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QDomDocument obDoc;
    const bool bParsed = obDoc.setContent(&obFile);
    obFile.close();
    if (!bParsed)
        return;
    for (QDomNode obMenu = obDoc.documentElement().firstChild(); !obMenu.isNull();
         obMenu = obMenu.nextSibling()) {
        if (!obMenu.isElement() || obMenu.toElement().tagName() != QLatin1String("menu")
            || !obMenu.hasChildNodes())
            continue;
        for (QDomNode obChild = obMenu.firstChild(); !obChild.isNull();
             obChild = obChild.nextSibling()) {
            if (!obChild.isElement() || obChild.toElement().tagName() != QLatin1String("childMenu"))
                continue;
            const QDomNodeList obParts = obChild.childNodes();
            if (obParts.count() != 3 || !obParts.at(0).toElement().text().contains(strKey))
                continue;
            bool bOk = false;
            const int nValue = obParts.at(1).toElement().text().trimmed().toInt(&bOk, 10);
            nType = bOk ? nValue : 0;
            strUrl = obParts.at(2).toElement().text().trimmed();
            break;
        }
    }
}

bool MainView::IsURL(const QString& strText)
{
    const QUrl obUrl(strText.trimmed(), QUrl::StrictMode);
    return obUrl.isValid()
        && (obUrl.scheme() == QLatin1String("https") || obUrl.scheme() == QLatin1String("http"))
        && !obUrl.host().isEmpty();
}

QString MainView::decryptURL(const QString& strText)
{
    return strText;
}

void MainView::OpenLink(const QString& strKey, bool bTryDecrypt)
{
    int nType = 1;
    QString strUrl;
    ReadXMLGetUrl(strKey, nType, strUrl);
    if (!strUrl.isEmpty() && !IsURL(strUrl) && bTryDecrypt)
        strUrl = decryptURL(strUrl);
    if (strUrl.isEmpty() || !IsURL(strUrl))
        strUrl = CAppSettings::HelpLink(strKey);
    if (IsURL(strUrl))
        QDesktopServices::openUrl(QUrl(strUrl.trimmed(), QUrl::StrictMode));
}

void MainView::SlotLinkWebTutorial()
{
    OpenLink(QStringLiteral("Tutorial"));
}

void MainView::SlotLinkWebFAQ()
{
    OpenLink(QStringLiteral("FAQ"));
}

void MainView::SlotLinkWebReview()
{
    OpenLink(QStringLiteral("WriteProductReview"));
}

void MainView::SlotLinkWebContactUs()
{
    OpenLink(QStringLiteral("ContactUS"));
}

void MainView::SlotLinkWebFacebook()
{
    OpenLink(QStringLiteral("Facebook"));
}

void MainView::SlotLinkWebTwitter()
{
    OpenLink(QStringLiteral("Twitter"), true);
}

void MainView::SlotFeedback()
{
    KZFeedback obDialog(this);
    obDialog.exec();
}

void MainView::SlotLanguage()
{
    LanguageSelectView obDialog(this);
    connect(&obDialog, &LanguageSelectView::LanguageChangeCloseService, this,
        &MainView::SlotLanguageChange);
    obDialog.exec();
}

void MainView::SlotLanguageChange()
{
    m_bLanguageSelectRestar = true;
    QApplication::closeAllWindows();
    // the new instance must find the home free, not this closing one
    SingleInstance::ReleaseClaimed();
    platform::startDetached(platform::applicationPath(), {});
}

void MainView::SlotLevelSetting()
{
    SafeLevelSettingDialog obDialog(this);
    connect(&obDialog, &SafeLevelSettingDialog::onSettingLevel, this, &MainView::slotMenuLevel);
    obDialog.exec();
}

void MainView::slotMenuLevel(int nLevel)
{
    s_iSetLevel = nLevel;
    switch (GetCurrentModelIndex()) {
    case eEraseAllDataModel:
        if (KZEraseAllDataModel* pModel = KZEraseAllDataModel::GetInstance())
            pModel->m_pEraseAllDataSafe->slotSettingLevel(nLevel);
        break;
    case eEraseDeletedDataModel:
        if (KZEraseDeletedFilesModel* pModel = KZEraseDeletedFilesModel::GetInstance())
            pModel->GetEraseSafeConfirm()->onConfirmSettingLevel(nLevel);
        break;
    case eErasePrivateDataModel:
        if (KZErasePrivateDataModel* pModel = KZErasePrivateDataModel::GetInstance())
            pModel->GetEraseSafeConfirm()->onConfirmSettingLevel(nLevel);
        break;
    case eEraseFragmentDataModel:
        if (KZEraseFragmentDataModel* pModel = KZEraseFragmentDataModel::GetInstance())
            pModel->m_pEraseSafeConfirm->onConfirmSettingLevel(nLevel);
        break;
    default:
        break;
    }
}

void MainView::SlotCheckVersion()
{
    if (!m_pAutoUpdate) {
        libAutoUpdate* pCheck = new libAutoUpdate(this);
        m_pAutoUpdate = pCheck;
        connect(pCheck, &libAutoUpdate::signalGetInfo, this, &MainView::SlotCheckUpdate);
    }
    static_cast<libAutoUpdate*>(m_pAutoUpdate)
        ->getInfo(QString::fromLatin1(CAppSettings::kProductId), kVersionInfoKind);
}

void MainView::SlotCheckUpdate(int nKind, QString strText)
{
    if (nKind != kVersionInfoKind || strText.isEmpty())
        return;
    if (libAutoUpdate::IsNewerVersion(strText, QString::fromLatin1(CAppSettings::kAppVersion))) {
        SlotShowUpdateDlg();
        emit SignalUpdateShown(strText.trimmed());
    }
}

void MainView::SlotShowUpdateDlg()
{
    AutoUpdate* pDialog = new AutoUpdate(this);
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    qDebug() << "*******AutoUpdate.";
    pDialog->show();
}

void MainView::SlotAbout()
{
    CAbout obDialog(this);
    obDialog.exec();
}

void MainView::SlotPopMenu()
{
    m_menuHelp.popup(ui.btnMenu->mapToGlobal(QPoint(0, ui.btnMenu->height() - 1)));
}

int MainView::UnsafeToExitKinds()
{
    return CController::GetInstance()->GetActiveTaskKinds() & (TK_RESTORE | TK_ERASE_ALL | TK_FILL);
}

void MainView::closeEvent(QCloseEvent* event)
{
    qDebug() << "m_bLanguageSelectRestar" << (m_bLanguageSelectRestar ? "true" : "false");
    if (m_bLanguageSelectRestar || m_bExitAgreed) {
        event->accept();
        return;
    }
    if (m_bCloseWhenIdle) {
        event->ignore();
        return;
    }
    const bool bBusy = UnsafeToExitKinds() != 0;
    QString strText = tr("Are you sure you want to exit the program?");
    if (bBusy)
        strText += "\n"
            + tr("A restore, erase or fill of the device is still running. The program closes by "
                 "itself once it has ended.");
    KZMessageBox obBox(strText, QString(), MBB_OK | MBB_CANCEL, this);
    obBox.setObjectName(QStringLiteral("ExitQuestion"));
    obBox.exec();
    if (obBox.GetClickedBtn() != MBB_OK) {
        event->ignore();
        return;
    }
    if (bBusy) {
        // Cutting a restore, erase stage or fill off can leave the device
        // half restored while cachesweep removes its backup: wait for it.
        event->ignore();
        m_bCloseWhenIdle = true;
        SetControlWidgetEnabled(false);
        ui.lbProduct->setText(tr("Vestrel Kadro_Mac_wuol") + gSkin.GetTitleExText() + " - "
            + tr("closing once the device operation has ended..."));
        m_pIdleTimer = new QTimer(this);
        connect(m_pIdleTimer, &QTimer::timeout, this, &MainView::SlotCloseWhenIdle);
        m_pIdleTimer->start(kIdlePollMs);
        return;
    }
    FinishExit();
    event->accept();
}

void MainView::SlotCloseWhenIdle()
{
    if (UnsafeToExitKinds() != 0)
        return;
    m_pIdleTimer->stop();
    FinishExit();
    close();
}

void MainView::FinishExit()
{
    CController* pController = CController::GetInstance();
    if (pController->GetActiveTaskKinds() & TK_BACKUP)
        pController->CancelTask(TT_BACKUP);
    platform::openApplication("cachesweep");
    m_bExitAgreed = true;
}
