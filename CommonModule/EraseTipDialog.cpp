/*
 * Shows a modal tip about something to do on the device first, and opens the help pages behind its
 * links. The constructor applies the look common to both faces, then the dialog type picks the
 * texts, picture and buttons. A clicked link goes through a slot that chooses a settings key by
 * language, reads the address with LinkSetting and hands it to OpenHelpPage. The erasehelp
 * functions stand apart from the dialog because the erase start page uses them too.
 */
#include "EraseTipDialog.h"

#include "CAppSettings.h"
#include "CSkin.h"
#include "KZPicture.h"
#include "MainView.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>

namespace erasehelp {

QString LinkSetting(const QString& strKey)
{
    const QString strUrl = CAppSettings::HelpLink(strKey);
    return MainView::IsURL(strUrl) ? strUrl : QString();
}

bool OpenHelpPage(const QString& strUrl)
{
    if (!MainView::IsURL(strUrl))
        return false;
    // StrictMode accepts only a well-formed address, and a stray blank around the setting's value
    // would break that, hence the trimming.
    return QDesktopServices::openUrl(QUrl(strUrl.trimmed(), QUrl::StrictMode));
}

} // namespace erasehelp

EraseTipDialog::EraseTipDialog(DialogType eType, QWidget* parent)
    : QDialog(parent)
    , m_eType(eType)
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() | KZStyleShadow::frameFlags());
    // The window has to be translucent for the shadow drawn in paintEvent to blend with what lies
    // behind; otherwise its margin would show as an opaque border.
    setAttribute(Qt::WA_TranslucentBackground);
    ui.widget_title->setEnabledMouseDrag(this, QPoint(5, 5), true);
    connect(ui.label_link_findmyiphone, SIGNAL(linkActivated(QString)), this,
        SLOT(slotTurnOffFindMyiPhone(QString)));
    connect(ui.pushButton_continue, SIGNAL(clicked()), this, SLOT(slotContinue()));
    connect(ui.label_link_encrypt, SIGNAL(linkActivated(QString)), this,
        SLOT(slotPopupFindMyiPhone(QString)));
    connect(ui.pushButton_tryAgain, SIGNAL(clicked()), this, SLOT(slotTryAgain()));
    // The look has to come before the face, because the Find My iPhone face replaces some of these
    // fonts with a smaller one for two languages.
    InitLook();
    // DT_NORMAL_TIP matches neither branch and keeps the texts, links and both buttons as setupUi
    // made them.
    if (m_eType == DT_FIND_MY_IPHONE_TIP)
        InitFindMyiPhoneFace();
    else if (m_eType == DT_UNLOCK_TIP)
        InitUnlockFace();
}

void EraseTipDialog::InitLook()
{
    const QColor white(255, 255, 255);
    for (KZCustomNOButton* pButton : { ui.pushButton_continue, ui.pushButton_tryAgain }) {
        pButton->SetCustomButtonBkFileName(QStringLiteral("common_button_normal.png"),
            QStringLiteral("common_button_hover.png"), QStringLiteral("common_button_pressing.png"),
            QString(), QString());
        pButton->SetCustomButtonTextColor(white, white, white, white, white);
        pButton->SetCustomButtonTextAlignmentStyle(Qt::AlignHCenter | Qt::AlignVCenter);
        pButton->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
        pButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    }
    ui.label->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    for (QLabel* pLabel : { ui.label_text, ui.label_link_findmyiphone, ui.label_link_encrypt })
        pLabel->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
}

