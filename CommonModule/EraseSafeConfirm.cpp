#include "EraseSafeConfirm.h"

#include "CGlobalData.h"
#include "CSkin.h"
#include "CStrangeCheckbox.h"
#include "DeviceRestartView.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseModelAccess.h"
#include "EraseTipDialog.h"
#include "KZMessageBox.h"
#include "KZScanResultView.h"

#include <QDebug>
#include <QHideEvent>
#include <QShowEvent>

namespace {

constexpr long long kGiB = 1073741824LL;

const char* const kBorder = "border: 1px solid #e6e6e6; border-radius: 2px;";
const char* const kBorderLeft = "border: 1px solid #e8e8e8; border-radius: 2px;";

// Fill passes of a level; false for a value that is no level.
bool passesOf(int nLevel, int& nPasses)
{
    switch (nLevel) {
    case SL_HIGH:
        nPasses = 2;
        return true;
    case SL_MEDIUM:
        nPasses = 1;
        return true;
    case SL_LOW:
        nPasses = 0;
        return true;
    default:
        return false;
    }
}

ERASE_TYPE eraseTypeOf(int nArg)
{
    return nArg == 1 ? ET_DELETED : ET_EXISTING;
}

int modelOf(int nArg)
{
    return nArg == 1 ? eEraseDeletedDataModel : eErasePrivateDataModel;
}

// The handle and the tick of a record; the chat-app conversations name them
// their own way.
template <class Record> quint64 recordId(const Record& stRecord)
{
    return stRecord.llId;
}
quint64 recordId(const OTHER_APP& stRecord)
{
    return stRecord.nID;
}
template <class Record> bool recordChecked(const Record& stRecord)
{
    return stRecord.bChecked;
}
bool recordChecked(const OTHER_APP& stRecord)
{
    return stRecord.bIsChecked;
}

} // namespace

EraseSafeConfirm::EraseSafeConfirm(ModelIndex index, QWidget* parent)
    : QWidget(parent)
    , m_nModelIndex(index)
{
    ui.setupUi(this);
    m_nFillTimes = 1;
    m_nTotalFillTimes = 1;
    InitCtrl();
}

void EraseSafeConfirm::InitCtrl()
{
    ReadLevelInfo();
    SetChangeIcon(QStringLiteral("erase_deleted_files_icon.png"));
    const QRect textRect(0, 0, 110, 30);
    const QColor white(255, 255, 255);
    ui.CancelBtn->SetCustomButtonTextPos(textRect);
    ui.EraseNowBtn->SetCustomButtonTextPos(textRect);
    ui.CancelBtn->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QString(), QString());
    ui.CancelBtn->SetCustomButtonTextColor(QColor(41, 144, 255), white, white, white, white);
    ui.EraseNowBtn->SetCustomButtonBkFileName(QStringLiteral("button110_2_normal.png"),
        QStringLiteral("button110_hover.png"), QStringLiteral("button110_pressing.png"), QString(),
        QString());
    ui.EraseNowBtn->SetCustomButtonTextColor(white, white, white, white, white);

    connect(ui.label_level_link, SIGNAL(linkActivated(QString)), this, SLOT(OnLinkLevel()));
    connect(ui.CancelBtn, SIGNAL(clicked()), this, SLOT(OnClickedCancelBtn()));
    connect(ui.EraseNowBtn, SIGNAL(clicked()), this, SLOT(OnClickedEraseNowBtn()));

    ui.label_erase_decription->setFont(gSkin.GetFontStyle(CSkin::FS_24PX));
    for (QWidget* pWidget :
        { static_cast<QWidget*>(ui.label_first_description),
            static_cast<QWidget*>(ui.label_second_description),
            static_cast<QWidget*>(ui.label_third_description), static_cast<QWidget*>(ui.lineEdit) })
        pWidget->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.label_security_level->setFont(gSkin.GetFontStyle(CSkin::FS_16PX_BOLD));
    ui.label_level_link->setFont(gSkin.GetFontStyle(CSkin::FS_15PX_BOLD));
    ui.label_delete_3->setFont(gSkin.GetFontStyle(CSkin::FS_15PX_BOLD));
    ui.label_5->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    ui.label_6->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    CSkin::FontStyle eButtons = CSkin::FS_15PX;
    if (g_sAppLanguage == QLatin1String("Spanish"))
        eButtons = CSkin::FS_14PX;
    else if (g_sAppLanguage == QLatin1String("Japanese"))
        eButtons = CSkin::FS_13PX;
    ui.CancelBtn->SetBtnTextFont(gSkin.GetFontStyle(eButtons));
    ui.EraseNowBtn->SetBtnTextFont(gSkin.GetFontStyle(eButtons));
    ui.lineEdit->setStyleSheet(QLatin1String(kBorder));
    if (g_sAppLanguage == QLatin1String("Dutch") || g_sAppLanguage == QLatin1String("German")) {
        // The wider texts need a wider button; the images stretch to it.
        ui.CancelBtn->setFixedWidth(160);
        ui.CancelBtn->SetCustomButtonTextPos(QRect(0, 0, 160, 30));
    }
}

