/*
 * Stands between the scan result and the erase: it shows the security level, has the user type a
 * word, asks once more with a time estimate, and then posts the erase tasks. StartSelectiveErase
 * walks the data kinds through PostKind, which notes in m_mapPostedErase whether each one was
 * posted. The wait page is armed from that map, and its answer decides between the erasing page
 * and a return to the start. The level is shared through MainView::s_iSetLevel and copied to
 * m_iSafeLevel, which sets the number of fill passes.
 */
#include "EraseSafeConfirm.h"

#include "CGlobalData.h"
#include "CSkin.h"
#include "CStrangeCheckbox.h"
#include "DeviceRestartView.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseModelAccess.h"
#include "EraseTipDialog.h"
#include "KZMessageBox.h"
#include "KZPicture.h"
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
    // nPasses is left untouched for an unknown level, so the value preset by the caller stands.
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

// The model of a step's argument: 1 Erase Deleted Files, 0 Erase Private Data.
ERASE_TYPE eraseTypeOf(int nArg)
{
    return nArg == 1 ? ET_DELETED : ET_EXISTING;
}

// Must agree with eraseTypeOf: in both, any argument other than 1 means private data, so the
// records read and the erase type posted belong to the same model.
int modelOf(int nArg)
{
    return nArg == 1 ? eEraseDeletedDataModel : eErasePrivateDataModel;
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

    // These connects are matched by name at run time: a renamed slot still compiles, and the
    // button or link then does nothing but log a warning.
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
    // Must follow the common 110 px text rectangle, which it replaces for CancelBtn only.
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
    ui.label_BigImage->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + strName));
}

// Also empties the input, so the word has to be typed again. nLevel starts as the shared level,
// and s_iSetLevel changes only when the read succeeds.
void EraseSafeConfirm::ReadLevelInfo()
{
    ui.lineEdit->clear();
    qDebug() << "Level file:" << SafeLevelSettingDialog::LevelFilePath();
    int nLevel = MainView::s_iSetLevel;
    if (SafeLevelSettingDialog::ReadLevel(nLevel))
        MainView::s_iSetLevel = nLevel;
    SettingLevel(nLevel);
}

// An unknown level is shown as Medium, but m_iSafeLevel keeps the raw value, so code that uses it
// must handle such a value itself.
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
    // repaint() draws the new word at once instead of waiting for the event loop.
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

// The chosen level comes back through the signal while exec() blocks; the result of exec() is not
// used. The connection ends with the dialog at the end of this method.
void EraseSafeConfirm::OnLinkLevel()
{
    SafeLevelSettingDialog obDialog(this);
    connect(&obDialog, SIGNAL(onSettingLevel(int)), this, SLOT(onConfirmSettingLevel(int)));
    obDialog.exec();
}

// Returns true when the erase may go on, that is when the controller's test gives false. Otherwise
// it shows the tip and returns false.
bool EraseSafeConfirm::IsShowFindMyiPhone()
{
    if (!CController::GetInstance()->TestDevFindMyiPhoneState())
        return true;
    EraseTipDialog obTip(DT_FIND_MY_IPHONE_TIP, this);
    obTip.exec();
    return false;
}

// One minute per used GiB, then free GiB plus 2 for each fill pass, plus 2. With 64 GiB total and
// 20 free, two passes give 44 + 22 * 2 + 2 = 90 and no pass gives 46. Each division drops the
// fraction, and llFree must not exceed llTotal or the used part turns negative.
int EraseSafeConfirm::EstimateMinutes(long long llTotal, long long llFree, int nFillTimes)
{
    return static_cast<int>((llTotal - llFree) / kGiB + (llFree / kGiB + 2) * nFillTimes + 2);
}

