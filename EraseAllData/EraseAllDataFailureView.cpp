/*
 * Shows how an erase ended when it did not complete, in four variants: erase or fill, failed or
 * stopped. Each variant passes a title, a picture for the deletion step and the flag for the fill
 * line to paintVariant(); the stop variants then also hide the help link. Home leaves through
 * SignalSwitchPage, the link through the browser.
 */
#include "EraseAllDataFailureView.h"

#include "CAppSettings.h"
#include "CSkin.h"
#include "KZPicture.h"
#include "MainView.h"

#include <QDesktopServices>
#include <QUrl>

EraseAllDataFailureView::EraseAllDataFailureView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.pushButton_home, &QPushButton::clicked, this,
        &EraseAllDataFailureView::TestClickedToHome);
    connect(ui.label_link, &QLabel::linkActivated, this, &EraseAllDataFailureView::slotWhyFialed);
    // Needs the widgets that setupUi() creates, so it comes after it.
    initView();
}

void EraseAllDataFailureView::initView()
{
    ui.label_image2->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "data_erasure_failed.png"));
    ui.pushButton_home->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QString(), QString());
    ui.pushButton_home->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.pushButton_home->SetCustomButtonTextColor(
        QColor(41, 144, 255), Qt::white, Qt::white, Qt::white, Qt::white);
    QFont obFont = ui.pushButton_home->font();
    obFont.setFamily(QStringLiteral("Avenir"));
    obFont.setPointSize(14);
    ui.pushButton_home->SetBtnTextFont(obFont);
    // Gives the page a complete look before the owner picks a variant.
    initEraseFailureView(true);
}

// pszTitle is a source string that tr() translates here; callers wrap it in QT_TR_NOOP so that the
// translation tools still find it. The image is a bare file name in the skin's image folder.
void EraseAllDataFailureView::paintVariant(
    const char* pszTitle, const char* pszDeletionImage, bool bFill)
{
    ui.label_title->setText(tr(pszTitle));
    ui.label_image1->setPixmap(
        KZPicture::Pixmap(gSkin.GetImagePath() + QLatin1String(pszDeletionImage)));
    ui.label_warnning3->setVisible(bFill);
}

// Used by the two stop variants, since the link explains a failure and a stop was the user's
// choice. Portuguese also gets a wider Home button, 160 pixels.
void EraseAllDataFailureView::hideLinkForStop()
{
    ui.label_link->hide();
    if (g_sAppLanguage == QLatin1String("Portuguese"))
        ui.pushButton_home->setFixedWidth(160);
}

void EraseAllDataFailureView::initEraseFailureView(bool bFill)
{
    paintVariant(QT_TR_NOOP("Operation error"), "data_deletion_failed.png", bFill);
}

void EraseAllDataFailureView::initFillFailureView(bool bFill)
{
    // The erase itself completed, the overwrite of free space did not: the
    // title says the operation failed, the pictures tell which part did.
    paintVariant(QT_TR_NOOP("Operation error"), "data_deletion_success.png", bFill);
}

void EraseAllDataFailureView::initEraseStopView(bool bFill)
{
    paintVariant(QT_TR_NOOP("Operation stopped by user"), "data_deletion_failed.png", bFill);
    hideLinkForStop();
}

// Pairs the stopped title with the deletion success picture, because the fill runs after the erase
// has completed.
void EraseAllDataFailureView::initFillStopView(bool bFill)
{
    paintVariant(QT_TR_NOOP("Operation stopped by user"), "data_deletion_success.png", bFill);
    hideLinkForStop();
}

void EraseAllDataFailureView::slotWhyFialed(QString strUrl)
{
    // The link's own target is ignored; the address comes from the settings under FAQ. If IsURL()
    // rejects it, the click does nothing.
    Q_UNUSED(strUrl);
    const QString strFaq = CAppSettings::HelpLink(QStringLiteral("FAQ"));
    if (MainView::IsURL(strFaq))
        QDesktopServices::openUrl(QUrl(strFaq, QUrl::StrictMode));
}

void EraseAllDataFailureView::TestClickedToHome()
{
    emit SignalSwitchPage(0);
}