void EraseSafeConfirm::SetEraseTitleText(QString strText)
{
    ui.label_erase_decription->setText(strText);
}

void EraseSafeConfirm::SetChangeIcon(QString strName)
{
    ui.label_BigImage->setPixmap(QPixmap(gSkin.GetImagePath() + strName));
}

void EraseSafeConfirm::ReadLevelInfo()
{
    ui.lineEdit->clear();
    qDebug() << "Level file:" << SafeLevelSettingDialog::LevelFilePath();
    int nLevel = MainView::s_iSetLevel;
    if (SafeLevelSettingDialog::ReadLevel(nLevel))
        MainView::s_iSetLevel = nLevel;
    SettingLevel(nLevel);
}

void EraseSafeConfirm::SettingLevel(int level)
{
    QString strWord = tr("Medium");
    if (level == SL_HIGH)
        strWord = tr("High");
    else if (level == SL_LOW)
        strWord = tr("Low");
    ui.label_level_link->setText(
        tr("<html><head/><body><p><a href=\"level\"><span style=\" text-decoration: underline; "
           "color:#2990ff;\">%1</span></a></p></body></html>")
            .arg(strWord));
    m_iSafeLevel = level;
}

void EraseSafeConfirm::onConfirmSettingLevel(int level)
{
    SettingLevel(level);
    ui.label_level_link->repaint();
}

void EraseSafeConfirm::SlotInitData()
{
    ReInitCtrl();
}

void EraseSafeConfirm::ReInitCtrl()
{
    ReadLevelInfo();
}

void EraseSafeConfirm::OnLinkLevel()
{
    SafeLevelSettingDialog obDialog(this);
    connect(&obDialog, SIGNAL(onSettingLevel(int)), this, SLOT(onConfirmSettingLevel(int)));
    obDialog.exec();
}

bool EraseSafeConfirm::IsShowFindMyiPhone()
{
    if (!CController::GetInstance()->TestDevFindMyiPhoneState())
        return true;
    EraseTipDialog obTip(DT_FIND_MY_IPHONE_TIP, this);
    obTip.exec();
    return false;
}

int EraseSafeConfirm::EstimateMinutes(long long llTotal, long long llFree, int nFillTimes)
{
    return static_cast<int>((llTotal - llFree) / kGiB + (llFree / kGiB + 2) * nFillTimes + 2);
}