void EraseTipDialog::InitFindMyiPhoneFace()
{
    ui.widget_title->setText(tr("Information"));
    ui.label->hide();
    ui.label_text->setText(
        tr("Please disable \"Find My iPhone\" on your device before you continue."));
    // The link targets are not read: the slots open the pages of the settings.
    ui.label_link_findmyiphone->setText(
        tr("<html><head/><body><p><a href=\"findmyiphone\"><span style=\" text-decoration: "
           "underline; color:#5695e8;\">How do I turn off \"Find My "
           "iPhone\"?</span></a></p></body></html>"));
    ui.label_link_encrypt->setText(
        tr("<html><head/><body><p><a href=\"popup\"><span style=\" text-decoration: underline; "
           "color:#5695e8;\">This popup still appears even when \"Find My iPhone\" has been "
           "disabled?</span></a></p></body></html>"));
    ui.label_image->setFixedSize(158, 159);
    ui.label_image->setPixmap(
        KZPicture::Pixmap(gSkin.GetImagePath() + QStringLiteral("all_find_iphone.png")));
    // With this button hidden, only pushButton_tryAgain is left; the unlock face does the reverse.
    ui.pushButton_continue->hide();
    if (g_sAppLanguage == QLatin1String("Portuguese")
        || g_sAppLanguage == QLatin1String("French")) {
        // Overrides the 13 px fonts from InitLook with an 11 px one for the text and both links in
        // these two languages. The language is read once here, so a later change does not alter an
        // open dialog.
        for (QLabel* pLabel : { ui.label_text, ui.label_link_findmyiphone, ui.label_link_encrypt })
            pLabel->setFont(gSkin.GetFontStyle(CSkin::FS_11PX_ALT));
    }
}

void EraseTipDialog::InitUnlockFace()
{
    ui.widget_title->setText(tr("Information"));
    ui.label->setText(tr("Notice"));
    ui.label_text->setText(tr("You must enter your password to unlock your device before "
                              "continuing with Vestrel Kadro_Mac_wuol."));
    ui.label_link_findmyiphone->hide();
    ui.label_link_encrypt->hide();
    ui.pushButton_tryAgain->hide();
    ui.label_image->setFixedSize(158, 159);
    ui.label_image->setPixmap(
        KZPicture::Pixmap(gSkin.GetImagePath() + QStringLiteral("all_screen_unlocked.png")));
    ui.buttonLayout->setSpacing(20);
    ui.textLayout->setSpacing(20);
    ui.textLayout->setContentsMargins(10, 10, 10, 5);
    ui.contentLayout->setSpacing(20);
    ui.contentLayout->setContentsMargins(20, 5, 10, 5);
}

QString EraseTipDialog::TurnOffFindMyiPhoneUrl()
{
    // French has a settings key of its own and every other language shares the plain one: "French"
    // reads TurnOffFindMyiPhoneFrench, "Portuguese" reads TurnOffFindMyiPhone. The language is
    // looked up at each call, so a click follows the current one.
    return erasehelp::LinkSetting(g_sAppLanguage == QLatin1String("French")
            ? QStringLiteral("TurnOffFindMyiPhoneFrench")
            : QStringLiteral("TurnOffFindMyiPhone"));
}

QString EraseTipDialog::PopupFindMyiPhoneUrl()
{
    return erasehelp::LinkSetting(g_sAppLanguage == QLatin1String("French")
            ? QStringLiteral("FindMyiPhonePopupFrench")
            : QStringLiteral("FindMyiPhonePopup"));
}

void EraseTipDialog::slotTurnOffFindMyiPhone(QString url)
{
    Q_UNUSED(url);
    erasehelp::OpenHelpPage(TurnOffFindMyiPhoneUrl());
}

void EraseTipDialog::slotPopupFindMyiPhone(QString url)
{
    Q_UNUSED(url);
    erasehelp::OpenHelpPage(PopupFindMyiPhoneUrl());
}

void EraseTipDialog::slotTryAgain()
{
    // Closing a visible QDialog this way rejects it, so exec() returns Rejected for this button,
    // for slotContinue and for the window's own close alike. A caller cannot learn from the result
    // which one was used.
    close();
}

void EraseTipDialog::slotContinue()
{
    close();
}

void EraseTipDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    QDialog::closeEvent(event);
}

void EraseTipDialog::paintEvent(QPaintEvent* event)
{
    // Drawn on the dialog itself; Qt paints the child widgets afterwards, so they lie over the
    // shadow.
    KZStyleShadow::Paint(this);
    QDialog::paintEvent(event);
}
