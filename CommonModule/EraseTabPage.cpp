/*
 * Runs the start page of an erase mode. The start button leads to slotNext, which passes the user
 * through checks on activation, Find My iPhone and backup encryption, then asks for the next page
 * by signal; for two of the modes it also posts the device backup. The checks open modal dialogs,
 * so some state is read again after them. The device card is filled from the shared store at
 * construction and again whenever the page is shown.
 */
#include "EraseTabPage.h"

#include "CController.h"
#include "CDecodingCheckDig.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "EraseTipDialog.h"
#include "KZMessageBox.h"
#include "KZPicture.h"

EraseTabPage::EraseTabPage(QWidget* parent, ModelIndex index)
    : QWidget(parent)
    , m_nModelIndex(index)
{
    ui.setupUi(this);
    connect(ui.pushButton_scan, SIGNAL(clicked()), this, SLOT(slotNext()));
    connect(ui.labelNoteText, SIGNAL(linkActivated(QString)), this, SLOT(SlotNoteLink(QString)));
    ui.pushButton_scan->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_20PX));
    ui.label_title->setFont(gSkin.GetFontStyle(CSkin::FS_24PX));
    ui.label_content->setFont(gSkin.GetFontStyle(CSkin::FS_17PX));
    InitDeviceInfo();
}

QString EraseTabPage::NoteLinkUrl()
{
    return erasehelp::LinkSetting(QStringLiteral("FindMyiPhoneNote"));
}

void EraseTabPage::initView(
    const QString& strButton, const QString& strTitle, const QString& strContent)
{
    ui.pushButton_scan->setText(strButton);
    ui.label_title->setText(strTitle);
    ui.label_content->setText(strContent);
    ui.labelNoteText->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    // The four-argument arg() fills its places in one pass, so a sequence such as %20 inside the
    // address survives; chained arg() calls could take it for a place marker. The address is
    // HTML-escaped because a bare quote would end the href.
    ui.labelNoteText->setText(
        QStringLiteral("<html><head/><body><p style=\"height:14px;line-height:18px;color:#787878\">"
                       "%1 <a href=\"%2\"><span style=\" text-decoration: underline; "
                       "color:#2990ff;\">%3</span></a>%4</p></body></html>")
            .arg(tr("Note: To permanently erase iPhone data, please"),
                NoteLinkUrl().toHtmlEscaped(), tr("disable Find My iPhone"), tr(" first.")));
    ui.labelNotePng->setPixmap(
        KZPicture::Pixmap(gSkin.GetImagePath() + QStringLiteral("tip_mini.png")));
    ui.pushButton_scan->SetCustomButtonBkFileName(QStringLiteral("big_button160_normal.png"),
        QStringLiteral("big_button160_hover.png"), QStringLiteral("big_button160_pressing.png"),
        QString(), QString());
    const QColor white(255, 255, 255);
    ui.pushButton_scan->SetCustomButtonTextColor(white, white, white, white, white);
    ui.pushButton_scan->SetCustomButtonTextPos(QRect(0, 0, 160, 50));
}

void EraseTabPage::SlotNoteLink(const QString& strLink)
{
    Q_UNUSED(strLink);
    erasehelp::OpenHelpPage(NoteLinkUrl());
}

void EraseTabPage::InitDeviceInfo()
{
    const DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    SetDeviceInfo(
        stInfo.strDeviceName + QStringLiteral(" (") + stInfo.strModelName + QStringLiteral(")"),
        stInfo.ullFreeSpace, stInfo.ullTotalSpace);
}

void EraseTabPage::SetDeviceInfo(QString strText, qulonglong ullFree, qulonglong ullTotal)
{
    m_strDeviceText = strText;
    ui.widget->SetInfo(DeviceInfoWidget::DeviceInfo { strText, ullFree, ullTotal });
}

bool EraseTabPage::IsUnactivated() const
{
    return CGlobalData::GetInstance()->m_stDeviceDetailInfo.strActivationState
        == QLatin1String("Unactivated");
}

bool EraseTabPage::IsShowFindMyiPhone()
{
    if (!CController::GetInstance()->TestDevFindMyiPhoneState())
        return true;
    // The dialog only informs: the result is false however it is closed, and the state is tested
    // again when the user next presses the start button.
    EraseTipDialog obTip(DT_FIND_MY_IPHONE_TIP, this);
    obTip.exec();
    return false;
}

bool EraseTabPage::RunPasswordChecks()
{
    CController* pController = CController::GetInstance();
    CDecodingCheckDig obDialog(this);
    // An accepted dialog does not prove the password right, so the device is tested again after
    // each try. A backup that is not encrypted skips the loop; a wrong password shows the message
    // and asks again, until a test passes or the user closes the dialog.
    while (pController->TestDevBackupEncryptionState()) {
        if (obDialog.exec() != QDialog::Accepted)
            return false;
        if (!pController->TestDevBackupEncryptionState())
            return true;
        KZMessageBox obBox(tr("Password is not correct!"), QString(), MBB_OK, this);
        obBox.setIcon(QStringLiteral("tip_warning.png"));
        obBox.exec();
    }
    return true;
}

void EraseTabPage::slotNext()
{
    if (IsUnactivated()) {
        KZMessageBox obBox(
            tr("Please set up and activate your device first before you use any other function."),
            QStringLiteral("note"), MBB_OK);
        obBox.exec();
        return;
    }
    // Only the mode that erases all data stops here for Find My iPhone.
    if (m_nModelIndex == eEraseAllDataModel && !IsShowFindMyiPhone())
        return;
    if (!RunPasswordChecks())
        return;
    // The dialogs above run their own event loops, so another mode may be current by now; going on
    // would switch pages or post a backup for a mode the user has left.
    MainView* pMain = MainView::GetMainView();
    if (!pMain || pMain->GetCurrentModelIndex() != m_nModelIndex)
        return;
    // Tested a second time, as the stored activation state can change while a dialog is open.
    if (IsUnactivated()) {
        KZMessageBox obBox(tr("your device has not been activated,please set your device!"),
            QString(), MBB_OK, this);
        obBox.exec();
        return;
    }
    switch (m_nModelIndex) {
    case eEraseAllDataModel:
    case eEraseFragmentDataModel:
        emit SignalSwitchPage(1);
        break;
    case eEraseDeletedDataModel:
    case eErasePrivateDataModel:
        emit SignalSwitchPage(2);
        // The controls are disabled before the backup is posted, so they are already locked when
        // its work starts.
        pMain->SetControlWidgetEnabled(false);
        CController::GetInstance()->PostBackupDevDataTask();
        break;
    default:
        break;
    }
}

void EraseTabPage::showEvent(QShowEvent* event)
{
    InitDeviceInfo();
    QWidget::showEvent(event);
}

void EraseTabPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}