void EraseSafeConfirm::OnClickedEraseNowBtn()
{
    if (!IsShowFindMyiPhone())
        return;
    if (ui.lineEdit->text().simplified().compare(tr("delete"), Qt::CaseInsensitive) != 0) {
        KZMessageBox obBox(tr("Sorry, the input is not correct. Please type \"delete\" again."),
            tr("Attention"), MBB_OK, this);
        obBox.setIcon(QStringLiteral("/tip_warning.png"));
        obBox.exec();
        return;
    }
    // A value that is no level is shown as Medium, so it erases as Medium.
    int nPasses = 1;
    passesOf(m_iSafeLevel, nPasses);
    m_nFillTimes = nPasses;
    m_nTotalFillTimes = nPasses;

    const DEVICE_DETAIL_INFO stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    m_nEraseMinutes = EstimateMinutes(static_cast<long long>(stInfo.ullTotalSpace),
        static_cast<long long>(stInfo.ullFreeSpace), m_nFillTimes);
    KZMessageBox obBox(tr("It will need about %1 minutes to erase data. If you stop when erasing, "
                          "it may damage your device.  Are you sure to continue?")
                           .arg(m_nEraseMinutes),
        QString(), MBB_YES | MBB_NO, this);
    obBox.setButtonText(tr("Continue"), tr("Cancel"), tr("OK"), tr("Cancel"));
    obBox.exec();
    if (obBox.GetClickedBtn() != MBB_YES)
        return;

    ui.lineEdit->setStyleSheet(QLatin1String(kBorderLeft));
    m_mapPostedErase.clear();
    const int nMode = MainView::GetMainView()->GetCurrentModelIndex();
    switch (nMode) {
    case eEraseDeletedDataModel:
    case eErasePrivateDataModel:
        StartSelectiveErase(nMode);
        break;
    case eEraseFragmentDataModel:
        MainView::GetMainView()->SetControlWidgetEnabled(false);
        emit SignalSwitchPage(7);
        break;
    default: {
        KZMessageBox obError(QStringLiteral("Error index when posting task:%1").arg(nMode),
            QStringLiteral("Test"), MBB_OK);
        obError.exec();
        break;
    }
    }
}

void EraseSafeConfirm::StartSelectiveErase(int nModelIndex)
{
    MainView* pMain = MainView::GetMainView();
    pMain->SetControlWidgetEnabled(false);
    PostEraseSequence(nModelIndex == eEraseDeletedDataModel ? 1 : 0);
    if (KZScanResultView* pView = eraseaccess::ScanResultOf(nModelIndex))
        pView->InitWhileLeave();
    DeviceRestartView* pWait = eraseaccess::EraseWaitPageOf(nModelIndex);
    if (pWait && pWait->ResetData(&m_mapPostedErase)) {
        emit SignalSwitchPage(4);
        return;
    }
    // Nothing reached the device: no wait, no restore, no fill.
    pMain->SetControlWidgetEnabled(true);
    KZMessageBox obBox(tr("Nothing was erased: none of the selected records could be erased. "
                          "Please scan again and select the records to erase."),
        tr("Attention"), MBB_OK, this);
    obBox.setIcon(QStringLiteral("/tip_warning.png"));
    obBox.exec();
    emit SignalSwitchPage(0);
}

void EraseSafeConfirm::OnClickedCancelBtn()
{
    if (m_nModelIndex == eEraseDeletedDataModel || m_nModelIndex == eErasePrivateDataModel)
        emit SignalSwitchPage(2);
    else if (m_nModelIndex == eEraseFragmentDataModel)
        emit signalClickedCancelBtn(2);
}

void EraseSafeConfirm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        onConfirmSettingLevel(MainView::s_iSetLevel);
    QWidget::showEvent(event);
}

void EraseSafeConfirm::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous()) {
        ui.lineEdit->clear();
        ui.lineEdit->setStyleSheet(QLatin1String(kBorderLeft));
    }
    QWidget::hideEvent(event);
}

// ---- posting ----

bool EraseSafeConfirm::IsChecked(CStrangeCheckbox* pBox)
{
    return pBox && pBox->IsChecked();
}

KZScanResultView* EraseSafeConfirm::StepView(
    int nArg, CStrangeCheckbox* KZScanResultView::*pBox) const
{
    KZScanResultView* pView = eraseaccess::ScanResultOf(modelOf(nArg));
    if (!pView || !(pView->*pBox))
        return nullptr;
    return pView;
}