void EraseSafeConfirm::OnClickedEraseNowBtn()
{
    if (!IsShowFindMyiPhone())
        return;
    // Outer blanks and letter case are ignored, so " Delete " passes. The expected word is itself
    // translated, so a translation of the message below must name the same word.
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
    // Any answer but Yes ends here with nothing posted and the typed word still in the field.
    if (obBox.GetClickedBtn() != MBB_YES)
        return;

    ui.lineEdit->setStyleSheet(QLatin1String(kBorderLeft));
    // Emptied before posting, so that a category from an earlier erase is not awaited again.
    m_mapPostedErase.clear();
    const int nMode = MainView::GetMainView()->GetCurrentModelIndex();
    switch (nMode) {
    case eEraseDeletedDataModel:
    case eErasePrivateDataModel:
        StartSelectiveErase(nMode);
        break;
    // In this mode nothing is posted here; the controls are locked and page 7 is requested.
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
    // Posting reads the records and ticks from the result page, so it comes before
    // InitWhileLeave() is called on that page.
    PostEraseSequence(nModelIndex == eEraseDeletedDataModel ? 1 : 0);
    if (KZScanResultView* pView = eraseaccess::ScanResultOf(nModelIndex))
        pView->InitWhileLeave();
    DeviceRestartView* pWait = eraseaccess::EraseWaitPageOf(nModelIndex);
    // ResetData must see the filled map, and it runs before the switch so that the erasing page is
    // already waiting when it appears. A map holding only false entries gives nothing to wait for
    // and leads to the message below.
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

// The selective models return to their scan result, page 2; the fragment mode uses a signal of its
// own. For any other index the click does nothing.
void EraseSafeConfirm::OnClickedCancelBtn()
{
    if (m_nModelIndex == eEraseDeletedDataModel || m_nModelIndex == eErasePrivateDataModel)
        emit SignalSwitchPage(2);
    else if (m_nModelIndex == eEraseFragmentDataModel)
        emit signalClickedCancelBtn(2);
}

void EraseSafeConfirm::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Only a show from within the program takes over the shared level, which may have
    // changed since the last visit.
    if (!event->spontaneous())
        onConfirmSettingLevel(MainView::s_iSetLevel);
    QWidget::showEvent(event);
}

void EraseSafeConfirm::hideEvent(QHideEvent* event)
{
    // Minimising the window keeps the typed word, while leaving the page clears it, so each visit
    // needs it typed anew.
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

// Leaves one of three traces in the map: no entry when the kind's box is not ticked or it has no
// way of posting, false when there was nothing to post or the controller refused, true when the
// task was posted and its end is to be awaited.
void EraseSafeConfirm::PostKind(DataKinds::ScanKind eKind, int nArg)
{
    const DataKinds::Row& stKind = DataKinds::Kind(eKind);
    const ERASE_TYPE eType = eraseTypeOf(nArg);
    KZScanResultView* pView = eraseaccess::ScanResultOf(modelOf(nArg));
    if (stKind.bPostByBox) {
        // Without the model, its scan result or the box the step is not taken.
        if (!pView || !(pView->*stKind.pBox) || !IsChecked(pView->*stKind.pBox))
            return;
    }
    const QLatin1String strKey(stKind.pszEraseKey);
    // A deleted-files erase has nothing to send for such a kind; it is entered as not posted
    // rather than left out.
    if (eType == ET_DELETED && stKind.eDeletedIds == DataKinds::DI_NOTHING) {
        m_mapPostedErase.insert(strKey, false);
        return;
    }
    CController* pController = CController::GetInstance();
    const DataKinds::Records& stSource = stKind.PostSource(eType);
    bool bPosted = false;
    switch (stKind.ePost) {
    case DataKinds::PS_ALL:
        // The count is tested first, so with no records the controller is not called.
        bPosted = stSource.pfnCount(pView, 0) > 0 && (pController->*stKind.pfnPostAll)();
        break;
    case DataKinds::PS_IDS: {
        // The ticked records in list order, within the bound.
        DataKinds::IdList vIds;
        // -1 means no bound: the count moves away from 0 and the test below does not stop it.
        int nLeft = stKind.pfnPostLimit ? stKind.pfnPostLimit() : -1;
        stSource.pfnVisit(pView, 0, [&](quint64 llId, bool& bTick) {
            // The bound counts records visited, not records ticked: with a bound of 3 and ticks on
            // records 1, 2 and 5, only 1 and 2 are posted. The callback cannot end the visit, so
            // it passes over the rest.
            if (nLeft == 0)
                return;
            --nLeft;
            if (bTick)
                vIds.push_back(llId);
        });
        if (!vIds.empty()) {
            // For deleted records of a kind without DI_IDS, the ticks only decide whether to post:
            // five ticked records still send an empty list. Existing records are sent with their
            // ids.
            const bool bIds = eType == ET_EXISTING || stKind.eDeletedIds == DataKinds::DI_IDS;
            qDebug() << "start erase" << strKey << vIds.size();
            bPosted = (pController->*stKind.pfnPostIds)(eType, bIds ? vIds : DataKinds::IdList());
        }
        break;
    }
    case DataKinds::PS_ACCOUNTS: {
        DataKinds::AccountIdMap mapIds;
        for (int i = 0; i < stSource.pfnAccounts(pView); ++i) {
            DataKinds::IdList vIds;
            stSource.pfnVisit(pView, i, [&vIds](quint64 llId, bool& bTick) {
                if (bTick)
                    vIds.push_back(llId);
            });
            // Accounts without a ticked record stay out of the map: ticks of 2, 0 and 4 in three
            // accounts give two entries. If no account has any, nothing is posted and the entry is
            // false.
            if (!vIds.empty()) {
                qDebug() << "start erase" << strKey << "account" << i << vIds.size();
                mapIds.insert(stSource.pfnAccountId(pView, i), vIds);
            }
        }
        if (!mapIds.isEmpty())
            bPosted = (pController->*stKind.pfnPostAccounts)(eType, mapIds);
        break;
    }
    case DataKinds::PS_NONE:
        return;
    }
    m_mapPostedErase.insert(strKey, bPosted);
}

// The order comes from the kind table for this erase type. A kind that fails to post does not stop
// those after it; its result is only noted in the map.
void EraseSafeConfirm::PostEraseSequence(int nArg)
{
    for (DataKinds::ScanKind eKind : DataKinds::PostingOrder(eraseTypeOf(nArg)))
        PostKind(eKind, nArg);
}