template <class List>
void EraseSafeConfirm::PostListStep(const char* pszKey, int nArg,
    CStrangeCheckbox* KZScanResultView::*pBox, const List& obList, int nLimit,
    bool (CController::*pfnPost)(ERASE_TYPE, const IdList&), bool bIdsWhenDeleted)
{
    KZScanResultView* pView = StepView(nArg, pBox);
    if (!pView || !IsChecked(pView->*pBox))
        return;
    IdList vIds;
    const int nCount = nLimit < 0 ? obList.size() : qMin(nLimit, int(obList.size()));
    for (int i = 0; i < nCount; ++i) {
        if (recordChecked(obList.at(i)))
            vIds.push_back(recordId(obList.at(i)));
    }
    bool bPosted = false;
    if (!vIds.empty()) {
        const ERASE_TYPE eType = eraseTypeOf(nArg);
        const bool bIds = eType == ET_EXISTING || bIdsWhenDeleted;
        qDebug() << "start erase" << pszKey << vIds.size();
        bPosted = (CController::GetInstance()->*pfnPost)(eType, bIds ? vIds : IdList());
    }
    m_mapPostedErase.insert(QLatin1String(pszKey), bPosted);
}

void EraseSafeConfirm::PostCountStep(const char* pszKey, CStrangeCheckbox* KZScanResultView::*pBox,
    int nCount, bool (CController::*pfnPost)())
{
    KZScanResultView* pView = StepView(1, pBox);
    if (!pView || !IsChecked(pView->*pBox))
        return;
    const bool bPosted = nCount > 0 && (CController::GetInstance()->*pfnPost)();
    m_mapPostedErase.insert(QLatin1String(pszKey), bPosted);
}

void EraseSafeConfirm::PostEraseMsgTask(int nArg)
{
    PostListStep("Message", nArg, &KZScanResultView::msgBox,
        CGlobalData::GetInstance()->m_obLSmsSession, -1, &CController::PostEraseSMSDataTask, false);
}

void EraseSafeConfirm::PostEraseContactTask()
{
    PostCountStep("Contact", &KZScanResultView::contactBox,
        CGlobalData::GetInstance()->m_obAddressBookManager.m_obLContactInfo.size(),
        &CController::PostEraseContactDataTask);
}

void EraseSafeConfirm::PostEraseCalendarTask(int nArg)
{
    PostListStep("Calendar&Reminder", nArg, &KZScanResultView::callendarBox,
        CGlobalData::GetInstance()->m_obLCalendarInfo, -1, &CController::PostEraseCallendarDataTask,
        true);
}

void EraseSafeConfirm::PostEraseCallHistoryTask(int nArg)
{
    PostListStep("Call History", nArg, &KZScanResultView::callLogBox,
        CGlobalData::GetInstance()->m_obLCallLogSession, -1, &CController::PostEraseCallLogDataTask,
        false);
}

void EraseSafeConfirm::PostEraseNoteTask(int nArg)
{
    PostListStep("Note", nArg, &KZScanResultView::noteBox,
        CGlobalData::GetInstance()->m_obLNoteInfo, -1, &CController::PostEraseNoteDataTask, false);
}

void EraseSafeConfirm::PostEraseSafariHistoryTask(int nArg)
{
    PostListStep("SafariHistory", nArg, &KZScanResultView::safariHistoryBox,
        CGlobalData::GetInstance()->m_obLSafariHistory, -1,
        &CController::PostEraseSafariHistoryDataTask, false);
}

void EraseSafeConfirm::PostEraseBookmarkTask()
{
    PostCountStep("Bookmark", &KZScanResultView::bookMarkBox,
        CGlobalData::GetInstance()->m_obLBookmark.size(), &CController::PostEraseBookMarkDataTask);
}

void EraseSafeConfirm::PostErasePhotoVideosTask(int nArg)
{
    PostListStep("Photo&Videos", nArg, &KZScanResultView::photoBox,
        CGlobalData::GetInstance()->m_obLPhotoInfo, -1,
        &CController::PostErasePhotoAndVideoDataTask, true);
}

void EraseSafeConfirm::PostEraseVoiceTask()
{
    PostCountStep("Voice", &KZScanResultView::voiceMemosBox,
        CGlobalData::GetInstance()->m_obLVoiceMemo.size(),
        &CController::PostEraseVoiceMemosDataTask);
}

void EraseSafeConfirm::PostEraseViberTask(int nArg)
{
    if (KZScanResultView* pView = StepView(nArg, &KZScanResultView::viberBox))
        PostListStep("Viber", nArg, &KZScanResultView::viberBox, pView->m_obLViberApp,
            CGlobalData::GetInstance()->m_obLViberSms.size(), &CController::PostEraseViberDataTask,
            true);
}

void EraseSafeConfirm::PostEraseLineTask(int nArg)
{
    if (KZScanResultView* pView = StepView(nArg, &KZScanResultView::lineBox))
        PostListStep("LINE", nArg, &KZScanResultView::lineBox, pView->m_obLLineApp,
            CGlobalData::GetInstance()->m_obLLineSms.size(), &CController::PostEraseLineDataTask,
            true);
}

void EraseSafeConfirm::PostEraseKikTask(int nArg)
{
    if (nArg == 1) {
        PostListStep("Kik", nArg, &KZScanResultView::kikBox,
            CGlobalData::GetInstance()->m_obLKikSms, -1, &CController::PostEraseKikDataTask, true);
    } else if (KZScanResultView* pView = StepView(nArg, &KZScanResultView::kikBox)) {
        PostListStep("Kik", nArg, &KZScanResultView::kikBox, pView->m_obLKikApp,
            CGlobalData::GetInstance()->m_obLKikSms.size(), &CController::PostEraseKikDataTask,
            true);
    }
}

void EraseSafeConfirm::PostEraseWhatsAppTask(int nArg)
{
    PostListStep("WhatsApp", nArg, &KZScanResultView::whatsAppBox,
        CGlobalData::GetInstance()->m_obLWhatsApp, -1, &CController::PostEraseWhatsAppDataTask,
        true);
}

void EraseSafeConfirm::PostEraseWechatTask(int nArg)
{
    CController::AccountIdMap mapIds;
    for (const WeChatAccount& stAccount : CGlobalData::GetInstance()->m_obLWeChatAccount) {
        IdList vIds;
        for (const WeChatSession* pSession : stAccount.vecSession) {
            if (pSession && pSession->bChecked)
                vIds.push_back(pSession->llId);
        }
        if (!vIds.empty())
            mapIds.insert(stAccount.llId, vIds);
    }
    bool bPosted = false;
    if (!mapIds.isEmpty())
        bPosted = CController::GetInstance()->PostEraseWeChatDataTask(eraseTypeOf(nArg), mapIds);
    m_mapPostedErase.insert(QStringLiteral("WeChat"), bPosted);
}

void EraseSafeConfirm::PostEraseWechatAttachmentTask(int nArg)
{
    bool bPosted = false;
    KZScanResultView* pView
        = nArg == 0 ? eraseaccess::ScanResultOf(eErasePrivateDataModel) : nullptr;
    if (pView) {
        // Each entry goes to the account it names, and only with ids that
        // account holds.
        CController::AccountIdMap mapIds;
        const QList<WeChatAttachmentAccount>& obLStore
            = CGlobalData::GetInstance()->m_obLWeChatAttachment;
        for (const WeChatAccountAttachment& stEntry : pView->m_obLWeChatAttachPhoto) {
            const WeChatAttachmentAccount* pStore = nullptr;
            for (const WeChatAttachmentAccount& stAccount : obLStore) {
                if (stAccount.llId == stEntry.llAccountId) {
                    pStore = &stAccount;
                    break;
                }
            }
            if (!pStore)
                continue;
            IdList vIds;
            for (const PHOTO_INFO& stPhoto : stEntry.listPhoto) {
                if (!stPhoto.bChecked)
                    continue;
                for (IWechat* pMessage : pStore->listAttachMessage) {
                    if (reinterpret_cast<quint64>(pMessage) == stPhoto.llId) {
                        vIds.push_back(stPhoto.llId);
                        break;
                    }
                }
            }
            if (!vIds.empty()) {
                qDebug() << "wechat attachment account" << stEntry.llAccountId << vIds.size();
                mapIds.insert(stEntry.llAccountId, vIds);
            }
        }
        if (!mapIds.isEmpty())
            bPosted = CController::GetInstance()->PostEraseWeChatAttachmentDataTask(
                ET_EXISTING, mapIds);
    }
    m_mapPostedErase.insert(QStringLiteral("WeChatAttachment"), bPosted);
}

void EraseSafeConfirm::PostEraseSafariCookieTask()
{
    PostListStep("SafariCookie", 0, &KZScanResultView::safariCookieBox,
        CGlobalData::GetInstance()->m_obLSafariCookie, -1,
        &CController::PostEraseSafariCookieDataTask, true);
}

void EraseSafeConfirm::PostEraseSafariCacheTask()
{
    PostListStep("SafariCache", 0, &KZScanResultView::safariCacheBox,
        CGlobalData::GetInstance()->m_obLSafariCache, -1,
        &CController::PostEraseSafariCacheDataTask, true);
}

void EraseSafeConfirm::PostEraseMsgAttachTask()
{
    if (KZScanResultView* pView = StepView(0, &KZScanResultView::msgAttachmentBox))
        PostListStep("MsgAttach", 0, &KZScanResultView::msgAttachmentBox,
            pView->m_obLSmsAttachPhoto, -1, &CController::PostEraseSMSAttachmentTask, true);
}

void EraseSafeConfirm::PostEraseNoteAttachTask()
{
    if (KZScanResultView* pView = StepView(0, &KZScanResultView::noteAttachmentBox))
        PostListStep("NoteAttach", 0, &KZScanResultView::noteAttachmentBox,
            pView->m_obLNoteAttachPhoto, -1, &CController::PostEraseNoteAttachmentTask, true);
}

void EraseSafeConfirm::PostEraseWhatsAppAttachTask()
{
    if (KZScanResultView* pView = StepView(0, &KZScanResultView::whatsAppAttachmentBox))
        PostListStep("WhatsAppAttach", 0, &KZScanResultView::whatsAppAttachmentBox,
            pView->m_obLWhatsAppAttachPhoto, -1, &CController::PostEraseWhatsAppAttachmentDataTask,
            true);
}

void EraseSafeConfirm::PostEraseKikAttachmentTask()
{
    if (KZScanResultView* pView = StepView(0, &KZScanResultView::kikAttachmentBox))
        PostListStep("KikAttachment", 0, &KZScanResultView::kikAttachmentBox,
            pView->m_obLKikAttachPhoto, -1, &CController::PostEraseKikAttachmentDataTask, true);
}

void EraseSafeConfirm::PostEraseSequence(int nArg)
{
    if (nArg == 1) {
        PostEraseMsgTask(1);
        PostEraseContactTask();
        PostEraseCalendarTask(1);
        PostEraseCallHistoryTask(1);
        PostEraseNoteTask(1);
        PostEraseSafariHistoryTask(1);
        PostEraseBookmarkTask();
        PostErasePhotoVideosTask(1);
        PostEraseVoiceTask();
        PostEraseViberTask(1);
        PostEraseLineTask(1);
        PostEraseKikTask(1);
        PostEraseWhatsAppTask(1);
        PostEraseWechatTask(1);
        PostEraseWechatAttachmentTask(1);
        return;
    }
    PostEraseMsgTask(0);
    PostEraseCalendarTask(0);
    PostEraseCallHistoryTask(0);
    PostEraseSafariCookieTask();
    PostEraseSafariCacheTask();
    PostEraseSafariHistoryTask(0);
    PostErasePhotoVideosTask(0);
    PostEraseNoteTask(0);
    PostEraseMsgAttachTask();
    PostEraseNoteAttachTask();
    PostEraseWhatsAppTask(0);
    PostEraseWhatsAppAttachTask();
    PostEraseWechatTask(0);
    PostEraseWechatAttachmentTask(0);
    PostEraseViberTask(0);
    PostEraseLineTask(0);
    PostEraseKikTask(0);
    PostEraseKikAttachmentTask();
}
